#pragma once

#include "object_model/classes/waveforms/TwEmCueSynthWaveformParameterBase.h"
#include "object_model/enumerations/SharedEnumerations.h"

// Fade-in at the start and fade-out at the end of a waveform region (a child of the region).
// Times are milliseconds.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmCueSynthWaveformFade : public TwEmCueSynthWaveformParameterBase {
public:
    using CurveType = Vyrco::Zqv2::VyrTonweave::TwObjects::CurveType;

    // One side of the fade: time, curve type, curve strength.
    struct FadeParameter {
        double time = 0.0;
        CurveType curveType = CurveType::Linear;
        double curveStrength = 1.0;
    };

    // Zero-length fades; fade-in RapidStartSlowEnd, fade-out SlowStartRapidEnd; strengths 1.0.
    TwEmCueSynthWaveformFade();
    TwEmCueSynthWaveformFade(const TwEmCueSynthWaveformFade& other);
    TwEmCueSynthWaveformFade& operator=(const TwEmCueSynthWaveformFade& other);
    ~TwEmCueSynthWaveformFade() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthWaveformFade)
    VYR_EM_CLASS_PREDICATES

    const double& GetFadeInTime() const { return fadeIn_.time; }
    void SetFadeInTime(double time) { fadeIn_.time = time; }
    const CurveType& GetFadeInCurveType() const { return fadeIn_.curveType; }
    void SetFadeInCurveType(const CurveType& type) { fadeIn_.curveType = type; }
    const double& GetFadeInCurveStrength() const { return fadeIn_.curveStrength; }
    void SetFadeInCurveStrength(double strength) { fadeIn_.curveStrength = strength; }
    const double& GetFadeOutTime() const { return fadeOut_.time; }
    void SetFadeOutTime(double time) { fadeOut_.time = time; }
    const CurveType& GetFadeOutCurveType() const { return fadeOut_.curveType; }
    void SetFadeOutCurveType(const CurveType& type) { fadeOut_.curveType = type; }
    const double& GetFadeOutCurveStrength() const { return fadeOut_.curveStrength; }
    void SetFadeOutCurveStrength(double strength) { fadeOut_.curveStrength = strength; }

    // Copies of one side; the setters replace all three members of that side.
    FadeParameter GetFadeIn() const { return fadeIn_; }
    void SetFadeIn(const FadeParameter& fade) { fadeIn_ = fade; }
    FadeParameter GetFadeOut() const { return fadeOut_; }
    void SetFadeOut(const FadeParameter& fade) { fadeOut_ = fade; }

private:
    FadeParameter fadeIn_{0.0, CurveType::RapidStartSlowEnd, 1.0};
    FadeParameter fadeOut_{0.0, CurveType::SlowStartRapidEnd, 1.0};
};
