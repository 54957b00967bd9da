#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwTriskGraphTypeAttribute.h"
#include "object_model/enumerations/EnumRows.h"
#include "object_model/enumerations/RegisterEnumMemberTexts.h"
#include "object_model/enumerations/SharedEnumerations.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "widgets/attributes/EnumDisplayText.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {
namespace {

using Testing::MetaFixture;
using Testing::TranslatedMetaFixture;
using TwAttributes::TwEnumDisplayAttribute;
using TwAttributes::TwTriskGraphTypeAttribute;
using Vyrco::KoggQt::Attributes::GetEnumDisplayText;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using SharedEnumerationsTest = MetaFixture;

template <class E>
const EnumTypeInfo& Info() {
    return EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<E>());
}

template <class E>
std::string DisplayText(E value) {
    return GetEnumDisplayText(Info<E>(), static_cast<int32_t>(value)).toStdString();
}

template <class E>
bool IsHidden(int32_t value) {
    return Info<E>().GetValueAttribute(value, TwEnumDisplayAttribute::StaticTypeKey()) != nullptr;
}

std::string ThrownText(void (*call)()) {
    try {
        call();
    } catch (const char* message) {
        return message;
    }
    return "(nothing thrown)";
}

TEST_F(SharedEnumerationsTest, EveryEnumerationIsRegisteredWithItsMemberCount) {
    struct Case {
        const char* name;
        TypeKey key;
        std::size_t members;
    };
    const Case cases[] = {
        {"Actions", TypeKeyOf<Actions>(), 22},
        {"ActionTypeEnum", TypeKeyOf<ActionTypeEnum>(), 9},
        {"ConditionType", TypeKeyOf<ConditionType>(), 3},
        {"CurveType", TypeKeyOf<CurveType>(), 8},
        {"TriskType", TypeKeyOf<TriskType>(), 3},
        {"TrackTransitionType", TypeKeyOf<TrackTransitionType>(), 3},
        {"TimeBaseType", TypeKeyOf<TimeBaseType>(), 6},
        {"ScopeType", TypeKeyOf<ScopeType>(), 2},
        {"SwitchTypes", TypeKeyOf<SwitchTypes>(), 6},
        {"LinkObjectTypes", TypeKeyOf<LinkObjectTypes>(), 7},
        {"SortType", TypeKeyOf<SortType>(), 5},
        {"ListPaneTypes", TypeKeyOf<ListPaneTypes>(), 4},
        {"ObjectFilters", TypeKeyOf<ObjectFilters>(), 22},
        {"TwObjectLocation", TypeKeyOf<TwObjectLocation>(), 19},
        {"TreeSortType", TypeKeyOf<TreeSortType>(), 2},
        {"TreeSortOrder", TypeKeyOf<TreeSortOrder>(), 2},
        {"ConnectionMode", TypeKeyOf<ConnectionMode>(), 4},
        {"OscillatorWaveType", TypeKeyOf<OscillatorWaveType>(), 8},
        {"TriskControlGraphType", TypeKeyOf<TriskControlGraphType>(), 57},
        {"EncodeType", TypeKeyOf<EncodeType>(), 36},
        {"KlqQuality", TypeKeyOf<KlqQuality>(), 14},
        {"StreamType", TypeKeyOf<StreamType>(), 4},
        {"EncryptionKeyType", TypeKeyOf<EncryptionKeyType>(), 5},
        {"InputChannelType", TypeKeyOf<InputChannelType>(), 3},
        {"LoopInterpretation", TypeKeyOf<LoopInterpretation>(), 4},
        {"HrtfType", TypeKeyOf<HrtfType>(), 5},
        {"SpatializerType", TypeKeyOf<SpatializerType>(), 3},
        {"ChannelConfiguration", TypeKeyOf<ChannelConfiguration>(), 28},
        {"TwOutputDeviceCategory", TypeKeyOf<TwOutputDeviceCategory>(), 5},
        {"BusOutputExclusiveType", TypeKeyOf<BusOutputExclusiveType>(), 6},
        {"BusConfigurationType", TypeKeyOf<BusConfigurationType>(), 20},
        {"SideChainInput", TypeKeyOf<SideChainInput>(), 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.key.IsEnum());
        const EnumTypeInfo* info = EnumTypeInfo::FindEnumTypeInfo(c.key);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetMembers().size(), c.members);
        for (const auto& [value, member] : info->GetMembers()) {
            EXPECT_EQ(EnumTypeInfo::GetValue(c.key, member.name), value) << member.name;  // keys are unique
        }
    }
}

TEST_F(SharedEnumerationsTest, ActionKeysAreExactAndCaseSensitive) {
    const TypeKey& actions = TypeKeyOf<Actions>();
    EXPECT_EQ(EnumTypeInfo::GetString(actions, 0), "Non");
    EXPECT_EQ(EnumTypeInfo::GetString(actions, 20), "SetGlobalReferenceLabel");
    EXPECT_EQ(EnumTypeInfo::GetString(actions, 22), "");
    EXPECT_EQ(ThrownText([] { EnumTypeInfo::GetValue(TypeKeyOf<Actions>(), "None"); }),
              "unknown type~!!!!  EnumTypeInfo::GetValue");
    int32_t value = -7;
    EXPECT_FALSE(EnumTypeInfo::TryGetValue(actions, "non", value));
    EXPECT_EQ(value, -7);
    EXPECT_EQ(EnumTypeInfo::GetString(TypeKeyOf<TriskControlGraphType>(), 0), "non");
    EXPECT_EQ(EnumTypeInfo::GetValue(TypeKeyOf<ActionTypeEnum>(), "ChangeGlobalReferencelabel"), 8);
    EXPECT_EQ(EnumTypeInfo::GetValue(TypeKeyOf<LinkObjectTypes>(), "ParameterPallet"), 32);
    // Members without display text show their keys.
    EXPECT_EQ(DisplayText(Actions::Non), "Non");
    EXPECT_EQ(ThrownText([] { GetEnumDisplayText(Info<Actions>(), 99); }),
              "unknown type~!!!!  EnumTypeInfo::GetName");
}

TEST_F(SharedEnumerationsTest, DisplayTextsDifferFromKeysWhereTheTablesSaySo) {
    EXPECT_EQ(DisplayText(TrackTransitionType::Dacapo), "Da Capo");
    EXPECT_EQ(DisplayText(TimeBaseType::TimeMS), "Times (ms)");
    EXPECT_EQ(DisplayText(ObjectFilters::ExternalSynthLink), "External Cue link");
    EXPECT_EQ(DisplayText(ObjectFilters::None), "None");
    EXPECT_EQ(DisplayText(CurveType::SlowStartRapidEnd), "Slow Change");
    EXPECT_EQ(DisplayText(CurveType::Square), "Square");
    EXPECT_EQ(DisplayText(KlqQuality::MidiumLowQuality), "Low Quality (High Compression)");
    EXPECT_EQ(DisplayText(KlqQuality::HiQuality), "Highest Quality");
    EXPECT_EQ(DisplayText(EncryptionKeyType::StandardKey), "Off");
    EXPECT_EQ(DisplayText(EncryptionKeyType::Project), "Project");
    EXPECT_EQ(DisplayText(InputChannelType::Channel0), "Channel 1(L)");
    EXPECT_EQ(DisplayText(BusConfigurationType::busConfig_OBA), "Object-Based Audio(16)");
    EXPECT_EQ(DisplayText(BusConfigurationType::busConfig_BackwardCompatibility),
              "busConfig_BackwardCompatibility");
    EXPECT_EQ(DisplayText(SideChainInput::Bus7), "BUS7");
    EXPECT_EQ(DisplayText(SideChainInput::Bus63), "Bus63");
    EXPECT_EQ(DisplayText(SpatializerType::Raziv_uV), "Raziv uV");
    EXPECT_EQ(DisplayText(ConnectionMode::connectionMode_InGamePreview), "In-Game Preview");
    EXPECT_EQ(DisplayText(ChannelConfiguration::Ch7_1_4ch),
              "7.1.4ch (L, R, C, LFE, Ls, Rs, Lb, Rb, Ltf, Rtf, Ltb, Rtb)");
    EXPECT_EQ(DisplayText(ChannelConfiguration::Default), "Default");
}

TEST_F(SharedEnumerationsTest, ValuesAndOrderFollowTheMasks) {
    EXPECT_EQ(Info<TriskType>().GetValues(), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(Info<TwOutputDeviceCategory>().GetValues().front(), -1);
    EXPECT_EQ(Info<TwOutputDeviceCategory>().GetName(-1), "outputDeviceCategory_Default");
    const std::vector<int32_t> channels = Info<ChannelConfiguration>().GetValues();
    EXPECT_EQ(channels[1], 3);  // "Stereo" sorts before "Mono" (4)
    EXPECT_EQ(channels[2], 4);
    EXPECT_EQ(channels.back(), 0x7FFFFFFF);
    EXPECT_EQ(Info<ChannelConfiguration>().GetName(0xC3F), "7.1ch");
    EXPECT_EQ(Info<ChannelConfiguration>().GetName(0x1033C3F), "7.1.4ch_LRCLfeLbRbLsRsLtfRtfLtbRtb");
    EXPECT_EQ(Info<ChannelConfiguration>().GetName(0x7F000017), "Ambisonics7P_ACN_SN3D");
    EXPECT_EQ(Info<SpatializerType>().GetValues(), (std::vector<int32_t>{0, 1, 3}));
    EXPECT_EQ(Info<SideChainInput>().GetName(8), "Bus8");
}

TEST_F(SharedEnumerationsTest, NotListedMembersCarryTheMarkAfterTheirText) {
    for (int32_t value : {2, 3, 4, 7, 8}) {
        EXPECT_TRUE(IsHidden<ActionTypeEnum>(value)) << value;
    }
    for (int32_t value : {0, 1, 5, 6}) {
        EXPECT_FALSE(IsHidden<ActionTypeEnum>(value)) << value;
    }
    for (int32_t value : {21, 22, 25, 26, 27}) {
        EXPECT_TRUE(IsHidden<EncodeType>(value)) << value;
    }
    EXPECT_FALSE(IsHidden<EncodeType>(7));
    EXPECT_EQ(Info<EncodeType>().GetValueAttributes(21).size(), 1u);  // "_3DSADPCM": the mark, no text
    const auto& opus = Info<EncodeType>().GetValueAttributes(22);
    ASSERT_EQ(opus.size(), 2u);
    EXPECT_EQ(opus[0]->GetTypeKey(), LocalizeTextAttribute::StaticTypeKey());
    EXPECT_EQ(opus[1]->GetTypeKey(), TwEnumDisplayAttribute::StaticTypeKey());
    for (int32_t value : Info<ChannelConfiguration>().GetValues()) {
        EXPECT_EQ(IsHidden<ChannelConfiguration>(value), value != 0x7FFFFFFF) << value;
    }
}

TEST_F(SharedEnumerationsTest, TriskGraphTypesCarryTheirData) {
    const EnumTypeInfo& graphs = Info<TriskControlGraphType>();
    auto data = [&graphs](TriskControlGraphType type) {
        return static_cast<const TwTriskGraphTypeAttribute*>(
            graphs.GetValueAttribute(static_cast<int32_t>(type), TwTriskGraphTypeAttribute::StaticTypeKey()));
    };
    EXPECT_EQ(data(TriskControlGraphType::non), nullptr);
    EXPECT_EQ(data(TriskControlGraphType::TriskControlArbitrary), nullptr);
    EXPECT_EQ(data(TriskControlGraphType::Pan3DSpread), nullptr);

    const TwTriskGraphTypeAttribute* volume = data(TriskControlGraphType::Volume);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->GetColour(), VyrColor(255, 255, 255, 0));
    EXPECT_FLOAT_EQ(volume->GetMaximum(), 2);
    EXPECT_EQ(volume->GetDecimals(), 4);

    const TwTriskGraphTypeAttribute* send = data(TriskControlGraphType::BusSend0);
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->GetName(), QString("BusSend1"));
    EXPECT_EQ(send->GetGroup(), QString("BusSend"));
    EXPECT_EQ(send->GetMask(), 15);
    EXPECT_FALSE(send->IsUsableFor(16));
    EXPECT_EQ(data(TriskControlGraphType::BusSendArbitrary)->GetMask(), 4);
    EXPECT_EQ(data(TriskControlGraphType::BusSend7)->GetName(), QString("BusSend8"));

    EXPECT_EQ(graphs.GetName(46), "TRISK15");
    EXPECT_EQ(data(TriskControlGraphType::TRISK15)->GetName(), QString("TRISK Control15"));
    EXPECT_EQ(data(TriskControlGraphType::TRISK15)->GetColour(), VyrColor(255, 205, 133, 63));
    EXPECT_EQ(data(TriskControlGraphType::TRISK4)->GetColour(),
              data(TriskControlGraphType::TRISK0)->GetColour());

    const TwTriskGraphTypeAttribute* plugin = data(TriskControlGraphType::InstrumentPluginParameter);
    ASSERT_NE(plugin, nullptr);
    EXPECT_TRUE(plugin->GetName().isEmpty());
    EXPECT_FLOAT_EQ(plugin->GetStep(), 0);
    EXPECT_FLOAT_EQ(plugin->GetDefault(), 0);
    EXPECT_EQ(plugin->GetDecimals(), 3);
    EXPECT_EQ(plugin->GetMask(), 8);
    EXPECT_EQ(data(TriskControlGraphType::PreDelayTime)->GetMask(), 1);
    EXPECT_EQ(data(TriskControlGraphType::PreDelayTime)->GetName(), QString("Predelay Time"));

    const TwTriskGraphTypeAttribute* centre = data(TriskControlGraphType::Pan3DCenter);
    ASSERT_NE(centre, nullptr);
    EXPECT_FLOAT_EQ(centre->Normalize(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(centre->GetDefault(), 1);
    // The member text look-up matches the exact localized-text class: a graph type's own data does
    // not count as its display text, so the member shows its key.
    EXPECT_EQ(GetEnumDisplayText(graphs, 3), QString("Priority"));
}

TEST_F(SharedEnumerationsTest, RegisteringAgainKeepsTheFirstMemberList) {
    const EnumTypeInfo* before = &Info<CurveType>();
    const EnumRow replacement[] = {{0, "Replaced", "Replaced"}};
    RegisterEnumRows<CurveType>(replacement);
    RegisterEnumMemberTexts();
    EXPECT_EQ(&Info<CurveType>(), before);
    EXPECT_EQ(Info<CurveType>().GetName(0), "Linear");
    EXPECT_EQ(Info<CurveType>().GetMembers().size(), 8u);
}

TEST_F(SharedEnumerationsTest, RepeatedValueInOneTableKeepsTheFirstMember) {
    enum class Probe : int32_t {};
    const EnumRow rows[] = {{1, "First", "first"}, {1, "Second", "second"}, {2, "Other"}};
    RegisterEnumRows<Probe>(rows);
    EXPECT_EQ(Info<Probe>().GetMembers().size(), 2u);
    EXPECT_EQ(Info<Probe>().GetName(1), "First");
}

using TranslatedEnumerationsTest = TranslatedMetaFixture;

TEST_F(TranslatedEnumerationsTest, TextsUseTheirContextsAndUntranslatedTextsStayAsGiven) {
    const std::string memberList = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::TwEmMakeEnumMemberList|";
    EXPECT_EQ(DisplayText(CurveType::Linear), memberList + "Linear");
    EXPECT_EQ(DisplayText(ActionTypeEnum::Playback), "QObject|Playback of");
    EXPECT_EQ(DisplayText(ConditionType::StartsWith), "QObject|Starts with");
    EXPECT_EQ(DisplayText(ChannelConfiguration::Stereo), memberList + "Stereo");
    EXPECT_EQ(DisplayText(ChannelConfiguration::Ch5_1ch), "5.1ch");
    EXPECT_EQ(DisplayText(HrtfType::Default), memberList + "Default");
    EXPECT_EQ(DisplayText(HrtfType::TC4A), "TC4A");
    EXPECT_EQ(DisplayText(SpatializerType::None), memberList + "Not use");
    EXPECT_EQ(DisplayText(SpatializerType::VyrBinauralizer), "VYR Binauralizer");
    // Members without display text keep showing their keys.
    EXPECT_EQ(DisplayText(CurveType::FlatAtHalf), "FlatAtHalf");
    const auto* graph =
        static_cast<const TwTriskGraphTypeAttribute*>(Info<TriskControlGraphType>().GetValueAttribute(
            static_cast<int32_t>(TriskControlGraphType::BandPassHi),
            TwTriskGraphTypeAttribute::StaticTypeKey()));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->GetGroup().toStdString(), memberList + "BandPass Filter");
    const auto* volume =
        static_cast<const TwTriskGraphTypeAttribute*>(Info<TriskControlGraphType>().GetValueAttribute(
            static_cast<int32_t>(TriskControlGraphType::Volume), TwTriskGraphTypeAttribute::StaticTypeKey()));
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->GetGroup().isEmpty());  // empty texts are stored untranslated
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
