#include "object_framework/components/UpdateObjectData.h"

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"

namespace Vyrco::Core {

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

Pelago2Object* UpdateObjectData::GetParent() const {
    return object != nullptr ? object->GetParent() : nullptr;
}

UpdateObjectData MakeUpdateObjectData(Pelago2Object* object, const std::string& fieldName,
                                      Pelago2Object* snapshot) {
    if (object == nullptr) {
        return UpdateObjectData(nullptr, fieldName, TypeKey::Unknown(), Pelago2Variant(), Pelago2Variant());
    }
    const Field& field = GetClassTypeInfo(object->GetTypeKey()).GetField(fieldName);
    const TypeKey& key = field.GetType();
    Pelago2Variant newValue(key, field.GetValue(object, key));
    Pelago2Variant oldValue =
        snapshot != nullptr ? Pelago2Variant(key, field.GetValue(snapshot, key)) : Pelago2Variant();
    return UpdateObjectData(object, fieldName, key, std::move(newValue), std::move(oldValue));
}

}  // namespace Vyrco::Core
