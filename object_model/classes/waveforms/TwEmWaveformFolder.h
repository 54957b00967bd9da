#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"
#include "object_model/enumerations/SharedEnumerations.h"

// The root of the project's materials: the top folder of the material tree. Its encode settings are
// the ones the materials below inherit unless a sub-folder or the material overrides them; it also
// carries the sort order, the output device category materials inherit, the material folder's paths
// and the folder's path on disk for version control. Base of TwEmWaveformSubFolder.
class TwEmWaveformFolder : public TwEmWaveformEncodeParamCommon,
                           public ITwEmFolder,
                           public ITwEmVersionControl {
public:
    using TwOutputDeviceCategory = Vyrco::Zqv2::VyrTonweave::TwObjects::TwOutputDeviceCategory;
    using SortType = Vyrco::Zqv2::VyrTonweave::TwObjects::SortType;

    // Universal output, sorted by name, shown expanded.
    TwEmWaveformFolder();
    TwEmWaveformFolder(const TwEmWaveformFolder& other);
    TwEmWaveformFolder& operator=(const TwEmWaveformFolder& other);
    ~TwEmWaveformFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmWaveformFolder)
    // May be moved; not deleted, copied or renamed.
    VYR_EM_CLASS_PREDICATES

    // The folder's own display name, independent of the tree name.
    const std::string& GetDisplayName() const override;
    void SetDisplayName(std::string name) override;
    // The root has no parent to inherit the output port from: "OutputPort" 0 ("Default") is refused
    // with 1 on the root itself (not on sub-folders). Otherwise the encode parameters' answer. Never
    // throws.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    // The folder's path on disk (SrcFileAbsolutePath).
    const std::string& GetFileManagedByVersionControl() const override;

    virtual const std::string& GetSrcFileAbsolutePath() const;
    virtual void SetSrcFileAbsolutePath(std::string path);

    const TwOutputDeviceCategory& GetOutputDeviceCategory() const { return outputDeviceCategory_; }
    void SetOutputDeviceCategory(TwOutputDeviceCategory value) { outputDeviceCategory_ = value; }
    const bool& GetLanguageUseFlag() const { return languageUseFlag_; }
    void SetLanguageUseFlag(bool value) { languageUseFlag_ = value; }
    const std::string& GetLanguageInfoString() const { return languageInfoString_; }
    void SetLanguageInfoString(std::string value) { languageInfoString_ = std::move(value); }
    const std::string& GetMaterialAbsolutePath() const { return materialAbsolutePath_; }
    void SetMaterialAbsolutePath(std::string value) { materialAbsolutePath_ = std::move(value); }
    const std::string& GetMaterialRelationalPath() const { return materialRelationalPath_; }
    void SetMaterialRelationalPath(std::string value) { materialRelationalPath_ = std::move(value); }
    const SortType& GetSortType() const { return sortType_; }
    void SetSortType(SortType value) { sortType_ = value; }

private:
    TwOutputDeviceCategory outputDeviceCategory_ = TwOutputDeviceCategory::outputDeviceCategory_Omni;
    std::string displayName_;
    bool languageUseFlag_ = false;
    std::string languageInfoString_;
    std::string materialAbsolutePath_;
    std::string materialRelationalPath_;
    SortType sortType_ = static_cast<SortType>(1);
    std::string srcFileAbsolutePath_;
};
