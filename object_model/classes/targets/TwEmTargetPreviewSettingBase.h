#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"

namespace Vyrco::Reflection {
class ClassTypeInfo;
}

// Common base of the settings for previewing on a target device: which kind of target configuration
// the setting is for, and a text that names the preview target (built by the classes that know an
// address; never written here). Deletable and renamable, not movable or copyable.
class TwEmTargetPreviewSettingBase : public TwEmBase {
public:
    // No configuration kind, empty text.
    TwEmTargetPreviewSettingBase();
    // Shares the configuration-kind description with the source.
    TwEmTargetPreviewSettingBase(const TwEmTargetPreviewSettingBase& other);
    TwEmTargetPreviewSettingBase& operator=(const TwEmTargetPreviewSettingBase& other);
    ~TwEmTargetPreviewSettingBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmTargetPreviewSettingBase)
    // May be deleted and renamed; not moved or copied.
    VYR_EM_CLASS_PREDICATES

    // The reflection description of the target-configuration class (not owned; null when unset).
    virtual const Vyrco::Reflection::ClassTypeInfo* const& GetTargetConfigType() const;
    virtual void SetTargetConfigType(const Vyrco::Reflection::ClassTypeInfo* type);
    // The text naming the preview target. Empty here. Reference valid until the next call.
    virtual const std::string& GetPreviewTargetText() const;

private:
    const Vyrco::Reflection::ClassTypeInfo* targetConfigType_ = nullptr;
    std::string previewTargetText_;
};

// The folder that holds the preview settings. Not deletable, movable, copyable or renamable.
class TwEmTargetPreviewSettingFolder : public TwEmBase {
public:
    TwEmTargetPreviewSettingFolder();
    TwEmTargetPreviewSettingFolder(const TwEmTargetPreviewSettingFolder& other);
    TwEmTargetPreviewSettingFolder& operator=(const TwEmTargetPreviewSettingFolder& other);
    ~TwEmTargetPreviewSettingFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmTargetPreviewSettingFolder)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES
};
