#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmOscillator;

// A material whose sound is that of its first oscillator child. Its wave shape and frequency are
// views onto that child; like every material it carries encode parameters, with defaults of its own.
// Threads: GetWave and GetFrequency keep the value read from the child in a cache, written only when
// it changes (under the shared cache lock), so build workers may read an unchanging tree concurrently.
class TwEmMaterialSoundGenerator : public TwEmMaterial {
public:
    using OscillatorWaveType = Vyrco::Zqv2::VyrTonweave::TwObjects::OscillatorWaveType;

    // Enabled; encode defaults: every enumeration Default except input channels AllChannels, batch
    // conversion on, prefetch 100, no cut-off, no resampling, loop off (type Loop, 0 to 0), volume 1.
    TwEmMaterialSoundGenerator();
    TwEmMaterialSoundGenerator(const TwEmMaterialSoundGenerator& other);
    TwEmMaterialSoundGenerator& operator=(const TwEmMaterialSoundGenerator& other);
    ~TwEmMaterialSoundGenerator() override;

    VYR_EM_CLASS_IDENTITY(TwEmMaterialSoundGenerator)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES

    const bool& GetEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // The first oscillator child's wave; None when there is no oscillator child.
    const OscillatorWaveType& GetWave() const;
    // Gives the first oscillator child the wave; nothing happens without an oscillator child.
    void SetWave(OscillatorWaveType wave);
    // The first oscillator child's frequency; 0.0 when there is no oscillator child.
    const float& GetFrequency() const;
    // Gives the first oscillator child the frequency; nothing happens without an oscillator child.
    void SetFrequency(float frequency);
    // The index-th child of exactly the class TwEmOscillator (other children are not counted); null
    // when there are fewer. The tree keeps ownership.
    TwEmOscillator* GetOscillator(int32_t index) const;

    // The own member (0 unless copied in), not "ReloopEnd" minus "ReloopStart".
    const int64_t& GetReloopDuration() const override;

private:
    bool enabled_ = true;
    mutable OscillatorWaveType wave_ = OscillatorWaveType::Sine;
    mutable float frequency_ = 440.0f;
    int64_t reloopDuration_ = 0;
};
