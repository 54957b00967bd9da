#include "object_model/classes/generators/TwEmCueSynthSoundGenerator.h"

#include "object_model/classes/base/VariantReading.h"

using namespace Vyrco::Pelago;

TwEmCueSynthSoundGenerator::TwEmCueSynthSoundGenerator() {
    SetVolume(1.0f);
    SetPlaybackProbability(100.0f);
    SetPanType(PanType::Pan3D);
    SetEgAttackTimeMs(0.0f);
    SetEgHoldTimeMs(0.0f);
    SetEgDecayTimeMs(0.0f);
    SetEgSustainLevel(1.0f);
    SetEgReleaseTimeMs(0.0f);
    SetEgAttackCurveType(CurveType::Linear);
    SetEgDecayCurveType(CurveType::Linear);
    SetEgReleaseCurveType(CurveType::Linear);
    SetEgAttackCurveStrength(1.0f);
    SetEgDecayCurveStrength(1.0f);
    SetEgReleaseCurveStrength(1.0f);
}

TwEmCueSynthSoundGenerator::TwEmCueSynthSoundGenerator(const TwEmCueSynthSoundGenerator& other) = default;
TwEmCueSynthSoundGenerator& TwEmCueSynthSoundGenerator::operator=(const TwEmCueSynthSoundGenerator& other) =
    default;
TwEmCueSynthSoundGenerator::~TwEmCueSynthSoundGenerator() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthSoundGenerator, "SoundGenerator")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthSoundGenerator, true, true, true, true)

const TwEmCueSynth::SynthType& TwEmCueSynthSoundGenerator::GetSynthType() const {
    return generatorSynthType_;
}

const bool& TwEmCueSynthSoundGenerator::GetEgEnableFlag() const {
    return generatorEgEnableFlag_;
}

int TwEmCueSynthSoundGenerator::ValidateFieldValue(const std::string& key,
                                                   const Pelago2Variant& value) const {
    const bool high = key == "BandPassHi";
    if (high || key == "BandPassLow") {
        double edge = 0.0;
        if (!TryReadDouble(value, edge)) {
            return 1;
        }
        const auto newEdge = static_cast<float>(edge);
        if (high ? newEdge < GetBandPassLow() : newEdge > GetBandPassHi()) {
            return 1;
        }
    }
    return TwEmBase::ValidateFieldValue(key, value);
}
