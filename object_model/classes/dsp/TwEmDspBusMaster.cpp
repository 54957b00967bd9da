#include "object_model/classes/dsp/TwEmDspBusMaster.h"

#include "object_model/classes/project/ProjectLookup.h"
#include "object_model/classes/project/TwEmProjectV2.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmDspBusMaster::TwEmDspBusMaster() {
    SetDisplayName("MasterOut");
    SetObjectColor(VyrColor(255, 112, 48, 57));
}

TwEmDspBusMaster::TwEmDspBusMaster(const TwEmDspBusMaster& other) = default;
TwEmDspBusMaster& TwEmDspBusMaster::operator=(const TwEmDspBusMaster& other) = default;
TwEmDspBusMaster::~TwEmDspBusMaster() = default;

const char* TwEmDspBusMaster::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmDspBusMaster::CreateCopy() const {
    return new TwEmDspBusMaster(*this);
}
bool TwEmDspBusMaster::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmDspBusMaster::GetTypeKey() const {
    return TypeKeyOf<TwEmDspBusMaster>();
}

namespace {

constexpr const char* kMasterOutName = "MasterOut";

}  // namespace

bool TwEmDspBusMaster::CanDelete() const {
    return GetDisplayName() != kMasterOutName;
}
bool TwEmDspBusMaster::CanMove() const {
    return GetDisplayName() != kMasterOutName;
}
bool TwEmDspBusMaster::CanCopy() const {
    return true;
}
bool TwEmDspBusMaster::CanRename() const {
    return GetDisplayName() != kMasterOutName;
}

bool TwEmDspBusMaster::IsFieldVisible(const std::string& key) const {
    if (key == "BusOutputType" || key == "IsEnableRestrictedOption" || key == "FallbackMasterBus") {
        const TwEmProjectV2* project = FindProjectOfTree(this);
        return project != nullptr &&
               project->GetMixerOperationMethod() == TwEmProjectV2::MixerOperationMethod::MultiOutputBus;
    }
    return TwEmBase::IsFieldVisible(key);
}

bool TwEmDspBusMaster::IsFieldEditable(const std::string& key) const {
    const bool masterKey = key == "BusConfigType" || key == "BusOutputType" ||
                           key == "IsEnableRestrictedOption" || key == "FallbackMasterBus";
    if (!masterKey) {
        return TwEmDspBus::IsFieldEditable(key);
    }
    const TwEmProjectV2* project = FindProjectOfTree(this);
    if (project != nullptr &&
        project->GetMixerOperationMethod() == TwEmProjectV2::MixerOperationMethod::MultiMixer) {
        return false;
    }
    if (key == "FallbackMasterBus") {
        const auto configuration = static_cast<std::int32_t>(GetBusConfigType());
        return configuration >= 16 && configuration <= 19;
    }
    if (key == "BusOutputType") {
        return GetDisplayName() != kMasterOutName;
    }
    if (key == "BusConfigType") {
        const auto output = static_cast<std::int32_t>(GetBusOutputType());
        return !(output == 2 || output == 3 || output == 4 || output == 6);
    }
    return true;
}

TypeKey TwEmDspBusMaster::StaticType() {
    return TypeKeyOf<TwEmDspBusMaster>();
}
const char* TwEmDspBusMaster::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmDspBusMaster";
}
const char* TwEmDspBusMaster::StaticBaseName() {
    return "MasterOut";
}
Pelago2Object* TwEmDspBusMaster::Create() {
    return new TwEmDspBusMaster();
}
