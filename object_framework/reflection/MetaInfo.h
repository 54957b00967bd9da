#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "object_framework/reflection/Attribute.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Reflection {

// One registered class as its registration gave it: key, flat ancestor list, stored type name,
// interface flag, own fields and class attributes.
//
// Owns the attributes of the class and of its fields (deleted by DeleteAttributes when the registry is
// cleared). Immutable after registration; any thread may read it.
class MetaInfo {
public:
    // The empty description: key TypeKey::Unknown, no name, no bases, no fields, no attributes.
    MetaInfo() = default;
    MetaInfo(TypeKey type, std::vector<TypeKey> bases, std::string typeName, bool isInterface,
             FieldMap fields, std::vector<Attribute*> attributes);
    MetaInfo(const MetaInfo&) = delete;
    MetaInfo& operator=(const MetaInfo&) = delete;
    MetaInfo(MetaInfo&&) = default;
    MetaInfo& operator=(MetaInfo&&) = default;

    // The own field of that name; throws "MetaInfo::find_field: unknown member name!!!" when none.
    const Field& find_field(std::string_view name) const;
    // The own field with found = true, or the shared empty Field with found = false. Never throws.
    const Field& find_field(std::string_view name, bool& found) const;
    // Null when the class has no own field of that name. Never throws, never allocates.
    const Field* FindOwnField(std::string_view name) const noexcept;
    bool HasField(std::string_view name) const;
    // Appends the own field names, in table order.
    void AppendFieldNames(std::vector<std::string>& list) const;
    // The own field names, in table order.
    std::vector<std::string> GetFieldNames() const;
    std::size_t GetFieldCount() const noexcept { return fields_.size(); }

    const TypeKey& GetTypeKey() const noexcept { return type_; }
    const std::string& GetTypeName() const noexcept { return typeName_; }
    bool IsInterface() const noexcept { return isInterface_; }
    // The ancestors as listed at registration, in search order.
    const std::vector<TypeKey>& GetBases() const noexcept { return bases_; }
    const FieldMap& GetFields() const noexcept { return fields_; }
    const std::vector<Attribute*>& GetAttributes() const noexcept { return attributes_; }

    // Deletes the class attributes (from the front), then the attributes of every own field.
    void DeleteAttributes();

private:
    TypeKey type_;
    std::vector<TypeKey> bases_;
    std::string typeName_;
    bool isInterface_ = false;
    FieldMap fields_;
    std::vector<Attribute*> attributes_;
};

// The shared empty Field that the find forms return when nothing is found.
const Field& EmptyField() noexcept;

}  // namespace Vyrco::Reflection
