#include <gtest/gtest.h>

#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"

namespace {

TEST(LabelActionTest, SelectorLabelAction) {
    TwEmActionSetSelectorLabel selector;
    EXPECT_EQ(static_cast<int>(selector.GetActionType()), 7);
    EXPECT_EQ(selector.GetObjectColor().GetR(), 65);
    EXPECT_EQ(selector.GetObjectColor().GetG(), 105);
    EXPECT_EQ(selector.GetObjectColor().GetB(), 225);
    EXPECT_EQ(selector.GetSelectorLabel(), nullptr);
    EXPECT_TRUE(selector.CanCopy());
    EXPECT_TRUE(selector.CanDelete());
    EXPECT_FALSE(selector.CanMove());
    EXPECT_TRUE(selector.CanRename());
}

}  // namespace
