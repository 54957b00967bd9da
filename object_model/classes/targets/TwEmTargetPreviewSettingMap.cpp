#include "object_model/classes/targets/TwEmTargetPreviewSettingMap.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"

using namespace Vyrco::Reflection;

TwEmTargetPreviewSettingMap::TwEmTargetPreviewSettingMap() {
    targetConfigUniqId_.Create();
    previewSettingsUniqId_.Create();
}
TwEmTargetPreviewSettingMap::TwEmTargetPreviewSettingMap(const TwEmTargetPreviewSettingMap& other) = default;
TwEmTargetPreviewSettingMap& TwEmTargetPreviewSettingMap::operator=(
    const TwEmTargetPreviewSettingMap& other) = default;
TwEmTargetPreviewSettingMap::~TwEmTargetPreviewSettingMap() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTargetPreviewSettingMap, "TargetPreviewSettingMap")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTargetPreviewSettingMap, true, false, false, true)

const TypeKey& TwEmTargetPreviewSettingMap::GetTargetConfigType() const {
    return StoreIfChanged(targetConfigType_,
                          targetConfig_ != nullptr ? targetConfig_->GetTypeKey() : TypeKey::Unknown());
}

TwEmTargetPreviewSettingMapFolder::TwEmTargetPreviewSettingMapFolder() = default;
TwEmTargetPreviewSettingMapFolder::TwEmTargetPreviewSettingMapFolder(
    const TwEmTargetPreviewSettingMapFolder& other) = default;
TwEmTargetPreviewSettingMapFolder& TwEmTargetPreviewSettingMapFolder::operator=(
    const TwEmTargetPreviewSettingMapFolder& other) = default;
TwEmTargetPreviewSettingMapFolder::~TwEmTargetPreviewSettingMapFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTargetPreviewSettingMapFolder, "TargetPreviewSettingMapFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTargetPreviewSettingMapFolder, false, false, false, false)
