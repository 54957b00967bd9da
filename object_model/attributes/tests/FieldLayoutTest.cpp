#include <gtest/gtest.h>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/FieldLayout.h"
#include "object_model/attributes/InspectorCategoryTable.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "object_model/registration/tests/TestGadget.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {
namespace {

using TwObjects::Testing::TestGadget;
using TwObjects::Testing::TestGadgetBase;

class FieldLayoutTest : public TwObjects::Testing::MetaFixture {
protected:
    void SetUp() override {
        TwObjects::Testing::MetaFixture::SetUp();
        TwObjects::Testing::RegisterMetaITestTint();
        TwObjects::Testing::RegisterMetaTestGadgetBase();
        TwObjects::Testing::RegisterMetaTestGadget();
    }
};

std::vector<std::string> Keys(const PropertyGridGroup& group) {
    std::vector<std::string> keys;
    for (const auto& row : group.rows) {
        keys.push_back(row.key);
    }
    return keys;
}

TEST_F(FieldLayoutTest, PropertyGridGroupsByCategoryAndOrdersByDisplayOrder) {
    const auto groups = BuildPropertyGridGroups(GetClassTypeInfo(TestGadget::StaticType()));
    // Label (10) and Summary (12) share the basic group; Level 13; Gain 24; Curve 31; Tint, without
    // category, goes to "Other"; Hidden (preset 0) is left out.
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[0].category, kBasicFieldsGroup);
    EXPECT_EQ(Keys(groups[0]), (std::vector<std::string>{"Label", "Summary"}));
    EXPECT_EQ(groups[1].category, 13);
    EXPECT_EQ(groups[1].name, "General");
    EXPECT_EQ(Keys(groups[1]), (std::vector<std::string>{"Level"}));
    EXPECT_EQ(groups[2].category, 24);
    EXPECT_EQ(groups[3].category, 31);
    EXPECT_EQ(groups[4].category, kOtherCategory);
    EXPECT_EQ(groups[4].name, "Other");
    EXPECT_EQ(Keys(groups[4]), (std::vector<std::string>{"Tint"}));
    // The row's field is the one the class look-up finds (the class's own read-only "Tint").
    EXPECT_FALSE(groups[4].rows[0].field->HasSetter());
}

TEST_F(FieldLayoutTest, FieldOfUnnamedCategoryGoesToOtherAndHiddenFieldsStayOut) {
    const auto base = BuildPropertyGridGroups(GetClassTypeInfo(TestGadgetBase::StaticType()));
    for (const auto& group : base) {
        for (const auto& row : group.rows) {
            EXPECT_NE(row.key, "Hidden");
        }
    }
    const auto columns = BuildListColumns(GetClassTypeInfo(TestGadgetBase::StaticType()));
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].key, "Label");
    EXPECT_EQ(columns[0].groupName, "Name");
    EXPECT_EQ(columns[0].width, 120);
    EXPECT_EQ(columns[2].key, "Summary");
    EXPECT_EQ(columns[2].group, 12);
    EXPECT_EQ(columns[2].groupName, "Tag");
}

TEST_F(FieldLayoutTest, ListColumnsWithoutCategoryUseTheNoCategoryGroup) {
    const auto columns = BuildListColumns(GetClassTypeInfo(TestGadget::StaticType()));
    // By display order, ties by key: Curve 1, Label 1, Gain 2, Level 2, Summary 3, Tint 9.
    std::vector<std::string> keys;
    for (const auto& column : columns) {
        keys.push_back(column.key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Curve", "Label", "Gain", "Level", "Summary", "Tint"}));
    EXPECT_EQ(columns.back().group, kNoCategoryListGroup);
    EXPECT_TRUE(columns.back().groupName.empty());
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
