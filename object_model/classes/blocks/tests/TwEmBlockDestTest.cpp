#include <gtest/gtest.h>

#include "object_model/classes/actions/TwEmActionNextDestinationBlock.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/blocks/TwEmBlockDest.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmBlockDestTest, NameOfTheDestinationBlock) {
    TwEmBlockDest dest;
    EXPECT_EQ(dest.GetDestinationBlockName(), "NULL");
    EXPECT_EQ(dest.GetRandomWeight(), 100.0f);
    TwEmBlock block;
    block.SetName("Chorus");
    dest.SetDestinationBlock(&block);
    EXPECT_EQ(dest.GetDestinationBlockName(), "Chorus");
    TwEmBlockDest copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&dest));
    EXPECT_EQ(copy.GetDestinationBlock(), &block);
}

TEST(TwEmBlockDestTest, NextDestinationIndexIsRecomputedFromTheTargetBlock) {
    TwEmBase cue;
    TwEmBlock* blocks[3];
    for (auto*& block : blocks) {
        block = new TwEmBlock();
        Pelago2Object::AppendChildLink(&cue, block);
        Pelago2Object::AppendChildLink(&cue, new TwEmBase());
    }
    TwEmActionNextDestinationBlock action;
    EXPECT_EQ(action.GetBlockIndex(), TwEmActionNextDestinationBlock::kNoBlockIndex);
    EXPECT_EQ(static_cast<int>(action.GetActionType()), 19);
    action.SetTargetBlock(blocks[2]);
    EXPECT_EQ(action.GetBlockIndex(), 2u);
    action.SetBlockIndex(0);
    EXPECT_EQ(action.GetBlockIndex(), 2u);
    EXPECT_STREQ(action.GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmNextDestinationBlock");
    EXPECT_TRUE(action.CanCopy());
    EXPECT_FALSE(action.CanMove());
    EXPECT_FALSE(action.CanRename());
}

}  // namespace
