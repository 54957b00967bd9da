#include "object_model/classes/cues/TwEmCueSynthLinkBase.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmCueSynthLinkBase::TwEmCueSynthLinkBase() {
    SetBusSendExUseFlag0(false);
}

TwEmCueSynthLinkBase::TwEmCueSynthLinkBase(const TwEmCueSynthLinkBase& other) = default;
TwEmCueSynthLinkBase& TwEmCueSynthLinkBase::operator=(const TwEmCueSynthLinkBase& other) = default;
TwEmCueSynthLinkBase::~TwEmCueSynthLinkBase() = default;

const char* TwEmCueSynthLinkBase::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmCueSynthLinkBase::CreateCopy() const {
    return new TwEmCueSynthLinkBase(*this);
}
bool TwEmCueSynthLinkBase::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmCueSynthLinkBase::GetTypeKey() const {
    return TypeKeyOf<TwEmCueSynthLinkBase>();
}

bool TwEmCueSynthLinkBase::CanDelete() const {
    return true;
}
bool TwEmCueSynthLinkBase::CanMove() const {
    return true;
}
bool TwEmCueSynthLinkBase::CanCopy() const {
    return true;
}
bool TwEmCueSynthLinkBase::CanRename() const {
    return true;
}

const float& TwEmCueSynthLinkBase::GetBiquadFreq() const {
    return linkBiquadFreq_;
}

TypeKey TwEmCueSynthLinkBase::StaticType() {
    return TypeKeyOf<TwEmCueSynthLinkBase>();
}
const char* TwEmCueSynthLinkBase::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCueSynthLinkBase";
}
const char* TwEmCueSynthLinkBase::StaticBaseName() {
    return "CueSynthLinkBase";
}
Pelago2Object* TwEmCueSynthLinkBase::Create() {
    return new TwEmCueSynthLinkBase();
}
