#include <gtest/gtest.h>

#include "object_model/classes/selectors/TwEmSelector.h"

namespace {

TEST(TwEmSelectorTest, SwitchTypeIsAlwaysLabel) {
    TwEmSelector selector;
    EXPECT_EQ(static_cast<int>(selector.GetSwitchType()), 3);
    EXPECT_EQ(selector.GetVariableId(), 0);
    EXPECT_EQ(selector.GetDefaultSelectorLabel(), nullptr);
    selector.SetVariableId(12);
    TwEmSelector copy(selector);
    EXPECT_EQ(copy.GetVariableId(), 12);
    EXPECT_EQ(static_cast<int>(copy.GetSwitchType()), 3);
}

}  // namespace
