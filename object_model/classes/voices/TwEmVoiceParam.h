#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/voices/TwEmCategoryHolder.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmSwitchVariable;
class TwEmSelectorLabel;
class TwEmTriskControl;
class TwEmVoiceLimitGroup;

// Playback parameters shared by cues, tracks, waveform regions, sub-sequences and sound generators:
// volume, pitch, pan and 3D positioning, voice priority and limits, selector and switch settings,
// eight extra bus sends, a biquad filter, a band-pass filter and an amplitude envelope; plus the bus
// map reference of its ITwEmBusMapReferenceObject part.
//
// Every plain accessor returns a const reference to its member and stores the given value unchanged
// (no clamping). References to other objects (switch variable, selector labels, TRISK controls,
// voice-limit group, bus map) are non-owning; copies share them.
//
// Computed members: the eight bus-send names (from the bus map that applies) and "BiquadFreq" (from
// "BiquadCof") are recomputed on every read. Their caches are written only when the value changes, so
// build workers may read an unchanging project from several threads once the values have been read
// (see CacheStore.h).
class TwEmVoiceParam : public TwEmCategoryHolder, public ITwEmBusMapReferenceObject {
public:
    using CurveType = Vyrco::Zqv2::VyrTonweave::TwObjects::CurveType;

    enum class PanType : std::int32_t { Default = 0, Pan3D = 1, Position3d = 2, Auto = 3 };
    enum class VoicePriorityType : std::int32_t {};
    enum class BiquadType : std::int32_t {
        Off = 0,
        LowPass = 1,
        HiPass = 2,
        Notch = 3,
        LowShelf = 4,
        HiSelf = 5,
        PeaqingEQ = 6,
    };

    static constexpr int kBusSendCount = 8;

    // The defaults of the member table; no bus map.
    TwEmVoiceParam();
    // Copy every member of both classes, the bus map reference and the caches included; the copy
    // keeps the source's unique id.
    TwEmVoiceParam(const TwEmVoiceParam& other);
    TwEmVoiceParam& operator=(const TwEmVoiceParam& other);
    ~TwEmVoiceParam() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmVoiceParam".
    const char* GetTypeName() const override;
    // A new TwEmVoiceParam made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False for null or another class (nothing changes); otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // False, false, false, false.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;

    // The bus map of the nearest ancestor (starting at the parent) that carries one of its own; null
    // when none does.
    TwEmBusMap* GetInheritedBusMap() const override;

    // Accessors of the voice parameters in their fixed order. Bus-send name n is the name that the
    // applying bus map gives to "DspBusName" n (empty without one); SetBusSendExName0 stores a text
    // that the next read replaces. GetBiquadFreq maps "BiquadCof" (0 to 1) onto 24 Hz to 24000 Hz on a
    // logarithmic scale.
    virtual const bool& GetMuteFlag() const;
    virtual void SetMuteFlag(bool value);
    virtual const float& GetVolume() const;
    virtual void SetVolume(float value);
    virtual const float& GetVolumeRnd() const;
    virtual void SetVolumeRnd(float value);
    virtual const bool& GetTrackMonoFlag() const;
    virtual void SetTrackMonoFlag(bool value);
    virtual const std::uint16_t& GetMultiplePlaybackProhibitionTime() const;
    virtual void SetMultiplePlaybackProhibitionTime(std::uint16_t value);
    virtual const float& GetRandomWeight() const;
    virtual void SetRandomWeight(float value);
    virtual TwEmSwitchVariable* const& GetSwitchVariable() const;
    virtual void SetSwitchVariable(TwEmSwitchVariable* value);
    virtual const float& GetSwitchRange() const;
    virtual void SetSwitchRange(float value);
    virtual TwEmSelectorLabel* const& GetDefaultSelectorLabel() const;
    virtual void SetDefaultSelectorLabel(TwEmSelectorLabel* value);
    virtual TwEmSelectorLabel* const& GetSelectorLabel() const;
    virtual void SetSelectorLabel(TwEmSelectorLabel* value);
    virtual const float& GetPlaybackProbability() const;
    virtual void SetPlaybackProbability(float value);
    virtual const float& GetPlaybackTimingRnd() const;
    virtual void SetPlaybackTimingRnd(float value);
    virtual const float& GetAutoRepeatInterval() const;
    virtual void SetAutoRepeatInterval(float value);
    virtual const std::int32_t& GetAutoRepeatNum() const;
    virtual void SetAutoRepeatNum(std::int32_t value);
    virtual const float& GetPreDelayTime() const;
    virtual void SetPreDelayTime(float value);
    virtual const float& GetPreDelayTimeRnd() const;
    virtual void SetPreDelayTimeRnd(float value);
    virtual const PanType& GetPanType() const;
    virtual void SetPanType(PanType value);
    virtual const float& GetPanAngle() const;
    virtual void SetPanAngle(float value);
    virtual const float& GetPanAngleRnd() const;
    virtual void SetPanAngleRnd(float value);
    virtual const float& GetPanDistance() const;
    virtual void SetPanDistance(float value);
    virtual const float& GetPanDistanceRnd() const;
    virtual void SetPanDistanceRnd(float value);
    virtual const float& GetPanVolume() const;
    virtual void SetPanVolume(float value);
    virtual const float& GetCenterVolume() const;
    virtual void SetCenterVolume(float value);
    virtual const float& GetLFEVolume() const;
    virtual void SetLFEVolume(float value);
    virtual const float& GetPos3dVolume() const;
    virtual void SetPos3dVolume(float value);
    virtual const float& GetPos3dInsideAngle() const;
    virtual void SetPos3dInsideAngle(float value);
    virtual const float& GetPos3dOutsideAngle() const;
    virtual void SetPos3dOutsideAngle(float value);
    virtual const float& GetPos3dDistanceMin() const;
    virtual void SetPos3dDistanceMin(float value);
    virtual const float& GetPos3dDistanceMax() const;
    virtual void SetPos3dDistanceMax(float value);
    virtual const float& GetPos3dDopplerCoefficient() const;
    virtual void SetPos3dDopplerCoefficient(float value);
    virtual TwEmTriskControl* const& GetPos3dTriskControl() const;
    virtual void SetPos3dTriskControl(TwEmTriskControl* value);
    virtual TwEmTriskControl* const& GetPos3dTriskControlAngle() const;
    virtual void SetPos3dTriskControlAngle(TwEmTriskControl* value);
    virtual TwEmTriskControl* const& GetPos3dSoundSourceBasedAngleTriskControl() const;
    virtual void SetPos3dSoundSourceBasedAngleTriskControl(TwEmTriskControl* value);
    virtual const bool& GetFixedAngleZeroWithinMinDistance() const;
    virtual void SetFixedAngleZeroWithinMinDistance(bool value);
    virtual const float& GetPitch() const;
    virtual void SetPitch(float value);
    virtual const float& GetPitchRnd() const;
    virtual void SetPitchRnd(float value);
    virtual const float& GetVoicePriority() const;
    virtual void SetVoicePriority(float value);
    virtual const VoicePriorityType& GetVoicePriorityType() const;
    virtual void SetVoicePriorityType(VoicePriorityType value);
    virtual TwEmVoiceLimitGroup* const& GetVoiceLimitGroup() const;
    virtual void SetVoiceLimitGroup(TwEmVoiceLimitGroup* value);
    virtual const bool& GetBusSendExUseFlag0() const;
    virtual void SetBusSendExUseFlag0(bool value);
    virtual const std::string& GetBusSendExName0() const;
    virtual void SetBusSendExName0(std::string name);
    virtual const float& GetBusSendEx0() const;
    virtual void SetBusSendEx0(float value);
    virtual const bool& GetBusSendExUseFlag1() const;
    virtual void SetBusSendExUseFlag1(bool value);
    virtual const std::string& GetBusSendExName1() const;
    virtual const float& GetBusSendEx1() const;
    virtual void SetBusSendEx1(float value);
    virtual const bool& GetBusSendExUseFlag2() const;
    virtual void SetBusSendExUseFlag2(bool value);
    virtual const std::string& GetBusSendExName2() const;
    virtual const float& GetBusSendEx2() const;
    virtual void SetBusSendEx2(float value);
    virtual const bool& GetBusSendExUseFlag3() const;
    virtual void SetBusSendExUseFlag3(bool value);
    virtual const std::string& GetBusSendExName3() const;
    virtual const float& GetBusSendEx3() const;
    virtual void SetBusSendEx3(float value);
    virtual const bool& GetBusSendExUseFlag4() const;
    virtual void SetBusSendExUseFlag4(bool value);
    virtual const std::string& GetBusSendExName4() const;
    virtual const float& GetBusSendEx4() const;
    virtual void SetBusSendEx4(float value);
    virtual const bool& GetBusSendExUseFlag5() const;
    virtual void SetBusSendExUseFlag5(bool value);
    virtual const std::string& GetBusSendExName5() const;
    virtual const float& GetBusSendEx5() const;
    virtual void SetBusSendEx5(float value);
    virtual const bool& GetBusSendExUseFlag6() const;
    virtual void SetBusSendExUseFlag6(bool value);
    virtual const std::string& GetBusSendExName6() const;
    virtual const float& GetBusSendEx6() const;
    virtual void SetBusSendEx6(float value);
    virtual const bool& GetBusSendExUseFlag7() const;
    virtual void SetBusSendExUseFlag7(bool value);
    virtual const std::string& GetBusSendExName7() const;
    virtual const float& GetBusSendEx7() const;
    virtual void SetBusSendEx7(float value);
    virtual const bool& GetEnableTrackFilterSetting() const;
    virtual void SetEnableTrackFilterSetting(bool value);
    virtual const bool& GetBiquadEnableFlag() const;
    virtual const BiquadType& GetBiquadType() const;
    virtual void SetBiquadType(BiquadType value);
    virtual const float& GetBiquadCof() const;
    virtual void SetBiquadCof(float value);
    virtual const float& GetBiquadFreq() const;
    virtual const float& GetBiquadCofRnd() const;
    virtual void SetBiquadCofRnd(float value);
    virtual const float& GetBiquadQ() const;
    virtual void SetBiquadQ(float value);
    virtual const float& GetBiquadQRnd() const;
    virtual void SetBiquadQRnd(float value);
    virtual const float& GetBiquadGain() const;
    virtual void SetBiquadGain(float value);
    virtual const bool& GetBandPassEnableFlag() const;
    virtual const float& GetBandPassHi() const;
    virtual void SetBandPassHi(float value);
    virtual const float& GetBandPassLow() const;
    virtual void SetBandPassLow(float value);
    virtual const bool& GetEgEnableFlag() const;
    virtual const float& GetEgAttackTimeMs() const;
    virtual void SetEgAttackTimeMs(float value);
    virtual const float& GetEgHoldTimeMs() const;
    virtual void SetEgHoldTimeMs(float value);
    virtual const float& GetEgDecayTimeMs() const;
    virtual void SetEgDecayTimeMs(float value);
    virtual const float& GetEgSustainLevel() const;
    virtual void SetEgSustainLevel(float value);
    virtual const float& GetEgReleaseTimeMs() const;
    virtual void SetEgReleaseTimeMs(float value);
    virtual const CurveType& GetEgAttackCurveType() const;
    virtual void SetEgAttackCurveType(CurveType value);
    virtual const float& GetEgAttackCurveStrength() const;
    virtual void SetEgAttackCurveStrength(float value);
    virtual const CurveType& GetEgDecayCurveType() const;
    virtual void SetEgDecayCurveType(CurveType value);
    virtual const float& GetEgDecayCurveStrength() const;
    virtual void SetEgDecayCurveStrength(float value);
    virtual const CurveType& GetEgReleaseCurveType() const;
    virtual void SetEgReleaseCurveType(CurveType value);
    virtual const float& GetEgReleaseCurveStrength() const;
    virtual void SetEgReleaseCurveStrength(float value);
    // The bus name that the applying bus map (own, else inherited) gives to `key` ("DspBusName0" to
    // "DspBusName7"); empty when there is none or the bus map is not in a project tree.
    virtual std::string MapBusKey(const std::string& key) const;

    const bool& GetVolumeEnableFlag() const { return volumeEnableFlag_; }
    void SetVolumeEnableFlag(bool value) { volumeEnableFlag_ = value; }
    const bool& GetPanEnableFlag() const { return panEnableFlag_; }
    void SetPanEnableFlag(bool value) { panEnableFlag_ = value; }
    const bool& GetPitchEnableFlag() const { return pitchEnableFlag_; }
    void SetPitchEnableFlag(bool value) { pitchEnableFlag_ = value; }
    const bool& GetVoicePriorityEnableFlag() const { return voicePriorityEnableFlag_; }
    void SetVoicePriorityEnableFlag(bool value) { voicePriorityEnableFlag_ = value; }
    const bool& GetBusSendEnableFlag() const { return busSendEnableFlag_; }
    void SetBusSendEnableFlag(bool value) { busSendEnableFlag_ = value; }
    const float& GetPanElevationAngle() const { return panElevationAngle_; }
    void SetPanElevationAngle(float value) { panElevationAngle_ = value; }
    const float& GetPanElevationAngleRnd() const { return panElevationAngleRnd_; }
    void SetPanElevationAngleRnd(float value) { panElevationAngleRnd_ = value; }
    const std::string& GetSelectorLabelPath() const { return selectorLabelPath_; }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "VoiceParam".
    static const char* StaticBaseName();
    // new TwEmVoiceParam; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

    // The frequency in Hz for a normalised biquad coefficient (24 at or below 2^-16, 24000 at or above
    // 1 - 2^-16, 24 * 1000^c between, limited to 24..24000). Any thread.
    static float BiquadFrequencyFromCoefficient(float coefficient);

private:
    // Recomputes bus-send name n into its cache and returns the cache.
    const std::string& BusSendExName(int n) const;

    float panElevationAngle_ = 0.0f;
    float panElevationAngleRnd_ = 0.0f;
    bool muteFlag_ = false;
    bool volumeEnableFlag_ = true;
    bool trackMonoFlag_ = false;
    bool panEnableFlag_ = true;
    bool fixedAngleZeroWithinMinDistance_ = false;
    bool pitchEnableFlag_ = true;
    bool voicePriorityEnableFlag_ = true;
    bool busSendEnableFlag_ = true;
    bool busSendExUseFlag0_ = false;
    bool busSendExUseFlag1_ = false;
    bool busSendExUseFlag2_ = false;
    bool busSendExUseFlag3_ = false;
    bool busSendExUseFlag4_ = false;
    bool busSendExUseFlag5_ = false;
    bool busSendExUseFlag6_ = false;
    bool busSendExUseFlag7_ = false;
    bool enableTrackFilterSetting_ = true;
    bool biquadEnableFlag_ = false;
    bool bandPassEnableFlag_ = false;
    bool egEnableFlag_ = false;
    float volume_ = 1.0f;
    float volumeRnd_ = 0.0f;
    std::uint16_t multiplePlaybackProhibitionTime_ = 0;
    float randomWeight_ = 100.0f;
    float switchRange_ = 0.5f;
    TwEmSwitchVariable* switchVariable_ = nullptr;
    TwEmSelectorLabel* defaultSelectorLabel_ = nullptr;
    TwEmSelectorLabel* selectorLabel_ = nullptr;
    std::string selectorLabelPath_;
    float playbackProbability_ = 100.0f;
    float playbackTimingRnd_ = 0.0f;
    float autoRepeatInterval_ = 0.0f;
    std::int32_t autoRepeatNum_ = -1;
    float preDelayTime_ = 0.0f;
    float preDelayTimeRnd_ = 0.0f;
    PanType panType_ = PanType::Default;
    float panAngle_ = 0.0f;
    float panAngleRnd_ = 0.0f;
    float panDistance_ = 1.0f;
    float panDistanceRnd_ = 0.0f;
    float panVolume_ = 1.0f;
    float centerVolume_ = 1.0f;
    float lFEVolume_ = 1.0f;
    float pos3dVolume_ = 1.0f;
    float pos3dInsideAngle_ = 1.0f;
    float pos3dOutsideAngle_ = 1.0f;
    float pos3dDistanceMin_ = 0.0f;
    float pos3dDistanceMax_ = 0.0f;
    float pos3dDopplerCoefficient_ = 0.0f;
    TwEmTriskControl* pos3dTriskControl_ = nullptr;
    TwEmTriskControl* pos3dTriskControlAngle_ = nullptr;
    TwEmTriskControl* pos3dSoundSourceBasedAngleTriskControl_ = nullptr;
    float pitch_ = 0.0f;
    float pitchRnd_ = 0.0f;
    float voicePriority_ = 0.0f;
    VoicePriorityType voicePriorityType_ = VoicePriorityType{};
    TwEmVoiceLimitGroup* voiceLimitGroup_ = nullptr;
    float busSendEx0_ = 1.0f;
    float busSendEx1_ = 1.0f;
    float busSendEx2_ = 1.0f;
    float busSendEx3_ = 1.0f;
    float busSendEx4_ = 1.0f;
    float busSendEx5_ = 1.0f;
    float busSendEx6_ = 1.0f;
    float busSendEx7_ = 1.0f;
    mutable std::array<std::string, kBusSendCount> busSendExNames_{"MasterOut"};
    BiquadType biquadType_ = BiquadType::Off;
    float biquadCof_ = 1.0f;
    mutable float biquadFreq_ = 24000.0f;
    float biquadCofRnd_ = 0.0f;
    float biquadQ_ = 1.0f;
    float biquadQRnd_ = 0.0f;
    float biquadGain_ = 1.0f;
    float bandPassHi_ = 1.0f;
    float bandPassLow_ = 0.0f;
    float egAttackTimeMs_ = 0.0f;
    float egHoldTimeMs_ = 0.0f;
    float egDecayTimeMs_ = 0.0f;
    float egSustainLevel_ = 1.0f;
    float egReleaseTimeMs_ = 0.0f;
    CurveType egAttackCurveType_ = CurveType::Linear;
    float egAttackCurveStrength_ = 1.0f;
    CurveType egDecayCurveType_ = CurveType::Linear;
    float egDecayCurveStrength_ = 1.0f;
    CurveType egReleaseCurveType_ = CurveType::Linear;
    float egReleaseCurveStrength_ = 1.0f;
};
