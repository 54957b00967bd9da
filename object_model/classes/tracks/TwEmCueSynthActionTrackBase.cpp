#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmCueSynthActionTrackBase::TwEmCueSynthActionTrackBase() {
    SetObjectColor(VyrColor(200, 40, 120, 200));
    SetRegisterdEncodedFileSize(0);
}

TwEmCueSynthActionTrackBase::TwEmCueSynthActionTrackBase(const TwEmCueSynthActionTrackBase& other) = default;
TwEmCueSynthActionTrackBase& TwEmCueSynthActionTrackBase::operator=(
    const TwEmCueSynthActionTrackBase& other) = default;
TwEmCueSynthActionTrackBase::~TwEmCueSynthActionTrackBase() = default;

const char* TwEmCueSynthActionTrackBase::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmCueSynthActionTrackBase::CreateCopy() const {
    return new TwEmCueSynthActionTrackBase(*this);
}
bool TwEmCueSynthActionTrackBase::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmCueSynthActionTrackBase::GetTypeKey() const {
    return TypeKeyOf<TwEmCueSynthActionTrackBase>();
}

bool TwEmCueSynthActionTrackBase::CanDelete() const {
    return true;
}
bool TwEmCueSynthActionTrackBase::CanMove() const {
    return true;
}
bool TwEmCueSynthActionTrackBase::CanCopy() const {
    return true;
}
bool TwEmCueSynthActionTrackBase::CanRename() const {
    return true;
}

const bool& TwEmCueSynthActionTrackBase::GetCanEditColor() const {
    return actionCanEditColor_;
}
const float& TwEmCueSynthActionTrackBase::GetBiquadFreq() const {
    return actionBiquadFreq_;
}
const std::string& TwEmCueSynthActionTrackBase::GetBusSendExName0() const {
    return actionBusSendExNames_[0];
}
const std::string& TwEmCueSynthActionTrackBase::GetBusSendExName1() const {
    return actionBusSendExNames_[1];
}
const std::string& TwEmCueSynthActionTrackBase::GetBusSendExName2() const {
    return actionBusSendExNames_[2];
}
const std::string& TwEmCueSynthActionTrackBase::GetBusSendExName3() const {
    return actionBusSendExNames_[3];
}
const std::string& TwEmCueSynthActionTrackBase::GetBusSendExName4() const {
    return actionBusSendExNames_[4];
}
const std::string& TwEmCueSynthActionTrackBase::GetBusSendExName5() const {
    return actionBusSendExNames_[5];
}
const std::string& TwEmCueSynthActionTrackBase::GetBusSendExName6() const {
    return actionBusSendExNames_[6];
}
const std::string& TwEmCueSynthActionTrackBase::GetBusSendExName7() const {
    return actionBusSendExNames_[7];
}
std::string TwEmCueSynthActionTrackBase::MapBusKey(const std::string&) const {
    return std::string();
}

TypeKey TwEmCueSynthActionTrackBase::StaticType() {
    return TypeKeyOf<TwEmCueSynthActionTrackBase>();
}
const char* TwEmCueSynthActionTrackBase::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCueSynthActionTrackBase";
}
const char* TwEmCueSynthActionTrackBase::StaticBaseName() {
    return "CueSynthActionTrackBase";
}
Pelago2Object* TwEmCueSynthActionTrackBase::Create() {
    return new TwEmCueSynthActionTrackBase();
}
