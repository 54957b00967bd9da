#pragma once

#include <cstdint>
#include <string>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

// The display name of enumeration value `value`, UTF-8: the text for the system locale's name of the
// member's first attribute of exactly the class LocalizeTextAttribute (the selected interface language
// is not consulted), else the member's name. Throws EnumTypeInfo::GetName's
// "unknown type~!!!!  EnumTypeInfo::GetName" when the value is not a member. Any thread after start-up.
std::string GetLocalizedName(const Reflection::EnumTypeInfo& info, int32_t value);

// The same for the enumeration registered under `enumKey`. Throws
// "unknown type~!!!! EnumTypeInfo::GetEnumTypeInfo" when no enumeration is registered under it.
std::string GetLocalizedName(const Reflection::TypeKey& enumKey, int32_t value);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
