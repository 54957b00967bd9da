#include "object_framework/reflection/ClassTypeInfo.h"

#include <algorithm>

#include "object_framework/messages/ReflectionMessages.h"
#include "object_framework/reflection/ClassRegistry.h"

namespace Vyrco::Reflection {

using namespace Vyrco::Pelago;

namespace {

const MetaInfo& EmptyMetaInfo() {
    static const MetaInfo empty;
    return empty;
}

std::vector<std::string> SortedUnique(std::vector<std::string> names) {
    // Byte-wise order: std::string compares by char_traits<char>, which compares as unsigned char.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace

ClassTypeInfo::ClassTypeInfo() : ClassTypeInfo(&EmptyMetaInfo(), {}) {}

ClassTypeInfo::ClassTypeInfo(const MetaInfo* own, std::vector<const MetaInfo*> bases)
    : own_(own), bases_(std::move(bases)) {
    ownFieldNames_ = SortedUnique(own_->GetFieldNames());
    std::vector<std::string> all = own_->GetFieldNames();
    for (const MetaInfo* base : bases_) {
        base->AppendFieldNames(all);
    }
    allFieldNames_ = SortedUnique(std::move(all));
    orderedFields_.reserve(allFieldNames_.size());
    for (const std::string& name : allFieldNames_) {
        orderedFields_.push_back(FindFieldPtr(name));
    }
}

const Field* ClassTypeInfo::FindFieldPtr(std::string_view name) const noexcept {
    if (const Field* field = own_->FindOwnField(name)) {
        return field;
    }
    for (const MetaInfo* base : bases_) {
        if (const Field* field = base->FindOwnField(name)) {
            return field;
        }
    }
    return nullptr;
}

const Field& ClassTypeInfo::GetField(std::string_view name) const {
    const Field* field = FindFieldPtr(name);
    if (field == nullptr) {
        throw ReflectionMessages::kClassTypeInfoUnknownField;
    }
    return *field;
}

const Field& ClassTypeInfo::FindField(std::string_view name, bool& found) const {
    const Field* field = FindFieldPtr(name);
    found = field != nullptr;
    return found ? *field : EmptyField();
}

bool ClassTypeInfo::HasField(std::string_view name) const noexcept {
    return FindFieldPtr(name) != nullptr;
}

const std::vector<std::string>& ClassTypeInfo::GetFieldNames(bool withBases) const noexcept {
    return withBases ? allFieldNames_ : ownFieldNames_;
}

Attribute* ClassTypeInfo::GetFieldAttribute(std::string_view fieldName, const TypeKey& attributeKey) const {
    if (const Field* field = own_->FindOwnField(fieldName)) {
        if (Attribute* attribute = field->GetAttribute(attributeKey)) {
            return attribute;
        }
    }
    for (const MetaInfo* base : bases_) {
        if (const Field* field = base->FindOwnField(fieldName)) {
            if (Attribute* attribute = field->GetAttribute(attributeKey)) {
                return attribute;
            }
        }
    }
    return nullptr;
}

std::vector<Attribute*> ClassTypeInfo::GetFieldAttributes(std::string_view fieldName) const {
    std::vector<Attribute*> list;
    if (const Field* field = own_->FindOwnField(fieldName)) {
        field->AppendAttributes(list);
    }
    for (const MetaInfo* base : bases_) {
        if (const Field* field = base->FindOwnField(fieldName)) {
            field->AppendAttributes(list);
        }
    }
    return list;
}

std::vector<Attribute*> ClassTypeInfo::GetFieldAttributes(std::string_view fieldName,
                                                          const TypeKey& attributeKey) const {
    std::vector<Attribute*> list;
    if (const Field* field = own_->FindOwnField(fieldName)) {
        field->AppendAttributes(list, attributeKey);
    }
    for (const MetaInfo* base : bases_) {
        if (const Field* field = base->FindOwnField(fieldName)) {
            field->AppendAttributes(list, attributeKey);
        }
    }
    return list;
}

namespace {

Attribute* FirstOfClass(const std::vector<Attribute*>& attributes, const TypeKey& key) {
    for (Attribute* attribute : attributes) {
        if (attribute->GetTypeKey() == key) {
            return attribute;
        }
    }
    return nullptr;
}

void AppendOfClass(const std::vector<Attribute*>& attributes, const TypeKey& key,
                   std::vector<Attribute*>& list) {
    for (Attribute* attribute : attributes) {
        if (attribute->GetTypeKey() == key) {
            list.push_back(attribute);
        }
    }
}

}  // namespace

Attribute* ClassTypeInfo::GetClassAttribute(const TypeKey& attributeKey, bool withBases) const {
    if (Attribute* attribute = FirstOfClass(own_->GetAttributes(), attributeKey)) {
        return attribute;
    }
    if (withBases) {
        for (const MetaInfo* base : bases_) {
            if (Attribute* attribute = FirstOfClass(base->GetAttributes(), attributeKey)) {
                return attribute;
            }
        }
    }
    return nullptr;
}

std::vector<Attribute*> ClassTypeInfo::GetClassAttributes(const TypeKey& attributeKey, bool withBases) const {
    std::vector<Attribute*> list;
    AppendOfClass(own_->GetAttributes(), attributeKey, list);
    if (withBases) {
        for (const MetaInfo* base : bases_) {
            AppendOfClass(base->GetAttributes(), attributeKey, list);
        }
    }
    return list;
}

std::vector<Attribute*> ClassTypeInfo::GetClassAttributes(bool withBases) const {
    std::vector<Attribute*> list(own_->GetAttributes());
    if (withBases) {
        for (const MetaInfo* base : bases_) {
            list.insert(list.end(), base->GetAttributes().begin(), base->GetAttributes().end());
        }
    }
    return list;
}

bool ClassTypeInfo::IsDerivedFrom(const TypeKey& baseKey) const {
    const auto& bases = own_->GetBases();
    return std::find(bases.begin(), bases.end(), baseKey) != bases.end();
}

const Pelago2Object* ClassTypeInfo::GetDefaultValueObject(const TypeKey& key) const {
    const Pelago2Object* object = FindDefaultValueObject(key);
    if (object == nullptr) {
        throw ReflectionMessages::kUnknownDefaultValueObject;
    }
    return object;
}

}  // namespace Vyrco::Reflection
