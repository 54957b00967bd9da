#include "object_model/classes/base/ITwEmOmitable.h"

using namespace Vyrco::Reflection;

ITwEmOmitable::~ITwEmOmitable() = default;

TypeKey ITwEmOmitable::StaticType() {
    return TypeKeyOf<ITwEmOmitable>();
}

const char* ITwEmOmitable::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmOmitable";
}

const bool& ITwEmOmitable::GetOmit() const {
    return omit_;
}

void ITwEmOmitable::SetOmit(bool value) {
    omit_ = value;
}
