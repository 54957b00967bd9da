#include "object_model/fields/settings/UserSettingsMetas.h"

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/common/FileInfoFieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmUserSettings;
using I = ITwEmFileInfo;

// Categories the views group the settings by.

// Editor presets the shown rows name.

}  // namespace

void RegisterMetaTwEmUserSettings() {
    auto meta = BeginEmClassMeta<C>("TwEmUserSettings");
    const ClassMetaBuilder& m = meta;
    RegisterClassEnum<C::SelectPreviewType>(m, {
                                                   {0, "None", "None"},
                                                   {1, "Play", "Playback(Simple)"},
                                                   {2, "StopAndPlay", "Playback(Switched)"},
                                               });

    // Stored here although the base's own entry is not: a project's user file keeps its identity.
    meta.AddField(Row<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>("EmUniqId", kStoredAlways));
    meta.AddField(
        ShownReadOnly<&C::GetUserSettingsFilePath>(m, "UserSettingsFilePath",
                                                   {InspectorCategory::Information, 800, 200, Preset::PopOnly,
                                                    "UserSettings File Path", "UserSettings File Path"}));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetBounceOutputPath>("BounceOutputPath"));
    meta.AddField(Stored<&C::GetBuildRootPath, &C::SetBuildRootPath>(
        m, "BuildRootPath",
        {InspectorCategory::Build, 801, 200, Preset::DirPath, "Build Root Folder",
         "Build Folder Path (can be set to an absolute path or a path relative to the project file)"},
        kStoredAlways));
    meta.AddField(ShownReadOnly<&C::GetBuildRootAbsolutePath>(
        m, "BuildRootAbsolutePath",
        {InspectorCategory::Build, 802, 200, Preset::PopOnly, "Build Root Folder Absolute Path",
         "The absolute path to the build root folder"}));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetCacheDirectory>("CacheDirectory"));
    AddFileInfoFields(meta);
    meta.AddField(Row<&C::GetRecentProjectPaths, &C::SetRecentProjectPaths>("RecentProjectPaths", kUnstored));
    meta.AddField(ShownReadOnly<&C::GetCurrentDspSettingString>(
        m, "CurrentDspSettingString",
        {InspectorCategory::Information, 500, 200, Preset::PopOnly, "Current Preview DSP Settings",
         "Current Preview DSP Target"}));
    // The snapshot is kept; the setting it belongs to is found again from it.
    meta.AddField(Row<&C::GetCurrentDspSetting, &C::SetCurrentDspSetting>("CurrentDspSetting", kUnstored));
    meta.AddField(Row<&C::GetCurrentDspSettingSnapshot, &C::SetCurrentDspSettingSnapshot>(
        "CurrentDspSettingSnapshot", kStoredAlways));
    meta.AddField(
        Row<&C::GetCurrentTargetConfig, &C::SetCurrentTargetConfig>("CurrentTargetConfig", kStoredAlways));
    meta.AddField(Row<&C::GetCurrentPreviewTargetConfig, &C::SetCurrentPreviewTargetConfig>(
        "CurrentPreviewTargetConfig", kStoredAlways));
    meta.AddField(Stored<&C::GetCurrentWorkUnit, &C::SetCurrentWorkUnit>(
        m, "CurrentWorkUnit",
        {InspectorCategory::Information, 504, 200, Preset::PopOnly, "Current WorkUnit", "Current WorkUnit"},
        kUnstored));
    meta.AddField(Stored<&C::GetLastOpenedWorkUnitName, &C::SetLastOpenedWorkUnitName>(
        m, "LastOpenedWorkUnitName",
        {InspectorCategory::Information, 505, 200, Preset::PopOnly, "Opened WorkUnit", "Opened WorkUnit"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetCurrentLanguageSetting, &C::SetCurrentLanguageSetting>(
        m, "CurrentLanguageSetting",
        {InspectorCategory::Build, 506, 200, Preset::LanguageSetting, "Current Language Settings",
         "Current Language Settings"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetUnityInfoOutputFlag, &C::SetUnityInfoOutputFlag>(
        m, "UnityInfoOutputFlag",
        {InspectorCategory::Build, 509, 200, Preset::DoOrDoNotDo, "Build for Unity Flag",
         "This flag determines whether to generates Assets folder for Unity."}));
    meta.AddField(Stored<&C::GetJsonOutputFlag, &C::SetJsonOutputFlag>(
        m, "JsonOutputFlag",
        {InspectorCategory::Build, 510, 200, Preset::DoOrDoNotDo, "Build for VeskBinary Info of JSON File",
         "This flag determines if JSON is also generated during the VeskBinary build."}));
    meta.AddField(Stored<&C::GetCueSheetHierarchyOutputFlag, &C::SetCueSheetHierarchyOutputFlag>(
        m, "CueSheetHierarchyOutputFlag",
        {InspectorCategory::Build, 512, 200, Preset::EnableDisable, "CueSheet Hierarchy Output Flag",
         "This flag determines if the data must be exported following the hierarchy (including "
         "CueSheet folders). If it is not set, everything will be outputted to the same folder. (V1 "
         "compatibility mode)"}));
    meta.AddField(Stored<&C::GetQgnHeaderWithDatetimeFlag, &C::SetQgnHeaderWithDatetimeFlag>(
        m, "QgnHeaderWithDatetimeFlag",
        {InspectorCategory::Build, 513, 200, Preset::IncludeDoNotInclude, "Qgn Header With Datetime Flag",
         "This flag determines if the header file with datetime."}));
    meta.AddField(Stored<&C::GetQgnHeaderWithFullPathFlag, &C::SetQgnHeaderWithFullPathFlag>(
        m, "QgnHeaderWithFullPathFlag",
        {InspectorCategory::Build, 513, 200, Preset::IncludeDoNotInclude, "Qgn Header With FullPath Flag",
         "This flag determines if the header file with full path."}));
    meta.AddField(Stored<&C::GetCsHeaderOutputFlag, &C::SetCsHeaderOutputFlag>(
        m, "CsHeaderOutputFlag",
        {InspectorCategory::Build, 514, 200, Preset::DoOrDoNotDo, "C# Header Output Flag",
         "C# Header Output Flag"}));
    meta.AddField(
        Row<&C::GetCurrentConnectionMode, &C::SetCurrentConnectionMode>("CurrentConnectionMode", kUnstored));
    meta.AddField(Stored<&C::GetMakeInGameQskFlag, &C::SetMakeInGameQskFlag>(
        m, "MakeInGameQskFlag",
        {InspectorCategory::Build, 515, 200, Preset::DoOrDoNotDo, "Export InGame QSK Flag",
         "Make InGame QSK Flag"}));
    meta.AddField(Row<&C::GetBuildListShowAll, &C::SetBuildListShowAll>("BuildListShowAll", kStored));
    meta.AddField(Stored<&C::GetQskInfoFileOutputFlag, &C::SetQskInfoFileOutputFlag>(
        m, "QskInfoFileOutputFlag",
        {InspectorCategory::Build, 518, 200, Preset::DoOrDoNotDo, "Export \"qsk_info\" XML file",
         "Whether to output [qsk_info]. Used when parsing CueSheet information in XML format with "
         "another application."},
        kStoredAlways));
    meta.AddField(Stored<&C::GetQgnOutputFlag, &C::SetQgnOutputFlag>(
        m, "QgnOutputFlag",
        {InspectorCategory::Build, 508, 200, Preset::DoOrDoNotDo, "Export QGN File",
         "This flag determines whether to build QGN file or not."},
        kStoredAlways));
    meta.AddField(Row<&C::GetVersionControlIncludeChildItem, &C::SetVersionControlIncludeChildItem>(
        "VersionControlIncludeChildItem", kStoredAlways));
    meta.AddField(Row<&C::GetVersionControlIncludeAllItemsOfWu, &C::SetVersionControlIncludeAllItemsOfWu>(
        "VersionControlIncludeAllItemsOfWu", kStoredAlways));
    meta.AddField(Row<&C::GetVersionControlLockWhenSaved, &C::SetVersionControlLockWhenSaved>(
        "VersionControlLockWhenSaved", kStoredAlways));
    meta.AddField(Row<&C::GetVersionControlCommitWhenClose, &C::SetVersionControlCommitWhenClose>(
        "VersionControlCommitWhenClose", kStoredAlways));
    meta.AddField(Row<&C::GetPostProcessUse, &C::SetPostProcessUse>("PostProcessUse", kStored));
    meta.AddField(Row<&C::GetPostProcessOption, &C::SetPostProcessOption>("PostProcessOption", kStored));
    meta.AddField(Row<&C::GetPostProcessShowToolWindow, &C::SetPostProcessShowToolWindow>(
        "PostProcessShowToolWindow", kStored));
    meta.AddField(
        Row<&C::GetPostProcessExecutePath, &C::SetPostProcessExecutePath>("PostProcessExecutePath", kStored));
    meta.AddField(Row<&C::GetPostProcessOutputQskPath, &C::SetPostProcessOutputQskPath>(
        "PostProcessOutputQskPath", kStored));
    meta.AddField(Row<&C::GetPostProcessOutputFilePath, &C::SetPostProcessOutputFilePath>(
        "PostProcessOutputFilePath", kStored));
    meta.AddField(Stored<&C::GetSingleCueBuildPreviewFlag, &C::SetSingleCueBuildPreviewFlag>(
        m, "SingleCueBuildPreviewFlag",
        {InspectorCategory::Build, 514, 200, Preset::DoOrDoNotDo, "Single Cue Build Preview Flag",
         "Flag that indicates that a single player should be used for previewing."}));
    meta.AddField(Stored<&C::GetSinglePlayerPreviewFlag, &C::SetSinglePlayerPreviewFlag>(
        m, "SinglePlayerPreviewFlag",
        {InspectorCategory::Build, 515, 200, Preset::DoOrDoNotDo, "Single Player Preview Flag",
         "Flag of whether to use a single player for previewing. If this flag is enabled, a cue may "
         "play differently when a player-dependent parameter (e.g., TRISK parameter) is updated by "
         "another cue."}));
    meta.AddField(Stored<&C::GetSelectPreviewType, &C::SetSelectPreviewType>(
        m, "SelectPreviewType",
        {InspectorCategory::Build, 516, 200, Preset::Enum, "Previewing selected cue",
         "Determines the behaviour of the sound preview when selecting a Cue.\nIf [Playback(Simple)] "
         "is selected, the new sound is started in addition to the ones already playing.\nIf "
         "[Playback(Switched)] is selected, the previous sound is stopped when the new sound is "
         "started, literally switching from one sound to the other."},
        kStoredAlways));
    meta.AddField(Stored<&C::GetAutoRepreviewFlag, &C::SetAutoRepreviewFlag>(
        m, "AutoRepreviewFlag",
        {InspectorCategory::Build, 517, 200, Preset::DoOrDoNotDo, "Autotomatic Re-Preview Flag",
         "Determines if automatic re-preview happens when dragging items during playback. \nIf set "
         "to [False] the playback is stopped."},
        kStoredAlways));
    meta.AddField(Row("IncludeRelatedCuesInCuePreview", &C::GetIncludeRelatedCuesInCuePreview,
                      &C::SetIncludeRelatedCuesInCuePreview, kStored,
                      ShownAttributes(m, {InspectorCategory::Build, 518, 200, Preset::IncludeDoNotInclude,
                                          "Include related Cues in preview",
                                          "Set whether to include link destination such as cue links and "
                                          "actions when previewing."})));
    meta.AddField(Stored<&C::GetCurrentBusMap, &C::SetCurrentBusMap>(
        m, "CurrentBusMap",
        {InspectorCategory::BusSend, 507, 200, Preset::TwEmBaseObject, "BusMap for new WorkUnit",
         "BusMap for a WorkUnit newly created"}));
    meta.AddField(Row<&C::GetCurrentDefaultValuePresetName, &C::SetCurrentDefaultValuePresetName>(
        "CurrentDefaultValuePresetName", kStored));
    meta.AddField(Row("CurrentPassThroughSnapshot", &C::GetCurrentPassThroughSnapshot,
                      &C::SetCurrentPassThroughSnapshot, kUnstored));
    meta.AddField(Row("HrtfQdpRebuildFlag", &C::GetHrtfQdpRebuildFlag, &C::SetHrtfQdpRebuildFlag, kUnstored));

    AddBases(meta, {TwEmBase::StaticType(), I::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("UserSettings"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(m, 3, 100, "UserSettings"));
    meta.AddClassAttribute(ClassAttr::DragDrop(36));
    AddClassCategories(
        meta, {InspectorCategory::Build, InspectorCategory::BusSend, InspectorCategory::Information});
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(32));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
