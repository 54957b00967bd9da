#pragma once

#include <cstdint>
#include <string>

#include "object_framework/values/VyrTime.h"
#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"

class TwEmSpeakerSetting;

// Common base of the per-platform target configurations: how the project is built for one platform.
// Holds the default encoding of materials (the inherited encode parameters, never Default here), eight
// platform-specific codec slots with their qualities, Klq limits, forced resampling, encryption,
// down-mix, the build option file, the last build time, the default mixer, Quarn and the speaker
// setting. The platform classes add only their own constructor defaults and overriding accessors.
class TwEmTargetConfigBase : public TwEmWaveformEncodeParamCommon, public ITwEmDefaultDspSetting {
public:
    static constexpr int kUniqueEncodeSlots = 8;

    enum class KlqQualityLimitType : std::int32_t { On = 0, Off = 1 };
    enum class ForceResamplingRateApplicableConditionsType : std::int32_t {
        All = 0,
        HigherThanForceResamplingRate = 1
    };
    enum class DspSettingTypes : std::int32_t { OSKEL = 0 };

    // The defaults of every platform: ZQV in memory and streamed, Memory, MidiumHiQuality, all markers,
    // all channels, prefetch on; the eight unique codecs KLQ at MidiumHiQuality; resampling off at
    // 22050 Hz; Quarn on.
    TwEmTargetConfigBase();
    // Copies every value; the default mixer and speaker setting are shared, not copied.
    TwEmTargetConfigBase(const TwEmTargetConfigBase& other);
    TwEmTargetConfigBase& operator=(const TwEmTargetConfigBase& other);
    ~TwEmTargetConfigBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmTargetConfigBase)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    // Slots 1 to 8 ("TargetUniqueEncodeType1" …).
#define VYR_TARGET_VIRTUAL(Type, Name)     \
    virtual const Type& Get##Name() const; \
    virtual void Set##Name(Type value);
    VYR_TARGET_VIRTUAL(EncodeType, TargetUniqueEncodeType1)
    VYR_TARGET_VIRTUAL(EncodeType, TargetUniqueEncodeType2)
    VYR_TARGET_VIRTUAL(EncodeType, TargetUniqueEncodeType3)
    VYR_TARGET_VIRTUAL(EncodeType, TargetUniqueEncodeType4)
    VYR_TARGET_VIRTUAL(EncodeType, TargetUniqueEncodeType5)
    VYR_TARGET_VIRTUAL(EncodeType, TargetUniqueEncodeType6)
    VYR_TARGET_VIRTUAL(EncodeType, TargetUniqueEncodeType7)
    VYR_TARGET_VIRTUAL(EncodeType, TargetUniqueEncodeType8)
    VYR_TARGET_VIRTUAL(std::int32_t, KlqmxPlaybackRate)
    VYR_TARGET_VIRTUAL(bool, ForceResamplingRateEnableFlag)
    VYR_TARGET_VIRTUAL(std::uint32_t, ForceResamplingRate)
    VYR_TARGET_VIRTUAL(bool, ForeceResamplingRateTargetComfortableEnableFlag)
    VYR_TARGET_VIRTUAL(Vyrco::Zqv2::VyrTonweave::TwObjects::EncryptionKeyType, EncryptionKeyType)
    VYR_TARGET_VIRTUAL(std::uint64_t, KeyCode)
    VYR_TARGET_VIRTUAL(DownMixMode, DownMixMode)
    VYR_TARGET_VIRTUAL(DspSettingTypes, DspSettingType)
    VYR_TARGET_VIRTUAL(bool, EnableQuarn)
#undef VYR_TARGET_VIRTUAL
    // Whether the configuration gets a speaker setting of its own when it is created or relinked.
    // False here; the PC and Public configurations answer true.
    virtual bool CanUseSpeakerSetting() const;

    // The unique codec of slot 1 … 8 (reads through the virtual getters); KLQ-free default for others.
    EncodeType GetTargetUniqueEncodeType(int slot) const;
    // Quality of slot 1 … 8 ("TargetUniqueEncodeQuality1" …); other slots read Default.
    KlqQuality GetTargetUniqueEncodeQuality(int slot) const;
    // Stores the quality of slot 1 … 8; other slots are ignored.
    void SetTargetUniqueEncodeQuality(int slot, KlqQuality quality);
    // The same slots one accessor pair each, the form the field table binds to.
#define VYR_TARGET_QUALITY_SLOT(N)                              \
    const KlqQuality& GetTargetUniqueEncodeQuality##N() const { \
        return uniqueEncodeQualities_[N - 1];                   \
    }                                                           \
    void SetTargetUniqueEncodeQuality##N(KlqQuality quality) {  \
        uniqueEncodeQualities_[N - 1] = quality;                \
    }
    VYR_TARGET_QUALITY_SLOT(1)
    VYR_TARGET_QUALITY_SLOT(2)
    VYR_TARGET_QUALITY_SLOT(3)
    VYR_TARGET_QUALITY_SLOT(4)
    VYR_TARGET_QUALITY_SLOT(5)
    VYR_TARGET_QUALITY_SLOT(6)
    VYR_TARGET_QUALITY_SLOT(7)
    VYR_TARGET_QUALITY_SLOT(8)
#undef VYR_TARGET_QUALITY_SLOT

    const bool& GetCanDisplay() const {
        return canDisplay_;
    }
    void SetCanDisplay(bool canDisplay) {
        canDisplay_ = canDisplay;
    }
    const std::uint32_t& GetMaximumCpuUsageTarget() const {
        return maximumCpuUsageTarget_;
    }
    void SetMaximumCpuUsageTarget(std::uint32_t percent) {
        maximumCpuUsageTarget_ = percent;
    }
    const KlqQualityLimitType& GetKlqQualityLimit() const {
        return klqQualityLimit_;
    }
    void SetKlqQualityLimit(KlqQualityLimitType limit) {
        klqQualityLimit_ = limit;
    }
    const bool& GetKlqmxLoopAdjustFlag() const {
        return klqmxLoopAdjustFlag_;
    }
    void SetKlqmxLoopAdjustFlag(bool flag) {
        klqmxLoopAdjustFlag_ = flag;
    }
    const ForceResamplingRateApplicableConditionsType& GetForceResamplingRateApplicableConditions() const {
        return forceResamplingConditions_;
    }
    void SetForceResamplingRateApplicableConditions(ForceResamplingRateApplicableConditionsType conditions) {
        forceResamplingConditions_ = conditions;
    }
    const std::string& GetBuildOptionFilePath() const {
        return buildOptionFilePath_;
    }
    void SetBuildOptionFilePath(std::string path) {
        buildOptionFilePath_ = std::move(path);
    }
    // Date and time of the latest build of the configuration binary.
    const Vyrco::vyr_time& GetLastBuildTime() const {
        return lastBuildTime_;
    }
    void SetLastBuildTime(Vyrco::vyr_time time) {
        lastBuildTime_ = time;
    }
    const bool& GetDefaultBuildFlag() const {
        return defaultBuildFlag_;
    }
    void SetDefaultBuildFlag(bool flag) {
        defaultBuildFlag_ = flag;
    }
    TwEmSpeakerSetting* const& GetSpeakerSetting() const {
        return speakerSetting_;
    }
    void SetSpeakerSetting(TwEmSpeakerSetting* setting) {
        speakerSetting_ = setting;
    }

    // Whether a material of `samplingRate` is resampled to "ForceResamplingRate" for this target:
    // never while forced resampling is off; always under All; under HigherThanForceResamplingRate
    // only above that rate. Main thread or build tasks (reads only).
    bool IsForceResamplingApplicable(std::uint32_t samplingRate) const;

private:
    bool canDisplay_ = true;
    std::uint32_t maximumCpuUsageTarget_ = 100;
    EncodeType uniqueEncodeTypes_[kUniqueEncodeSlots];
    KlqQuality uniqueEncodeQualities_[kUniqueEncodeSlots];
    KlqQualityLimitType klqQualityLimit_ = KlqQualityLimitType::On;
    std::int32_t klqmxPlaybackRate_ = 48000;
    bool klqmxLoopAdjustFlag_ = false;
    bool forceResamplingRateEnableFlag_ = false;
    std::uint32_t forceResamplingRate_ = 22050;
    ForceResamplingRateApplicableConditionsType forceResamplingConditions_ =
        ForceResamplingRateApplicableConditionsType::All;
    bool forceResamplingComfortable_ = true;
    Vyrco::Zqv2::VyrTonweave::TwObjects::EncryptionKeyType encryptionKeyType_ =
        Vyrco::Zqv2::VyrTonweave::TwObjects::EncryptionKeyType::Default;
    std::uint64_t keyCode_ = 0;
    DownMixMode downMixMode_ = DownMixMode::None;
    std::string buildOptionFilePath_;
    Vyrco::vyr_time lastBuildTime_{};
    bool defaultBuildFlag_ = false;
    DspSettingTypes dspSettingType_ = DspSettingTypes::OSKEL;
    bool enableQuarn_ = true;
    TwEmSpeakerSetting* speakerSetting_ = nullptr;
};
