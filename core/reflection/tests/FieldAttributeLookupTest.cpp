#include <gtest/gtest.h>

#include "core/reflection/FieldAttributeLookup.h"
#include "core/utility/TwObjectUtility.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "object_model/registration/tests/TestGadget.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using TwObjects::Testing::MetaFixture;
using TwObjects::Testing::TestGadget;

class FieldAttributeLookupTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        TwObjects::Testing::RegisterMetaITestTint();
        TwObjects::Testing::RegisterMetaTestGadgetBase();
        TwObjects::Testing::RegisterMetaTestGadget();
    }
    const ClassTypeInfo& Gadget() { return GetClassTypeInfo(TestGadget::StaticType()); }
};

TEST_F(FieldAttributeLookupTest, DisplayAndCategoryOfOwnAndInheritedFields) {
    const auto* gain = GetFieldDisplayAttribute(Gadget(), "Gain");
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->GetDisplayName(), "Gain");
    // "Level" is a field of the base class.
    const auto* level = GetFieldCategoryDisplayAttribute(Gadget(), "Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetCategory(), 13);
    EXPECT_EQ(GetFieldDisplayAttribute(Gadget(), "Nothing"), nullptr);
    EXPECT_EQ(GetFieldCategoryDisplayAttribute(Gadget(), "Nothing"), nullptr);
}

TEST_F(FieldAttributeLookupTest, ClassCategoriesAndCreateEntries) {
    const auto categories = TwObjectUtility::GetCategoryDisplayAttributes(Gadget());
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories.front()->GetCategory(), 31);
    EXPECT_TRUE(TwObjectUtility::GetClassAttributes(TestGadget::StaticType()).empty());
    struct Unregistered {};
    try {
        TwObjectUtility::GetClassAttributes(TypeKeyOf<Unregistered>());
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "unknown type~!!!! GetClassTypeInfo");
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
