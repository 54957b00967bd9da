#include "core/naming/TwObjectBaseNames.h"

#include <iostream>
#include <unordered_map>

#include "object_framework/objects/Pelago2Utility.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwTriskGraphTypeAttribute.h"
#include "object_model/enumerations/SharedEnumerations.h"
#include "object_model/classes/actions/TwEmActionApplyMixerSnapshot.h"
#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/actions/TwEmActionQuarnBase.h"
#include "object_model/classes/actions/TwEmActionQuarnEffects.h"
#include "object_model/classes/actions/TwEmActionSetGlobalReferenceLabel.h"
#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"
#include "object_model/classes/actions/TwEmActionStart.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/beatsync/TwEmSyncParam.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/blocks/TwEmBlockDest.h"
#include "object_model/classes/bookmarks/TwEmBookMark.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/busmaps/TwEmBusMapVariants.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/categories/TwEmCategoryFolder.h"
#include "object_model/classes/categories/TwEmCategoryGroup.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/dsp/TwEmDspBusMaster.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"
#include "object_model/classes/effects/TwEmDspFxParamBase.h"
#include "object_model/classes/events/TwEmEventBase.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/events/TwEmEventOn.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/folders/TwEmLanguageSettingFolder.h"
#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/parameters/TwEmParameterAction.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/project/TwEmTnwvUserFile.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/classes/project/TwEmWorkUnitSubFolder.h"
#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/settings/TwEmTnwvUserPelago.h"
#include "object_model/classes/settings/TwEmToolConfig.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/settings/TwEmWaveMarkerTagSetting.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigFolder.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingMap.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthInstrumentPluginTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMixerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthPlayerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthQuarnActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSelectorActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSpatialTracks.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/trisk/TwEmBusMapTriskGraph.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/trisk/TwEmTriskControlFolder.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskLink.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/classes/voices/TwEmVoicePool.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

const std::unordered_map<TypeKey, std::string>& BaseNameTable() {
    static const std::unordered_map<TypeKey, std::string> table{
        {TypeKeyOf<TwEmActionHapticTsEffect>(), "TouchSenseEffect"},
        {TypeKeyOf<TwEmActionQuarnEffect>(), "QuarnEffect"},
        {TypeKeyOf<TwEmActionQuarnStop>(), "QuarnStop"},
        {TypeKeyOf<TwEmActionMute>(), "Mute"},
        {TypeKeyOf<TwEmActionPause>(), "Pause"},
        {TypeKeyOf<TwEmActionPlaybackParam>(), "PlaybackParam"},
        {TypeKeyOf<TwEmActionPlayerFader>(), "PlayerFader"},
        {TypeKeyOf<TwEmActionResume>(), "Resume"},
        {TypeKeyOf<TwEmActionSetSelectorLabel>(), "Set_SelectorLabel"},
        {TypeKeyOf<TwEmActionStart>(), "Start"},
        {TypeKeyOf<TwEmActionStop>(), "Stop"},
        {TypeKeyOf<TwEmActionSetGlobalReferenceLabel>(), "SetGlobalLabel"},
        {TypeKeyOf<TwEmActionApplyMixerSnapshot>(), "ApplySnapshot"},
        {TypeKeyOf<TwEmTriskControl>(), "TriskControl"},
        {TypeKeyOf<TwEmTriskControlFolder>(), "TRISK-Controls"},
        {TypeKeyOf<TwEmTriskPoint>(), "Point"},
        {TypeKeyOf<TwEmTnwvUserFile>(), "tnwvUserFile"},
        {TypeKeyOf<TwEmTnwvUserPelago>(), ""},
        {TypeKeyOf<TwEmTonweaveV2Root>(), "VyrTonweaveV2Root"},
        {TypeKeyOf<TwEmBasePreset>(), ""},
        {TypeKeyOf<TwEmBasePresetFolder>(), ""},
        {TypeKeyOf<TwEmBeatSyncParam>(), "BeatSyncParam"},
        {TypeKeyOf<TwEmBlock>(), "Block"},
        {TypeKeyOf<TwEmBlockDest>(), "BlockDest"},
        {TypeKeyOf<TwEmBlockDestFolder>(), "BlockDestFolder"},
        {TypeKeyOf<TwEmBookMark>(), ""},
        {TypeKeyOf<TwEmBookMarkFolder>(), "Bookmarks"},
        {TypeKeyOf<TwEmBusMap>(), "BusMap_0"},
        {TypeKeyOf<TwEmBusMapTriskGraph>(), "BusMapForTriskAndAutomation"},
        {TypeKeyOf<TwEmBusMapCustom>(), "CustomBusmap"},
        {TypeKeyOf<TwEmBusMapFolder>(), "BusMapforCue"},
        {TypeKeyOf<TwEmBusMapRootFolder>(), "BusMap"},
        {TypeKeyOf<TwEmCategory>(), "Category_0"},
        {TypeKeyOf<TwEmCategoryFolder>(), "Categories"},
        {TypeKeyOf<TwEmCategoryGroup>(), "CategoryGroup_0"},
        {TypeKeyOf<TwEmCueFolder>(), "CueFolder_0"},
        {TypeKeyOf<TwEmCueFolderPrivate>(), "PrivateCueFolder_0"},
        {TypeKeyOf<TwEmCueSheetFolder>(), "CueSheetFolder"},
        {TypeKeyOf<TwEmCueSheetSubFolder>(), "CueSheetSubFolder"},
        {TypeKeyOf<TwEmCueSynthActionTrack>(), "ActionTrack"},
        {TypeKeyOf<TwEmCueSynthQuarnActionTrack>(), "QuarnActionTrack"},
        {TypeKeyOf<TwEmCueSynthPlayerActionTrack>(), "PlayerActionTrack"},
        {TypeKeyOf<TwEmCueSynthSelectorActionTrack>(), "SelectorActionTrack"},
        {TypeKeyOf<TwEmCueSynthMixerActionTrack>(), "MixerActionTrack"},
        {TypeKeyOf<TwEmCueSynthSubSynth>(), "SubSequence"},
        {TypeKeyOf<TwEmDefaultValuePreset>(), ""},
        {TypeKeyOf<TwEmDspBus>(), "BUS1"},
        {TypeKeyOf<TwEmDspBusLink>(), "Send0"},
        {TypeKeyOf<TwEmDspBusMaster>(), "MasterOut"},
        {TypeKeyOf<TwEmDspSetting>(), "Mixer_0"},
        {TypeKeyOf<TwEmDspSettingFolder>(), "MixerFolder"},
        {TypeKeyOf<TwEmDspSettingSnapshot>(), "Snapshot"},
        {TypeKeyOf<TwEmEncodeJob>(), "EncodeJob_0"},
        {TypeKeyOf<TwEmEncodeJobParamInsertSilenceIntro>(), "InsertSilence_Intro"},
        {TypeKeyOf<TwEmEncodeJobParamInsertSilenceOutro>(), "InsertSilence_Outro"},
        {TypeKeyOf<TwEmEventBase>(), "Marker"},
        {TypeKeyOf<TwEmEventCallback>(), "Callback"},
        {TypeKeyOf<TwEmEventLoop>(), "Loop"},
        {TypeKeyOf<TwEmEventOff>(), "SeqEnd"},
        {TypeKeyOf<TwEmEventOn>(), "SeqStart"},
        {TypeKeyOf<TwEmEventSequenceEndForDucko>(), "SeqEndForDUCKO"},
        {TypeKeyOf<TwEmGameVariable>(), "GameVariable"},
        {TypeKeyOf<TwEmGameVariableFolder>(), "GameVariables"},
        {TypeKeyOf<TwEmGlobalTriskFolder>(), "GlobalTRISKs"},
        {TypeKeyOf<TwEmGlobalFolder>(), "GlobalSettings"},
        {TypeKeyOf<TwEmLanguageSetting>(), "Language_0"},
        {TypeKeyOf<TwEmLanguageSettingFolder>(), "LanguageSettings"},
        {TypeKeyOf<TwEmMaterialInfoFolder>(), "MaterialInfoFolder"},
        {TypeKeyOf<TwEmMaterialSoundGenerator>(), "SoundGenerator"},
        {TypeKeyOf<TwEmParameterAction>(), "ParameterTriggeredAction"},
        {TypeKeyOf<TwEmParameterActionCondition>(), "ParameterTriggeredActionCondition"},
        {TypeKeyOf<TwEmParamNativeSoundRenderer>(), "Native_SoundRendererType"},
        {TypeKeyOf<TwEmParamOutputOskelRackNum>(), "ParamOutputOskelRackId"},
        {TypeKeyOf<TwEmParamPallet>(), "ParamPallet"},
        {TypeKeyOf<TwEmParamPlayerFader>(), "ParamPlayerFader"},
        {TypeKeyOf<TwEmParamSoundRenderer>(), "ObjectBasedAudio_SoundRendererType"},
        {TypeKeyOf<TwEmProjectV2>(), "NewProject"},
        {TypeKeyOf<TwEmDucko>(), "Ducko_0"},
        {TypeKeyOf<TwEmDuckoFolder>(), "DUCKO"},
        {TypeKeyOf<TwEmReferenceTriskFolder>(), "TRISK"},
        {TypeKeyOf<TwEmReferenceFolder>(), "References"},
        {TypeKeyOf<TwEmSelector>(), "Selector_0"},
        {TypeKeyOf<TwEmSelectorFolder>(), "SelectorFolder"},
        {TypeKeyOf<TwEmSelectorLabel>(), "SelectorLabel_0"},
        {TypeKeyOf<TwEmSpeakerSetting>(), ""},
        {TypeKeyOf<TwEmSpeakerSettingFolder>(), "SpeakerSettings"},
        {TypeKeyOf<TwEmTargetConfigAndroid>(), "Android"},
        {TypeKeyOf<TwEmTargetConfigFolder>(), "TargetConfigs"},
        {TypeKeyOf<TwEmTargetConfigiPhone>(), "iPhone"},
        {TypeKeyOf<TwEmTargetConfigPc>(), "PC"},
        {TypeKeyOf<TwEmTargetConfigPs4>(), "PS4_PS5"},
        {TypeKeyOf<TwEmTargetConfigPublic>(), "Public"},
        {TypeKeyOf<TwEmTargetConfigSwitch>(), "Switch"},
        {TypeKeyOf<TwEmTargetConfigWebGl>(), "WebGL"},
        {TypeKeyOf<TwEmTargetConfigXboxOne>(), "Xbox_One_Series"},
        {TypeKeyOf<TwEmTargetPreviewSettingMapFolder>(), "PreviewSettingsMap"},
        {TypeKeyOf<TwEmToolConfig>(), "VyrTonweave"},
        {TypeKeyOf<TwEmUserSettings>(), "UserSettings"},
        {TypeKeyOf<TwEmVoiceLimitGroup>(), "VoiceLimitGroup_0"},
        {TypeKeyOf<TwEmVoiceLimitGroupFolder>(), "VoiceLimitGroups"},
        {TypeKeyOf<TwEmVoicePool>(), "VoicePool"},
        {TypeKeyOf<TwEmVoicePoolFolder>(), "VoicePoolFolder"},
        {TypeKeyOf<TwEmWaveformFolder>(), "MaterialRootFolder"},
        {TypeKeyOf<TwEmWaveformSubFolder>(), "MaterialFolder"},
        {TypeKeyOf<TwEmWaveMarkerTagSetting>(), "WaveMarkerTagSetting"},
        {TypeKeyOf<TwEmWorkUnit>(), "WorkUnit_0"},
        {TypeKeyOf<TwEmWorkUnitFolder>(), "WorkUnits"},
        {TypeKeyOf<TwEmWorkUnitSubFolder>(), "WorkUnitFolder"},
        {TypeKeyOf<TwEmBeatSyncLabelFolder>(), "BeatSyncLabelFolder"},
        {TypeKeyOf<TwEmBeatSyncLabel>(), "BeatSyncLabel_0"},
    };
    return table;
}

template <class T>
bool IsExactly(const Pelago2Object* object) {
    return object != nullptr && object->GetTypeKey() == TypeKeyOf<T>();
}

// A waveform's name less everything from its last ".".
std::string NameWithoutExtension(const Pelago2Object* waveform) {
    const std::string& name = waveform->GetName();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string TriskGraphName(std::int32_t kind) {
    if (kind < 0) {
        std::cerr << "[TwObjectBaseNames::GetBaseName] The ID of the undefined TriskControlGraphType.type=" << kind;
        return std::string();
    }
    std::string name = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwObjects::TriskControlGraphType>()).GetName(kind);
    Pelago2Utility::ReplaceAll(name, "Pan3D", "Pan");
    return name;
}

std::string MixerTriskGraphName(std::int32_t kind) {
    const Field& field = GetField(TypeKeyOf<TwEmMixerTriskGraph>(), "MixerTriskGraphType");
    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(field.GetType());
    if (info.GetValueAttribute(kind, TwTriskGraphTypeAttribute::StaticTypeKey()) == nullptr) {
        return std::string();
    }
    return info.GetName(kind);
}

// The class name less "TwEm", "TwEmDspFx" or "TwEmDspFxTgt".
std::string NameFromClass(const TypeKey& type) {
    const std::string typeName = GetClassTypeInfo(type).GetTypeName();
    std::string name = typeName.substr(typeName.rfind('.') + 1);
    std::size_t prefix = 4;
    if (IsDerivedFrom(type, TypeKeyOf<TwEmDspFxBase>())) {
        prefix = IsDerivedFrom(type, TypeKeyOf<TwEmDspFxTgtBase>()) ? 12 : 9;
    }
    return name.size() > prefix ? name.substr(prefix) : std::string();
}

}  // namespace

std::string TwObjectBaseNames::GetBaseName(const TypeKey& type, const Pelago2Object* refObject, std::int32_t kind) {
    const auto& table = BaseNameTable();
    if (const auto found = table.find(type); found != table.end()) {
        return found->second;
    }
    if (type == TypeKeyOf<TwEmTrisk>()) {
        switch (kind) {
            case 1: return "Trisk_0";
            case 2: return "Automation";
            case 4: return "Plugin_Automation";
            default: return std::string();
        }
    }
    if (type == TypeKeyOf<TwEmParam>()) {
        switch (kind) {
            case 1: return "DeviceSend0";
            case 2: return "DeviceSend1";
            case 3: return "DeviceSend2";
            default: return std::string();
        }
    }
    if (type == TypeKeyOf<TwEmTriskGraph>()) {
        return TriskGraphName(kind);
    }
    if (type == TypeKeyOf<TwEmMixerTriskGraph>()) {
        return MixerTriskGraphName(kind);
    }
    if (type == TypeKeyOf<TwEmTriskLink>()) {
        if (IsExactly<TwEmTrisk>(refObject)) {
            return refObject->GetName();
        }
        std::cerr << "[TwObjectBaseNames::GetBaseName] Failed to create the base name of TwEmTriskLink. refObject is null.";
        return std::string();
    }
    if (type == TypeKeyOf<TwEmCueSheet>()) {
        return IsExactly<TwEmWaveformFolder>(refObject) || IsExactly<TwEmWaveformSubFolder>(refObject)
                   ? refObject->GetName()
                   : std::string("CueSheet_0");
    }
    if (type == TypeKeyOf<TwEmCueSynthCue>()) {
        return IsExactly<TwEmWaveform>(refObject) ? NameWithoutExtension(refObject) : std::string("Cue_0");
    }
    if (type == TypeKeyOf<TwEmCueSynthExternalSynthLink>()) {
        return IsExactly<TwEmCueSynthCue>(refObject) ? refObject->GetName() : std::string("LinkCue");
    }
    if (type == TypeKeyOf<TwEmCueSynthLink>()) {
        return IsExactly<TwEmCueSynthCue>(refObject) ? refObject->GetName() : std::string("CueLink");
    }
    const char* trackBase = type == TypeKeyOf<TwEmCueSynthTrack>()            ? "Track"
                            : type == TypeKeyOf<TwEmCueSynthAmbisonicsTrack>() ? "AmbisonicsTrack"
                            : type == TypeKeyOf<TwEmCueSynthOBATrack>()        ? "OBATrack"
                                                                               : nullptr;
    if (trackBase != nullptr) {
        std::string name = trackBase;
        if (IsExactly<TwEmWaveform>(refObject)) {
            name += "_" + NameWithoutExtension(refObject);
        }
        return name;
    }
    if (type == TypeKeyOf<TwEmCueSynthWaveform>()) {
        if (IsExactly<TwEmWaveform>(refObject)) {
            return refObject->GetName();
        }
        std::cerr << "[TwObjectBaseNames::GetBaseName] Failed to create the base name of TwEmCueSynthWaveform. refObject is null.";
        return std::string();
    }
    if (type == TypeKeyOf<TwEmCueSynthInstrumentPluginTrack>()) {
        return "InstrumentPluginTrack";
    }
    return NameFromClass(type);
}

std::string TwObjectBaseNames::GetBaseName(const TypeKey& type, std::int32_t kind) {
    return GetBaseName(type, nullptr, kind);
}

QString TwObjectBaseNames::GetBaseNameText(const TypeKey& type, const Pelago2Object* refObject, std::int32_t kind) {
    return QString::fromStdString(GetBaseName(type, refObject, kind));
}

QString TwObjectBaseNames::GetBaseNameText(const TypeKey& type, std::int32_t kind) {
    return GetBaseNameText(type, nullptr, kind);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
