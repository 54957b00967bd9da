#pragma once

#include <string>
#include <utility>

#include "object_framework/reflection/TypeKey.h"
#include "object_framework/values/Pelago2Variant.h"

namespace Vyrco::Pelago {
class Pelago2Object;
}  // namespace Vyrco::Pelago

namespace Vyrco::Core {

// One field change: the object, the field's name and value type key, the new
// value and the old one as the producer gives it. Carried by update requests
// (ComponentManager::UpdateField/UpdateFields apply object, fieldName and
// newValue) and by update notifications. A plain value.
struct UpdateObjectData {
    UpdateObjectData(Pelago::Pelago2Object* object, std::string fieldName,
                     const Reflection::TypeKey& valueType, Pelago::Pelago2Variant newValue,
                     Pelago::Pelago2Variant oldValue)
        : object(object),
          fieldName(std::move(fieldName)),
          valueType(valueType),
          newValue(std::move(newValue)),
          oldValue(std::move(oldValue)) {}

    // Typed form (used with std::string, bool and lists of float entries): the
    // key of T and both values held as T.
    template <class T>
    UpdateObjectData(Pelago::Pelago2Object* object, std::string fieldName, T newValue, T oldValue)
        : object(object),
          fieldName(std::move(fieldName)),
          valueType(Reflection::TypeKeyOf<T>()),
          newValue(std::move(newValue)),
          oldValue(std::move(oldValue)) {}

    UpdateObjectData(const UpdateObjectData&) = default;
    UpdateObjectData(UpdateObjectData&&) = default;
    UpdateObjectData& operator=(const UpdateObjectData&) = default;
    UpdateObjectData& operator=(UpdateObjectData&&) = default;

    // The current parent of object (null for a null object).
    Pelago::Pelago2Object* GetParent() const;

    Pelago::Pelago2Object* object = nullptr;
    std::string fieldName;
    Reflection::TypeKey valueType;
    Pelago::Pelago2Variant newValue;
    Pelago::Pelago2Variant oldValue;
};

// A change record for fieldName of object: the new value read from object now,
// the old value read from snapshot (a value copy of object from before the
// change), the field's key as value type. Throws the registry's C strings for
// an unregistered class or field, and the field's "ERROR! Filed getter is
// undefined" for a field without a getter.
UpdateObjectData MakeUpdateObjectData(Pelago::Pelago2Object* object, const std::string& fieldName,
                                      Pelago::Pelago2Object* snapshot);

}  // namespace Vyrco::Core
