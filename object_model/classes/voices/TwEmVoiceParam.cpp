#include "object_model/classes/voices/TwEmVoiceParam.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "object_model/classes/base/CacheStore.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmVoiceParam::TwEmVoiceParam() {
    SetBusMap(nullptr);
}

TwEmVoiceParam::TwEmVoiceParam(const TwEmVoiceParam& other) = default;

TwEmVoiceParam& TwEmVoiceParam::operator=(const TwEmVoiceParam& other) {
    if (this == &other) {
        return *this;
    }
    TwEmCategoryHolder::operator=(other);
    ITwEmBusMapReferenceObject::operator=(other);
    panElevationAngle_ = other.panElevationAngle_;
    panElevationAngleRnd_ = other.panElevationAngleRnd_;
    muteFlag_ = other.muteFlag_;
    volumeEnableFlag_ = other.volumeEnableFlag_;
    trackMonoFlag_ = other.trackMonoFlag_;
    panEnableFlag_ = other.panEnableFlag_;
    fixedAngleZeroWithinMinDistance_ = other.fixedAngleZeroWithinMinDistance_;
    pitchEnableFlag_ = other.pitchEnableFlag_;
    voicePriorityEnableFlag_ = other.voicePriorityEnableFlag_;
    busSendEnableFlag_ = other.busSendEnableFlag_;
    busSendExUseFlag0_ = other.busSendExUseFlag0_;
    busSendExUseFlag1_ = other.busSendExUseFlag1_;
    busSendExUseFlag2_ = other.busSendExUseFlag2_;
    busSendExUseFlag3_ = other.busSendExUseFlag3_;
    busSendExUseFlag4_ = other.busSendExUseFlag4_;
    busSendExUseFlag5_ = other.busSendExUseFlag5_;
    busSendExUseFlag6_ = other.busSendExUseFlag6_;
    busSendExUseFlag7_ = other.busSendExUseFlag7_;
    enableTrackFilterSetting_ = other.enableTrackFilterSetting_;
    biquadEnableFlag_ = other.biquadEnableFlag_;
    bandPassEnableFlag_ = other.bandPassEnableFlag_;
    egEnableFlag_ = other.egEnableFlag_;
    volume_ = other.volume_;
    volumeRnd_ = other.volumeRnd_;
    multiplePlaybackProhibitionTime_ = other.multiplePlaybackProhibitionTime_;
    randomWeight_ = other.randomWeight_;
    switchRange_ = other.switchRange_;
    switchVariable_ = other.switchVariable_;
    defaultSelectorLabel_ = other.defaultSelectorLabel_;
    selectorLabel_ = other.selectorLabel_;
    selectorLabelPath_ = other.selectorLabelPath_;
    playbackProbability_ = other.playbackProbability_;
    playbackTimingRnd_ = other.playbackTimingRnd_;
    autoRepeatInterval_ = other.autoRepeatInterval_;
    autoRepeatNum_ = other.autoRepeatNum_;
    preDelayTime_ = other.preDelayTime_;
    preDelayTimeRnd_ = other.preDelayTimeRnd_;
    panType_ = other.panType_;
    panAngle_ = other.panAngle_;
    panAngleRnd_ = other.panAngleRnd_;
    panDistance_ = other.panDistance_;
    panDistanceRnd_ = other.panDistanceRnd_;
    panVolume_ = other.panVolume_;
    centerVolume_ = other.centerVolume_;
    lFEVolume_ = other.lFEVolume_;
    pos3dVolume_ = other.pos3dVolume_;
    pos3dInsideAngle_ = other.pos3dInsideAngle_;
    pos3dOutsideAngle_ = other.pos3dOutsideAngle_;
    pos3dDistanceMin_ = other.pos3dDistanceMin_;
    pos3dDistanceMax_ = other.pos3dDistanceMax_;
    pos3dDopplerCoefficient_ = other.pos3dDopplerCoefficient_;
    pos3dTriskControl_ = other.pos3dTriskControl_;
    pos3dTriskControlAngle_ = other.pos3dTriskControlAngle_;
    pos3dSoundSourceBasedAngleTriskControl_ = other.pos3dSoundSourceBasedAngleTriskControl_;
    pitch_ = other.pitch_;
    pitchRnd_ = other.pitchRnd_;
    voicePriority_ = other.voicePriority_;
    voicePriorityType_ = other.voicePriorityType_;
    voiceLimitGroup_ = other.voiceLimitGroup_;
    busSendEx0_ = other.busSendEx0_;
    busSendEx1_ = other.busSendEx1_;
    busSendEx2_ = other.busSendEx2_;
    busSendEx3_ = other.busSendEx3_;
    busSendEx4_ = other.busSendEx4_;
    busSendEx5_ = other.busSendEx5_;
    busSendEx6_ = other.busSendEx6_;
    busSendEx7_ = other.busSendEx7_;
    busSendExNames_ = other.busSendExNames_;
    biquadType_ = other.biquadType_;
    biquadCof_ = other.biquadCof_;
    biquadFreq_ = other.biquadFreq_;
    biquadCofRnd_ = other.biquadCofRnd_;
    biquadQ_ = other.biquadQ_;
    biquadQRnd_ = other.biquadQRnd_;
    biquadGain_ = other.biquadGain_;
    bandPassHi_ = other.bandPassHi_;
    bandPassLow_ = other.bandPassLow_;
    egAttackTimeMs_ = other.egAttackTimeMs_;
    egHoldTimeMs_ = other.egHoldTimeMs_;
    egDecayTimeMs_ = other.egDecayTimeMs_;
    egSustainLevel_ = other.egSustainLevel_;
    egReleaseTimeMs_ = other.egReleaseTimeMs_;
    egAttackCurveType_ = other.egAttackCurveType_;
    egAttackCurveStrength_ = other.egAttackCurveStrength_;
    egDecayCurveType_ = other.egDecayCurveType_;
    egDecayCurveStrength_ = other.egDecayCurveStrength_;
    egReleaseCurveType_ = other.egReleaseCurveType_;
    egReleaseCurveStrength_ = other.egReleaseCurveStrength_;
    return *this;
}

TwEmVoiceParam::~TwEmVoiceParam() = default;

const char* TwEmVoiceParam::GetTypeName() const {
    return StaticTypeName();
}

Pelago2Object* TwEmVoiceParam::CreateCopy() const {
    return new TwEmVoiceParam(*this);
}

bool TwEmVoiceParam::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}

const TypeKey& TwEmVoiceParam::GetTypeKey() const {
    return TypeKeyOf<TwEmVoiceParam>();
}

bool TwEmVoiceParam::CanDelete() const {
    return false;
}
bool TwEmVoiceParam::CanMove() const {
    return false;
}
bool TwEmVoiceParam::CanCopy() const {
    return false;
}
bool TwEmVoiceParam::CanRename() const {
    return false;
}

TwEmBusMap* TwEmVoiceParam::GetInheritedBusMap() const {
    for (const Pelago2Object* object = GetParent(); object != nullptr; object = object->GetParent()) {
        const auto* holder = dynamic_cast<const ITwEmBusMapReferenceObject*>(object);
        if (holder != nullptr && holder->GetBusMap() != nullptr) {
            return holder->GetBusMap();
        }
    }
    return nullptr;
}

const bool& TwEmVoiceParam::GetMuteFlag() const {
    return muteFlag_;
}
void TwEmVoiceParam::SetMuteFlag(bool value) {
    muteFlag_ = value;
}
const float& TwEmVoiceParam::GetVolume() const {
    return volume_;
}
void TwEmVoiceParam::SetVolume(float value) {
    volume_ = value;
}
const float& TwEmVoiceParam::GetVolumeRnd() const {
    return volumeRnd_;
}
void TwEmVoiceParam::SetVolumeRnd(float value) {
    volumeRnd_ = value;
}
const bool& TwEmVoiceParam::GetTrackMonoFlag() const {
    return trackMonoFlag_;
}
void TwEmVoiceParam::SetTrackMonoFlag(bool value) {
    trackMonoFlag_ = value;
}
const std::uint16_t& TwEmVoiceParam::GetMultiplePlaybackProhibitionTime() const {
    return multiplePlaybackProhibitionTime_;
}
void TwEmVoiceParam::SetMultiplePlaybackProhibitionTime(std::uint16_t value) {
    multiplePlaybackProhibitionTime_ = value;
}
const float& TwEmVoiceParam::GetRandomWeight() const {
    return randomWeight_;
}
void TwEmVoiceParam::SetRandomWeight(float value) {
    randomWeight_ = value;
}
TwEmSwitchVariable* const& TwEmVoiceParam::GetSwitchVariable() const {
    return switchVariable_;
}
void TwEmVoiceParam::SetSwitchVariable(TwEmSwitchVariable* value) {
    switchVariable_ = value;
}
const float& TwEmVoiceParam::GetSwitchRange() const {
    return switchRange_;
}
void TwEmVoiceParam::SetSwitchRange(float value) {
    switchRange_ = value;
}
TwEmSelectorLabel* const& TwEmVoiceParam::GetDefaultSelectorLabel() const {
    return defaultSelectorLabel_;
}
void TwEmVoiceParam::SetDefaultSelectorLabel(TwEmSelectorLabel* value) {
    defaultSelectorLabel_ = value;
}
TwEmSelectorLabel* const& TwEmVoiceParam::GetSelectorLabel() const {
    return selectorLabel_;
}
void TwEmVoiceParam::SetSelectorLabel(TwEmSelectorLabel* value) {
    selectorLabel_ = value;
}
const float& TwEmVoiceParam::GetPlaybackProbability() const {
    return playbackProbability_;
}
void TwEmVoiceParam::SetPlaybackProbability(float value) {
    playbackProbability_ = value;
}
const float& TwEmVoiceParam::GetPlaybackTimingRnd() const {
    return playbackTimingRnd_;
}
void TwEmVoiceParam::SetPlaybackTimingRnd(float value) {
    playbackTimingRnd_ = value;
}
const float& TwEmVoiceParam::GetAutoRepeatInterval() const {
    return autoRepeatInterval_;
}
void TwEmVoiceParam::SetAutoRepeatInterval(float value) {
    autoRepeatInterval_ = value;
}
const std::int32_t& TwEmVoiceParam::GetAutoRepeatNum() const {
    return autoRepeatNum_;
}
void TwEmVoiceParam::SetAutoRepeatNum(std::int32_t value) {
    autoRepeatNum_ = value;
}
const float& TwEmVoiceParam::GetPreDelayTime() const {
    return preDelayTime_;
}
void TwEmVoiceParam::SetPreDelayTime(float value) {
    preDelayTime_ = value;
}
const float& TwEmVoiceParam::GetPreDelayTimeRnd() const {
    return preDelayTimeRnd_;
}
void TwEmVoiceParam::SetPreDelayTimeRnd(float value) {
    preDelayTimeRnd_ = value;
}
const TwEmVoiceParam::PanType& TwEmVoiceParam::GetPanType() const {
    return panType_;
}
void TwEmVoiceParam::SetPanType(PanType value) {
    panType_ = value;
}
const float& TwEmVoiceParam::GetPanAngle() const {
    return panAngle_;
}
void TwEmVoiceParam::SetPanAngle(float value) {
    panAngle_ = value;
}
const float& TwEmVoiceParam::GetPanAngleRnd() const {
    return panAngleRnd_;
}
void TwEmVoiceParam::SetPanAngleRnd(float value) {
    panAngleRnd_ = value;
}
const float& TwEmVoiceParam::GetPanDistance() const {
    return panDistance_;
}
void TwEmVoiceParam::SetPanDistance(float value) {
    panDistance_ = value;
}
const float& TwEmVoiceParam::GetPanDistanceRnd() const {
    return panDistanceRnd_;
}
void TwEmVoiceParam::SetPanDistanceRnd(float value) {
    panDistanceRnd_ = value;
}
const float& TwEmVoiceParam::GetPanVolume() const {
    return panVolume_;
}
void TwEmVoiceParam::SetPanVolume(float value) {
    panVolume_ = value;
}
const float& TwEmVoiceParam::GetCenterVolume() const {
    return centerVolume_;
}
void TwEmVoiceParam::SetCenterVolume(float value) {
    centerVolume_ = value;
}
const float& TwEmVoiceParam::GetLFEVolume() const {
    return lFEVolume_;
}
void TwEmVoiceParam::SetLFEVolume(float value) {
    lFEVolume_ = value;
}
const float& TwEmVoiceParam::GetPos3dVolume() const {
    return pos3dVolume_;
}
void TwEmVoiceParam::SetPos3dVolume(float value) {
    pos3dVolume_ = value;
}
const float& TwEmVoiceParam::GetPos3dInsideAngle() const {
    return pos3dInsideAngle_;
}
void TwEmVoiceParam::SetPos3dInsideAngle(float value) {
    pos3dInsideAngle_ = value;
}
const float& TwEmVoiceParam::GetPos3dOutsideAngle() const {
    return pos3dOutsideAngle_;
}
void TwEmVoiceParam::SetPos3dOutsideAngle(float value) {
    pos3dOutsideAngle_ = value;
}
const float& TwEmVoiceParam::GetPos3dDistanceMin() const {
    return pos3dDistanceMin_;
}
void TwEmVoiceParam::SetPos3dDistanceMin(float value) {
    pos3dDistanceMin_ = value;
}
const float& TwEmVoiceParam::GetPos3dDistanceMax() const {
    return pos3dDistanceMax_;
}
void TwEmVoiceParam::SetPos3dDistanceMax(float value) {
    pos3dDistanceMax_ = value;
}
const float& TwEmVoiceParam::GetPos3dDopplerCoefficient() const {
    return pos3dDopplerCoefficient_;
}
void TwEmVoiceParam::SetPos3dDopplerCoefficient(float value) {
    pos3dDopplerCoefficient_ = value;
}
TwEmTriskControl* const& TwEmVoiceParam::GetPos3dTriskControl() const {
    return pos3dTriskControl_;
}
void TwEmVoiceParam::SetPos3dTriskControl(TwEmTriskControl* value) {
    pos3dTriskControl_ = value;
}
TwEmTriskControl* const& TwEmVoiceParam::GetPos3dTriskControlAngle() const {
    return pos3dTriskControlAngle_;
}
void TwEmVoiceParam::SetPos3dTriskControlAngle(TwEmTriskControl* value) {
    pos3dTriskControlAngle_ = value;
}
TwEmTriskControl* const& TwEmVoiceParam::GetPos3dSoundSourceBasedAngleTriskControl() const {
    return pos3dSoundSourceBasedAngleTriskControl_;
}
void TwEmVoiceParam::SetPos3dSoundSourceBasedAngleTriskControl(TwEmTriskControl* value) {
    pos3dSoundSourceBasedAngleTriskControl_ = value;
}
const bool& TwEmVoiceParam::GetFixedAngleZeroWithinMinDistance() const {
    return fixedAngleZeroWithinMinDistance_;
}
void TwEmVoiceParam::SetFixedAngleZeroWithinMinDistance(bool value) {
    fixedAngleZeroWithinMinDistance_ = value;
}
const float& TwEmVoiceParam::GetPitch() const {
    return pitch_;
}
void TwEmVoiceParam::SetPitch(float value) {
    pitch_ = value;
}
const float& TwEmVoiceParam::GetPitchRnd() const {
    return pitchRnd_;
}
void TwEmVoiceParam::SetPitchRnd(float value) {
    pitchRnd_ = value;
}
const float& TwEmVoiceParam::GetVoicePriority() const {
    return voicePriority_;
}
void TwEmVoiceParam::SetVoicePriority(float value) {
    voicePriority_ = value;
}
const TwEmVoiceParam::VoicePriorityType& TwEmVoiceParam::GetVoicePriorityType() const {
    return voicePriorityType_;
}
void TwEmVoiceParam::SetVoicePriorityType(VoicePriorityType value) {
    voicePriorityType_ = value;
}
TwEmVoiceLimitGroup* const& TwEmVoiceParam::GetVoiceLimitGroup() const {
    return voiceLimitGroup_;
}
void TwEmVoiceParam::SetVoiceLimitGroup(TwEmVoiceLimitGroup* value) {
    voiceLimitGroup_ = value;
}
const bool& TwEmVoiceParam::GetBusSendExUseFlag0() const {
    return busSendExUseFlag0_;
}
void TwEmVoiceParam::SetBusSendExUseFlag0(bool value) {
    busSendExUseFlag0_ = value;
}
const std::string& TwEmVoiceParam::GetBusSendExName0() const {
    return BusSendExName(0);
}
void TwEmVoiceParam::SetBusSendExName0(std::string name) {
    busSendExNames_[0] = std::move(name);
}
const float& TwEmVoiceParam::GetBusSendEx0() const {
    return busSendEx0_;
}
void TwEmVoiceParam::SetBusSendEx0(float value) {
    busSendEx0_ = value;
}
const bool& TwEmVoiceParam::GetBusSendExUseFlag1() const {
    return busSendExUseFlag1_;
}
void TwEmVoiceParam::SetBusSendExUseFlag1(bool value) {
    busSendExUseFlag1_ = value;
}
const std::string& TwEmVoiceParam::GetBusSendExName1() const {
    return BusSendExName(1);
}
const float& TwEmVoiceParam::GetBusSendEx1() const {
    return busSendEx1_;
}
void TwEmVoiceParam::SetBusSendEx1(float value) {
    busSendEx1_ = value;
}
const bool& TwEmVoiceParam::GetBusSendExUseFlag2() const {
    return busSendExUseFlag2_;
}
void TwEmVoiceParam::SetBusSendExUseFlag2(bool value) {
    busSendExUseFlag2_ = value;
}
const std::string& TwEmVoiceParam::GetBusSendExName2() const {
    return BusSendExName(2);
}
const float& TwEmVoiceParam::GetBusSendEx2() const {
    return busSendEx2_;
}
void TwEmVoiceParam::SetBusSendEx2(float value) {
    busSendEx2_ = value;
}
const bool& TwEmVoiceParam::GetBusSendExUseFlag3() const {
    return busSendExUseFlag3_;
}
void TwEmVoiceParam::SetBusSendExUseFlag3(bool value) {
    busSendExUseFlag3_ = value;
}
const std::string& TwEmVoiceParam::GetBusSendExName3() const {
    return BusSendExName(3);
}
const float& TwEmVoiceParam::GetBusSendEx3() const {
    return busSendEx3_;
}
void TwEmVoiceParam::SetBusSendEx3(float value) {
    busSendEx3_ = value;
}
const bool& TwEmVoiceParam::GetBusSendExUseFlag4() const {
    return busSendExUseFlag4_;
}
void TwEmVoiceParam::SetBusSendExUseFlag4(bool value) {
    busSendExUseFlag4_ = value;
}
const std::string& TwEmVoiceParam::GetBusSendExName4() const {
    return BusSendExName(4);
}
const float& TwEmVoiceParam::GetBusSendEx4() const {
    return busSendEx4_;
}
void TwEmVoiceParam::SetBusSendEx4(float value) {
    busSendEx4_ = value;
}
const bool& TwEmVoiceParam::GetBusSendExUseFlag5() const {
    return busSendExUseFlag5_;
}
void TwEmVoiceParam::SetBusSendExUseFlag5(bool value) {
    busSendExUseFlag5_ = value;
}
const std::string& TwEmVoiceParam::GetBusSendExName5() const {
    return BusSendExName(5);
}
const float& TwEmVoiceParam::GetBusSendEx5() const {
    return busSendEx5_;
}
void TwEmVoiceParam::SetBusSendEx5(float value) {
    busSendEx5_ = value;
}
const bool& TwEmVoiceParam::GetBusSendExUseFlag6() const {
    return busSendExUseFlag6_;
}
void TwEmVoiceParam::SetBusSendExUseFlag6(bool value) {
    busSendExUseFlag6_ = value;
}
const std::string& TwEmVoiceParam::GetBusSendExName6() const {
    return BusSendExName(6);
}
const float& TwEmVoiceParam::GetBusSendEx6() const {
    return busSendEx6_;
}
void TwEmVoiceParam::SetBusSendEx6(float value) {
    busSendEx6_ = value;
}
const bool& TwEmVoiceParam::GetBusSendExUseFlag7() const {
    return busSendExUseFlag7_;
}
void TwEmVoiceParam::SetBusSendExUseFlag7(bool value) {
    busSendExUseFlag7_ = value;
}
const std::string& TwEmVoiceParam::GetBusSendExName7() const {
    return BusSendExName(7);
}
const float& TwEmVoiceParam::GetBusSendEx7() const {
    return busSendEx7_;
}
void TwEmVoiceParam::SetBusSendEx7(float value) {
    busSendEx7_ = value;
}
const bool& TwEmVoiceParam::GetEnableTrackFilterSetting() const {
    return enableTrackFilterSetting_;
}
void TwEmVoiceParam::SetEnableTrackFilterSetting(bool value) {
    enableTrackFilterSetting_ = value;
}
const bool& TwEmVoiceParam::GetBiquadEnableFlag() const {
    return biquadEnableFlag_;
}
const TwEmVoiceParam::BiquadType& TwEmVoiceParam::GetBiquadType() const {
    return biquadType_;
}
void TwEmVoiceParam::SetBiquadType(BiquadType value) {
    biquadType_ = value;
}
const float& TwEmVoiceParam::GetBiquadCof() const {
    return biquadCof_;
}
void TwEmVoiceParam::SetBiquadCof(float value) {
    biquadCof_ = value;
}
const float& TwEmVoiceParam::GetBiquadCofRnd() const {
    return biquadCofRnd_;
}
void TwEmVoiceParam::SetBiquadCofRnd(float value) {
    biquadCofRnd_ = value;
}
const float& TwEmVoiceParam::GetBiquadQ() const {
    return biquadQ_;
}
void TwEmVoiceParam::SetBiquadQ(float value) {
    biquadQ_ = value;
}
const float& TwEmVoiceParam::GetBiquadQRnd() const {
    return biquadQRnd_;
}
void TwEmVoiceParam::SetBiquadQRnd(float value) {
    biquadQRnd_ = value;
}
const float& TwEmVoiceParam::GetBiquadGain() const {
    return biquadGain_;
}
void TwEmVoiceParam::SetBiquadGain(float value) {
    biquadGain_ = value;
}
const bool& TwEmVoiceParam::GetBandPassEnableFlag() const {
    return bandPassEnableFlag_;
}
const float& TwEmVoiceParam::GetBandPassHi() const {
    return bandPassHi_;
}
void TwEmVoiceParam::SetBandPassHi(float value) {
    bandPassHi_ = value;
}
const float& TwEmVoiceParam::GetBandPassLow() const {
    return bandPassLow_;
}
void TwEmVoiceParam::SetBandPassLow(float value) {
    bandPassLow_ = value;
}
const bool& TwEmVoiceParam::GetEgEnableFlag() const {
    return egEnableFlag_;
}
const float& TwEmVoiceParam::GetEgAttackTimeMs() const {
    return egAttackTimeMs_;
}
void TwEmVoiceParam::SetEgAttackTimeMs(float value) {
    egAttackTimeMs_ = value;
}
const float& TwEmVoiceParam::GetEgHoldTimeMs() const {
    return egHoldTimeMs_;
}
void TwEmVoiceParam::SetEgHoldTimeMs(float value) {
    egHoldTimeMs_ = value;
}
const float& TwEmVoiceParam::GetEgDecayTimeMs() const {
    return egDecayTimeMs_;
}
void TwEmVoiceParam::SetEgDecayTimeMs(float value) {
    egDecayTimeMs_ = value;
}
const float& TwEmVoiceParam::GetEgSustainLevel() const {
    return egSustainLevel_;
}
void TwEmVoiceParam::SetEgSustainLevel(float value) {
    egSustainLevel_ = value;
}
const float& TwEmVoiceParam::GetEgReleaseTimeMs() const {
    return egReleaseTimeMs_;
}
void TwEmVoiceParam::SetEgReleaseTimeMs(float value) {
    egReleaseTimeMs_ = value;
}
const TwEmVoiceParam::CurveType& TwEmVoiceParam::GetEgAttackCurveType() const {
    return egAttackCurveType_;
}
void TwEmVoiceParam::SetEgAttackCurveType(CurveType value) {
    egAttackCurveType_ = value;
}
const float& TwEmVoiceParam::GetEgAttackCurveStrength() const {
    return egAttackCurveStrength_;
}
void TwEmVoiceParam::SetEgAttackCurveStrength(float value) {
    egAttackCurveStrength_ = value;
}
const TwEmVoiceParam::CurveType& TwEmVoiceParam::GetEgDecayCurveType() const {
    return egDecayCurveType_;
}
void TwEmVoiceParam::SetEgDecayCurveType(CurveType value) {
    egDecayCurveType_ = value;
}
const float& TwEmVoiceParam::GetEgDecayCurveStrength() const {
    return egDecayCurveStrength_;
}
void TwEmVoiceParam::SetEgDecayCurveStrength(float value) {
    egDecayCurveStrength_ = value;
}
const TwEmVoiceParam::CurveType& TwEmVoiceParam::GetEgReleaseCurveType() const {
    return egReleaseCurveType_;
}
void TwEmVoiceParam::SetEgReleaseCurveType(CurveType value) {
    egReleaseCurveType_ = value;
}
const float& TwEmVoiceParam::GetEgReleaseCurveStrength() const {
    return egReleaseCurveStrength_;
}
void TwEmVoiceParam::SetEgReleaseCurveStrength(float value) {
    egReleaseCurveStrength_ = value;
}

const float& TwEmVoiceParam::GetBiquadFreq() const {
    return StoreIfChanged(biquadFreq_, BiquadFrequencyFromCoefficient(biquadCof_));
}

const std::string& TwEmVoiceParam::BusSendExName(int n) const {
    return StoreIfChanged(busSendExNames_[static_cast<std::size_t>(n)],
                          MapBusKey("DspBusName" + std::to_string(n)));
}

float TwEmVoiceParam::BiquadFrequencyFromCoefficient(float coefficient) {
    constexpr float kLowest = 24.0f;
    constexpr float kHighest = 24000.0f;
    if (!(coefficient > 1.0f / 65536.0f)) {
        // NaN lands here too: a filter at its lowest frequency rather than an undefined one.
        return kLowest;
    }
    if (coefficient >= 0.99998474f) {
        return kHighest;
    }
    const double exponent = (std::log(24000.0) / std::log(24.0) - 1.0) * coefficient + 1.0;
    const double frequency = std::pow(24.0, exponent);
    return static_cast<float>(std::clamp(frequency, 24.0, 24000.0));
}

TypeKey TwEmVoiceParam::StaticType() {
    return TypeKeyOf<TwEmVoiceParam>();
}
const char* TwEmVoiceParam::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmVoiceParam";
}
const char* TwEmVoiceParam::StaticBaseName() {
    return "VoiceParam";
}
Pelago2Object* TwEmVoiceParam::Create() {
    return new TwEmVoiceParam();
}
