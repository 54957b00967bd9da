#include "object_model/classes/targets/TwEmTargetPreviewSettingBase.h"

using namespace Vyrco::Reflection;

TwEmTargetPreviewSettingBase::TwEmTargetPreviewSettingBase() = default;
TwEmTargetPreviewSettingBase::TwEmTargetPreviewSettingBase(const TwEmTargetPreviewSettingBase& other) =
    default;
TwEmTargetPreviewSettingBase& TwEmTargetPreviewSettingBase::operator=(
    const TwEmTargetPreviewSettingBase& other) = default;
TwEmTargetPreviewSettingBase::~TwEmTargetPreviewSettingBase() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmTargetPreviewSettingBase, "PreviewSetting")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTargetPreviewSettingBase, true, false, false, true)

const ClassTypeInfo* const& TwEmTargetPreviewSettingBase::GetTargetConfigType() const {
    return targetConfigType_;
}
void TwEmTargetPreviewSettingBase::SetTargetConfigType(const ClassTypeInfo* type) {
    targetConfigType_ = type;
}
const std::string& TwEmTargetPreviewSettingBase::GetPreviewTargetText() const {
    return previewTargetText_;
}

TwEmTargetPreviewSettingFolder::TwEmTargetPreviewSettingFolder() = default;
TwEmTargetPreviewSettingFolder::TwEmTargetPreviewSettingFolder(const TwEmTargetPreviewSettingFolder& other) =
    default;
TwEmTargetPreviewSettingFolder& TwEmTargetPreviewSettingFolder::operator=(
    const TwEmTargetPreviewSettingFolder& other) = default;
TwEmTargetPreviewSettingFolder::~TwEmTargetPreviewSettingFolder() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmTargetPreviewSettingFolder, "TargetPreviewSettingFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTargetPreviewSettingFolder, false, false, false, false)
