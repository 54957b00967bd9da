#include "object_model/fields/actions/tests/ActionFieldRows.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

namespace {

const ExpectedField kReadOnlyColour{"ObjectColor", false, false, false};

ExpectedField ShownFadeTime() {
    return {"FadeTime", true, true, true, 54, 140, 120, 84, "Fade Time", "Fade Time (0 - 60000 [msec])"};
}

}  // namespace

const std::vector<ActionFieldTable>& ActionFieldTables() {
    static const std::vector<ActionFieldTable> tables = {
        {"TwEmActionApplyMixerSnapshot",
         {kReadOnlyColour,
          {"Snapshot", true, false, true, 37, 100, 70, 67, "Snapshot", "Apply Snapshot by Action."},
          {"SnapshotTransitionTime", true, true, true, 37, 122, 120, 86, "Transition Time (ms)",
           "Snapshot Transition Time (ms)"}}},
        {"TwEmActionAutomationStart", {kReadOnlyColour}},
        {"TwEmActionBase",
         {{"ActionType", false, false, false, 37, 10, 100, 16, "Action Type", "Type of action"},
          {"ActionParameters", false, false, false},
          {"DelayTimeMS", true, true, true, 41, 10, 100, 87, "Start Time",
           "Start Time of Action (0 - 3600000 [msec])"},
          {"ObjectColor", false, false, true},
          {"CanEditColor", false, false, false}}},
        {"TwEmNextDestinationBlock",
         {{"TargetBlock", true, false, true, 37, 140, 120, 138, "Destination Block", "Destination Block"},
          {"BlockIndex", true, false, true}}},
        {"TwEmActionHapticTsEffect", {kReadOnlyColour}},
        {"TwEmActionQuarnBase", {kReadOnlyColour}},
        {"TwEmActionQuarnEffect", {kReadOnlyColour}},
        {"TwEmActionQuarnEffectBase",
         {{"EffectName", false, false, false},
          {"DisplayEffectName", true, true, true, 37, 10, 64, 129, "Haptic Effect type", ""},
          {"QuarnTypeName", true, true, true},
          {"Duration", true, true, true, 46, 30, 200, 3, "Duration Time", "Duration (msec)"},
          {"VoicePriority", true, true, true, 32, 40, 120, 29, "Voice Priority", "Voice Priority (0 - 255)"},
          {"VoicePriorityType", true, true, true, 32, 41, 140, 15, "Voice Priority Type",
           "Voice Priority Type"}}},
        {"TwEmActionQuarnStop", {}},
        {"TwEmActionMute",
         {{"TrackIndex", true, true, true, 37, 110, 120, 61, "Track Index", "Track of Index"},
          {"TrackName", false, false, false, 37, 111, 120, 3, "Track Name", "Name of muted Track"},
          {"MuteEventType", true, true, true, 37, 120, 120, 15, "Mute state", "Mute state"},
          {"DelayTimeMS", true, false, true, 41, 130, 120, 87, "Start Time",
           "Start Time (0 - 3600000 [msec])"},
          ShownFadeTime(),
          kReadOnlyColour}},
        {"TwEmActionPause", {ShownFadeTime(), kReadOnlyColour}},
        {"TwEmActionPlaybackParam",
         {kReadOnlyColour,
          {"ParameterType", true, true, true, 37, 120, 120, 21, "Type of playback parameter",
           "Type of playback parameter"},
          {"SendBusName", true, true, true, 37, 121, 120, 122, "Send Bus Name", "Set Send Bus name"},
          // The twenty-line tool tip is checked by a test of its own.
          {"Parameter", true, true, true, 37, 122, 120, 41, "Target Parameter value", nullptr},
          {"Ratio", true, true, true, 37, 123, 120, 50, "Rate of value change",
           "Changing value per second (0.01 - 10.00)"},
          {"CurveType", true, true, true, 54, 130, 120, 15, "Curve Type", "Curve type of value changing"},
          {"CurveStrength", true, true, true, 54, 131, 120, 37, "Curve Strength",
           "Curve strength of value changing (0.0 - 2.0)"},
          {"BusMap", false, false, true}}},
        {"TwEmActionPlayerFader",
         {{"CurveType", true, true, true, 54, 11, 120, 15, "Curve Type", "Fading Curve Type"},
          {"MusicTransitionFadeinTime", false, true, true},
          {"FadeinTime", true, true, true, 54, 12, 120, 84, "Fade-in Time",
           "Fade-in Time (0 - 60000 [msec])"},
          {"FadeoutTime", true, true, true, 54, 13, 120, 84, "Fade-out Time",
           "Fade-out Time (0 - 60000 [msec])"}}},
        {"TwEmActionResume", {ShownFadeTime(), kReadOnlyColour}},
        {"TwEmActionSetGlobalLabel",
         {kReadOnlyColour,
          {"GlobalLabel", true, false, true, 37, 100, 70, 125, "Global Reference Label",
           "Global Reference Label set up by Action."}}},
        {"TwEmActionSetSelectorLabel",
         {kReadOnlyColour,
          {"SelectorLabel", true, false, true, 38, 100, 70, 125, "Selector Label",
           "SelectorLabel set up by Action."}}},
        {"TwEmActionStart",
         {{"StartBlock", true, true, true, 37, 20, 160, 119, "Start Block",
           "Block specified at playback start"},
          {"StartBlockIndex", false, false, false},
          // Stored, but not shown.
          {"FadeTime", true, true, true},
          kReadOnlyColour}},
        {"TwEmActionStop", {ShownFadeTime(), kReadOnlyColour}},
        {"TwEmPlayerActionBase", {}},
        {"TwEmActionSelectorBase", {}},
        {"TwEmActionMixerBase", {}},
    };
    return tables;
}

std::vector<ExpectedField> ActionFieldsOf(const char* storedName) {
    for (const ActionFieldTable& table : ActionFieldTables()) {
        if (std::string_view(table.storedName) == storedName) {
            return table.fields;
        }
    }
    ADD_FAILURE() << "no field table for " << storedName;
    return {};
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
