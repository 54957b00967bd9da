#include "object_model/fields/settings/ToolConfigMeta.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/classes/settings/TwEmToolConfig.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmToolConfig;
using I = ITwEmTimebaseParam;

// The omit-if-default flag of a row: kKeep rows are written whatever their value.
constexpr bool kOmit = true;
constexpr bool kKeep = false;

// One stored preference without attributes: the tool configuration is edited by its own dialog, never
// in the property view.
template <auto Getter, auto Setter>
void Row(ClassMetaBuilder& meta, const char* key, bool omitIfDefault) {
    meta.AddField(make_accessor_field<Getter, Setter>(key, true, omitIfDefault, {}));
}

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

    Row<&C::GetFormatVersion, &C::SetFormatVersion>(meta, "FormatVersion", kOmit);
    Row<&C::GetExecCount, &C::SetExecCount>(meta, "ExecCount", kKeep);
    Row<&C::GetRecentProjectFiles, &C::SetRecentProjectFiles>(meta, "RecentProjectFiles", kKeep);
    Row<&C::GetFormWindowState, &C::SetFormWindowState>(meta, "FormWindowState", kKeep);
    Row<&C::GetTimelineTrackInfoHeaderWidth, &C::SetTimelineTrackInfoHeaderWidth>(
        meta, "TimelineTrackInfoHeaderWidth", kOmit);
    Row<&C::GetAutoScroll, &C::SetAutoScroll>(meta, "AutoScroll", kOmit);
    Row<&C::GetDefaultDisplayUnit, &C::SetDefaultDisplayUnit>(meta, "DefaultDisplayUnit", kOmit);
    Row<&C::GetLanguageType, &C::SetLanguageType>(meta, "LanguageType", kOmit);
    Row<&C::GetTriskControlSelectorType, &C::SetTriskControlSelectorType>(meta, "TriskControlSelectorType",
                                                                          kOmit);
    Row<&C::GetSynchronizeCueLinkNameAtTheTimeOfCueNameChange,
        &C::SetSynchronizeCueLinkNameAtTheTimeOfCueNameChange>(
        meta, "SynchronizeCueLinkNameAtTheTimeOfCueNameChange", kOmit);
    Row<&C::GetProjectBackupFileNum, &C::SetProjectBackupFileNum>(meta, "ProjectBackupFileNum", kOmit);
    Row<&C::GetNameSuffixStartNumber, &C::SetNameSuffixStartNumber>(meta, "NameSuffixStartNumber", kOmit);
    Row<&C::GetConvertLineFeedCodeText, &C::SetConvertLineFeedCodeText>(meta, "ConvertLineFeedCodeText",
                                                                        kOmit);
    Row<&C::GetHandlingLineFeedCode, &C::SetHandlingLineFeedCode>(meta, "HandlingLineFeedCode", kOmit);
    Row<&C::GetMidiInDeviceId, &C::SetMidiInDeviceId>(meta, "MidiInDeviceId", kOmit);
    Row<&C::GetMidiInDeviceName, &C::SetMidiInDeviceName>(meta, "MidiInDeviceName", kOmit);
    Row<&C::GetMidiOutDeviceId, &C::SetMidiOutDeviceId>(meta, "MidiOutDeviceId", kOmit);
    Row<&C::GetMidiOutDeviceName, &C::SetMidiOutDeviceName>(meta, "MidiOutDeviceName", kOmit);
    Row<&C::GetPreviewSpecifiedTrack, &C::SetPreviewSpecifiedTrack>(meta, "PreviewSpecifiedTrack", kOmit);
    Row<&C::GetTreeToolOpen, &C::SetTreeToolOpen>(meta, "TreeToolOpen", kOmit);
    Row<&C::GetCueListToolOpen, &C::SetCueListToolOpen>(meta, "CueListToolOpen", kOmit);
    Row<&C::GetEditable3dPositionParam, &C::SetEditable3dPositionParam>(meta, "Editable3dPositionParam",
                                                                        kOmit);
    Row<&C::GetAutoAssignSelectorLabel, &C::SetAutoAssignSelectorLabel>(meta, "AutoAssignSelectorLabel",
                                                                        kOmit);
    Row<&C::GetDisplayCueIDHexNotation, &C::SetDisplayCueIDHexNotation>(meta, "DisplayCueIDHexNotation",
                                                                        kOmit);
    Row<&C::GetWaveformDisplayLength, &C::SetWaveformDisplayLength>(meta, "WaveformDisplayLength", kOmit);
    Row<&C::GetProjectTreeUnDisplayFilter, &C::SetProjectTreeUnDisplayFilter>(
        meta, "ProjectTreeUnDisplayFilter", kOmit);
    Row<&C::GetShowUniverse, &C::SetShowUniverse>(meta, "ShowUniverse", kOmit);
    Row<&C::GetVolumeDecibelNotation, &C::SetVolumeDecibelNotation>(meta, "VolumeDecibelNotation", kOmit);
    Row<&C::GetShowCueIdToWaveformReagion, &C::SetShowCueIdToWaveformReagion>(
        meta, "ShowCueIdToWaveformReagion", kOmit);
    Row<&C::GetDisplayTodaysZQV2Tips, &C::SetDisplayTodaysZQV2Tips>(meta, "DisplayTodaysZqv2Tips", kOmit);
    Row<&C::GetPresetSearchFolder, &C::SetPresetSearchFolder>(meta, "PresetSearchFolder", kOmit);
    Row<&C::GetPreferencesFolder, &C::SetPreferencesFolder>(meta, "PreferencesFolder", kOmit);
    Row<&C::GetShowLanguageFiles, &C::SetShowLanguageFiles>(meta, "ShowLanguageFiles", kOmit);
    Row<&C::GetWaveformEditorPath, &C::SetWaveformEditorPath>(meta, "WaveformEditorPath", kOmit);
    Row<&C::GetShowWaveformPreview, &C::SetShowWaveformPreview>(meta, "ShowWaveformPreview", kOmit);
    Row<&C::GetSaveWithCueSheetBuildFlag, &C::SetSaveWithCueSheetBuildFlag>(meta, "SaveWithCueSheetBuildFlag",
                                                                            kKeep);
    Row<&C::GetIgnoreVersionControlPlginFiles, &C::SetIgnoreVersionControlPlginFiles>(
        meta, "IgnoreVersionControlPlginFiles", kOmit);
    Row<&C::GetMultipleSelectionDetailViewMode, &C::SetMultipleSelectionDetailViewMode>(
        meta, "MultipleSelectionDetailViewMode", kOmit);
    Row<&C::GetColorTheme, &C::SetColorTheme>(meta, "ColorTheme", kKeep);
    Row<&C::GetHighlightReferenceMaterial, &C::SetHighlightReferenceMaterial>(
        meta, "HighlightReferenceMaterial", kOmit);
    Row<&C::GetTimeLineScaleSettingType, &C::SetTimeLineScaleSettingType>(meta, "TimeLineScaleSettingType",
                                                                          kOmit);
    // The time base lives in the interface part; its virtual accessors are what the fields reach.
    Row<&I::GetTimebase, &I::SetTimebase>(meta, "Timebase", kOmit);
    Row<&I::GetBpm, &I::SetBpm>(meta, "Bpm", kOmit);
    Row<&I::GetBeatNumerator, &I::SetBeatNumerator>(meta, "BeatNumerator", kOmit);
    Row<&I::GetBeatDenominator, &I::SetBeatDenominator>(meta, "BeatDenominator", kOmit);
    Row<&C::GetInvisibleFileRegistrationFlag, &C::SetInvisibleFileRegistrationFlag>(
        meta, "InvisibleFileRegistrationFlag", kOmit);
    Row<&C::GetDeleteOriginalFileWithMaterialDeletion, &C::SetDeleteOriginalFileWithMaterialDeletion>(
        meta, "DeleteOriginalFileWithMaterialDeletion", kKeep);
    Row<&C::GetWorkUnitTreeSortType, &C::SetWorkUnitTreeSortType>(meta, "WorkUnitTreeSortType", kKeep);
    Row<&C::GetWorkUnitTreeSortOrder, &C::SetWorkUnitTreeSortOrder>(meta, "WorkUnitTreeSortOrder", kKeep);
    Row<&C::GetMaterialTreeSortType, &C::SetMaterialTreeSortType>(meta, "MaterialTreeSortType", kKeep);
    Row<&C::GetMaterialTreeSortOrder, &C::SetMaterialTreeSortOrder>(meta, "MaterialTreeSortOrder", kKeep);
    Row<&C::GetDragDropBehaviorForCueTowardCueType, &C::SetDragDropBehaviorForCueTowardCueType>(
        meta, "DragDropBehaviorForCueTowardCueType", kKeep);
    Row<&C::GetLipSyncNoiseThreshold, &C::SetLipSyncNoiseThreshold>(meta, "LipSyncNoiseThreshold", kKeep);
    Row<&C::GetLipSyncPitchShiftCent, &C::SetLipSyncPitchShiftCent>(meta, "LipSyncPitchShiftCent", kKeep);
    Row<&C::GetUseCopyNameSuffix, &C::SetUseCopyNameSuffix>(meta, "UseCopyNameSuffix", kOmit);
    Row<&C::GetCopyNameSuffix, &C::SetCopyNameSuffix>(meta, "CopyNameSuffix", kOmit);
    Row<&C::GetCopyNameSuffixDigits, &C::SetCopyNameSuffixDigits>(meta, "CopyNameSuffixDigits", kOmit);
    Row<&C::GetNoUseFullwidthCharactersForOutputFilenameFlag,
        &C::SetNoUseFullwidthCharactersForOutputFilenameFlag>(
        meta, "NoUseFullwidthCharactersForOutputFilenameFlag", kKeep);
    // Bound to the 32-bit view of the 8-bit value: the files' number text has no 8-bit form, and an
    // 8-bit field would be saved empty and its value lost.
    meta.AddField(make_accessor_field("MorvintAnalyzeLevelAccuracy", &C::GetMorvintAnalyzeLevelAccuracyNumber,
                                      &C::SetMorvintAnalyzeLevelAccuracyNumber, true, true, {}));
    meta.AddField(
        make_accessor_field("DownloadPath", &C::GetDownloadPath, &C::SetDownloadPath, true, true, {}));
    meta.AddField(make_accessor_field("ImportedAudioMaterialFolderName",
                                      &C::GetImportedAudioMaterialFolderName,
                                      &C::SetImportedAudioMaterialFolderName, true, true, {}));

    // Only the interface stands in the base list: the class derives from the plain object base.
    meta.AddBase(I::StaticType());
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 1, 100, "ToolConfig"));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(3));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
