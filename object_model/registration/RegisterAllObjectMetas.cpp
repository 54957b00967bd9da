#include "object_model/registration/RegisterAllObjectMetas.h"

#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/actions/MidiActionMetas.h"
#include "object_model/fields/base/BaseMetas.h"
#include "object_model/fields/beatsync/BeatSyncLabelMetas.h"
#include "object_model/fields/beatsync/BeatSyncMetas.h"
#include "object_model/fields/blocks/BlockMetas.h"
#include "object_model/fields/bookmarks/BookMarkMetas.h"
#include "object_model/fields/busmaps/BusMapContainerMetas.h"
#include "object_model/fields/busmaps/BusMapMetas.h"
#include "object_model/fields/categories/CategoryMetas.h"
#include "object_model/fields/cues/CueFolderMetas.h"
#include "object_model/fields/cues/CueLinkMetas.h"
#include "object_model/fields/cues/CueSheetMetas.h"
#include "object_model/fields/cues/CueSynthCueMetas.h"
#include "object_model/fields/cues/CueSynthMeta.h"
#include "object_model/fields/cues/CueSynthWaveformMetas.h"
#include "object_model/fields/cues/SubSynthMetas.h"
#include "object_model/fields/dsp/DspBusMetas.h"
#include "object_model/fields/dsp/DspSettingMetas.h"
#include "object_model/fields/ducko/DuckoMetas.h"
#include "object_model/fields/effects/BandEqualizerMetas.h"
#include "object_model/fields/effects/CustomPluginMetas.h"
#include "object_model/fields/effects/DelayEffectMetas.h"
#include "object_model/fields/effects/DspFxBaseMeta.h"
#include "object_model/fields/effects/DynamicsEffectMetas.h"
#include "object_model/fields/effects/FilterEffectMetas.h"
#include "object_model/fields/effects/IRReverbMetas.h"
#include "object_model/fields/effects/MixerEffectMetas.h"
#include "object_model/fields/encoding/EncodeJobMetas.h"
#include "object_model/fields/events/EventMarkerMetas.h"
#include "object_model/fields/folders/ReferenceFolderMetas.h"
#include "object_model/fields/generators/OscillatorMetas.h"
#include "object_model/fields/generators/SoundGeneratorMetas.h"
#include "object_model/fields/globals/GlobalFolderMetas.h"
#include "object_model/fields/interfaces/InterfaceMetas.h"
#include "object_model/fields/interfaces/InterfaceMetas2.h"
#include "object_model/fields/materials/MaterialMetas.h"
#include "object_model/fields/midi/InstrumentNoteEventMeta.h"
#include "object_model/fields/midi/MidiAssignMetas.h"
#include "object_model/fields/midi/MidiMaterialMetas.h"
#include "object_model/fields/outputs/OutputPortMetas.h"
#include "object_model/fields/parameters/ParamMetas.h"
#include "object_model/fields/parameters/ParameterActionMetas.h"
#include "object_model/fields/presets/DefaultValuePresetMeta.h"
#include "object_model/fields/project/ProjectV2Metas.h"
#include "object_model/fields/project/UserFileMetas.h"
#include "object_model/fields/project/WorkUnitMetas.h"
#include "object_model/fields/selectors/SelectorMetas.h"
#include "object_model/fields/settings/LanguageSettingMetas.h"
#include "object_model/fields/settings/ListPaneSettingMetas.h"
#include "object_model/fields/settings/PreviewConfigMetas.h"
#include "object_model/fields/settings/ToolConfigMeta.h"
#include "object_model/fields/settings/UserSettingsMetas.h"
#include "object_model/fields/soundprograms/SoundProgramMetas.h"
#include "object_model/fields/switches/SwitchVariableMetas.h"
#include "object_model/fields/switches/TrackTransitionPatternMetas.h"
#include "object_model/fields/targets/SpeakerSettingMetas.h"
#include "object_model/fields/targets/TargetConfigMetas.h"
#include "object_model/fields/targets/TargetPreviewSettingMetas.h"
#include "object_model/fields/tracks/ActionTrackBaseMeta.h"
#include "object_model/fields/tracks/ActionTrackKindMetas.h"
#include "object_model/fields/tracks/ActionTrackMeta.h"
#include "object_model/fields/tracks/CueSynthTrackMetas.h"
#include "object_model/fields/tracks/InstrumentPluginTrackMetas.h"
#include "object_model/fields/tracks/MidiTrackMetas.h"
#include "object_model/fields/trisk/MixerTriskMetas.h"
#include "object_model/fields/trisk/PluginAutomationGraphMetas.h"
#include "object_model/fields/trisk/TriskControlMetas.h"
#include "object_model/fields/trisk/TriskMetas.h"
#include "object_model/fields/voices/CategoryHolderMeta.h"
#include "object_model/fields/voices/VoiceLimitAndPoolMetas.h"
#include "object_model/fields/voices/VoiceParamMeta.h"
#include "object_model/fields/waveforms/WaveformMetas.h"
#include "object_model/fields/waveforms/WaveformParameterMetas.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterAllObjectMetas() {
    // One call per entry of GetObjectMetaOrder, in that order. The order names TwEmCueSynthCue twice;
    // its one record carries the MIDI cue's field as well, since a second record would be dropped.
    RegisterMetaTwEmActionApplyMixerSnapshot();
    RegisterMetaTwEmActionAutomationStart();
    RegisterMetaTwEmActionBase();
    RegisterMetaTwEmActionNextDestinationBlock();
    RegisterMetaTwEmActionHapticTsEffect();
    RegisterMetaTwEmActionQuarnBase();
    RegisterMetaTwEmActionQuarnEffect();
    RegisterMetaTwEmActionQuarnEffectBase();
    RegisterMetaTwEmActionQuarnStop();
    RegisterMetaTwEmActionMute();
    RegisterMetaTwEmActionPause();
    RegisterMetaTwEmActionPlaybackParam();
    RegisterMetaTwEmActionPlayerFader();
    RegisterMetaTwEmActionResume();
    RegisterMetaTwEmActionSetGlobalReferenceLabel();
    RegisterMetaTwEmActionSetSelectorLabel();
    RegisterMetaTwEmActionStart();
    RegisterMetaTwEmActionStop();
    RegisterMetaTwEmTrisk();
    RegisterMetaTwEmTriskControl();
    RegisterMetaTwEmTriskControlFolder();
    RegisterMetaTwEmTriskGraph();
    RegisterMetaTwEmTriskLink();
    RegisterMetaTwEmTriskPoint();
    RegisterMetaTwEmTnwvUserFile();
    RegisterMetaTwEmTnwvUserPelago();
    RegisterMetaTwEmTnwvUserPelagoGroup();
    RegisterMetaTwEmTonweaveV2Root();
    RegisterMetaTwEmBase();
    RegisterMetaTwEmBaseFolder();
    RegisterMetaTwEmBasePreset();
    RegisterMetaTwEmBasePresetFolder();
    RegisterMetaTwEmBeatSync();
    RegisterMetaTwEmBeatSyncParam();
    RegisterMetaTwEmBlock();
    RegisterMetaTwEmBlockDest();
    RegisterMetaTwEmBlockDestFolder();
    RegisterMetaTwEmBookMark();
    RegisterMetaTwEmBookMarkFolder();
    RegisterMetaTwEmBuildCueInfo();
    RegisterMetaTwEmBusMap();
    RegisterMetaTwEmBusMapTriskGraph();
    RegisterMetaTwEmBusMapCustom();
    RegisterMetaTwEmBusMapFolder();
    RegisterMetaTwEmBusMapOld();
    RegisterMetaTwEmBusMapRootFolder();
    RegisterMetaTwEmCategory();
    RegisterMetaTwEmCategoryFolder();
    RegisterMetaTwEmCategoryGroup();
    RegisterMetaTwEmCueFolder();
    RegisterMetaTwEmCueFolderPrivate();
    RegisterMetaTwEmCueSheet();
    RegisterMetaTwEmCueSheetFolder();
    RegisterMetaTwEmCueSheetSubFolder();
    RegisterMetaTwEmCueSynth();
    RegisterMetaTwEmCueSynthActionTrack();
    RegisterMetaTwEmCueSynthActionTrackBase();
    RegisterMetaTwEmCueSynthCue();
    RegisterMetaTwEmCueSynthExternalSynthLink();
    RegisterMetaTwEmCueSynthQuarnActionTrack();
    RegisterMetaTwEmCueSynthInstrumentPluginTrack();
    RegisterMetaTwEmCueSynthLink();
    RegisterMetaTwEmCueSynthLinkBase();
    RegisterMetaTwEmCueSynthPlayerActionTrack();
    RegisterMetaTwEmCueSynthSelectorActionTrack();
    RegisterMetaTwEmCueSynthMixerActionTrack();
    RegisterMetaTwEmCueSynthSoundGenerator();
    RegisterMetaTwEmCueSynthSubSynth();
    RegisterMetaTwEmCueSynthTrack();
    RegisterMetaTwEmCueSynthWaveform();
    RegisterMetaTwEmCueSynthWaveformFade();
    RegisterMetaTwEmCueSynthWaveformParameterBase();
    RegisterMetaTwEmCueSynthWaveformTrimmer();
    RegisterMetaTwEmDefaultValuePreset();
    RegisterMetaTwEmDspBus();
    RegisterMetaTwEmDspBusLink();
    RegisterMetaTwEmDspBusMaster();
    RegisterMetaTwEmDspFx32BandEQ();
    RegisterMetaTwEmDspFx32BandEQFilter();
    RegisterMetaTwEmDspFxAmplitudeAnalyzer();
    RegisterMetaTwEmDspFxBandpass();
    RegisterMetaTwEmDspFxBase();
    RegisterMetaTwEmDspFxBiquad();
    RegisterMetaTwEmDspFxBitCrusher();
    RegisterMetaTwEmDspFxChorus();
    RegisterMetaTwEmDspFxComp();
    RegisterMetaTwEmDspFxCustomPlugin();
    RegisterMetaTwEmDspFxCustomPluginOskel();
    RegisterMetaTwEmDspFxDelay();
    RegisterMetaTwEmDspFxDistortion();
    RegisterMetaTwEmDspFxEcho();
    RegisterMetaTwEmDspFxEQ();
    RegisterMetaTwEmDspFxFlanger();
    RegisterMetaTwEmDspFxHeadphoneVirtualSurround();
    RegisterMetaTwEmDspFxI3DL2Reverb();
    RegisterMetaTwEmDspFxLimiter();
    RegisterMetaTwEmDspFxMatrix();
    RegisterMetaTwEmDspFxMatrix16();
    RegisterMetaTwEmDspFxMultiTapDelay();
    RegisterMetaTwEmDspFxParamBase();
    RegisterMetaTwEmDspFxPhaser();
    RegisterMetaTwEmDspFxPitchShifter();
    RegisterMetaTwEmDspFxReverb();
    RegisterMetaTwEmDspFxSideChainInput();
    RegisterMetaTwEmDspFxAmbiplex();
    RegisterMetaTwEmDspFxMidSide();
    RegisterMetaTwEmDspFxBusBufferPool();
    RegisterMetaTwEmDspFxChannelSplitEQ();
    RegisterMetaTwEmDspFxChannelSplitEQFilter();
    RegisterMetaTwEmDspFxTgtBase();
    RegisterMetaTwEmDspSetting();
    RegisterMetaTwEmDspSettingFolder();
    RegisterMetaTwEmDspSettingSnapshot();
    RegisterMetaTwEmEncodeJob();
    RegisterMetaTwEmEncodeJobParamBase();
    RegisterMetaTwEmEncodeJobParamInsertSilenceIntro();
    RegisterMetaTwEmEncodeJobParamInsertSilenceOutro();
    RegisterMetaTwEmEncodeJobParamTrim();
    RegisterMetaTwEmEventBase();
    RegisterMetaTwEmEventCallback();
    RegisterMetaTwEmEventLoop();
    RegisterMetaTwEmEventOff();
    RegisterMetaTwEmEventOn();
    RegisterMetaTwEmEventSequenceEndForDucko();
    RegisterMetaTwEmGameVariable();
    RegisterMetaTwEmGameVariableFolder();
    RegisterMetaTwEmGlobalTriskFolder();
    RegisterMetaTwEmGlobalFolder();
    RegisterMetaTwEmInstrumentNoteEvent();
    RegisterMetaTwEmLanguageSetting();
    RegisterMetaTwEmLanguageSettingFolder();
    RegisterMetaTwEmListPaneDisplayItemSettings();
    RegisterMetaTwEmListPaneDisplayItemSettingsFolder();
    RegisterMetaTwEmListPaneSettings();
    RegisterMetaTwEmMaterial();
    RegisterMetaTwEmMaterialInfoFile();
    RegisterMetaTwEmMaterialInfoFolder();
    RegisterMetaTwEmMaterialSoundGenerator();
    RegisterMetaTwEmMidiAssignSettings();
    RegisterMetaTwEmMidiObject();
    RegisterMetaTwEmMidiSettings();
    RegisterMetaTwEmMixerTrisk();
    RegisterMetaTwEmMixerTriskGraph();
    RegisterMetaTwEmOscillator();
    RegisterMetaTwEmOutputPort();
    RegisterMetaTwEmOutputPortFolder();
    RegisterMetaTwEmParam();
    RegisterMetaTwEmParamBase();
    RegisterMetaTwEmParamNativeSoundRenderer();
    RegisterMetaTwEmParamOutputOskelRackNum();
    RegisterMetaTwEmParamPallet();
    RegisterMetaTwEmParamPlayerFader();
    RegisterMetaTwEmParamSoundRenderer();
    RegisterMetaTwEmParamSoundRendererBase();
    RegisterMetaTwEmPlayerActionBase();
    RegisterMetaTwEmPluginAutomationGraph();
    RegisterMetaTwEmProjectV2();
    RegisterMetaTwEmPreviewConfig();
    RegisterMetaTwEmDucko();
    RegisterMetaTwEmDuckoFolder();
    RegisterMetaTwEmReferenceTriskFolder();
    RegisterMetaTwEmReferenceFolder();
    RegisterMetaTwEmSelector();
    RegisterMetaTwEmActionSelectorBase();
    RegisterMetaTwEmActionMixerBase();
    RegisterMetaTwEmSelectorFolder();
    RegisterMetaTwEmSelectorLabel();
    RegisterMetaTwEmSpeakerSetting();
    RegisterMetaTwEmSpeakerSettingFolder();
    RegisterMetaTwEmSwitchVariable();
    RegisterMetaTwEmSyncParam();
    RegisterMetaTwEmTargetConfigAndroid();
    RegisterMetaTwEmTargetConfigBase();
    RegisterMetaTwEmTargetConfigFolder();
    RegisterMetaTwEmTargetConfigiPhone();
    RegisterMetaTwEmTargetConfigMacOSX();
    RegisterMetaTwEmTargetConfigPc();
    RegisterMetaTwEmTargetConfigPs4();
    RegisterMetaTwEmTargetConfigPublic();
    RegisterMetaTwEmTargetConfigSwitch();
    RegisterMetaTwEmTargetConfigWebGl();
    RegisterMetaTwEmTargetConfigXboxOne();
    RegisterMetaTwEmTargetPreviewSettingAndroid();
    RegisterMetaTwEmTargetPreviewSettingBase();
    RegisterMetaTwEmTargetPreviewSettingDefault();
    RegisterMetaTwEmTargetPreviewSettingFolder();
    RegisterMetaTwEmTargetPreviewSettingiPhone();
    RegisterMetaTwEmTargetPreviewSettingMap();
    RegisterMetaTwEmTargetPreviewSettingMapFolder();
    RegisterMetaTwEmTargetPreviewSettingPc();
    RegisterMetaTwEmTargetPreviewSettingPs4();
    RegisterMetaTwEmTargetPreviewSettingPublic();
    RegisterMetaTwEmTargetPreviewSettingSwitch();
    RegisterMetaTwEmTargetPreviewSettingWebGl();
    RegisterMetaTwEmTargetPreviewSettingXboxOne();
    RegisterMetaTwEmToolConfig();
    RegisterMetaTwEmTrackTransitionPattern();
    RegisterMetaTwEmUserSettings();
    RegisterMetaTwEmVoiceLimitGroup();
    RegisterMetaTwEmVoiceLimitGroupFolder();
    RegisterMetaTwEmVoiceParam();
    RegisterMetaTwEmVoicePool();
    RegisterMetaTwEmVoicePoolFolder();
    RegisterMetaTwEmWaveform();
    RegisterMetaTwEmWaveformEncodeParam();
    RegisterMetaTwEmWaveformEncodeParamCommon();
    RegisterMetaTwEmWaveformFolder();
    RegisterMetaTwEmWaveformSubFolder();
    RegisterMetaTwEmWaveMarkerTagSetting();
    RegisterMetaTwEmWorkUnit();
    RegisterMetaTwEmWorkUnitFile();
    RegisterMetaTwEmWorkUnitFolder();
    RegisterMetaTwEmWorkUnitSubFolder();
    RegisterMetaITwEmBusMapReferenceObject();
    RegisterMetaITwEmColor();
    RegisterMetaITwEmDefaultDspSetting();
    RegisterMetaITwEmFileInfo();
    RegisterMetaITwEmFolder();
    RegisterMetaITwEmLinkObjectState();
    RegisterMetaITwEmOmitable();
    RegisterMetaITwEmOwnerBlock();
    RegisterMetaITwEmTimebaseParam();
    RegisterMetaITwEmTom();
    RegisterMetaITwEmVersionControl();
    RegisterMetaITwEmTimelineParam();
    RegisterMetaTwEmCategoryHolder();
    RegisterMetaTwEmSoundProgram();
    RegisterMetaTwEmSoundProgramFolder();
    RegisterMetaTwEmSoundProgramBank();
    RegisterMetaTwEmSoundProgramKeyGroup();
    RegisterMetaTwEmSoundProgramBankFolder();
    RegisterMetaTwEmSoundInstrumentFolder();
    RegisterMetaTwEmCueSynthMIDITrack();
    RegisterMetaTwEmCueSynthMIDITrackEvent();
    RegisterMetaTwEmMIDI();
    RegisterMetaTwEmActionMIDICC();
    RegisterMetaTwEmActionMIDIProgramChange();
    RegisterMetaTwEmDspFxIRReverb();
    RegisterMetaTwEmIRReverbItem();
    RegisterMetaTwEmIRReverbItemFolder();
    RegisterMetaTwEmParameterAction();
    RegisterMetaTwEmParameterActionCondition();
    RegisterMetaTwEmStopAction();
    RegisterMetaTwEmBeatSyncLabel();
    RegisterMetaTwEmBeatSyncLabelFolder();
    RegisterMetaTwEmCueSynthAmbisonicsTrack();
    RegisterMetaTwEmCueSynthOBATrack();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
