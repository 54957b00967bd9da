#include <string>
#include <utility>
#include <vector>

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmWaveMarkerTagSetting.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/project/ProjectV2Metas.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmProjectV2;
using CC = C::ChannelConfiguration;
using TwAttributes::TwEnumDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;

constexpr const char* kClassName = "TwEmProjectV2";

constexpr EnumRow kUniqueScopeRows[] = {{0, "CueSheet"}, {1, "Global"}};
constexpr EnumRow kExternalCueSynthLinkTypeRows[] = {{0, "Id", "Cue ID"}, {1, "Name", "Cue Name"}};
// "CheSheet" is the stored key of the per-cue-sheet scope.
constexpr EnumRow kCueIdUniqTypeRows[] = {{0, "Global", "Entire Project"}, {1, "CheSheet", "Each CueSheet"}};
constexpr EnumRow kCharacterCodeTypeRows[] = {
    {0, "Utf8", "UTF8", kUntranslated},
    {1, "ShiftJis", "Shift-JIS", kUntranslated},
};
constexpr EnumRow kPreviewPreEncodeScriptTypeRows[] = {
    {0, "ProjectSetting", "Use Project Settings"},
    {1, "On", "Always Playback with Pre-Encode Script"},
    {2, "Off", "Always Playback without using Pre-Encode Script"},
};
constexpr EnumRow kLipSyncFormatTypeRows[] = {
    {0, "WidthHeight", "Use mouth's width and height"},
    {1, "JapaneseBlendAmount", "Use blend amount of Japanese vowels"},
};
// Files carry the key of the second member with its blank.
constexpr EnumRow kLipSyncFormatOptionRows[] = {{0, "None", "No use option"},
                                                {1, "Use Volume", "Use Volume"}};
constexpr EnumRow kMixerOperationMethodRows[] = {
    {0, "MultiMixer", "Version 1", kUntranslated},
    {1, "MultiOutputBus", "Version 2", kUntranslated},
};

// One waveform channel count: the interpretations offered for it.
struct ChannelRow {
    const char* key;
    const CC& (C::*getter)() const;
    void (C::*setter)(CC);
    int32_t order;
    Preset preset;
    const char* name;
    const char* tip;
    std::vector<int32_t> values;
};

constexpr const char* kTipA = "Input audio channel configuration";
constexpr const char* kTipB = "Input audio channel configuration.";
constexpr const char* kTipC =
    "Specifies how to interpret the channels when loading a waveform file with this Number of channels.";

const std::vector<ChannelRow>& ChannelRows() {
    static const std::vector<ChannelRow> rows = {
        {"ChannelConfiguration1",
         &C::GetChannelConfiguration1,
         &C::SetChannelConfiguration1,
         1020,
         Preset::EnumReadOnly,
         "Channel Configuration (Mono)",
         kTipA,
         {4}},
        {"ChannelConfiguration2",
         &C::GetChannelConfiguration2,
         &C::SetChannelConfiguration2,
         1021,
         Preset::EnumReadOnly,
         "Channel Configuration (Stereo)",
         kTipB,
         {3}},
        {"ChannelConfiguration3",
         &C::GetChannelConfiguration3,
         &C::SetChannelConfiguration3,
         1022,
         Preset::Enum,
         "Channel Configuration (3ch)",
         kTipC,
         {7, 259}},
        {"ChannelConfiguration4",
         &C::GetChannelConfiguration4,
         &C::SetChannelConfiguration4,
         1023,
         Preset::Enum,
         "Channel Configuration (4ch)",
         kTipC,
         {3075, 0x7F000001, 0x7F000011}},
        {"ChannelConfiguration5",
         &C::GetChannelConfiguration5,
         &C::SetChannelConfiguration5,
         1024,
         Preset::Enum,
         "Channel Configuration (5ch)",
         kTipC,
         {3079, 3083}},
        {"ChannelConfiguration6",
         &C::GetChannelConfiguration6,
         &C::SetChannelConfiguration6,
         1025,
         Preset::EnumReadOnly,
         "Channel Configuration (6ch)",
         kTipB,
         {3087}},
        {"ChannelConfiguration7",
         &C::GetChannelConfiguration7,
         &C::SetChannelConfiguration7,
         1026,
         Preset::EnumReadOnly,
         "Channel Configuration (7ch)",
         kTipB,
         {3343}},
        {"ChannelConfiguration8",
         &C::GetChannelConfiguration8,
         &C::SetChannelConfiguration8,
         1027,
         Preset::Enum,
         "Channel Configuration (8ch)",
         kTipC,
         {3135, 0x1000C3F, 789519}},
        {"ChannelConfiguration9",
         &C::GetChannelConfiguration9,
         &C::SetChannelConfiguration9,
         1028,
         Preset::Enum,
         "Channel Configuration (9ch)",
         kTipC,
         {0x7F000002, 0x7F000012, 0}},
        {"ChannelConfiguration10",
         &C::GetChannelConfiguration10,
         &C::SetChannelConfiguration10,
         1029,
         Preset::Enum,
         "Channel Configuration (10ch)",
         kTipC,
         {789567, 0x10C0C3F, 0}},
        {"ChannelConfiguration12",
         &C::GetChannelConfiguration12,
         &C::SetChannelConfiguration12,
         1030,
         Preset::Enum,
         "Channel Configuration (12ch)",
         kTipC,
         {212031, 0x1033C3F, 0}},
        {"ChannelConfiguration16",
         &C::GetChannelConfiguration16,
         &C::SetChannelConfiguration16,
         1031,
         Preset::Enum,
         "Channel Configuration (16ch)",
         kTipC,
         {0x7F000003, 0x7F000013, 0}},
        {"ChannelConfiguration25",
         &C::GetChannelConfiguration25,
         &C::SetChannelConfiguration25,
         1032,
         Preset::Enum,
         "Channel Configuration (25ch)",
         kTipC,
         {0x7F000014, 0}},
        {"ChannelConfiguration36",
         &C::GetChannelConfiguration36,
         &C::SetChannelConfiguration36,
         1033,
         Preset::Enum,
         "Channel Configuration (36ch)",
         kTipC,
         {0x7F000015, 0}},
        {"ChannelConfiguration49",
         &C::GetChannelConfiguration49,
         &C::SetChannelConfiguration49,
         1034,
         Preset::Enum,
         "Channel Configuration (49ch)",
         kTipC,
         {0x7F000016, 0}},
        {"ChannelConfiguration64",
         &C::GetChannelConfiguration64,
         &C::SetChannelConfiguration64,
         1035,
         Preset::Enum,
         "Channel Configuration (64ch)",
         kTipC,
         {0x7F000017, 0}},
    };
    return rows;
}

// The channel counts that also answer under a second, hidden table key (older scripts address them so).
constexpr struct {
    const char* tableKey;
    const char* fieldKey;
} kHiddenChannelRows[] = {
    {"_channelConfiguration3", "ChannelConfiguration3"},
    {"_channelConfiguration4", "ChannelConfiguration4"},
    {"_channelConfiguration5", "ChannelConfiguration5"},
    {"_channelConfiguration8", "ChannelConfiguration8"},
    {"_channelConfiguration9", "ChannelConfiguration9"},
    {"_channelConfiguration10", "ChannelConfiguration10"},
    {"_channelConfiguration12", "ChannelConfiguration12"},
};

void AddChannelConfigurations(ClassMetaBuilder& record) {
    for (const ChannelRow& row : ChannelRows()) {
        FieldAttributes attrs = ShownAttributes(record, {InspectorCategory::WaveFileChannelInterpretation,
                                                         row.order, 112, row.preset, row.name, row.tip});
        attrs.With(new TwEnumDisplayAttribute(1, row.values));
        record.AddField(Row(row.key, row.getter, row.setter, kStoredAlways, attrs.Take()));
    }
    for (const auto& hidden : kHiddenChannelRows) {
        for (const ChannelRow& row : ChannelRows()) {
            if (std::string_view(row.key) == hidden.fieldKey) {
                record.AddFieldAs(hidden.tableKey, Row(hidden.fieldKey, row.getter, row.setter, kUnstored));
            }
        }
    }
}

constexpr const char* kHrtfTypeTip =
    "The type of HRTF to be applied when binaural playback by Raziv uV is enabled.\n- PCN  : Standard HRTF, "
    "recommended for cases where localization is important.\n- TC4  : HRTF with reduced timbre change in the "
    "frontal direction, recommended for cases where you want to minimize timbre change.\n- TC4A : Same HRTF "
    "as "
    "TC4, recommended for cases where you want to have more frontal localization than TC4.";
constexpr const char* kPlatformAssistedTip =
    "When set to Yes, if the Platform-assisted Ambisonics or OBA playback, it will use that "
    "feature.\nHowever, "
    "binauralization by ZQV will be applied first.\nnote.\nWhen binauralization by ZQV is enabled, the "
    "platform "
    "function is automatically disabled to avoid duplication of effects.\nPlayback using the "
    "Platform-assisted "
    "features changes the sound effect for each platform.\nIf you want the sound to be the same on multiple "
    "platforms, set to False.";
constexpr const char* kBuildWithMutedTip =
    "Indicates if the build should include muted tracks.\n If [True], muted tracks will be added to the "
    "build.\n "
    "If [False], a build error will be triggered when attempting to build a cuesheet with a muted track";
constexpr const char* kMixerOperationTip =
    "Specifies the mixer operation method. \n- When changing from Version 1 (Ver.3.54 or earlier) to Version "
    "2, "
    "all work units must be in edit mode.\n- Items that depend on the output port will be converted for "
    "Version "
    "2.\n- After the value is confirmed, the Undo / Redo history will be deleted.\n- Once this item is set, "
    "it "
    "cannot be changed later.\nVersion 2: This is the method for Ver.3.55 and later.This is a method for "
    "setting "
    "multiple output buses for one mixer.The \"Output Port\" will be hidden and will not be able to be "
    "set.\nVersion 1 : This is the method for Ver.3.54 or earlier.This is a method for creating multiple "
    "mixers(Oskel racks).If you select this method, the mixer UI will change to the previous display.";

// The build's binary format versions follow the target SDK version and are only shown.
Reflection::Field FormatVersionRow(const ClassMetaBuilder& record, const char* key,
                       const std::uint32_t& (C::*getter)() const, int32_t order, const char* name) {
    FieldAttributes attrs =
        ShownAttributes(record, {InspectorCategory::Build, order, 130, Preset::String, name, ""});
    attrs.With(new TwFieldEditorAttribute(static_cast<TwFieldEditorAttribute::EditType>(0), "", false, true));
    return Reflection::make_accessor_field_getter(key, getter, attrs.Take());
}

void AddIdentityAndToolState(ClassMetaBuilder& r) {
    using I = ITwEmFileInfo;
    r.AddField(Bare<&C::GetUniqueScope, &C::SetUniqueScope>("UniqueScope", kStored));
    // The project's id is always stored: other files refer to the project by it.
    r.AddField(Row<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>("EmUniqId", kStoredAlways));
    r.AddField(Row<&C::GetProjectFilePath, &C::SetProjectFilePath>(
        "ProjectFilePath", kUnstored,
        ShownAttributes(r, {InspectorCategory::Information, 800, 200, Preset::PopOnly, "Project File Path",
                            "Project File Path"})
            .Take()));
    r.AddField(Bare<&C::GetBounceOutputPath, &C::SetBounceOutputPath>("BounceOutputPath", kUnstored));
    r.AddField(Bare<&C::GetBounceUseCueLength, &C::SetBounceUseCueLength>("BounceUseCueLength", kUnstored));
    r.AddField(Bare<&C::GetBounceChannels, &C::SetBounceChannels>("BounceChannels", kUnstored));
    r.AddField(Bare<&C::GetBounceMaxTime, &C::SetBounceMaxTime>("BounceMaxTime", kUnstored));
    r.AddField(Bare<&C::GetBounceBlankLength, &C::SetBounceBlankLength>("BounceBlankLength", kUnstored));
    r.AddField(Bare<&C::GetBounceOverrideFile, &C::SetBounceOverrideFile>("BounceOverrideFile", kUnstored));
    r.AddField(Bare<&C::GetBounceOpenLastBounceFile, &C::SetBounceOpenLastBounceFile>(
        "BounceOpenLastBounceFile", kUnstored));
    r.AddField(Bare<&C::GetBounceNewTrackLastBounceFile, &C::SetBounceNewTrackLastBounceFile>(
        "BounceNewTrackLastBounceFile", kUnstored));
    r.AddField(Reflection::make_accessor_field_getter<&C::GetCacheDirectory>("CacheDirectory"));
    r.AddField(Reflection::make_accessor_field_getter<&C::GetBackupDirectory>("BackupDirectory"));
    r.AddField(Bare<&I::GetVersionInfo, &I::SetVersionInfo>("VersionInfo", kStored));
    r.AddField(Bare<&I::GetVersionInfoV3, &I::SetVersionInfoV3>("VersionInfoV3", kStored));
    r.AddField(Bare<&I::GetOldVersionInfo, &I::SetOldVersionInfo>("OldVersionInfo", kUnstored));
    r.AddField(Bare<&I::GetFormatVersion, &I::SetFormatVersion>("FormatVersion", kStored));
    r.AddField(Bare<&I::GetIsEdited, &I::SetIsEdited>("IsEdited", kUnstored));
}

void AddBuildSettings(ClassMetaBuilder& r) {
    {
        FieldAttributes attrs = ShownAttributes(r, {InspectorCategory::Build, 60, 130, Preset::StringSelector,
                                                    "Target ZQVSDK version of game data to export", ""});
        attrs.With(
            new TwFieldEditorAttribute(static_cast<TwFieldEditorAttribute::EditType>(2), "", true, false));
        r.AddField(Row("VersionSDKToExport", &C::GetVersionSDKToExport, &C::SetVersionSDKToExport,
                       kStoredAlways, attrs.Take()));
    }
    r.AddField(FormatVersionRow(r, "ExportQgnVersion", &C::GetExportQgnVersion, 61, "Export Qgn Version"));
    r.AddField(FormatVersionRow(r, "ExportQskVersion", &C::GetExportQskVersion, 62, "Export Qsk Version"));
    r.AddField(Stored<&C::GetFileUpdateWarningUse, &C::SetFileUpdateWarningUse>(
        r, "FileUpdateWarningUse",
        {InspectorCategory::Build, 70, 40, Preset::YesNo, "Update Warning when Opening File",
         "Whether to display a warning or not when opening a file, that the file format will be updated when "
         "the "
         "file is saved."}));
    r.AddField(Stored<&C::GetQgnFileName, &C::SetQgnFileName>(
        r, "QgnFileName",
        {InspectorCategory::Build, 801, 200, Preset::String_C, "QGN File Name",
         "QGN file name (uses Project's name if left blank)"}));
    r.AddField(
        Row("EmbedQgnInfoInQsk", &C::GetEmbedQgnInfoInQsk, &C::SetEmbedQgnInfoInQsk, kStored,
            ShownAttributes(r, {InspectorCategory::Build, 802, 100, Preset::EmbeddedDoNotEmbed,
                                "Embed QGN identification information in QSK",
                                "Whether to embed QGN identification information (uuid) in the QSK file."})
                .Take()));
    r.AddField(Stored<&C::GetExternalCueSynthLinkType, &C::SetExternalCueSynthLinkType>(
        r, "ExternalCueSynthLinkType",
        {InspectorCategory::Build, 803, 200, Preset::Enum, "Type of External Cue Link",
         "Way to refer to a Cue from an other CueSheet (by name or by ID)"}));
    r.AddField(Stored<&C::GetCueIdUniqType, &C::SetCueIdUniqType>(
        r, "CueIdUniqType",
        {InspectorCategory::Build, 804, 200, Preset::Enum, "Scope of duplicate Cue IDs verification",
         "Scope of duplicate Cue IDs verification at CueSheet Binary build."}));
    r.AddField(Stored<&C::GetKeyCode, &C::SetKeyCode>(
        r, "KeyCode",
        {InspectorCategory::Encryption, 901, 200, Preset::KeyCode, "Encryption Key",
         "Key Code. Range (1 - 18446744073709551615, 0 is not encrypted)"}));
    {
        FieldAttributes attrs = ShownAttributes(
            r, {InspectorCategory::Encryption, 900, 200, Preset::Enum, "Combine data hash values",
                "Set to \"On\", encryption is performed using both encryption key and data hash value."});
        attrs.With(new TwEnumDisplayAttribute(0, {0}));  // "Default" is not a choice here
        r.AddField(Row<&C::GetEncryptionKeyType, &C::SetEncryptionKeyType>("EncryptionKeyType", kStored,
                                                                           attrs.Take()));
    }
    r.AddField(Stored<&C::GetCharacterCodeType, &C::SetCharacterCodeType>(
        r, "CharacterCodeType",
        {InspectorCategory::CharacterCode, 1000, 100, Preset::Enum, "Character code type",
         "Character code type used when writing a character to binary and header files."}));
    r.AddField(Stored<&C::GetUseBom, &C::SetUseBom>(
        r, "UseBom",
        {InspectorCategory::CharacterCode, 1001, 100, Preset::YesNo, "Use Bom",
         "Whether to use BOM or not when you use UTF8 for writing characters to header files"}));
    r.AddField(Stored<&C::GetCategoryQueLimitApplyFlagOfQuelink, &C::SetCategoryQueLimitApplyFlagOfQuelink>(
        r, "CategoryQueLimitApplyFlagOfQuelink",
        {InspectorCategory::Build, 1010, 100, Preset::ApplyDoNotApply, "Apply Category Cue Limit to Link-Cue",
         "Apply Category Cue Limit to Link-Cue."}));
}

void AddAudioSettings(ClassMetaBuilder& r) {
    r.AddField(Stored<&C::GetSoftwareBinauralizerType, &C::SetSoftwareBinauralizerType>(
        r, "SoftwareBinauralizerType",
        {InspectorCategory::SpatialAudio, 1016, 112, Preset::Enum, "Software Binauralizer Type",
         "Type of software binaurizer to be used."}));
    r.AddField(Stored<&C::GetHrtfType, &C::SetHrtfType>(
        r, "HrtfType",
        {InspectorCategory::SpatialAudio, 1017, 90, Preset::String, "HRTF Type", kHrtfTypeTip}));
    // The stored key keeps its lower-case "f".
    r.AddField(Stored<&C::GetEnablePlatformAssistedfeatures, &C::SetEnablePlatformAssistedfeatures>(
        r, "EnablePlatformAssistedfeatures",
        {InspectorCategory::SpatialAudio, 1018, 120, Preset::UseDoNotUse,
         "Platform-assisted features for OBA and Ambisonics", kPlatformAssistedTip}));
    r.AddField(Row("RazivuVHrtfInfoPath", &C::GetRazivuVHrtfInfoPath, &C::SetRazivuVHrtfInfoPath, kStored,
                   ShownAttributes(r, {InspectorCategory::SpatialAudio, 1019, 120, Preset::PopOnly,
                                       "HRTF Information File Path",
                                       "The file path that manages information of HRTF files for Raziv uV"})
                       .Take()));
    AddChannelConfigurations(r);
    {
        FieldAttributes attrs = ShownAttributes(
            r, {InspectorCategory::Encode, 1020, 112, Preset::EnumLoopLoopInterpretation,
                "Loop Interpretation", "Specifies how to interpret the waveform loop information"});
        attrs.With(new TwEnumDisplayAttribute(0, {0}));  // "Default" defers to this very setting
        r.AddField(Row<&C::GetLoopInterpretation, &C::SetLoopInterpretation>("LoopInterpretation", kStored,
                                                                             attrs.Take()));
    }
}

}  // namespace

void RegisterMetaTwEmProjectV2() {
    auto r = BeginEmClassMeta<C>(kClassName);
    const MetaContext& context = r.Context();
    RegisterClassEnum<C::UniqueScope>(kUniqueScopeRows, context);
    RegisterClassEnum<C::ExternalCueSynthLinkType>(kExternalCueSynthLinkTypeRows, context);
    RegisterClassEnum<C::CueIdUniqType>(kCueIdUniqTypeRows, context);
    RegisterClassEnum<C::CharacterCodeTypes>(kCharacterCodeTypeRows, context);
    RegisterClassEnum<C::PreviewPreEncodeScriptType>(kPreviewPreEncodeScriptTypeRows, context);
    RegisterClassEnum<C::LipSyncFormatType>(kLipSyncFormatTypeRows, context);
    RegisterClassEnum<C::LipSyncFormatOption>(kLipSyncFormatOptionRows, context);
    RegisterClassEnum<C::MixerOperationMethod>(kMixerOperationMethodRows, context);

    AddIdentityAndToolState(r);
    AddBuildSettings(r);
    AddAudioSettings(r);
    r.AddField(Stored<&C::GetBuildOfCuesheetWithMuteObject, &C::SetBuildOfCuesheetWithMuteObject>(
        r, "BuildOfCuesheetWithMuteObject",
        {InspectorCategory::Build, 1005, 110, Preset::YesNo, "Build with muted track", kBuildWithMutedTip}));
    r.AddField(Bare<&C::GetPreviewPreEncodeScriptEnableFlag, &C::SetPreviewPreEncodeScriptEnableFlag>(
        "PreviewPreEncodeScriptEnableFlag", kUnstored));
    r.AddField(Reflection::make_accessor_field_getter<&ITwEmVersionControl::GetFileManagedByVersionControl>(
        "FileManagedByVersionControl"));
    r.AddField(Bare<&C::GetSelectedPluginClassName, &C::SetSelectedPluginClassName>("SelectedPluginClassName",
                                                                                    kStored));
    r.AddField(
        Bare<&C::GetSelectedPluginDllPath, &C::SetSelectedPluginDllPath>("SelectedPluginDllPath", kStored));
    r.AddField(Bare<&C::GetUseDrySendLevel, &C::SetUseDrySendLevel>("UseDrySendLevel", kStored));
    r.AddField(Reflection::make_accessor_field_getter<&C::GetWaveFileMarkerTagSetting>("WaveFileMarkerTagSetting"));
    r.AddField(Stored<&C::GetLipSyncFormatType, &C::SetLipSyncFormatType>(
        r, "LipSyncFormatType",
        {InspectorCategory::LipSync, 1100, 200, Preset::Enum, "Lip Sync Format Type",
         "Format type for Lip Sync data."}));
    r.AddField(Row("LipSyncFormatOption", &C::GetLipSyncFormatOption, &C::SetLipSyncFormatOption,
                   kStoredAlways,
                   ShownAttributes(r, {InspectorCategory::LipSync, 1101, 100, Preset::Enum,
                                       "Lip Sync Format Option", "Format Option for Lip Sync data."})
                       .Take()));
    r.AddField(Stored<&C::GetLipSyncFrameRate, &C::SetLipSyncFrameRate>(
        r, "LipSyncFrameRate",
        {InspectorCategory::LipSync, 1102, 100, Preset::Int_1_255, "Lip Sync Frame Rate",
         "Frame rate (fps) for Lip Sync data"}));
    r.AddField(Row("ApplyCueLimitOfLinkedCue", &C::GetApplyCueLimitOfLinkedCue,
                   &C::SetApplyCueLimitOfLinkedCue, kStoredAlways,
                   ShownAttributes(r, {InspectorCategory::Build, 1120, 100, Preset::ApplyDoNotApply,
                                       "Apply Link-Cue in CueSheet Cue Limits",
                                       "Apply the CueSheet Cue Limit to the Link-Cue as well."})
                       .Take()));
    r.AddField(Row("MixerOperationMethod", &C::GetMixerOperationMethod, &C::SetMixerOperationMethod, kStored,
                   ShownAttributes(r, {InspectorCategory::General, 50, 100, Preset::Enum,
                                       "Mixer operation method", kMixerOperationTip})
                       .Take()));
    // Set by the code that creates or loads projects; the panes read it.
    r.AddField(Row("IsMixerOperationMethodSet", &C::GetIsMixerOperationMethodSet,
                   &C::SetIsMixerOperationMethodSet, kStored));
    r.AddField(Bare<&C::GetUseSpecialCharactersInCueName, &C::SetUseSpecialCharactersInCueName>(
        "UseSpecialCharactersInCueName", kStored));

    AddBases(r, {TwEmBase::StaticType(), ITwEmVersionControl::StaticType(), ITwEmFileInfo::StaticType()});
    r.AddClassAttribute(ClassAttr::ObjectDisplay(r, 2, 100, "ProjectV2"));
    r.AddClassAttribute(ClassAttr::DragDrop(36));
    r.AddClassAttribute(ClassAttr::ListDisplay({TwEmBase::StaticType()}));
    AddClassCategories(r, {InspectorCategory::SpatialAudio, InspectorCategory::Build,
                           InspectorCategory::WaveFileChannelInterpretation, InspectorCategory::Encryption,
                           InspectorCategory::Encode, InspectorCategory::CharacterCode,
                           InspectorCategory::LipSync, InspectorCategory::Information});
    r.AddClassAttribute(ClassAttr::PreviewOnCreate(16));
    r.AddClassAttribute(ClassAttr::PreviewOnParameterChange(16));
    r.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
