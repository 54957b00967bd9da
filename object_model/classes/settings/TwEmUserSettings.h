#pragma once

#include <string>
#include <utility>

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmBusMap;
class TwEmDspSetting;
class TwEmDspSettingSnapshot;
class TwEmLanguageSetting;
class TwEmTargetConfigBase;
class TwEmWorkUnit;

// One user's working state and build preferences for a project: current work unit, DSP setting and
// snapshot, target configurations, language setting and bus map; build outputs and post-process;
// version-control and preview options. Kept in its own file ("UserSettingsFilePath"). The object
// references are non-owning pointers into the same project tree; copies share them.
class TwEmUserSettings : public TwEmBase, public ITwEmFileInfo {
public:
    using ConnectionMode = Vyrco::Zqv2::VyrTonweave::TwObjects::ConnectionMode;
    enum class SelectPreviewType : std::int32_t { None = 0, Play = 1, StopAndPlay = 2 };

    // The post-process arguments of a new project: the build output path and the post-process output
    // file path, each quoted.
    static constexpr const char* kDefaultPostProcessOption = "\"%QSKPATH%\" \"%OUTPUT%\"";

    // The defaults of the member table, empty version texts, expanded.
    TwEmUserSettings();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmUserSettings(const TwEmUserSettings& other);
    TwEmUserSettings& operator=(const TwEmUserSettings& other);
    ~TwEmUserSettings() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmUserSettings".
    const char* GetTypeName() const override;
    // A new TwEmUserSettings made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May not be deleted, moved, copied or renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;

    TwEmDspSettingSnapshot* const& GetCurrentPassThroughSnapshot() const {
        return currentPassThroughSnapshot_;
    }
    void SetCurrentPassThroughSnapshot(TwEmDspSettingSnapshot* value) { currentPassThroughSnapshot_ = value; }
    const bool& GetIncludeRelatedCuesInCuePreview() const { return includeRelatedCuesInCuePreview_; }
    void SetIncludeRelatedCuesInCuePreview(bool value) { includeRelatedCuesInCuePreview_ = value; }
    const bool& GetHrtfQdpRebuildFlag() const { return hrtfQdpRebuildFlag_; }
    void SetHrtfQdpRebuildFlag(bool value) { hrtfQdpRebuildFlag_ = value; }
    // The four read-only paths; their setters are for the project reader and generator.
    const std::string& GetUserSettingsFilePath() const { return userSettingsFilePath_; }
    void SetUserSettingsFilePath(std::string value) { userSettingsFilePath_ = std::move(value); }
    const std::string& GetBounceOutputPath() const { return bounceOutputPath_; }
    void SetBounceOutputPath(std::string value) { bounceOutputPath_ = std::move(value); }
    const std::string& GetBuildRootPath() const { return buildRootPath_; }
    void SetBuildRootPath(std::string value) { buildRootPath_ = std::move(value); }
    const std::string& GetBuildRootAbsolutePath() const { return buildRootAbsolutePath_; }
    void SetBuildRootAbsolutePath(std::string value) { buildRootAbsolutePath_ = std::move(value); }
    const std::string& GetCacheDirectory() const { return cacheDirectory_; }
    void SetCacheDirectory(std::string value) { cacheDirectory_ = std::move(value); }
    const std::string& GetRecentProjectPaths() const { return recentProjectPaths_; }
    void SetRecentProjectPaths(std::string value) { recentProjectPaths_ = std::move(value); }
    TwEmDspSetting* const& GetCurrentDspSetting() const { return currentDspSetting_; }
    void SetCurrentDspSetting(TwEmDspSetting* value) { currentDspSetting_ = value; }
    TwEmDspSettingSnapshot* const& GetCurrentDspSettingSnapshot() const { return currentDspSettingSnapshot_; }
    void SetCurrentDspSettingSnapshot(TwEmDspSettingSnapshot* value) { currentDspSettingSnapshot_ = value; }
    TwEmTargetConfigBase* const& GetCurrentTargetConfig() const { return currentTargetConfig_; }
    void SetCurrentTargetConfig(TwEmTargetConfigBase* value) { currentTargetConfig_ = value; }
    TwEmTargetConfigBase* const& GetCurrentPreviewTargetConfig() const { return currentPreviewTargetConfig_; }
    void SetCurrentPreviewTargetConfig(TwEmTargetConfigBase* value) { currentPreviewTargetConfig_ = value; }
    TwEmWorkUnit* const& GetCurrentWorkUnit() const { return currentWorkUnit_; }
    void SetCurrentWorkUnit(TwEmWorkUnit* value) { currentWorkUnit_ = value; }
    const std::string& GetLastOpenedWorkUnitName() const { return lastOpenedWorkUnitName_; }
    void SetLastOpenedWorkUnitName(std::string value) { lastOpenedWorkUnitName_ = std::move(value); }
    TwEmLanguageSetting* const& GetCurrentLanguageSetting() const { return currentLanguageSetting_; }
    void SetCurrentLanguageSetting(TwEmLanguageSetting* value) { currentLanguageSetting_ = value; }
    const bool& GetUnityInfoOutputFlag() const { return unityInfoOutputFlag_; }
    void SetUnityInfoOutputFlag(bool value) { unityInfoOutputFlag_ = value; }
    const bool& GetJsonOutputFlag() const { return jsonOutputFlag_; }
    void SetJsonOutputFlag(bool value) { jsonOutputFlag_ = value; }
    const bool& GetCueSheetHierarchyOutputFlag() const { return cueSheetHierarchyOutputFlag_; }
    void SetCueSheetHierarchyOutputFlag(bool value) { cueSheetHierarchyOutputFlag_ = value; }
    const bool& GetCsHeaderOutputFlag() const { return csHeaderOutputFlag_; }
    void SetCsHeaderOutputFlag(bool value) { csHeaderOutputFlag_ = value; }
    const ConnectionMode& GetCurrentConnectionMode() const { return currentConnectionMode_; }
    void SetCurrentConnectionMode(ConnectionMode value) { currentConnectionMode_ = value; }
    const bool& GetMakeInGameQskFlag() const { return makeInGameQskFlag_; }
    void SetMakeInGameQskFlag(bool value) { makeInGameQskFlag_ = value; }
    const bool& GetBuildListShowAll() const { return buildListShowAll_; }
    void SetBuildListShowAll(bool value) { buildListShowAll_ = value; }
    const bool& GetQskInfoFileOutputFlag() const { return qskInfoFileOutputFlag_; }
    void SetQskInfoFileOutputFlag(bool value) { qskInfoFileOutputFlag_ = value; }
    const bool& GetQgnOutputFlag() const { return qgnOutputFlag_; }
    void SetQgnOutputFlag(bool value) { qgnOutputFlag_ = value; }
    const bool& GetQgnHeaderWithDatetimeFlag() const { return qgnHeaderWithDatetimeFlag_; }
    void SetQgnHeaderWithDatetimeFlag(bool value) { qgnHeaderWithDatetimeFlag_ = value; }
    const bool& GetQgnHeaderWithFullPathFlag() const { return qgnHeaderWithFullPathFlag_; }
    void SetQgnHeaderWithFullPathFlag(bool value) { qgnHeaderWithFullPathFlag_ = value; }
    const bool& GetVersionControlIncludeChildItem() const { return versionControlIncludeChildItem_; }
    void SetVersionControlIncludeChildItem(bool value) { versionControlIncludeChildItem_ = value; }
    const bool& GetVersionControlIncludeAllItemsOfWu() const { return versionControlIncludeAllItemsOfWu_; }
    void SetVersionControlIncludeAllItemsOfWu(bool value) { versionControlIncludeAllItemsOfWu_ = value; }
    const bool& GetVersionControlLockWhenSaved() const { return versionControlLockWhenSaved_; }
    void SetVersionControlLockWhenSaved(bool value) { versionControlLockWhenSaved_ = value; }
    const bool& GetVersionControlCommitWhenClose() const { return versionControlCommitWhenClose_; }
    void SetVersionControlCommitWhenClose(bool value) { versionControlCommitWhenClose_ = value; }
    const bool& GetPostProcessUse() const { return postProcessUse_; }
    void SetPostProcessUse(bool value) { postProcessUse_ = value; }
    const std::string& GetPostProcessOption() const { return postProcessOption_; }
    void SetPostProcessOption(std::string value) { postProcessOption_ = std::move(value); }
    const bool& GetPostProcessShowToolWindow() const { return postProcessShowToolWindow_; }
    void SetPostProcessShowToolWindow(bool value) { postProcessShowToolWindow_ = value; }
    const std::string& GetPostProcessExecutePath() const { return postProcessExecutePath_; }
    void SetPostProcessExecutePath(std::string value) { postProcessExecutePath_ = std::move(value); }
    const std::string& GetPostProcessOutputQskPath() const { return postProcessOutputQskPath_; }
    void SetPostProcessOutputQskPath(std::string value) { postProcessOutputQskPath_ = std::move(value); }
    const std::string& GetPostProcessOutputFilePath() const { return postProcessOutputFilePath_; }
    void SetPostProcessOutputFilePath(std::string value) { postProcessOutputFilePath_ = std::move(value); }
    const bool& GetSingleCueBuildPreviewFlag() const { return singleCueBuildPreviewFlag_; }
    void SetSingleCueBuildPreviewFlag(bool value) { singleCueBuildPreviewFlag_ = value; }
    const bool& GetSinglePlayerPreviewFlag() const { return singlePlayerPreviewFlag_; }
    void SetSinglePlayerPreviewFlag(bool value) { singlePlayerPreviewFlag_ = value; }
    const SelectPreviewType& GetSelectPreviewType() const { return selectPreviewType_; }
    void SetSelectPreviewType(SelectPreviewType value) { selectPreviewType_ = value; }
    const bool& GetAutoRepreviewFlag() const { return autoRepreviewFlag_; }
    void SetAutoRepreviewFlag(bool value) { autoRepreviewFlag_ = value; }
    virtual TwEmBusMap* const& GetCurrentBusMap() const;
    virtual void SetCurrentBusMap(TwEmBusMap* value);
    const std::string& GetCurrentDefaultValuePresetName() const { return currentDefaultValuePresetName_; }
    void SetCurrentDefaultValuePresetName(std::string value) {
        currentDefaultValuePresetName_ = std::move(value);
    }
    // "None"; the current DSP setting's name; or that name, "/" and the current snapshot's name.
    const std::string& GetCurrentDspSettingString() const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "UserSettings".
    static const char* StaticBaseName();
    // new TwEmUserSettings; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    TwEmDspSettingSnapshot* currentPassThroughSnapshot_ = nullptr;
    bool includeRelatedCuesInCuePreview_ = true;
    bool hrtfQdpRebuildFlag_ = false;
    std::string userSettingsFilePath_;
    std::string bounceOutputPath_;
    std::string buildRootPath_;
    std::string buildRootAbsolutePath_;
    std::string cacheDirectory_;
    std::string recentProjectPaths_;
    mutable std::string currentDspSettingString_;
    TwEmDspSetting* currentDspSetting_ = nullptr;
    TwEmDspSettingSnapshot* currentDspSettingSnapshot_ = nullptr;
    TwEmTargetConfigBase* currentTargetConfig_ = nullptr;
    TwEmTargetConfigBase* currentPreviewTargetConfig_ = nullptr;
    TwEmWorkUnit* currentWorkUnit_ = nullptr;
    std::string lastOpenedWorkUnitName_;
    TwEmLanguageSetting* currentLanguageSetting_ = nullptr;
    bool unityInfoOutputFlag_ = false;
    bool jsonOutputFlag_ = false;
    bool cueSheetHierarchyOutputFlag_ = true;
    bool csHeaderOutputFlag_ = false;
    ConnectionMode currentConnectionMode_ = ConnectionMode::connectionMode_Preview;
    bool makeInGameQskFlag_ = false;
    bool buildListShowAll_ = true;
    bool qskInfoFileOutputFlag_ = false;
    bool qgnOutputFlag_ = true;
    bool qgnHeaderWithDatetimeFlag_ = false;
    bool qgnHeaderWithFullPathFlag_ = false;
    bool versionControlIncludeChildItem_ = true;
    bool versionControlIncludeAllItemsOfWu_ = false;
    bool versionControlLockWhenSaved_ = false;
    bool versionControlCommitWhenClose_ = false;
    bool postProcessUse_ = false;
    std::string postProcessOption_ = kDefaultPostProcessOption;
    bool postProcessShowToolWindow_ = true;
    std::string postProcessExecutePath_;
    std::string postProcessOutputQskPath_;
    std::string postProcessOutputFilePath_;
    bool singleCueBuildPreviewFlag_ = true;
    bool singlePlayerPreviewFlag_ = false;
    SelectPreviewType selectPreviewType_ = SelectPreviewType::None;
    bool autoRepreviewFlag_ = false;
    TwEmBusMap* currentBusMap_ = nullptr;
    std::string currentDefaultValuePresetName_ = "Default";
};
