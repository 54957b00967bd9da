#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"

#include <string_view>
#include <typeinfo>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/base/VariantReading.h"
#include "object_model/classes/utilities/ChannelConfigurationUtility.h"

namespace {

using Port = TwEmWaveformEncodeParamCommon::MaterialOutputPortType;
using LoopInterpretationValue = TwEmWaveformEncodeParamCommon::LoopInterpretation;

constexpr const char* kProjectTypeName = "Vyrco.VyrTonweave.TwCore.TwEmProjectV2";
constexpr const char* kRootTypeName = "Vyrco.VyrTonweave.TwCore.TwEmTonweaveV2Root";
constexpr const char* kWaveformTypeName = "Vyrco.VyrTonweave.TwCore.TwEmWaveform";
constexpr const char* kDefaultHrtf = "Default";
constexpr const char* kNoHrtf = "None";

// Fields of the project and waveform classes read here.
constexpr const char* kSoftwareBinauralizerTypeKey = "SoftwareBinauralizerType";
constexpr const char* kProjectHrtfTypeKey = "HrtfType";
constexpr const char* kMixerOperationMethodKey = "MixerOperationMethod";
constexpr const char* kLoopInterpretationKey = "LoopInterpretation";
constexpr const char* kChannelConfigurationKey = "ChannelConfiguration";
constexpr const char* kChannelsKey = "Channels";
constexpr const char* kOutputDeviceCategoryKey = "OutputDeviceCategory";

constexpr std::int32_t kRazivBinauralizer = 3;
constexpr std::int32_t kMultiMixer = 0;
constexpr std::int32_t kMultiOutputBus = 1;
constexpr std::int32_t kChannelConfigurationNone = 0;
constexpr std::int32_t kChannelConfigurationDefault = 2147483647;
constexpr std::int32_t kDeviceCategoryDefault = -1;
constexpr std::int32_t kDeviceCategoryOba = 3;

// The registered field `key` of the object's class, or null (class or field not registered).
const Field* FindRegisteredField(const Pelago2Object* object, std::string_view key) {
    const ClassTypeInfo* info = FindClassTypeInfoPtr(object->GetTypeKey());
    const Field* field = info != nullptr ? info->FindFieldPtr(key) : nullptr;
    return field != nullptr && field->HasGetter() ? field : nullptr;
}

// Reads a whole-number or enumerated field (every enumeration of the model is 32-bit). False when the
// field is missing or of another kind. Never throws.
bool ReadIntegerField(const Pelago2Object* object, std::string_view key, std::int64_t& out) {
    const Field* field = object != nullptr ? FindRegisteredField(object, key) : nullptr;
    if (field == nullptr) {
        return false;
    }
    const TypeKey& type = field->GetType();
    const std::type_info& raw = type.GetRawType();
    try {
        const void* value = field->GetValue(object, type);
        if (type.IsEnum() || raw == typeid(std::int32_t)) {
            out = *static_cast<const std::int32_t*>(value);
        } else if (raw == typeid(std::uint16_t)) {
            out = *static_cast<const std::uint16_t*>(value);
        } else if (raw == typeid(std::uint32_t)) {
            out = *static_cast<const std::uint32_t*>(value);
        } else {
            return false;
        }
    } catch (...) {
        return false;
    }
    return true;
}

bool ReadTextField(const Pelago2Object* object, std::string_view key, std::string& out) {
    const Field* field = object != nullptr ? FindRegisteredField(object, key) : nullptr;
    if (field == nullptr || field->GetType().GetRawType() != typeid(std::string)) {
        return false;
    }
    try {
        out = field->GetValueAs<std::string>(object);
    } catch (...) {
        return false;
    }
    return true;
}

std::int64_t ReadIntegerOr(const Pelago2Object* object, std::string_view key, std::int64_t fallback) {
    std::int64_t value = fallback;
    return ReadIntegerField(object, key, value) ? value : fallback;
}

// The project object: the direct child of the tree's root stored as TwEmProjectV2; null when absent.
const Pelago2Object* FindProject(const Pelago2Object* object) {
    const Pelago2Object* root = object;
    while (root->GetParent() != nullptr) {
        root = root->GetParent();
    }
    for (const Pelago2Object* child = root->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (IsExactlyStoredType(child, kProjectTypeName)) {
            return child;
        }
    }
    return nullptr;
}

// The project's channel configuration for a channel count ("ChannelConfiguration1" …); 0 for counts
// the project does not assign.
std::int32_t ProjectChannelConfiguration(const Pelago2Object* project, std::int64_t channels) {
    static constexpr int kAssignedCounts[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 25, 36, 49, 64};
    for (int count : kAssignedCounts) {
        if (count == channels) {
            const std::string key = std::string(kChannelConfigurationKey) + std::to_string(count);
            return static_cast<std::int32_t>(ReadIntegerOr(project, key, 0));
        }
    }
    return 0;
}

// The waveform's own configuration unless it is unset and a project can say.
std::int32_t EffectiveChannelConfiguration(const Pelago2Object* waveform, const Pelago2Object* project) {
    const auto own = static_cast<std::int32_t>(ReadIntegerOr(waveform, kChannelConfigurationKey, 0));
    if ((own != kChannelConfigurationNone && own != kChannelConfigurationDefault) || project == nullptr) {
        return own;
    }
    return ProjectChannelConfiguration(project, ReadIntegerOr(waveform, kChannelsKey, 0));
}

// Ambisonics or 7.1.4 for a waveform whose effective configuration is one; Unset otherwise.
Port PortOfChannelConfiguration(const Pelago2Object* object, const Pelago2Object* project) {
    if (!IsExactlyStoredType(object, kWaveformTypeName)) {
        return Port::Unset;
    }
    const std::int32_t configuration = EffectiveChannelConfiguration(object, project);
    if (TwChannelConfigurationUtility::IsAmbisonicsChannelConfiguration(configuration)) {
        return Port::Ambisonics;
    }
    if (TwChannelConfigurationUtility::IsSevenOneFourChannelConfiguration(configuration)) {
        return Port::Ch7_1_4;
    }
    return Port::Unset;
}

}  // namespace

TwEmWaveformEncodeParamCommon::TwEmWaveformEncodeParamCommon() = default;
TwEmWaveformEncodeParamCommon::TwEmWaveformEncodeParamCommon(const TwEmWaveformEncodeParamCommon& other) =
    default;
TwEmWaveformEncodeParamCommon& TwEmWaveformEncodeParamCommon::operator=(
    const TwEmWaveformEncodeParamCommon& other) = default;
TwEmWaveformEncodeParamCommon::~TwEmWaveformEncodeParamCommon() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmWaveformEncodeParamCommon, "WaveformEncodeParamCommon")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmWaveformEncodeParamCommon, false, false, false, false)

#define VYR_ENCODE_ACCESSORS(Class, Type, Name, member) \
    const Type& Class::Get##Name() const {              \
        return member;                                  \
    }                                                   \
    void Class::Set##Name(Type value) {                 \
        member = std::move(value);                      \
    }
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParamCommon, TwEmWaveformEncodeParamCommon::StreamType, StreamType,
                     streamType_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParamCommon, TwEmWaveformEncodeParamCommon::EncodeType, EncodeType,
                     encodeType_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParamCommon, TwEmWaveformEncodeParamCommon::EncodeType, EncodeTypeStm,
                     encodeTypeStm_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParamCommon, TwEmWaveformEncodeParamCommon::KlqQuality, KlqQuality,
                     klqQuality_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParamCommon, TwEmWaveformEncodeParamCommon::InputChannelType,
                     InputChannelType, inputChannelType_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParamCommon, bool, BatchConvertEnableFlag, batchConvertEnableFlag_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParamCommon, std::string, BatchConvertFile, batchConvertFile_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParamCommon, bool, PrefetchTimeEnableFlag, prefetchTimeEnableFlag_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParamCommon, std::uint32_t, PrefetchTime, prefetchTime_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParamCommon, TwEmWaveformEncodeParamCommon::LoopInterpretation,
                     LoopInterpretation, loopInterpretation_)

TwEmWaveformEncodeParamCommon::MaterialOutputPortType TwEmWaveformEncodeParamCommon::ResolveOutputPort()
    const {
    const Port fromChannels = PortOfChannelConfiguration(this, FindProject(this));
    if (fromChannels != Port::Unset) {
        return fromChannels;
    }
    const TwEmWaveformEncodeParamCommon* current = this;
    while (current->outputPort_ == Port::Default) {
        current = dynamic_cast<const TwEmWaveformEncodeParamCommon*>(current->GetParent());
        if (current == nullptr) {
            return Port::Unset;
        }
    }
    return current->outputPort_;
}

const TwEmWaveformEncodeParamCommon::MaterialOutputPortType&
TwEmWaveformEncodeParamCommon::GetOutputPortTypeActual() const {
    return StoreIfChanged(outputPortActual_, ResolveOutputPort());
}

bool TwEmWaveformEncodeParamCommon::IsHrtfApplicable(const Pelago2Object* project) const {
    if (project == nullptr) {
        return true;
    }
    if (ReadIntegerOr(project, kMixerOperationMethodKey, kMultiMixer) != kMultiOutputBus) {
        return ResolveOutputPort() == Port::OBA;
    }
    // Waveform folders and waveforms carry the device category; Default defers to the nearest folder
    // above that says otherwise.
    std::int64_t category = kDeviceCategoryDefault;
    for (const Pelago2Object* object = this; object != nullptr; object = object->GetParent()) {
        if (ReadIntegerField(object, kOutputDeviceCategoryKey, category) &&
            category != kDeviceCategoryDefault) {
            return category == kDeviceCategoryOba;
        }
    }
    return false;
}

std::string TwEmWaveformEncodeParamCommon::GetInheritedHrtfType() const {
    const Pelago2Object* project = FindProject(this);
    if (project == nullptr) {
        return kNoHrtf;
    }
    if (ReadIntegerOr(project, kMixerOperationMethodKey, kMultiMixer) == kMultiMixer) {
        const Port port = ResolveOutputPort();
        if (port == Port::PassThrough) {
            return kNoHrtf;
        }
        if (port != Port::OBA) {
            return kDefaultHrtf;
        }
    }
    if (IsHrtfApplicable(project) && hrtfType_ != kDefaultHrtf) {
        return hrtfType_;
    }
    for (auto* parent = dynamic_cast<const TwEmWaveformEncodeParamCommon*>(GetParent()); parent != nullptr;
         parent = dynamic_cast<const TwEmWaveformEncodeParamCommon*>(parent->GetParent())) {
        if (parent->IsHrtfApplicable(project) && parent->hrtfType_ != kDefaultHrtf) {
            return parent->hrtfType_;
        }
    }
    return kDefaultHrtf;
}

const std::string& TwEmWaveformEncodeParamCommon::GetHrtfTypeActual() const {
    const Pelago2Object* project = FindProject(this);
    std::string result = kNoHrtf;
    if (project != nullptr && ReadIntegerOr(project, kSoftwareBinauralizerTypeKey, 0) == kRazivBinauralizer) {
        ReadTextField(project, kProjectHrtfTypeKey, result);
        if (PortOfChannelConfiguration(this, project) == Port::Unset) {
            std::string inherited = GetInheritedHrtfType();
            if (inherited != kDefaultHrtf) {
                result = std::move(inherited);
            }
        }
    }
    return StoreIfChanged(hrtfTypeActual_, std::move(result));
}

TwEmWaveformEncodeParamCommon::LoopInterpretation TwEmWaveformEncodeParamCommon::GetLoopInterpretationActual()
    const {
    const Pelago2Object* object = this;
    LoopInterpretation value = GetLoopInterpretation();
    while (value == LoopInterpretation::Default) {
        object = object->GetParent();
        if (object == nullptr) {
            return LoopInterpretation::UseAllMarkers;
        }
        const auto* params = dynamic_cast<const TwEmWaveformEncodeParamCommon*>(object);
        if (params == nullptr) {
            break;
        }
        value = params->GetLoopInterpretation();
    }
    if (value != LoopInterpretation::Default) {
        return value;
    }
    while (object != nullptr && !IsExactlyStoredType(object, kRootTypeName)) {
        object = object->GetParent();
    }
    if (object == nullptr) {
        return LoopInterpretation::UseAllMarkers;
    }
    const std::int64_t fromProject = ReadIntegerOr(FindProject(object), kLoopInterpretationKey, 0);
    return fromProject != 0 ? static_cast<LoopInterpretation>(fromProject)
                            : LoopInterpretation::UseAllMarkers;
}

int TwEmWaveformEncodeParamCommon::ValidateFieldValue(const std::string& key,
                                                      const Pelago2Variant& value) const {
    if (key != "OutputPort") {
        return TwEmBase::ValidateFieldValue(key, value);
    }
    std::int64_t port = 0;
    if (!TryReadInteger(value, port)) {
        return 1;
    }
    if (port == static_cast<std::int64_t>(Port::Ambisonics) ||
        port == static_cast<std::int64_t>(Port::Ch7_1_4)) {
        return 1;
    }
    return TwEmBase::ValidateFieldValue(key, value);
}

bool TwEmWaveformEncodeParamCommon::IsFieldEditable(const std::string& key) const {
    if (key != "HrtfType") {
        return TwEmBase::IsFieldEditable(key);
    }
    const Pelago2Object* project = FindProject(this);
    return project != nullptr &&
           ReadIntegerOr(project, kSoftwareBinauralizerTypeKey, 0) == kRazivBinauralizer &&
           IsHrtfApplicable(project);
}

bool TwEmWaveformEncodeParamCommon::IsFieldVisible(const std::string& key) const {
    if (key != "OutputPort" && key != "OutputPortActual") {
        return TwEmBase::IsFieldVisible(key);
    }
    const Pelago2Object* project = FindProject(this);
    return project == nullptr || ReadIntegerOr(project, kMixerOperationMethodKey, kMultiMixer) == kMultiMixer;
}

TwEmWaveformEncodeParam::TwEmWaveformEncodeParam() = default;
TwEmWaveformEncodeParam::TwEmWaveformEncodeParam(const TwEmWaveformEncodeParam& other) = default;
TwEmWaveformEncodeParam& TwEmWaveformEncodeParam::operator=(const TwEmWaveformEncodeParam& other) = default;
TwEmWaveformEncodeParam::~TwEmWaveformEncodeParam() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmWaveformEncodeParam, "WaveformEncodeParam")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmWaveformEncodeParam, false, false, false, false)

VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParam, std::int32_t, KlqCutOffFrequency, klqCutOffFrequency_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParam, std::uint32_t, ResamplingRate, resamplingRate_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParam, bool, ReloopEnableFlag, reloopEnableFlag_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParam, TwEmWaveformEncodeParam::LoopType, ReloopType, reloopType_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParam, std::int64_t, ReloopStart, reloopStart_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParam, std::int64_t, ReloopEnd, reloopEnd_)
VYR_ENCODE_ACCESSORS(TwEmWaveformEncodeParam, float, EncodeVolume, encodeVolume_)

const std::int64_t& TwEmWaveformEncodeParam::GetReloopDuration() const {
    return StoreIfChanged(reloopDuration_, reloopEnd_ - reloopStart_);
}
