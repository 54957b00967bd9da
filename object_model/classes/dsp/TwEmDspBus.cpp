#include "object_model/classes/dsp/TwEmDspBus.h"

#include "object_model/classes/project/ProjectLookup.h"
#include "object_model/classes/project/TwEmProjectV2.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmDspBus::TwEmDspBus() {
    SetObjectColor(VyrColor(255, 48, 48, 57));
}

TwEmDspBus::TwEmDspBus(const TwEmDspBus& other) = default;
TwEmDspBus& TwEmDspBus::operator=(const TwEmDspBus& other) = default;
TwEmDspBus::~TwEmDspBus() = default;

const char* TwEmDspBus::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmDspBus::CreateCopy() const {
    return new TwEmDspBus(*this);
}
bool TwEmDspBus::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmDspBus::GetTypeKey() const {
    return TypeKeyOf<TwEmDspBus>();
}

bool TwEmDspBus::CanDelete() const {
    return true;
}
bool TwEmDspBus::CanMove() const {
    return false;
}
bool TwEmDspBus::CanCopy() const {
    return true;
}
bool TwEmDspBus::CanRename() const {
    return true;
}

namespace {

bool IsSpatialBusConfiguration(TwEmDspBus::BusConfigurationType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 9 && value <= 19;
}

}  // namespace

std::int32_t TwEmDspBus::GetBusIndex() const {
    const Pelago2Object* parent = GetParent();
    if (parent == nullptr) {
        return -1;
    }
    std::int32_t index = 0;
    for (const Pelago2Object* child = parent->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child == this) {
            return index;
        }
        if (dynamic_cast<const TwEmDspBus*>(child) != nullptr) {
            ++index;
        }
    }
    return -1;
}

bool TwEmDspBus::IsFieldEditable(const std::string& key) const {
    if (key == "BusConfigType" || key == "BusOutputType" || key == "IsEnableRestrictedOption") {
        const TwEmProjectV2* project = FindProjectOfTree(this);
        return project != nullptr &&
               project->GetMixerOperationMethod() == TwEmProjectV2::MixerOperationMethod::MultiOutputBus;
    }
    if (key == "PanEnableFlag" || key == "PanAngle" || key == "PanDistance" || key == "PanVolume") {
        return !IsSpatialBusConfiguration(busConfigType_);
    }
    return TwEmBase::IsFieldEditable(key);
}

bool TwEmDspBus::IsFieldVisible(const std::string& key) const {
    if (key == "BusOutputType" || key == "IsEnableRestrictedOption") {
        return false;
    }
    return TwEmBase::IsFieldVisible(key);
}

TypeKey TwEmDspBus::StaticType() {
    return TypeKeyOf<TwEmDspBus>();
}
const char* TwEmDspBus::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmDspBus";
}
const char* TwEmDspBus::StaticBaseName() {
    return "DspBus";
}
Pelago2Object* TwEmDspBus::Create() {
    return new TwEmDspBus();
}
