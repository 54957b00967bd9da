#pragma once

#include <QString>
#include <cstdint>

namespace Vyrco::Reflection {
class EnumTypeInfo;
}

namespace Vyrco::KoggQt::Attributes {

// The display text of an enumeration member: the system-locale text of the member's
// LocalizeTextAttribute (exact class; derived attributes do not count), else the member's key.
// Throws "unknown type~!!!!  EnumTypeInfo::GetName" when the value has no member. Any thread after
// start-up.
QString GetEnumDisplayText(const Reflection::EnumTypeInfo& info, int32_t value);

}  // namespace Vyrco::KoggQt::Attributes
