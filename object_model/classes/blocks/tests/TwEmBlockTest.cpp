#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/blocks/TwEmBlock.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmBlockTest, NewBlockDefaults) {
    TwEmBlock block;
    EXPECT_EQ(block.GetBlockDuration(), 10000.0);
    EXPECT_EQ(block.GetBlockDivisionNum(), 2);
    EXPECT_EQ(block.GetBlockPlaybackLoopNum(), 0);
    EXPECT_TRUE(block.GetCanEditColor());
    EXPECT_EQ(block.GetObjectColor().GetA(), 255);
    EXPECT_EQ(block.GetObjectColor().GetR(), 173);
    EXPECT_EQ(block.GetObjectColor().GetG(), 216);
    EXPECT_EQ(block.GetObjectColor().GetB(), 230);
    EXPECT_EQ(block.GetStartTime(), 0.0);
    EXPECT_EQ(block.GetEndTime(), 10000.0);
}

TEST(TwEmBlockTest, StartAndEndSumTheEarlierBlocks) {
    std::unique_ptr<TwEmBase> cue(new TwEmBase());
    TwEmBlock* blocks[3];
    const double durations[] = {1000.0, 2000.0, 3000.0};
    for (int i = 0; i < 3; ++i) {
        blocks[i] = new TwEmBlock();
        blocks[i]->SetBlockDuration(durations[i]);
        Pelago2Object::AppendChildLink(cue.get(), blocks[i]);
        if (i == 1) {
            Pelago2Object::AppendChildLink(cue.get(), new TwEmBase());  // not a block: not counted
        }
    }
    EXPECT_EQ(blocks[0]->GetStartTime(), 0.0);
    EXPECT_EQ(blocks[1]->GetStartTime(), 1000.0);
    EXPECT_EQ(blocks[2]->GetStartTime(), 3000.0);
    EXPECT_EQ(blocks[2]->GetEndTime(), 6000.0);
    blocks[0]->SetBlockDuration(500.0);
    EXPECT_EQ(blocks[2]->GetStartTime(), 2500.0);
    cue->ClearChildren();
}

struct BlockValidationCase {
    const char* key;
    Pelago2Variant value;
    int expected;
};

TEST(TwEmBlockTest, ValidationOfDivisionsAndEnd) {
    TwEmBlock block;
    const BlockValidationCase cases[] = {
        {"BlockDivisionNum", Pelago2Variant(10001), 1},
        {"BlockDivisionNum", Pelago2Variant(10000), 0},
        {"EndTime", Pelago2Variant(1.0), 1},
        {"EndTime", Pelago2Variant(2.0), 0},
        {"EndTime", Pelago2Variant(std::string("late")), 1},
        {"BlockDivisionNum", Pelago2Variant(), 1},
        {"BlockEndPositionMs", Pelago2Variant(-5.0), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(block.ValidateFieldValue(c.key, c.value), c.expected) << c.key << " " << c.value.ToString();
    }
}

}  // namespace
