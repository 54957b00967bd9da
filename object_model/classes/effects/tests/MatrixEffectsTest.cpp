// Matrix effects: identity lists, exact cell names on the way back, routing-name parsing, copying an
// 8 × 8 matrix into the upper-left block of a 16 × 16 one, and routing tables that stay private.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "object_model/classes/effects/MatrixEffects.h"

using namespace Vyrco::Pelago;

namespace {

using List = std::vector<Pelago2FieldValue<float>>;

TEST(MatrixEffectsTest, NewMatricesListTheIdentity) {
    TwEmDspFxMatrix matrix;
    matrix.UpdateParametersFromFields();
    const List& list = matrix.GetParameters();
    ASSERT_EQ(list.size(), 65u);
    EXPECT_EQ(list[0].name, "IO00");
    EXPECT_FLOAT_EQ(list[0].value, 1.0f);
    EXPECT_EQ(list[1].name, "IO01");
    EXPECT_FLOAT_EQ(list[1].value, 0.0f);
    EXPECT_EQ(list[63].name, "IO77");
    EXPECT_FLOAT_EQ(list[63].value, 1.0f);
    EXPECT_EQ(list[64].name, "Bypass");

    TwEmDspFxMatrix16 big;
    big.UpdateParametersFromFields();
    const List& bigList = big.GetParameters();
    ASSERT_EQ(bigList.size(), 257u);
    EXPECT_EQ(bigList[0].name, "IO0000");
    EXPECT_FLOAT_EQ(bigList[0].value, 1.0f);
    EXPECT_EQ(bigList[1].name, "IO0001");
    EXPECT_EQ(bigList[255].name, "IO1515");
    EXPECT_FLOAT_EQ(bigList[255].value, 1.0f);
    EXPECT_EQ(bigList[256].name, "Bypass");
    EXPECT_EQ(big.GetEffectName(), "Matrix16");
}

TEST(MatrixEffectsTest, SmallMatrixTakesOnlyExactCellNames) {
    TwEmDspFxMatrix matrix;
    matrix.SetParameters(
        List{{"IO12", 0.5f}, {"io13", 0.5f}, {"IO8 ", 0.5f}, {"IO88", 0.5f}, {"IO012", 0.5f}});
    EXPECT_FLOAT_EQ(matrix.GetIo12(), 0.5f);
    EXPECT_FLOAT_EQ(matrix.GetIo13(), 0.0f);
    EXPECT_FLOAT_EQ(matrix.GetIo77(), 1.0f);
}

struct ParseCase {
    const char* name;
    bool ok;
    int row;
    int column;
};

class RoutingNameTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RoutingNameTest, ParsesTwoOrFourCharacterRests) {
    const ParseCase& c = GetParam();
    int row = -7;
    int column = -7;
    EXPECT_EQ(TwEmDspFxMatrix16::ParseRoutingEntryName(c.name, row, column), c.ok) << c.name;
    if (c.ok) {
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, RoutingNameTest,
                         ::testing::Values(ParseCase{"IO0312", true, 3, 12}, ParseCase{"IO12", true, 1, 2},
                                           ParseCase{"IO1600", true, 16, 0}, ParseCase{"IO-1", false, 0, 0},
                                           ParseCase{"IO123", false, 0, 0}, ParseCase{"io0101", false, 0, 0},
                                           ParseCase{"IO", false, 0, 0}, ParseCase{"Bypass", false, 0, 0}));

TEST(MatrixEffectsTest, RoutingNamesPadToTwoDigits) {
    EXPECT_EQ(TwEmDspFxMatrix16::MakeRoutingEntryName(0, 0), "IO0000");
    EXPECT_EQ(TwEmDspFxMatrix16::MakeRoutingEntryName(3, 12), "IO0312");
    EXPECT_EQ(TwEmDspFxMatrix16::MakeRoutingEntryName(15, 15), "IO1515");
}

TEST(MatrixEffectsTest, BigMatrixAppliesEntriesInsideItsLists) {
    TwEmDspFxMatrix16 big;
    big.SetParameters(List{{"IO0315", 0.25f}, {"IO1600", 0.5f}, {"IO0016", 0.5f}, {"IO-1", 0.5f}});
    EXPECT_FLOAT_EQ(big.GetRouting3()[15].value, 0.25f);
    EXPECT_EQ(big.GetRouting3()[15].name, "IO0315");
    EXPECT_FLOAT_EQ(big.GetRouting0()[0].value, 1.0f);
}

TEST(MatrixEffectsTest, RoutingListStopsAtAnOutOfRangeName) {
    TwEmDspFxMatrix16 big;
    TwEmDspFxMatrix16::RoutingList list = big.GetRouting0();
    list[2].name = "IO0016";
    big.SetRouting0(std::move(list));
    TwEmDspFxMatrix16::RoutingList renamed = big.GetRouting1();
    renamed[0].name = "IO12";
    big.SetRouting1(std::move(renamed));
    big.UpdateParametersFromFields();
    const List& out = big.GetParameters();
    ASSERT_EQ(out.size(), 2u + 16u * 15u + 1u);
    EXPECT_EQ(out[1].name, "IO0001");
    EXPECT_EQ(out[2].name, "IO0102");  // rebuilt from the parsed "IO12"
}

TEST(MatrixEffectsTest, SmallIntoBigFillsTheUpperLeftBlockAndBypass) {
    TwEmDspFxMatrix small;
    small.SetIo07(0.75f);
    small.SetIo00(0.0f);
    small.SetBypass(TwEmDspFxBase::DspFxBypassType::On);
    small.SetComment("not copied");
    TwEmDspFxMatrix16 big;
    big.SetComment("kept");
    ASSERT_TRUE(big.CopyValuesFrom(&small));
    EXPECT_FLOAT_EQ(big.GetRouting0()[7].value, 0.75f);
    EXPECT_FLOAT_EQ(big.GetRouting0()[0].value, 0.0f);
    EXPECT_FLOAT_EQ(big.GetRouting8()[8].value, 1.0f);
    EXPECT_EQ(big.GetBypass(), TwEmDspFxBase::DspFxBypassType::On);
    EXPECT_EQ(big.GetComment(), "kept");
    EXPECT_FALSE(small.CopyValuesFrom(&big));
    EXPECT_FALSE(big.CopyValuesFrom(nullptr));
}

TEST(MatrixEffectsTest, CopiesApplyListsToTheirOwnRouting) {
    TwEmDspFxMatrix16 source;
    std::unique_ptr<Pelago2Object> clone(source.CreateCopy());
    auto* copy = dynamic_cast<TwEmDspFxMatrix16*>(clone.get());
    ASSERT_NE(copy, nullptr);
    copy->SetParameters(List{{"IO0102", 0.5f}});
    EXPECT_FLOAT_EQ(copy->GetRouting1()[2].value, 0.5f);
    EXPECT_FLOAT_EQ(source.GetRouting1()[2].value, 0.0f);
    TwEmDspFxMatrix16 assigned;
    ASSERT_TRUE(assigned.CopyValuesFrom(&source));
    assigned.SetParameters(List{{"IO0203", 0.5f}});
    EXPECT_FLOAT_EQ(source.GetRouting2()[3].value, 0.0f);
    EXPECT_EQ(assigned.GetRoutingTable()[2], &assigned.GetRouting(2));
}

}  // namespace
