#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/generators/TwEmOscillator.h"

using namespace Vyrco::Pelago;

TwEmMaterialSoundGenerator::TwEmMaterialSoundGenerator() {
    // The non-virtual base setters: the object is not complete yet.
    TwEmWaveformEncodeParamCommon::SetStreamType(StreamType::Default);
    TwEmWaveformEncodeParamCommon::SetEncodeType(EncodeType::Default);
    TwEmWaveformEncodeParamCommon::SetKlqQuality(KlqQuality::Default);
    TwEmWaveformEncodeParamCommon::SetInputChannelType(InputChannelType::AllChannels);
    TwEmWaveformEncodeParamCommon::SetLoopInterpretation(LoopInterpretation::Default);
    TwEmWaveformEncodeParamCommon::SetBatchConvertEnableFlag(true);
    TwEmWaveformEncodeParamCommon::SetPrefetchTime(100);
    TwEmWaveformEncodeParam::SetKlqCutOffFrequency(0);
    TwEmWaveformEncodeParam::SetResamplingRate(0);
    TwEmWaveformEncodeParam::SetReloopEnableFlag(false);
    TwEmWaveformEncodeParam::SetReloopType(LoopType::Loop);
    TwEmWaveformEncodeParam::SetReloopStart(0);
    TwEmWaveformEncodeParam::SetReloopEnd(0);
    TwEmWaveformEncodeParam::SetEncodeVolume(1.0f);
}

TwEmMaterialSoundGenerator::TwEmMaterialSoundGenerator(const TwEmMaterialSoundGenerator& other) = default;
TwEmMaterialSoundGenerator& TwEmMaterialSoundGenerator::operator=(const TwEmMaterialSoundGenerator& other) =
    default;
TwEmMaterialSoundGenerator::~TwEmMaterialSoundGenerator() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmMaterialSoundGenerator, "SoundGenerator")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmMaterialSoundGenerator, true, false, true, true)

namespace {

// Exact class only: a class derived from the oscillator is not the generator's oscillator.
TwEmOscillator* AsOscillator(Pelago2Object* child) {
    return child->GetTypeKey() == TwEmOscillator::StaticType() ? static_cast<TwEmOscillator*>(child)
                                                               : nullptr;
}

TwEmOscillator* FirstOscillator(const Pelago2Object& parent) {
    for (Pelago2Object* child = parent.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (TwEmOscillator* oscillator = AsOscillator(child)) {
            return oscillator;
        }
    }
    return nullptr;
}

}  // namespace

const TwEmMaterialSoundGenerator::OscillatorWaveType& TwEmMaterialSoundGenerator::GetWave() const {
    const TwEmOscillator* oscillator = FirstOscillator(*this);
    return StoreIfChanged(wave_, oscillator != nullptr ? oscillator->GetWave() : OscillatorWaveType::None);
}

void TwEmMaterialSoundGenerator::SetWave(OscillatorWaveType wave) {
    if (TwEmOscillator* oscillator = FirstOscillator(*this)) {
        oscillator->SetWave(wave);
    }
}

const float& TwEmMaterialSoundGenerator::GetFrequency() const {
    const TwEmOscillator* oscillator = FirstOscillator(*this);
    return StoreIfChanged(frequency_, oscillator != nullptr ? oscillator->GetFrequency() : 0.0f);
}

void TwEmMaterialSoundGenerator::SetFrequency(float frequency) {
    if (TwEmOscillator* oscillator = FirstOscillator(*this)) {
        oscillator->SetFrequency(frequency);
    }
}

TwEmOscillator* TwEmMaterialSoundGenerator::GetOscillator(int32_t index) const {
    int32_t position = 0;
    for (Pelago2Object* child = GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (TwEmOscillator* oscillator = AsOscillator(child)) {
            if (position == index) {
                return oscillator;
            }
            ++position;
        }
    }
    return nullptr;
}

const int64_t& TwEmMaterialSoundGenerator::GetReloopDuration() const {
    return reloopDuration_;
}
