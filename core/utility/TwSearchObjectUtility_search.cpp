// Searches by name, id and kind: bus maps, reserved output ports, voice pools, DSP buses and custom
// effects, cues, block ranges and TRISK controls.
#include <cmath>

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "core/utility/UuidByteOrder.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/folders/TwEmOutputPortFolder.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/utilities/ChannelConfigurationUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

constexpr unsigned kBusNameCount = 8;

bool HasBusName(const TwEmBusMap& map, const std::string& name) {
    for (unsigned index = 0; index < kBusNameCount; ++index) {
        if (TwEmBusMap::GetBusName(map, index) == name) {
            return true;
        }
    }
    return false;
}

// The global folder's first direct child of exact type T, in the project that holds object.
template <class T>
T* FindGlobalChild(Pelago2Object* object) {
    return FindChildObject<T>(TwObjectUtility::GetGlobalFolder(TwSearchObjectUtility::GetTreeRoot(object)), false,
                              false);
}

bool NameMatches(const std::string& name, const std::string& text, ConditionType condition) {
    switch (condition) {
        case ConditionType::Matches:
            return name == text;
        case ConditionType::StartsWith:
            return name.starts_with(text);
        case ConditionType::EndsWith:
            return name.ends_with(text);
    }
    return false;
}

// The first cue below cueSheet that matches; a cue that does not match is not searched further, so a
// cue stored inside another cue is never found.
template <class Match>
TwEmCueSynthCue* FindCue(Pelago2Object* cueSheet, Match&& matches) {
    TwEmCueSynthCue* found = nullptr;
    WalkBelow(cueSheet, [&](Pelago2Object* object) {
        auto* cue = dynamic_cast<TwEmCueSynthCue*>(object);
        if (cue == nullptr) {
            return WalkStep::Descend;
        }
        if (matches(*cue)) {
            found = cue;
            return WalkStep::Stop;
        }
        return WalkStep::Skip;
    });
    return found;
}

TwEmTonweaveV2Root* FindDynamicProjectRoot(Pelago2Object* object) {
    return FindAncestorObject<TwEmTonweaveV2Root>(object, true, true);
}

double RoundToFifth(double value) {
    return std::round(value * 5.0) / 5.0;
}

}  // namespace

// ---------------------------------------------------------------- bus maps

std::vector<TwEmBusMap*> TwSearchObjectUtility::FetchBusMapListWithMatchName(Pelago2Object* root,
                                                                            const std::string& name) {
    std::vector<TwEmBusMap*> maps;
    const auto collect = [&](Pelago2Object* place) {
        WalkBelow(place, [&](Pelago2Object* object) {
            auto* map = dynamic_cast<TwEmBusMap*>(object);
            if (map != nullptr && HasBusName(*map, name)) {
                maps.push_back(map);
            }
            return WalkStep::Descend;
        });
    };
    collect(GetBusMapFolder(root, false));
    collect(FindGlobalChild<TwEmGlobalTriskFolder>(root));
    for (TwEmWorkUnit* unit : GetAllWorkUnit(root)) {
        collect(unit);
    }
    return maps;
}

TwEmBusMap* TwSearchObjectUtility::FindBusMapWithBusNames(Pelago2Object* object,
                                                          const std::vector<std::string>& names) {
    for (TwEmBusMap* map : GetChildObjects<TwEmBusMap>(GetBusMapFolder(object, true), false, false)) {
        bool all = true;
        for (unsigned index = 0; index < names.size() && all; ++index) {
            all = TwEmBusMap::GetBusName(*map, index) == names[index];
        }
        if (all) {
            return map;
        }
    }
    return nullptr;
}

TwEmBusMap* TwSearchObjectUtility::GetReferencedBusMap(Pelago2Object* object) {
    auto* holder = dynamic_cast<ITwEmBusMapReferenceObject*>(object);
    if (holder == nullptr) {
        return nullptr;
    }
    if (auto* own = FindChildObject<TwEmBusMap>(object, false, false)) {
        return own;
    }
    return holder->GetInheritedBusMap();
}

// ---------------------------------------------------------------- output ports and voice pools

TwEmOutputPort* TwSearchObjectUtility::FetchOutputPortFromReservedName(Pelago2Object* object,
                                                                      const std::string& reservedName) {
    const auto kind = TwEmOutputPort::GetReservedNameTypeOfName(reservedName);
    if (kind == TwEmOutputPort::ReservedNameType::None) {
        return nullptr;
    }
    for (TwEmOutputPort* port :
         GetChildObjects<TwEmOutputPort>(FindGlobalChild<TwEmOutputPortFolder>(object), false, false)) {
        if (TwEmOutputPort::GetReservedNameTypeOfName(port->GetName()) == kind) {
            return port;
        }
    }
    return nullptr;
}

TwEmOutputPort* TwSearchObjectUtility::FetchReservedOutputPort(
    Pelago2Object* object, TwEmWaveformEncodeParamCommon::MaterialOutputPortType kind) {
    using Kind = TwEmWaveformEncodeParamCommon::MaterialOutputPortType;
    switch (kind) {
        case Kind::Ambisonics:
            return FetchOutputPortFromReservedName(object, "_ambisonics");
        case Kind::Ch7_1_4:
            return FetchOutputPortFromReservedName(object, "_7_1_4");
        case Kind::OBA:
            return FetchOutputPortFromReservedName(object, "_object_based_audio");
        case Kind::PassThrough:
            return FetchOutputPortFromReservedName(object, "_pass_through");
        case Kind::Vizovo:
            return FetchOutputPortFromReservedName(object, "_vizovo");
        default:
            return nullptr;
    }
}

TwEmOutputPort* TwSearchObjectUtility::FetchOutputPortForChannelConfiguration(Pelago2Object* object,
                                                                              std::int32_t configuration) {
    if (TwChannelConfigurationUtility::IsAmbisonicsChannelConfiguration(configuration)) {
        return FetchOutputPortFromReservedName(object, "_ambisonics");
    }
    if (TwChannelConfigurationUtility::IsSevenOneFourChannelConfiguration(configuration)) {
        return FetchOutputPortFromReservedName(object, "_7_1_4");
    }
    return nullptr;
}

std::vector<TwEmDspFxCustomPlugin*> TwSearchObjectUtility::GetCustomPluginFxList(Pelago2Object* /*root*/,
                                                                                TwEmUserSettings* userSettings) {
    std::vector<TwEmDspFxCustomPlugin*> effects;
    TwEmDspSetting* current = userSettings != nullptr ? userSettings->GetCurrentDspSetting() : nullptr;
    if (current == nullptr) {
        return effects;
    }
    GetChildObjects<TwEmDspFxCustomPlugin>(current, effects, true, true);
    TwEmOutputPort* port = FetchOutputPortFromReservedName(current, "_pass_through");
    if (port != nullptr && port->GetDefaultMixer() != nullptr) {
        GetChildObjects<TwEmDspFxCustomPlugin>(port->GetDefaultMixer(), effects, true, true);
    }
    return effects;
}

TwEmVoicePool* TwSearchObjectUtility::FetchVoicePoolFromChannelConfiguration(Pelago2Object* object,
                                                                            std::int32_t configuration) {
    const std::int32_t channels = TwChannelConfigurationUtility::GetNumChannelsOfChannelConfiguration(configuration);
    const bool ambisonics = TwChannelConfigurationUtility::IsAmbisonicsChannelConfiguration(configuration);
    for (TwEmVoicePool* pool : GetChildObjects<TwEmVoicePool>(FindGlobalChild<TwEmVoicePoolFolder>(object), false,
                                                              true)) {
        if (pool->GetMinChannels() <= channels && channels <= pool->GetMaxChannels() &&
            (!ambisonics || pool->GetVoicePoolCodecType() == TwEmVoicePool::VoicePoolCodecType::Klq)) {
            return pool;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- DSP buses and effects

std::vector<TwEmDspBus*> TwSearchObjectUtility::GetDspBusListWithSameName(Pelago2Object* object) {
    std::vector<TwEmDspBus*> buses;
    TwEmDspSetting* setting = FindAncestorObject<TwEmDspSetting>(object, true, true);
    if (setting == nullptr) {
        return buses;
    }
    const std::string& name = object->GetName();
    for (TwEmDspBus* bus : GetChildObjects<TwEmDspBus>(setting, true, true)) {
        if (bus->GetName() == name) {
            buses.push_back(bus);
        }
    }
    return buses;
}

TwEmDspFxCustomPlugin* TwSearchObjectUtility::SearchCustomPluginFx(TwEmDspFxCustomPlugin* effect,
                                                                    TwEmBase* otherTree) {
    if (effect == nullptr || otherTree == nullptr ||
        FindAncestorObject<TwEmDspSetting>(effect, false, true) == nullptr) {
        return nullptr;
    }
    TwEmDspBus* bus = FindAncestorObject<TwEmDspBus>(effect, false, true);
    if (bus == nullptr) {
        return nullptr;
    }
    TwEmDspBus* otherBus = nullptr;
    for (TwEmDspBus* candidate : GetChildObjects<TwEmDspBus>(otherTree, false, true)) {
        if (candidate->GetName() == bus->GetName()) {
            otherBus = candidate;
            break;
        }
    }
    if (otherBus == nullptr) {
        return nullptr;
    }
    const std::int32_t index = TwEmDspFxBase::GetEffectIndex(effect);
    for (TwEmDspFxCustomPlugin* candidate : GetChildObjects<TwEmDspFxCustomPlugin>(otherBus, false, true)) {
        if (TwEmDspFxBase::GetEffectIndex(candidate) == index && candidate->GetEffectName() == effect->GetEffectName() &&
            candidate->GetVendorName() == effect->GetVendorName()) {
            return candidate;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- cues

TwEmCueSynthCue* TwSearchObjectUtility::GetCueWithSameCueIdFromCueSheet(Pelago2Object* cueSheet,
                                                                        std::uint32_t cueId) {
    return FindCue(cueSheet, [&](const TwEmCueSynthCue& cue) { return cue.GetCueID() == cueId; });
}

TwEmCueSynthCue* TwSearchObjectUtility::GetCueWithSameCueNameFromCueSheet(Pelago2Object* cueSheet,
                                                                          const std::string& text,
                                                                          ConditionType condition) {
    return FindCue(cueSheet, [&](const TwEmCueSynthCue& cue) { return NameMatches(cue.GetName(), text, condition); });
}

std::vector<TwEmCueSheet*> TwSearchObjectUtility::GetCueSheetListWithSameCueId(Pelago2Object* object,
                                                                              std::uint32_t cueId) {
    std::vector<TwEmCueSheet*> sheets;
    for (TwEmCueSheet* sheet : GetAllCueSheet(FindDynamicProjectRoot(object))) {
        if (GetCueWithSameCueIdFromCueSheet(sheet, cueId) != nullptr) {
            sheets.push_back(sheet);
        }
    }
    return sheets;
}

std::vector<TwEmCueSheet*> TwSearchObjectUtility::GetCueSheetListWithSameCueName(Pelago2Object* object,
                                                                                const std::string& text,
                                                                                ConditionType condition) {
    std::vector<TwEmCueSheet*> sheets;
    for (TwEmCueSheet* sheet : GetAllCueSheet(FindDynamicProjectRoot(object))) {
        if (GetCueWithSameCueNameFromCueSheet(sheet, text, condition) != nullptr) {
            sheets.push_back(sheet);
        }
    }
    return sheets;
}

TwEmCueSynthCue* TwSearchObjectUtility::FindCueInCueSheet(Pelago2Object* cueSheet, int mode, const std::string& name,
                                                          std::uint32_t cueId) {
    if (mode != 0 && mode != 1) {
        return nullptr;
    }
    for (TwEmCueSynthCue* cue : GetChildObjects<TwEmCueSynthCue>(cueSheet, false, false)) {
        if (mode == 0 ? cue->GetCueID() == cueId : cue->GetName() == name) {
            return cue;
        }
    }
    return nullptr;
}

TwEmCueSynthCue* TwSearchObjectUtility::GetExternalLinkCue(TwEmCueSynthExternalSynthLink* link) {
    if (link == nullptr || link->GetLinkCueSheet() == nullptr) {
        return nullptr;
    }
    auto* root = FindAncestorObject<TwEmTonweaveV2Root>(link, false, false);
    return GetExternalLinkCue(link, FindChildObject<TwEmProjectV2>(root, false, false));
}

TwEmCueSynthCue* TwSearchObjectUtility::GetExternalLinkCue(TwEmCueSynthExternalSynthLink* link,
                                                           TwEmProjectV2* project) {
    if (link == nullptr || project == nullptr) {
        return nullptr;
    }
    if (project->GetExternalCueSynthLinkType() == TwEmProjectV2::ExternalCueSynthLinkType::Name) {
        return GetCueWithSameCueNameFromCueSheet(link->GetLinkCueSheet(), link->GetExternalLinkCueName(),
                                                 ConditionType::Matches);
    }
    return GetCueWithSameCueIdFromCueSheet(link->GetLinkCueSheet(), link->GetExternalLinkCueId());
}

TwEmCueSheet* TwSearchObjectUtility::FindCueSheetByUniqId(Pelago2Object* object, const vyr_uuid& id) {
    for (TwEmCueSheet* sheet : GetAllCueSheet(object)) {
        if (IsSameUuidEitherByteOrder(sheet->GetEmUniqId(), id)) {
            return sheet;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- blocks and time ranges

bool TwSearchObjectUtility::IsInBlockRange(double start, double length, double time) {
    const double first = RoundToFifth(start);
    const double end = RoundToFifth(start + length);
    const double at = RoundToFifth(time);
    return first <= at && at < end;
}

std::vector<TwEmEventBase*> TwSearchObjectUtility::GetContainBlockEventList(double start, double length,
                                                                           TwEmCueSynth* synth) {
    std::vector<TwEmEventBase*> events;
    for (TwEmEventBase* event : GetChildObjects<TwEmEventBase>(synth, false, true)) {
        if (IsInBlockRange(start, length, event->GetEventStartTime())) {
            events.push_back(event);
        }
    }
    return events;
}

std::vector<TwEmCueSynth*> TwSearchObjectUtility::GetContainBlockSynthList(double start, double length,
                                                                          Pelago2Object* scope,
                                                                          Pelago2Object* parent) {
    if (scope == nullptr) {
        throw "未実装";
    }
    const std::vector<TwEmCueSynth*> candidates = parent != nullptr
                                                      ? GetChildObjects<TwEmCueSynth>(parent, false, true)
                                                      : GetChildObjects<TwEmCueSynth>(scope, true, false);
    std::vector<TwEmCueSynth*> synths;
    for (TwEmCueSynth* synth : candidates) {
        if (IsInBlockRange(start, length, synth->GetDelayTimeMS()) &&
            synth->GetSynthType() != TwEmCueSynth::SynthType::Track) {
            synths.push_back(synth);
        }
    }
    return synths;
}

// ---------------------------------------------------------------- TRISK controls

std::vector<TwEmTriskControl*> TwSearchObjectUtility::GetTriskControlList(Pelago2Object* object) {
    std::vector<TwEmTriskControl*> controls;
    for (TwEmTrisk* trisk : GetChildObjects<TwEmTrisk>(object, true, true)) {
        TwEmTriskControl* control = trisk->GetTriskControl();
        if (control != nullptr && std::find(controls.begin(), controls.end(), control) == controls.end()) {
            controls.push_back(control);
        }
    }
    return controls;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
