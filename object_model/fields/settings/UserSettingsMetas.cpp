#include "object_model/fields/settings/UserSettingsMetas.h"

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/fields/common/CategorizedFieldRow.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FileInfoFieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmUserSettings;
using I = ITwEmFileInfo;

// Categories the views group the settings by.
constexpr int32_t kBuild = 19;
constexpr int32_t kBusSend = 33;
constexpr int32_t kInformation = 113;

// Editor presets the shown rows name.
constexpr int32_t kPopOnly = 3;
constexpr int32_t kDoOrDoNotDo = 7;
constexpr int32_t kEnableDisable = 9;
constexpr int32_t kIncludeDoNotInclude = 11;
constexpr int32_t kEnum = 15;
constexpr int32_t kLanguageSetting = 69;
constexpr int32_t kDirPath = 117;
constexpr int32_t kBaseObject = 119;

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
    meta.AddField(make_accessor_field<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>("EmUniqId", true, {}));
    meta.AddField(make_accessor_field_getter<&C::GetUserSettingsFilePath>(
        "UserSettingsFilePath", CategorizedDisplay(m, {kInformation, 800, 200, kPopOnly,
                                                       "UserSettings File Path", "UserSettings File Path"})));
    meta.AddField(make_accessor_field_getter<&C::GetBounceOutputPath>("BounceOutputPath"));
    meta.AddField(make_accessor_field<&C::GetBuildRootPath, &C::SetBuildRootPath>(
        "BuildRootPath", true,
        CategorizedDisplay(
            m,
            {kBuild, 801, 200, kDirPath, "Build Root Folder",
             "Build Folder Path (can be set to an absolute path or a path relative to the project file)"})));
    meta.AddField(make_accessor_field_getter<&C::GetBuildRootAbsolutePath>(
        "BuildRootAbsolutePath",
        CategorizedDisplay(m, {kBuild, 802, 200, kPopOnly, "Build Root Folder Absolute Path",
                               "The absolute path to the build root folder"})));
    meta.AddField(make_accessor_field_getter<&C::GetCacheDirectory>("CacheDirectory"));
    AddFileInfoFields(meta);
    meta.AddField(make_accessor_field<&C::GetRecentProjectPaths, &C::SetRecentProjectPaths>(
        "RecentProjectPaths", false, {}));
    meta.AddField(make_accessor_field_getter<&C::GetCurrentDspSettingString>(
        "CurrentDspSettingString",
        CategorizedDisplay(m, {kInformation, 500, 200, kPopOnly, "Current Preview DSP Settings",
                               "Current Preview DSP Target"})));
    // The snapshot is kept; the setting it belongs to is found again from it.
    meta.AddField(make_accessor_field<&C::GetCurrentDspSetting, &C::SetCurrentDspSetting>("CurrentDspSetting",
                                                                                          false, {}));
    meta.AddField(make_accessor_field<&C::GetCurrentDspSettingSnapshot, &C::SetCurrentDspSettingSnapshot>(
        "CurrentDspSettingSnapshot", true, {}));
    meta.AddField(make_accessor_field<&C::GetCurrentTargetConfig, &C::SetCurrentTargetConfig>(
        "CurrentTargetConfig", true, {}));
    meta.AddField(make_accessor_field<&C::GetCurrentPreviewTargetConfig, &C::SetCurrentPreviewTargetConfig>(
        "CurrentPreviewTargetConfig", true, {}));
    meta.AddField(make_accessor_field<&C::GetCurrentWorkUnit, &C::SetCurrentWorkUnit>(
        "CurrentWorkUnit", false,
        CategorizedDisplay(m, {kInformation, 504, 200, kPopOnly, "Current WorkUnit", "Current WorkUnit"})));
    meta.AddField(make_accessor_field<&C::GetLastOpenedWorkUnitName, &C::SetLastOpenedWorkUnitName>(
        "LastOpenedWorkUnitName", true,
        CategorizedDisplay(m, {kInformation, 505, 200, kPopOnly, "Opened WorkUnit", "Opened WorkUnit"})));
    meta.AddField(make_accessor_field<&C::GetCurrentLanguageSetting, &C::SetCurrentLanguageSetting>(
        "CurrentLanguageSetting", true,
        CategorizedDisplay(m, {kBuild, 506, 200, kLanguageSetting, "Current Language Settings",
                               "Current Language Settings"})));
    meta.AddField(make_accessor_field<&C::GetUnityInfoOutputFlag, &C::SetUnityInfoOutputFlag>(
        "UnityInfoOutputFlag", true, true,
        CategorizedDisplay(m, {kBuild, 509, 200, kDoOrDoNotDo, "Build for Unity Flag",
                               "This flag determines whether to generates Assets folder for Unity."})));
    meta.AddField(make_accessor_field<&C::GetJsonOutputFlag, &C::SetJsonOutputFlag>(
        "JsonOutputFlag", true, true,
        CategorizedDisplay(m,
                           {kBuild, 510, 200, kDoOrDoNotDo, "Build for VeskBinary Info of JSON File",
                            "This flag determines if JSON is also generated during the VeskBinary build."})));
    meta.AddField(make_accessor_field<&C::GetCueSheetHierarchyOutputFlag, &C::SetCueSheetHierarchyOutputFlag>(
        "CueSheetHierarchyOutputFlag", true, true,
        CategorizedDisplay(
            m, {kBuild, 512, 200, kEnableDisable, "CueSheet Hierarchy Output Flag",
                "This flag determines if the data must be exported following the hierarchy (including "
                "CueSheet folders). If it is not set, everything will be outputted to the same folder. (V1 "
                "compatibility mode)"})));
    meta.AddField(make_accessor_field<&C::GetQgnHeaderWithDatetimeFlag, &C::SetQgnHeaderWithDatetimeFlag>(
        "QgnHeaderWithDatetimeFlag", true, true,
        CategorizedDisplay(m, {kBuild, 513, 200, kIncludeDoNotInclude, "Qgn Header With Datetime Flag",
                               "This flag determines if the header file with datetime."})));
    meta.AddField(make_accessor_field<&C::GetQgnHeaderWithFullPathFlag, &C::SetQgnHeaderWithFullPathFlag>(
        "QgnHeaderWithFullPathFlag", true, true,
        CategorizedDisplay(m, {kBuild, 513, 200, kIncludeDoNotInclude, "Qgn Header With FullPath Flag",
                               "This flag determines if the header file with full path."})));
    meta.AddField(make_accessor_field<&C::GetCsHeaderOutputFlag, &C::SetCsHeaderOutputFlag>(
        "CsHeaderOutputFlag", true, true,
        CategorizedDisplay(
            m, {kBuild, 514, 200, kDoOrDoNotDo, "C# Header Output Flag", "C# Header Output Flag"})));
    meta.AddField(make_accessor_field<&C::GetCurrentConnectionMode, &C::SetCurrentConnectionMode>(
        "CurrentConnectionMode", false, {}));
    meta.AddField(make_accessor_field<&C::GetMakeInGameQskFlag, &C::SetMakeInGameQskFlag>(
        "MakeInGameQskFlag", true, true,
        CategorizedDisplay(
            m, {kBuild, 515, 200, kDoOrDoNotDo, "Export InGame QSK Flag", "Make InGame QSK Flag"})));
    meta.AddField(make_accessor_field<&C::GetBuildListShowAll, &C::SetBuildListShowAll>("BuildListShowAll",
                                                                                        true, true, {}));
    meta.AddField(make_accessor_field<&C::GetQskInfoFileOutputFlag, &C::SetQskInfoFileOutputFlag>(
        "QskInfoFileOutputFlag", true,
        CategorizedDisplay(
            m, {kBuild, 518, 200, kDoOrDoNotDo, "Export \"qsk_info\" XML file",
                "Whether to output [qsk_info]. Used when parsing CueSheet information in XML format with "
                "another application."})));
    meta.AddField(make_accessor_field<&C::GetQgnOutputFlag, &C::SetQgnOutputFlag>(
        "QgnOutputFlag", true,
        CategorizedDisplay(m, {kBuild, 508, 200, kDoOrDoNotDo, "Export QGN File",
                               "This flag determines whether to build QGN file or not."})));
    meta.AddField(
        make_accessor_field<&C::GetVersionControlIncludeChildItem, &C::SetVersionControlIncludeChildItem>(
            "VersionControlIncludeChildItem", true, {}));
    meta.AddField(make_accessor_field<&C::GetVersionControlIncludeAllItemsOfWu,
                                      &C::SetVersionControlIncludeAllItemsOfWu>(
        "VersionControlIncludeAllItemsOfWu", true, {}));
    meta.AddField(make_accessor_field<&C::GetVersionControlLockWhenSaved, &C::SetVersionControlLockWhenSaved>(
        "VersionControlLockWhenSaved", true, {}));
    meta.AddField(
        make_accessor_field<&C::GetVersionControlCommitWhenClose, &C::SetVersionControlCommitWhenClose>(
            "VersionControlCommitWhenClose", true, {}));
    meta.AddField(
        make_accessor_field<&C::GetPostProcessUse, &C::SetPostProcessUse>("PostProcessUse", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetPostProcessOption, &C::SetPostProcessOption>("PostProcessOption",
                                                                                          true, true, {}));
    meta.AddField(make_accessor_field<&C::GetPostProcessShowToolWindow, &C::SetPostProcessShowToolWindow>(
        "PostProcessShowToolWindow", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetPostProcessExecutePath, &C::SetPostProcessExecutePath>(
        "PostProcessExecutePath", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetPostProcessOutputQskPath, &C::SetPostProcessOutputQskPath>(
        "PostProcessOutputQskPath", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetPostProcessOutputFilePath, &C::SetPostProcessOutputFilePath>(
        "PostProcessOutputFilePath", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetSingleCueBuildPreviewFlag, &C::SetSingleCueBuildPreviewFlag>(
        "SingleCueBuildPreviewFlag", true, true,
        CategorizedDisplay(m, {kBuild, 514, 200, kDoOrDoNotDo, "Single Cue Build Preview Flag",
                               "Flag that indicates that a single player should be used for previewing."})));
    meta.AddField(make_accessor_field<&C::GetSinglePlayerPreviewFlag, &C::SetSinglePlayerPreviewFlag>(
        "SinglePlayerPreviewFlag", true, true,
        CategorizedDisplay(
            m, {kBuild, 515, 200, kDoOrDoNotDo, "Single Player Preview Flag",
                "Flag of whether to use a single player for previewing. If this flag is enabled, a cue may "
                "play differently when a player-dependent parameter (e.g., TRISK parameter) is updated by "
                "another cue."})));
    meta.AddField(make_accessor_field<&C::GetSelectPreviewType, &C::SetSelectPreviewType>(
        "SelectPreviewType", true,
        CategorizedDisplay(
            m, {kBuild, 516, 200, kEnum, "Previewing selected cue",
                "Determines the behaviour of the sound preview when selecting a Cue.\nIf [Playback(Simple)] "
                "is selected, the new sound is started in addition to the ones already playing.\nIf "
                "[Playback(Switched)] is selected, the previous sound is stopped when the new sound is "
                "started, literally switching from one sound to the other."})));
    meta.AddField(make_accessor_field<&C::GetAutoRepreviewFlag, &C::SetAutoRepreviewFlag>(
        "AutoRepreviewFlag", true,
        CategorizedDisplay(
            m, {kBuild, 517, 200, kDoOrDoNotDo, "Autotomatic Re-Preview Flag",
                "Determines if automatic re-preview happens when dragging items during playback. \nIf set "
                "to [False] the playback is stopped."})));
    meta.AddField(make_accessor_field(
        "IncludeRelatedCuesInCuePreview", &C::GetIncludeRelatedCuesInCuePreview,
        &C::SetIncludeRelatedCuesInCuePreview, true, true,
        CategorizedDisplay(m, {kBuild, 518, 200, kIncludeDoNotInclude, "Include related Cues in preview",
                               "Set whether to include link destination such as cue links and "
                               "actions when previewing."})));
    meta.AddField(make_accessor_field<&C::GetCurrentBusMap, &C::SetCurrentBusMap>(
        "CurrentBusMap", true, true,
        CategorizedDisplay(m, {kBusSend, 507, 200, kBaseObject, "BusMap for new WorkUnit",
                               "BusMap for a WorkUnit newly created"})));
    meta.AddField(
        make_accessor_field<&C::GetCurrentDefaultValuePresetName, &C::SetCurrentDefaultValuePresetName>(
            "CurrentDefaultValuePresetName", true, true, {}));
    meta.AddField(make_accessor_field("CurrentPassThroughSnapshot", &C::GetCurrentPassThroughSnapshot,
                                      &C::SetCurrentPassThroughSnapshot, false, false, {}));
    meta.AddField(make_accessor_field("HrtfQdpRebuildFlag", &C::GetHrtfQdpRebuildFlag,
                                      &C::SetHrtfQdpRebuildFlag, false, false, {}));

    AddBases(meta, {TwEmBase::StaticType(), I::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("UserSettings"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(m, 3, 100, "UserSettings"));
    meta.AddClassAttribute(ClassAttr::DragDrop(36));
    AddClassCategories(meta, {kBuild, kBusSend, kInformation});
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(32));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
