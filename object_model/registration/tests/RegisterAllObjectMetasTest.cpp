#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/registration/ObjectMetaOrder.h"
#include "object_model/registration/RegistrationCensus.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// The classes and interfaces whose field descriptions exist so far. The census below fails when one
// of them stops being registered by the start-up list, and must grow as descriptions are added.
const std::set<std::string> kDescribedClasses = {
    // actions
    "TwEmActionApplyMixerSnapshot",
    "TwEmActionAutomationStart",
    "TwEmActionBase",
    "TwEmActionNextDestinationBlock",
    "TwEmActionHapticTsEffect",
    "TwEmActionQuarnBase",
    "TwEmActionQuarnEffect",
    "TwEmActionQuarnEffectBase",
    "TwEmActionQuarnStop",
    "TwEmActionMute",
    "TwEmActionPause",
    "TwEmActionPlaybackParam",
    "TwEmActionPlayerFader",
    "TwEmActionResume",
    "TwEmActionSetGlobalReferenceLabel",
    "TwEmActionSetSelectorLabel",
    "TwEmActionStart",
    "TwEmActionStop",
    "TwEmActionMixerBase",
    "TwEmActionSelectorBase",
    "TwEmPlayerActionBase",
    // TRISK
    "TwEmTrisk",
    "TwEmTriskControl",
    "TwEmTriskControlFolder",
    "TwEmTriskGraph",
    "TwEmTriskLink",
    "TwEmTriskPoint",
    // user files and project root
    "TwEmTnwvUserFile",
    "TwEmTnwvUserPelago",
    "TwEmTnwvUserPelagoGroup",
    "TwEmTonweaveV2Root",
    // base object and presets
    "TwEmBase",
    "TwEmBaseFolder",
    "TwEmBasePreset",
    "TwEmBasePresetFolder",
    // beat sync, blocks, bookmarks
    "TwEmBeatSync",
    "TwEmBeatSyncParam",
    "TwEmSyncParam",
    "TwEmBlock",
    "TwEmBlockDest",
    "TwEmBlockDestFolder",
    "TwEmBookMark",
    "TwEmBookMarkFolder",
    "TwEmBuildCueInfo",
    // bus maps and categories
    "TwEmBusMap",
    "TwEmBusMapTriskGraph",
    "TwEmBusMapCustom",
    "TwEmBusMapFolder",
    "TwEmBusMapOld",
    "TwEmBusMapRootFolder",
    "TwEmCategory",
    "TwEmCategoryFolder",
    "TwEmCategoryGroup",
    // cue sheets, cue synths and action tracks
    "TwEmCueFolder",
    "TwEmCueFolderPrivate",
    "TwEmCueSheet",
    "TwEmCueSheetFolder",
    "TwEmCueSheetSubFolder",
    "TwEmCueSynth",
    "TwEmCueSynthActionTrack",
    "TwEmCueSynthActionTrackBase",
    // encode jobs, events, global folders, materials, MIDI, language and list-pane settings, mixer TRISK
    "TwEmEncodeJob",
    "TwEmEncodeJobParamBase",
    "TwEmEncodeJobParamInsertSilenceIntro",
    "TwEmEncodeJobParamInsertSilenceOutro",
    "TwEmEncodeJobParamTrim",
    "TwEmEventBase",
    "TwEmEventCallback",
    "TwEmEventLoop",
    "TwEmEventOff",
    "TwEmEventOn",
    "TwEmEventSequenceEndForDucko",
    "TwEmGameVariableFolder",
    "TwEmGlobalTriskFolder",
    "TwEmGlobalFolder",
    "TwEmInstrumentNoteEvent",
    "TwEmLanguageSetting",
    "TwEmLanguageSettingFolder",
    "TwEmListPaneDisplayItemSettings",
    "TwEmListPaneDisplayItemSettingsFolder",
    "TwEmListPaneSettings",
    "TwEmMaterialInfoFile",
    "TwEmMaterialInfoFolder",
    "TwEmMidiAssignSettings",
    "TwEmMidiObject",
    "TwEmMidiSettings",
    "TwEmMixerTrisk",
    "TwEmMixerTriskGraph",
    // voice parameters and category slots
    "TwEmCategoryHolder",
    "TwEmVoiceParam",
    // interfaces
    "ITwEmColor",
    "ITwEmBusMapReferenceObject",
    "ITwEmFileInfo",
    "ITwEmOwnerBlock",
    "ITwEmDefaultDspSetting",
    "ITwEmFolder",
    "ITwEmLinkObjectState",
    "ITwEmOmitable",
    "ITwEmTimebaseParam",
    "ITwEmTimelineParam",
    "ITwEmTom",
    "ITwEmVersionControl",
};

using RegisterAllObjectMetasTest = FullMetaFixture;

TEST_F(RegisterAllObjectMetasTest, CensusOfTheStartUpRegistration) {
    std::size_t interfaces = 0;
    for (const ObjectMetaEntry& entry : GetObjectMetaOrder()) {
        if (kDescribedClasses.count(entry.className) != 0 && entry.isInterface) {
            ++interfaces;
        }
    }
    const RegistrationCensus& census = GetRegistrationCensus();
    EXPECT_EQ(census.classesRegistered, kDescribedClasses.size() - interfaces);
    EXPECT_EQ(census.interfacesRegistered, interfaces);
    // Every registered class has its default-value object; interfaces have none.
    EXPECT_EQ(census.defaultObjectsRegistered, kDescribedClasses.size() - interfaces);
    EXPECT_TRUE(census.droppedClasses.empty());
    EXPECT_TRUE(census.droppedFields.empty());

    // What the start-up list still leaves out is exactly what has no description yet.
    const std::vector<std::string> missing = FindUnregisteredObjectMetas();
    for (const std::string& name : kDescribedClasses) {
        EXPECT_EQ(std::find(missing.begin(), missing.end(), name), missing.end()) << name << " went missing";
    }
    std::set<std::string> ordered;
    for (const ObjectMetaEntry& entry : GetObjectMetaOrder()) {
        ordered.insert(entry.className);
    }
    EXPECT_EQ(missing.size() + kDescribedClasses.size(), ordered.size());
}

TEST_F(RegisterAllObjectMetasTest, EveryRegisteredBaseIsRegisteredItself) {
    const std::vector<std::string> unregistered = FindUnregisteredBases();
    std::string list;
    for (const std::string& entry : unregistered) {
        list += entry + "\n";
    }
    EXPECT_TRUE(unregistered.empty()) << list;
}

TEST_F(RegisterAllObjectMetasTest, EveryRegisteredClassSurvivesTheXmlRoundTrip) {
    Pelago2RoundTripOptions options;
    // A list of named doubles has no text form, so this view-state field is never written.
    options.fieldTexts["TreeScale"] = "";
    const Pelago2RoundTripReport report = Pelago2RoundTripAllClasses(options);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    EXPECT_GT(report.classesChecked, 0);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
