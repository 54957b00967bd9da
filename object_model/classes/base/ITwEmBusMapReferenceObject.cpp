#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"

using namespace Vyrco::Reflection;

ITwEmBusMapReferenceObject::~ITwEmBusMapReferenceObject() = default;

TwEmBusMap* const& ITwEmBusMapReferenceObject::GetBusMap() const {
    return busMap_;
}

void ITwEmBusMapReferenceObject::SetBusMap(TwEmBusMap* busMap) {
    busMap_ = busMap;
}

TypeKey ITwEmBusMapReferenceObject::StaticType() {
    return TypeKeyOf<ITwEmBusMapReferenceObject>();
}

const char* ITwEmBusMapReferenceObject::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmBusMapReferenceObject";
}
