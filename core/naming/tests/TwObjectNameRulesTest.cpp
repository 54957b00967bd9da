#include <gtest/gtest.h>

#include <tuple>

#include "core/utility/TwObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/categories/TwEmCategoryFolder.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusMaster.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/classes/settings/TwEmToolConfig.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

class TwObjectNameRulesTest : public Testing::ProjectTreeFixture {
protected:
    static std::vector<std::string> Keys(std::vector<std::string> names) {
        for (auto& name : names) {
            name = TwObjectUtility::UpperKey(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(TwObjectNameRulesTest, SplitNameNumberRecognisesOnlyASeparatedTrailingNumber) {
    // name, incoming number, split?, base, number, width
    const std::tuple<const char*, std::int64_t, bool, const char*, std::int64_t, int> cases[] = {
        {"Cue_05", 1, true, "Cue", 5, 2},
        {"Cue_0", 1, true, "Cue", 1, 1},
        {"a_1_2", 0, true, "a_1", 2, 1},
        {"_7", 0, true, "", 7, 1},
        {"Cue5", 0, false, "Cue5", 0, 0},
        {"Cue_", 0, false, "Cue_", 0, 0},
        {"Cue_5a", 0, false, "Cue_5a", 0, 0},
        {"", 0, false, "", 0, 0},
        {"Cue_2147483646", 0, true, "Cue", 2147483646, 10},
        {"Cue_2147483647", 0, false, "Cue_2147483647", 0, 0},
        {"Cue_0000000001", 0, true, "Cue", 1, 10},
        {"Cue_00000000001", 0, false, "Cue_00000000001", 0, 0},
        {"Cue_99999999999999999999", 0, false, "Cue_99999999999999999999", 0, 0},
        {"Cue_3", 2147483647, false, "Cue_3", 2147483647, 0},
    };
    for (const auto& [name, incoming, split, base, number, width] : cases) {
        std::string gotBase = "unset";
        std::int64_t gotNumber = incoming;
        int gotWidth = 0;
        EXPECT_EQ(TwObjectUtility::SplitNameNumber(name, gotBase, gotNumber, gotWidth), split) << name;
        EXPECT_EQ(gotBase, base) << name;
        EXPECT_EQ(gotNumber, split ? number : incoming) << name;
        EXPECT_EQ(gotWidth, width) << name;
    }
}

TEST_F(TwObjectNameRulesTest, SuffixesArePaddedAgainstTheWholeDecimalText) {
    EXPECT_EQ(TwObjectUtility::FormatNameSuffix(7, 3, ""), "_007");
    EXPECT_EQ(TwObjectUtility::FormatNameSuffix(1234, 3, ""), "_1234");
    EXPECT_EQ(TwObjectUtility::FormatNameSuffix(1, 2, "Copy"), "_Copy01");
    EXPECT_EQ(TwObjectUtility::FormatNameSuffix(-5, 3, ""), "_0-5");
    EXPECT_EQ(TwObjectUtility::FormatNameSuffix(0, 0, ""), "_0");
}

TEST_F(TwObjectNameRulesTest, UniqueNamesCompareWithoutLetterCase) {
    auto* root = NewRoot();
    auto* folder = Add<TwEmWorkUnitFolder>(root, "Buses");
    Add<TwEmDspBus>(folder, "BUS");
    Add<TwEmDspBus>(folder, "Bus_0");
    const TypeKey& any = TypeKey::Unknown();
    EXPECT_EQ(TwObjectUtility::MakeUniqueName(folder, "Bus", 0, any), "Bus_1");
    EXPECT_EQ(TwObjectUtility::MakeUniqueName(folder, "bus_0", 0, any), "bus_1");
    // A free name comes back as it is, trailing number included.
    EXPECT_EQ(TwObjectUtility::MakeUniqueName(folder, "Bus_7", 0, any), "Bus_7");
    EXPECT_EQ(TwObjectUtility::MakeUniqueName(folder, "Other", 0, any), "Other");
    // The start number is where the search begins; the number of the taken name is not used.
    EXPECT_EQ(TwObjectUtility::MakeUniqueName(folder, "Bus", 5, any), "Bus_5");
    // A negative start counts as 0 instead of running away.
    EXPECT_EQ(TwObjectUtility::MakeUniqueName(folder, "Bus", -3, any), "Bus_1");
    EXPECT_EQ(TwObjectUtility::MakeUniqueName(nullptr, "Bus", 0, any), "Bus");
}

TEST_F(TwObjectNameRulesTest, ScopesFollowTheClass) {
    auto* root = NewRoot();
    auto* sheet = Add<TwEmCueSheet>(root, "Sheet");
    auto* folderA = Add<TwEmCueFolder>(sheet, "A");
    auto* folderB = Add<TwEmCueFolder>(sheet, "B");
    Add<TwEmCueSynthCue>(folderA, "Jump");
    auto* otherSheet = Add<TwEmCueSheet>(root, "Other");
    const TypeKey& cue = TypeKeyOf<TwEmCueSynthCue>();
    // Cues share one scope across the cue folders of a sheet, not across sheets.
    EXPECT_EQ(TwObjectUtility::MakeUniqueName(folderB, "Jump", 0, cue), "Jump_0");
    EXPECT_EQ(TwObjectUtility::MakeUniqueName(otherSheet, "Jump", 0, cue), "Jump");
    // Without an enclosing cue sheet the scope is empty.
    EXPECT_TRUE(TwObjectUtility::CollectNamesInScope(root, cue).empty());

    // Categories share the scope of their category folder.
    auto* categories = Add<TwEmCategoryFolder>(root, "Categories");
    auto* group = Add<TwEmWorkUnitFolder>(categories, "Group");
    Add<TwEmCategory>(categories, "Voice");
    EXPECT_EQ(TwObjectUtility::MakeUniqueName(group, "voice", 0, TypeKeyOf<TwEmCategory>()), "voice_0");

    // Other classes: direct children of that class or a derived one.
    auto* buses = Add<TwEmWorkUnitFolder>(root, "Buses");
    Add<TwEmDspBusMaster>(buses, "Master");
    Add<TwEmWaveform>(buses, "Wave");
    EXPECT_EQ(TwObjectUtility::CollectNamesInScope(buses, TypeKeyOf<TwEmDspBus>()), Keys({"Master"}));
    EXPECT_EQ(TwObjectUtility::CollectNamesInScope(buses, TypeKey::Unknown()), Keys({"Master", "Wave"}));
    EXPECT_EQ(TwObjectUtility::CollectDspBusNames(buses), (std::unordered_set<std::string>{"MASTER"}));
}

TEST_F(TwObjectNameRulesTest, CopyNamesContinueTheNumberOrUseTheCopySuffix) {
    auto* root = NewRoot();
    auto* folder = Add<TwEmWorkUnitFolder>(root, "Tracks");
    auto* track = Add<TwEmWaveform>(folder, "Track_009");
    Add<TwEmWaveform>(folder, "Track_010");
    EXPECT_EQ(TwObjectUtility::MakeCopyName(folder, track, nullptr), "Track_011");

    TwEmToolConfig config;
    config.SetUseCopyNameSuffix(true);
    config.SetCopyNameSuffix("copy");
    config.SetCopyNameSuffixDigits(3);
    EXPECT_EQ(TwObjectUtility::MakeCopyName(folder, track, &config), "Track_009_copy001");
    Add<TwEmWaveform>(folder, "TRACK_009_COPY001");
    EXPECT_EQ(TwObjectUtility::MakeCopyName(folder, track, &config), "Track_009_copy002");

    // Into a folder where the name is free it stays.
    auto* empty = Add<TwEmWorkUnitFolder>(root, "Empty");
    EXPECT_EQ(TwObjectUtility::MakeCopyName(empty, track, &config), "Track_009");
    // An 11-digit number is no number: the whole name is the base.
    auto* longNumber = Add<TwEmWaveform>(folder, "Take_00000000001");
    EXPECT_EQ(TwObjectUtility::MakeCopyName(folder, longNumber, nullptr), "Take_00000000001_1");
}

TEST_F(TwObjectNameRulesTest, CopyNamesWithReservedNamesDropTheExtension) {
    auto* root = NewRoot();
    auto* folder = Add<TwEmWorkUnitFolder>(root, "Materials");
    auto* voice = Add<TwEmWaveform>(folder, "voice.wav");
    auto* target = Add<TwEmWorkUnitFolder>(root, "Target");
    EXPECT_EQ(TwObjectUtility::MakeCopyNameWithReserved(target, voice, {"other"}, nullptr), "voice");
    EXPECT_EQ(TwObjectUtility::MakeCopyNameWithReserved(target, voice, {}, nullptr), "voice.wav");
    EXPECT_EQ(TwObjectUtility::MakeCopyNameWithReserved(target, voice, {"VOICE", "voice_1"}, nullptr), "voice_2");
}

TEST_F(TwObjectNameRulesTest, BatchCopyNamesAvoidEachOther) {
    auto* root = NewRoot();
    auto* folder = Add<TwEmWorkUnitFolder>(root, "Folder");
    Add<TwEmWaveform>(folder, "B");
    const TypeKey& any = TypeKey::Unknown();
    EXPECT_EQ(TwObjectUtility::MakeCopyNames(folder, {"A", "A"}, nullptr, any), (std::vector<std::string>{"A", "A_1"}));
    EXPECT_EQ(TwObjectUtility::MakeCopyNames(folder, {"b", "A_1", "A_1"}, nullptr, any),
              (std::vector<std::string>{"b_1", "A_1", "A_2"}));
    auto* empty = Add<TwEmWorkUnitFolder>(root, "Empty");
    EXPECT_EQ(TwObjectUtility::MakeCopyNames(empty, {"A", "A"}, nullptr, any), (std::vector<std::string>{"A", "A"}));
}

TEST_F(TwObjectNameRulesTest, NumberedNamesSkipTakenOnesAndKeepTheCount) {
    const std::unordered_set<std::string> taken{"BUS_1"};
    EXPECT_EQ(TwObjectUtility::MakeNumberedNames(taken, "BUS", 0, 3, true),
              (std::vector<std::string>{"BUS_0", "BUS_2", "BUS_3"}));
    EXPECT_EQ(TwObjectUtility::MakeNumberedNames({"BUS1"}, "bus", 1, 2, false), (std::vector<std::string>{"bus2", "bus3"}));
    EXPECT_TRUE(TwObjectUtility::MakeNumberedNames(taken, "BUS", 0, 0, true).empty());
}

TEST_F(TwObjectNameRulesTest, SmallLookUps) {
    EXPECT_TRUE(TwObjectUtility::ContainsUpperName({"CUE", "BUS"}, "Bus"));
    EXPECT_FALSE(TwObjectUtility::ContainsUpperName({"Bus"}, "Bus"));
    const std::map<std::string, std::string> map{{"Old", "New"}};
    EXPECT_EQ(TwObjectUtility::LookUpMappedName("Old", map), "New");
    EXPECT_EQ(TwObjectUtility::LookUpMappedName("old", map), "");
    TwEmToolConfig config;
    config.SetNameSuffixStartNumber(-4);
    EXPECT_EQ(TwObjectUtility::GetNameSuffixStartNumber(&config), 0);
    config.SetNameSuffixStartNumber(3);
    EXPECT_EQ(TwObjectUtility::GetNameSuffixStartNumber(&config), 3);
    EXPECT_EQ(TwObjectUtility::GetNameSuffixStartNumber(nullptr), 0);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
