#include <gtest/gtest.h>

#include "object_model/attributes/ClassAttributeLookup.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "object_model/registration/tests/TestGadget.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {
namespace {

using TwObjects::Testing::TestGadget;
using TwObjects::Testing::TestGadgetBase;

class ClassAttributeLookupTest : public TwObjects::Testing::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        TwObjects::Testing::RegisterMetaITestTint();
        TwObjects::Testing::RegisterMetaTestGadgetBase();
        TwObjects::Testing::RegisterMetaTestGadget();
    }
};

TEST_F(ClassAttributeLookupTest, OwnAttributesAnswer) {
    EXPECT_EQ(GetClassDragDropKind(TestGadget::StaticType()), 12);
    EXPECT_EQ(GetClassDisplayOrder(TestGadget::StaticType()), 7);
    EXPECT_EQ(GetPreviewUpdateMode(TestGadget::StaticType(),
                                   TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey()),
              136);
}

TEST_F(ClassAttributeLookupTest, ClassesWithoutTheAttributeGetTheFallbacks) {
    // The base class carries none of them; its derived class's attributes do not count for it.
    EXPECT_EQ(GetClassDragDropKind(TestGadgetBase::StaticType()), TwDragDropAttribute::kNoAttributeKind);
    EXPECT_EQ(GetClassDisplayOrder(TestGadgetBase::StaticType()), -1);
    EXPECT_EQ(GetPreviewUpdateMode(TestGadgetBase::StaticType(),
                                   TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey()),
              TwPreviewUpdateAttribute::kFullUpdate);
    // Another event than the one the class describes is a full update too.
    EXPECT_EQ(GetPreviewUpdateMode(TestGadget::StaticType(),
                                   TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey()),
              TwPreviewUpdateAttribute::kFullUpdate);
}

TEST_F(ClassAttributeLookupTest, UnregisteredClassThrows) {
    struct Unregistered {};
    try {
        GetClassDragDropKind(TypeKeyOf<Unregistered>());
        FAIL() << "an unregistered class must throw";
    } catch (const char* message) {
        EXPECT_STREQ(message, "unknown type~!!!! GetClassTypeInfo");
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
