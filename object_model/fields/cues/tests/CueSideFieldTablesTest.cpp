#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "object_framework/values/VyrUuid.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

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
void CheckCueFolderFieldTable() {
    const ExpectedField rows[] = {
        {"StartCueId", true, false, true, 20, 21, 100, 63, "Start Cue Id", kStartCueIdTip},
        {"ObjectColor", true, true, true},
        {"CanEditColor", false, false, false},
        {"BusMap", true, true, true, 33, 37, 200, 123, "BusMap", kBusMapTip},
    };
    ExpectOwnFields(TwEmCueFolder::StaticType(), rows);
    ExpectOwnFields(TwEmCueFolderPrivate::StaticType(), {});
}

void CheckCueSheetFolderFieldTable() {
    const ExpectedField rows[] = {
        {"EncryptionKeyType", true, true, true, 48, 10, 200, 15, "Combine data hash values", kEncryptionTip},
        {"KeyCode", true, true, true, 48, 11, 200, 65, "Encryption Key", kKeyCodeTip},
        {"BusMap", true, true, true, 33, 37, 200, 123, "BusMap", kBusMapTip},
    };
    ExpectOwnFields(TwEmCueSheetFolder::StaticType(), rows);
    ExpectOwnFields(TwEmCueSheetSubFolder::StaticType(), {});
}

void CheckCueSheetFieldTable() {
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

void CheckCueSynthFieldTable() {
    const ExpectedField rows[] = {
        {"CueID", true, false, true, 20, 101, 120, 63, "Cue ID",
         "Cue ID to be passed by the programmer when calling vyrVeskExPlayer_SetCueId (0 - 2147483646)"},
        {"SynthEndEnableFlag", false, true, true},
        {"SynthEndTime", false, true, true},
        {"SequenceDuration", false, false, false, 46, 102, 120, 22, "Sequence Duration",
         "Sequence Duration [msec] (if -1, this is an infinite loop). This is an approximate duration which "
         "does not take the effect of random and pitch into account."},
        {"SynthType", true, false, true, 21, 103, 100, 15, "Sequence Type",
         "Sequence type of \"Cue\" or \"Sub-Sequence\".\n"
         "\"Polyphonic\": Playback all tracks at the same time.\n"
         "\"Sequential\": Playback a track in order.\n"
         "\"Shuffle\": Shuffle an order of tracks and playback a track in the shuffled order.\n"
         "\"Random\": Playback a track randomly chosen.\n"
         "\"Random no-repeat\": Playback a track randomly chosen, but a same track is not chosen twice in a "
         "row.\n"
         "\"Switch\": Playback a track which are determined by \"Game variable\" or \"Selector Label\".\n"
         "\"Combo Sequential\": Playback the first track. Then if playback within \"combo time\", playback "
         "the "
         "next track.\n"
         "\"Track Transition by Selector\": Playback a track determined by \"Selector Label\". You can "
         "change "
         "the \"Selector Label\" during playing."},
        {"PlaybackMode", true, true, true, 21, 109, 121, 15, "Playback Mode",
         "Playback Mode of Cue Normal:NormalPlayback PlayList:PlayListPlayback (keep repeating the "
         "playback)"},
        {"IgnoreVeskExPlayer", true, true, true, 21, 110, 121, 8, "Ignore VeskExPlayer",
         "Ignore parameters of VeskExPlayer when playing. (Prioritize data settings)"},
        {"UserData", true, true, true, 21, 111, 121, 2, "User Data",
         "It is a string that can be entered freely. User data you can get by the program."},
        {"CategoryObjects", false, false, true, 21, 102, 120, 68, "Category", "Category of Cue"},
        {"DelayTimeMS", true, true, true, 41, 101, 120, 87, "Start Time", "Start Time (0 - 3600000 [msec])"},
        {"RegisterdEncodedFileSize", false, false, false, 19, 103, 124, 4, "Encoded File Size",
         "Encoded File Size in Sequence\nIt will be 0 if one does not exist, such as the waveform Cuelink."},
        {"PlaybackLimitEnableFlag", false, true, true},
        {"PlaybackLimits", false, true, true},
        {"CuePriorityType", false, true, true},
        {"CuePriority", false, true, true},
        {"CategoryPriorityType", false, true, true},
        {"SilentMode", false, true, true},
        {"PlaybackRatio", true, true, true, 21, 127, 72, 38, "Playback Rate",
         "Playback Rate: specifies the speed at which the sequences is played back (for example, if the rate "
         "is 2.0 it will be played twice faster and if it is 0.5 it will be played twice slower). The pitch "
         "is "
         "not changed. (0.0 - 2.0)"},
        {"ComboInterval", true, true, true},
        {"ComboLoopBack", true, true, true},
        {"IsBlockUseCue", false, false, false},
        {"TimeLineHScrollPosition", false, false, true},
        {"TimeLineVScrollValue", false, false, true},
        {"Expansion", false, false, true},
        {"TrackHeightId", false, false, true},
        {"TrackType", true, true, true, 35, 20, 120, 15, "Block Transition Playback Type",
         "Always Playing: performs normal track playback.\nTransition Playback: only plays when "
         "transitioning "
         "to other blocks.First playback after transition: only plays the first time after the transition."},
        {"Omit", true, true, true, 19, 1, 120, 11, "Not include in build",
         "When set to True, Not include in build."},
        {"IsSelectorLabelEnabled", false, false, false},
        {"ObjectColor", true, true, true},
        {"CanEditColor", false, false, false},
        {"PreviewCueName", false, false, false},
        {"ScopeType", true, true, true},
        {"IsExpandSubTrack", true, true, true},
        {"EnableSubTrack", true, true, true},
        {"Height", true, true, true},
    };
    ExpectOwnFields(TwEmCueSynth::StaticType(), rows);
}

void CheckActionTrackFieldTable() {
    const ExpectedField rows[] = {
        {"SynthType", false, false, false, 37, 102, 60, 0, "Sequence Type", "Type of sequence."},
        {"TargetObject", true, false, true},
        {"ScopeType", true, true, true, 37, 803, 80, 15, "Scope Type",
         "Scope of the ActionTrack function.\nIf set to [All] the ActionTrack function will affect the whole "
         "sound system. \nIf set to [SoundObject] the ActionTrack function will only affect the current "
         "sound "
         "object."},
        {"TargetObjectType", true, true, true, 37, 805, 60, 3, "Target Object Type",
         "The object type which affects it with a Action Track."},
        {"TargetIdentificationCondition", true, true, true, 37, 806, 60, 15, "Target Name Search Condition",
         "Matches : The Cue with an exact match between the target object name and the Cue name is the "
         "target "
         "of the action.\nStarts with: The Cue whose target object name matches the beginning of the Cue "
         "name "
         "becomes the target of the action.\nEnds with: The Cue whose target object name matches the end of "
         "the Cue name becomes the target of the action."},
        {"TargetIdentificationText", true, true, true},
        {"TargetName", false, false, true, 37, 810, 60, 2, "Target Object Name",
         "The object which affects it with a Action Track."},
        {"TargetId", true, true, true},
        {"IncludingCueSheetName", true, true, true, 37, 819, 60, 11, "Including CueSheet Name",
         "Include: The search range for the target object is limited to the cue sheet to which the track "
         "belongs.\nDo no include: Searches all cue sheets."},
        {"CueSheetName", false, false, false, 37, 820, 60, 3, "CueSheet Name",
         "Name of the CueSheet the target object belongs to"},
        {"CueSeetNameOfTargetObject", true, true, true},
        {"CueIdOfTargetObject", false, false, false, 37, 821, 60, 3, "Cue ID", "Target Cue ID"},
        {"TargetTrackIndex", true, true, true},
        {"TargetBeatSyncLabel", true, true, true, 37, 822, 60, 145, "Target BeatSyncLabel",
         "The action is performed based on the beatsync with matching labels. If you cannot find the label "
         "you want to set, check if the corresponding label is set in the beatsync track."},
    };
    ExpectOwnFields(TwEmCueSynthActionTrack::StaticType(), rows);
}

// The value type decides how a value is read back from its text: a key code narrowed to 32 bits or a
// hash widened would read other numbers than were written.
void CheckCueSideValueTypes() {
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
        {TwEmCueSynth::StaticType(), "CueID", TypeKeyOf<uint32_t>()},
        {TwEmCueSynth::StaticType(), "SynthEndTime", TypeKeyOf<double>()},
        {TwEmCueSynth::StaticType(), "SequenceDuration", TypeKeyOf<double>()},
        {TwEmCueSynth::StaticType(), "SynthType", TypeKeyOf<TwEmCueSynth::SynthType>()},
        {TwEmCueSynth::StaticType(), "CuePriorityType", TypeKeyOf<TwEmCueSynth::PriorityType>()},
        {TwEmCueSynth::StaticType(), "CategoryPriorityType", TypeKeyOf<TwEmCueSynth::PriorityType>()},
        {TwEmCueSynth::StaticType(), "SilentMode", TypeKeyOf<TwEmCueSynth::VoiceBehaviorMode>()},
        {TwEmCueSynth::StaticType(), "ComboInterval", TypeKeyOf<float>()},
        {TwEmCueSynth::StaticType(), "ComboLoopBack", TypeKeyOf<int32_t>()},
        {TwEmCueSynth::StaticType(), "TimeLineVScrollValue", TypeKeyOf<int32_t>()},
        {TwEmCueSynth::StaticType(), "TrackHeightId", TypeKeyOf<double>()},
        {TwEmCueSynth::StaticType(), "ScopeType", TypeKeyOf<ScopeType>()},
        {TwEmCueSynth::StaticType(), "Height", TypeKeyOf<int32_t>()},
        {TwEmCueSynthActionTrack::StaticType(), "TargetObject", TypeKeyOf<TwEmBase*>()},
        {TwEmCueSynthActionTrack::StaticType(), "TargetObjectType",
         TypeKeyOf<TwEmCueSynthActionTrack::TargetObjectType>()},
        {TwEmCueSynthActionTrack::StaticType(), "TargetIdentificationCondition", TypeKeyOf<ConditionType>()},
        {TwEmCueSynthActionTrack::StaticType(), "TargetId", TypeKeyOf<uint32_t>()},
        {TwEmCueSynthActionTrack::StaticType(), "CueIdOfTargetObject", TypeKeyOf<uint32_t>()},
        {TwEmCueSynthActionTrack::StaticType(), "TargetTrackIndex", TypeKeyOf<int32_t>()},
        {TwEmCueSynthActionTrack::StaticType(), "TargetBeatSyncLabel", TypeKeyOf<TwEmBeatSyncLabel*>()},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GetClassTypeInfo(row.owner).GetField(row.key).GetType(), row.type)
            << GetTypeName(row.owner) << "/" << row.key;
    }
}

// Each check runs on these registrations alone and again after the whole start-up registration, where
// no earlier registration of a class, an enumeration or a field may take their place.
TEST_F(CueFieldMetaFixture, CueFolderFieldTable) {
    CheckCueFolderFieldTable();
}
TEST_F(CueSideStartUpTest, CueFolderFieldTable) {
    CheckCueFolderFieldTable();
}

TEST_F(CueFieldMetaFixture, CueSheetFolderFieldTable) {
    CheckCueSheetFolderFieldTable();
}
TEST_F(CueSideStartUpTest, CueSheetFolderFieldTable) {
    CheckCueSheetFolderFieldTable();
}

TEST_F(CueFieldMetaFixture, CueSheetFieldTable) {
    CheckCueSheetFieldTable();
}
TEST_F(CueSideStartUpTest, CueSheetFieldTable) {
    CheckCueSheetFieldTable();
}

TEST_F(CueFieldMetaFixture, CueSynthFieldTable) {
    CheckCueSynthFieldTable();
}
TEST_F(CueSideStartUpTest, CueSynthFieldTable) {
    CheckCueSynthFieldTable();
}

TEST_F(CueFieldMetaFixture, ActionTrackFieldTable) {
    CheckActionTrackFieldTable();
}
TEST_F(CueSideStartUpTest, ActionTrackFieldTable) {
    CheckActionTrackFieldTable();
}

TEST_F(CueFieldMetaFixture, CueSideValueTypes) {
    CheckCueSideValueTypes();
}
TEST_F(CueSideStartUpTest, CueSideValueTypes) {
    CheckCueSideValueTypes();
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
