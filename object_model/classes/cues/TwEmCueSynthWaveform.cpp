#include "object_model/classes/cues/TwEmCueSynthWaveform.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/base/VariantReading.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"

using namespace Vyrco::Pelago;

namespace {
constexpr const char* kBandPassHiKey = "BandPassHi";
constexpr const char* kBandPassLowKey = "BandPassLow";
constexpr int kInvalidValue = 1;
}  // namespace

TwEmCueSynthWaveform::TwEmCueSynthWaveform() {
    SetVolume(1.0f);
    SetPlaybackProbability(100.0f);
    SetPanType(PanType::Pan3D);
    SetEgAttackTimeMs(0.0f);
    SetEgHoldTimeMs(0.0f);
    SetEgDecayTimeMs(0.0f);
    SetEgSustainLevel(1.0f);
    SetEgReleaseTimeMs(0.0f);
    SetEgAttackCurveType(static_cast<CurveType>(0));
    SetEgAttackCurveStrength(1.0f);
    SetEgDecayCurveType(static_cast<CurveType>(0));
    SetEgDecayCurveStrength(1.0f);
    SetEgReleaseCurveType(static_cast<CurveType>(0));
    SetEgReleaseCurveStrength(1.0f);
    SetBusSendExUseFlag0(false);
}
TwEmCueSynthWaveform::TwEmCueSynthWaveform(const TwEmCueSynthWaveform& other) = default;
TwEmCueSynthWaveform& TwEmCueSynthWaveform::operator=(const TwEmCueSynthWaveform& other) = default;
TwEmCueSynthWaveform::~TwEmCueSynthWaveform() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthWaveform, "Waveform")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthWaveform, true, true, true, true)

int TwEmCueSynthWaveform::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    const bool isHigh = key == kBandPassHiKey;
    if (isHigh || key == kBandPassLowKey) {
        double read = 0.0;
        if (!TryReadDouble(value, read)) {
            return kInvalidValue;
        }
        const float v = static_cast<float>(read);
        if (isHigh ? GetBandPassLow() > v : v > GetBandPassHi()) {
            return kInvalidValue;
        }
    }
    return TwEmCueSynth::ValidateFieldValue(key, value);
}

const TwEmCueSynth::SynthType& TwEmCueSynthWaveform::GetSynthType() const {
    return synthType_;
}
const bool& TwEmCueSynthWaveform::GetEgEnableFlag() const {
    return egEnableFlag_;
}
const bool& TwEmCueSynthWaveform::GetBiquadEnableFlag() const {
    return biquadEnableFlag_;
}
const bool& TwEmCueSynthWaveform::GetBandPassEnableFlag() const {
    return bandPassEnableFlag_;
}

const std::string& TwEmCueSynthWaveform::GetDisplayLinkWaveformPath() const {
    std::string path;
    if (linkWaveform_ != nullptr) {
        const TwEmWaveform* waveform = linkWaveform_;
        const auto* parent = dynamic_cast<const TwEmBase*>(waveform->GetParent());
        if (parent != nullptr && !waveform->GetToolPathRoot()) {
            path = parent->GetDisplayToolObjectPath();
        }
        path += '/';
        path += waveform->GetDisplayName();
    }
    return StoreIfChanged(displayLinkWaveformPath_, std::move(path));
}
