#include "object_framework/components/NotifyEventArgs.h"

#include "object_framework/objects/Pelago2Object.h"

namespace Vyrco::Core {

using namespace Vyrco::Pelago;

DeleteObjectEntry::DeleteObjectEntry(Pelago2Object* object)
    : object(object), parent(object != nullptr ? object->GetParent() : nullptr) {}

ObjectEntry::ObjectEntry(Pelago2Object* object)
    : path_(object != nullptr ? object->GetPath() : std::string()), object_(object) {}

DeletingObjectsEventArgs::DeletingObjectsEventArgs(const std::vector<Pelago2Object*>& objects) {
    entries_.reserve(objects.size());
    for (Pelago2Object* object : objects) {
        entries_.emplace_back(object);
    }
}

}  // namespace Vyrco::Core
