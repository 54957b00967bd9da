#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"

using namespace Vyrco::Graphics;

TwEmDspSettingSnapshot::TwEmDspSettingSnapshot() {
    SetObjectColor(VyrColor(3, 73, 165));
}
TwEmDspSettingSnapshot::TwEmDspSettingSnapshot(const TwEmDspSettingSnapshot& other) = default;
TwEmDspSettingSnapshot& TwEmDspSettingSnapshot::operator=(const TwEmDspSettingSnapshot& other) = default;
TwEmDspSettingSnapshot::~TwEmDspSettingSnapshot() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspSettingSnapshot, "Snapshot")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmDspSettingSnapshot, true, false, true, true)

const bool& TwEmDspSettingSnapshot::GetCanEditColor() const {
    return canEditColor_;
}
