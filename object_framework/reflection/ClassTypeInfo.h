#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "object_framework/reflection/MetaInfo.h"

namespace Vyrco::Pelago {
class Pelago2Object;
}  // namespace Vyrco::Pelago

namespace Vyrco::Reflection {

// The view of one registered class that look-ups use: its own MetaInfo and the MetaInfo of each listed
// ancestor, resolved once. Field and attribute look-ups search the class first, then the ancestors in
// list order, without recursion.
//
// Built by the registry on the first look-up of the class and kept until the registry is cleared;
// references to it stay valid that long. Immutable once built: any thread may read it. Look-ups
// allocate nothing unless they return a new list.
class ClassTypeInfo {
public:
    // The empty view (of the empty MetaInfo).
    ClassTypeInfo();
    // The view of own with its ancestors already resolved (one MetaInfo per key of own's list, same
    // order). The registry builds these; it throws "unknown type~!!!! ClassTypeInfo::constracor"
    // itself when an ancestor is not registered.
    ClassTypeInfo(const MetaInfo* own, std::vector<const MetaInfo*> bases);
    ClassTypeInfo(const ClassTypeInfo&) = delete;
    ClassTypeInfo& operator=(const ClassTypeInfo&) = delete;

    const TypeKey& GetTypeKey() const noexcept { return own_->GetTypeKey(); }
    const std::string& GetTypeName() const noexcept { return own_->GetTypeName(); }
    bool IsInterface() const noexcept { return own_->IsInterface(); }
    const MetaInfo& GetOwn() const noexcept { return *own_; }
    const std::vector<const MetaInfo*>& GetBases() const noexcept { return bases_; }

    // First field of that name, own class first, then each base in order. Throws
    // "ClassTypeInfo::GetField: unknown Field!!!" when none has it.
    const Field& GetField(std::string_view name) const;
    // The same search; the shared empty Field with found = false when nothing is found.
    const Field& FindField(std::string_view name, bool& found) const;
    // The same search; null when nothing is found. Never throws, never allocates.
    const Field* FindFieldPtr(std::string_view name) const noexcept;
    bool HasField(std::string_view name) const noexcept;
    // Field names sorted byte-wise, without duplicates; own names only, or with the bases' names.
    // The lists are built once with the view.
    const std::vector<std::string>& GetFieldNames(bool withBases) const noexcept;
    // The number of names of GetFieldNames(true).
    std::size_t GetFieldCount() const noexcept { return allFieldNames_.size(); }
    // The fields that the names of GetFieldNames(true) resolve to, in the same order: the walk order of
    // the writers and the comparison.
    const std::vector<const Field*>& GetOrderedFields() const noexcept { return orderedFields_; }

    // First attribute of exactly that attribute class on the named field, own class first, then each
    // base that has the field. Null when none.
    Attribute* GetFieldAttribute(std::string_view fieldName, const TypeKey& attributeKey) const;
    // Every attribute of the named field: own class first, then each base that has the field.
    std::vector<Attribute*> GetFieldAttributes(std::string_view fieldName) const;
    // The same, keeping only attributes of exactly that attribute class.
    std::vector<Attribute*> GetFieldAttributes(std::string_view fieldName, const TypeKey& attributeKey) const;
    // First class attribute of exactly that attribute class, own first, then (withBases) each base's.
    Attribute* GetClassAttribute(const TypeKey& attributeKey, bool withBases) const;
    std::vector<Attribute*> GetClassAttributes(const TypeKey& attributeKey, bool withBases) const;
    std::vector<Attribute*> GetClassAttributes(bool withBases) const;

    // Whether baseKey is in the own ancestor list.
    bool IsDerivedFrom(const TypeKey& baseKey) const;
    // The default-value object recorded for key (the argument decides, not this class). Throws
    // "unknown Default Value Objet " when none was recorded.
    const Pelago::Pelago2Object* GetDefaultValueObject(const TypeKey& key) const;

private:
    const MetaInfo* own_;
    std::vector<const MetaInfo*> bases_;
    std::vector<std::string> ownFieldNames_;
    std::vector<std::string> allFieldNames_;
    std::vector<const Field*> orderedFields_;
};

}  // namespace Vyrco::Reflection
