#include "object_model/registration/ObjectMetaOrder.h"

#include <set>
#include <stdexcept>

#include "object_framework/reflection/ClassRegistry.h"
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

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

// Each entry names its class once: the macro derives the class name text and the registration
// function from it, so the two cannot drift apart.
#define VYR_CLASS(name) ObjectMetaEntry{#name, nullptr, false, &RegisterMeta##name}
#define VYR_CLASS_STORED_AS(name, storedTypeName) ObjectMetaEntry{#name, storedTypeName, false, &RegisterMeta##name}
#define VYR_INTERFACE(name) ObjectMetaEntry{#name, nullptr, true, &RegisterMeta##name}

constexpr ObjectMetaEntry kObjectMetaOrder[] = {
    VYR_CLASS(TwEmActionApplyMixerSnapshot),
    VYR_CLASS(TwEmActionAutomationStart),
    VYR_CLASS(TwEmActionBase),
    VYR_CLASS_STORED_AS(TwEmActionNextDestinationBlock, "Vyrco.VyrTonweave.TwCore.TwEmNextDestinationBlock"),
    VYR_CLASS(TwEmActionHapticTsEffect),
    VYR_CLASS(TwEmActionQuarnBase),
    VYR_CLASS(TwEmActionQuarnEffect),
    VYR_CLASS(TwEmActionQuarnEffectBase),
    VYR_CLASS(TwEmActionQuarnStop),
    VYR_CLASS(TwEmActionMute),
    VYR_CLASS(TwEmActionPause),
    VYR_CLASS(TwEmActionPlaybackParam),
    VYR_CLASS(TwEmActionPlayerFader),
    VYR_CLASS(TwEmActionResume),
    VYR_CLASS_STORED_AS(TwEmActionSetGlobalReferenceLabel, "Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel"),
    VYR_CLASS(TwEmActionSetSelectorLabel),
    VYR_CLASS(TwEmActionStart),
    VYR_CLASS(TwEmActionStop),
    VYR_CLASS(TwEmTrisk),
    VYR_CLASS(TwEmTriskControl),
    VYR_CLASS(TwEmTriskControlFolder),
    VYR_CLASS(TwEmTriskGraph),
    VYR_CLASS(TwEmTriskLink),
    VYR_CLASS(TwEmTriskPoint),
    VYR_CLASS(TwEmTnwvUserFile),
    VYR_CLASS(TwEmTnwvUserPelago),
    VYR_CLASS(TwEmTnwvUserPelagoGroup),
    VYR_CLASS(TwEmTonweaveV2Root),
    VYR_CLASS(TwEmBase),
    VYR_CLASS(TwEmBaseFolder),
    VYR_CLASS(TwEmBasePreset),
    VYR_CLASS(TwEmBasePresetFolder),
    VYR_CLASS_STORED_AS(TwEmBeatSync, "Vyrco.VyrTonweave.TwCore.TwEmBeatSyncTrack"),
    VYR_CLASS(TwEmBeatSyncParam),
    VYR_CLASS(TwEmBlock),
    VYR_CLASS(TwEmBlockDest),
    VYR_CLASS(TwEmBlockDestFolder),
    VYR_CLASS(TwEmBookMark),
    VYR_CLASS(TwEmBookMarkFolder),
    VYR_CLASS(TwEmBuildCueInfo),
    VYR_CLASS(TwEmBusMap),
    VYR_CLASS(TwEmBusMapTriskGraph),
    VYR_CLASS(TwEmBusMapCustom),
    VYR_CLASS(TwEmBusMapFolder),
    VYR_CLASS(TwEmBusMapOld),
    VYR_CLASS(TwEmBusMapRootFolder),
    VYR_CLASS(TwEmCategory),
    VYR_CLASS(TwEmCategoryFolder),
    VYR_CLASS(TwEmCategoryGroup),
    VYR_CLASS(TwEmCueFolder),
    VYR_CLASS(TwEmCueFolderPrivate),
    VYR_CLASS(TwEmCueSheet),
    VYR_CLASS(TwEmCueSheetFolder),
    VYR_CLASS(TwEmCueSheetSubFolder),
    VYR_CLASS(TwEmCueSynth),
    VYR_CLASS(TwEmCueSynthActionTrack),
    VYR_CLASS(TwEmCueSynthActionTrackBase),
    VYR_CLASS(TwEmCueSynthCue),
    VYR_CLASS(TwEmCueSynthExternalSynthLink),
    VYR_CLASS(TwEmCueSynthQuarnActionTrack),
    VYR_CLASS(TwEmCueSynthInstrumentPluginTrack),
    VYR_CLASS(TwEmCueSynthLink),
    VYR_CLASS(TwEmCueSynthLinkBase),
    VYR_CLASS(TwEmCueSynthPlayerActionTrack),
    VYR_CLASS(TwEmCueSynthSelectorActionTrack),
    VYR_CLASS(TwEmCueSynthMixerActionTrack),
    VYR_CLASS(TwEmCueSynthSoundGenerator),
    VYR_CLASS(TwEmCueSynthSubSynth),
    VYR_CLASS(TwEmCueSynthTrack),
    VYR_CLASS(TwEmCueSynthWaveform),
    VYR_CLASS(TwEmCueSynthWaveformFade),
    VYR_CLASS(TwEmCueSynthWaveformParameterBase),
    VYR_CLASS(TwEmCueSynthWaveformTrimmer),
    VYR_CLASS(TwEmDefaultValuePreset),
    VYR_CLASS(TwEmDspBus),
    VYR_CLASS(TwEmDspBusLink),
    VYR_CLASS(TwEmDspBusMaster),
    VYR_CLASS(TwEmDspFx32BandEQ),
    VYR_CLASS(TwEmDspFx32BandEQFilter),
    VYR_CLASS(TwEmDspFxAmplitudeAnalyzer),
    VYR_CLASS(TwEmDspFxBandpass),
    VYR_CLASS(TwEmDspFxBase),
    VYR_CLASS(TwEmDspFxBiquad),
    VYR_CLASS(TwEmDspFxBitCrusher),
    VYR_CLASS(TwEmDspFxChorus),
    VYR_CLASS(TwEmDspFxComp),
    VYR_CLASS(TwEmDspFxCustomPlugin),
    VYR_CLASS(TwEmDspFxCustomPluginOskel),
    VYR_CLASS(TwEmDspFxDelay),
    VYR_CLASS(TwEmDspFxDistortion),
    VYR_CLASS(TwEmDspFxEcho),
    VYR_CLASS(TwEmDspFxEQ),
    VYR_CLASS(TwEmDspFxFlanger),
    VYR_CLASS(TwEmDspFxHeadphoneVirtualSurround),
    VYR_CLASS(TwEmDspFxI3DL2Reverb),
    VYR_CLASS(TwEmDspFxLimiter),
    VYR_CLASS(TwEmDspFxMatrix),
    VYR_CLASS(TwEmDspFxMatrix16),
    VYR_CLASS(TwEmDspFxMultiTapDelay),
    VYR_CLASS(TwEmDspFxParamBase),
    VYR_CLASS(TwEmDspFxPhaser),
    VYR_CLASS(TwEmDspFxPitchShifter),
    VYR_CLASS(TwEmDspFxReverb),
    VYR_CLASS(TwEmDspFxSideChainInput),
    VYR_CLASS(TwEmDspFxAmbiplex),
    VYR_CLASS(TwEmDspFxMidSide),
    VYR_CLASS(TwEmDspFxBusBufferPool),
    VYR_CLASS(TwEmDspFxChannelSplitEQ),
    VYR_CLASS(TwEmDspFxChannelSplitEQFilter),
    VYR_CLASS(TwEmDspFxTgtBase),
    VYR_CLASS(TwEmDspSetting),
    VYR_CLASS(TwEmDspSettingFolder),
    VYR_CLASS(TwEmDspSettingSnapshot),
    VYR_CLASS(TwEmEncodeJob),
    VYR_CLASS(TwEmEncodeJobParamBase),
    VYR_CLASS(TwEmEncodeJobParamInsertSilenceIntro),
    VYR_CLASS(TwEmEncodeJobParamInsertSilenceOutro),
    VYR_CLASS(TwEmEncodeJobParamTrim),
    VYR_CLASS(TwEmEventBase),
    VYR_CLASS(TwEmEventCallback),
    VYR_CLASS(TwEmEventLoop),
    VYR_CLASS(TwEmEventOff),
    VYR_CLASS(TwEmEventOn),
    VYR_CLASS(TwEmEventSequenceEndForDucko),
    VYR_CLASS(TwEmGameVariable),
    VYR_CLASS(TwEmGameVariableFolder),
    VYR_CLASS(TwEmGlobalTriskFolder),
    VYR_CLASS(TwEmGlobalFolder),
    VYR_CLASS(TwEmInstrumentNoteEvent),
    VYR_CLASS(TwEmLanguageSetting),
    VYR_CLASS(TwEmLanguageSettingFolder),
    VYR_CLASS(TwEmListPaneDisplayItemSettings),
    VYR_CLASS(TwEmListPaneDisplayItemSettingsFolder),
    VYR_CLASS(TwEmListPaneSettings),
    VYR_CLASS(TwEmMaterial),
    VYR_CLASS(TwEmMaterialInfoFile),
    VYR_CLASS(TwEmMaterialInfoFolder),
    VYR_CLASS(TwEmMaterialSoundGenerator),
    VYR_CLASS(TwEmMidiAssignSettings),
    VYR_CLASS(TwEmMidiObject),
    VYR_CLASS(TwEmMidiSettings),
    VYR_CLASS(TwEmMixerTrisk),
    VYR_CLASS(TwEmMixerTriskGraph),
    VYR_CLASS(TwEmOscillator),
    VYR_CLASS(TwEmOutputPort),
    VYR_CLASS(TwEmOutputPortFolder),
    VYR_CLASS(TwEmParam),
    VYR_CLASS(TwEmParamBase),
    VYR_CLASS(TwEmParamNativeSoundRenderer),
    VYR_CLASS(TwEmParamOutputOskelRackNum),
    VYR_CLASS(TwEmParamPallet),
    VYR_CLASS(TwEmParamPlayerFader),
    VYR_CLASS(TwEmParamSoundRenderer),
    VYR_CLASS(TwEmParamSoundRendererBase),
    VYR_CLASS(TwEmPlayerActionBase),
    VYR_CLASS(TwEmPluginAutomationGraph),
    VYR_CLASS(TwEmProjectV2),
    VYR_CLASS(TwEmPreviewConfig),
    VYR_CLASS(TwEmDucko),
    VYR_CLASS(TwEmDuckoFolder),
    VYR_CLASS(TwEmReferenceTriskFolder),
    VYR_CLASS(TwEmReferenceFolder),
    VYR_CLASS(TwEmSelector),
    VYR_CLASS(TwEmActionSelectorBase),
    VYR_CLASS(TwEmActionMixerBase),
    VYR_CLASS(TwEmSelectorFolder),
    VYR_CLASS(TwEmSelectorLabel),
    VYR_CLASS(TwEmSpeakerSetting),
    VYR_CLASS(TwEmSpeakerSettingFolder),
    VYR_CLASS(TwEmSwitchVariable),
    VYR_CLASS(TwEmSyncParam),
    VYR_CLASS(TwEmTargetConfigAndroid),
    VYR_CLASS(TwEmTargetConfigBase),
    VYR_CLASS(TwEmTargetConfigFolder),
    VYR_CLASS(TwEmTargetConfigiPhone),
    VYR_CLASS(TwEmTargetConfigMacOSX),
    VYR_CLASS(TwEmTargetConfigPc),
    VYR_CLASS(TwEmTargetConfigPs4),
    VYR_CLASS(TwEmTargetConfigPublic),
    VYR_CLASS(TwEmTargetConfigSwitch),
    VYR_CLASS(TwEmTargetConfigWebGl),
    VYR_CLASS(TwEmTargetConfigXboxOne),
    VYR_CLASS(TwEmTargetPreviewSettingAndroid),
    VYR_CLASS(TwEmTargetPreviewSettingBase),
    VYR_CLASS(TwEmTargetPreviewSettingDefault),
    VYR_CLASS(TwEmTargetPreviewSettingFolder),
    VYR_CLASS(TwEmTargetPreviewSettingiPhone),
    VYR_CLASS(TwEmTargetPreviewSettingMap),
    VYR_CLASS(TwEmTargetPreviewSettingMapFolder),
    VYR_CLASS(TwEmTargetPreviewSettingPc),
    VYR_CLASS(TwEmTargetPreviewSettingPs4),
    VYR_CLASS(TwEmTargetPreviewSettingPublic),
    VYR_CLASS(TwEmTargetPreviewSettingSwitch),
    VYR_CLASS(TwEmTargetPreviewSettingWebGl),
    VYR_CLASS(TwEmTargetPreviewSettingXboxOne),
    VYR_CLASS(TwEmToolConfig),
    VYR_CLASS(TwEmTrackTransitionPattern),
    VYR_CLASS(TwEmUserSettings),
    VYR_CLASS(TwEmVoiceLimitGroup),
    VYR_CLASS(TwEmVoiceLimitGroupFolder),
    VYR_CLASS(TwEmVoiceParam),
    VYR_CLASS(TwEmVoicePool),
    VYR_CLASS(TwEmVoicePoolFolder),
    VYR_CLASS(TwEmWaveform),
    VYR_CLASS(TwEmWaveformEncodeParam),
    VYR_CLASS(TwEmWaveformEncodeParamCommon),
    VYR_CLASS(TwEmWaveformFolder),
    VYR_CLASS(TwEmWaveformSubFolder),
    VYR_CLASS(TwEmWaveMarkerTagSetting),
    VYR_CLASS(TwEmWorkUnit),
    VYR_CLASS(TwEmWorkUnitFile),
    VYR_CLASS(TwEmWorkUnitFolder),
    VYR_CLASS(TwEmWorkUnitSubFolder),
    VYR_INTERFACE(ITwEmBusMapReferenceObject),
    VYR_INTERFACE(ITwEmColor),
    VYR_INTERFACE(ITwEmDefaultDspSetting),
    VYR_INTERFACE(ITwEmFileInfo),
    VYR_INTERFACE(ITwEmFolder),
    VYR_INTERFACE(ITwEmLinkObjectState),
    VYR_INTERFACE(ITwEmOmitable),
    VYR_INTERFACE(ITwEmOwnerBlock),
    VYR_INTERFACE(ITwEmTimebaseParam),
    VYR_INTERFACE(ITwEmTom),
    VYR_INTERFACE(ITwEmVersionControl),
    VYR_INTERFACE(ITwEmTimelineParam),
    VYR_CLASS(TwEmCategoryHolder),
    VYR_CLASS(TwEmSoundProgram),
    VYR_CLASS(TwEmSoundProgramFolder),
    VYR_CLASS(TwEmSoundProgramBank),
    VYR_CLASS(TwEmSoundProgramKeyGroup),
    VYR_CLASS(TwEmSoundProgramBankFolder),
    VYR_CLASS(TwEmSoundInstrumentFolder),
    VYR_CLASS(TwEmCueSynthCue),
    VYR_CLASS(TwEmCueSynthMIDITrack),
    VYR_CLASS(TwEmCueSynthMIDITrackEvent),
    VYR_CLASS(TwEmMIDI),
    VYR_CLASS(TwEmActionMIDICC),
    VYR_CLASS(TwEmActionMIDIProgramChange),
    VYR_CLASS(TwEmDspFxIRReverb),
    VYR_CLASS(TwEmIRReverbItem),
    VYR_CLASS(TwEmIRReverbItemFolder),
    VYR_CLASS(TwEmParameterAction),
    VYR_CLASS(TwEmParameterActionCondition),
    VYR_CLASS(TwEmStopAction),
    VYR_CLASS(TwEmBeatSyncLabel),
    VYR_CLASS(TwEmBeatSyncLabelFolder),
    VYR_CLASS(TwEmCueSynthAmbisonicsTrack),
    VYR_CLASS(TwEmCueSynthOBATrack),
};

#undef VYR_CLASS
#undef VYR_CLASS_STORED_AS
#undef VYR_INTERFACE

}  // namespace

std::span<const ObjectMetaEntry> GetObjectMetaOrder() noexcept {
    return kObjectMetaOrder;
}

std::string GetStoredTypeName(const ObjectMetaEntry& entry) {
    if (entry.storedTypeName != nullptr) {
        return entry.storedTypeName;
    }
    return std::string("Vyrco.VyrTonweave.TwCore.") + entry.className;
}

const ObjectMetaEntry& FindObjectMetaEntry(std::string_view className) {
    for (const ObjectMetaEntry& entry : kObjectMetaOrder) {
        if (className == entry.className) {
            return entry;
        }
    }
    throw std::invalid_argument("no class of that name in the registration order: " + std::string(className));
}

void RegisterObjectMetas(std::initializer_list<std::string_view> classNames) {
    for (const std::string_view className : classNames) {
        FindObjectMetaEntry(className).registerMeta();
    }
}

void RegisterObjectMetaRange(std::string_view firstClassName, std::string_view lastClassName) {
    const ObjectMetaEntry* first = &FindObjectMetaEntry(firstClassName);
    const ObjectMetaEntry* last = &FindObjectMetaEntry(lastClassName);
    if (last < first) {
        throw std::invalid_argument("registration range ends before it starts: " + std::string(firstClassName) +
                                    " to " + std::string(lastClassName));
    }
    for (const ObjectMetaEntry* entry = first; entry <= last; ++entry) {
        entry->registerMeta();
    }
}

std::vector<std::string> FindUnregisteredObjectMetas() {
    std::vector<std::string> missing;
    std::set<std::string> seen;
    for (const ObjectMetaEntry& entry : kObjectMetaOrder) {
        if (!seen.insert(entry.className).second) {
            continue;
        }
        const TypeKey& key = FindTypeKeyByName(GetStoredTypeName(entry));
        if (key == TypeKey::Unknown() || !IsClassRegistered(key) ||
            IsInterfaceType(key) != entry.isInterface) {
            missing.push_back(entry.className);
        }
    }
    return missing;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
