#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/cues/TwEmCueSynth.h"

class TwEmMaterialSoundGenerator;

// A region on a cue-synth timeline that plays a linked material sound generator for a given duration,
// with its own amplitude envelope (always enabled).
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmCueSynthSoundGenerator : public TwEmCueSynth {
public:
    // Member keys "Infinity" and "DesignatedDuration" (the type name keeps its stored spelling).
    enum class DrationType : int32_t {
        Infinity = 0,
        DesignatedDuration = 1,
    };

    // No material; a designated duration of 100 ms; volume 1, probability 100, 3D panning; a flat
    // linear envelope (zero times, sustain 1, strengths 1).
    TwEmCueSynthSoundGenerator();
    TwEmCueSynthSoundGenerator(const TwEmCueSynthSoundGenerator& other);
    TwEmCueSynthSoundGenerator& operator=(const TwEmCueSynthSoundGenerator& other);
    ~TwEmCueSynthSoundGenerator() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthSoundGenerator)
    VYR_EM_CLASS_PREDICATES

    // SoundGenerator (11), whatever the inherited setter stored.
    const SynthType& GetSynthType() const override;
    // True: the region's envelope always applies.
    const bool& GetEgEnableFlag() const override;
    // "BandPassHi" below the current "BandPassLow", or "BandPassLow" above the current "BandPassHi":
    // 1. Equal values and values that do not compare (NaN) pass; a value that is no number at all is
    // refused. Other keys: the TwEmBase answer (0). Never throws.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;

    // "LinkMaterial": not owned; copies share it.
    TwEmMaterialSoundGenerator* const& GetLinkMaterial() const { return linkMaterial_; }
    void SetLinkMaterial(TwEmMaterialSoundGenerator* material) { linkMaterial_ = material; }
    const DrationType& GetDurationType() const { return durationType_; }
    void SetDurationType(DrationType type) { durationType_ = type; }
    // Milliseconds.
    const double& GetDuration() const { return duration_; }
    void SetDuration(double duration) { duration_ = duration; }

private:
    SynthType generatorSynthType_ = SynthType::SoundGenerator;
    TwEmMaterialSoundGenerator* linkMaterial_ = nullptr;
    DrationType durationType_ = DrationType::DesignatedDuration;
    double duration_ = 100.0;
    bool generatorEgEnableFlag_ = true;
};
