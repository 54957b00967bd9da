#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"

TwEmWaveformSubFolder::TwEmWaveformSubFolder() {
    SetExpand(false);
    SetOutputPort(MaterialOutputPortType::Default);
    SetOutputDeviceCategory(TwOutputDeviceCategory::outputDeviceCategory_Default);
}
TwEmWaveformSubFolder::TwEmWaveformSubFolder(const TwEmWaveformSubFolder& other) = default;
TwEmWaveformSubFolder& TwEmWaveformSubFolder::operator=(const TwEmWaveformSubFolder& other) = default;
TwEmWaveformSubFolder::~TwEmWaveformSubFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmWaveformSubFolder, "MaterialFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmWaveformSubFolder, true, true, false, true)
