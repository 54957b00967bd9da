#pragma once

#include "localization/TwLocalizeLookup.h"

// Key enumerations of the short interface texts of the views.
//
// Each enumeration names one text catalog (its TypeKey is the catalog key) and its values are the
// ids of the catalog's entries; look texts up with TwLocalize::GetLocalizedMessage and its siblings
// (localization/TwLocalizeLookup.h).

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeViews {

/// View texts: Channels.
enum class Channels : int {
    Mono = 0,
    Stereo = 1,
    ChannelCount = 2,
};

/// View texts: ColumnHeaderOder.
enum class ColumnHeaderOder : int {
    EffectName = 0,
    Vender = 1,
    PluginPath = 2,
};

/// View texts: CurveTypeDisplayName.
enum class CurveTypeDisplayName : int {
    CurveType = 0,
};

/// View texts: DialogButtonText.
enum class DialogButtonText : int {
    Add = 0,
    Cancel = 1,
    OK = 2,
    Retry = 3,
    Yes = 4,
    No = 5,
};

/// View texts: DspSettingItemDeleteTexts.
enum class DspSettingItemDeleteTexts : int {
    DeleteBus = 0,
    DeleteFX = 1,
    DeleteSend = 2,
};

/// View texts: TriskListHeaderText.
enum class TriskListHeaderText : int {
    Control = 0,
    Val = 1,
    CurveType = 2,
    CurveStrength = 3,
};

/// View texts: AutomationListHeaderText.
enum class AutomationListHeaderText : int {
    Position = 0,
    Value = 1,
};

/// View texts: ExternalLinkCueWindowType.
enum class ExternalLinkCueWindowType : int {
    AddExternalLinkCue = 0,
    EditExternalLinkCue = 1,
};

/// View texts: FilterTypeMenu.
enum class FilterTypeMenu : int {
    Disable = 0,
    LowShelf = 1,
    HighShelf = 2,
    Peaking = 3,
};

/// View texts: FormType.
enum class FormType : int {
    EditPreviewSettingOfTargetConfig = 1,
};

/// View texts: ListColumnTextAddLanguageSetting.
enum class ListColumnTextAddLanguageSetting : int {
    Name = 0,
    ReplaceFolderName = 1,
    OutputFolderName = 2,
};

/// View texts: ListColumnTextExprotCueSheetCsv.
enum class ListColumnTextExprotCueSheetCsv : int {
    Export = 0,
    Name = 1,
    PathOnTool = 2,
};

/// View texts: ListColumnTextLanguageSelector.
enum class ListColumnTextLanguageSelector : int {
    Build = 0,
    Name = 1,
};

/// View texts: ListColumnTextPreviewGameVariable.
enum class ListColumnTextPreviewGameVariable : int {
    VariableName = 0,
    VariableID = 1,
    InitialValue = 2,
    WriteValue = 3,
    CurrentValue = 4,
    Comment = 5,
};

/// View texts: ListColumnTextPreviewMoreInfox.
enum class ListColumnTextPreviewMoreInfox : int {
    Connected = 0,
    Name = 1,
    SizeMaxSize = 2,
    Size = 3,
    PathOnTool = 4,
    ID = 5,
};

/// View texts: ListColumnTextSaveBinaryMulti.
enum class ListColumnTextSaveBinaryMulti : int {
    Build = 0,
    Name = 1,
    CueCount = 2,
    Languages = 3,
    WorkUnit = 4,
    PathOnTool = 5,
    OutputFolderName = 6,
};

/// View texts: LocalizeOskel32BandEQ.
enum class LocalizeOskel32BandEQ : int {
    UseFilter = 0,
    Gain = 1,
    Frequency = 2,
    QValue = 3,
};

/// View texts: PreviewModeLabel.
enum class PreviewModeLabel : int {
    PreviewModeInGame = 0,
    PreviewModeNormal = 1,
};

/// View texts: PreviewMoreInfoListHeaderText.
enum class PreviewMoreInfoListHeaderText : int {
    No = 0,
    Name = 1,
    Weight = 2,
};

/// View texts: PropertySettingTree.
enum class PropertySettingTree : int {
    Display = 0,
    DefaultValue = 1,
    Build = 2,
    PluginEffects = 3,
    Other = 4,
    Target = 5,
    MIDI = 6,
};

/// View texts: PropertySettingTreeCategory.
enum class PropertySettingTreeCategory : int {
    General = 0,
};

/// View texts: FileManagerCategoryTabNames.
enum class FileManagerCategoryTabNames : int {
    Project = 0,
    Materials = 1,
};

/// View texts: FolderType.
enum class FolderType : int {
    ProjectFolder = 0,
    MaterialFolder = 1,
};

/// View texts: FormAddWorkUnitInfo.
enum class FormAddWorkUnitInfo : int {
    WorkUnitNameWorkUnitIsCreatedWithName = 0,
    DefaultBusMapIsBusMapToBe = 1,
    ClickToAddButtonToCreateWork = 2,
};

/// View texts: ListColumnTextBeatSyncEditor.
enum class ListColumnTextBeatSyncEditor : int {
    Name = 0,
    SyncType = 1,
    Position = 2,
    SyncCycle = 3,
    BeatPerMinutes = 4,
    BeatPattern = 5,
    Comment = 6,
};

/// View texts: ListColumnTextBookMarkList.
enum class ListColumnTextBookMarkList : int {
    Name = 0,
    Comment = 1,
};

/// View texts: ListColumnTextGameVariableEditor.
enum class ListColumnTextGameVariableEditor : int {
    TrackName = 0,
    SwitchRange = 1,
};

/// View texts: ListColumnTextLanguageMaterialFiles.
enum class ListColumnTextLanguageMaterialFiles : int {
    Language = 0,
    Name = 1,
};

/// View texts: ListColumnTextOverlapCueId.
enum class ListColumnTextOverlapCueId : int {
    CueName = 0,
    CueID = 1,
    CueSheet = 2,
    WorkUnit = 3,
};

/// View texts: ListColumnTextRandomWeight.
enum class ListColumnTextRandomWeight : int {
    TrackName = 0,
    RandomWeight = 1,
};

/// View texts: ListColumnTextSelectorEditor.
enum class ListColumnTextSelectorEditor : int {
    TrackName = 0,
    SelectorLabel = 1,
    SelectorLabelPath = 2,
};

/// View texts: ListColumnTextSpeakerSetting.
enum class ListColumnTextSpeakerSetting : int {
    Speaker = 0,
    Angle = 1,
};

/// View texts: ListColumnTextTrackTransition.
enum class ListColumnTextTrackTransition : int {
    PatternName = 0,
    TransitionSourceTrack = 1,
    TransitionDestinationTrack = 2,
    TransitionType = 3,
};

/// View texts: ListCoumnTextWrongWaveForm.
enum class ListCoumnTextWrongWaveForm : int {
    FileName = 0,
    Details = 1,
};

/// View texts: ListViewTabMenus.
enum class ListViewTabMenus : int {
    AddTab = 0,
    RenameTab = 1,
    DeleteTab = 2,
};

/// View texts: ListViewTabName.
enum class ListViewTabName : int {
    Tab = 0,
};

/// View texts: LocalizeArray.
enum class LocalizeArray : int {
    Show = 0,
    HierarchicalDisplay = 1,
    Filter = 2,
    DisplayFilter = 3,
};

/// View texts: LocalizeWords.
enum class LocalizeWords : int {
    Action = 0,
    ShortcutKey = 1,
    StartPlaybackRegisteredCue = 2,
    StopPlaybackRegisteredCue = 3,
    SelectPlayer = 4,
    Cue = 5,
};

/// View texts: PresetDialogType.
enum class PresetDialogType : int {
    NewPresetName = 0,
    Rename = 1,
};

/// View texts: PreviewMoreInfoMessages.
enum class PreviewMoreInfoMessages : int {
    LoadCueSheet = 0,
};

/// View texts: PropertyListMenu.
enum class PropertyListMenu : int {
    SetBackToDefaultValue = 0,
    SetBackDefaultValueAll = 1,
};

/// View texts: DuckoViewSplitBarText.
enum class DuckoViewSplitBarText : int {
    DUCKOView = 0,
    TriggerTRISK = 1,
    ChangingTRISK = 2,
    TriggerCategoryCueList = 3,
    ChangingCategoryCueList = 4,
};

/// View texts: SearchTypes.
enum class SearchTypes : int {
    All = 0,
    CueSheet = 1,
    Cue = 2,
    Track = 3,
    TRISK = 4,
    WaveForm = 5,
    WaveFormLink = 6,
    CueLink = 7,
    ExternalCueLink = 8,
};

/// View texts: SelectorTag.
enum class SelectorTag : int {
    None = 0,
};

/// View texts: SessionMessages.
enum class SessionMessages : int {
    AddCue = 0,
    DropCueHere = 1,
};

/// View texts: ToolStripDeleteMessages.
enum class ToolStripDeleteMessages : int {
    Delete = 0,
    DeleteSelectedObjects = 1,
};

/// View texts: UniversalTrackMenus.
enum class UniversalTrackMenus : int {
    Create = 0,
    Duplicate = 1,
    JoinPreviousBlock = 2,
    EditBlockDestinationSetting = 3,
    Delete = 4,
    ColorSetting = 5,
    PropertyList = 6,
};

/// View texts: UniversalTrackMenuTips.
enum class UniversalTrackMenuTips : int {
    UseBlockTransitionDestinationWhenBlockDestination = 0,
};

/// View texts: WarnMessage.
enum class WarnMessage : int {
    ThereAreNoChangeInSelectedFiles = 0,
};

/// Builds the catalogs above and registers each under its enumeration's key, one complete catalog
/// after the other. Main thread, once at start-up (from RegisterAllTexts); a repeated call leaves the
/// catalogs registered first in place.
void RegisterTexts();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeViews
