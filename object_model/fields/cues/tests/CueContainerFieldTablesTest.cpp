#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "object_framework/values/VyrUuid.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

constexpr const char* kStartCueIdTip =
    "The free Cue ID search start number of the Cue ID to be set in a new Cue.";
constexpr const char* kBusMapTip =
    "BusMap managing the list of names of sub DSP Buses which is to be sent output";
constexpr const char* kEncryptionTip =
    "Set to \"On\", encryption is performed using both encryption key and data hash value.";
constexpr const char* kKeyCodeTip =
    "Key Code. Range (1 - 18446744073709551615, 0 : Key of the higher setting (folder or project) is "
    "referenced.)";

// The flags decide what a project file keeps: a field stored at P = 0 leaks machine paths into shared
// projects, one at O = 1 that must always be written is lost when it equals the default.
TEST_F(CueFieldMetaFixture, CueFolderFieldTable) {
    const ExpectedField rows[] = {
        {"StartCueId", true, false, true, 20, 21, 100, 63, "Start Cue Id", kStartCueIdTip},
        {"ObjectColor", true, true, true},
        {"CanEditColor", false, false, false},
        {"BusMap", true, true, true, 33, 37, 200, 123, "BusMap", kBusMapTip},
    };
    ExpectOwnFields(TwEmCueFolder::StaticType(), rows);
    ExpectOwnFields(TwEmCueFolderPrivate::StaticType(), {});
}

TEST_F(CueFieldMetaFixture, CueSheetFolderFieldTable) {
    const ExpectedField rows[] = {
        {"EncryptionKeyType", true, true, true, 48, 10, 200, 15, "Combine data hash values", kEncryptionTip},
        {"KeyCode", true, true, true, 48, 11, 200, 65, "Encryption Key", kKeyCodeTip},
        {"BusMap", true, true, true, 33, 37, 200, 123, "BusMap", kBusMapTip},
    };
    ExpectOwnFields(TwEmCueSheetFolder::StaticType(), rows);
    ExpectOwnFields(TwEmCueSheetSubFolder::StaticType(), {});
}

TEST_F(CueFieldMetaFixture, CueSheetFieldTable) {
    const ExpectedField rows[] = {
        {"EmUniqId", true, false, true, 19, 10010, 250, 3, "QSK GUID", "QSK GUID"},
        {"Volume", true, true, true, 24, 1001, 64, 90, "Volume", "Volume (0.00-5.00)"},
        {"PlaybackLimitEnableFlag", true, true, true, 32, 21, 100, 9, "Cue Limit flag",
         "Cue Limit flag of CueSheet.Flag to limit or not the number of Cues of a Category that can play "
         "simultaneously."},
        {"PlaybackLimits", true, true, true, 32, 22, 90, 56, "Cue Limits",
         "Cue Limits of CueSheet.This is the maximum number of Cues from the same Category that can play "
         "back "
         "simultaneously. Once this number is reached, if an attempt is made to start a new Cue, playback "
         "limitation is done according to the [Cue Priority Type] parameter. (1 - 255)"},
        {"CuePriorityType", true, true, true, 32, 23, 160, 15, "Cue Priority Type",
         "Cue Priority Type of CueSheet.Specifies the Cue playback priority type. \n"
         "It is used when several Cues have the same priority and the Cue limits have been reached. \n"
         "First comer priority: when the limit is reached, the Cue already playing continue to play and new "
         "Cue "
         "is ignored.\n"
         "Last comer priority: when the limit is reached, the Cue which is already playing is stopped and "
         "the "
         "new Cue is played."},
        {"StartCueId", true, false, true, 20, 50, 100, 63, "Start Cue Id", kStartCueIdTip},
        {"QskOutputDirectory", false, true, true, 19, 10000, 200, 115, "QSK Output Directory",
         "Output QSK (Vesk CueSheet Binary) Directory"},
        {"QdpOutputPath", false, true, true, 19, 10001, 200, 115, "QDP Output Path",
         "Output QDP (Vesk Waveform Bank) Path"},
        {"QdpStreamFilePath", false, true, true, 19, 10002, 201, 115, "Output QDP Stream Directory",
         "Output QDP Stream Directory"},
        {"QdpHash", true, true, true},
        {"SkipQdpBuild", false, true, true},
        {"EncryptionKeyType", true, true, true, 48, 10, 200, 15, "Combine data hash values", kEncryptionTip},
        {"KeyCode", true, true, true, 48, 11, 200, 65, "Encryption Key", kKeyCodeTip},
        {"IncludesCueNameToQsk", true, true, true, 19, 1100, 160, 12, "Cue name information of QSK",
         "The presence or absence of the Cue name information of QSK file."},
        {"EmbedLinkCue", true, true, true, 19, 1101, 160, 12, "Embed external cue link",
         "Embed external cue link destination cue information in this CueSheet."},
        {"LastOutputCueSheetSize", true, true, true, 19, 1102, 200, 3, "Last Outputted CueSheet Size",
         "Size of the latest CueSheet outputted"},
        {"IngamePreviewUpdateFlag", true, true, true, 14, 1103, 160, 8, "Update preview data during in-game",
         "Update cue sheet data during in-game preview."},
        {"InGamePreviewMaxSizeReservationType", true, true, true, 14, 1107, 200, 15,
         "Size reservation type for updates", "Size reservation type (InGame Preview)"},
        {"Divisor4RoundUpSetting", true, true, true, 14, 1108, 200, 134,
         "Value used for automatic adjustment",
         "Fractional processing is performed according to the Qsk file size and this value, and the size of "
         "the remainder rounded up is reserved as the updateable size for ingame preview. (adjust a multiple "
         "of 32)"},
        {"MaxSize4ManualSetting", true, true, true, 14, 1109, 200, 135, "File size for manual setting",
         "Reserve a size for a set value as the updateable size during ingame preview, regardless of the Qsk "
         "file size. (adjust a multiple of 2048)"},
        {"ObjectColor", true, true, true},
        {"CanEditColor", false, false, false},
        {"SortType", true, true, true},
        {"BusMap", true, true, true, 33, 37, 200, 123, "BusMap", kBusMapTip},
        {"CueSheetLimitSize", false, true, true},
        {"CueSheetPaddingSizeEnableFlag", false, true, true},
        {"CueSheetPaddingSize", false, true, true},
    };
    ExpectOwnFields(TwEmCueSheet::StaticType(), rows);
}

// The value type decides how a value is read back from its text: a key code narrowed to 32 bits or a
// hash widened would read other numbers than were written.
TEST_F(CueFieldMetaFixture, CueContainerValueTypes) {
    struct Row {
        TypeKey owner;
        const char* key;
        TypeKey type;
    };
    const Row rows[] = {
        {TwEmCueSheet::StaticType(), "EmUniqId", TypeKeyOf<vyr_uuid>()},
        {TwEmCueSheet::StaticType(), "Volume", TypeKeyOf<float>()},
        {TwEmCueSheet::StaticType(), "PlaybackLimits", TypeKeyOf<uint32_t>()},
        {TwEmCueSheet::StaticType(), "CuePriorityType", TypeKeyOf<TwEmCueSheet::PriorityType>()},
        {TwEmCueSheet::StaticType(), "QdpHash", TypeKeyOf<uint16_t>()},
        {TwEmCueSheet::StaticType(), "KeyCode", TypeKeyOf<uint64_t>()},
        {TwEmCueSheet::StaticType(), "EncryptionKeyType", TypeKeyOf<EncryptionKeyType>()},
        {TwEmCueSheet::StaticType(), "SortType", TypeKeyOf<SortType>()},
        {TwEmCueSheet::StaticType(), "InGamePreviewMaxSizeReservationType",
         TypeKeyOf<TwEmCueSheet::InGamePreviewMaxSizeReservationType>()},
        {TwEmCueSheet::StaticType(), "CueSheetPaddingSize", TypeKeyOf<uint32_t>()},
        {TwEmCueSheet::StaticType(), "BusMap", TypeKeyOf<TwEmBusMap*>()},
        {TwEmCueFolder::StaticType(), "StartCueId", TypeKeyOf<uint32_t>()},
        {TwEmCueFolder::StaticType(), "BusMap", TypeKeyOf<TwEmBusMap*>()},
        {TwEmCueSheetFolder::StaticType(), "KeyCode", TypeKeyOf<uint64_t>()},
        {TwEmCueSheetFolder::StaticType(), "BusMap", TypeKeyOf<TwEmBusMap*>()},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GetClassTypeInfo(row.owner).GetField(row.key).GetType(), row.type)
            << GetTypeName(row.owner) << "/" << row.key;
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
