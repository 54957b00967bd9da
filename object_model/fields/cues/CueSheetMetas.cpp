#include "object_model/fields/cues/CueSheetMetas.h"

#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/cues/CueContainerRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using B = ITwEmBusMapReferenceObject;

constexpr EnumRow kPriorityTypeRows[] = {
    {0, "LastPriority", "Last Priority"},
    {1, "FirstPriority", "First Priority"},
};

// Files keep these keys, blanks included.
constexpr EnumRow kReservationTypeRows[] = {
    {0, "Automatic adjustment", "Automatic adjustment"},
    {1, "Manual Setting", "Manual Setting"},
};

constexpr const char* kCueLimitsToolTip =
    "Cue Limits of CueSheet.This is the maximum number of Cues from the same Category that can play back "
    "simultaneously. Once this number is reached, if an attempt is made to start a new Cue, playback "
    "limitation "
    "is done according to the [Cue Priority Type] parameter. (1 - 255)";
constexpr const char* kCuePriorityTypeToolTip =
    "Cue Priority Type of CueSheet.Specifies the Cue playback priority type. \nIt is used when several Cues "
    "have the same priority and the Cue limits have been reached. \nFirst comer priority: when the limit is "
    "reached, the Cue already playing continue to play and new Cue is ignored.\nLast comer priority: when "
    "the "
    "limit is reached, the Cue which is already playing is stopped and the new Cue is played.";
constexpr const char* kRoundUpToolTip =
    "Fractional processing is performed according to the Qsk file size and this value, and the size of the "
    "remainder rounded up is reserved as the updateable size for ingame preview. (adjust a multiple of 32)";
constexpr const char* kManualSizeToolTip =
    "Reserve a size for a set value as the updateable size during ingame preview, regardless of the Qsk file "
    "size. (adjust a multiple of 2048)";

// The create menu that both cue-sheet folder kinds share.
void AddCueSheetFolderMenu(ClassMetaBuilder& meta) {
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSheet::StaticType()}));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmCueSheet::StaticType(), "Create CueSheet"));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmCueSheetSubFolder::StaticType(), "Create CueSheet Folder"));
}

}  // namespace

void RegisterMetaTwEmCueSheet() {
    using C = TwEmCueSheet;
    auto meta = BeginEmClassMeta<C>("TwEmCueSheet");
    RegisterClassEnum<C::PriorityType>(kPriorityTypeRows, meta.Context());
    RegisterClassEnum<C::InGamePreviewMaxSizeReservationType>(kReservationTypeRows, meta.Context());

    // The id is stored for cue sheets (it becomes the QSK GUID); every other object leaves it out.
    meta.AddField(Stored<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>(
        meta, "EmUniqId", {InspectorCategory::Build, 10010, 250, Preset::PopOnly, "QSK GUID", "QSK GUID"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetVolume, &C::SetVolume>(
        meta, "Volume",
        {InspectorCategory::Volume, 1001, 64, Preset::Volume_0_5, "Volume", "Volume (0.00-5.00)"}));
    meta.AddField(Stored<&C::GetPlaybackLimitEnableFlag, &C::SetPlaybackLimitEnableFlag>(
        meta, "PlaybackLimitEnableFlag",
        {InspectorCategory::Priority, 21, 100, Preset::EnableDisable, "Cue Limit flag",
         "Cue Limit flag of CueSheet.Flag to limit or not the number of Cues of a "
         "Category that can play simultaneously."}));
    meta.AddField(Stored<&C::GetPlaybackLimits, &C::SetPlaybackLimits>(
        meta, "PlaybackLimits",
        {InspectorCategory::Priority, 22, 90, Preset::Int_1_8bit, "Cue Limits", kCueLimitsToolTip}));
    meta.AddField(Stored<&C::GetCuePriorityType, &C::SetCuePriorityType>(
        meta, "CuePriorityType",
        {InspectorCategory::Priority, 23, 160, Preset::Enum, "Cue Priority Type", kCuePriorityTypeToolTip}));
    meta.AddField(CueContainerRows::StartCueId<C>(meta, 50));
    // Output locations are paths of the user's machine: edited and kept while the tool runs, never written
    // to the shared project file.
    meta.AddField(Stored<&C::GetQskOutputDirectory, &C::SetQskOutputDirectory>(
        meta, "QskOutputDirectory",
        {InspectorCategory::Build, 10000, 200, Preset::FilePath_PopOnly, "QSK Output Directory",
         "Output QSK (Vesk CueSheet Binary) Directory"},
        kUnstoredOmitAtDefault));
    meta.AddField(Stored<&C::GetQdpOutputPath, &C::SetQdpOutputPath>(
        meta, "QdpOutputPath",
        {InspectorCategory::Build, 10001, 200, Preset::FilePath_PopOnly, "QDP Output Path",
         "Output QDP (Vesk Waveform Bank) Path"},
        kUnstoredOmitAtDefault));
    meta.AddField(Stored<&C::GetQdpStreamFilePath, &C::SetQdpStreamFilePath>(
        meta, "QdpStreamFilePath",
        {InspectorCategory::Build, 10002, 201, Preset::FilePath_PopOnly, "Output QDP Stream Directory",
         "Output QDP Stream Directory"},
        kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetQdpHash, &C::SetQdpHash>("QdpHash", kStored));
    meta.AddField(Row<&C::GetSkipQdpBuild, &C::SetSkipQdpBuild>("SkipQdpBuild", kUnstoredOmitAtDefault));
    CueContainerRows::AddEncryptionFields<C>(meta);
    meta.AddField(Stored<&C::GetIncludesCueNameToQsk, &C::SetIncludesCueNameToQsk>(
        meta, "IncludesCueNameToQsk",
        {InspectorCategory::Build, 1100, 160, Preset::EmbeddedDoNotEmbed, "Cue name information of QSK",
         "The presence or absence of the Cue name information of QSK file."}));
    meta.AddField(Stored<&C::GetEmbedLinkCue, &C::SetEmbedLinkCue>(
        meta, "EmbedLinkCue",
        {InspectorCategory::Build, 1101, 160, Preset::EmbeddedDoNotEmbed, "Embed external cue link",
         "Embed external cue link destination cue information in this CueSheet."}));
    meta.AddField(Stored<&C::GetLastOutputCueSheetSize, &C::SetLastOutputCueSheetSize>(
        meta, "LastOutputCueSheetSize",
        {InspectorCategory::Build, 1102, 200, Preset::PopOnly, "Last Outputted CueSheet Size",
         "Size of the latest CueSheet outputted"}));
    meta.AddField(Stored<&C::GetIngamePreviewUpdateFlag, &C::SetIngamePreviewUpdateFlag>(
        meta, "IngamePreviewUpdateFlag",
        {InspectorCategory::InGamePreview, 1103, 160, Preset::YesNo, "Update preview data during in-game",
         "Update cue sheet data during in-game preview."}));
    meta.AddField(
        Stored<&C::GetInGamePreviewMaxSizeReservationType, &C::SetInGamePreviewMaxSizeReservationType>(
            meta, "InGamePreviewMaxSizeReservationType",
            {InspectorCategory::InGamePreview, 1107, 200, Preset::Enum, "Size reservation type for updates",
             "Size reservation type (InGame Preview)"}));
    meta.AddField(Stored<&C::GetDivisor4RoundUpSetting, &C::SetDivisor4RoundUpSetting>(
        meta, "Divisor4RoundUpSetting",
        {InspectorCategory::InGamePreview, 1108, 200, Preset::Divisor4RoundUpSetting,
         "Value used for automatic adjustment", kRoundUpToolTip}));
    meta.AddField(Stored<&C::GetMaxSize4ManualSetting, &C::SetMaxSize4ManualSetting>(
        meta, "MaxSize4ManualSetting",
        {InspectorCategory::InGamePreview, 1109, 200, Preset::MaxSize4ManualSetting,
         "File size for manual setting", kManualSizeToolTip}));
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddField(Row<&C::GetSortType, &C::SetSortType>("SortType", kStored));
    meta.AddField(CueContainerRows::BusMap(meta));
    meta.AddField(
        Row<&C::GetCueSheetLimitSize, &C::SetCueSheetLimitSize>("CueSheetLimitSize", kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetCueSheetPaddingSizeEnableFlag, &C::SetCueSheetPaddingSizeEnableFlag>(
        "CueSheetPaddingSizeEnableFlag", kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetCueSheetPaddingSize, &C::SetCueSheetPaddingSize>("CueSheetPaddingSize",
                                                                              kUnstoredOmitAtDefault));

    AddBases(meta,
             {TwEmBase::StaticType(), ITwEmFolder::StaticType(), ITwEmColor::StaticType(), B::StaticType()});
    AddShownClassAttributes(meta, "CueSheet", 101, "CueSheet", 10);
    CueContainerRows::AddCueListAndCueEntries(meta);
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmCueFolder::StaticType(), "Create CueFolder"));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmCueFolderPrivate::StaticType(), "Create Private CueFolder"));
    meta.AddClassAttribute(ClassAttr::LinkedField(2, TwEmCueSynthExternalSynthLink::StaticType(), false,
                                                  {"LinkCueSheet"}, 2, 0));
    // In-game preview comes first here although its fields come after those of the build category.
    AddClassCategories(meta, {InspectorCategory::InGamePreview, InspectorCategory::Build,
                              InspectorCategory::ID, InspectorCategory::Volume, InspectorCategory::Priority,
                              InspectorCategory::BusSend, InspectorCategory::Encryption});
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    meta.Register();
}

void RegisterMetaTwEmCueSheetFolder() {
    using C = TwEmCueSheetFolder;
    auto meta = BeginEmClassMeta<C>("TwEmCueSheetFolder");
    CueContainerRows::AddEncryptionFields<C>(meta);
    meta.AddField(CueContainerRows::BusMap(meta));

    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType(), ITwEmFolder::StaticType(),
                    B::StaticType()});
    AddShownClassAttributes(meta, "CueSheetFolder", 99, "CueSheetFolder", 9);
    AddCueSheetFolderMenu(meta);
    AddClassCategories(meta, {InspectorCategory::BusSend, InspectorCategory::Encryption});
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    meta.Register();
}

void RegisterMetaTwEmCueSheetSubFolder() {
    auto meta = BeginEmClassMeta<TwEmCueSheetSubFolder>("TwEmCueSheetSubFolder");
    AddBases(meta, {TwEmCueSheetFolder::StaticType(), TwEmBaseFolder::StaticType(), TwEmBase::StaticType(),
                    ITwEmFolder::StaticType(), B::StaticType()});
    // The caption reads the same in every interface language; the object display name is translated.
    meta.AddClassAttribute(ClassAttr::FixedText("CueSheet Folder"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 100, 100, "CueSheet Folder"));
    meta.AddClassAttribute(ClassAttr::DragDrop(35));
    AddCueSheetFolderMenu(meta);
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(0));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
