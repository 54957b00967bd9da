#include <gtest/gtest.h>

#include "core/utility/TwSearchObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/folders/TwEmOutputPortFolder.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/trisk/TwEmTrisk.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using S = TwSearchObjectUtility;
using TwObjects::ConditionType;

class TwSearchObjectUtilitySearchTest : public Testing::ProjectTreeFixture {
protected:
    void SetUp() override {
        root = NewRoot();
        global = Add<TwEmGlobalFolder>(root, "Globals");
        project = Add<TwEmProjectV2>(root, "Project");
        workUnits = Add<TwEmWorkUnitFolder>(root, "WorkUnits");
        unit = Add<TwEmWorkUnit>(workUnits, "WU");
        sheet = Add<TwEmCueSheet>(unit, "Sheet");
    }

    TwEmCueSynthCue* AddCue(Pelago2Object* parent, const std::string& name, std::uint32_t id) {
        auto* cue = Add<TwEmCueSynthCue>(parent, name);
        cue->SetCueID(id);
        return cue;
    }

    TwEmTonweaveV2Root* root = nullptr;
    TwEmGlobalFolder* global = nullptr;
    TwEmProjectV2* project = nullptr;
    TwEmWorkUnitFolder* workUnits = nullptr;
    TwEmWorkUnit* unit = nullptr;
    TwEmCueSheet* sheet = nullptr;
};

TEST_F(TwSearchObjectUtilitySearchTest, ReservedPortsMatchByReservedIndexDirectlyInTheFolder) {
    auto* ports = Add<TwEmOutputPortFolder>(global, "OutputPorts");
    auto* inner = Add<TwEmOutputPortFolder>(ports, "Inner");
    Add<TwEmOutputPort>(inner, "_7_1_4");
    auto* old = Add<TwEmOutputPort>(ports, "_reserverd_outputport_ambisonics");
    Add<TwEmOutputPort>(ports, "_ambisonics");
    auto* vizovo = Add<TwEmOutputPort>(ports, "_vizovo");

    EXPECT_EQ(S::FetchOutputPortFromReservedName(unit, "_ambisonics"), old);
    EXPECT_EQ(S::FetchOutputPortFromReservedName(unit, "MasterOut"), nullptr);
    EXPECT_EQ(S::FetchOutputPortFromReservedName(unit, ""), nullptr);
    EXPECT_EQ(S::FetchOutputPortFromReservedName(unit, "_7_1_4"), nullptr);
    using Kind = TwEmWaveformEncodeParamCommon::MaterialOutputPortType;
    EXPECT_EQ(S::FetchReservedOutputPort(root, Kind::Vizovo), vizovo);
    EXPECT_EQ(S::FetchReservedOutputPort(root, Kind::Ambisonics), old);
    EXPECT_EQ(S::FetchReservedOutputPort(root, Kind::Default), nullptr);
    EXPECT_EQ(S::FetchOutputPortForChannelConfiguration(root, 0x7f000011), old);
    EXPECT_EQ(S::FetchOutputPortForChannelConfiguration(root, 3), nullptr);
}

TEST_F(TwSearchObjectUtilitySearchTest, VoicePoolCoversTheChannelCountAndAmbisonicsTakesOnlyKlq) {
    auto* pools = Add<TwEmVoicePoolFolder>(global, "VoicePools");
    const auto addPool = [&](const char* name, int min, int max, TwEmVoicePool::VoicePoolCodecType codec) {
        auto* pool = Add<TwEmVoicePool>(pools, name);
        pool->SetMinChannels(min);
        pool->SetMaxChannels(max);
        pool->SetVoicePoolCodecType(codec);
        return pool;
    };
    addPool("Stereo", 1, 2, TwEmVoicePool::VoicePoolCodecType::Standard);
    auto* wide = addPool("Wide", 1, 8, TwEmVoicePool::VoicePoolCodecType::Zqv);
    auto* klq = addPool("Klq", 1, 16, TwEmVoicePool::VoicePoolCodecType::Klq);
    EXPECT_EQ(S::FetchVoicePoolFromChannelConfiguration(sheet, 3087), wide);        // 5.1: 6 channels
    EXPECT_EQ(S::FetchVoicePoolFromChannelConfiguration(sheet, 0x7f000001), klq);  // first-order ambisonics
    EXPECT_EQ(S::FetchVoicePoolFromChannelConfiguration(sheet, 0x7f000014), nullptr);  // 25 channels
}

TEST_F(TwSearchObjectUtilitySearchTest, CueNameConditions) {
    auto* folder = Add<TwEmCueFolder>(sheet, "Folder");
    auto* jump = AddCue(folder, "Jump_01", 3);
    auto* lower = AddCue(sheet, "jump_02", 4);
    AddCue(jump, "Jump_Inner", 9);
    auto* empty = NewRoot<TwEmCueSheet>("Empty");
    auto* unnamed = AddCue(empty, "", 1);

    struct Case {
        Pelago2Object* sheet;
        std::string text;
        ConditionType condition;
        TwEmCueSynthCue* expected;
    };
    const Case cases[] = {
        {sheet, "", ConditionType::StartsWith, jump},
        {sheet, "", ConditionType::Matches, nullptr},
        {empty, "", ConditionType::Matches, unnamed},
        {sheet, "Jump", ConditionType::StartsWith, jump},
        {sheet, "JUMP", ConditionType::StartsWith, nullptr},
        {sheet, "_02", ConditionType::EndsWith, lower},
        {sheet, "Jump_01_and_more", ConditionType::Matches, nullptr},
        {sheet, "Jump_01_and_more", ConditionType::StartsWith, nullptr},
        {sheet, "Jump_01_and_more", ConditionType::EndsWith, nullptr},
        {sheet, "Jump_Inner", ConditionType::Matches, nullptr},
        {sheet, "Jump_01", static_cast<ConditionType>(7), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(static_cast<int>(c.condition)));
        EXPECT_EQ(S::GetCueWithSameCueNameFromCueSheet(c.sheet, c.text, c.condition), c.expected);
    }
}

TEST_F(TwSearchObjectUtilitySearchTest, CueIdSearchNeverEntersAnotherCue) {
    auto* outer = AddCue(sheet, "Outer", 1);
    AddCue(outer, "Inner", 2);
    auto* second = AddCue(sheet, "Second", 2);
    EXPECT_EQ(S::GetCueWithSameCueIdFromCueSheet(sheet, 2), second);
    EXPECT_EQ(S::GetCueWithSameCueIdFromCueSheet(sheet, 5), nullptr);
    auto* other = Add<TwEmCueSheet>(unit, "Other");
    AddCue(other, "Third", 2);
    EXPECT_EQ(S::GetCueSheetListWithSameCueId(second, 2), (std::vector<TwEmCueSheet*>{sheet, other}));
    EXPECT_EQ(S::GetCueSheetListWithSameCueName(root, "Th", ConditionType::StartsWith),
              std::vector<TwEmCueSheet*>{other});
    EXPECT_EQ(S::FindCueInCueSheet(sheet, 0, "", 2), second);
    EXPECT_EQ(S::FindCueInCueSheet(sheet, 1, "Outer", 0), outer);
    EXPECT_EQ(S::FindCueInCueSheet(sheet, 1, "Inner", 0), nullptr);
    EXPECT_EQ(S::FindCueInCueSheet(sheet, 2, "Outer", 1), nullptr);
}

TEST_F(TwSearchObjectUtilitySearchTest, ExternalLinkFollowsTheProjectsLinkType) {
    auto* target = Add<TwEmCueSheet>(unit, "Target");
    auto* byId = AddCue(target, "ById", 7);
    auto* byName = AddCue(target, "ByName", 8);
    auto* holder = AddCue(sheet, "Holder", 1);
    auto* link = Add<TwEmCueSynthExternalSynthLink>(holder, "Link");
    EXPECT_EQ(S::GetExternalLinkCue(link), nullptr);
    link->SetLinkCueSheet(target);
    link->SetExternalLinkCueId(7);
    link->SetExternalLinkCueName("Nothing");
    EXPECT_EQ(S::GetExternalLinkCue(link), byId);
    project->SetExternalCueSynthLinkType(TwEmProjectV2::ExternalCueSynthLinkType::Name);
    EXPECT_EQ(S::GetExternalLinkCue(link), nullptr);
    link->SetExternalLinkCueName("ByName");
    EXPECT_EQ(S::GetExternalLinkCue(link), byName);
    EXPECT_EQ(S::GetExternalLinkCue(link, nullptr), nullptr);
}

TEST_F(TwSearchObjectUtilitySearchTest, BlockRangeRoundsToFifthsAndExcludesItsEnd) {
    struct Case {
        double start, length, time;
        bool inside;
    };
    const Case cases[] = {
        {100.0, 50.0, 149.95, false}, {100.0, 50.0, 99.95, true}, {100.0, 50.0, 100.0, true},
        {100.0, 50.0, 149.89, true},  {100.0, 50.0, 150.0, false}, {100.0, 0.0, 100.0, false},
        {-10.0, 5.0, -7.5, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(S::IsInBlockRange(c.start, c.length, c.time), c.inside) << c.start << " " << c.length << " " << c.time;
    }
}

TEST_F(TwSearchObjectUtilitySearchTest, BlockSynthsLeaveOutTracksAndNeedAScope) {
    auto* cue = AddCue(sheet, "Cue", 1);
    auto* track = Add<TwEmCueSynthTrack>(cue, "Track");
    track->SetDelayTimeMS(1000.0);
    auto* inBlock = Add<TwEmCueSynth>(track, "InBlock");
    inBlock->SetDelayTimeMS(1200.0);
    auto* after = Add<TwEmCueSynth>(track, "After");
    after->SetDelayTimeMS(2000.0);
    auto* loop = Add<TwEmEventLoop>(inBlock, "Loop");
    loop->SetEventStartTime(1100.0);
    Add<TwEmEventLoop>(inBlock, "Late")->SetEventStartTime(1600.0);

    EXPECT_EQ(S::GetContainBlockSynthList(1000.0, 500.0, cue, track), std::vector<TwEmCueSynth*>{inBlock});
    // Without parent: exact TwEmCueSynth below the scope; the track itself is never taken.
    EXPECT_EQ(S::GetContainBlockSynthList(900.0, 600.0, cue, nullptr), std::vector<TwEmCueSynth*>{inBlock});
    EXPECT_EQ(S::GetContainBlockEventList(1000.0, 500.0, inBlock), std::vector<TwEmEventBase*>{loop});
    EXPECT_TRUE(S::GetContainBlockEventList(1000.0, 500.0, nullptr).empty());
    try {
        S::GetContainBlockSynthList(0.0, 1.0, nullptr, track);
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "未実装");
    }
}

TEST_F(TwSearchObjectUtilitySearchTest, BusMapsByNameAcrossGlobalPlacesThenWorkUnits) {
    auto* busMaps = Add<TwEmBusMapRootFolder>(global, "BusMaps");
    auto* maps = Add<TwEmBusMapFolder>(busMaps, "Maps");
    auto* unitMap = Add<TwEmBusMap>(Add<TwEmCueSynthCue>(sheet, "Cue"), "UnitMap");
    TwEmBusMap::SetBusName(*unitMap, 3, "Reverb");
    auto* first = Add<TwEmBusMap>(maps, "First");
    TwEmBusMap::SetBusName(*first, 0, "Reverb");
    TwEmBusMap::SetBusName(*first, 1, "Echo");
    auto* second = Add<TwEmBusMap>(maps, "Second");
    TwEmBusMap::SetBusName(*second, 0, "Reverb");
    TwEmBusMap::SetBusName(*second, 1, "Chorus");

    EXPECT_EQ(S::FetchBusMapListWithMatchName(root, "Reverb"), (std::vector<TwEmBusMap*>{first, second, unitMap}));
    EXPECT_EQ(S::FindBusMapWithBusNames(root, {"Reverb", "Chorus"}), second);
    EXPECT_EQ(S::FindBusMapWithBusNames(root, {}), first);
    EXPECT_EQ(S::FindBusMapWithBusNames(root, {"Nothing"}), nullptr);
}

TEST_F(TwSearchObjectUtilitySearchTest, CustomEffectCounterpartInAnotherSetting) {
    auto* settings = Add<TwEmDspSetting>(global, "Mixer");
    auto* bus = Add<TwEmDspBus>(settings, "Bus1");
    Add<TwEmDspFxCustomPlugin>(bus, "First")->SetEffectName("Comp");
    auto* effect = Add<TwEmDspFxCustomPlugin>(bus, "Second");
    effect->SetEffectName("Verb");
    effect->SetVendorName("Acme");

    auto* other = Add<TwEmDspSetting>(global, "Other");
    auto* otherBus = Add<TwEmDspBus>(other, "Bus1");
    auto* wrongIndex = Add<TwEmDspFxCustomPlugin>(otherBus, "A");
    wrongIndex->SetEffectName("Verb");
    wrongIndex->SetVendorName("Acme");
    auto* counterpart = Add<TwEmDspFxCustomPlugin>(otherBus, "B");
    counterpart->SetEffectName("Verb");
    counterpart->SetVendorName("Acme");

    EXPECT_EQ(S::SearchCustomPluginFx(effect, other), counterpart);
    otherBus->SetName("Bus2");
    EXPECT_EQ(S::SearchCustomPluginFx(effect, other), nullptr);
    EXPECT_EQ(S::GetDspBusListWithSameName(bus), std::vector<TwEmDspBus*>{bus});
    EXPECT_TRUE(S::GetDspBusListWithSameName(sheet).empty());
}

TEST_F(TwSearchObjectUtilitySearchTest, TriskControlsOncePerControlInFirstUseOrder) {
    auto* a = Add<TwEmTriskControl>(global, "A");
    auto* b = Add<TwEmTriskControl>(global, "B");
    auto* cue = AddCue(sheet, "Cue", 1);
    Add<TwEmTrisk>(cue, "t1")->SetTriskControl(b);
    Add<TwEmTrisk>(cue, "t2");
    Add<TwEmTrisk>(cue, "t3")->SetTriskControl(a);
    Add<TwEmTrisk>(cue, "t4")->SetTriskControl(b);
    EXPECT_EQ(S::GetTriskControlList(sheet), (std::vector<TwEmTriskControl*>{b, a}));
}

TEST_F(TwSearchObjectUtilitySearchTest, CueSheetByIdInEitherByteOrder) {
    vyr_uuid id;
    id.FromString("00112233-4455-6677-8899-aabbccddeeff");
    vyr_uuid swapped;
    vyr_uuid::SwapByteOrder(id, swapped);
    sheet->SetEmUniqId(swapped);
    EXPECT_EQ(S::FindCueSheetByUniqId(root, id), sheet);
    EXPECT_EQ(S::FindCueSheetByUniqId(root, swapped), sheet);
    vyr_uuid other;
    other.Create();
    EXPECT_EQ(S::FindCueSheetByUniqId(root, other), nullptr);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
