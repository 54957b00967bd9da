#include "object_model/classes/presets/TwEmBasePreset.h"

TwEmBasePreset::TwEmBasePreset() = default;
TwEmBasePreset::TwEmBasePreset(const TwEmBasePreset& other) = default;
TwEmBasePreset& TwEmBasePreset::operator=(const TwEmBasePreset& other) = default;
TwEmBasePreset::~TwEmBasePreset() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmBasePreset, "Preset")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmBasePreset, false, false, false, false)

TwEmDefaultValuePreset::TwEmDefaultValuePreset() {
    SetVersionInfo(std::string());
    SetOldVersionInfo(std::string());
    SetVersionInfoV3(std::string());
    SetFormatVersion(std::string());
    SetIsEdited(false);
}
TwEmDefaultValuePreset::TwEmDefaultValuePreset(const TwEmDefaultValuePreset& other) = default;
TwEmDefaultValuePreset& TwEmDefaultValuePreset::operator=(const TwEmDefaultValuePreset& other) = default;
TwEmDefaultValuePreset::~TwEmDefaultValuePreset() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDefaultValuePreset, "DefaultValuePreset")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmDefaultValuePreset, false, false, false, false)

const std::string& TwEmDefaultValuePreset::GetDisplayName() const {
    return displayName_;
}
void TwEmDefaultValuePreset::SetDisplayName(std::string name) {
    displayName_ = std::move(name);
}
