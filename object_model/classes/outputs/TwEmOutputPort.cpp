#include "object_model/classes/outputs/TwEmOutputPort.h"

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/project/ProjectLookup.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmProjectV2.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmOutputPort::TwEmOutputPort() {}

TwEmOutputPort::TwEmOutputPort(const TwEmOutputPort& other) = default;
TwEmOutputPort& TwEmOutputPort::operator=(const TwEmOutputPort& other) = default;
TwEmOutputPort::~TwEmOutputPort() = default;

const char* TwEmOutputPort::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmOutputPort::CreateCopy() const {
    return new TwEmOutputPort(*this);
}
bool TwEmOutputPort::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmOutputPort::GetTypeKey() const {
    return TypeKeyOf<TwEmOutputPort>();
}

bool TwEmOutputPort::CanMove() const {
    return true;
}

bool TwEmOutputPort::CanDelete() const {
    return !IsReservedPortInUse(this);
}
bool TwEmOutputPort::CanCopy() const {
    return GetReservedNameType(this) == ReservedNameType::None;
}
bool TwEmOutputPort::CanRename() const {
    return GetReservedNameType(this) == ReservedNameType::None;
}

TwEmOutputPort::ReservedNameType TwEmOutputPort::GetReservedNameTypeOfName(const std::string& name) {
    if (name == "_ambisonics" || name == "_reserverd_outputport_ambisonics") {
        return ReservedNameType::Ambisonics;
    }
    if (name == "_7_1_4") {
        return ReservedNameType::_7_1_4;
    }
    if (name == "_object_based_audio") {
        return ReservedNameType::ObjectBasedAudio;
    }
    if (name == "_pass_through") {
        return ReservedNameType::PassThrough;
    }
    if (name == "_vizovo") {
        return ReservedNameType::Vizovo;
    }
    return ReservedNameType::None;
}

TwEmOutputPort::ReservedNameType TwEmOutputPort::GetReservedNameType(const TwEmOutputPort* port) {
    return port == nullptr ? ReservedNameType::None : GetReservedNameTypeOfName(port->GetName());
}

const Pelago2Object* TwEmOutputPort::GetRoot() const {
    const Pelago2Object* root = this;
    while (root->GetParent() != nullptr) {
        root = root->GetParent();
    }
    return root;
}

bool TwEmOutputPort::IsReservedPortInUse(const TwEmOutputPort* port) {
    if (port == nullptr) {
        return false;
    }
    const TwEmProjectV2* project = FindProjectOfTree(port);
    if (project == nullptr) {
        return false;
    }
    switch (GetReservedNameType(port)) {
        case ReservedNameType::Ambisonics:
            return project->GetHighestAmbisonicsConfiguration() != 0;
        case ReservedNameType::_7_1_4:
            return static_cast<std::int32_t>(project->GetChannelConfiguration12()) != 0;
        default:
            return false;
    }
}

int TwEmOutputPort::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    if (key == "DisplayName" || key == "PelagoName") {
        // The legacy ambisonics name stays accepted: older projects carry ports named so.
        const std::string name = value.ToString();
        if (name == "_7_1_4" || name == "_ambisonics" || name == "_object_based_audio" ||
            name == "_pass_through" || name == "_vizovo") {
            return 2;
        }
        return 0;
    }
    if (key == "OutputPortEnableMonauralMix") {
        return outputPortType_ == OutputPortType::Vibration ? 0 : 2;
    }
    return TwEmBase::ValidateFieldValue(key, value);
}

bool TwEmOutputPort::IsFieldVisible(const std::string& key) const {
    const ReservedNameType reserved = GetReservedNameType(this);
    if (key == "DefaultMixer") {
        return reserved == ReservedNameType::PassThrough;
    }
    if (key == "OutputPortEnableMonauralMix") {
        return outputPortType_ == OutputPortType::Vibration;
    }
    if (key == "UseDedicatedMixer") {
        return reserved != ReservedNameType::None;
    }
    if (key == "Fallback") {
        return reserved == ReservedNameType::ObjectBasedAudio;
    }
    return TwEmBase::IsFieldVisible(key);
}

namespace {

// Counts the choices a default-mixer selection offers below `folder`: DSP settings (not entered) and
// sub-folders (entered); snapshots and buses are neither counted nor entered.
int CountMixerChoices(const Pelago2Object* folder) {
    int count = 0;
    for (const Pelago2Object* child = folder->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (dynamic_cast<const TwEmDspSetting*>(child) != nullptr) {
            ++count;
        } else if (IsExactlyStoredType(child, "Vyrco.VyrTonweave.TwCore.TwEmDspSettingSnapshot") ||
                   dynamic_cast<const TwEmDspBus*>(child) != nullptr) {
            continue;
        } else {
            count += 1 + CountMixerChoices(child);
        }
    }
    return count;
}

const Pelago2Object* FindDspSettingFolder(const Pelago2Object* object) {
    for (const Pelago2Object* child = object->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetTypeKey() == TwEmDspSettingFolder::StaticType()) {
            return child;
        }
        if (const Pelago2Object* found = FindDspSettingFolder(child)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

bool TwEmOutputPort::IsFieldEditable(const std::string& key) const {
    const ReservedNameType reserved = GetReservedNameType(this);
    if (key == "OutputPortType") {
        return reserved == ReservedNameType::None;
    }
    if (key == "OutputPortEnableMonauralMix") {
        return outputPortType_ == OutputPortType::Vibration;
    }
    if (key == "EnablePrioritizePlatformFeatures") {
        return reserved == ReservedNameType::Ambisonics;
    }
    if (key == "UseDedicatedMixer") {
        return reserved == ReservedNameType::_7_1_4;
    }
    if (key == "Fallback") {
        return reserved == ReservedNameType::ObjectBasedAudio;
    }
    if (key == "DefaultMixer" && reserved == ReservedNameType::PassThrough && GetDefaultMixer() == nullptr) {
        const Pelago2Object* globals = nullptr;
        for (const Pelago2Object* up = GetParent(); up != nullptr; up = up->GetParent()) {
            if (dynamic_cast<const TwEmGlobalFolder*>(up) != nullptr) {
                globals = up;
                break;
            }
        }
        const Pelago2Object* settings = globals != nullptr ? FindDspSettingFolder(globals) : nullptr;
        return settings != nullptr && CountMixerChoices(settings) >= 2;
    }
    return TwEmBase::IsFieldEditable(key);
}

TypeKey TwEmOutputPort::StaticType() {
    return TypeKeyOf<TwEmOutputPort>();
}
const char* TwEmOutputPort::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmOutputPort";
}
const char* TwEmOutputPort::StaticBaseName() {
    return "OutputPort";
}
Pelago2Object* TwEmOutputPort::Create() {
    return new TwEmOutputPort();
}
