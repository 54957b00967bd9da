#include "object_model/classes/upgrade/FieldKeyAliases.h"

#include <initializer_list>
#include <utility>

#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusMaster.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/tracks/TwEmCueSynthInstrumentPluginTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrackEvent.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"

using namespace Vyrco::Reflection;

namespace {

using KeyMap = std::unordered_map<std::string, std::string>;

void AddForEach(FieldKeyAliasTable& table, std::initializer_list<TypeKey> classes, const KeyMap& keys) {
    for (const TypeKey& key : classes) {
        table[key].insert(keys.begin(), keys.end());
    }
}

FieldKeyAliasTable BuildGlobals() {
    FieldKeyAliasTable table;
    AddForEach(table,
               {TwEmGlobalFolder::StaticType(), TwEmTargetConfigAndroid::StaticType(),
                TwEmTargetConfigiPhone::StaticType(), TwEmTargetConfigPc::StaticType(),
                TwEmTargetConfigPs4::StaticType(), TwEmTargetConfigPublic::StaticType(),
                TwEmTargetConfigSwitch::StaticType(), TwEmTargetConfigWebGl::StaticType(),
                TwEmTargetConfigXboxOne::StaticType()},
               {{"DefaultDspSetting", "DefaultMixer"}});
    AddForEach(table, {TwEmDspBus::StaticType(), TwEmDspBusMaster::StaticType()},
               {{"Pan3dEnableFlag", "PanEnableFlag"},
                {"Pan3dAngle", "PanAngle"},
                {"Pan3dDistance", "PanDistance"},
                {"Pan3dVolume", "PanVolume"}});
    AddForEach(table, {TwEmSpeakerSetting::StaticType()}, {{"SpeakerChannelType", "SpeakerMapping"}});
    return table;
}

FieldKeyAliasTable BuildWorkUnit() {
    FieldKeyAliasTable table;
    AddForEach(
        table,
        {TwEmCueSynthCue::StaticType(), TwEmCueSynthSubSynth::StaticType(), TwEmCueSynthTrack::StaticType(),
         TwEmCueSynthWaveform::StaticType(), TwEmCueSynthLink::StaticType(),
         TwEmCueSynthExternalSynthLink::StaticType(), TwEmCueSynthInstrumentPluginTrack::StaticType(),
         TwEmCueSynthMIDITrack::StaticType(), TwEmCueSynthMIDITrackEvent::StaticType()},
        {{"Pan3dAngle", "PanAngle"},
         {"Pan3dAngleRnd", "PanAngleRnd"},
         {"Pan3dDistance", "PanDistance"},
         {"Pan3dDistanceRnd", "PanDistanceRnd"},
         {"Pan3dVolume", "PanVolume"},
         {"Pan3dSendCenter", "CenterVolume"},
         {"Pan3dSendLFE", "LFEVolume"}});
    return table;
}

FieldKeyAliasTable BuildMaterialInfo() {
    FieldKeyAliasTable table;
    // The old key is a misspelling that older files carry.
    AddForEach(
        table,
        {TwEmWaveform::StaticType(), TwEmWaveformFolder::StaticType(), TwEmWaveformSubFolder::StaticType()},
        {{"OutputProt", "OutputPort"}});
    return table;
}

}  // namespace

const FieldKeyAliasTable& GetGlobalsFieldKeyAliases() {
    static const FieldKeyAliasTable table = BuildGlobals();
    return table;
}

const FieldKeyAliasTable& GetWorkUnitFieldKeyAliases() {
    static const FieldKeyAliasTable table = BuildWorkUnit();
    return table;
}

const FieldKeyAliasTable& GetMaterialInfoFieldKeyAliases() {
    static const FieldKeyAliasTable table = BuildMaterialInfo();
    return table;
}

const FieldKeyAliasTable& GetProjectFieldKeyAliases() {
    static const FieldKeyAliasTable table;
    return table;
}

FieldKeyAliasResult FindFieldKeyAlias(const FieldKeyAliasTable& table, const TypeKey& classKey,
                                      std::string_view oldKey) {
    const auto entry = table.find(classKey);
    if (entry == table.end()) {
        return {};
    }
    const auto alias = entry->second.find(std::string(oldKey));
    if (alias == entry->second.end()) {
        return {};
    }
    return {true, alias->second};
}

FieldKeyAliasResult FindAnyFieldKeyAlias(const TypeKey& classKey, std::string_view oldKey) {
    for (const FieldKeyAliasTable* table :
         {&GetProjectFieldKeyAliases(), &GetGlobalsFieldKeyAliases(), &GetWorkUnitFieldKeyAliases(),
          &GetMaterialInfoFieldKeyAliases()}) {
        FieldKeyAliasResult result = FindFieldKeyAlias(*table, classKey, oldKey);
        if (result.found) {
            return result;
        }
    }
    return {};
}
