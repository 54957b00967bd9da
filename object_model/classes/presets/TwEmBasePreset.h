#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmFileInfo.h"

// A project object that names its own file; the project reader loads presets with the other files.
class TwEmBasePreset : public TwEmBase {
public:
    enum class PresetTypes : std::int32_t { DefaultValue = 0 };

    // DefaultValue, empty file name.
    TwEmBasePreset();
    TwEmBasePreset(const TwEmBasePreset& other);
    TwEmBasePreset& operator=(const TwEmBasePreset& other);
    ~TwEmBasePreset() override;

    VYR_EM_CLASS_IDENTITY(TwEmBasePreset)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES

    const PresetTypes& GetPresetType() const { return presetType_; }
    void SetPresetType(PresetTypes type) { presetType_ = type; }
    const std::string& GetFileName() const { return fileName_; }
    void SetFileName(std::string name) { fileName_ = std::move(name); }

private:
    PresetTypes presetType_ = PresetTypes::DefaultValue;
    std::string fileName_;
};

// The default-value settings preset. Carries file-version information and keeps its display name
// apart from its object name (setting it never renames the object). Starts with "IsEdited" false.
class TwEmDefaultValuePreset : public TwEmBasePreset, public ITwEmFileInfo {
public:
    TwEmDefaultValuePreset();
    TwEmDefaultValuePreset(const TwEmDefaultValuePreset& other);
    TwEmDefaultValuePreset& operator=(const TwEmDefaultValuePreset& other);
    ~TwEmDefaultValuePreset() override;

    VYR_EM_CLASS_IDENTITY(TwEmDefaultValuePreset)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES

    const std::string& GetDisplayName() const override;
    void SetDisplayName(std::string name) override;

private:
    std::string displayName_;
};
