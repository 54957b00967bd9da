#include "object_model/classes/selectors/TwEmSelector.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmSelector::TwEmSelector() {
    SetVariableId(0);
}

TwEmSelector::TwEmSelector(const TwEmSelector& other) = default;
TwEmSelector& TwEmSelector::operator=(const TwEmSelector& other) = default;
TwEmSelector::~TwEmSelector() = default;

const char* TwEmSelector::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmSelector::CreateCopy() const {
    return new TwEmSelector(*this);
}
bool TwEmSelector::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmSelector::GetTypeKey() const {
    return TypeKeyOf<TwEmSelector>();
}

bool TwEmSelector::CanDelete() const {
    return true;
}
bool TwEmSelector::CanMove() const {
    return true;
}
bool TwEmSelector::CanCopy() const {
    return true;
}
bool TwEmSelector::CanRename() const {
    return true;
}

const TwEmSelector::SwitchTypes& TwEmSelector::GetSwitchType() const {
    return selectorSwitchType_;
}

TypeKey TwEmSelector::StaticType() {
    return TypeKeyOf<TwEmSelector>();
}
const char* TwEmSelector::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmSelector";
}
const char* TwEmSelector::StaticBaseName() {
    return "Selector";
}
Pelago2Object* TwEmSelector::Create() {
    return new TwEmSelector();
}
