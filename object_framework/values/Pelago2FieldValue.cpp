#include "object_framework/values/Pelago2FieldValue.h"

#include <cmath>

#include "object_framework/values/NumberText.h"

namespace Vyrco::Pelago {

namespace {

// The single-precision machine epsilon, 2^-23, used as an absolute bound.
constexpr float kFloatEntryTolerance = 1.1920929e-7f;

void AppendQuotedName(std::string& text, const std::string& name) {
    text += '"';
    text += name;
    text += "\"=";
}

template <class T>
std::string JoinEntries(const std::vector<Pelago2FieldValue<T>>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i != 0) {
            text += ',';
        }
        text += values[i].ToString();
    }
    return text;
}

}  // namespace

template <>
bool Pelago2FieldValue<float>::ValuesEqual(const float& a, const float& b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    return std::fabs(a - b) <= kFloatEntryTolerance;
}

template <>
std::string Pelago2FieldValue<bool>::ToString() const {
    std::string text;
    AppendQuotedName(text, name);
    text += value ? "True" : "False";
    return text;
}

template <>
std::string Pelago2FieldValue<unsigned short>::ToString() const {
    std::string text;
    AppendQuotedName(text, name);
    NumberText::AppendDecimal(text, uint64_t{value});
    return text;
}

template <>
std::string Pelago2FieldValue<float>::ToString() const {
    std::string text;
    AppendQuotedName(text, name);
    NumberText::AppendGeneral(text, value, 7);
    return text;
}

std::string Pelago2FieldValuesToString(const std::vector<Pelago2FieldValue<bool>>& values) {
    return JoinEntries(values);
}

std::string Pelago2FieldValuesToString(const std::vector<Pelago2FieldValue<unsigned short>>& values) {
    return JoinEntries(values);
}

std::string Pelago2FieldValuesToString(const std::vector<Pelago2FieldValue<float>>& values) {
    return JoinEntries(values);
}

}  // namespace Vyrco::Pelago
