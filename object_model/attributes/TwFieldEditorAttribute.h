#pragma once

#include <cstdint>
#include <string>

#include "object_framework/reflection/Attribute.h"
#include "object_model/attributes/TwAttributeMacros.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// The editor of a field: attached to the field itself or carried by a member of TwAttributeFieldType
// (a named preset). Immutable; any thread may read it.
//
// The display format texts that several constructors take ("{0} %", "{0:F2} msec" ...) are accepted
// for the callers' readability and not kept: no view formats with them.
class TwFieldEditorAttribute : public Attribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwFieldEditorAttribute)

public:
    enum class EditType : uint8_t {
        Text = 0,  // text or a number edited as text
        String = 1,
        FilePath = 3,
        FolderPath = 4,
        TwoTextBool = 5,  // a bool shown with the true and false texts
        Numeric = 6,
        Enumeration = 7,
        ObjectReference = 8,
        Volume = 9,
    };

    // Everything 0, texts empty.
    TwFieldEditorAttribute() = default;
    // Type only.
    TwFieldEditorAttribute(EditType type, bool readOnly);
    // Read-only kind form: not multi-edit.
    TwFieldEditorAttribute(EditType type, const char* format, bool readOnly);
    // Kind (choice) form.
    TwFieldEditorAttribute(EditType type, const char* format, bool multiEdit, bool readOnly);
    // Two-text form: the texts shown for true and for false.
    TwFieldEditorAttribute(EditType type, std::string trueText, std::string falseText, bool multiEdit,
                           bool readOnly);
    // Numeric form: edit type Numeric, with its range, no slider.
    TwFieldEditorAttribute(const char* format, bool multiEdit, double maximum, double minimum, double step,
                           uint8_t decimals, bool readOnly);
    // Numeric form with a slider range: edit type Numeric, with its range and the slider.
    TwFieldEditorAttribute(const char* format, bool multiEdit, double maximum, double minimum, double step,
                           uint8_t decimals, double sliderMaximum, double sliderMinimum, double furtherDouble,
                           bool readOnly);
    // Volume editor: edit type Volume, multi-edit, with its range and the slider, editable. Caller owns the
    // result.
    static TwFieldEditorAttribute* MakeVolume(double maximum, double minimum, double step, uint8_t decimals,
                                              double sliderMaximum, double sliderMinimum);

    // Whether one edit applies to every selected list row of the same object type.
    bool IsMultiEdit() const noexcept { return multiEdit_; }
    // Whether the maximum, minimum, step and decimals hold a numeric editor's range (the numeric forms
    // and the volume editor set it).
    bool HasRange() const noexcept { return hasRange_; }
    bool IsReadOnly() const noexcept { return readOnly_; }
    bool HasSlider() const noexcept { return slider_; }
    EditType GetEditType() const noexcept { return editType_; }
    uint8_t GetDecimals() const noexcept { return decimals_; }
    double GetMaximum() const noexcept { return maximum_; }
    double GetMinimum() const noexcept { return minimum_; }
    double GetStep() const noexcept { return step_; }
    double GetSliderMaximum() const noexcept { return sliderMaximum_; }
    double GetSliderMinimum() const noexcept { return sliderMinimum_; }
    // The last number of the numeric form with a slider range, kept as given; no editor reads it.
    double GetFurtherDouble() const noexcept { return furtherDouble_; }
    const std::string& GetTrueText() const noexcept { return trueText_; }
    const std::string& GetFalseText() const noexcept { return falseText_; }

    // The maximum and minimum as 64-bit integers for integer editors, clamped to the integer's range
    // (a maximum of 2^64, as the key-code editor has, does not fit and a plain conversion would be
    // undefined); NaN gives 0.
    uint64_t GetMaximumAsUInt64() const noexcept;
    int64_t GetMaximumAsInt64() const noexcept;
    int64_t GetMinimumAsInt64() const noexcept;

private:
    bool multiEdit_ = false;
    bool hasRange_ = false;
    bool readOnly_ = false;
    bool slider_ = false;
    EditType editType_ = EditType::Text;
    uint8_t decimals_ = 0;
    double maximum_ = 0;
    double minimum_ = 0;
    double step_ = 0;
    double sliderMaximum_ = 0;
    double sliderMinimum_ = 0;
    double furtherDouble_ = 0;
    std::string trueText_;
    std::string falseText_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
