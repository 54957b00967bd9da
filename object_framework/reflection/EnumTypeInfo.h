#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "object_framework/reflection/Attribute.h"
#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Reflection {

// The enumeration registry: for every enumeration type that a reflected field can hold, keyed by its
// TypeKey, the members with their 32-bit value, key name (the text that files hold) and attributes
// (display texts for the views).
//
// Filled on the main thread at start-up (after Pelago2Object, before the classes), only read
// afterwards, emptied on the main thread at shut-down after the class registry. A registered
// description never changes, so look-ups from any number of threads need no lock.
// Misuse is reported by throwing a `const char*` (texts in object_framework/messages/EnumMessages.h).
//
// Reflected enumerations have a 32-bit underlying type: generic code reads their values as int32_t.

/// One member of an enumeration.
struct EnumMember {
    /// The member's value; equals its key in the enumeration's member map.
    int32_t value;
    /// The key name, the text that files hold for the value.
    std::string name;
    /// Display and other attributes, in the order given. Owned by the registry once registered.
    std::vector<Attribute*> attributes;

    EnumMember(int32_t value, std::string name) : value(value), name(std::move(name)) {}
    EnumMember(int32_t value, std::string name, std::vector<Attribute*> attributes)
        : value(value), name(std::move(name)), attributes(std::move(attributes)) {}
};

/// Members by value, iterated in ascending value order.
using EnumMemberMap = std::map<int32_t, EnumMember>;

/// One enumeration.
class EnumTypeInfo {
public:
    EnumTypeInfo() = default;
    explicit EnumTypeInfo(EnumMemberMap members) : members_(std::move(members)) {}

    // ---- Look-ups by enumeration key (any thread after start-up) ----

    /// The registered description of the enumeration; the reference stays valid until the registry is
    /// cleared. Throws "unknown type~!!!! EnumTypeInfo::GetEnumTypeInfo" when the key is not registered.
    static const EnumTypeInfo& GetEnumTypeInfo(const TypeKey& key);
    /// The description, or null when the key is not registered. Never throws.
    static const EnumTypeInfo* FindEnumTypeInfo(const TypeKey& key) noexcept;
    /// The member name of `value`; the empty string when the value is not a member. Throws
    /// "unknown type~!!!!  EnumTypeInfo::GetString" when the key is not registered. The reference
    /// stays valid until the registry is cleared.
    static const std::string& GetString(const TypeKey& key, int32_t value);
    /// The value of the first member, in ascending value order, whose name equals `name` exactly
    /// (case-sensitive). Throws "unknown type~!!!!  EnumTypeInfo::GetValue" when the key is not
    /// registered or no member has that name.
    static int32_t GetValue(const TypeKey& key, std::string_view name);
    /// The same search without throwing: true and `value`, or false (also for an unregistered key)
    /// with `value` unchanged.
    static bool TryGetValue(const TypeKey& key, std::string_view name, int32_t& value) noexcept;
    /// Whether some member has exactly that name; false for an unregistered key.
    static bool HasName(const TypeKey& key, std::string_view name) noexcept;
    /// The keys of every registered enumeration, in no particular order.
    static std::vector<TypeKey> GetRegisteredKeys();

    // ---- Operations on one enumeration ----

    /// The member's name. Throws "unknown type~!!!!  EnumTypeInfo::GetName" when the value is not a
    /// member.
    const std::string& GetName(int32_t value) const;
    /// The value of the first member in ascending value order with exactly that name. Throws
    /// "unknown type~!!!!  EnumTypeInfo::GetValue" when none.
    int32_t GetValue(std::string_view name) const;
    /// All member values in ascending order.
    std::vector<int32_t> GetValues() const;
    /// The first attribute of exactly the attribute class `attributeKey` on the member; null when the
    /// value is not a member or the member has none.
    Attribute* GetValueAttribute(int32_t value, const TypeKey& attributeKey) const noexcept;
    /// The member's attributes; a shared empty list when the value is not a member.
    const std::vector<Attribute*>& GetValueAttributes(int32_t value) const noexcept;
    /// The members in ascending value order.
    const EnumMemberMap& GetMembers() const noexcept { return members_; }

private:
    friend void ClearEnumTypeInfos();

    const EnumMember* FindMember(int32_t value) const noexcept;
    const EnumMember* FindMemberByName(std::string_view name) const noexcept;

    EnumMemberMap members_;
};

/// Registers the enumeration `key` with its members and takes the members' attributes over. The first
/// registration of a key wins: a later one is discarded and the attributes it carried are deleted.
/// A member whose `value` differs from its map key takes the map key as its value. Main thread, at
/// start-up.
void RegisterEnumTypeInfo(const TypeKey& key, EnumMemberMap members);

/// Deletes every attribute of every member of every registered enumeration and empties the registry;
/// afterwards every look-up behaves as for an unregistered key, and registration may start again.
/// References handed out before become invalid. Main thread, when no other thread uses the registry.
void ClearEnumTypeInfos();

}  // namespace Vyrco::Reflection
