#include "object_model/attributes/TwFieldEditorAttribute.h"

#include <cmath>
#include <limits>

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

namespace {

// 2^64 and 2^63 are exact doubles; every double below them converts without overflow.
constexpr double kTwoPow64 = 18446744073709551616.0;
constexpr double kTwoPow63 = 9223372036854775808.0;

}  // namespace

TwFieldEditorAttribute::TwFieldEditorAttribute(EditType type, bool readOnly)
    : readOnly_(readOnly), editType_(type) {}

TwFieldEditorAttribute::TwFieldEditorAttribute(EditType type, const char* /*format*/, bool readOnly)
    : readOnly_(readOnly), editType_(type) {}

TwFieldEditorAttribute::TwFieldEditorAttribute(EditType type, const char* /*format*/, bool multiEdit,
                                               bool readOnly)
    : multiEdit_(multiEdit), readOnly_(readOnly), editType_(type) {}

TwFieldEditorAttribute::TwFieldEditorAttribute(EditType type, std::string trueText, std::string falseText,
                                               bool multiEdit, bool readOnly)
    : multiEdit_(multiEdit),
      readOnly_(readOnly),
      editType_(type),
      trueText_(std::move(trueText)),
      falseText_(std::move(falseText)) {}

TwFieldEditorAttribute::TwFieldEditorAttribute(const char* /*format*/, bool multiEdit, double maximum,
                                               double minimum, double step, uint8_t decimals, bool readOnly)
    : multiEdit_(multiEdit),
      hasRange_(true),
      readOnly_(readOnly),
      editType_(EditType::Numeric),
      decimals_(decimals),
      maximum_(maximum),
      minimum_(minimum),
      step_(step) {}

TwFieldEditorAttribute::TwFieldEditorAttribute(const char* /*format*/, bool multiEdit, double maximum,
                                               double minimum, double step, uint8_t decimals,
                                               double sliderMaximum, double sliderMinimum,
                                               double furtherDouble, bool readOnly)
    : multiEdit_(multiEdit),
      hasRange_(true),
      readOnly_(readOnly),
      slider_(true),
      editType_(EditType::Numeric),
      decimals_(decimals),
      maximum_(maximum),
      minimum_(minimum),
      step_(step),
      sliderMaximum_(sliderMaximum),
      sliderMinimum_(sliderMinimum),
      furtherDouble_(furtherDouble) {}

TwFieldEditorAttribute* TwFieldEditorAttribute::MakeVolume(double maximum, double minimum, double step,
                                                           uint8_t decimals, double sliderMaximum,
                                                           double sliderMinimum) {
    auto* editor = new TwFieldEditorAttribute();
    editor->multiEdit_ = true;
    editor->hasRange_ = true;
    editor->slider_ = true;
    editor->editType_ = EditType::Volume;
    editor->decimals_ = decimals;
    editor->maximum_ = maximum;
    editor->minimum_ = minimum;
    editor->step_ = step;
    editor->sliderMaximum_ = sliderMaximum;
    editor->sliderMinimum_ = sliderMinimum;
    return editor;
}

uint64_t TwFieldEditorAttribute::GetMaximumAsUInt64() const noexcept {
    if (std::isnan(maximum_) || maximum_ <= 0) {
        return 0;
    }
    if (maximum_ >= kTwoPow64) {
        return std::numeric_limits<uint64_t>::max();
    }
    return static_cast<uint64_t>(maximum_);
}

namespace {

int64_t ClampToInt64(double value) noexcept {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kTwoPow63) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value <= -kTwoPow63) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

}  // namespace

int64_t TwFieldEditorAttribute::GetMaximumAsInt64() const noexcept {
    return ClampToInt64(maximum_);
}

int64_t TwFieldEditorAttribute::GetMinimumAsInt64() const noexcept {
    return ClampToInt64(minimum_);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
