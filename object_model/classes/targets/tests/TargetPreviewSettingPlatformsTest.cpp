// Platform preview settings: the address text of a new setting, copies between classes, shared
// configuration kinds.
#include <gtest/gtest.h>

#include <memory>

#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_model/classes/targets/TargetPreviewSettingPlatforms.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

TEST(TargetPreviewSettingPlatformsTest, NewSettingNamesTheInvalidDefaultAddress) {
    TwEmTargetPreviewSettingPs4 ps4;
    EXPECT_EQ(ps4.GetIpAddress(), "0.0.0.0");
    EXPECT_EQ(ps4.GetPreviewTargetText(), "Invalid IP (0.0.0.0)");
    EXPECT_TRUE(ps4.CanDelete());
    EXPECT_FALSE(ps4.CanCopy());
}

TEST(TargetPreviewSettingPlatformsTest, CopiesOnlyBetweenTheSamePlatform) {
    TwEmTargetPreviewSettingPs4 source;
    source.SetIpAddress("10.0.0.7");
    const ClassTypeInfo kind;
    source.SetTargetConfigType(&kind);
    TwEmTargetPreviewSettingSwitch other;
    EXPECT_FALSE(other.CopyValuesFrom(&source));
    EXPECT_EQ(other.GetIpAddress(), "0.0.0.0");
    TwEmTargetPreviewSettingPs4 target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetIpAddress(), "10.0.0.7");
    std::unique_ptr<Pelago2Object> clone(source.CreateCopy());
    auto* copy = dynamic_cast<TwEmTargetPreviewSettingPs4*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTargetConfigType(), &kind);
}

}  // namespace
