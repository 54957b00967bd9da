#include "object_model/classes/events/TwEmEventOn.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmEventOn::TwEmEventOn() {
    SetEventType(EventTypes::EventStart);
    SetEventStartTime(0.0);
    SetObjectColor(VyrColor(192, 201, 62, 62));
}

TwEmEventOn::TwEmEventOn(const TwEmEventOn& other) = default;
TwEmEventOn& TwEmEventOn::operator=(const TwEmEventOn& other) = default;
TwEmEventOn::~TwEmEventOn() = default;

const char* TwEmEventOn::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmEventOn::CreateCopy() const {
    return new TwEmEventOn(*this);
}
bool TwEmEventOn::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmEventOn::GetTypeKey() const {
    return TypeKeyOf<TwEmEventOn>();
}

bool TwEmEventOn::CanDelete() const {
    return true;
}
bool TwEmEventOn::CanMove() const {
    return true;
}
bool TwEmEventOn::CanCopy() const {
    return true;
}
bool TwEmEventOn::CanRename() const {
    return true;
}

TypeKey TwEmEventOn::StaticType() {
    return TypeKeyOf<TwEmEventOn>();
}
const char* TwEmEventOn::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmEventOn";
}
const char* TwEmEventOn::StaticBaseName() {
    return "SequenceStartMarker";
}
Pelago2Object* TwEmEventOn::Create() {
    return new TwEmEventOn();
}
