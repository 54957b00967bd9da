#include "object_model/classes/upgrade/ValueConversions.h"

#include <memory>
#include <utility>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/parameters/TwEmParameterAction.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformFade.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"
#include "object_model/enumerations/SharedEnumerations.h"

using namespace Vyrco::Pelago;

namespace {

using Vyrco::Zqv2::VyrTonweave::TwObjects::CurveType;
using Vyrco::Zqv2::VyrTonweave::TwObjects::EncodeType;
using Vyrco::Zqv2::VyrTonweave::TwObjects::TriskControlGraphType;

// The member key of PanWideness in both graph-type enumerations.
constexpr const char kPanWidenessName[] = "PanWideness";
constexpr int kFirstBusSend = static_cast<int>(TriskControlGraphType::BusSend0);
constexpr int kLastBusSend = static_cast<int>(TriskControlGraphType::BusSend7);

bool IsBusSend(TriskControlGraphType type) {
    const int value = static_cast<int>(type);
    return value >= kFirstBusSend && value <= kLastBusSend;
}

bool SiblingHasName(const Pelago2Object& object, const std::string& name) {
    const Pelago2Object* parent = object.GetParent();
    if (parent == nullptr) {
        return false;
    }
    for (const Pelago2Object* child = parent->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child != &object && child->GetName() == name) {
            return true;
        }
    }
    return false;
}

// Renames a graph after its new kind, unless that would give two siblings the same name.
void RenameUnlessTaken(Pelago2Object& graph, const std::string& name) {
    if (!SiblingHasName(graph, name)) {
        graph.SetName(name);
    }
}

// A new "BusMap_Local" linked as the last child of `parent`; null when the link is refused (the new
// map is then freed). Made through the factory like every object the reader creates; before the
// classes are registered (tools and tests that build trees by hand) the class's own creator is used.
TwEmBusMap* AppendLocalBusMap(Pelago2Object& parent) {
    Pelago2Object* created = Pelago2ObjectFactory::IsRegistered(TwEmBusMap::StaticTypeName())
                                 ? Pelago2ObjectFactory::Create(TwEmBusMap::StaticTypeName())
                                 : TwEmBusMap::Create();
    std::unique_ptr<Pelago2Object> owner(created);
    auto* map = dynamic_cast<TwEmBusMap*>(created);
    if (map == nullptr) {
        return nullptr;
    }
    map->SetName(kLocalBusMapName);
    if (!Pelago2Object::AppendChildLink(&parent, map)) {
        return nullptr;
    }
    owner.release();
    return map;
}

unsigned BusIndexOf(TriskControlGraphType type) {
    return static_cast<unsigned>(static_cast<int>(type) - kFirstBusSend);
}

CurveType UpgradedCurve(CurveType type) {
    switch (type) {
        case CurveType::Square:
            return CurveType::SlowStartRapidEnd;
        case CurveType::SquareReverse:
            return CurveType::RapidStartSlowEnd;
        case CurveType::FlatAtHalf:
            return CurveType::InverseSCurve;
        default:
            return type;
    }
}

EncodeType UpgradedEncode(EncodeType type) {
    switch (type) {
        case EncodeType::WAVE_16PCM:
        case EncodeType::LPCM16:
            return EncodeType::WAV16;
        case EncodeType::WAVE_24PCM:
            return EncodeType::WAV24;
        case EncodeType::LPCM32:
            return EncodeType::WAV32f;
        default:
            return type;
    }
}

// Reads a field through its getter, writes the upgraded value through the setter when it differs.
template <class Object, class Value, class Upgrade>
bool UpgradeField(Object& object, const Value& (Object::*get)() const, void (Object::*set)(Value),
                  Upgrade upgrade) {
    const Value current = (object.*get)();
    const Value upgraded = upgrade(current);
    if (upgraded == current) {
        return false;
    }
    (object.*set)(upgraded);
    return true;
}

}  // namespace

bool ConvertPlaybackParamPan3DSpread(TwEmActionPlaybackParam* action) {
    if (action == nullptr || action->GetParameterType() != TriskControlGraphType::Pan3DSpread) {
        return false;
    }
    action->SetParameterType(TriskControlGraphType::PanWideness);
    return true;
}

bool ConvertParameterConditionPan3DSpread(TwEmParameterActionCondition* condition) {
    if (condition == nullptr || condition->GetObserveValueType() != TriskControlGraphType::Pan3DSpread) {
        return false;
    }
    condition->SetObserveValueType(TriskControlGraphType::PanWideness);
    return true;
}

bool ConvertTriskGraphPan3DSpread(TwEmTriskGraph* graph) {
    if (graph == nullptr || graph->GetControlDestinationType() != TriskControlGraphType::Pan3DSpread) {
        return false;
    }
    RenameUnlessTaken(*graph, kPanWidenessName);
    graph->SetControlDestinationType(TriskControlGraphType::PanWideness);
    return true;
}

bool ConvertMixerTriskGraphPanSpread(TwEmMixerTriskGraph* graph) {
    using Type = TwEmMixerTriskGraph::MixerTriskGraphType;
    if (graph == nullptr || graph->GetMixerTriskGraphType() != Type::PanSpread) {
        return false;
    }
    RenameUnlessTaken(*graph, kPanWidenessName);
    graph->SetMixerTriskGraphType(Type::PanWideness);
    return true;
}

bool ConvertBusSendGraphsToLocalBusMap(Pelago2Object* object, const TwEmBusMap* busMap) {
    if (object == nullptr || busMap == nullptr) {
        return false;
    }
    auto* reference = dynamic_cast<ITwEmBusMapReferenceObject*>(object);
    if (reference == nullptr || reference->GetBusMap() != nullptr) {
        return false;
    }
    std::vector<TriskControlGraphType> sends;
    for (Pelago2Object* child = object->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetTypeKey() != TwEmTriskGraph::StaticType()) {
            continue;
        }
        const TriskControlGraphType type = static_cast<TwEmTriskGraph*>(child)->GetControlDestinationType();
        if (IsBusSend(type)) {
            sends.push_back(type);
        }
    }
    if (sends.empty()) {
        return false;
    }
    TwEmBusMap* local = AppendLocalBusMap(*object);
    if (local == nullptr) {
        return false;
    }
    for (TriskControlGraphType type : sends) {
        const unsigned bus = BusIndexOf(type);
        TwEmBusMap::SetBusName(*local, bus, TwEmBusMap::GetBusName(*busMap, bus));
    }
    // Referencing the new map makes a second run see a bus map and create no other.
    reference->SetBusMap(local);
    return true;
}

bool ConvertPlaybackParamBusSend(TwEmActionPlaybackParam* action, const TwEmBusMap* busMap) {
    if (action == nullptr || busMap == nullptr || !IsBusSend(action->GetParameterType())) {
        return false;
    }
    if (action->GetBusMap() == nullptr) {
        TwEmBusMap* local = AppendLocalBusMap(*action);
        if (local == nullptr) {
            return false;
        }
        action->SetBusMap(local);
    }
    action->SetSendBusName(TwEmBusMap::GetBusName(*busMap, BusIndexOf(action->GetParameterType())));
    action->SetParameterType(TriskControlGraphType::BusSendArbitrary);
    return true;
}

bool ConvertCueSheetSizeSettings(TwEmCueSheet* cueSheet) {
    if (cueSheet == nullptr) {
        return false;
    }
    using Reservation = TwEmCueSheet::InGamePreviewMaxSizeReservationType;
    cueSheet->SetMaxSize4ManualSetting(cueSheet->GetCueSheetLimitSize());
    cueSheet->SetDivisor4RoundUpSetting(cueSheet->GetCueSheetPaddingSize());
    cueSheet->SetInGamePreviewMaxSizeReservationType(cueSheet->GetCueSheetPaddingSizeEnableFlag()
                                                         ? Reservation::AutomaticAdjustment
                                                         : Reservation::ManualSetting);
    return true;
}

bool ConvertPlayerFaderCurveType(TwEmActionPlayerFader* fader) {
    return fader != nullptr && UpgradeField(*fader, &TwEmActionPlayerFader::GetCurveType,
                                            &TwEmActionPlayerFader::SetCurveType, UpgradedCurve);
}

bool ConvertCueMusicTransitionCurveType(TwEmCueSynthCue* cue) {
    return cue != nullptr && UpgradeField(*cue, &TwEmCueSynthCue::GetMusicTransitionCurveType,
                                          &TwEmCueSynthCue::SetMusicTransitionCurveType, UpgradedCurve);
}

bool ConvertWaveformFadeCurveTypes(TwEmCueSynthWaveformFade* fade) {
    if (fade == nullptr) {
        return false;
    }
    bool changed = false;
    const CurveType fadeIn = UpgradedCurve(fade->GetFadeInCurveType());
    if (fadeIn != fade->GetFadeInCurveType()) {
        fade->SetFadeInCurveType(fadeIn);
        changed = true;
    }
    const CurveType fadeOut = UpgradedCurve(fade->GetFadeOutCurveType());
    if (fadeOut != fade->GetFadeOutCurveType()) {
        fade->SetFadeOutCurveType(fadeOut);
        changed = true;
    }
    return changed;
}

bool ConvertEncodeTypes(TwEmWaveformEncodeParamCommon* object) {
    if (object == nullptr) {
        return false;
    }
    using Common = TwEmWaveformEncodeParamCommon;
    bool changed = UpgradeField(*object, &Common::GetEncodeType, &Common::SetEncodeType, UpgradedEncode);
    auto* target = dynamic_cast<TwEmTargetConfigBase*>(object);
    if (target == nullptr) {
        return changed;
    }
    using Target = TwEmTargetConfigBase;
    using Getter = const EncodeType& (Target::*)() const;
    using Setter = void (Target::*)(EncodeType);
    static const std::pair<Getter, Setter> kTargetFields[] = {
        {&Target::GetEncodeTypeStm, &Target::SetEncodeTypeStm},
        {&Target::GetTargetUniqueEncodeType1, &Target::SetTargetUniqueEncodeType1},
        {&Target::GetTargetUniqueEncodeType2, &Target::SetTargetUniqueEncodeType2},
        {&Target::GetTargetUniqueEncodeType3, &Target::SetTargetUniqueEncodeType3},
        {&Target::GetTargetUniqueEncodeType4, &Target::SetTargetUniqueEncodeType4},
        {&Target::GetTargetUniqueEncodeType5, &Target::SetTargetUniqueEncodeType5},
        {&Target::GetTargetUniqueEncodeType6, &Target::SetTargetUniqueEncodeType6},
        {&Target::GetTargetUniqueEncodeType7, &Target::SetTargetUniqueEncodeType7},
        {&Target::GetTargetUniqueEncodeType8, &Target::SetTargetUniqueEncodeType8},
    };
    for (const auto& [get, set] : kTargetFields) {
        changed = UpgradeField(*target, get, set, UpgradedEncode) || changed;
    }
    return changed;
}

bool ConvertReservedOutputPortFlag(TwEmOutputPort* port) {
    if (port == nullptr || port->GetReservedPortMark()) {
        return false;
    }
    using Reserved = TwEmOutputPort::ReservedNameType;
    const Reserved kind = TwEmOutputPort::GetReservedNameType(port);
    if (kind != Reserved::Ambisonics && kind != Reserved::_7_1_4) {
        return false;
    }
    port->SetReservedPortMark(true);
    return true;
}

bool ConvertCuePos3dTriskControls(TwEmCueSynthCue* cue) {
    if (cue == nullptr) {
        return false;
    }
    bool changed = false;
    if (TwEmTriskControl* control = cue->GetPos3dTriskControl()) {
        cue->SetPos3dDistanceTriskControl(control);
        changed = true;
    }
    if (TwEmTriskControl* control = cue->GetPos3dTriskControlAngle()) {
        cue->SetPos3dListenerBasedAzimuthAngleTriskControl(control);
        changed = true;
    }
    if (TwEmTriskControl* control = cue->GetPos3dSoundSourceBasedAngleTriskControl()) {
        cue->SetPos3dSoundSourceBasedAzimuthAngleTriskControl(control);
        changed = true;
    }
    return changed;
}
