#include "object_framework/reflection/EnumTypeInfo.h"

#include <unordered_map>

#include "object_framework/messages/EnumMessages.h"

namespace Vyrco::Reflection {

namespace {

void DeleteAttributes(std::vector<Attribute*>& attributes);

// The table owns the members' attributes. Node-based, so references to a description stay valid while
// other enumerations are registered. Written only at start-up and shut-down; read-only in between.
struct EnumTableHolder {
    std::unordered_map<TypeKey, EnumTypeInfo> table;

    // A process that ends without ClearEnumTypeInfos still frees what the registry owns.
    ~EnumTableHolder() {
        for (auto& [key, info] : table) {
            for (const auto& [value, member] : info.GetMembers()) {
                // The members are not const objects; only the public view of them is.
                DeleteAttributes(const_cast<std::vector<Attribute*>&>(member.attributes));
            }
        }
    }
};

std::unordered_map<TypeKey, EnumTypeInfo>& EnumTable() {
    static EnumTableHolder holder;
    return holder.table;
}

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

const std::vector<Attribute*>& EmptyAttributes() {
    static const std::vector<Attribute*> empty;
    return empty;
}

void DeleteAttributes(std::vector<Attribute*>& attributes) {
    while (!attributes.empty()) {
        Attribute* attribute = attributes.front();
        attributes.erase(attributes.begin());
        delete attribute;
    }
}

}  // namespace

// The views hold on to GetEnumTypeInfo's reference; it is the registered description itself. The
// description never changes after its registration (a second registration is discarded), so there is
// nothing a lazily made copy could add, and without one, look-ups from worker threads write nothing.
const EnumTypeInfo& EnumTypeInfo::GetEnumTypeInfo(const TypeKey& key) {
    const EnumTypeInfo* info = FindEnumTypeInfo(key);
    if (info == nullptr) {
        throw EnumMessages::kUnknownTypeGetEnumTypeInfo;
    }
    return *info;
}

const EnumTypeInfo* EnumTypeInfo::FindEnumTypeInfo(const TypeKey& key) noexcept {
    const auto& table = EnumTable();
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

const std::string& EnumTypeInfo::GetString(const TypeKey& key, int32_t value) {
    const EnumTypeInfo* info = FindEnumTypeInfo(key);
    if (info == nullptr) {
        throw EnumMessages::kUnknownTypeGetString;
    }
    const EnumMember* member = info->FindMember(value);
    return member == nullptr ? EmptyName() : member->name;
}

int32_t EnumTypeInfo::GetValue(const TypeKey& key, std::string_view name) {
    const EnumTypeInfo* info = FindEnumTypeInfo(key);
    if (info == nullptr) {
        throw EnumMessages::kUnknownTypeGetValue;
    }
    return info->GetValue(name);
}

bool EnumTypeInfo::TryGetValue(const TypeKey& key, std::string_view name, int32_t& value) noexcept {
    const EnumTypeInfo* info = FindEnumTypeInfo(key);
    const EnumMember* member = info == nullptr ? nullptr : info->FindMemberByName(name);
    if (member == nullptr) {
        return false;
    }
    value = member->value;
    return true;
}

bool EnumTypeInfo::HasName(const TypeKey& key, std::string_view name) noexcept {
    const EnumTypeInfo* info = FindEnumTypeInfo(key);
    return info != nullptr && info->FindMemberByName(name) != nullptr;
}

std::vector<TypeKey> EnumTypeInfo::GetRegisteredKeys() {
    const auto& table = EnumTable();
    std::vector<TypeKey> keys;
    keys.reserve(table.size());
    for (const auto& [key, info] : table) {
        keys.push_back(key);
    }
    return keys;
}

const std::string& EnumTypeInfo::GetName(int32_t value) const {
    const EnumMember* member = FindMember(value);
    if (member == nullptr) {
        throw EnumMessages::kUnknownTypeGetName;
    }
    return member->name;
}

int32_t EnumTypeInfo::GetValue(std::string_view name) const {
    const EnumMember* member = FindMemberByName(name);
    if (member == nullptr) {
        throw EnumMessages::kUnknownTypeGetValue;
    }
    return member->value;
}

std::vector<int32_t> EnumTypeInfo::GetValues() const {
    std::vector<int32_t> values;
    values.reserve(members_.size());
    for (const auto& [value, member] : members_) {
        values.push_back(value);
    }
    return values;
}

Attribute* EnumTypeInfo::GetValueAttribute(int32_t value, const TypeKey& attributeKey) const noexcept {
    const EnumMember* member = FindMember(value);
    if (member == nullptr) {
        return nullptr;
    }
    for (Attribute* attribute : member->attributes) {
        if (attribute->GetTypeKey() == attributeKey) {
            return attribute;
        }
    }
    return nullptr;
}

const std::vector<Attribute*>& EnumTypeInfo::GetValueAttributes(int32_t value) const noexcept {
    const EnumMember* member = FindMember(value);
    return member == nullptr ? EmptyAttributes() : member->attributes;
}

const EnumMember* EnumTypeInfo::FindMember(int32_t value) const noexcept {
    const auto found = members_.lower_bound(value);
    return found == members_.end() || found->first != value ? nullptr : &found->second;
}

const EnumMember* EnumTypeInfo::FindMemberByName(std::string_view name) const noexcept {
    for (const auto& [value, member] : members_) {
        if (member.name == name) {
            return &member;
        }
    }
    return nullptr;
}

void RegisterEnumTypeInfo(const TypeKey& key, EnumMemberMap members) {
    auto& table = EnumTable();
    if (table.find(key) != table.end()) {
        // The registry took the attributes over; a discarded registration must not leak them.
        for (auto& [value, member] : members) {
            DeleteAttributes(member.attributes);
        }
        return;
    }
    for (auto& [value, member] : members) {
        member.value = value;
    }
    table.emplace(key, EnumTypeInfo(std::move(members)));
}

void ClearEnumTypeInfos() {
    auto& table = EnumTable();
    for (auto& [key, info] : table) {
        for (auto& [value, member] : info.members_) {
            DeleteAttributes(member.attributes);
        }
    }
    table.clear();
}

}  // namespace Vyrco::Reflection
