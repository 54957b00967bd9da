#include "object_model/classes/base/EmClassIdentity.h"

#include <cstring>

using namespace Vyrco::Pelago;

bool IsExactlyStoredType(const Pelago2Object* object, const char* storedTypeName) {
    return object != nullptr && std::strcmp(object->GetTypeName(), storedTypeName) == 0;
}
