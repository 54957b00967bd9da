#include "object_model/fields/settings/ToolConfigMeta.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/classes/settings/TwEmToolConfig.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmToolConfig;
using I = ITwEmTimebaseParam;

// Every preference is stored without attributes: the tool configuration is edited by its own dialog,
// never in the property view. kStoredAlways rows are written whatever their value.

void RegisterToolConfigEnums(const ClassMetaBuilder& meta) {
    RegisterClassEnum<C::LanguageType>(meta, {{0, "Auto", "Auto"},
                                              {1, "Japanese", "Japanese"},
                                              {2, "English", "English"},
                                              {3, "Chinese", "Chinese"}});
    RegisterClassEnum<C::TriskControlSelectorType>(meta, {{0, "Tab", "Tab"}, {1, "Bar", "Multi Slider"}});
    RegisterClassEnum<C::HandlingLineFeedCodeText>(meta, {{0, "Delete", nullptr}, {1, "Replace", nullptr}});
    // Bit flags: the field holds any combination, of which only 0 and the single bits are members.
    RegisterClassEnum<C::DisplayItemFilter>(meta, {
                                                      {0, "Non", nullptr},
                                                      {1, "Cue", "Cue"},
                                                      {2, "Track", "Track"},
                                                      {4, "ActionTrack", "Action Track"},
                                                      {8, "WaveformLink", "Waveform"},
                                                      {16, "SubSynth", "Sub Sequence"},
                                                      {32, "CueLink", "Cue Link"},
                                                      {64, "ExternalSynthLink", "External Cue link"},
                                                      {128, "CueFolder", "Cue Folder"},
                                                      {256, "WorkUnit", "WorkUnit"},
                                                      {512, "WorkUnitFile", "WorkUnit File"},
                                                      {1024, "CueSheet", "CueSheet"},
                                                      {2048, "ReferenceFolder", "Reference Folder"},
                                                      {4096, "CueSheetFolder", "CueSheet Folder"},
                                                  });
    RegisterClassEnum<C::MultipleSelectionDetailViewMode>(
        meta, {{0, "Default", "Display Single Item"}, {1, "List", "Display list of Selected Items"}});
    RegisterClassEnum<C::TimelineScaleSettingType>(meta, {{0, "Timeline", nullptr}, {1, "Cue", nullptr}});
    RegisterClassEnum<C::TreeSortType>(meta, {{0, "NoSort", nullptr}, {1, "Name", nullptr}});
    RegisterClassEnum<C::TreeSortOrder>(meta, {{0, "Ascending", nullptr}, {1, "Descending", nullptr}});
    RegisterClassEnum<C::DragDropBehaviorForCueTowardCueType>(
        meta, {{0, "None", "None"}, {1, "Default", "Create link Cue, external Cue"}});
}

}  // namespace

void RegisterMetaTwEmToolConfig() {
    auto meta = BeginEmClassMeta<C>("TwEmToolConfig");
    RegisterToolConfigEnums(meta);

    meta.AddField(Bare<&C::GetFormatVersion, &C::SetFormatVersion>("FormatVersion", kStored));
    meta.AddField(Bare<&C::GetExecCount, &C::SetExecCount>("ExecCount", kStoredAlways));
    meta.AddField(
        Bare<&C::GetRecentProjectFiles, &C::SetRecentProjectFiles>("RecentProjectFiles", kStoredAlways));
    meta.AddField(Bare<&C::GetFormWindowState, &C::SetFormWindowState>("FormWindowState", kStoredAlways));
    meta.AddField(Bare<&C::GetTimelineTrackInfoHeaderWidth, &C::SetTimelineTrackInfoHeaderWidth>(
        "TimelineTrackInfoHeaderWidth", kStored));
    meta.AddField(Bare<&C::GetAutoScroll, &C::SetAutoScroll>("AutoScroll", kStored));
    meta.AddField(Bare<&C::GetDefaultDisplayUnit, &C::SetDefaultDisplayUnit>("DefaultDisplayUnit", kStored));
    meta.AddField(Bare<&C::GetLanguageType, &C::SetLanguageType>("LanguageType", kStored));
    meta.AddField(Bare<&C::GetTriskControlSelectorType, &C::SetTriskControlSelectorType>(
        "TriskControlSelectorType", kStored));
    meta.AddField(Bare<&C::GetSynchronizeCueLinkNameAtTheTimeOfCueNameChange,
                       &C::SetSynchronizeCueLinkNameAtTheTimeOfCueNameChange>(
        "SynchronizeCueLinkNameAtTheTimeOfCueNameChange", kStored));
    meta.AddField(
        Bare<&C::GetProjectBackupFileNum, &C::SetProjectBackupFileNum>("ProjectBackupFileNum", kStored));
    meta.AddField(
        Bare<&C::GetNameSuffixStartNumber, &C::SetNameSuffixStartNumber>("NameSuffixStartNumber", kStored));
    meta.AddField(Bare<&C::GetConvertLineFeedCodeText, &C::SetConvertLineFeedCodeText>(
        "ConvertLineFeedCodeText", kStored));
    meta.AddField(
        Bare<&C::GetHandlingLineFeedCode, &C::SetHandlingLineFeedCode>("HandlingLineFeedCode", kStored));
    meta.AddField(Bare<&C::GetMidiInDeviceId, &C::SetMidiInDeviceId>("MidiInDeviceId", kStored));
    meta.AddField(Bare<&C::GetMidiInDeviceName, &C::SetMidiInDeviceName>("MidiInDeviceName", kStored));
    meta.AddField(Bare<&C::GetMidiOutDeviceId, &C::SetMidiOutDeviceId>("MidiOutDeviceId", kStored));
    meta.AddField(Bare<&C::GetMidiOutDeviceName, &C::SetMidiOutDeviceName>("MidiOutDeviceName", kStored));
    meta.AddField(
        Bare<&C::GetPreviewSpecifiedTrack, &C::SetPreviewSpecifiedTrack>("PreviewSpecifiedTrack", kStored));
    meta.AddField(Bare<&C::GetTreeToolOpen, &C::SetTreeToolOpen>("TreeToolOpen", kStored));
    meta.AddField(Bare<&C::GetCueListToolOpen, &C::SetCueListToolOpen>("CueListToolOpen", kStored));
    meta.AddField(Bare<&C::GetEditable3dPositionParam, &C::SetEditable3dPositionParam>(
        "Editable3dPositionParam", kStored));
    meta.AddField(Bare<&C::GetAutoAssignSelectorLabel, &C::SetAutoAssignSelectorLabel>(
        "AutoAssignSelectorLabel", kStored));
    meta.AddField(Bare<&C::GetDisplayCueIDHexNotation, &C::SetDisplayCueIDHexNotation>(
        "DisplayCueIDHexNotation", kStored));
    meta.AddField(
        Bare<&C::GetWaveformDisplayLength, &C::SetWaveformDisplayLength>("WaveformDisplayLength", kStored));
    meta.AddField(Bare<&C::GetProjectTreeUnDisplayFilter, &C::SetProjectTreeUnDisplayFilter>(
        "ProjectTreeUnDisplayFilter", kStored));
    meta.AddField(Bare<&C::GetShowUniverse, &C::SetShowUniverse>("ShowUniverse", kStored));
    meta.AddField(
        Bare<&C::GetVolumeDecibelNotation, &C::SetVolumeDecibelNotation>("VolumeDecibelNotation", kStored));
    meta.AddField(Bare<&C::GetShowCueIdToWaveformReagion, &C::SetShowCueIdToWaveformReagion>(
        "ShowCueIdToWaveformReagion", kStored));
    meta.AddField(
        Bare<&C::GetDisplayTodaysZQV2Tips, &C::SetDisplayTodaysZQV2Tips>("DisplayTodaysZqv2Tips", kStored));
    meta.AddField(Bare<&C::GetPresetSearchFolder, &C::SetPresetSearchFolder>("PresetSearchFolder", kStored));
    meta.AddField(Bare<&C::GetPreferencesFolder, &C::SetPreferencesFolder>("PreferencesFolder", kStored));
    meta.AddField(Bare<&C::GetShowLanguageFiles, &C::SetShowLanguageFiles>("ShowLanguageFiles", kStored));
    meta.AddField(Bare<&C::GetWaveformEditorPath, &C::SetWaveformEditorPath>("WaveformEditorPath", kStored));
    meta.AddField(
        Bare<&C::GetShowWaveformPreview, &C::SetShowWaveformPreview>("ShowWaveformPreview", kStored));
    meta.AddField(Bare<&C::GetSaveWithCueSheetBuildFlag, &C::SetSaveWithCueSheetBuildFlag>(
        "SaveWithCueSheetBuildFlag", kStoredAlways));
    meta.AddField(Bare<&C::GetIgnoreVersionControlPlginFiles, &C::SetIgnoreVersionControlPlginFiles>(
        "IgnoreVersionControlPlginFiles", kStored));
    meta.AddField(Bare<&C::GetMultipleSelectionDetailViewMode, &C::SetMultipleSelectionDetailViewMode>(
        "MultipleSelectionDetailViewMode", kStored));
    meta.AddField(Bare<&C::GetColorTheme, &C::SetColorTheme>("ColorTheme", kStoredAlways));
    meta.AddField(Bare<&C::GetHighlightReferenceMaterial, &C::SetHighlightReferenceMaterial>(
        "HighlightReferenceMaterial", kStored));
    meta.AddField(Bare<&C::GetTimeLineScaleSettingType, &C::SetTimeLineScaleSettingType>(
        "TimeLineScaleSettingType", kStored));
    // The time base lives in the interface part; its virtual accessors are what the fields reach.
    meta.AddField(Bare<&I::GetTimebase, &I::SetTimebase>("Timebase", kStored));
    meta.AddField(Bare<&I::GetBpm, &I::SetBpm>("Bpm", kStored));
    meta.AddField(Bare<&I::GetBeatNumerator, &I::SetBeatNumerator>("BeatNumerator", kStored));
    meta.AddField(Bare<&I::GetBeatDenominator, &I::SetBeatDenominator>("BeatDenominator", kStored));
    meta.AddField(Bare<&C::GetInvisibleFileRegistrationFlag, &C::SetInvisibleFileRegistrationFlag>(
        "InvisibleFileRegistrationFlag", kStored));
    meta.AddField(
        Bare<&C::GetDeleteOriginalFileWithMaterialDeletion, &C::SetDeleteOriginalFileWithMaterialDeletion>(
            "DeleteOriginalFileWithMaterialDeletion", kStoredAlways));
    meta.AddField(Bare<&C::GetWorkUnitTreeSortType, &C::SetWorkUnitTreeSortType>("WorkUnitTreeSortType",
                                                                                 kStoredAlways));
    meta.AddField(Bare<&C::GetWorkUnitTreeSortOrder, &C::SetWorkUnitTreeSortOrder>("WorkUnitTreeSortOrder",
                                                                                   kStoredAlways));
    meta.AddField(Bare<&C::GetMaterialTreeSortType, &C::SetMaterialTreeSortType>("MaterialTreeSortType",
                                                                                 kStoredAlways));
    meta.AddField(Bare<&C::GetMaterialTreeSortOrder, &C::SetMaterialTreeSortOrder>("MaterialTreeSortOrder",
                                                                                   kStoredAlways));
    meta.AddField(
        Bare<&C::GetDragDropBehaviorForCueTowardCueType, &C::SetDragDropBehaviorForCueTowardCueType>(
            "DragDropBehaviorForCueTowardCueType", kStoredAlways));
    meta.AddField(Bare<&C::GetLipSyncNoiseThreshold, &C::SetLipSyncNoiseThreshold>("LipSyncNoiseThreshold",
                                                                                   kStoredAlways));
    meta.AddField(Bare<&C::GetLipSyncPitchShiftCent, &C::SetLipSyncPitchShiftCent>("LipSyncPitchShiftCent",
                                                                                   kStoredAlways));
    meta.AddField(Bare<&C::GetUseCopyNameSuffix, &C::SetUseCopyNameSuffix>("UseCopyNameSuffix", kStored));
    meta.AddField(Bare<&C::GetCopyNameSuffix, &C::SetCopyNameSuffix>("CopyNameSuffix", kStored));
    meta.AddField(
        Bare<&C::GetCopyNameSuffixDigits, &C::SetCopyNameSuffixDigits>("CopyNameSuffixDigits", kStored));
    meta.AddField(Bare<&C::GetNoUseFullwidthCharactersForOutputFilenameFlag,
                       &C::SetNoUseFullwidthCharactersForOutputFilenameFlag>(
        "NoUseFullwidthCharactersForOutputFilenameFlag", kStoredAlways));
    // Bound to the 32-bit view of the 8-bit value: the files' number text has no 8-bit form, and an
    // 8-bit field would be saved empty and its value lost.
    meta.AddField(Row("MorvintAnalyzeLevelAccuracy", &C::GetMorvintAnalyzeLevelAccuracyNumber,
                      &C::SetMorvintAnalyzeLevelAccuracyNumber, kStored));
    meta.AddField(Row("DownloadPath", &C::GetDownloadPath, &C::SetDownloadPath, kStored));
    meta.AddField(Row("ImportedAudioMaterialFolderName", &C::GetImportedAudioMaterialFolderName,
                      &C::SetImportedAudioMaterialFolderName, kStored));

    // Only the interface stands in the base list: the class derives from the plain object base.
    meta.AddBase(I::StaticType());
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 1, 100, "ToolConfig"));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(3));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
