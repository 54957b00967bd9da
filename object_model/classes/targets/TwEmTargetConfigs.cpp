#include "object_model/classes/targets/TwEmTargetConfigs.h"

namespace {

using EncodeType = TwEmWaveformEncodeParamCommon::EncodeType;
using DownMixMode = TwEmWaveformEncodeParamCommon::DownMixMode;

constexpr EncodeType kKlq = EncodeType::KLQ;
constexpr EncodeType kZqv = EncodeType::ZQV;
constexpr EncodeType kAacM4a = EncodeType::AAC_M4A;

void SetAllUniqueEncodeTypes(TwEmTargetConfigBase& target, EncodeType type) {
    target.SetTargetUniqueEncodeType1(type);
    target.SetTargetUniqueEncodeType2(type);
    target.SetTargetUniqueEncodeType3(type);
    target.SetTargetUniqueEncodeType4(type);
    target.SetTargetUniqueEncodeType5(type);
    target.SetTargetUniqueEncodeType6(type);
    target.SetTargetUniqueEncodeType7(type);
    target.SetTargetUniqueEncodeType8(type);
}

// The console targets: KLQ in memory and streamed, forced resampling to 48000 Hz.
void SetConsoleDefaults(TwEmTargetConfigBase& target) {
    target.SetEncodeType(kKlq);
    target.SetEncodeTypeStm(kKlq);
    target.SetForceResamplingRate(48000);
}

}  // namespace

#define VYR_TARGET_CONFIG_COPY(ClassName, BaseName)                    \
    ClassName::ClassName(const ClassName& other) = default;            \
    ClassName& ClassName::operator=(const ClassName& other) = default; \
    ClassName::~ClassName() = default;                                 \
    VYR_EM_CLASS_IDENTITY_IMPL(ClassName, BaseName)                    \
    VYR_EM_CLASS_PREDICATES_IMPL(ClassName, true, true, true, true)

TwEmTargetConfigPc::TwEmTargetConfigPc() {
    SetConsoleDefaults(*this);
}
VYR_TARGET_CONFIG_COPY(TwEmTargetConfigPc, "PC")
bool TwEmTargetConfigPc::CanUseSpeakerSetting() const {
    return true;
}

TwEmTargetConfigPs4::TwEmTargetConfigPs4() {
    SetConsoleDefaults(*this);
    // The same value the base sets; stored again because this class describes the fields again.
    SetAllUniqueEncodeTypes(*this, kKlq);
}
VYR_TARGET_CONFIG_COPY(TwEmTargetConfigPs4, "PS4_PS5")

TwEmTargetConfigSwitch::TwEmTargetConfigSwitch() {
    SetConsoleDefaults(*this);
    SetAllUniqueEncodeTypes(*this, kKlq);
}
VYR_TARGET_CONFIG_COPY(TwEmTargetConfigSwitch, "Switch")

TwEmTargetConfigXboxOne::TwEmTargetConfigXboxOne() {
    SetConsoleDefaults(*this);
    SetAllUniqueEncodeTypes(*this, kKlq);
}
VYR_TARGET_CONFIG_COPY(TwEmTargetConfigXboxOne, "Xbox_One_Series")

TwEmTargetConfigAndroid::TwEmTargetConfigAndroid() {
    SetKlqmxPlaybackRate(44100);
    SetForceResamplingRateEnableFlag(true);
    SetForceResamplingRate(44100);
    SetDownMixMode(DownMixMode::StereoDownMix);
}
VYR_TARGET_CONFIG_COPY(TwEmTargetConfigAndroid, "Android")

TwEmTargetConfigiPhone::TwEmTargetConfigiPhone() {
    SetKlqmxPlaybackRate(44100);
    SetForceResamplingRateEnableFlag(false);
    SetForceResamplingRate(22050);
    SetDownMixMode(DownMixMode::StereoDownMix);
}
VYR_TARGET_CONFIG_COPY(TwEmTargetConfigiPhone, "iPhone")

TwEmTargetConfigMacOSX::TwEmTargetConfigMacOSX() = default;
VYR_TARGET_CONFIG_COPY(TwEmTargetConfigMacOSX, "MacOSX")

TwEmTargetConfigWebGl::TwEmTargetConfigWebGl() {
    SetStreamType(static_cast<TwEmWaveformEncodeParamCommon::StreamType>(1));
    SetEncodeType(kAacM4a);
    SetEncodeTypeStm(kAacM4a);
    SetAllUniqueEncodeTypes(*this, kAacM4a);
}
VYR_TARGET_CONFIG_COPY(TwEmTargetConfigWebGl, "WebGL")

TwEmTargetConfigPublic::TwEmTargetConfigPublic() {
    SetEncodeType(kZqv);
    SetEncodeTypeStm(kKlq);
    SetKlqmxPlaybackRate(32000);
    SetForceResamplingRateEnableFlag(false);
    SetForceResamplingRate(32000);
    SetEncryptionKeyType(static_cast<Vyrco::Zqv2::VyrTonweave::TwObjects::EncryptionKeyType>(0));
    SetKeyCode(0);
    SetDownMixMode(DownMixMode::StereoDownMix);
}
VYR_TARGET_CONFIG_COPY(TwEmTargetConfigPublic, "Public")
bool TwEmTargetConfigPublic::CanUseSpeakerSetting() const {
    return true;
}

#undef VYR_TARGET_CONFIG_COPY
