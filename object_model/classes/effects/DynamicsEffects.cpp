#include "object_model/classes/effects/DynamicsEffects.h"

#include "object_model/classes/effects/EffectParameterList.h"

namespace {

constexpr const char* kVendor = "VYRKIT";

const ParameterRow<TwEmDspFxComp> kCompRows[] = {
    VYR_PARAM_FLOAT_ROW(TwEmDspFxComp, Threshold, Linear, -96.0f, 0.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxComp, Ratio, Log, 1.0f, 10000.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxComp, AttackTime, Linear, 0.0f, 3000.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxComp, ReleaseTime, Linear, 0.0f, 50000.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxComp, Gain, Linear, -96.0f, 48.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxComp, SurroundLink, Raw, 0.0f, 0.0f, 0),
    VYR_PARAM_ENUM_ROW(TwEmDspFxComp, EqType, TwEmDspFxComp::EqType, Linear, 4.0f),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxComp, Frequency, Log, 24.0f, 24000.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxComp, Q, Log, 0.01f, 10.0f, 2),
    VYR_PARAM_BYPASS_ROW(TwEmDspFxComp),
};

const ParameterRow<TwEmDspFxLimiter> kLimiterRows[] = {
    VYR_PARAM_ENUM_ROW(TwEmDspFxLimiter, LimiterType, TwEmDspFxLimiter::LimiterType, Step, 1.0f),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxLimiter, Threshold, Linear, -96.0f, 0.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxLimiter, AttackTime, Linear, 0.0f, 3000.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxLimiter, ReleaseTime, Linear, 0.0f, 50000.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxLimiter, Gain, Linear, -96.0f, 48.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxLimiter, SurroundLink, Raw, 0.0f, 0.0f, 0),
    VYR_PARAM_BYPASS_ROW(TwEmDspFxLimiter),
};

}  // namespace

TwEmDspFxComp::TwEmDspFxComp() {
    SetEffectName("Compressor");
}
TwEmDspFxComp::TwEmDspFxComp(const TwEmDspFxComp& other) = default;
TwEmDspFxComp& TwEmDspFxComp::operator=(const TwEmDspFxComp& other) = default;
TwEmDspFxComp::~TwEmDspFxComp() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxComp, "Compressor")

bool TwEmDspFxComp::UpdateParametersFromFields() {
    SetParameters(BuildParameterList(*this, kCompRows));
    return true;
}
bool TwEmDspFxComp::ApplyParametersToFields() {
    ApplyParameterList(*this, kCompRows, GetParameters());
    return true;
}

TwEmDspFxLimiter::TwEmDspFxLimiter() {
    SetEffectName("Limiter");
}
TwEmDspFxLimiter::TwEmDspFxLimiter(const TwEmDspFxLimiter& other) = default;
TwEmDspFxLimiter& TwEmDspFxLimiter::operator=(const TwEmDspFxLimiter& other) = default;
TwEmDspFxLimiter::~TwEmDspFxLimiter() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxLimiter, "Limiter")

bool TwEmDspFxLimiter::UpdateParametersFromFields() {
    SetParameters(BuildParameterList(*this, kLimiterRows));
    return true;
}
bool TwEmDspFxLimiter::ApplyParametersToFields() {
    ApplyParameterList(*this, kLimiterRows, GetParameters());
    return true;
}

#define VYR_PLAIN_EFFECT_IMPL(ClassName, EffectName)                   \
    ClassName::ClassName() {                                           \
        SetVendorName(kVendor);                                        \
        SetEffectName(EffectName);                                     \
    }                                                                  \
    ClassName::ClassName(const ClassName& other) = default;            \
    ClassName& ClassName::operator=(const ClassName& other) = default; \
    ClassName::~ClassName() = default;                                 \
    VYR_EM_CLASS_IDENTITY_IMPL(ClassName, EffectName)

VYR_PLAIN_EFFECT_IMPL(TwEmDspFxAmplitudeAnalyzer, "AmplitudeAnalyzer")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxBitCrusher, "BitCrusher")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxDistortion, "Distortion")
