#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/MetaInfo.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "object_model/registration/tests/TestGadget.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace FieldRows;
using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;

using G = TestGadgetBase;

// Registers one row per verb on the base gadget, under the marking translator, so that each test can
// read back what the verb recorded.
class FieldRowsTest : public TranslatedMetaFixture {
protected:
    void SetUp() override {
        TranslatedMetaFixture::SetUp();
        auto meta = BeginClassMeta<G>(MetaContext::ForClass("TestGadgetBase"));
        meta.AddField(Stored<&G::GetLabel, &G::SetLabel>(
            meta, "StoredShown", {InspectorCategory::Volume, 7, 80, Preset::String, "Label", "Tip"}));
        meta.AddField(Stored<&G::GetLevel, &G::SetLevel>(
            meta, "StoredAlways", {InspectorCategory::Build, 8, 90, Preset::Int_0_100, "Level", ""},
            kStoredAlways));
        meta.AddField(
            Stored<&G::GetLabel, &G::SetLabel>(meta, "StoredDisplay", {9, 70, Preset::PopOnly, "Plain", ""}));
        meta.AddField(ShownReadOnly<&G::GetSummary>(
            meta, "ReadOnly", {InspectorCategory::Information, 10, 60, Preset::PopOnly, "Summary", ""}));
        meta.AddField(Unshown<&G::GetLevel, &G::SetLevel>(meta, "Unshown", 11, 120));
        meta.AddField(Unshown<&G::GetLabel, &G::SetLabel>(meta, "UnshownUnstored", 12, 40, kUnstored));
        meta.AddField(Hidden<&G::GetLabel, &G::SetLabel>("Hidden", kUnstoredOmitAtDefault));
        meta.AddField(Bare<&G::GetLevel, &G::SetLevel>("BareStored", kStored));
        meta.AddField(Bare<&G::GetLevel, &G::SetLevel>("BareUnstored", kUnstored));
        meta.AddField(Row<&G::GetLabel, &G::SetLabel>("RowOmitted", kUnstoredOmitAtDefault));
        meta.Register();
    }

    static const Reflection::Field& FieldOf(const char* key) {
        return GetClassTypeInfo(G::StaticType()).GetOwn().GetFields().find(key)->second;
    }
};

struct DisplayExpectation {
    int32_t order;
    int32_t width;
    int32_t preset;
};

struct RowCase {
    const char* key;
    bool stored;
    bool omitAtDefault;
    bool hasSetter;
    std::optional<InspectorCategory> category;
    std::optional<DisplayExpectation> display;
    std::size_t attributeCount;
};

const RowCase kRowCases[] = {
    {"StoredShown", true, true, true, InspectorCategory::Volume, DisplayExpectation{7, 80, 1}, 2},
    {"StoredAlways", true, false, true, InspectorCategory::Build, DisplayExpectation{8, 90, 25}, 2},
    {"StoredDisplay", true, true, true, std::nullopt, DisplayExpectation{9, 70, 3}, 1},
    {"ReadOnly", false, false, false, InspectorCategory::Information, DisplayExpectation{10, 60, 3}, 2},
    {"Unshown", false, true, true, std::nullopt, DisplayExpectation{11, 120, 0}, 1},
    {"UnshownUnstored", false, false, true, std::nullopt, DisplayExpectation{12, 40, 0}, 1},
    {"Hidden", false, true, true, std::nullopt, DisplayExpectation{0, 0, 0}, 1},
    {"BareStored", true, true, true, std::nullopt, std::nullopt, 0},
    {"BareUnstored", false, false, true, std::nullopt, std::nullopt, 0},
    {"RowOmitted", false, true, true, std::nullopt, std::nullopt, 0},
};

TEST_F(FieldRowsTest, EachVerbRecordsItsFlagsCategoryAndDisplayInOrder) {
    for (const RowCase& row : kRowCases) {
        SCOPED_TRACE(row.key);
        const Reflection::Field& field = FieldOf(row.key);
        EXPECT_EQ(field.IsPersistent(), row.stored);
        EXPECT_EQ(field.IsOmitIfDefault(), row.omitAtDefault);
        EXPECT_EQ(static_cast<bool>(field.GetSetter()), row.hasSetter);
        const auto& attributes = field.GetAttributes();
        ASSERT_EQ(attributes.size(), row.attributeCount);
        std::size_t next = 0;
        if (row.category) {
            // The category comes first: the views read the group before the display row.
            const auto* category = dynamic_cast<const TwCategoryDisplayAttribute*>(attributes[next++]);
            ASSERT_NE(category, nullptr);
            EXPECT_EQ(category->GetCategory(), static_cast<int32_t>(*row.category));
        }
        if (row.display) {
            const auto* display = dynamic_cast<const TwFieldDisplayAttribute*>(attributes[next++]);
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->GetOrder(), row.display->order);
            EXPECT_EQ(display->GetWidth(), row.display->width);
            EXPECT_EQ(display->GetPreset(), row.display->preset);
        }
    }
}

TEST_F(FieldRowsTest, ShownTextsAreTranslatedInTheRecordsContext) {
    const auto* display = dynamic_cast<const TwFieldDisplayAttribute*>(
        FieldOf("StoredShown").GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    const QString context = QString::fromUtf8(MetaContext::ForClass("TestGadgetBase").GetName().c_str());
    EXPECT_EQ(display->GetDisplayName(), context + "|Label");
    EXPECT_EQ(display->GetToolTip(), context + "|Tip");
}

TEST_F(FieldRowsTest, HiddenRowKeepsItsEmptyTextsUntranslated) {
    const auto* display = dynamic_cast<const TwFieldDisplayAttribute*>(
        FieldOf("Hidden").GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->GetDisplayName().isEmpty());
    EXPECT_TRUE(display->GetToolTip().isEmpty());
    EXPECT_FALSE(display->IsShown());
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
