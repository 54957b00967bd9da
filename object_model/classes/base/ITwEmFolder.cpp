#include "object_model/classes/base/ITwEmFolder.h"

using namespace Vyrco::Reflection;

ITwEmFolder::~ITwEmFolder() = default;

TypeKey ITwEmFolder::StaticType() {
    return TypeKeyOf<ITwEmFolder>();
}

const char* ITwEmFolder::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmFolder";
}
