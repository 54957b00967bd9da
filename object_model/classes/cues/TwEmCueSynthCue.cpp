#include "object_model/classes/cues/TwEmCueSynthCue.h"

#include "object_model/classes/base/VariantReading.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {
constexpr const char* kDistanceMaxKey = "Pos3dDistanceMax";
constexpr const char* kDistanceMinKey = "Pos3dDistanceMin";
constexpr int kInvalidValue = 1;
}  // namespace

TwEmCueSynthCue::TwEmCueSynthCue() {
    SetObjectColor(VyrColor(255, 196, 99, 2));
    SetVolume(1.0f);
    SetPlaybackLimitEnableFlag(false);
    SetPlaybackLimits(1);
    SetCuePriorityType(PriorityType::LastPriority);
    SetCuePriority(0);
    SetCategoryPriorityType(PriorityType::LastPriority);
    SetSilentMode(VoiceBehaviorMode::Off);
    SetPlaybackProbability(100.0f);
    SetPanType(PanType::Pan3D);
    SetPos3dInsideAngle(1.0f);
    SetPos3dOutsideAngle(1.0f);
    SetPos3dDistanceMin(0.0f);
    SetPos3dDistanceMax(0.0f);
    SetPos3dDopplerCoefficient(0.0f);
    SetBusSendExUseFlag0(true);
    SetTimebase(Vyrco::Zqv2::VyrTonweave::TwObjects::TimeBaseType::TimeMS);
    SetBpm(120.0);
    SetBeatNumerator(4);
    SetBeatDenominator(4);
    midiFileId_.CreateNil();
}
TwEmCueSynthCue::TwEmCueSynthCue(const TwEmCueSynthCue& other) = default;
TwEmCueSynthCue& TwEmCueSynthCue::operator=(const TwEmCueSynthCue& other) = default;
TwEmCueSynthCue::~TwEmCueSynthCue() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthCue, "Cue")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthCue, true, true, true, true)

int TwEmCueSynthCue::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    const bool isMax = key == kDistanceMaxKey;
    if (isMax || key == kDistanceMinKey) {
        double read = 0.0;
        if (!TryReadDouble(value, read)) {
            return kInvalidValue;
        }
        const float v = static_cast<float>(read);
        if (isMax ? GetPos3dDistanceMin() > v : v > GetPos3dDistanceMax()) {
            return kInvalidValue;
        }
    }
    return TwEmCueSynth::ValidateFieldValue(key, value);
}

const bool& TwEmCueSynthCue::GetCanEditColor() const {
    return canEditColor_;
}

const float& TwEmCueSynthCue::GetBiquadFreq() const {
    return biquadFreq_;
}
