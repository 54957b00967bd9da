#pragma once

#include <cstdint>

#include "object_model/classes/effects/EffectMembers.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"

// The dynamics effects of a bus. The compressor and the limiter are renderer effects that keep their
// fields also as a parameter list (UpdateParametersFromFields builds it, ApplyParametersToFields reads
// it back); the amplitude analyser, the bit crusher and the distortion are plain effects whose fields
// the build reads directly. All are made by "VYRKIT".

// Compressor ("Compressor"): threshold, ratio, times, make-up gain, surround link and a side-chain
// filter. List of 10 entries: Threshold, Ratio, AttackTime, ReleaseTime, Gain, SurroundLink, EqType,
// Frequency, Q, Bypass.
class TwEmDspFxComp : public TwEmDspFxCustomPluginOskel {
public:
    enum class EqType : std::int32_t { Off = 0, LowPass = 1, HiPass = 2, BandPass = 3, Notch = 4 };

    TwEmDspFxComp();
    TwEmDspFxComp(const TwEmDspFxComp& other);
    TwEmDspFxComp& operator=(const TwEmDspFxComp& other);
    ~TwEmDspFxComp() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxComp)
    // Builds the list from the fields and stores it (which reads it back: fields are clamped to their
    // ranges and rounded as a side effect). True.
    bool UpdateParametersFromFields() override;
    // Reads the stored list into the fields by entry name. True.
    bool ApplyParametersToFields() override;

    VYR_EFFECT_FIELD(float, Threshold, -12.5f)
    VYR_EFFECT_FIELD(float, Ratio, 1.5f)
    VYR_EFFECT_FIELD(float, AttackTime, 10.0f)
    VYR_EFFECT_FIELD(float, ReleaseTime, 48.0f)
    VYR_EFFECT_FIELD(float, Gain, 4.0f)
    VYR_EFFECT_FIELD(float, SurroundLink, 1.0f)
    VYR_EFFECT_FIELD(EqType, EqType, EqType::Off)
    VYR_EFFECT_FIELD(float, Frequency, 8000.0f)
    VYR_EFFECT_FIELD(float, Q, 0.6f)
};

// Limiter ("Limiter"). List of 7 entries: LimiterType, Threshold, AttackTime, ReleaseTime, Gain,
// SurroundLink, Bypass.
class TwEmDspFxLimiter : public TwEmDspFxCustomPluginOskel {
public:
    enum class LimiterType : std::int32_t { Peak = 0, RMS = 1 };

    TwEmDspFxLimiter();
    TwEmDspFxLimiter(const TwEmDspFxLimiter& other);
    TwEmDspFxLimiter& operator=(const TwEmDspFxLimiter& other);
    ~TwEmDspFxLimiter() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxLimiter)
    bool UpdateParametersFromFields() override;
    bool ApplyParametersToFields() override;

    VYR_EFFECT_FIELD(LimiterType, LimiterType, LimiterType::Peak)
    VYR_EFFECT_FIELD(float, Threshold, -6.0f)
    VYR_EFFECT_FIELD(float, AttackTime, 10.0f)
    VYR_EFFECT_FIELD(float, ReleaseTime, 48.0f)
    VYR_EFFECT_FIELD(float, Gain, 0.0f)
    VYR_EFFECT_FIELD(float, SurroundLink, 1.0f)
};

// Amplitude analyser ("AmplitudeAnalyzer").
class TwEmDspFxAmplitudeAnalyzer : public TwEmDspFxBase {
public:
    enum class ConfigDetectionMode : std::int32_t { Max = 0, Sum = 1 };

    TwEmDspFxAmplitudeAnalyzer();
    TwEmDspFxAmplitudeAnalyzer(const TwEmDspFxAmplitudeAnalyzer& other);
    TwEmDspFxAmplitudeAnalyzer& operator=(const TwEmDspFxAmplitudeAnalyzer& other);
    ~TwEmDspFxAmplitudeAnalyzer() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxAmplitudeAnalyzer)

    VYR_EFFECT_FIELD(ConfigDetectionMode, ConfigDetectionMode, ConfigDetectionMode::Max)
};

// Bit crusher ("BitCrusher").
class TwEmDspFxBitCrusher : public TwEmDspFxBase {
public:
    TwEmDspFxBitCrusher();
    TwEmDspFxBitCrusher(const TwEmDspFxBitCrusher& other);
    TwEmDspFxBitCrusher& operator=(const TwEmDspFxBitCrusher& other);
    ~TwEmDspFxBitCrusher() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxBitCrusher)

    VYR_EFFECT_FIELD(float, Drive, 3.0f)
    VYR_EFFECT_FIELD(std::int32_t, Bits, 8)
    VYR_EFFECT_FIELD(float, DownSampling, 1.0f)
    VYR_EFFECT_FIELD(float, DryMix, 0.71f)
    VYR_EFFECT_FIELD(float, WetMix, 0.71f)
    VYR_EFFECT_FIELD(float, Gain, 0.0f)
};

// Distortion ("Distortion").
class TwEmDspFxDistortion : public TwEmDspFxBase {
public:
    TwEmDspFxDistortion();
    TwEmDspFxDistortion(const TwEmDspFxDistortion& other);
    TwEmDspFxDistortion& operator=(const TwEmDspFxDistortion& other);
    ~TwEmDspFxDistortion() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxDistortion)

    VYR_EFFECT_FIELD(float, Drive, 24.0f)
    VYR_EFFECT_FIELD(float, DryMix, 0.0f)
    VYR_EFFECT_FIELD(float, WetMix, 1.0f)
    VYR_EFFECT_FIELD(float, Gain, 0.0f)
};
