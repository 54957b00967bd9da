// Classes of the mixer, effect, cue, parameter, TRISK and target families: factory, stored type
// name, base name, exact type key, class predicates of a fresh object, and clones and value copies
// that keep the source's id and values while refusing objects of another class.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_model/classes/actions/TwEmActionApplyMixerSnapshot.h"
#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/actions/TwEmActionQuarnEffectBase.h"
#include "object_model/classes/actions/TwEmActionStart.h"
#include "object_model/classes/blocks/TwEmBlockDest.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/midi/TwEmMIDI.h"
#include "object_model/classes/parameters/TwEmParameterAction.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramBank.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramKeyGroup.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigFolder.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingMap.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"
#include "object_model/classes/tests/ClassIdentityCheck.h"
#include "object_model/classes/tracks/TwEmCueSynthMixerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthPlayerActionTrack.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/trisk/TwEmTriskControlFolder.h"
#include "object_model/classes/trisk/TwEmTriskLink.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

namespace {

template <class T>
ClassIdentityRow Row(const char* className, const char* baseName, bool d, bool m, bool c, bool r) {
    return MakeClassIdentityRow<T>(className, baseName, d, m, c, r);
}

class ObjectClassIdentityTest : public ::testing::TestWithParam<ClassIdentityRow> {};

TEST_P(ObjectClassIdentityTest, FactoryIdentityPredicatesCloneAndValueCopy) {
    CheckClassIdentity(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ObjectClassIdentityTest,
    ::testing::Values(
        Row<TwEmBusMap>("TwEmBusMap", "BusMap", true, false, true, true),
        Row<TwEmDspSetting>("TwEmDspSetting", "Mixer", true, false, true, true),
        Row<TwEmDspBusLink>("TwEmDspBusLink", "BusSend", true, false, true, false),
        Row<TwEmParameterAction>("TwEmParameterAction", "ParameterTriggeredAction", true, false, true, true),
        Row<TwEmParameterActionCondition>("TwEmParameterActionCondition", "ParameterTriggeredActionCondition",
                                          true, false, true, false),
        Row<TwEmStopAction>("TwEmStopAction", "DefaultName", true, false, true, true),
        Row<TwEmTriskControl>("TwEmTriskControl", "TRISK-Control", false, true, false, true),
        Row<TwEmMixerTrisk>("TwEmMixerTrisk", "MixerTrisk", true, false, false, true),
        Row<TwEmMixerTriskGraph>("TwEmMixerTriskGraph", "MixerTriskGraph", true, false, false, false),
        Row<TwEmTriskLink>("TwEmTriskLink", "TriskLink", true, true, true, true),
        Row<TwEmTriskControlFolder>("TwEmTriskControlFolder", "TRISK-Controls", false, false, false, false),
        Row<TwEmTargetConfigFolder>("TwEmTargetConfigFolder", "TargetConfigs", false, false, false, false),
        Row<TwEmEventCallback>("TwEmEventCallback", "SequenceCallbackMarker", true, true, true, true),
        Row<TwEmEventLoop>("TwEmEventLoop", "SequenceLoopMarker", true, true, true, true),
        Row<TwEmEventOff>("TwEmEventOff", "SequenceStopMarker", true, true, true, true),
        Row<TwEmEventSequenceEndForDucko>("TwEmEventSequenceEndForDucko", "SequenceStopMarkerforDUCKO", true,
                                          true, true, true),
        Row<TwEmDspFxBase>("TwEmDspFxBase", "DspFxBase", true, false, true, false),
        Row<TwEmDspFxSideChainInput>("TwEmDspFxSideChainInput", "DspFxSideChainInput", true, false, true,
                                     false),
        Row<TwEmDspFxCustomPlugin>("TwEmDspFxCustomPlugin", "DspFxCustomPlugin", true, false, true, false),
        Row<TwEmDspFxCustomPluginOskel>("TwEmDspFxCustomPluginOskel", "DspFxCustomPluginOskel", true, false,
                                        true, false),
        Row<TwEmCueSynth>("TwEmCueSynth", "CueSynth", true, true, true, true),
        Row<TwEmActionPlaybackParam>("TwEmActionPlaybackParam", "PlaybackParameter", true, false, true, true),
        Row<TwEmCueSynthCue>("TwEmCueSynthCue", "Cue", true, true, true, true),
        Row<TwEmSoundProgramBank>("TwEmSoundProgramBank", "SoundProgramBank", true, true, true, true),
        Row<TwEmBlockDest>("TwEmBlockDest", "BlockDest", true, false, true, true),
        Row<TwEmCueSynthPlayerActionTrack>("TwEmCueSynthPlayerActionTrack", "PlayerActionTrack", true, true,
                                           true, true),
        Row<TwEmCueSynthMixerActionTrack>("TwEmCueSynthMixerActionTrack", "MixerActionTrack", true, true,
                                          true, true),
        Row<TwEmTrisk>("TwEmTrisk", "Trisk", true, true, true, true),
        Row<TwEmTargetConfigPc>("TwEmTargetConfigPc", "PC", true, true, true, true),
        Row<TwEmTargetConfigPs4>("TwEmTargetConfigPs4", "PS4_PS5", true, true, true, true),
        Row<TwEmTargetConfigSwitch>("TwEmTargetConfigSwitch", "Switch", true, true, true, true),
        Row<TwEmTargetConfigXboxOne>("TwEmTargetConfigXboxOne", "Xbox_One_Series", true, true, true, true),
        Row<TwEmTargetConfigAndroid>("TwEmTargetConfigAndroid", "Android", true, true, true, true),
        Row<TwEmTargetConfigiPhone>("TwEmTargetConfigiPhone", "iPhone", true, true, true, true),
        Row<TwEmTargetConfigMacOSX>("TwEmTargetConfigMacOSX", "MacOSX", true, true, true, true),
        Row<TwEmTargetConfigWebGl>("TwEmTargetConfigWebGl", "WebGL", true, true, true, true),
        Row<TwEmTargetConfigPublic>("TwEmTargetConfigPublic", "Public", true, true, true, true),
        Row<TwEmTargetPreviewSettingDefault>("TwEmTargetPreviewSettingDefault", "Default", true, false, false,
                                             true),
        Row<TwEmTargetPreviewSettingPc>("TwEmTargetPreviewSettingPc", "PC", true, false, false, true),
        Row<TwEmTargetPreviewSettingPublic>("TwEmTargetPreviewSettingPublic", "Public", true, false, false,
                                            true),
        Row<TwEmTargetPreviewSettingMap>("TwEmTargetPreviewSettingMap", "TargetPreviewSettingMap", true,
                                         false, false, true),
        Row<TwEmTargetPreviewSettingMapFolder>("TwEmTargetPreviewSettingMapFolder",
                                               "TargetPreviewSettingMapFolder", false, false, false, false),
        Row<TwEmActionStart>("TwEmActionStart", "Start", true, false, true, true),
        Row<TwEmActionApplyMixerSnapshot>("TwEmActionApplyMixerSnapshot", "ApplySnapshot", true, false, true,
                                          true),
        Row<TwEmActionQuarnEffectBase>("TwEmActionQuarnEffectBase", "ActionQuarnEffectBase", true, false,
                                       true, true),
        Row<TwEmWaveformFolder>("TwEmWaveformFolder", "MaterialRootFolder", false, true, false, false),
        Row<TwEmCueSheet>("TwEmCueSheet", "CueSheet", true, true, true, true),
        Row<TwEmMIDI>("TwEmMIDI", "MIDI", true, false, false, true),
        Row<TwEmCueSynthWaveform>("TwEmCueSynthWaveform", "Waveform", true, true, true, true),
        Row<TwEmSoundProgramKeyGroup>("TwEmSoundProgramKeyGroup", "SoundProgram", true, true, true, false),
        Row<TwEmSpeakerSetting>("TwEmSpeakerSetting", "SpeakerSetting", true, false, false, true)),
    ClassIdentityRowName);

}  // namespace
