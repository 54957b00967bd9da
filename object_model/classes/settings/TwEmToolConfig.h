#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/values/VyrColor.h"
#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/enumerations/SharedEnumerations.h"

// The user's preferences for the authoring tool itself (window and view state, units, naming rules,
// folders, MIDI devices, sort orders, colour theme, lip-sync thresholds, default tempo and metre). Not
// part of a project tree: it derives from Pelago2Object directly and has no unique id, predicates or
// per-field hooks. The per-user settings store reads and writes it through its field list. Setters
// store any value unchanged.
class TwEmToolConfig : public Vyrco::Pelago::Pelago2Object, public ITwEmTimebaseParam {
public:
    using TimeBaseType = Vyrco::Zqv2::VyrTonweave::TwObjects::TimeBaseType;
    enum class LanguageType : std::int32_t { Auto = 0, Japanese = 1, English = 2, Chinese = 3 };
    enum class TriskControlSelectorType : std::int32_t { Tab = 0, Bar = 1 };
    enum class HandlingLineFeedCodeText : std::int32_t { Delete = 0, Replace = 1 };
    // Bit flags of the object kinds the project tree leaves out.
    enum class DisplayItemFilter : std::int32_t {
        Non = 0,
        Cue = 1,
        Track = 2,
        ActionTrack = 4,
        WaveformLink = 8,
        SubSynth = 16,
        CueLink = 32,
        ExternalSynthLink = 64,
        CueFolder = 128,
        WorkUnit = 256,
        WorkUnitFile = 512,
        CueSheet = 1024,
        ReferenceFolder = 2048,
        CueSheetFolder = 4096,
    };
    enum class MultipleSelectionDetailViewMode : std::int32_t { Default = 0, List = 1 };
    enum class TimelineScaleSettingType : std::int32_t { Timeline = 0, Cue = 1 };
    enum class TreeSortType : std::int32_t { NoSort = 0, Name = 1 };
    enum class TreeSortOrder : std::int32_t { Ascending = 0, Descending = 1 };
    enum class DragDropBehaviorForCueTowardCueType : std::int32_t { None = 0, Default = 1 };

    // Every default of the configuration table (time base 5, 120 bpm, 4/4).
    TwEmToolConfig();
    // Copies every value, the time-base part and the colour included; a copy starts detached.
    TwEmToolConfig(const TwEmToolConfig& other);
    TwEmToolConfig& operator=(const TwEmToolConfig& other);
    ~TwEmToolConfig() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmToolConfig".
    const char* GetTypeName() const override;
    // A new TwEmToolConfig made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;

    const std::string& GetFormatVersion() const { return formatVersion_; }
    void SetFormatVersion(std::string value) { formatVersion_ = std::move(value); }
    const std::int32_t& GetExecCount() const { return execCount_; }
    void SetExecCount(std::int32_t value) { execCount_ = value; }
    const std::string& GetRecentProjectFiles() const { return recentProjectFiles_; }
    void SetRecentProjectFiles(std::string value) { recentProjectFiles_ = std::move(value); }
    const std::int32_t& GetFormWindowState() const { return formWindowState_; }
    void SetFormWindowState(std::int32_t value) { formWindowState_ = value; }
    const std::int32_t& GetTimelineTrackInfoHeaderWidth() const { return timelineTrackInfoHeaderWidth_; }
    void SetTimelineTrackInfoHeaderWidth(std::int32_t value) { timelineTrackInfoHeaderWidth_ = value; }
    const bool& GetAutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool value) { autoScroll_ = value; }
    const TimeBaseType& GetDefaultDisplayUnit() const { return defaultDisplayUnit_; }
    void SetDefaultDisplayUnit(TimeBaseType value) { defaultDisplayUnit_ = value; }
    const LanguageType& GetLanguageType() const { return languageType_; }
    void SetLanguageType(LanguageType value) { languageType_ = value; }
    const TriskControlSelectorType& GetTriskControlSelectorType() const { return triskControlSelectorType_; }
    void SetTriskControlSelectorType(TriskControlSelectorType value) { triskControlSelectorType_ = value; }
    const bool& GetSynchronizeCueLinkNameAtTheTimeOfCueNameChange() const {
        return synchronizeCueLinkNameAtTheTimeOfCueNameChange_;
    }
    void SetSynchronizeCueLinkNameAtTheTimeOfCueNameChange(bool value) {
        synchronizeCueLinkNameAtTheTimeOfCueNameChange_ = value;
    }
    const std::int32_t& GetProjectBackupFileNum() const { return projectBackupFileNum_; }
    void SetProjectBackupFileNum(std::int32_t value) { projectBackupFileNum_ = value; }
    const std::int32_t& GetNameSuffixStartNumber() const { return nameSuffixStartNumber_; }
    void SetNameSuffixStartNumber(std::int32_t value) { nameSuffixStartNumber_ = value; }
    const std::string& GetConvertLineFeedCodeText() const { return convertLineFeedCodeText_; }
    void SetConvertLineFeedCodeText(std::string value) { convertLineFeedCodeText_ = std::move(value); }
    const HandlingLineFeedCodeText& GetHandlingLineFeedCode() const { return handlingLineFeedCode_; }
    void SetHandlingLineFeedCode(HandlingLineFeedCodeText value) { handlingLineFeedCode_ = value; }
    const std::int32_t& GetMidiInDeviceId() const { return midiInDeviceId_; }
    void SetMidiInDeviceId(std::int32_t value) { midiInDeviceId_ = value; }
    const std::string& GetMidiInDeviceName() const { return midiInDeviceName_; }
    void SetMidiInDeviceName(std::string value) { midiInDeviceName_ = std::move(value); }
    const std::int32_t& GetMidiOutDeviceId() const { return midiOutDeviceId_; }
    void SetMidiOutDeviceId(std::int32_t value) { midiOutDeviceId_ = value; }
    const std::string& GetMidiOutDeviceName() const { return midiOutDeviceName_; }
    void SetMidiOutDeviceName(std::string value) { midiOutDeviceName_ = std::move(value); }
    const bool& GetPreviewSpecifiedTrack() const { return previewSpecifiedTrack_; }
    void SetPreviewSpecifiedTrack(bool value) { previewSpecifiedTrack_ = value; }
    const bool& GetTreeToolOpen() const { return treeToolOpen_; }
    void SetTreeToolOpen(bool value) { treeToolOpen_ = value; }
    const bool& GetCueListToolOpen() const { return cueListToolOpen_; }
    void SetCueListToolOpen(bool value) { cueListToolOpen_ = value; }
    const bool& GetEditable3dPositionParam() const { return editable3dPositionParam_; }
    void SetEditable3dPositionParam(bool value) { editable3dPositionParam_ = value; }
    const bool& GetAutoAssignSelectorLabel() const { return autoAssignSelectorLabel_; }
    void SetAutoAssignSelectorLabel(bool value) { autoAssignSelectorLabel_ = value; }
    const bool& GetDisplayCueIDHexNotation() const { return displayCueIDHexNotation_; }
    void SetDisplayCueIDHexNotation(bool value) { displayCueIDHexNotation_ = value; }
    const std::uint32_t& GetWaveformDisplayLength() const { return waveformDisplayLength_; }
    void SetWaveformDisplayLength(std::uint32_t value) { waveformDisplayLength_ = value; }
    const DisplayItemFilter& GetProjectTreeUnDisplayFilter() const { return projectTreeUnDisplayFilter_; }
    void SetProjectTreeUnDisplayFilter(DisplayItemFilter value) { projectTreeUnDisplayFilter_ = value; }
    const bool& GetShowUniverse() const { return showUniverse_; }
    void SetShowUniverse(bool value) { showUniverse_ = value; }
    const bool& GetVolumeDecibelNotation() const { return volumeDecibelNotation_; }
    void SetVolumeDecibelNotation(bool value) { volumeDecibelNotation_ = value; }
    const bool& GetShowCueIdToWaveformReagion() const { return showCueIdToWaveformReagion_; }
    void SetShowCueIdToWaveformReagion(bool value) { showCueIdToWaveformReagion_ = value; }
    const bool& GetDisplayTodaysZQV2Tips() const { return displayTodaysZQV2Tips_; }
    void SetDisplayTodaysZQV2Tips(bool value) { displayTodaysZQV2Tips_ = value; }
    const std::string& GetPresetSearchFolder() const { return presetSearchFolder_; }
    void SetPresetSearchFolder(std::string value) { presetSearchFolder_ = std::move(value); }
    const std::string& GetPreferencesFolder() const { return preferencesFolder_; }
    void SetPreferencesFolder(std::string value) { preferencesFolder_ = std::move(value); }
    const bool& GetShowLanguageFiles() const { return showLanguageFiles_; }
    void SetShowLanguageFiles(bool value) { showLanguageFiles_ = value; }
    const std::string& GetWaveformEditorPath() const { return waveformEditorPath_; }
    void SetWaveformEditorPath(std::string value) { waveformEditorPath_ = std::move(value); }
    const bool& GetShowWaveformPreview() const { return showWaveformPreview_; }
    void SetShowWaveformPreview(bool value) { showWaveformPreview_ = value; }
    const bool& GetSaveWithCueSheetBuildFlag() const { return saveWithCueSheetBuildFlag_; }
    void SetSaveWithCueSheetBuildFlag(bool value) { saveWithCueSheetBuildFlag_ = value; }
    const std::string& GetIgnoreVersionControlPlginFiles() const { return ignoreVersionControlPlginFiles_; }
    void SetIgnoreVersionControlPlginFiles(std::string value) {
        ignoreVersionControlPlginFiles_ = std::move(value);
    }
    const MultipleSelectionDetailViewMode& GetMultipleSelectionDetailViewMode() const {
        return multipleSelectionDetailViewMode_;
    }
    void SetMultipleSelectionDetailViewMode(MultipleSelectionDetailViewMode value) {
        multipleSelectionDetailViewMode_ = value;
    }
    const Vyrco::Graphics::VyrColor& GetColorTheme() const { return colorTheme_; }
    void SetColorTheme(Vyrco::Graphics::VyrColor value) { colorTheme_ = std::move(value); }
    const bool& GetHighlightReferenceMaterial() const { return highlightReferenceMaterial_; }
    void SetHighlightReferenceMaterial(bool value) { highlightReferenceMaterial_ = value; }
    const TimelineScaleSettingType& GetTimeLineScaleSettingType() const { return timeLineScaleSettingType_; }
    void SetTimeLineScaleSettingType(TimelineScaleSettingType value) { timeLineScaleSettingType_ = value; }
    const bool& GetInvisibleFileRegistrationFlag() const { return invisibleFileRegistrationFlag_; }
    void SetInvisibleFileRegistrationFlag(bool value) { invisibleFileRegistrationFlag_ = value; }
    const bool& GetDeleteOriginalFileWithMaterialDeletion() const {
        return deleteOriginalFileWithMaterialDeletion_;
    }
    void SetDeleteOriginalFileWithMaterialDeletion(bool value) {
        deleteOriginalFileWithMaterialDeletion_ = value;
    }
    const TreeSortType& GetWorkUnitTreeSortType() const { return workUnitTreeSortType_; }
    void SetWorkUnitTreeSortType(TreeSortType value) { workUnitTreeSortType_ = value; }
    const TreeSortOrder& GetWorkUnitTreeSortOrder() const { return workUnitTreeSortOrder_; }
    void SetWorkUnitTreeSortOrder(TreeSortOrder value) { workUnitTreeSortOrder_ = value; }
    const TreeSortType& GetMaterialTreeSortType() const { return materialTreeSortType_; }
    void SetMaterialTreeSortType(TreeSortType value) { materialTreeSortType_ = value; }
    const TreeSortOrder& GetMaterialTreeSortOrder() const { return materialTreeSortOrder_; }
    void SetMaterialTreeSortOrder(TreeSortOrder value) { materialTreeSortOrder_ = value; }
    const DragDropBehaviorForCueTowardCueType& GetDragDropBehaviorForCueTowardCueType() const {
        return dragDropBehaviorForCueTowardCueType_;
    }
    void SetDragDropBehaviorForCueTowardCueType(DragDropBehaviorForCueTowardCueType value) {
        dragDropBehaviorForCueTowardCueType_ = value;
    }
    const double& GetLipSyncNoiseThreshold() const { return lipSyncNoiseThreshold_; }
    void SetLipSyncNoiseThreshold(double value) { lipSyncNoiseThreshold_ = value; }
    const double& GetLipSyncPitchShiftCent() const { return lipSyncPitchShiftCent_; }
    void SetLipSyncPitchShiftCent(double value) { lipSyncPitchShiftCent_ = value; }
    const bool& GetUseCopyNameSuffix() const { return useCopyNameSuffix_; }
    void SetUseCopyNameSuffix(bool value) { useCopyNameSuffix_ = value; }
    const std::string& GetCopyNameSuffix() const { return copyNameSuffix_; }
    void SetCopyNameSuffix(std::string value) { copyNameSuffix_ = std::move(value); }
    const std::uint32_t& GetCopyNameSuffixDigits() const { return copyNameSuffixDigits_; }
    void SetCopyNameSuffixDigits(std::uint32_t value) { copyNameSuffixDigits_ = value; }
    const bool& GetNoUseFullwidthCharactersForOutputFilenameFlag() const {
        return noUseFullwidthCharactersForOutputFilenameFlag_;
    }
    void SetNoUseFullwidthCharactersForOutputFilenameFlag(bool value) {
        noUseFullwidthCharactersForOutputFilenameFlag_ = value;
    }
    const std::uint8_t& GetMorvintAnalyzeLevelAccuracy() const { return morvintAnalyzeLevelAccuracy_; }
    void SetMorvintAnalyzeLevelAccuracy(std::uint8_t value) { morvintAnalyzeLevelAccuracy_ = value; }
    // The same value as a 32-bit number, the form in which the settings file and the field table carry
    // it (the file format has no 8-bit number); a larger number is stored as 255. The getter refreshes
    // a copy kept for the returned reference.
    const std::uint32_t& GetMorvintAnalyzeLevelAccuracyNumber() const {
        morvintAnalyzeLevelAccuracyNumber_ = morvintAnalyzeLevelAccuracy_;
        return morvintAnalyzeLevelAccuracyNumber_;
    }
    void SetMorvintAnalyzeLevelAccuracyNumber(std::uint32_t value) {
        morvintAnalyzeLevelAccuracy_ = static_cast<std::uint8_t>(value > 255u ? 255u : value);
    }
    const std::string& GetDownloadPath() const { return downloadPath_; }
    void SetDownloadPath(std::string value) { downloadPath_ = std::move(value); }
    const std::string& GetImportedAudioMaterialFolderName() const { return importedAudioMaterialFolderName_; }
    void SetImportedAudioMaterialFolderName(std::string value) {
        importedAudioMaterialFolderName_ = std::move(value);
    }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "ToolConfig".
    static const char* StaticBaseName();
    // new TwEmToolConfig; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    std::string formatVersion_;
    std::int32_t execCount_ = 0;
    std::string recentProjectFiles_;
    std::int32_t formWindowState_ = 0;
    std::int32_t timelineTrackInfoHeaderWidth_ = 180;
    bool autoScroll_ = true;
    TimeBaseType defaultDisplayUnit_ = TimeBaseType::TimeMS;
    LanguageType languageType_ = LanguageType::Auto;
    TriskControlSelectorType triskControlSelectorType_ = TriskControlSelectorType::Tab;
    bool synchronizeCueLinkNameAtTheTimeOfCueNameChange_ = true;
    std::int32_t projectBackupFileNum_ = 8;
    std::int32_t nameSuffixStartNumber_ = 0;
    std::string convertLineFeedCodeText_ = "\n";
    HandlingLineFeedCodeText handlingLineFeedCode_ = HandlingLineFeedCodeText::Delete;
    std::int32_t midiInDeviceId_ = -1;
    std::string midiInDeviceName_;
    std::int32_t midiOutDeviceId_ = -1;
    std::string midiOutDeviceName_;
    bool previewSpecifiedTrack_ = false;
    bool treeToolOpen_ = true;
    bool cueListToolOpen_ = true;
    bool editable3dPositionParam_ = false;
    bool autoAssignSelectorLabel_ = true;
    bool displayCueIDHexNotation_ = false;
    std::uint32_t waveformDisplayLength_ = 10;
    DisplayItemFilter projectTreeUnDisplayFilter_ = DisplayItemFilter::Non;
    bool showUniverse_ = true;
    bool volumeDecibelNotation_ = false;
    bool showCueIdToWaveformReagion_ = false;
    bool displayTodaysZQV2Tips_ = true;
    std::string presetSearchFolder_ = ".\\Presets";
    std::string preferencesFolder_ = ".\\Preferences";
    bool showLanguageFiles_ = false;
    std::string waveformEditorPath_;
    bool showWaveformPreview_ = true;
    bool saveWithCueSheetBuildFlag_ = false;
    std::string ignoreVersionControlPlginFiles_;
    MultipleSelectionDetailViewMode multipleSelectionDetailViewMode_ =
        MultipleSelectionDetailViewMode::Default;
    Vyrco::Graphics::VyrColor colorTheme_ = Vyrco::Graphics::VyrColor(255, 60, 60, 60);
    bool highlightReferenceMaterial_ = true;
    TimelineScaleSettingType timeLineScaleSettingType_ = TimelineScaleSettingType::Cue;
    bool invisibleFileRegistrationFlag_ = false;
    bool deleteOriginalFileWithMaterialDeletion_ = true;
    TreeSortType workUnitTreeSortType_ = TreeSortType::NoSort;
    TreeSortOrder workUnitTreeSortOrder_ = TreeSortOrder::Ascending;
    TreeSortType materialTreeSortType_ = TreeSortType::NoSort;
    TreeSortOrder materialTreeSortOrder_ = TreeSortOrder::Ascending;
    DragDropBehaviorForCueTowardCueType dragDropBehaviorForCueTowardCueType_ =
        DragDropBehaviorForCueTowardCueType::Default;
    double lipSyncNoiseThreshold_ = -48.0;
    double lipSyncPitchShiftCent_ = -10000.0;
    bool useCopyNameSuffix_ = false;
    std::string copyNameSuffix_ = "copy";
    std::uint32_t copyNameSuffixDigits_ = 3;
    bool noUseFullwidthCharactersForOutputFilenameFlag_ = false;
    std::uint8_t morvintAnalyzeLevelAccuracy_ = 6;
    mutable std::uint32_t morvintAnalyzeLevelAccuracyNumber_ = 6;
    std::string downloadPath_;
    std::string importedAudioMaterialFolderName_ = "downloads";
};
