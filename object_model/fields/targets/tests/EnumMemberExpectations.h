#pragma once

#include <cstdint>
#include <span>

#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// One member of a registered enumeration: its value, the key files hold for it and its display text
// (null: the member carries no attribute at all).
struct ExpectedEnumMember {
    Reflection::TypeKey type;
    int32_t value;
    const char* key;
    const char* text;
};

// Checks that each member converts between its value and its key both ways and that its attribute
// list is exactly one display text equal to `text` (untranslated), or empty where `text` is null.
void ExpectEnumMembers(std::span<const ExpectedEnumMember> members);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
