#include "object_framework/reflection/Field.h"

#include "object_framework/messages/ReflectionMessages.h"

namespace Vyrco::Reflection {

using namespace Vyrco::Pelago;

namespace field_detail {

void ThrowObjectOfOtherClass() {
    throw ReflectionMessages::kFieldObjectOfOtherClass;
}

Field MakeField(const TypeKey& type, const FieldGetter& getter, const FieldSetter& setter, const char* name,
                bool persistent, bool omitIfDefault, std::vector<Attribute*>&& attributes) {
    return Field(type, getter, setter, name != nullptr ? name : "", persistent, omitIfDefault,
                 std::move(attributes));
}

}  // namespace field_detail

FieldGetter FieldGetter::FromFunction(RawFunction function) noexcept {
    if (function == nullptr) {
        return FieldGetter();
    }
    return FieldGetter(&CallFunction, field_detail::MemberStorage::From(function));
}

const void* FieldGetter::CallFunction(const Pelago2Object* object,
                                      const field_detail::MemberStorage& target) {
    return target.As<RawFunction>()(object);
}

FieldSetter FieldSetter::FromFunction(RawFunction function) noexcept {
    if (function == nullptr) {
        return FieldSetter();
    }
    return FieldSetter(&CallFunction, field_detail::MemberStorage::From(function));
}

void FieldSetter::CallFunction(Pelago2Object* object, const void* value,
                               const field_detail::MemberStorage& target) {
    target.As<RawFunction>()(object, value);
}

Field::Field(TypeKey type, FieldGetter getter, FieldSetter setter, std::string name, bool persistent,
             bool omitIfDefault, std::vector<Attribute*> attributes)
    : type_(type),
      getter_(getter),
      setter_(setter),
      name_(std::move(name)),
      persistent_(persistent),
      omitIfDefault_(omitIfDefault),
      attributes_(std::move(attributes)) {}

Field::Field(TypeKey type, FieldGetter getter, FieldSetter setter, std::string name, bool persistent,
             std::vector<Attribute*> attributes)
    : Field(type, getter, setter, std::move(name), persistent, false, std::move(attributes)) {}

Field::Field(TypeKey type, FieldGetter getter, FieldSetter setter, std::string name, bool persistent)
    : Field(type, getter, setter, std::move(name), persistent, false, {}) {}

const void* Field::GetValue(const Pelago2Object* object, const TypeKey& expected) const {
    if (!getter_) {
        throw ReflectionMessages::kFieldGetterUndefined;
    }
    if (expected != type_) {
        throw ReflectionMessages::kTypeError;
    }
    return getter_(object);
}

void Field::SetValue(Pelago2Object* object, const void* value, const TypeKey& expected) const {
    if (!setter_) {
        throw ReflectionMessages::kFieldSetterUndefined;
    }
    if (expected != type_) {
        throw ReflectionMessages::kTypeError;
    }
    setter_(object, value);
}

Attribute* Field::GetAttribute(const TypeKey& key) const {
    for (Attribute* attribute : attributes_) {
        if (attribute->GetTypeKey() == key) {
            return attribute;
        }
    }
    return nullptr;
}

void Field::AppendAttributes(std::vector<Attribute*>& list) const {
    list.insert(list.end(), attributes_.begin(), attributes_.end());
}

void Field::AppendAttributes(std::vector<Attribute*>& list, const TypeKey& key) const {
    for (Attribute* attribute : attributes_) {
        if (attribute->GetTypeKey() == key) {
            list.push_back(attribute);
        }
    }
}

void Field::DeleteAttributes() {
    while (!attributes_.empty()) {
        Attribute* attribute = attributes_.front();
        attributes_.erase(attributes_.begin());
        delete attribute;
    }
}

}  // namespace Vyrco::Reflection
