#pragma once

#include "object_framework/values/VyrUuid.h"
#include "object_model/classes/base/EmClassIdentity.h"

class TwEmTargetConfigBase;
class TwEmTargetPreviewSettingBase;

// One entry of the preview map: pairs a target configuration with its preview setting, both by
// reference (in memory only, not owned) and by unique id (stored). Setting a reference leaves the
// matching id alone and the other way round: the relink step binds the references from the ids after
// loading, and whoever creates an entry sets both.
class TwEmTargetPreviewSettingMap : public TwEmBase {
public:
    // No references; two fresh, unrelated ids.
    TwEmTargetPreviewSettingMap();
    TwEmTargetPreviewSettingMap(const TwEmTargetPreviewSettingMap& other);
    TwEmTargetPreviewSettingMap& operator=(const TwEmTargetPreviewSettingMap& other);
    ~TwEmTargetPreviewSettingMap() override;

    VYR_EM_CLASS_IDENTITY(TwEmTargetPreviewSettingMap)
    // May be deleted and renamed; not moved or copied.
    VYR_EM_CLASS_PREDICATES

    // The type key of the referenced target's most derived class; the key of no type (void) without a
    // target. Recomputed on every call. Any thread over an unchanging object.
    const Vyrco::Reflection::TypeKey& GetTargetConfigType() const;
    TwEmTargetConfigBase* const& GetTargetConfig() const { return targetConfig_; }
    void SetTargetConfig(TwEmTargetConfigBase* target) { targetConfig_ = target; }
    const Vyrco::vyr_uuid& GetTargetConfigUniqId() const { return targetConfigUniqId_; }
    void SetTargetConfigUniqId(Vyrco::vyr_uuid id) { targetConfigUniqId_ = id; }
    TwEmTargetPreviewSettingBase* const& GetPreviewSettings() const { return previewSettings_; }
    void SetPreviewSettings(TwEmTargetPreviewSettingBase* settings) { previewSettings_ = settings; }
    const Vyrco::vyr_uuid& GetPreviewSettingsUniqId() const { return previewSettingsUniqId_; }
    void SetPreviewSettingsUniqId(Vyrco::vyr_uuid id) { previewSettingsUniqId_ = id; }

private:
    mutable Vyrco::Reflection::TypeKey targetConfigType_;
    TwEmTargetConfigBase* targetConfig_ = nullptr;
    Vyrco::vyr_uuid targetConfigUniqId_;
    TwEmTargetPreviewSettingBase* previewSettings_ = nullptr;
    Vyrco::vyr_uuid previewSettingsUniqId_;
};

// The folder of preview-map entries (kept below the project's user settings). Registers no fields.
class TwEmTargetPreviewSettingMapFolder : public TwEmBase {
public:
    TwEmTargetPreviewSettingMapFolder();
    TwEmTargetPreviewSettingMapFolder(const TwEmTargetPreviewSettingMapFolder& other);
    TwEmTargetPreviewSettingMapFolder& operator=(const TwEmTargetPreviewSettingMapFolder& other);
    ~TwEmTargetPreviewSettingMapFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmTargetPreviewSettingMapFolder)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES
};
