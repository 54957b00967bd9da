#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_model/fields/actions/tests/ActionFieldRows.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"
#include "object_model/fields/tests/FieldTableExpectations.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

constexpr std::string_view kStoredPrefix = "Vyrco.VyrTonweave.TwCore.";

// What the start-up registration must record for one class: the base list in order, the own field
// table (flags, category, display codes and texts) and the class attributes in order. A wrong entry
// here writes or drops data in project files, or shows the wrong editor, caption or menu entry.
struct ClassDescriptionRow {
    const char* storedName;  // behind kStoredPrefix
    std::vector<std::string> bases;
    std::vector<ExpectedField> fields;
    std::vector<std::string> attributes;
};

// Failure messages name the class rather than dumping the row's bytes.
void PrintTo(const ClassDescriptionRow& row, std::ostream* out) {
    *out << row.storedName;
}

// The rows shared by classes of one family.
const ExpectedField kStoredColour{"ObjectColor", true, true, true};
const ExpectedField kCanEditColour{"CanEditColor", false, false, false};
const std::vector<std::string> kActionBases = {"TwEmActionBase", "TwEmBase", "ITwEmColor"};
const std::vector<std::string> kControlPreview = {"OnCreate:1", "OnDelete:3", "OnMove:1", "OnChange:1"};

std::vector<std::string> Shown(const std::string& text, int order, const std::string& name, int drag) {
    return {"Text:" + text, "Object:" + std::to_string(order) + ",100," + name + ",",
            "Drag:" + std::to_string(drag)};
}

std::vector<std::string> Plus(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

ExpectedField BusName(int index, const char* name, const char* toolTip) {
    static const char* const kKeys[] = {"DspBusName0", "DspBusName1", "DspBusName2", "DspBusName3",
                                        "DspBusName4", "DspBusName5", "DspBusName6", "DspBusName7"};
    return {kKeys[index], true, true, true, 33, 100 + index, 100, 122, name, toolTip};
}

std::string BusMapReferrer(const char* className, const char* key = "BusMap") {
    return std::string("Linked:2,") + className + ",0," + key + ",1,0";
}

const std::vector<ClassDescriptionRow>& Rows() {
    static const std::vector<ClassDescriptionRow> rows = {
        // The root object and the small classes on it.
        {"TwEmBase",
         {},
         {{"PelagoName", true, false, true},
          {"EmUniqId", false, false, true},
          {"Comment", true, true, true, 11, 2, 600, 1, "Comments", "Comments"},
          {"DisplayName", false, false, true, 10, 1, 200, 2, "Name", "Name"},
          {"Expand", false, true, true},
          {"ExpandMulti", false, true, true},
          {"ToolObjectPath", false, false, false},
          {"DisplayToolObjectPath", false, false, false, 113, 9800, 600, 5, "Path on Tool", "Path on Tool"}},
         {"Linked:8,TwEmBookMark,0,BookMarkObject,2,1", "Category:10", "Category:11", "Category:113"}},
        {"TwEmBaseFolder", {"TwEmBase"}, {}, {}},
        {"TwEmBasePreset",
         {"TwEmBase"},
         {{"PresetType", true, true, true}, {"FileName", false, false, true}},
         {"Text:Preset"}},
        {"TwEmBasePresetFolder", {"TwEmBase"}, {}, {"Text:PresetFolder"}},

        // TRISK.
        {"TwEmTrisk",
         {"TwEmBase", "ITwEmBusMapReferenceObject"},
         {{"TriskType", true, true, true},
          {"TriskActionType", true, true, true, 31, 39, 100, 15, "Control Type", "Type of TRISK Control"},
          {"TriskControl", true, false, true},
          {"TriskControlName", false, false, false, 31, 100, 60, 0, "TRISK Control Name",
           "TRISK Control Name"},
          {"TriskControlId", false, false, false},
          {"RandomRange", true, true, true, 31, 100, 100, 37, "Random Range",
           "Random range of the TRISK control when the TRISK control type is set to the [Random] mode. "
           "(0.0 - 2.0)"},
          {"TriskReferenceType", false, false, false},
          {"ModulationType", true, true, true, 31, 40, 80, 15, "Type",
           "Type of TRISK Modulation\nDefines the TRISK behaviour when there is modulation. If set to "
           "[Loop], "
           "it will keep repeating the variation between 0.0 and 1.0.\nIf set to [OneShot] it will go from "
           "0.0 to 1.0 only once."},
          {"ModulationStepTimeMS", true, true, true, 31, 41, 80, 85, "Time [msec]",
           "Step Time for TRISK Modulation (0 - 600000 [msec])"},
          {"ModulationTriggerType", true, true, true, 31, 50, 100, 15, "Trigger Type",
           "Trigger Type of TRISK Modulation "},
          {"ModulationTriggerKey", true, true, true, 31, 60, 100, 59, "Trigger Key",
           "Trigger Key of TRISK Modulation (0 - 65535)"},
          {"DefaultControlValueFlag", true, true, true, 31, 70, 40, 9, "Default Control Value Enable",
           "This is a flag to enable or disable the default control values"},
          {"DefaultControlValue", true, true, true, 31, 80, 120, 35, "Default Control Value",
           "Automatically assigned TRSIK Control value when the [TRISK Control Type] is set of [Off] "
           "(0.00 - 1.00)"},
          {"GlobalTriskControl", true, true, true},
          {"BusMap", false, false, true}},
         {"Text:TRISK", "Object:160,100,TRISK,", "Drag:31", "List:TwEmTriskGraph",
          "Create:TwEmTriskGraph,,-1,0,-1,1,0", "Linked:2,TwEmTriskLink,0,LinkTrisk,2,2", "Category:31",
          "OnChange:128"}},
        {"TwEmTriskControl",
         {"TwEmBase"},
         {{"ControlId", true, false, true, 20, 20, 120, 22, "Control ID", "TRISK Control ID"},
          {"ControlValue", false, false, true}},
         Plus(
             Plus(Shown("TRISK-Control", 80, "TRISK-Control", 30),
                  {"List:TwEmTrisk", "Linked:3,TwEmTrisk,0,TriskControl,1,2",
                   "Linked:1,TwEmMixerTrisk,0,TriskControl,1,2",
                   "Linked:2,TwEmCueSynthCue,0,Pos3dDistanceTriskControl|"
                   "Pos3dListenerBasedAzimuthAngleTriskControl|Pos3dSoundSourceBasedAzimuthAngleTriskControl|"
                   "Pos3dListenerBasedElevationAngleTriskControl|"
                   "Pos3dSoundSourceBasedElevationAngleTriskControl,1,2",
                   "Linked:1,TwEmDucko,0,ChangeParameter,1,0", "Category:20"}),
             kControlPreview)},
        {"TwEmTriskControlFolder",
         {"TwEmBaseFolder", "TwEmBase"},
         {},
         Plus(Plus(Shown("TRISK-Controls", 79, "TRISK-Controls", 29),
                   {"List:TwEmTriskControl", "Create:TwEmTriskControl,Create TRISK Control,-1,1,256,1,1"}),
              kControlPreview)},
        {"TwEmTriskGraph",
         {"TwEmBase"},
         {{"ControlDestinationType", true, false, true, 31, 100, 200, 15, "Control Destination Type",
           "Control Destination Type"}},
         Plus(Shown("TriskGraph", 161, "TriskGraph", 42),
              {"Create:TwEmTriskPoint,,-1,0,-1,1,0", "Category:31", "OnCreate:128", "OnChange:128"})},
        {"TwEmTriskLink",
         {"TwEmBase"},
         {{"LinkTrisk", true, false, true, 31, 100, 200, 118, "Link TRISK", "Link TRISK"}},
         Plus(Shown("Link TRISK", 162, "Link TRISK", 34), {"Category:31", "OnCreate:128", "OnChange:128"})},
        {"TwEmTriskPoint",
         {"TwEmBase", "ITwEmOwnerBlock"},
         {{"ControlValue", true, false, true, 31, 100, 200, 49, "TRISK Value", "TRISK Value"},
          {"DestinationValue", true, false, true, 31, 101, 200, 49, "TRISK Destination Value",
           "TRISK Destination Value"},
          {"OwnerBlock", false, false, true},
          {"TriskType", false, false, false},
          {"CurveType", true, true, true, 54, 104, 200, 15, "Curve Type", "Curve Type"},
          {"CurveStrength", true, true, true, 54, 105, 200, 37, "Curve Strength", "Curve Strength"}},
         Plus(Shown("Point", 163, "Point", 43),
              {"Category:31", "Category:54", "OnCreate:128", "OnChange:1024"})},

        // User files and the project root.
        {"TwEmTnwvUserFile", {"TwEmBase"}, {{"FileFormatVersionInfo", true, false, true}}, {}},
        {"TwEmTnwvUserPelago",
         {"TwEmBase"},
         {{"pelagoPath", true, false, true},
          {"Expand_", true, true, true},
          {"ExpandSubAutomation", true, true, true},
          {"ParameterShownState", true, true, true},
          {"ExpandMulti", true, true, true},
          {"TreeSortTypeMulti", true, true, true},
          {"TreeSortOrderMulti", true, true, true},
          {"TreeScale", true, true, true}},
         {}},
        {"TwEmTnwvUserPelagoGroup", {"TwEmBase"}, {}, {}},
        {"TwEmTonweaveV2Root",
         {"TwEmBaseFolder", "TwEmBase"},
         {},
         Shown("VyrTonweaveRoot", 0, "VyrTonweaveRoot", 37)},

        // Beat sync.
        {"TwEmBeatSyncTrack",
         {"TwEmBase"},
         {{"TargetLabel", true, false, true, 38, 100, 70, 145, "BeatSync Label",
           "Sets the label to be associated with the beatsync. This value is associated with the beatsync "
           "label setting on the action track side."}},
         Plus(Shown("BeatSyncTrack", 158, "BeatSyncParam", 62),
              {"Category:40", "Category:41", "Create:TwEmBeatSyncParam,Create BeatSync Parameter,-1,1,-1,1,1",
               "OnCreate:6", "OnDelete:6", "OnChange:6",
               "Linked:32,TwEmCueSynthActionTrack,1,TargetBeatSyncLabel,5,0"})},
        {"TwEmBeatSyncParam",
         {"TwEmSyncParam", "TwEmBase", "ITwEmColor"},
         {{"DelayTimeMS", true, true, true, 41, 100, 120, 87, "Start Time",
           "Start Time (0 - 3600000 [msec])"},
          {"Bpm", true, true, true, 40, 200, 200, 74, "BPM",
           "Beat per Minutes (Tempo) (20.00 - 960.00 [BPM])"},
          {"BeatNumerator", true, true, true, 40, 210, 200, 73, "Numerator",
           "Numerator (Time Signature) (1 - 32)"},
          {"BeatDenominator", true, true, true, 40, 212, 200, 3, "Denominator",
           "Denominator (Time Signature)"},
          {"NumWaitStartAction", true, true, true, 40, 213, 200, 15, "Num Wait Start Action", ""},
          {"EnableCallback", true, true, true, 40, 214, 180, 9, "Enable Callback",
           "Enable Beat Sync callbacks."},
          {"BeatList", false, true, true},
          {"BeatListStr", true, false, true},
          kStoredColour,
          kCanEditColour},
         Plus(Shown("BeatSyncParam", 158, "BeatSyncParam", 63),
              {"Category:40", "Category:41", "OnCreate:6", "OnDelete:6", "OnChange:6"})},

        // Blocks and their destinations.
        {"TwEmBlock",
         {"TwEmBase", "ITwEmColor"},
         {{"StartTime", false, false, false, 35, 100, 200, 87, "Block Start Time", "Block Start Time [msec]"},
          {"EndTime", false, false, false, 35, 101, 200, 87, "Block End Time", "Block End Time [msec]"},
          {"BlockEndPositionMs", true, true, true, 35, 102, 200, 87, "Block Duration",
           "Block Duration (0 - 3600000 [msec])"},
          {"BlockTransitionDestinationType", true, true, true, 35, 103, 200, 15,
           "Block Transition Destination Type",
           "How the block transitions when the playback position reaches the end of the block. \nTwo types "
           "of "
           "transitions are available:\nNone : Stops the playback at the end of the block. \nNext Block: "
           "Playback transitions to the next block (if any). "},
          {"BlockPlaybackLoopNum", true, true, true, 35, 104, 200, 64, "Block Playback LoopNum",
           "Block Playback LoopNum  (-1 - 32767)"},
          {"BlockDivisionNum", true, true, true, 35, 105, 200, 49, "Block- number of divisions",
           "Intervals in the block at which a transition can occur. It is used in conjunction with the block "
           "transition type. (2 - 32767)"},
          {"BlockTransitionTiming", true, true, true, 35, 106, 200, 15, "Block Transition Timing",
           "The timing to use for the transition. \nTwo types of timing are available:\nBlock End: "
           "Transitions "
           "at the end of the block. \nDivision: Transitions at a division of the block when \"Block "
           "DivisionNum\" is 1 or bigger. "},
          {"BlockTransitionMode", true, true, true, 35, 107, 200, 6, "Block Transition Mode",
           "the playback position setting for block transition."},
          {"BlockTransitionBehavior", true, true, true, 35, 108, 200, 15, "Block Transition Behavior",
           "Block Stop:Stop the item in the block at the time of block transition.\nNone:Do not stop. Use "
           "when "
           "the tale is long."},
          kStoredColour,
          kCanEditColour,
          {"NoTransitionAllowedBlock", true, true, true, 35, 109, 250, 143,
           "Explicit No Transition Allowed Block",
           "Blocks set to this property ignore the following block transition instructions.\n* When the "
           "transition API is used from the runtime.\n* When a block is selected on the tool's "
           "timeline.\nThis "
           "property has no effect on auto transitions."}},
         Plus(Shown("Block", 149, "Block", 45),
              {"Linked:32,TwEmBlockDest,0,DestinationBlock,2,0", "Linked:2,TwEmActionStart,0,StartBlock,3,0",
               "Category:35", "OnCreate:6", "OnDelete:6", "OnMove:1"})},
        {"TwEmBlockDest",
         {"TwEmBase"},
         {{"DestinationBlock", true, false, true},
          {"DestinationBlockName", false, false, false, 35, 1050, 70, 3, "Destination", "Destination Block"},
          {"RandomWeight", true, true, true, 42, 1100, 70, 28, "Random Weight",
           "Weight when \"Random\" \"Random no repeat\" Cue Type (0 - 200)"}},
         Plus(Shown("BlockDest", 151, "BlockDest", 45),
              {"Category:35", "Category:42", "OnCreate:6", "OnDelete:6", "OnMove:1", "OnChange:6"})},
        {"TwEmBlockDestFolder",
         {"TwEmBase"},
         {{"BlockDestType", true, false, true, 35, 3, 100, 15, "BlockDest Type",
           "It will specify the blocks of selection method."}},
         Plus(Shown("BlockDestFolder", 150, "BlockDestFolder", 45),
              {"Category:35", "OnCreate:6", "OnDelete:6", "OnChange:6"})},

        // Bookmarks and the build's cue information.
        {"TwEmBookMark",
         {"TwEmBase"},
         {{"BookMarkObject", true, false, true}},
         {"Text:Bookmark", "Object:194,100,Bookmark,"}},
        {"TwEmBookMarkFolder",
         {"TwEmBase", "ITwEmFileInfo"},
         {{"VersionInfo", true, true, true},
          {"OldVersionInfo", false, false, true},
          {"VersionInfoV3", true, true, true},
          {"FormatVersion", true, true, true},
          {"IsEdited", false, true, true}},
         {"Text:Bookmarks", "Object:199,100,Bookmarks,", "List:TwEmBase"}},
        {"TwEmBuildCueInfo",
         {"TwEmBase"},
         {{"BuildCueStreamType", true, false, true}},
         {"Text:BuildCueInfo"}},

        // Bus maps.
        {"TwEmBusMap",
         {"TwEmBase"},
         {BusName(0, "Output MixerBusName", "Set main output mixer bus name"),
          BusName(1, "MixerBusName2", "Set 2nd Mixer Bus name"),
          BusName(2, "MixerBusName3", "Set 3rd Mixer Bus name"),
          BusName(3, "MixerBusName4", "Set 4th Mixer Bus name"),
          BusName(4, "MixerBusName5", "Set 5th Mixer Bus name"),
          BusName(5, "MixerBusName6", "Set 6th Mixer Bus name"),
          BusName(6, "MixerBusName7", "Set 7th Mixer Bus name"),
          BusName(7, "MixerBusName8", "Set 8th Mixer Bus name")},
         Plus(Shown("BusMap", 88, "BusMap", 66),
              {"List:TwEmCueSynthCue", BusMapReferrer("TwEmCueSheet"), BusMapReferrer("TwEmCueSheetFolder"),
               BusMapReferrer("TwEmCueSheetSubFolder"), BusMapReferrer("TwEmCueFolder"),
               BusMapReferrer("TwEmCueFolderPrivate"), BusMapReferrer("TwEmCueSynthCue"),
               BusMapReferrer("TwEmUserSettings", "CurrentBusMap"), "Linked:16,TwEmTrisk,0,BusMap,3,0",
               "Linked:16,TwEmActionPlaybackParam,0,BusMap,3,0", "Category:33", "OnCreate:0", "OnDelete:0"})},
        {"TwEmBusMapTriskGraph",
         {"TwEmBusMap", "TwEmBase"},
         {},
         Shown("BusMapForTriskAndAutomation", 89, "BusMapForTriskAndAutomation", 37)},
        {"TwEmBusMapCustom", {"TwEmBusMap", "TwEmBase"}, {}, {"Object:90,100,BusMapCustom,"}},
        {"TwEmBusMapFolder",
         {"TwEmBase"},
         {},
         Plus(Shown("BusMapforCue", 87, "BusMapforCue", 67),
              {"List:TwEmBusMap", "Create:TwEmBusMap,Create BusMap,-1,1,-1,1,1", "OnChange:6"})},

        // Actions: what each class adds to the action base's fields.
        {"TwEmActionBase",
         {"TwEmBase", "ITwEmColor"},
         ActionFieldsOf("TwEmActionBase"),
         {"OnCreate:1", "OnDelete:1", "OnMove:1", "OnChange:6", "Category:37", "Category:41"}},
        {"TwEmPlayerActionBase", kActionBases, ActionFieldsOf("TwEmPlayerActionBase"), {}},
        {"TwEmActionMixerBase", kActionBases, ActionFieldsOf("TwEmActionMixerBase"), {}},
        {"TwEmActionSelectorBase", kActionBases, ActionFieldsOf("TwEmActionSelectorBase"), {}},
        {"TwEmActionApplyMixerSnapshot",
         {"TwEmActionMixerBase", "TwEmActionBase", "TwEmBase", "ITwEmColor"},
         ActionFieldsOf("TwEmActionApplyMixerSnapshot"),
         Plus(Shown("Apply DspBus Snapshot", 136, "Apply DspBus Snapshot", 80), {"Category:37"})},
        {"TwEmActionAutomationStart", kActionBases, ActionFieldsOf("TwEmActionAutomationStart"),
         Shown("Automation Start", 138, "Automation Start", 17)},
        {"TwEmNextDestinationBlock", kActionBases, ActionFieldsOf("TwEmNextDestinationBlock"),
         Plus(Shown("Next Destination Block Action", 134, "Destination Block", 17), {"Category:37"})},
        {"TwEmActionQuarnBase", kActionBases, ActionFieldsOf("TwEmActionQuarnBase"), {}},
        {"TwEmActionQuarnEffectBase",
         {"TwEmActionQuarnBase", "TwEmActionBase", "TwEmBase", "ITwEmColor"},
         ActionFieldsOf("TwEmActionQuarnEffectBase"),
         {"Category:32", "Category:37", "Category:46"}},
        {"TwEmActionQuarnEffect",
         {"TwEmActionQuarnEffectBase", "TwEmActionQuarnBase", "TwEmActionBase", "TwEmBase", "ITwEmColor"},
         ActionFieldsOf("TwEmActionQuarnEffect"),
         Shown("Quarn Effect Action", 141, "Quarn Effect Action", 21)},
        {"TwEmActionHapticTsEffect",
         {"TwEmActionQuarnEffectBase", "TwEmActionQuarnBase", "TwEmActionBase", "TwEmBase", "ITwEmColor"},
         ActionFieldsOf("TwEmActionHapticTsEffect"),
         Shown("TouchSense Effect Action", 139, "TouchSense Effect Action", 21)},
        {"TwEmActionQuarnStop",
         {"TwEmActionQuarnBase", "TwEmActionBase", "TwEmBase", "ITwEmColor"},
         ActionFieldsOf("TwEmActionQuarnStop"),
         Shown("Quarn Effect Stop Action", 143, "Quarn Effect Stop Action", 21)},
        {"TwEmActionMute", kActionBases, ActionFieldsOf("TwEmActionMute"),
         Plus(Shown("Track Mute", 122, "Track Mute", 17), {"Category:37", "Category:41", "Category:54"})},
        {"TwEmActionPause", kActionBases, ActionFieldsOf("TwEmActionPause"),
         Plus(Shown("Pause", 123, "Pause", 17), {"Category:54"})},
        {"TwEmActionPlaybackParam",
         {"TwEmActionBase", "TwEmBase", "ITwEmBusMapReferenceObject", "ITwEmColor"},
         ActionFieldsOf("TwEmActionPlaybackParam"),
         Plus(Shown("Playback Parameter", 124, "Playback Parameter", 17), {"Category:37", "Category:54"})},
        {"TwEmActionPlayerFader",
         {"TwEmPlayerActionBase", "TwEmActionBase", "TwEmBase", "ITwEmColor"},
         ActionFieldsOf("TwEmActionPlayerFader"),
         Plus(Shown("Player Fader", 125, "Player Fader", 19), {"Category:54"})},
        {"TwEmActionResume", kActionBases, ActionFieldsOf("TwEmActionResume"),
         Plus(Shown("Resume", 126, "Resume", 17), {"Category:37"})},
        {"TwEmActionStart", kActionBases, ActionFieldsOf("TwEmActionStart"),
         Plus(Shown("Start", 128, "Start", 17), {"Category:37"})},
        {"TwEmActionStop", kActionBases, ActionFieldsOf("TwEmActionStop"),
         Plus(Shown("Stop", 129, "Stop", 17), {"Category:54"})},
        {"TwEmActionSetGlobalLabel",
         {"TwEmActionSelectorBase", "TwEmActionBase", "TwEmBase", "ITwEmColor"},
         ActionFieldsOf("TwEmActionSetGlobalLabel"),
         Plus(Shown("Set Global Reference Label", 135, "Set Global Reference Label", 78), {"Category:37"})},
        {"TwEmActionSetSelectorLabel", kActionBases, ActionFieldsOf("TwEmActionSetSelectorLabel"),
         Plus(Shown("Set Selector Label", 127, "Set Selector Label", 17), {"Category:38"})},
    };
    return rows;
}

// The registered bases of a class by their stored names behind the common prefix.
std::vector<std::string> BaseNames(const ClassTypeInfo& info) {
    std::vector<std::string> names;
    for (const MetaInfo* base : info.GetBases()) {
        std::string_view name = base->GetTypeName();
        if (name.starts_with(kStoredPrefix)) {
            name.remove_prefix(kStoredPrefix.size());
        }
        names.emplace_back(name);
    }
    return names;
}

// The key registered under the row's stored name.
const TypeKey& KeyOf(const ClassDescriptionRow& row) {
    return FindTypeKeyByName(std::string(kStoredPrefix) + row.storedName);
}

class ClassDescriptionRowTest : public FullMetaFixture,
                                public ::testing::WithParamInterface<ClassDescriptionRow> {
protected:
    const TypeKey& Key() const { return KeyOf(GetParam()); }
};

TEST_P(ClassDescriptionRowTest, RegistersItsBasesFieldsAndClassAttributes) {
    const TypeKey& key = Key();
    ASSERT_TRUE(IsClassRegistered(key)) << GetParam().storedName;
    const ClassTypeInfo& info = GetClassTypeInfo(key);
    EXPECT_EQ(BaseNames(info), GetParam().bases);
    ExpectOwnFields(key, GetParam().fields);
    EXPECT_EQ(DescribeClassAttributes(key), GetParam().attributes);
}

// The translation context of a class's texts: its own meta-class, named after the class (not after
// the stored name), or the plain "QObject" context for the two classes whose texts have always lived
// there.
std::string ContextOf(const std::string& storedName) {
    if (storedName == "TwEmNextDestinationBlock" || storedName == "TwEmBeatSyncTrack") {
        return "QObject";
    }
    const std::string className =
        storedName == "TwEmActionSetGlobalLabel" ? "TwEmActionSetGlobalReferenceLabel" : storedName;
    return "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta" + className;
}

// The classes whose class display text is stored as it stands, in every interface language.
bool HasFixedClassText(const std::string& storedName) {
    return storedName == "TwEmTrisk" || storedName == "TwEmTonweaveV2Root" || storedName == "TwEmBookMark" ||
           storedName == "TwEmBookMarkFolder";
}

// What the context-marking translator makes of text: "<context>|<text>"; an empty text stays empty.
std::string Marked(const std::string& context, const std::string& text) {
    return text.empty() ? text : context + "|" + text;
}

// The expected class attribute text with its translated parts marked. Names in these rows hold no
// comma, so the comma-separated values can be split.
std::string MarkedAttribute(const std::string& storedName, const std::string& attribute) {
    const std::string context = ContextOf(storedName);
    const std::size_t colon = attribute.find(':');
    const std::string kind = attribute.substr(0, colon + 1);
    const std::string values = attribute.substr(colon + 1);
    if (kind == "Text:") {
        return HasFixedClassText(storedName) ? attribute : kind + Marked(context, values);
    }
    if (kind == "Object:") {
        // order, second value, name, tool tip
        const std::size_t nameStart = values.find(',', values.find(',') + 1) + 1;
        const std::size_t nameEnd = values.find(',', nameStart);
        return kind + values.substr(0, nameStart) +
               Marked(context, values.substr(nameStart, nameEnd - nameStart)) + "," +
               Marked(context, values.substr(nameEnd + 1));
    }
    if (kind == "Create:") {
        // child class, menu text, the numbers
        const std::size_t textStart = values.find(',') + 1;
        const std::size_t textEnd = values.find(',', textStart);
        return kind + values.substr(0, textStart) +
               Marked(context, values.substr(textStart, textEnd - textStart)) + values.substr(textEnd);
    }
    return attribute;
}

// The start-up registration with the marking translator installed, as an interface language chosen
// at start-up would be.
class TranslatedClassDescriptionRowTest : public ModelChecks::TranslatedFullMetaFixture,
                                          public ::testing::WithParamInterface<ClassDescriptionRow> {};

TEST_P(TranslatedClassDescriptionRowTest, TranslatesItsTextsInItsOwnContext) {
    const std::string storedName = GetParam().storedName;
    const TypeKey& key = KeyOf(GetParam());
    ASSERT_TRUE(IsClassRegistered(key)) << storedName;

    std::vector<std::string> attributes;
    for (const std::string& attribute : GetParam().attributes) {
        attributes.push_back(MarkedAttribute(storedName, attribute));
    }
    EXPECT_EQ(DescribeClassAttributes(key), attributes);

    const std::string context = ContextOf(storedName);
    std::vector<std::string> texts;  // keeps the marked texts alive for the rows below
    texts.reserve(2 * GetParam().fields.size());
    std::vector<ExpectedField> fields;
    for (ExpectedField field : GetParam().fields) {
        texts.push_back(Marked(context, field.displayName));
        field.displayName = texts.back().c_str();
        if (field.toolTip != nullptr) {
            texts.push_back(Marked(context, field.toolTip));
            field.toolTip = texts.back().c_str();
        }
        fields.push_back(field);
    }
    ExpectOwnFields(key, fields);
}

INSTANTIATE_TEST_SUITE_P(Fields, TranslatedClassDescriptionRowTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<ClassDescriptionRow>& info) {
                             return std::string(info.param.storedName);
                         });

INSTANTIATE_TEST_SUITE_P(Fields, ClassDescriptionRowTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<ClassDescriptionRow>& info) {
                             return std::string(info.param.storedName);
                         });

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
