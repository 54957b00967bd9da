#include "object_model/classes/base/ITwEmVersionControl.h"

using namespace Vyrco::Reflection;

ITwEmVersionControl::~ITwEmVersionControl() = default;

TypeKey ITwEmVersionControl::StaticType() {
    return TypeKeyOf<ITwEmVersionControl>();
}

const char* ITwEmVersionControl::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmVersionControl";
}
