#include "object_model/classes/base/ITwEmVersionControl.h"

ITwEmVersionControl::~ITwEmVersionControl() = default;

TypeKey ITwEmVersionControl::StaticType() {
    return TypeKeyOf<ITwEmVersionControl>();
}

const char* ITwEmVersionControl::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmVersionControl";
}
