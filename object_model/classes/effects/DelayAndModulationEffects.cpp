#include "object_model/classes/effects/DelayAndModulationEffects.h"

#include <initializer_list>

#include "object_model/classes/base/VariantReading.h"

using namespace Vyrco::Pelago;

namespace {

constexpr const char* kVendor = "VYRKIT";

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* candidate : keys) {
        if (key == candidate) {
            return true;
        }
    }
    return false;
}

// The rule of the effects whose delay time may not exceed a configured maximum: 1 refuses a maximum
// below the current delay time, a delay time above the current maximum, and a value that is not a
// number. -1 means the key is not one of the two (the caller then gives the base answer).
int ValidateDelayTime(const std::string& key, const Pelago2Variant& value, float delayTime,
                      float maxDelayTime) {
    const bool isMax = key == "ConfigMaxDelayTime";
    if (!isMax && key != "DelayTime") {
        return -1;
    }
    double proposed = 0.0;
    if (!TryReadDouble(value, proposed)) {
        return 1;
    }
    const auto asFloat = static_cast<float>(proposed);
    if (isMax) {
        return asFloat < delayTime ? 1 : 0;
    }
    return asFloat > maxDelayTime ? 1 : 0;
}

}  // namespace

#define VYR_PLAIN_EFFECT_IMPL(ClassName, EffectName)                   \
    ClassName::ClassName() {                                           \
        SetVendorName(kVendor);                                        \
        SetEffectName(EffectName);                                     \
    }                                                                  \
    ClassName::ClassName(const ClassName& other) = default;            \
    ClassName& ClassName::operator=(const ClassName& other) = default; \
    ClassName::~ClassName() = default;                                 \
    VYR_EM_CLASS_IDENTITY_IMPL(ClassName, EffectName)

VYR_PLAIN_EFFECT_IMPL(TwEmDspFxDelay, "Delay")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxEcho, "Echo")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxMultiTapDelay, "MultiTapDelay")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxChorus, "Chorus")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxFlanger, "Flanger")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxPhaser, "Phaser")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxPitchShifter, "PitchShifter")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxHeadphoneVirtualSurround, "HeadphoneVirtualSurround")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxMidSide, "MidSide")
VYR_PLAIN_EFFECT_IMPL(TwEmDspFxBusBufferPool, "BusBufferPool")

int TwEmDspFxDelay::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    const int result = ValidateDelayTime(key, value, GetDelayTime(), GetConfigMaxDelayTime());
    return result >= 0 ? result : TwEmDspFxBase::ValidateFieldValue(key, value);
}
bool TwEmDspFxDelay::IsBypassField(const std::string& key) const {
    return key == "ConfigMaxDelayTime" || TwEmDspFxBase::IsBypassField(key);
}

int TwEmDspFxEcho::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    const int result = ValidateDelayTime(key, value, GetDelayTime(), GetConfigMaxDelayTime());
    return result >= 0 ? result : TwEmDspFxBase::ValidateFieldValue(key, value);
}
bool TwEmDspFxEcho::IsBypassField(const std::string& key) const {
    return key == "ConfigMaxDelayTime" || TwEmDspFxBase::IsBypassField(key);
}

int TwEmDspFxChorus::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    const int result = ValidateDelayTime(key, value, GetDelayTime(), GetConfigMaxDelayTime());
    return result >= 0 ? result : TwEmDspFxBase::ValidateFieldValue(key, value);
}
bool TwEmDspFxChorus::IsBypassField(const std::string& key) const {
    return key == "ConfigMaxDelayTime" || TwEmDspFxBase::IsBypassField(key);
}

namespace {
bool IsElevationKey(const std::string& key) {
    return IsOneOf(key, {"Tap1PanElevationAngle", "Tap2PanElevationAngle", "Tap3PanElevationAngle",
                         "Tap4PanElevationAngle"});
}
}  // namespace

bool TwEmDspFxMultiTapDelay::IsFieldEditable(const std::string& key) const {
    if (IsElevationKey(key)) {
        return static_cast<std::int32_t>(GetModuleVersion()) >= 2;
    }
    return TwEmDspFxBase::IsFieldEditable(key);
}
bool TwEmDspFxMultiTapDelay::IsFieldVisible(const std::string& key) const {
    if (IsElevationKey(key)) {
        return static_cast<std::int32_t>(GetModuleVersion()) >= 2;
    }
    return TwEmDspFxBase::IsFieldVisible(key);
}
bool TwEmDspFxMultiTapDelay::IsBypassField(const std::string& key) const {
    return IsOneOf(key, {"ModuleVersion", "ConfigMaxDelayTime"}) || TwEmDspFxBase::IsBypassField(key);
}

void TwEmDspFxPhaser::SetStages(Stages stages) {
    stages_ = static_cast<std::int32_t>(stages) < 4 ? Stages::Stages4 : stages;
}

bool TwEmDspFxPitchShifter::IsBypassField(const std::string& key) const {
    return IsOneOf(key, {"WindowWidth", "Overlap", "PitchShiftMode"}) || TwEmDspFxBase::IsBypassField(key);
}

bool TwEmDspFxHeadphoneVirtualSurround::IsBypassField(const std::string& key) const {
    return IsOneOf(key, {"CenterBypass", "OutputLFE"}) || TwEmDspFxBase::IsBypassField(key);
}
