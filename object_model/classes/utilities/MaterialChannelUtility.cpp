#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/utilities/ChannelConfigurationUtility.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

using namespace Vyrco::Pelago;

namespace TwChannelConfigurationUtility {
namespace {

using ChannelConfiguration = Vyrco::Zqv2::VyrTonweave::TwObjects::ChannelConfiguration;
using TwOutputDeviceCategory = Vyrco::Zqv2::VyrTonweave::TwObjects::TwOutputDeviceCategory;

constexpr auto kDeviceCategoryDefault = TwOutputDeviceCategory::outputDeviceCategory_Default;
constexpr auto kDeviceCategoryOba = TwOutputDeviceCategory::outputDeviceCategory_OBA;
constexpr auto kObjectBasedAudioPort = static_cast<TwEmWaveformEncodeParamCommon::MaterialOutputPortType>(4);

// The output device category an object states itself: waveforms and waveform folders (sub-folders
// included) carry one; Default means "inherit".
bool OwnDeviceCategory(const Pelago2Object* object, TwOutputDeviceCategory& category) {
    if (const auto* waveform = dynamic_cast<const TwEmWaveform*>(object)) {
        category = waveform->GetOutputDeviceCategory();
        return category != kDeviceCategoryDefault;
    }
    if (const auto* folder = dynamic_cast<const TwEmWaveformFolder*>(object)) {
        category = folder->GetOutputDeviceCategory();
        return category != kDeviceCategoryDefault;
    }
    return false;
}

}  // namespace

std::int32_t GetChannelConfigurationActual(const TwEmWaveform* waveform, const TwEmProjectV2* project) {
    if (waveform == nullptr) {
        return 0;
    }
    const ChannelConfiguration own = waveform->GetChannelConfiguration();
    if ((own == ChannelConfiguration::Default || own == ChannelConfiguration::None) && project != nullptr) {
        return static_cast<std::int32_t>(
            project->GetChannelConfigurationForChannels(waveform->GetChannels()));
    }
    return static_cast<std::int32_t>(own);
}

bool IsObjectBasedAudioOutput(const TwEmWaveformEncodeParamCommon* encodeParameters,
                              const TwEmProjectV2* project) {
    if (encodeParameters == nullptr || project == nullptr) {
        return true;
    }
    if (project->GetMixerOperationMethod() != TwEmProjectV2::MixerOperationMethod::MultiOutputBus) {
        return encodeParameters->GetOutputPortTypeActual() == kObjectBasedAudioPort;
    }
    TwOutputDeviceCategory category = kDeviceCategoryDefault;
    if (OwnDeviceCategory(encodeParameters, category)) {
        return category == kDeviceCategoryOba;
    }
    for (const Pelago2Object* ancestor = encodeParameters->GetParent(); ancestor != nullptr;
         ancestor = ancestor->GetParent()) {
        if (dynamic_cast<const TwEmWaveformFolder*>(ancestor) != nullptr &&
            OwnDeviceCategory(ancestor, category)) {
            return category == kDeviceCategoryOba;
        }
    }
    return false;
}

}  // namespace TwChannelConfigurationUtility
