#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/trisk/TwEmPluginAutomationGraph.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;

// One enumeration declared by a class: its members as files store them and as views show them.
struct Member {
    int32_t value;
    const char* key;
    const char* text;  // "<none>" for a member without display text
    bool hidden = false;
};

struct EnumCase {
    const char* name;
    const TypeKey& (*key)();
    std::vector<Member> members;
};

template <class E>
const TypeKey& KeyOf() {
    return TypeKeyOf<E>();
}

const std::vector<EnumCase>& EnumCases() {
    static const std::vector<EnumCase> cases = {
        {"OutputPortType",
         &KeyOf<TwEmOutputPort::OutputPortType>,
         {{0, "Audio", "Audio"}, {1, "Vibration", "Vibration"}}},
        {"Fallback",
         &KeyOf<TwEmOutputPort::Fallback>,
         {{0, "NoPlayback", "No Playback"},
          {1, "FallbackToMainOutput", "Fallback to Main Output"},
          {2, "FallbackToDedicatedOutput", "Fallback to Dedicated Output"}}},
        {"ReservedNameType",
         &KeyOf<TwEmOutputPort::ReservedNameType>,
         {{0, "None", "<none>"},
          {1, "Ambisonics", "Ambisonics"},
          {2, "7_1_4", "7.1.4"},
          {3, "ObjectBasedAudio", "Object-Based Audio"},
          {4, "PassThrough", "Pass Through"},
          {5, "Kestrune", "<none>"}}},
        {"ParamType",
         &KeyOf<TwEmParamBase::ParamType>,
         {{0, "None", "None"},
          {1, "DeviceSend0", "Device Send 0"},
          {2, "DeviceSend1", "Device Send 1"},
          {3, "DeviceSend2", "Device Send 2"},
          {4, "PlayerFader", "Player Fader"},
          {5, "FrontBypass", "Front Bypass"},
          {6, "OutputOskelRackId", "Oskel Rack Output Number"},
          {7, "ObjectBasedAudioSoundRendererType", "Object-Based Audio Sound Renderer Type"},
          {8, "NativeSoundRendererType", "Native Sound Renderer Type"}}},
        {"RendererType",
         &KeyOf<TwEmParamSoundRendererBase::RendererType>,
         {{0, "None", "None"},
          {1, "Oskel", "Oskel"},
          {2, "ObjectBasedAudio", "Object-Based Audio", true},
          {3, "Native", "Native", true}}},
        {"PluginGraphType",
         &KeyOf<TwEmPluginAutomationGraph::PluginGraphType>,
         {{0, "MIDICC", "MIDI CC"}, {1, "PluginParameter", "Plugin Parameter"}}},
        // The repeated value 1 keeps its first member, "Native".
        {"VeskSoundRendererType",
         &KeyOf<TwEmPreviewConfig::VeskSoundRendererType>,
         {{0, "Any", "Any"},
          {1, "Native", "Native"},
          {2, "OSKEL", "OSKEL"},
          {5, "Hardware 2", "Hardware 2"},
          {9, "Hardware 3", "Hardware 3"},
          {13, "Hardware 4", "Hardware 4"}}},
        {"SpeakerMapping",
         &KeyOf<TwEmSpeakerSetting::SpeakerMapping>,
         {{0, "FiveDotOne", "5.1 Channel"},
          {1, "SevenDotOne", "7.1 Channel"},
          {2, "FiveDotOneDotTwo", "5.1.2 Channel"},
          {3, "SevenDotOneDotFour", "7.1.4 Channel"},
          {4, "_7_1_4_4", "7.1.4.4 Channel", true}}},
        {"DuckoType",
         &KeyOf<TwEmDucko::DuckoType>,
         {{0, "Dacker", "Ducker"}, {1, "Trigger", "TRISK Mod Trigger"}}},
        {"DuckoHoldType",
         &KeyOf<TwEmDucko::DuckoHoldType>,
         {{0, "WhilePlaying", "WhilePlaying"}, {1, "FixedTime", "FixedTime"}}},
        {"UsePauseFlag", &KeyOf<TwEmDucko::UsePauseFlag>, {{0, "Off", "Off"}, {1, "On", "On"}}},
        {"UniqueScope",
         &KeyOf<TwEmProjectV2::UniqueScope>,
         {{0, "CueSheet", "<none>"}, {1, "Global", "<none>"}}},
        {"ExternalCueSynthLinkType",
         &KeyOf<TwEmProjectV2::ExternalCueSynthLinkType>,
         {{0, "Id", "Cue ID"}, {1, "Name", "Cue Name"}}},
        {"CueIdUniqType",
         &KeyOf<TwEmProjectV2::CueIdUniqType>,
         {{0, "Global", "Entire Project"}, {1, "CheSheet", "Each CueSheet"}}},
        {"CharacterCodeTypes",
         &KeyOf<TwEmProjectV2::CharacterCodeTypes>,
         {{0, "Utf8", "UTF8"}, {1, "ShiftJis", "Shift-JIS"}}},
        {"PreviewPreEncodeScriptType",
         &KeyOf<TwEmProjectV2::PreviewPreEncodeScriptType>,
         {{0, "ProjectSetting", "Use Project Settings"},
          {1, "On", "Always Playback with Pre-Encode Script"},
          {2, "Off", "Always Playback without using Pre-Encode Script"}}},
        {"LipSyncFormatType",
         &KeyOf<TwEmProjectV2::LipSyncFormatType>,
         {{0, "WidthHeight", "Use mouth's width and height"},
          {1, "JapaneseBlendAmount", "Use blend amount of Japanese vowels"}}},
        {"LipSyncFormatOption",
         &KeyOf<TwEmProjectV2::LipSyncFormatOption>,
         {{0, "None", "No use option"}, {1, "Use Volume", "Use Volume"}}},
        {"MixerOperationMethod",
         &KeyOf<TwEmProjectV2::MixerOperationMethod>,
         {{0, "MultiMixer", "Version 1"}, {1, "MultiOutputBus", "Version 2"}}},
    };
    return cases;
}

class SettingsEnumTest : public FullMetaFixture, public ::testing::WithParamInterface<EnumCase> {};

TEST_P(SettingsEnumTest, MembersHaveTheirStoredKeysAndDisplayTexts) {
    const TypeKey& key = GetParam().key();
    ASSERT_TRUE(key.IsEnum());
    const EnumTypeInfo* info = EnumTypeInfo::FindEnumTypeInfo(key);
    ASSERT_NE(info, nullptr) << GetParam().name << " is not registered";
    std::vector<int32_t> expectedValues;
    for (const Member& member : GetParam().members) {
        SCOPED_TRACE(member.key);
        expectedValues.push_back(member.value);
        EXPECT_EQ(info->GetName(member.value), member.key);
        int32_t value = -1;
        EXPECT_TRUE(EnumTypeInfo::TryGetValue(key, member.key, value));
        EXPECT_EQ(value, member.value);
        EXPECT_EQ(MemberText(key, member.value), member.text);
        EXPECT_EQ(MemberHidden(key, member.value), member.hidden);
    }
    EXPECT_EQ(info->GetValues(), expectedValues);
}

INSTANTIATE_TEST_SUITE_P(Fields, SettingsEnumTest, ::testing::ValuesIn(EnumCases()),
                         [](const ::testing::TestParamInfo<EnumCase>& info) { return info.param.name; });

using SettingsEnumKeyTest = FullMetaFixture;

// Keys are matched exactly: the blank of "Use Volume" and the repeated value of "Hardware 1" matter.
TEST_F(SettingsEnumKeyTest, KeysThatAreNoMembersAreRejected) {
    struct Rejected {
        const TypeKey& key;
        const char* text;
    };
    const Rejected rejected[] = {
        {TypeKeyOf<TwEmProjectV2::LipSyncFormatOption>(), "UseVolume"},
        {TypeKeyOf<TwEmPreviewConfig::VeskSoundRendererType>(), "Hardware 1"},
        {TypeKeyOf<TwEmDucko::DuckoType>(), "Ducker"},
        {TypeKeyOf<TwEmOutputPort::ReservedNameType>(), "7.1.4"},
        {TypeKeyOf<TwEmSpeakerSetting::SpeakerMapping>(), "7_1_4_4"},
    };
    for (const Rejected& row : rejected) {
        int32_t value = -1;
        EXPECT_FALSE(EnumTypeInfo::TryGetValue(row.key, row.text, value)) << row.text;
    }
}

// Texts marked "<context>|" went through translation in that context; the others stay as written.
struct TranslatedText {
    const char* name;
    const TypeKey& (*key)();
    int32_t value;
    const char* text;
};

constexpr const char* kMeta = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta";

const std::vector<TranslatedText>& TranslatedTexts() {
    static const std::vector<TranslatedText> rows = {
        {"PortAudio", &KeyOf<TwEmOutputPort::OutputPortType>, 0, "TwEmOutputPort|Audio"},
        {"ReservedAmbisonics", &KeyOf<TwEmOutputPort::ReservedNameType>, 1, "Ambisonics"},
        {"Reserved714", &KeyOf<TwEmOutputPort::ReservedNameType>, 2, "7.1.4"},
        {"ReservedPassThrough", &KeyOf<TwEmOutputPort::ReservedNameType>, 4, "TwEmOutputPort|Pass Through"},
        {"ParamPlayerFader", &KeyOf<TwEmParamBase::ParamType>, 4, "TwEmParamBase|Player Fader"},
        {"RendererOskel", &KeyOf<TwEmParamSoundRendererBase::RendererType>, 1, "Oskel"},
        {"GraphMidiCc", &KeyOf<TwEmPluginAutomationGraph::PluginGraphType>, 0,
         "TwEmPluginAutomationGraph|MIDI CC"},
        {"PreviewNative", &KeyOf<TwEmPreviewConfig::VeskSoundRendererType>, 1, "QObject|Native"},
        {"Speaker51", &KeyOf<TwEmSpeakerSetting::SpeakerMapping>, 0, "TwEmSpeakerSetting|5.1 Channel"},
        {"DuckoTrigger", &KeyOf<TwEmDucko::DuckoType>, 1, "TwEmDucko|TRISK Mod Trigger"},
        {"PauseOn", &KeyOf<TwEmDucko::UsePauseFlag>, 1, "On"},
        {"ProjectShiftJis", &KeyOf<TwEmProjectV2::CharacterCodeTypes>, 1, "Shift-JIS"},
        {"ProjectVersion2", &KeyOf<TwEmProjectV2::MixerOperationMethod>, 1, "Version 2"},
        {"ProjectCueName", &KeyOf<TwEmProjectV2::ExternalCueSynthLinkType>, 1, "TwEmProjectV2|Cue Name"},
    };
    return rows;
}

// The expected text with a class context spelled out in full.
std::string Expected(const char* text) {
    const std::string value = text;
    if (value.rfind("TwEm", 0) == 0) {
        return kMeta + value;
    }
    return value;
}

class SettingsEnumTextTest : public TranslatedFullMetaFixture,
                             public ::testing::WithParamInterface<TranslatedText> {};

TEST_P(SettingsEnumTextTest, IsTranslatedInItsClassContextOrKeptAsWritten) {
    EXPECT_EQ(MemberText(GetParam().key(), GetParam().value), Expected(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Fields, SettingsEnumTextTest, ::testing::ValuesIn(TranslatedTexts()),
                         [](const ::testing::TestParamInfo<TranslatedText>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
