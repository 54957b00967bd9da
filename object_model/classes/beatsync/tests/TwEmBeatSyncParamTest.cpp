#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/beatsync/TwEmSyncParam.h"

using namespace Vyrco::Graphics;

namespace {

TEST(TwEmBeatSyncParamTest, Defaults) {
    TwEmBeatSyncParam param;
    EXPECT_EQ(param.GetBpm(), 120.0);
    EXPECT_EQ(param.GetBeatNumerator(), 4);
    EXPECT_EQ(param.GetBeatDenominator(), 4);
    EXPECT_EQ(param.GetDelayTimeMS(), 0.0);
    EXPECT_EQ(param.GetNumWaitStartAction(), TwEmBeatSyncParam::WaitStartAction::Default1);
    EXPECT_EQ(static_cast<int>(param.GetNumWaitStartAction()), 1);
    EXPECT_TRUE(param.GetEnableCallback());
    EXPECT_EQ(param.GetBeatListStr(), std::string(32, '1'));
    EXPECT_EQ(param.GetSyncType(), TwEmSyncParam::SyncParamTypes::Beat);
    EXPECT_FALSE(param.GetCanEditColor());
    EXPECT_EQ(param.GetObjectColor(), VyrColor(255, 254, 243, 189));
}

struct TextRow {
    const char* text;
    std::vector<int32_t> list;
    const char* readBack;
};

class BeatListTextTest : public ::testing::TestWithParam<TextRow> {};

TEST_P(BeatListTextTest, TextParsesIntoTheListAndReadsBackFromIt) {
    TwEmBeatSyncParam param;
    ASSERT_TRUE(param.TrySetBeatListStr(GetParam().text));
    EXPECT_EQ(param.GetBeatList(), GetParam().list);
    EXPECT_EQ(param.GetBeatListStr(), GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, BeatListTextTest,
                         ::testing::Values(TextRow{"1101", {1, 1, 0, 1}, "1101"}, TextRow{"2", {2}, "0"},
                                           TextRow{"", {}, ""}, TextRow{"0919", {0, 9, 1, 9}, "0010"}));

TEST(TwEmBeatSyncParamTest, ListReadsBackAsText) {
    TwEmBeatSyncParam param;
    param.SetBeatList({1, 3, 1});
    EXPECT_EQ(param.GetBeatListStr(), "101");
}

TEST(TwEmBeatSyncParamTest, RefusedTextKeepsTheWholeOldList) {
    TwEmBeatSyncParam param;
    param.SetBeatList({0, 1, 0});
    EXPECT_FALSE(param.TrySetBeatListStr("1a"));
    EXPECT_EQ(param.GetBeatList(), (std::vector<int32_t>{0, 1, 0}));
    param.SetBeatListStr("-1");  // the field setter: never throws, keeps the list
    EXPECT_EQ(param.GetBeatListStr(), "010");
}

TEST(TwEmBeatSyncParamTest, CopyCarriesListColourAndFlags) {
    TwEmBeatSyncParam source;
    source.SetBeatListStr("10");
    source.SetBpm(96.0);
    source.SetObjectColor(VyrColor(255, 9, 9, 9));
    source.SetNumWaitStartAction(TwEmBeatSyncParam::WaitStartAction::Unlimit);
    TwEmBeatSyncParam target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetBeatListStr(), "10");
    EXPECT_EQ(target.GetBpm(), 96.0);
    EXPECT_EQ(target.GetObjectColor(), VyrColor(255, 9, 9, 9));
    EXPECT_EQ(target.GetNumWaitStartAction(), TwEmBeatSyncParam::WaitStartAction::Unlimit);
    EXPECT_FALSE(target.GetCanEditColor());
}

TEST(TwEmBeatSyncTest, TrackIsStoredUnderTheTrackNameAndSharesItsLabel) {
    EXPECT_STREQ(TwEmBeatSync::StaticTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmBeatSyncTrack");
    TwEmBeatSyncLabel label;
    TwEmBeatSync track;
    EXPECT_EQ(track.GetTargetBeatSyncLabel(), nullptr);
    track.SetTargetBeatSyncLabel(&label);
    TwEmBeatSync copy(track);
    EXPECT_EQ(copy.GetTargetBeatSyncLabel(), &label);
}

}  // namespace
