#include "object_model/classes/settings/TwEmToolConfig.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmToolConfig::TwEmToolConfig() {
    SetTimebase(TimeBaseType::TimeMS);
    SetBpm(120.0);
    SetBeatNumerator(4);
    SetBeatDenominator(4);
}

TwEmToolConfig::TwEmToolConfig(const TwEmToolConfig& other) = default;
TwEmToolConfig& TwEmToolConfig::operator=(const TwEmToolConfig& other) = default;
TwEmToolConfig::~TwEmToolConfig() = default;

const char* TwEmToolConfig::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmToolConfig::CreateCopy() const {
    return new TwEmToolConfig(*this);
}
bool TwEmToolConfig::CopyValuesFrom(const Pelago2Object* other) {
    if (other == nullptr || other->GetTypeKey() != GetTypeKey()) {
        return false;
    }
    *this = static_cast<const TwEmToolConfig&>(*other);
    return true;
}
const TypeKey& TwEmToolConfig::GetTypeKey() const {
    return TypeKeyOf<TwEmToolConfig>();
}

TypeKey TwEmToolConfig::StaticType() {
    return TypeKeyOf<TwEmToolConfig>();
}
const char* TwEmToolConfig::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmToolConfig";
}
const char* TwEmToolConfig::StaticBaseName() {
    return "ToolConfig";
}
Pelago2Object* TwEmToolConfig::Create() {
    return new TwEmToolConfig();
}
