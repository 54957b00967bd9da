#include "object_model/fields/cues/CueSheetMetas.h"

#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/cues/CueContainerRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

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
    meta.AddField(make_accessor_field<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>(
        "EmUniqId", true, meta.Attrs().Category(19).Display(10010, 250, 3, "QSK GUID", "QSK GUID")));
    meta.AddField(make_accessor_field<&C::GetVolume, &C::SetVolume>(
        "Volume", true, true,
        meta.Attrs().Category(24).Display(1001, 64, 90, "Volume", "Volume (0.00-5.00)")));
    meta.AddField(make_accessor_field<&C::GetPlaybackLimitEnableFlag, &C::SetPlaybackLimitEnableFlag>(
        "PlaybackLimitEnableFlag", true, true,
        meta.Attrs().Category(32).Display(
            21, 100, 9, "Cue Limit flag",
            "Cue Limit flag of CueSheet.Flag to limit or not the number of Cues of a "
            "Category that can play simultaneously.")));
    meta.AddField(make_accessor_field<&C::GetPlaybackLimits, &C::SetPlaybackLimits>(
        "PlaybackLimits", true, true,
        meta.Attrs().Category(32).Display(22, 90, 56, "Cue Limits", kCueLimitsToolTip)));
    meta.AddField(make_accessor_field<&C::GetCuePriorityType, &C::SetCuePriorityType>(
        "CuePriorityType", true, true,
        meta.Attrs().Category(32).Display(23, 160, 15, "Cue Priority Type", kCuePriorityTypeToolTip)));
    meta.AddField(CueContainerRows::StartCueId<C>(meta, 50));
    // Output locations are paths of the user's machine: edited and kept while the tool runs, never written
    // to the shared project file.
    meta.AddField(make_accessor_field<&C::GetQskOutputDirectory, &C::SetQskOutputDirectory>(
        "QskOutputDirectory", false, true,
        meta.Attrs().Category(19).Display(10000, 200, 115, "QSK Output Directory",
                                          "Output QSK (Vesk CueSheet Binary) Directory")));
    meta.AddField(make_accessor_field<&C::GetQdpOutputPath, &C::SetQdpOutputPath>(
        "QdpOutputPath", false, true,
        meta.Attrs().Category(19).Display(10001, 200, 115, "QDP Output Path",
                                          "Output QDP (Vesk Waveform Bank) Path")));
    meta.AddField(make_accessor_field<&C::GetQdpStreamFilePath, &C::SetQdpStreamFilePath>(
        "QdpStreamFilePath", false, true,
        meta.Attrs().Category(19).Display(10002, 201, 115, "Output QDP Stream Directory",
                                          "Output QDP Stream Directory")));
    meta.AddField(make_accessor_field<&C::GetQdpHash, &C::SetQdpHash>("QdpHash", true, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetSkipQdpBuild, &C::SetSkipQdpBuild>("SkipQdpBuild", false, true, {}));
    CueContainerRows::AddEncryptionFields<C>(meta);
    meta.AddField(make_accessor_field<&C::GetIncludesCueNameToQsk, &C::SetIncludesCueNameToQsk>(
        "IncludesCueNameToQsk", true, true,
        meta.Attrs().Category(19).Display(
            1100, 160, 12, "Cue name information of QSK",
            "The presence or absence of the Cue name information of QSK file.")));
    meta.AddField(make_accessor_field<&C::GetEmbedLinkCue, &C::SetEmbedLinkCue>(
        "EmbedLinkCue", true, true,
        meta.Attrs().Category(19).Display(
            1101, 160, 12, "Embed external cue link",
            "Embed external cue link destination cue information in this CueSheet.")));
    meta.AddField(make_accessor_field<&C::GetLastOutputCueSheetSize, &C::SetLastOutputCueSheetSize>(
        "LastOutputCueSheetSize", true, true,
        meta.Attrs().Category(19).Display(1102, 200, 3, "Last Outputted CueSheet Size",
                                          "Size of the latest CueSheet outputted")));
    meta.AddField(make_accessor_field<&C::GetIngamePreviewUpdateFlag, &C::SetIngamePreviewUpdateFlag>(
        "IngamePreviewUpdateFlag", true, true,
        meta.Attrs().Category(14).Display(1103, 160, 8, "Update preview data during in-game",
                                          "Update cue sheet data during in-game preview.")));
    meta.AddField(make_accessor_field<&C::GetInGamePreviewMaxSizeReservationType,
                                      &C::SetInGamePreviewMaxSizeReservationType>(
        "InGamePreviewMaxSizeReservationType", true, true,
        meta.Attrs().Category(14).Display(1107, 200, 15, "Size reservation type for updates",
                                          "Size reservation type (InGame Preview)")));
    meta.AddField(make_accessor_field<&C::GetDivisor4RoundUpSetting, &C::SetDivisor4RoundUpSetting>(
        "Divisor4RoundUpSetting", true, true,
        meta.Attrs().Category(14).Display(1108, 200, 134, "Value used for automatic adjustment",
                                          kRoundUpToolTip)));
    meta.AddField(make_accessor_field<&C::GetMaxSize4ManualSetting, &C::SetMaxSize4ManualSetting>(
        "MaxSize4ManualSetting", true, true,
        meta.Attrs().Category(14).Display(1109, 200, 135, "File size for manual setting",
                                          kManualSizeToolTip)));
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>(
        "ObjectColor", true, true, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddField(make_accessor_field<&C::GetSortType, &C::SetSortType>("SortType", true, true, {}));
    meta.AddField(CueContainerRows::BusMap(meta));
    meta.AddField(make_accessor_field<&C::GetCueSheetLimitSize, &C::SetCueSheetLimitSize>("CueSheetLimitSize",
                                                                                          false, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetCueSheetPaddingSizeEnableFlag, &C::SetCueSheetPaddingSizeEnableFlag>(
            "CueSheetPaddingSizeEnableFlag", false, true, {}));
    meta.AddField(make_accessor_field<&C::GetCueSheetPaddingSize, &C::SetCueSheetPaddingSize>(
        "CueSheetPaddingSize", false, true, {}));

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
    AddClassCategories(meta, {14, 19, 20, 24, 32, 33, 48});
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
    AddClassCategories(meta, {33, 48});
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
