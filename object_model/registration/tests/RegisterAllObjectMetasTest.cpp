#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/registration/ObjectMetaOrder.h"
#include "object_model/registration/RegistrationCensus.h"
#include "object_model/registration/tests/MetaFixture.h"

using namespace Vyrco::Pelago;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// Every class and interface of the start-up order, by the family that describes it. The census below
// fails when one of them stops being registered by the start-up list.
const std::set<std::string> kDescribedClasses = {
    // actions
    "TwEmActionApplyMixerSnapshot",
    "TwEmActionAutomationStart",
    "TwEmActionBase",
    "TwEmActionHapticTsEffect",
    "TwEmActionMIDICC",
    "TwEmActionMIDIProgramChange",
    "TwEmActionMixerBase",
    "TwEmActionMute",
    "TwEmActionNextDestinationBlock",
    "TwEmActionPause",
    "TwEmActionPlaybackParam",
    "TwEmActionPlayerFader",
    "TwEmActionQuarnBase",
    "TwEmActionQuarnEffect",
    "TwEmActionQuarnEffectBase",
    "TwEmActionQuarnStop",
    "TwEmActionResume",
    "TwEmActionSelectorBase",
    "TwEmActionSetGlobalReferenceLabel",
    "TwEmActionSetSelectorLabel",
    "TwEmActionStart",
    "TwEmActionStop",
    "TwEmPlayerActionBase",
    // base
    "TwEmBase",
    "TwEmBaseFolder",
    "TwEmBasePreset",
    "TwEmBasePresetFolder",
    // beatsync
    "TwEmBeatSync",
    "TwEmBeatSyncLabel",
    "TwEmBeatSyncLabelFolder",
    "TwEmBeatSyncParam",
    "TwEmSyncParam",
    // blocks
    "TwEmBlock",
    "TwEmBlockDest",
    "TwEmBlockDestFolder",
    // bookmarks
    "TwEmBookMark",
    "TwEmBookMarkFolder",
    "TwEmBuildCueInfo",
    // busmaps
    "TwEmBusMap",
    "TwEmBusMapCustom",
    "TwEmBusMapFolder",
    "TwEmBusMapOld",
    "TwEmBusMapRootFolder",
    "TwEmBusMapTriskGraph",
    // categories
    "TwEmCategory",
    "TwEmCategoryFolder",
    "TwEmCategoryGroup",
    // cues
    "TwEmCueFolder",
    "TwEmCueFolderPrivate",
    "TwEmCueSheet",
    "TwEmCueSheetFolder",
    "TwEmCueSheetSubFolder",
    "TwEmCueSynth",
    "TwEmCueSynthCue",
    "TwEmCueSynthExternalSynthLink",
    "TwEmCueSynthLink",
    "TwEmCueSynthLinkBase",
    "TwEmCueSynthSubSynth",
    "TwEmCueSynthWaveform",
    // dsp
    "TwEmDspBus",
    "TwEmDspBusLink",
    "TwEmDspBusMaster",
    "TwEmDspSetting",
    "TwEmDspSettingFolder",
    "TwEmDspSettingSnapshot",
    // ducko
    "TwEmDucko",
    "TwEmDuckoFolder",
    // effects
    "TwEmDspFx32BandEQ",
    "TwEmDspFx32BandEQFilter",
    "TwEmDspFxAmbiplex",
    "TwEmDspFxAmplitudeAnalyzer",
    "TwEmDspFxBandpass",
    "TwEmDspFxBase",
    "TwEmDspFxBiquad",
    "TwEmDspFxBitCrusher",
    "TwEmDspFxBusBufferPool",
    "TwEmDspFxChannelSplitEQ",
    "TwEmDspFxChannelSplitEQFilter",
    "TwEmDspFxChorus",
    "TwEmDspFxComp",
    "TwEmDspFxCustomPlugin",
    "TwEmDspFxCustomPluginOskel",
    "TwEmDspFxDelay",
    "TwEmDspFxDistortion",
    "TwEmDspFxEQ",
    "TwEmDspFxEcho",
    "TwEmDspFxFlanger",
    "TwEmDspFxHeadphoneVirtualSurround",
    "TwEmDspFxI3DL2Reverb",
    "TwEmDspFxIRReverb",
    "TwEmDspFxLimiter",
    "TwEmDspFxMatrix",
    "TwEmDspFxMatrix16",
    "TwEmDspFxMidSide",
    "TwEmDspFxMultiTapDelay",
    "TwEmDspFxParamBase",
    "TwEmDspFxPhaser",
    "TwEmDspFxPitchShifter",
    "TwEmDspFxReverb",
    "TwEmDspFxSideChainInput",
    "TwEmDspFxTgtBase",
    "TwEmIRReverbItem",
    "TwEmIRReverbItemFolder",
    // encoding
    "TwEmEncodeJob",
    "TwEmEncodeJobParamBase",
    "TwEmEncodeJobParamInsertSilenceIntro",
    "TwEmEncodeJobParamInsertSilenceOutro",
    "TwEmEncodeJobParamTrim",
    // events
    "TwEmEventBase",
    "TwEmEventCallback",
    "TwEmEventLoop",
    "TwEmEventOff",
    "TwEmEventOn",
    "TwEmEventSequenceEndForDucko",
    // folders
    "TwEmReferenceFolder",
    "TwEmReferenceTriskFolder",
    // generators
    "TwEmCueSynthSoundGenerator",
    "TwEmOscillator",
    // globals
    "TwEmGameVariable",
    "TwEmGameVariableFolder",
    "TwEmGlobalFolder",
    "TwEmGlobalTriskFolder",
    // interfaces
    "ITwEmBusMapReferenceObject",
    "ITwEmColor",
    "ITwEmDefaultDspSetting",
    "ITwEmFileInfo",
    "ITwEmFolder",
    "ITwEmLinkObjectState",
    "ITwEmOmitable",
    "ITwEmOwnerBlock",
    "ITwEmTimebaseParam",
    "ITwEmTimelineParam",
    "ITwEmTom",
    "ITwEmVersionControl",
    // materials
    "TwEmMaterial",
    "TwEmMaterialInfoFile",
    "TwEmMaterialInfoFolder",
    "TwEmMaterialSoundGenerator",
    // midi
    "TwEmInstrumentNoteEvent",
    "TwEmMIDI",
    "TwEmMidiAssignSettings",
    "TwEmMidiObject",
    "TwEmMidiSettings",
    // outputs
    "TwEmOutputPort",
    "TwEmOutputPortFolder",
    // parameters
    "TwEmParam",
    "TwEmParamBase",
    "TwEmParamNativeSoundRenderer",
    "TwEmParamOutputOskelRackNum",
    "TwEmParamPallet",
    "TwEmParamPlayerFader",
    "TwEmParamSoundRenderer",
    "TwEmParamSoundRendererBase",
    "TwEmParameterAction",
    "TwEmParameterActionCondition",
    "TwEmStopAction",
    // presets
    "TwEmDefaultValuePreset",
    // project
    "TwEmProjectV2",
    "TwEmTnwvUserFile",
    "TwEmTnwvUserPelago",
    "TwEmTnwvUserPelagoGroup",
    "TwEmTonweaveV2Root",
    "TwEmWorkUnit",
    "TwEmWorkUnitFile",
    "TwEmWorkUnitFolder",
    "TwEmWorkUnitSubFolder",
    // selectors
    "TwEmSelector",
    "TwEmSelectorFolder",
    "TwEmSelectorLabel",
    // settings
    "TwEmLanguageSetting",
    "TwEmLanguageSettingFolder",
    "TwEmListPaneDisplayItemSettings",
    "TwEmListPaneDisplayItemSettingsFolder",
    "TwEmListPaneSettings",
    "TwEmPreviewConfig",
    "TwEmToolConfig",
    "TwEmUserSettings",
    // soundprograms
    "TwEmSoundInstrumentFolder",
    "TwEmSoundProgram",
    "TwEmSoundProgramBank",
    "TwEmSoundProgramBankFolder",
    "TwEmSoundProgramFolder",
    "TwEmSoundProgramKeyGroup",
    // switches
    "TwEmSwitchVariable",
    "TwEmTrackTransitionPattern",
    // targets
    "TwEmSpeakerSetting",
    "TwEmSpeakerSettingFolder",
    "TwEmTargetConfigAndroid",
    "TwEmTargetConfigBase",
    "TwEmTargetConfigFolder",
    "TwEmTargetConfigMacOSX",
    "TwEmTargetConfigPc",
    "TwEmTargetConfigPs4",
    "TwEmTargetConfigPublic",
    "TwEmTargetConfigSwitch",
    "TwEmTargetConfigWebGl",
    "TwEmTargetConfigXboxOne",
    "TwEmTargetConfigiPhone",
    "TwEmTargetPreviewSettingAndroid",
    "TwEmTargetPreviewSettingBase",
    "TwEmTargetPreviewSettingDefault",
    "TwEmTargetPreviewSettingFolder",
    "TwEmTargetPreviewSettingMap",
    "TwEmTargetPreviewSettingMapFolder",
    "TwEmTargetPreviewSettingPc",
    "TwEmTargetPreviewSettingPs4",
    "TwEmTargetPreviewSettingPublic",
    "TwEmTargetPreviewSettingSwitch",
    "TwEmTargetPreviewSettingWebGl",
    "TwEmTargetPreviewSettingXboxOne",
    "TwEmTargetPreviewSettingiPhone",
    // tracks
    "TwEmCueSynthActionTrack",
    "TwEmCueSynthActionTrackBase",
    "TwEmCueSynthAmbisonicsTrack",
    "TwEmCueSynthInstrumentPluginTrack",
    "TwEmCueSynthMIDITrack",
    "TwEmCueSynthMIDITrackEvent",
    "TwEmCueSynthMixerActionTrack",
    "TwEmCueSynthOBATrack",
    "TwEmCueSynthPlayerActionTrack",
    "TwEmCueSynthQuarnActionTrack",
    "TwEmCueSynthSelectorActionTrack",
    "TwEmCueSynthTrack",
    // trisk
    "TwEmMixerTrisk",
    "TwEmMixerTriskGraph",
    "TwEmPluginAutomationGraph",
    "TwEmTrisk",
    "TwEmTriskControl",
    "TwEmTriskControlFolder",
    "TwEmTriskGraph",
    "TwEmTriskLink",
    "TwEmTriskPoint",
    // voices
    "TwEmCategoryHolder",
    "TwEmVoiceLimitGroup",
    "TwEmVoiceLimitGroupFolder",
    "TwEmVoiceParam",
    "TwEmVoicePool",
    "TwEmVoicePoolFolder",
    // waveforms
    "TwEmCueSynthWaveformFade",
    "TwEmCueSynthWaveformParameterBase",
    "TwEmCueSynthWaveformTrimmer",
    "TwEmWaveMarkerTagSetting",
    "TwEmWaveform",
    "TwEmWaveformEncodeParam",
    "TwEmWaveformEncodeParamCommon",
    "TwEmWaveformFolder",
    "TwEmWaveformSubFolder",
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
