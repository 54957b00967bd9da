#include "object_model/classes/effects/FilterEffects.h"

#include <algorithm>
#include <cmath>

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/base/VariantReading.h"

using namespace Vyrco::Pelago;

namespace {

constexpr float kMinFrequency = 24.0f;
constexpr float kMaxFrequency = 24000.0f;
constexpr float kSnap = 1.0f / 65536.0f;

}  // namespace

float FrequencyToScalePosition(float frequency) {
    if (!(frequency < kMaxFrequency)) {
        return 1.0f;
    }
    if (frequency <= kMinFrequency) {
        return 0.0f;
    }
    const float lnMin = std::log(kMinFrequency);
    const float t = (std::log(frequency) / lnMin - 1.0f) / (std::log(kMaxFrequency) / lnMin - 1.0f);
    if (t >= 1.0f - kSnap) {
        return 1.0f;
    }
    if (t <= kSnap) {
        return 0.0f;
    }
    return t;
}

float ScalePositionToFrequency(float position) {
    float frequency = 0.0f;
    if (position <= kSnap) {
        frequency = kMinFrequency;
    } else if (position >= 1.0f - kSnap) {
        frequency = kMaxFrequency;
    } else {
        const float lnMin = std::log(kMinFrequency);
        const float exponent = 1.0f + position * (std::log(kMaxFrequency) / lnMin - 1.0f);
        frequency = std::clamp(std::pow(kMinFrequency, exponent), kMinFrequency, kMaxFrequency);
    }
    return std::round(frequency);
}

#define VYR_PLAIN_EFFECT_IMPL(ClassName, EffectName)                   \
    ClassName::ClassName() {                                           \
        SetVendorName("VYRKIT");                                       \
        SetEffectName(EffectName);                                     \
    }                                                                  \
    ClassName::ClassName(const ClassName& other) = default;            \
    ClassName& ClassName::operator=(const ClassName& other) = default; \
    ClassName::~ClassName() = default;                                 \
    VYR_EM_CLASS_IDENTITY_IMPL(ClassName, EffectName)

VYR_PLAIN_EFFECT_IMPL(TwEmDspFxBandpass, "Bandpass")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxBiquad, "Biquad")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxEQ, "3-BandsEQ")

const float& TwEmDspFxBandpass::GetBandPassHiFreq() const {
    return StoreIfChanged(bandPassHiFreq_, ScalePositionToFrequency(GetBandPassHi()));
}
void TwEmDspFxBandpass::SetBandPassHiFreq(float frequency) {
    SetBandPassHi(FrequencyToScalePosition(frequency));
}
const float& TwEmDspFxBandpass::GetBandPassLowFreq() const {
    return StoreIfChanged(bandPassLowFreq_, ScalePositionToFrequency(GetBandPassLow()));
}
void TwEmDspFxBandpass::SetBandPassLowFreq(float frequency) {
    SetBandPassLow(FrequencyToScalePosition(frequency));
}

int TwEmDspFxBandpass::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    const bool isHi = key == "BandPassHiFreq";
    if (!isHi && key != "BandPassLowFreq") {
        return TwEmDspFxBase::ValidateFieldValue(key, value);
    }
    double proposed = 0.0;
    if (!TryReadDouble(value, proposed)) {
        return 1;
    }
    const auto frequency = static_cast<float>(proposed);
    if (isHi) {
        return frequency < GetBandPassLowFreq() ? 1 : 0;
    }
    return frequency > GetBandPassHiFreq() ? 1 : 0;
}

const float& TwEmDspFxBiquad::GetBiquadFreq() const {
    return StoreIfChanged(biquadFreq_, ScalePositionToFrequency(GetBiquadCof()));
}
void TwEmDspFxBiquad::SetBiquadFreq(float frequency) {
    SetBiquadCof(FrequencyToScalePosition(frequency));
}
