#include <gtest/gtest.h>

#include <tuple>

#include "core/naming/TwObjectBaseNames.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/enumerations/SharedEnumerations.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSpatialTracks.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskLink.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

class TwObjectBaseNamesTest : public Testing::ProjectTreeFixture {};

TEST_F(TwObjectBaseNamesTest, NamesFromAWaveform) {
    auto* root = NewRoot();
    auto* voice = Add<TwEmWaveform>(root, "Voice_01.wav");
    auto* bare = Add<TwEmWaveform>(root, "Bare");
    // class, reference object, expected
    const std::tuple<TypeKey, const Pelago2Object*, const char*> cases[] = {
        {TypeKeyOf<TwEmCueSynthCue>(), nullptr, "Cue_0"},
        {TypeKeyOf<TwEmCueSynthCue>(), voice, "Voice_01"},
        {TypeKeyOf<TwEmCueSynthCue>(), bare, "Bare"},
        {TypeKeyOf<TwEmCueSynthTrack>(), voice, "Track_Voice_01"},
        {TypeKeyOf<TwEmCueSynthTrack>(), bare, "Track_Bare"},
        {TypeKeyOf<TwEmCueSynthTrack>(), nullptr, "Track"},
        {TypeKeyOf<TwEmCueSynthOBATrack>(), voice, "OBATrack_Voice_01"},
        {TypeKeyOf<TwEmCueSynthAmbisonicsTrack>(), voice, "AmbisonicsTrack_Voice_01"},
        {TypeKeyOf<TwEmCueSynthWaveform>(), voice, "Voice_01.wav"},
        {TypeKeyOf<TwEmCueSheet>(), voice, "CueSheet_0"},
    };
    for (const auto& [type, ref, expected] : cases) {
        EXPECT_EQ(TwObjectBaseNames::GetBaseName(type, ref, -1), expected) << expected;
    }
    EXPECT_EQ(TwObjectBaseNames::GetBaseNameText(TypeKeyOf<TwEmCueSynthCue>(), voice, -1), QString("Voice_01"));
}

TEST_F(TwObjectBaseNamesTest, ReferenceObjectsOfOtherClassesAreIgnored) {
    auto* root = NewRoot();
    auto* folder = Add<TwEmWaveformSubFolder>(root, "SE");
    auto* track = Add<TwEmCueSynthTrack>(root, "T");
    auto* cue = Add<TwEmCueSynthCue>(root, "Hit");
    EXPECT_EQ(TwObjectBaseNames::GetBaseName(TypeKeyOf<TwEmCueSheet>(), folder, -1), "SE");
    EXPECT_EQ(TwObjectBaseNames::GetBaseName(TypeKeyOf<TwEmCueSynthLink>(), track, -1), "CueLink");
    EXPECT_EQ(TwObjectBaseNames::GetBaseName(TypeKeyOf<TwEmCueSynthExternalSynthLink>(), track, -1), "LinkCue");
    EXPECT_EQ(TwObjectBaseNames::GetBaseName(TypeKeyOf<TwEmCueSynthLink>(), cue, -1), "Hit");
}

TEST_F(TwObjectBaseNamesTest, KindsAndDiagnostics) {
    // kind, expected
    const std::pair<std::int32_t, const char*> trisks[] = {{1, "Trisk_0"}, {2, "Automation"}, {4, "Plugin_Automation"},
                                                          {3, ""}, {-1, ""}};
    testing::internal::CaptureStderr();
    for (const auto& [kind, expected] : trisks) {
        EXPECT_EQ(TwObjectBaseNames::GetBaseName(TypeKeyOf<TwEmTrisk>(), kind), expected) << kind;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    EXPECT_EQ(TwObjectBaseNames::GetBaseName(TypeKeyOf<TwEmTriskGraph>(), -1), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[TwObjectBaseNames::GetBaseName] The ID of the undefined TriskControlGraphType.type=-1");

    auto* root = NewRoot();
    auto* cue = Add<TwEmCueSynthCue>(root, "Hit");
    testing::internal::CaptureStderr();
    EXPECT_EQ(TwObjectBaseNames::GetBaseName(TypeKeyOf<TwEmTriskLink>(), cue, -1), "");
    EXPECT_EQ(TwObjectBaseNames::GetBaseName(TypeKeyOf<TwEmCueSynthWaveform>(), nullptr, -1), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[TwObjectBaseNames::GetBaseName] Failed to create the base name of TwEmTriskLink. refObject is null."
              "[TwObjectBaseNames::GetBaseName] Failed to create the base name of TwEmCueSynthWaveform. refObject "
              "is null.");
    auto* trisk = Add<TwEmTrisk>(root, "Volume");
    EXPECT_EQ(TwObjectBaseNames::GetBaseName(TypeKeyOf<TwEmTriskLink>(), trisk, -1), "Volume");
}

TEST_F(TwObjectBaseNamesTest, GraphTypesUsePanForPan3D) {
    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwObjects::TriskControlGraphType>());
    bool sawPan3D = false;
    for (const auto& [value, member] : info.GetMembers()) {
        std::string expected = member.name;
        if (expected.starts_with("Pan3D")) {
            sawPan3D = true;
            expected.replace(0, 5, "Pan");
        }
        EXPECT_EQ(TwObjectBaseNames::GetBaseName(TypeKeyOf<TwEmTriskGraph>(), value), expected) << value;
    }
    EXPECT_TRUE(sawPan3D);
}

TEST_F(TwObjectBaseNamesTest, TableEntriesAndClassNames) {
    // class, expected: table entries (the empty ones never fall through), then names from the class.
    const std::pair<TypeKey, const char*> cases[] = {
        {TypeKeyOf<TwEmSpeakerSetting>(), ""},
        {TypeKeyOf<TwEmDspBus>(), "BUS1"},
        {TypeKeyOf<TwEmDspSetting>(), "Mixer_0"},
        {TypeKeyOf<TwEmCategory>(), "Category_0"},
        {TypeKeyOf<TwEmWorkUnitFolder>(), "WorkUnits"},
        {TypeKeyOf<TwEmWaveform>(), "Waveform"},
        {TypeKeyOf<TwEmDspFxReverb>(), "Reverb"},
    };
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(TwObjectBaseNames::GetBaseName(type, -1), expected) << expected;
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
