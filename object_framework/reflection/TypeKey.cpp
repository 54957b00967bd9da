#include "object_framework/reflection/TypeKey.h"

#include <string>
#include <vector>

namespace Vyrco::Reflection {

TypeKey TypeKey::Decay(const TypeKey& key) noexcept {
    if (!key.IsPointer()) {
        return key;
    }
    return TypeKey(key.GetRawType());
}

// The accessors hand out the one key of each type rather than a second global copy: a copy made during
// static initialisation could be read by another translation unit's initialiser before it exists.
const TypeKey& TypeKey::Unknown() noexcept {
    return TypeKeyOf<void>();
}
const TypeKey& TypeKey::Bool() noexcept {
    return TypeKeyOf<bool>();
}
const TypeKey& TypeKey::Short() noexcept {
    return TypeKeyOf<std::int16_t>();
}
const TypeKey& TypeKey::UShort() noexcept {
    return TypeKeyOf<std::uint16_t>();
}
const TypeKey& TypeKey::Int() noexcept {
    return TypeKeyOf<int>();
}
const TypeKey& TypeKey::UInt() noexcept {
    return TypeKeyOf<unsigned int>();
}
const TypeKey& TypeKey::Long() noexcept {
    return TypeKeyOf<vyr_long>();
}
const TypeKey& TypeKey::ULong() noexcept {
    return TypeKeyOf<vyr_ulong>();
}
const TypeKey& TypeKey::Int64() noexcept {
    return TypeKeyOf<std::int64_t>();
}
const TypeKey& TypeKey::UInt64() noexcept {
    return TypeKeyOf<std::uint64_t>();
}
const TypeKey& TypeKey::Float() noexcept {
    return TypeKeyOf<float>();
}
const TypeKey& TypeKey::Double() noexcept {
    return TypeKeyOf<double>();
}
const TypeKey& TypeKey::LongDouble() noexcept {
    return TypeKeyOf<long double>();
}
const TypeKey& TypeKey::String() noexcept {
    return TypeKeyOf<std::string>();
}
const TypeKey& TypeKey::IntList() noexcept {
    return TypeKeyOf<std::vector<int>>();
}
const TypeKey& TypeKey::FloatList() noexcept {
    return TypeKeyOf<std::vector<float>>();
}
const TypeKey& TypeKey::StringList() noexcept {
    return TypeKeyOf<std::vector<std::string>>();
}

}  // namespace Vyrco::Reflection
