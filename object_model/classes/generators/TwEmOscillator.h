#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/enumerations/SharedEnumerations.h"

// One oscillator (wave shape, frequency, on/off); a child of a material sound generator, which
// plays its first oscillator child.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmOscillator : public TwEmBase {
public:
    using OscillatorWaveType = Vyrco::Zqv2::VyrTonweave::TwObjects::OscillatorWaveType;

    // Enabled sine at 440 Hz.
    TwEmOscillator();
    TwEmOscillator(const TwEmOscillator& other);
    TwEmOscillator& operator=(const TwEmOscillator& other);
    ~TwEmOscillator() override;

    VYR_EM_CLASS_IDENTITY(TwEmOscillator)

    const bool& GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    const OscillatorWaveType& GetWave() const { return wave_; }
    void SetWave(OscillatorWaveType wave) { wave_ = wave; }
    // Hertz.
    const float& GetFrequency() const { return frequency_; }
    void SetFrequency(float frequency) { frequency_ = frequency; }

private:
    bool enabled_ = true;
    OscillatorWaveType wave_ = OscillatorWaveType::Sine;
    float frequency_ = 440.0f;
};
