#include "object_model/classes/base/ITwEmColor.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Reflection;

ITwEmColor::ITwEmColor() = default;

ITwEmColor::~ITwEmColor() = default;

const VyrColor& ITwEmColor::GetObjectColor() const {
    return objectColor_;
}

void ITwEmColor::SetObjectColor(VyrColor color) {
    objectColor_.SetR(color.GetR());
    objectColor_.SetG(color.GetG());
    objectColor_.SetB(color.GetB());
    objectColor_.SetA(color.GetA());
}

const bool& ITwEmColor::GetCanEditColor() const {
    return canEditColor_;
}

TypeKey ITwEmColor::StaticType() {
    return TypeKeyOf<ITwEmColor>();
}

const char* ITwEmColor::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmColor";
}
