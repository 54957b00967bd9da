#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmActionSetSelectorLabel::TwEmActionSetSelectorLabel() {
    SetActionType(Actions::SetSelectorLabel);
    SetObjectColor(VyrColor(255, 65, 105, 225));
}

TwEmActionSetSelectorLabel::TwEmActionSetSelectorLabel(const TwEmActionSetSelectorLabel& other) = default;
TwEmActionSetSelectorLabel& TwEmActionSetSelectorLabel::operator=(const TwEmActionSetSelectorLabel& other) =
    default;
TwEmActionSetSelectorLabel::~TwEmActionSetSelectorLabel() = default;

const char* TwEmActionSetSelectorLabel::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmActionSetSelectorLabel::CreateCopy() const {
    return new TwEmActionSetSelectorLabel(*this);
}
bool TwEmActionSetSelectorLabel::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmActionSetSelectorLabel::GetTypeKey() const {
    return TypeKeyOf<TwEmActionSetSelectorLabel>();
}

bool TwEmActionSetSelectorLabel::CanDelete() const {
    return true;
}
bool TwEmActionSetSelectorLabel::CanMove() const {
    return false;
}
bool TwEmActionSetSelectorLabel::CanCopy() const {
    return true;
}
bool TwEmActionSetSelectorLabel::CanRename() const {
    return true;
}

TypeKey TwEmActionSetSelectorLabel::StaticType() {
    return TypeKeyOf<TwEmActionSetSelectorLabel>();
}
const char* TwEmActionSetSelectorLabel::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmActionSetSelectorLabel";
}
const char* TwEmActionSetSelectorLabel::StaticBaseName() {
    return "SetSelectorLabel";
}
Pelago2Object* TwEmActionSetSelectorLabel::Create() {
    return new TwEmActionSetSelectorLabel();
}
