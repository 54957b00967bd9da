#include "object_model/classes/base/EmClassIdentity.h"

#include <cstring>

bool IsExactlyStoredType(const Pelago2Object* object, const char* storedTypeName) {
    return object != nullptr && std::strcmp(object->GetTypeName(), storedTypeName) == 0;
}
