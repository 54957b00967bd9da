#include "object_model/classes/base/ITwEmTom.h"

using namespace Vyrco::Reflection;

ITwEmTom::~ITwEmTom() = default;

TypeKey ITwEmTom::StaticType() {
    return TypeKeyOf<ITwEmTom>();
}

const char* ITwEmTom::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmTom";
}

const bool& ITwEmTom::GetTomCreated() const {
    return tomCreated_;
}

void ITwEmTom::SetTomCreated(bool value) {
    tomCreated_ = value;
}
