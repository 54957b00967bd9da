#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/base/VariantReading.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/utilities/ChannelConfigurationUtility.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

using namespace Vyrco::Pelago;

namespace {

using Port = TwEmWaveformEncodeParamCommon::MaterialOutputPortType;

constexpr const char* kDefaultHrtf = "Default";
constexpr const char* kNoHrtf = "None";

bool IsRazivProject(const TwEmProjectV2* project) {
    return project != nullptr &&
           project->GetSoftwareBinauralizerType() == TwEmProjectV2::SpatializerType::Raziv_uV;
}

bool IsMultiOutputBus(const TwEmProjectV2* project) {
    return project->GetMixerOperationMethod() == TwEmProjectV2::MixerOperationMethod::MultiOutputBus;
}

// The project object: the direct child of the tree's root that is exactly a TwEmProjectV2; null when
// the object is in no project (a default object, a detached copy).
const TwEmProjectV2* FindProject(const Pelago2Object* object) {
    const Pelago2Object* root = object;
    while (root->GetParent() != nullptr) {
        root = root->GetParent();
    }
    for (const Pelago2Object* child = root->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetTypeKey() == TwEmProjectV2::StaticType()) {
            return static_cast<const TwEmProjectV2*>(child);
        }
    }
    return nullptr;
}

// The waveform's own configuration unless it is unset and a project can say.
std::int32_t EffectiveChannelConfiguration(const TwEmWaveform& waveform, const TwEmProjectV2* project) {
    const auto own = static_cast<std::int32_t>(waveform.GetChannelConfiguration());
    constexpr auto kNone = static_cast<std::int32_t>(TwEmWaveform::ChannelConfiguration::None);
    constexpr auto kDefault = static_cast<std::int32_t>(TwEmWaveform::ChannelConfiguration::Default);
    if ((own != kNone && own != kDefault) || project == nullptr) {
        return own;
    }
    return static_cast<std::int32_t>(project->GetChannelConfigurationForChannels(waveform.GetChannels()));
}

// Ambisonics or 7.1.4 for a waveform whose effective configuration is one; Unset otherwise.
Port PortOfChannelConfiguration(const Pelago2Object* object, const TwEmProjectV2* project) {
    if (object->GetTypeKey() != TwEmWaveform::StaticType()) {
        return Port::Unset;
    }
    const std::int32_t configuration =
        EffectiveChannelConfiguration(static_cast<const TwEmWaveform&>(*object), project);
    if (TwChannelConfigurationUtility::IsAmbisonicsChannelConfiguration(configuration)) {
        return Port::Ambisonics;
    }
    if (TwChannelConfigurationUtility::IsSevenOneFourChannelConfiguration(configuration)) {
        return Port::Ch7_1_4;
    }
    return Port::Unset;
}

// The output device category a waveform folder or waveform holds (Default for other objects).
std::int32_t DeviceCategoryOf(const Pelago2Object* object) {
    if (const auto* folder = dynamic_cast<const TwEmWaveformFolder*>(object)) {
        return static_cast<std::int32_t>(folder->GetOutputDeviceCategory());
    }
    if (const auto* waveform = dynamic_cast<const TwEmWaveform*>(object)) {
        return static_cast<std::int32_t>(waveform->GetOutputDeviceCategory());
    }
    return -1;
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

bool TwEmWaveformEncodeParamCommon::IsHrtfApplicable(const TwEmProjectV2* project) const {
    if (project == nullptr) {
        return true;
    }
    if (!IsMultiOutputBus(project)) {
        return ResolveOutputPort() == Port::OBA;
    }
    // Waveform folders and waveforms carry the device category; Default defers to the nearest folder
    // above that says otherwise.
    constexpr auto kCategoryDefault =
        static_cast<std::int32_t>(TwEmWaveformFolder::TwOutputDeviceCategory::outputDeviceCategory_Default);
    constexpr auto kCategoryOba =
        static_cast<std::int32_t>(TwEmWaveformFolder::TwOutputDeviceCategory::outputDeviceCategory_OBA);
    for (const Pelago2Object* object = this; object != nullptr; object = object->GetParent()) {
        const std::int32_t category = DeviceCategoryOf(object);
        if (category != kCategoryDefault) {
            return category == kCategoryOba;
        }
    }
    return false;
}

std::string TwEmWaveformEncodeParamCommon::GetInheritedHrtfType() const {
    const TwEmProjectV2* project = FindProject(this);
    if (project == nullptr) {
        return kNoHrtf;
    }
    if (!IsMultiOutputBus(project)) {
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
    const TwEmProjectV2* project = FindProject(this);
    std::string result = kNoHrtf;
    if (IsRazivProject(project)) {
        result = project->GetHrtfType();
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
    while (object != nullptr && object->GetTypeKey() != TwEmTonweaveV2Root::StaticType()) {
        object = object->GetParent();
    }
    if (object == nullptr) {
        return LoopInterpretation::UseAllMarkers;
    }
    const TwEmProjectV2* project = FindProject(object);
    if (project != nullptr && project->GetLoopInterpretation() != LoopInterpretation::Default) {
        return project->GetLoopInterpretation();
    }
    return LoopInterpretation::UseAllMarkers;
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
    const TwEmProjectV2* project = FindProject(this);
    return IsRazivProject(project) && IsHrtfApplicable(project);
}

bool TwEmWaveformEncodeParamCommon::IsFieldVisible(const std::string& key) const {
    if (key != "OutputPort" && key != "OutputPortActual") {
        return TwEmBase::IsFieldVisible(key);
    }
    const TwEmProjectV2* project = FindProject(this);
    return project == nullptr || !IsMultiOutputBus(project);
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
