#include <gtest/gtest.h>

#include "core/reflection/FieldEditorLookup.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "object_model/registration/tests/TestGadget.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using TwAttributes::FindPresetEditor;
using TwAttributes::TwAttributeFieldType;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;
using TwObjects::Testing::MetaFixture;
using TwObjects::Testing::TestGadget;

class FieldEditorLookupTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        TwObjects::Testing::RegisterMetaITestTint();
        TwObjects::Testing::RegisterMetaTestGadgetBase();
        TwObjects::Testing::RegisterMetaTestGadget();
    }
    const ClassTypeInfo& Gadget() { return GetClassTypeInfo(TestGadget::StaticType()); }
};

TEST_F(FieldEditorLookupTest, OwnEditorWinsOverThePreset) {
    // "Curve" names the "Enum" preset but carries its own read-only editor.
    const TwFieldEditorAttribute* editor = GetFieldEditorAttribute(Gadget(), "Curve");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsReadOnly());
    EXPECT_NE(editor, FindPresetEditor(static_cast<int32_t>(TwAttributeFieldType::Enum)));
}

TEST_F(FieldEditorLookupTest, PresetEditorServesFieldsWithoutOwnEditorAlsoThroughBases) {
    EXPECT_EQ(GetFieldEditorAttribute(Gadget(), "Gain"), FindPresetEditor(89));
    // "Level" belongs to the base class; its display names preset 25.
    const TwFieldEditorAttribute* level = GetFieldEditorAttribute(Gadget(), "Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetMaximum(), 100);
    EXPECT_EQ(GetFieldEditorAttribute(Gadget(), "Nothing"), nullptr);
}

TEST_F(FieldEditorLookupTest, PresetLookUpWithoutOrWithUnknownPreset) {
    EXPECT_EQ(GetPresetEditorAttribute(nullptr), nullptr);
    TwFieldDisplayAttribute unusedValue(1, 1, 20, "x", "");
    EXPECT_EQ(GetPresetEditorAttribute(&unusedValue), nullptr);
    TwFieldDisplayAttribute none(1, 1, 0, "x", "");
    EXPECT_EQ(GetPresetEditorAttribute(&none), nullptr);
    TwFieldDisplayAttribute yesNo(1, 1, 8, "x", "");
    const TwFieldEditorAttribute* editor = GetPresetEditorAttribute(&yesNo);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTrueText(), "Yes");
    // A caller-supplied null display attribute disables the preset fallback.
    EXPECT_EQ(GetFieldEditorAttribute(Gadget(), "Gain", nullptr), nullptr);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
