#include <gtest/gtest.h>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/ClassAttributeLookup.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "object_model/registration/tests/TestGadget.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {
namespace {

using TwObjects::Testing::TestGadget;
using TwObjects::Testing::TestGadgetBase;

class ClassAttributeLookupTest : public TwObjects::Testing::MetaFixture {
protected:
    void SetUp() override {
        TwObjects::Testing::MetaFixture::SetUp();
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

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {
namespace {

struct LinkedBase {};
struct LinkedChild {};
struct Referrer {};

TEST(CollectLinkedFieldAttributesTest, OwnFirstThenBasesWhenAsked) {
    RegisterClassTypeInfo(TypeKeyOf<LinkedBase>(), "LinkedBase", {}, {},
                          {new TwLinkedFieldAttribute(2, TypeKeyOf<Referrer>(), true, {"BaseLink"}, 1, 0)},
                          false);
    RegisterClassTypeInfo(
        TypeKeyOf<LinkedChild>(), "LinkedChild", {}, {TypeKeyOf<LinkedBase>()},
        {new TwLinkedFieldAttribute(16, TypeKeyOf<Referrer>(), false, {"BusMap", "CurrentBusMap"}, 3, 1),
         new TwLinkedFieldAttribute(32, TypeKeyOf<Referrer>(), false, {"Second"}, 1, 0)},
        false);
    const auto own = CollectLinkedFieldAttributes(TypeKeyOf<LinkedChild>(), false);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]->GetLinkKind(), 16);
    EXPECT_EQ(own[0]->GetReferrerFields(), (std::vector<std::string>{"BusMap", "CurrentBusMap"}));
    EXPECT_EQ(own[0]->GetReferrerClass(), TypeKeyOf<Referrer>());
    EXPECT_EQ(own[0]->GetMode(), 3);
    EXPECT_EQ(own[0]->GetSecondFlag(), 1);
    EXPECT_EQ(own[1]->GetLinkKind(), 32);
    const auto all = CollectLinkedFieldAttributes(TypeKeyOf<LinkedChild>(), true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]->GetLinkKind(), 2);
    EXPECT_TRUE(all[2]->GetFlag());
    EXPECT_EQ(CollectLinkedFieldAttributes(TypeKeyOf<LinkedBase>(), false).size(), 1u);
    ClearClassTypeInfos();
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
