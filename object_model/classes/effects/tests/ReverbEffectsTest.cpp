// Reverbs: range rules, the convolution reverb's list and its read-back-only entries, and the
// impulse-response position that stays inside the list.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/effects/ReverbEffects.h"

using namespace Vyrco::Pelago;

namespace {

using List = std::vector<Pelago2FieldValue<float>>;

struct RangeCase {
    const char* key;
    float value;
    int expected;
};

class ReverbRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ReverbRangeTest, NewReverbKeepsItsRangesOrdered) {
    TwEmDspFxReverb reverb;
    EXPECT_EQ(reverb.ValidateFieldValue(GetParam().key, Pelago2Variant(GetParam().value)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, ReverbRangeTest,
                         ::testing::Values(RangeCase{"CofLow", 8000.0f, 0}, RangeCase{"CofLow", 8000.5f, 1},
                                           RangeCase{"CofHi", 0.0f, 0}, RangeCase{"CofHi", -1.0f, 1},
                                           RangeCase{"RoomSize", 50.0f, 0}, RangeCase{"RoomSize", 50.1f, 1},
                                           RangeCase{"ConfigMaxRoomSize", 9.0f, 1},
                                           RangeCase{"ConfigMaxPreDelay", 19.0f, 1},
                                           RangeCase{"PreDelay", 1000.5f, 1},
                                           RangeCase{"ReverbTime", -5.0f, 0}));

TEST(ReverbTest, CommonKeys) {
    TwEmDspFxReverb reverb;
    EXPECT_TRUE(reverb.IsBypassField("ConfigMode"));
    EXPECT_TRUE(reverb.IsBypassField("ConfigMaxPreDelay"));
    EXPECT_FALSE(reverb.IsBypassField("PreDelay"));
    TwEmDspFxI3DL2Reverb i3dl2;
    EXPECT_TRUE(i3dl2.IsBypassField("ModuleVersion"));
    EXPECT_FALSE(i3dl2.IsBypassField("Room"));
    EXPECT_FLOAT_EQ(i3dl2.GetCenterOutput(), -10000.0f);
}

TEST(IRReverbTest, NewListHoldsLevelsAndNormalisedGains) {
    TwEmDspFxIRReverb reverb;
    reverb.UpdateParametersFromFields();
    const List& list = reverb.GetParameters();
    ASSERT_EQ(list.size(), 15u);
    const float expected[] = {1.0f,           0.1f,           1.0f,           0.0f,           97.0f / 144.0f,
                              96.1f / 144.0f, 96.0f / 144.0f, 96.0f / 144.0f, 96.0f / 144.0f, 96.0f / 144.0f,
                              96.0f / 144.0f, 96.0f / 144.0f, 0.0f,           0.0f,           0.0f};
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_NEAR(list[i].value, expected[i], 1e-6f) << list[i].name;
    }
    EXPECT_EQ(list[13].name, "NotifyUpdateIRWaves");
    EXPECT_EQ(list[14].name, "Bypass");
    reverb.SetFrontOutput(-6.0f);
    reverb.UpdateParametersFromFields();
    EXPECT_NEAR(reverb.GetParameters()[8].value, 90.0f / 144.0f, 1e-6f);
    EXPECT_NEAR(reverb.GetParameters()[4].value, 97.0f / 144.0f, 1e-6f);
}

TEST(IRReverbTest, ReadBackOnlyEntriesAndMissingIndex) {
    TwEmDspFxIRReverb reverb;
    reverb.SetIrIndex(0.75f);
    reverb.SetParameters(List{{"BlockSize", 0.5f}, {"NumMaxIRBlocks", 3.9f}, {"NotifyUpdateIRWaves", 1.0f}});
    EXPECT_EQ(reverb.GetBlockSize(), 768);
    EXPECT_EQ(reverb.GetNumMaxIRBlocks(), 3);
    EXPECT_FLOAT_EQ(reverb.GetIrIndex(), 0.75f);
    reverb.SetFlag(true);
    TwEmDspFxIRReverb copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&reverb));
    EXPECT_TRUE(copy.GetFlag());
}

struct PositionCase {
    float irIndex;
    int count;
    int expected;
};

class IrPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(IrPositionTest, StaysInsideTheListOrIsNone) {
    EXPECT_EQ(TwEmDspFxIRReverb::IrIndexToPosition(GetParam().irIndex, GetParam().count),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, IrPositionTest,
                         ::testing::Values(PositionCase{0.5f, 4, 2}, PositionCase{0.0f, 4, 0},
                                           PositionCase{1.0f, 4, 3}, PositionCase{3.0f, 4, 3},
                                           PositionCase{-2.0f, 4, 0}, PositionCase{std::nanf(""), 4, 0},
                                           PositionCase{0.5f, 1, 0}, PositionCase{0.5f, 0, -1}));

TEST(IRReverbTest, ItemsAndFolderCopyTheirValues) {
    TwEmIRReverbItemFolder folder;
    folder.SetIRFolderAbsolutePath("/ir");
    folder.SetIsEdited(false);
    TwEmIRReverbItemFolder other;
    ASSERT_TRUE(other.CopyValuesFrom(&folder));
    EXPECT_EQ(other.GetIRFolderAbsolutePath(), "/ir");
    EXPECT_FALSE(other.GetIsEdited());
    TwEmIRReverbItem item;
    item.SetIRWaveName("hall.wav");
    TwEmIRReverbItem copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&item));
    EXPECT_EQ(copy.GetIRWaveName(), "hall.wav");
    EXPECT_FALSE(copy.CopyValuesFrom(&folder));
}

}  // namespace
