#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Vyrco::Reflection {
class EnumTypeInfo;
}

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// Conversions of field values for the editors.
class FieldValueUtility {
public:
    // The display texts of the members offered for choice, in ascending value order: every member but
    // those carrying a TwEnumDisplayAttribute whose mode is not 1. Any thread after start-up.
    static QStringList EnumDisplayTexts(const Reflection::EnumTypeInfo& info);
    // The values of the same members, in the same order.
    static std::vector<int32_t> EnumChoiceValues(const Reflection::EnumTypeInfo& info);
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
