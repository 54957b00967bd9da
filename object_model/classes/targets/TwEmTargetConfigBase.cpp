#include "object_model/classes/targets/TwEmTargetConfigBase.h"

TwEmTargetConfigBase::TwEmTargetConfigBase() {
    for (int i = 0; i < kUniqueEncodeSlots; ++i) {
        uniqueEncodeTypes_[i] = EncodeType::KLQ;
        uniqueEncodeQualities_[i] = KlqQuality::MidiumHiQuality;
    }
    // A target configuration ends every inheritance chain, so it never holds Default here.
    SetStreamType(StreamType::Memory);
    SetEncodeType(EncodeType::ZQV);
    SetEncodeTypeStm(EncodeType::ZQV);
    SetKlqQuality(KlqQuality::MidiumHiQuality);
    SetLoopInterpretation(LoopInterpretation::UseAllMarkers);
    SetInputChannelType(InputChannelType::AllChannels);
    SetPrefetchTimeEnableFlag(true);
}
TwEmTargetConfigBase::TwEmTargetConfigBase(const TwEmTargetConfigBase& other) = default;
TwEmTargetConfigBase& TwEmTargetConfigBase::operator=(const TwEmTargetConfigBase& other) = default;
TwEmTargetConfigBase::~TwEmTargetConfigBase() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmTargetConfigBase, "TargetConfig")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTargetConfigBase, true, true, true, true)

#define VYR_TARGET_ACCESSORS(Type, Name, member)          \
    const Type& TwEmTargetConfigBase::Get##Name() const { \
        return member;                                    \
    }                                                     \
    void TwEmTargetConfigBase::Set##Name(Type value) {    \
        member = value;                                   \
    }
VYR_TARGET_ACCESSORS(TwEmTargetConfigBase::EncodeType, TargetUniqueEncodeType1, uniqueEncodeTypes_[0])
VYR_TARGET_ACCESSORS(TwEmTargetConfigBase::EncodeType, TargetUniqueEncodeType2, uniqueEncodeTypes_[1])
VYR_TARGET_ACCESSORS(TwEmTargetConfigBase::EncodeType, TargetUniqueEncodeType3, uniqueEncodeTypes_[2])
VYR_TARGET_ACCESSORS(TwEmTargetConfigBase::EncodeType, TargetUniqueEncodeType4, uniqueEncodeTypes_[3])
VYR_TARGET_ACCESSORS(TwEmTargetConfigBase::EncodeType, TargetUniqueEncodeType5, uniqueEncodeTypes_[4])
VYR_TARGET_ACCESSORS(TwEmTargetConfigBase::EncodeType, TargetUniqueEncodeType6, uniqueEncodeTypes_[5])
VYR_TARGET_ACCESSORS(TwEmTargetConfigBase::EncodeType, TargetUniqueEncodeType7, uniqueEncodeTypes_[6])
VYR_TARGET_ACCESSORS(TwEmTargetConfigBase::EncodeType, TargetUniqueEncodeType8, uniqueEncodeTypes_[7])
VYR_TARGET_ACCESSORS(std::int32_t, KlqmxPlaybackRate, klqmxPlaybackRate_)
VYR_TARGET_ACCESSORS(bool, ForceResamplingRateEnableFlag, forceResamplingRateEnableFlag_)
VYR_TARGET_ACCESSORS(std::uint32_t, ForceResamplingRate, forceResamplingRate_)
VYR_TARGET_ACCESSORS(bool, ForeceResamplingRateTargetComfortableEnableFlag, forceResamplingComfortable_)
VYR_TARGET_ACCESSORS(Vyrco::Zqv2::VyrTonweave::TwObjects::EncryptionKeyType, EncryptionKeyType,
                     encryptionKeyType_)
VYR_TARGET_ACCESSORS(std::uint64_t, KeyCode, keyCode_)
VYR_TARGET_ACCESSORS(TwEmTargetConfigBase::DownMixMode, DownMixMode, downMixMode_)
VYR_TARGET_ACCESSORS(TwEmTargetConfigBase::DspSettingTypes, DspSettingType, dspSettingType_)
VYR_TARGET_ACCESSORS(bool, EnableQuarn, enableQuarn_)

bool TwEmTargetConfigBase::CanUseSpeakerSetting() const {
    return false;
}

TwEmTargetConfigBase::EncodeType TwEmTargetConfigBase::GetTargetUniqueEncodeType(int slot) const {
    // Through the virtual getters, so a platform's overrides answer.
    using Getter = const EncodeType& (TwEmTargetConfigBase::*)() const;
    static constexpr Getter kGetters[kUniqueEncodeSlots] = {
        &TwEmTargetConfigBase::GetTargetUniqueEncodeType1, &TwEmTargetConfigBase::GetTargetUniqueEncodeType2,
        &TwEmTargetConfigBase::GetTargetUniqueEncodeType3, &TwEmTargetConfigBase::GetTargetUniqueEncodeType4,
        &TwEmTargetConfigBase::GetTargetUniqueEncodeType5, &TwEmTargetConfigBase::GetTargetUniqueEncodeType6,
        &TwEmTargetConfigBase::GetTargetUniqueEncodeType7, &TwEmTargetConfigBase::GetTargetUniqueEncodeType8,
    };
    if (slot < 1 || slot > kUniqueEncodeSlots) {
        return EncodeType::Default;
    }
    return (this->*kGetters[slot - 1])();
}

TwEmTargetConfigBase::KlqQuality TwEmTargetConfigBase::GetTargetUniqueEncodeQuality(int slot) const {
    return slot >= 1 && slot <= kUniqueEncodeSlots ? uniqueEncodeQualities_[slot - 1] : KlqQuality::Default;
}

void TwEmTargetConfigBase::SetTargetUniqueEncodeQuality(int slot, KlqQuality quality) {
    if (slot >= 1 && slot <= kUniqueEncodeSlots) {
        uniqueEncodeQualities_[slot - 1] = quality;
    }
}

bool TwEmTargetConfigBase::IsForceResamplingApplicable(std::uint32_t samplingRate) const {
    if (!GetForceResamplingRateEnableFlag()) {
        return false;
    }
    switch (forceResamplingConditions_) {
        case ForceResamplingRateApplicableConditionsType::All:
            return true;
        case ForceResamplingRateApplicableConditionsType::HigherThanForceResamplingRate:
            return samplingRate > GetForceResamplingRate();
    }
    return false;
}
