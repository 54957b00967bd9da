#include "object_model/classes/actions/TwEmActionSetGlobalReferenceLabel.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmActionSetGlobalReferenceLabel::TwEmActionSetGlobalReferenceLabel() {
    SetActionType(Actions::SetGlobalReferenceLabel);
    SetObjectColor(VyrColor(255, 65, 105, 225));
}

TwEmActionSetGlobalReferenceLabel::TwEmActionSetGlobalReferenceLabel(
    const TwEmActionSetGlobalReferenceLabel& other) = default;
TwEmActionSetGlobalReferenceLabel& TwEmActionSetGlobalReferenceLabel::operator=(
    const TwEmActionSetGlobalReferenceLabel& other) = default;
TwEmActionSetGlobalReferenceLabel::~TwEmActionSetGlobalReferenceLabel() = default;

const char* TwEmActionSetGlobalReferenceLabel::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmActionSetGlobalReferenceLabel::CreateCopy() const {
    return new TwEmActionSetGlobalReferenceLabel(*this);
}
bool TwEmActionSetGlobalReferenceLabel::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmActionSetGlobalReferenceLabel::GetTypeKey() const {
    return TypeKeyOf<TwEmActionSetGlobalReferenceLabel>();
}

bool TwEmActionSetGlobalReferenceLabel::CanDelete() const {
    return true;
}
bool TwEmActionSetGlobalReferenceLabel::CanMove() const {
    return false;
}
bool TwEmActionSetGlobalReferenceLabel::CanCopy() const {
    return true;
}
bool TwEmActionSetGlobalReferenceLabel::CanRename() const {
    return true;
}

TypeKey TwEmActionSetGlobalReferenceLabel::StaticType() {
    return TypeKeyOf<TwEmActionSetGlobalReferenceLabel>();
}
const char* TwEmActionSetGlobalReferenceLabel::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel";
}
const char* TwEmActionSetGlobalReferenceLabel::StaticBaseName() {
    return "SetGlobalLabel";
}
Pelago2Object* TwEmActionSetGlobalReferenceLabel::Create() {
    return new TwEmActionSetGlobalReferenceLabel();
}
