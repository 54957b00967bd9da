#pragma once

#include <cstdint>

#include "object_model/classes/effects/EffectMembers.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"

// Plain effects of a bus whose fields the build reads directly: delays, modulation and pitch,
// headphone surround, mid-side and the bus buffer pool. All are made by "VYRKIT".
//
// IsBypassField answers true for the keys whose value is common to a DSP setting and all its snapshots
// (an edit of one applies to the same effect in every snapshot): "Bypass" and each class's
// configuration keys named below.

// Single delay ("Delay"). The delay time may not exceed the configured maximum ("ConfigMaxDelayTime",
// common to all snapshots).
class TwEmDspFxDelay : public TwEmDspFxBase {
public:
    TwEmDspFxDelay();
    TwEmDspFxDelay(const TwEmDspFxDelay& other);
    TwEmDspFxDelay& operator=(const TwEmDspFxDelay& other);
    ~TwEmDspFxDelay() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxDelay)
    // 1 for a "ConfigMaxDelayTime" below the current "DelayTime", a "DelayTime" above the current
    // "ConfigMaxDelayTime", or a value that is not a number; equal values pass. Never throws.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    // "ConfigMaxDelayTime" and "Bypass".
    bool IsBypassField(const std::string& key) const override;

    VYR_EFFECT_FIELD(float, ConfigMaxDelayTime, 1000.0f)
    VYR_EFFECT_FIELD(float, DelayTime, 50.0f)
};

// Echo with feedback ("Echo"): the delay rules of TwEmDspFxDelay.
class TwEmDspFxEcho : public TwEmDspFxBase {
public:
    TwEmDspFxEcho();
    TwEmDspFxEcho(const TwEmDspFxEcho& other);
    TwEmDspFxEcho& operator=(const TwEmDspFxEcho& other);
    ~TwEmDspFxEcho() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxEcho)
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    bool IsBypassField(const std::string& key) const override;

    VYR_EFFECT_FIELD(float, ConfigMaxDelayTime, 1000.0f)
    VYR_EFFECT_FIELD(float, DelayTime, 50.0f)
    VYR_EFFECT_FIELD(float, FeedbackGain, 0.3f)
};

// Four-tap delay ("MultiTapDelay"). The elevation angles exist only in module version 2: they are
// neither editable nor visible before. "ModuleVersion" and "ConfigMaxDelayTime" are common to all
// snapshots.
class TwEmDspFxMultiTapDelay : public TwEmDspFxBase {
public:
    enum class MODULE_VERSION : std::int32_t { Version1 = 1, Version2 = 2 };

    TwEmDspFxMultiTapDelay();
    TwEmDspFxMultiTapDelay(const TwEmDspFxMultiTapDelay& other);
    TwEmDspFxMultiTapDelay& operator=(const TwEmDspFxMultiTapDelay& other);
    ~TwEmDspFxMultiTapDelay() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxMultiTapDelay)
    bool IsFieldEditable(const std::string& key) const override;
    bool IsFieldVisible(const std::string& key) const override;
    bool IsBypassField(const std::string& key) const override;

    VYR_EFFECT_FIELD(MODULE_VERSION, ModuleVersion, MODULE_VERSION::Version1)
    VYR_EFFECT_FIELD(float, Tap1PanElevationAngle, 0.0f)
    VYR_EFFECT_FIELD(float, Tap2PanElevationAngle, 0.0f)
    VYR_EFFECT_FIELD(float, Tap3PanElevationAngle, 0.0f)
    VYR_EFFECT_FIELD(float, Tap4PanElevationAngle, 0.0f)
    VYR_EFFECT_FIELD(float, ConfigMaxDelayTime, 200.0f)
    VYR_EFFECT_FIELD(float, Tap1DelayTime, 20.0f)
    VYR_EFFECT_FIELD(float, Tap1Level, 1.0f)
    VYR_EFFECT_FIELD(float, Tap1Pan3dAngle, -30.0f)
    VYR_EFFECT_FIELD(float, Tap1FeedbackGain, 0.0f)
    VYR_EFFECT_FIELD(float, Tap2DelayTime, 40.0f)
    VYR_EFFECT_FIELD(float, Tap2Level, 1.0f)
    VYR_EFFECT_FIELD(float, Tap2Pan3dAngle, 30.0f)
    VYR_EFFECT_FIELD(float, Tap2FeedbackGain, 0.0f)
    VYR_EFFECT_FIELD(float, Tap3DelayTime, 60.0f)
    VYR_EFFECT_FIELD(float, Tap3Level, 1.0f)
    VYR_EFFECT_FIELD(float, Tap3Pan3dAngle, -120.0f)
    VYR_EFFECT_FIELD(float, Tap3FeedbackGain, 0.0f)
    VYR_EFFECT_FIELD(float, Tap4DelayTime, 80.0f)
    VYR_EFFECT_FIELD(float, Tap4Level, 1.0f)
    VYR_EFFECT_FIELD(float, Tap4Pan3dAngle, 120.0f)
    VYR_EFFECT_FIELD(float, Tap4FeedbackGain, 0.0f)

    // The pan angle of each tap under the name the field rows use ("Tap1Pan3dAngle" is stored as the
    // pan angle); the same member as the Pan3dAngle accessors.
    const float& GetTap1PanAngle() const { return GetTap1Pan3dAngle(); }
    void SetTap1PanAngle(float angle) { SetTap1Pan3dAngle(angle); }
    const float& GetTap2PanAngle() const { return GetTap2Pan3dAngle(); }
    void SetTap2PanAngle(float angle) { SetTap2Pan3dAngle(angle); }
    const float& GetTap3PanAngle() const { return GetTap3Pan3dAngle(); }
    void SetTap3PanAngle(float angle) { SetTap3Pan3dAngle(angle); }
    const float& GetTap4PanAngle() const { return GetTap4Pan3dAngle(); }
    void SetTap4PanAngle(float angle) { SetTap4Pan3dAngle(angle); }
};

// Chorus ("Chorus"). The delay time may not exceed the configured maximum ("ConfigMaxDelayTime",
// common to all snapshots).
class TwEmDspFxChorus : public TwEmDspFxBase {
public:
    TwEmDspFxChorus();
    TwEmDspFxChorus(const TwEmDspFxChorus& other);
    TwEmDspFxChorus& operator=(const TwEmDspFxChorus& other);
    ~TwEmDspFxChorus() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxChorus)
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    bool IsBypassField(const std::string& key) const override;

    VYR_EFFECT_FIELD(float, ConfigMaxDelayTime, 30.0f)
    VYR_EFFECT_FIELD(float, DelayTime, 20.0f)
    VYR_EFFECT_FIELD(float, Rate, 1.0f)
    VYR_EFFECT_FIELD(float, ChorusDepth, 0.1f)
    VYR_EFFECT_FIELD(float, Feedback, 0.0f)
    VYR_EFFECT_FIELD(float, DryMix, 0.71f)
    VYR_EFFECT_FIELD(float, WetMix1, 0.71f)
    VYR_EFFECT_FIELD(float, WetMix2, 0.71f)
    VYR_EFFECT_FIELD(float, WetMix3, 0.71f)
};

// Flanger ("Flanger").
class TwEmDspFxFlanger : public TwEmDspFxBase {
public:
    TwEmDspFxFlanger();
    TwEmDspFxFlanger(const TwEmDspFxFlanger& other);
    TwEmDspFxFlanger& operator=(const TwEmDspFxFlanger& other);
    ~TwEmDspFxFlanger() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxFlanger)

    VYR_EFFECT_FIELD(float, DelayTime, 5.0f)
    VYR_EFFECT_FIELD(float, Rate, 1.0f)
    VYR_EFFECT_FIELD(float, FlangerDepth, 0.1f)
    VYR_EFFECT_FIELD(float, Feedback, 0.0f)
    VYR_EFFECT_FIELD(float, DryMix, 0.71f)
    VYR_EFFECT_FIELD(float, WetMix, 0.71f)
};

// Phaser ("Phaser"). Never stores fewer than four stages.
class TwEmDspFxPhaser : public TwEmDspFxBase {
public:
    enum class Stages : std::int32_t {
        Stages2 = 2,
        Stages4 = 4,
        Stages6 = 6,
        Stages8 = 8,
        Stages10 = 10,
        Stages12 = 12,
    };

    TwEmDspFxPhaser();
    TwEmDspFxPhaser(const TwEmDspFxPhaser& other);
    TwEmDspFxPhaser& operator=(const TwEmDspFxPhaser& other);
    ~TwEmDspFxPhaser() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxPhaser)

    const Stages& GetStages() const { return stages_; }
    // Stores Stages4 for any value below 4, otherwise the value unchanged.
    void SetStages(Stages stages);

    VYR_EFFECT_FIELD(float, LfoDepth, 0.5f)
    VYR_EFFECT_FIELD(float, Rate, 1.0f)
    VYR_EFFECT_FIELD(float, Feedback, 0.0f)
    VYR_EFFECT_FIELD(float, DryMix, 0.71f)
    VYR_EFFECT_FIELD(float, WetMix, 0.71f)

private:
    Stages stages_ = Stages::Stages8;
};

// Pitch shifter ("PitchShifter"). Mode, window width and overlap configure the effect instance and are
// common to all snapshots.
class TwEmDspFxPitchShifter : public TwEmDspFxBase {
public:
    enum class PitchShiftMode : std::int32_t { Music = 0, Vocal = 1, SE = 2, Speech = 3 };
    enum class WindowWidthType : std::int32_t {
        WindowWidthType_128 = 0,
        WindowWidthType_256 = 1,
        WindowWidthType_512 = 2,
        WindowWidthType_1024 = 3,
        WindowWidthType_2048 = 4,
    };
    enum class OverlapType : std::int32_t {
        EnumOverlapType_1 = 0,
        EnumOverlapType_2 = 1,
        EnumOverlapType_4 = 2,
        EnumOverlapType_8 = 3,
    };

    TwEmDspFxPitchShifter();
    TwEmDspFxPitchShifter(const TwEmDspFxPitchShifter& other);
    TwEmDspFxPitchShifter& operator=(const TwEmDspFxPitchShifter& other);
    ~TwEmDspFxPitchShifter() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxPitchShifter)
    // "WindowWidth", "Overlap", "PitchShiftMode" and "Bypass".
    bool IsBypassField(const std::string& key) const override;

    VYR_EFFECT_FIELD(float, PitchShift, 700.0f)
    VYR_EFFECT_FIELD(PitchShiftMode, PitchShiftMode, PitchShiftMode::Music)
    VYR_EFFECT_FIELD(float, FormantShift, 0.0f)
    VYR_EFFECT_FIELD(WindowWidthType, WindowWidth, WindowWidthType::WindowWidthType_1024)
    VYR_EFFECT_FIELD(OverlapType, Overlap, OverlapType::EnumOverlapType_4)
};

// Headphone virtual surround ("HeadphoneVirtualSurround"). The two switches are common to all snapshots.
class TwEmDspFxHeadphoneVirtualSurround : public TwEmDspFxBase {
public:
    TwEmDspFxHeadphoneVirtualSurround();
    TwEmDspFxHeadphoneVirtualSurround(const TwEmDspFxHeadphoneVirtualSurround& other);
    TwEmDspFxHeadphoneVirtualSurround& operator=(const TwEmDspFxHeadphoneVirtualSurround& other);
    ~TwEmDspFxHeadphoneVirtualSurround() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxHeadphoneVirtualSurround)
    // "CenterBypass", "OutputLFE" and "Bypass".
    bool IsBypassField(const std::string& key) const override;

    VYR_EFFECT_FIELD(float, Gain, 0.0f)
    VYR_EFFECT_FIELD(float, Balance, 0.0f)
    VYR_EFFECT_FIELD(DspFxBypassType, CenterBypass, DspFxBypassType::Off)
    VYR_EFFECT_FIELD(DspFxBypassType, OutputLFE, DspFxBypassType::Off)
};

// Mid-side processor ("MidSide").
class TwEmDspFxMidSide : public TwEmDspFxBase {
public:
    TwEmDspFxMidSide();
    TwEmDspFxMidSide(const TwEmDspFxMidSide& other);
    TwEmDspFxMidSide& operator=(const TwEmDspFxMidSide& other);
    ~TwEmDspFxMidSide() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxMidSide)

    VYR_EFFECT_FIELD(float, MiddleGain, 0.0f)
    VYR_EFFECT_FIELD(float, SideGain, 0.0f)
    VYR_EFFECT_FIELD(float, OutputGain, 0.0f)
};

// Bus buffer pool ("BusBufferPool"): no settings, identified by its effect name alone.
class TwEmDspFxBusBufferPool : public TwEmDspFxBase {
public:
    TwEmDspFxBusBufferPool();
    TwEmDspFxBusBufferPool(const TwEmDspFxBusBufferPool& other);
    TwEmDspFxBusBufferPool& operator=(const TwEmDspFxBusBufferPool& other);
    ~TwEmDspFxBusBufferPool() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxBusBufferPool)
};
