#include <gtest/gtest.h>

#include "object_model/attributes/InspectorCategoryTable.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {
namespace {

using TwObjects::Testing::MetaFixture;
using TwObjects::Testing::TranslatedMetaFixture;

using InspectorCategoryTableTest = MetaFixture;

TEST_F(InspectorCategoryTableTest, HoldsZeroAndTenToOneHundredFourteen) {
    EXPECT_EQ(GetCategoryCount(), 106u);
    EXPECT_NE(FindCategory(0), nullptr);
    for (int32_t number = 1; number <= 9; ++number) {
        EXPECT_EQ(FindCategory(number), nullptr) << number;
        EXPECT_TRUE(GetCategoryName(number).empty());
        EXPECT_TRUE(GetCategoryKey(number).empty());
        EXPECT_TRUE(GetCategoryText(number).isEmpty());
        EXPECT_EQ(GetPropertyGridCategory(number), kOtherCategory);
    }
    for (int32_t number = 10; number <= 114; ++number) {
        EXPECT_NE(FindCategory(number), nullptr) << number;
    }
    EXPECT_EQ(FindCategory(115), nullptr);
    EXPECT_EQ(FindCategory(-1), nullptr);
}

TEST_F(InspectorCategoryTableTest, EntriesKeepKeyNameAndTextApart) {
    struct Case {
        int32_t number;
        const char* key;
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {0, "BasicInfo", "BasicInfo", "Basic Info"},
        {14, "InGamePreview", "In-Game Preview", "In-Game Preview"},
        {27, "Pan51", "Pan", "Pan"},
        {28, "_3DPositioning", "3D Positioning", "3D Positioning"},
        {45, "ParameterPallet", "Parameter Pallet", "Parameter Pallet"},
        {53, "Trim", "Trimming", "Trimming"},
        {60, "ParameterAction", "ParameterTriggeredAction", "Parameter-triggered Action"},
        {73, "EarlyRefleotionPattern", "Early Reflection Pattern", "Early Reflection Pattern"},
        {105, "Filter32", "Filter 32", "Filter 32"},
        {114, "Other", "Other", "Other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(GetCategoryKey(c.number), c.key);
        EXPECT_EQ(GetCategoryName(c.number), c.name);
        EXPECT_EQ(GetCategoryText(c.number), QString(c.text));
        EXPECT_TRUE(GetCategorySubText(c.number).isEmpty());
        EXPECT_EQ(GetPropertyGridCategory(c.number), c.number);
    }
}

TEST_F(InspectorCategoryTableTest, EveryKeyFindsItsOwnNumber) {
    std::size_t checked = 0;
    for (int32_t number = 0; number <= 114; ++number) {
        const CategoryEntry* entry = FindCategory(number);
        if (entry == nullptr) {
            continue;
        }
        ++checked;
        EXPECT_EQ(entry->number, number);
        EXPECT_EQ(FindCategoryByKey(entry->key), number) << entry->key;  // keys are unique
        EXPECT_EQ(entry->key.find(' '), std::string::npos) << entry->key;
        EXPECT_FALSE(entry->name.empty());
        EXPECT_FALSE(entry->text.isEmpty());
    }
    EXPECT_EQ(checked, GetCategoryCount());
}

TEST_F(InspectorCategoryTableTest, FindByKeyMatchesKeysOnly) {
    EXPECT_EQ(FindCategoryByKey("Trim"), 53);
    EXPECT_EQ(FindCategoryByKey("Trimming"), -1);
    EXPECT_EQ(FindCategoryByKey("BasicInfo"), 0);
    EXPECT_EQ(FindCategoryByKey("basicinfo"), -1);
    EXPECT_EQ(FindCategoryByKey(""), -1);
    EXPECT_EQ(GetCategoryIconPath(31), QString(":listeditor/images/listeditor/TRISK.png"));
}

TEST_F(InspectorCategoryTableTest, BuildingAgainChangesNothingAndClearEmpties) {
    const CategoryEntry* before = FindCategory(31);
    BuildCategoryTable();
    EXPECT_EQ(GetCategoryCount(), 106u);
    EXPECT_EQ(FindCategory(31), before);
    ClearCategoryTable();
    EXPECT_EQ(GetCategoryCount(), 0u);
    EXPECT_TRUE(GetCategoryText(31).isEmpty());
    EXPECT_EQ(FindCategoryByKey("TRISK"), -1);
}

// The names the registrations use stand for the table's numbers: each name finds the row of its key
// (the two keys that are no identifiers included), so a renumbered row cannot drift from its name.
TEST_F(InspectorCategoryTableTest, CategoryNamesFindTheRowsOfTheirKeys) {
    struct Case {
        InspectorCategory category;
        const char* key;
        const char* name;
    };
    const Case cases[] = {
        {InspectorCategory::BasicInfo, "BasicInfo", "BasicInfo"},
        {InspectorCategory::Name, "Name", "Name"},
        {InspectorCategory::Build, "Build", "Build"},
        {InspectorCategory::ID, "ID", "ID"},
        {InspectorCategory::Pan51, "Pan51", "Pan"},
        {InspectorCategory::Positioning3D, "_3DPositioning", "3D Positioning"},
        {InspectorCategory::EqMode, "EQ_Mode", "EQ Mode"},
        {InspectorCategory::Trim, "Trim", "Trimming"},
        {InspectorCategory::Tap1, "Tap1", "Tap 1"},
        {InspectorCategory::Filter32, "Filter32", "Filter 32"},
        {InspectorCategory::Other, "Other", "Other"},
    };
    for (const Case& c : cases) {
        const auto number = static_cast<int32_t>(c.category);
        EXPECT_EQ(FindCategoryByKey(c.key), number) << c.key;
        EXPECT_EQ(GetCategoryName(number), c.name) << c.key;
    }
    EXPECT_EQ(kOtherCategory, static_cast<int32_t>(InspectorCategory::Other));
}

using TranslatedCategoryTest = TranslatedMetaFixture;

TEST_F(TranslatedCategoryTest, TextsAreTranslatedInThePlainContextAndNamesAreNot) {
    EXPECT_EQ(GetCategoryText(0), QString("QObject|Basic Info"));
    EXPECT_EQ(GetCategoryName(0), "BasicInfo");
    EXPECT_EQ(FindCategoryByKey("Trim"), 53);
    // A later change of language leaves the registered texts as they were.
    RemoveTranslator();
    EXPECT_EQ(GetCategoryText(0), QString("QObject|Basic Info"));
    BuildCategoryTable();
    EXPECT_EQ(GetCategoryText(0), QString("QObject|Basic Info"));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
