#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/effects/EffectMembers.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"

// Filter effects whose fields the build reads directly. The band-pass and biquad filters hold each
// cut-off as a position 0 … 1 on a logarithmic scale from 24 Hz to 24000 Hz and offer the frequency in
// Hz as a second field: reading it computes the whole-number frequency of the position (and keeps it),
// writing it stores the position of the given frequency.

// Position of a frequency on the 24 … 24000 Hz scale: 0 at or below 24 Hz, 1 at or above 24000 Hz,
// positions within 2^-16 of either end snapped to it. Any thread.
float FrequencyToScalePosition(float frequency);
// Frequency of a position, rounded half away from zero to whole Hz (24 Hz at or below 2^-16, 24000 Hz
// at or above 1 - 2^-16). Any thread.
float ScalePositionToFrequency(float position);

// Band-pass filter ("Bandpass"). Its lower edge may not rise above its upper edge.
class TwEmDspFxBandpass : public TwEmDspFxBase {
public:
    TwEmDspFxBandpass();
    TwEmDspFxBandpass(const TwEmDspFxBandpass& other);
    TwEmDspFxBandpass& operator=(const TwEmDspFxBandpass& other);
    ~TwEmDspFxBandpass() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxBandpass)
    // "BandPassHiFreq": 1 below the lower edge in Hz; "BandPassLowFreq": 1 above the upper edge in Hz
    // (each refreshes the other edge's Hz value first); 1 for a value that is not a number; equal edges
    // pass. Every other key the base answer. Never throws.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;

    VYR_EFFECT_FIELD(float, BandPassHi, 1.0f)
    VYR_EFFECT_FIELD(float, BandPassLow, 0.0f)
    const float& GetBandPassHiFreq() const;
    void SetBandPassHiFreq(float frequency);
    const float& GetBandPassLowFreq() const;
    void SetBandPassLowFreq(float frequency);

private:
    mutable float bandPassHiFreq_ = 24000.0f;
    mutable float bandPassLowFreq_ = 24.0f;
};

// Single biquad filter ("Biquad").
class TwEmDspFxBiquad : public TwEmDspFxBase {
public:
    enum class BiquadType : std::int32_t {
        LowPass = 0,
        HiPass = 1,
        Notch = 2,
        LowShelf = 3,
        HiSelf = 4,
        PeaqingEQ = 5
    };

    TwEmDspFxBiquad();
    TwEmDspFxBiquad(const TwEmDspFxBiquad& other);
    TwEmDspFxBiquad& operator=(const TwEmDspFxBiquad& other);
    ~TwEmDspFxBiquad() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxBiquad)

    VYR_EFFECT_FIELD(BiquadType, BiquadType, BiquadType::LowPass)
    VYR_EFFECT_FIELD(float, BiquadCof, 1.0f)
    VYR_EFFECT_FIELD(float, BiquadQ, 1.0f)
    VYR_EFFECT_FIELD(float, BiquadGain, 1.0f)
    const float& GetBiquadFreq() const;
    void SetBiquadFreq(float frequency);

private:
    mutable float biquadFreq_ = 24000.0f;
};

// Three-band equaliser ("3-BandsEQ").
class TwEmDspFxEQ : public TwEmDspFxBase {
public:
    enum class EqType : std::int32_t { LowShelf = 0, HiSelf = 1, PeaqingEQ = 2 };

    TwEmDspFxEQ();
    TwEmDspFxEQ(const TwEmDspFxEQ& other);
    TwEmDspFxEQ& operator=(const TwEmDspFxEQ& other);
    ~TwEmDspFxEQ() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxEQ)

    VYR_EFFECT_FIELD(EqType, EqType1, EqType::LowShelf)
    VYR_EFFECT_FIELD(float, Frequency1, 52.0f)
    VYR_EFFECT_FIELD(float, Q1, 0.71f)
    VYR_EFFECT_FIELD(float, Gain1, 0.0f)
    VYR_EFFECT_FIELD(EqType, EqType2, EqType::PeaqingEQ)
    VYR_EFFECT_FIELD(float, Frequency2, 940.0f)
    VYR_EFFECT_FIELD(float, Q2, 0.71f)
    VYR_EFFECT_FIELD(float, Gain2, 0.0f)
    VYR_EFFECT_FIELD(EqType, EqType3, EqType::HiSelf)
    VYR_EFFECT_FIELD(float, Frequency3, 9800.0f)
    VYR_EFFECT_FIELD(float, Q3, 0.71f)
    VYR_EFFECT_FIELD(float, Gain3, 0.0f)
};
