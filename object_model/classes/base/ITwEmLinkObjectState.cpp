#include "object_model/classes/base/ITwEmLinkObjectState.h"

using namespace Vyrco::Reflection;

ITwEmLinkObjectState::~ITwEmLinkObjectState() = default;

TypeKey ITwEmLinkObjectState::StaticType() {
    return TypeKeyOf<ITwEmLinkObjectState>();
}

const char* ITwEmLinkObjectState::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmLinkObjectState";
}
