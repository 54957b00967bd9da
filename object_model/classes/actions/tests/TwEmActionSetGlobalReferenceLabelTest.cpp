#include <gtest/gtest.h>

#include "object_model/classes/actions/TwEmActionSetGlobalReferenceLabel.h"

namespace {

TEST(LabelActionTest, GlobalReferenceLabelAction) {
    TwEmActionSetGlobalReferenceLabel global;
    EXPECT_EQ(static_cast<int>(global.GetActionType()), 20);
    EXPECT_STREQ(global.GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel");
    EXPECT_STREQ(TwEmActionSetGlobalReferenceLabel::StaticTypeName(),
                 "Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel");
    EXPECT_TRUE(global.CanCopy());
    EXPECT_TRUE(global.CanDelete());
    EXPECT_FALSE(global.CanMove());
}

}  // namespace
