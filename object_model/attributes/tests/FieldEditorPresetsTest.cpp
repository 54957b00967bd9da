#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/registration/tests/MetaFixture.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {
namespace {

using TwObjects::Testing::MetaFixture;
using TwObjects::Testing::TranslatedMetaFixture;
using E = TwFieldEditorAttribute::EditType;

using FieldEditorPresetsTest = MetaFixture;

const EnumTypeInfo& Presets() {
    return EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwAttributeFieldType>());
}

TEST_F(FieldEditorPresetsTest, HundredFortyMembersSixWithoutEditor) {
    const EnumTypeInfo& presets = Presets();
    EXPECT_EQ(presets.GetMembers().size(), 140u);
    std::set<int32_t> unused;
    std::set<std::string> withoutEditor;
    for (int32_t value = 0; value <= 145; ++value) {
        if (presets.GetMembers().count(value) == 0) {
            unused.insert(value);
        } else if (FindPresetEditor(value) == nullptr) {
            withoutEditor.insert(presets.GetName(value));
        }
    }
    EXPECT_EQ(unused, (std::set<int32_t>{20, 24, 92, 110, 113, 114}));
    EXPECT_EQ(withoutEditor, (std::set<std::string>{"None", "ToolPath", "Float", "FilePath_PopOnly",
                                                    "LinkTRISK", "LinkObjectState"}));
    for (const auto& [value, member] : presets.GetMembers()) {
        EXPECT_EQ(presets.GetValue(member.name), value) << member.name;  // names are unique
        EXPECT_LE(member.attributes.size(), 1u);
    }
    EXPECT_EQ(presets.GetName(139), "MIDI Channel");
    EXPECT_EQ(presets.GetValue("MIDI Channel"), static_cast<int32_t>(TwAttributeFieldType::MIDI_Channel));
}

TEST_F(FieldEditorPresetsTest, PresetsCarryTheirRows) {
    struct Case {
        TwAttributeFieldType preset;
        E type;
        bool multiEdit;
        bool readOnly;
        bool slider;
        double maximum, minimum, step;
        int decimals;
        double sliderMaximum, sliderMinimum, further;
    };
    const double f001 = static_cast<double>(0.01f);
    const double f01 = static_cast<double>(0.1f);
    const Case cases[] = {
        {TwAttributeFieldType::Int_0_100, E::Numeric, true, false, true, 100, 0, 1, 0, 100, 0, 0},
        {TwAttributeFieldType::Enum, E::Enumeration, true, false, false, 0, 0, 0, 0, 0, 0, 0},
        {TwAttributeFieldType::EnumReadOnly, E::Enumeration, false, true, false, 0, 0, 0, 0, 0, 0, 0},
        {TwAttributeFieldType::LanguageSetting, E::ObjectReference, false, false, false, 0, 0, 0, 0, 0, 0, 0},
        {TwAttributeFieldType::Rate_Osc_20_12000, E::Numeric, true, false, true, 12000, 20, 10, 0, 0, 0, 0},
        {TwAttributeFieldType::Volume_0_5, E::Volume, true, false, true, 5, 0, 0.01, 5, 1, 0, 0},
        {TwAttributeFieldType::Volume_0_1, E::Volume, true, false, true, 1, 0, 0.01, 2, 1, 0, 0},
        {TwAttributeFieldType::Rate_PopOnlyF2, E::Numeric, false, true, false, 0, 0, 1, 2, 0, 0, 0},
        {TwAttributeFieldType::SoundProgramBankIndex, E::Numeric, false, false, true, 16383, 0, 1, 0, 16383,
         0, 0},
        {TwAttributeFieldType::Float_0_1, E::Numeric, true, false, true, 1, 0, f001, 2, 1, 0, 0},
        {TwAttributeFieldType::ChorusDelayTime, E::Numeric, true, false, true, 100, f01, f01, 2, 100, f01, 0},
        {TwAttributeFieldType::BiquadQ, E::Numeric, true, false, true, 10, 0.1, 0.01, 2, 10, 0.1, 1},
        {TwAttributeFieldType::Int_32bit, E::Numeric, true, false, true, 2147483646, -2147483648.0, 1, 0,
         2147483646, -2147483648.0, 0},
        {TwAttributeFieldType::BeatsPerMinute, E::Numeric, true, false, false, 960, 20, f001, 2, 0, 0, 0},
        {TwAttributeFieldType::FilePath, E::FilePath, true, false, false, 0, 0, 0, 0, 0, 0, 0},
        {TwAttributeFieldType::NumWaitStartAction, E::TwoTextBool, true, false, false, 0, 0, 0, 0, 0, 0, 0},
        {TwAttributeFieldType::TwEmBeatSyncLabel, E::ObjectReference, true, false, false, 0, 0, 0, 0, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        const auto value = static_cast<int32_t>(c.preset);
        SCOPED_TRACE(Presets().GetName(value));
        const TwFieldEditorAttribute* editor = FindPresetEditor(value);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetEditType(), c.type);
        EXPECT_EQ(editor->IsMultiEdit(), c.multiEdit);
        EXPECT_EQ(editor->IsReadOnly(), c.readOnly);
        EXPECT_EQ(editor->HasSlider(), c.slider);
        EXPECT_EQ(editor->GetMaximum(), c.maximum);
        EXPECT_EQ(editor->GetMinimum(), c.minimum);
        EXPECT_EQ(editor->GetStep(), c.step);
        EXPECT_EQ(editor->GetDecimals(), c.decimals);
        EXPECT_EQ(editor->GetSliderMaximum(), c.sliderMaximum);
        EXPECT_EQ(editor->GetSliderMinimum(), c.sliderMinimum);
        EXPECT_EQ(editor->GetFurtherDouble(), c.further);
    }
    EXPECT_EQ(FindPresetEditor(24), nullptr);
    EXPECT_EQ(FindPresetEditor(0), nullptr);
    EXPECT_EQ(FindPresetEditor(-1), nullptr);
}

TEST_F(FieldEditorPresetsTest, KeyCodeMaximumIsTwoToTheSixtyFourthAndClampsAsInteger) {
    const TwFieldEditorAttribute* keyCode =
        FindPresetEditor(static_cast<int32_t>(TwAttributeFieldType::KeyCode));
    ASSERT_NE(keyCode, nullptr);
    EXPECT_EQ(keyCode->GetMaximum(), 18446744073709551616.0);
    EXPECT_EQ(keyCode->GetMaximumAsUInt64(), std::numeric_limits<uint64_t>::max());
}

TEST_F(FieldEditorPresetsTest, TwoTextPresetsAndRepeatedRegistration) {
    const TwFieldEditorAttribute* monoPoly =
        FindPresetEditor(static_cast<int32_t>(TwAttributeFieldType::MonoPoly));
    ASSERT_NE(monoPoly, nullptr);
    EXPECT_EQ(monoPoly->GetTrueText(), "Monophonic");
    EXPECT_EQ(monoPoly->GetFalseText(), "Polyphonic");
    const TwFieldEditorAttribute* before = FindPresetEditor(6);
    RegisterFieldEditorPresets();  // the first registration stays
    EXPECT_EQ(FindPresetEditor(6), before);
}

using TranslatedPresetsTest = TranslatedMetaFixture;

TEST_F(TranslatedPresetsTest, BoolTextsAreTranslatedInThePlainContext) {
    const TwFieldEditorAttribute* onOff = FindPresetEditor(static_cast<int32_t>(TwAttributeFieldType::OnOff));
    ASSERT_NE(onOff, nullptr);
    EXPECT_EQ(onOff->GetTrueText(), "QObject|True");
    EXPECT_EQ(onOff->GetFalseText(), "QObject|False");
    const TwFieldEditorAttribute* doIt =
        FindPresetEditor(static_cast<int32_t>(TwAttributeFieldType::DoOrDoNotDo));
    ASSERT_NE(doIt, nullptr);
    EXPECT_EQ(doIt->GetTrueText(), "QObject|Do#DoNotDo");
    EXPECT_EQ(doIt->GetFalseText(), "QObject|Don't#DoNotDo");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
