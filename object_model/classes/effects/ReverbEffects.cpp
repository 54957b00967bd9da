#include "object_model/classes/effects/ReverbEffects.h"

#include <cmath>

#include "object_model/classes/base/VariantReading.h"
#include "object_model/classes/effects/EffectParameterList.h"
#include "object_model/classes/utilities/ChannelConfigurationUtility.h"

using namespace Vyrco::Pelago;

namespace {

const ParameterRow<TwEmDspFxIRReverb> kIrRows[] = {
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, Dry, Raw, 0.0f, 0.0f, 0),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, Wet, Raw, 0.0f, 0.0f, 0),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, ReverbGain, Raw, 0.0f, 0.0f, 0),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, InputSeparationRatio, Raw, 0.0f, 0.0f, 0),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, FrontInput, Linear, -96.0f, 48.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, CenterInput, Linear, -96.0f, 48.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, SurroundInput, Linear, -96.0f, 48.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, SurroundBackInput, Linear, -96.0f, 48.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, FrontOutput, Linear, -96.0f, 48.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, CenterOutput, Linear, -96.0f, 48.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, SurroundOutput, Linear, -96.0f, 48.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, SurroundBackOutput, Linear, -96.0f, 48.0f, 2),
    VYR_PARAM_FLOAT_ROW(TwEmDspFxIRReverb, IrIndex, Raw, 0.0f, 0.0f, 0),
    // Tells the instance to reload its impulse responses; always 0 here and never read back.
    ParameterRow<TwEmDspFxIRReverb>{"NotifyUpdateIRWaves", ParameterCurve::Raw, 0.0f, 0.0f, 0,
                                    [](const TwEmDspFxIRReverb&) { return 0.0f; }, nullptr},
    VYR_PARAM_BYPASS_ROW(TwEmDspFxIRReverb),
};

// Rows that only the way back knows: the instance may report them.
const ParameterRow<TwEmDspFxIRReverb> kIrReadOnlyRows[] = {
    // A descending range: t = 0 gives 1024, t = 1 gives 512.
    ParameterRow<TwEmDspFxIRReverb>{
        "BlockSize", ParameterCurve::Raw, 0.0f, 0.0f, 0, nullptr,
        [](TwEmDspFxIRReverb& e, float t) {
            e.SetBlockSize(static_cast<std::int32_t>(
                TwChannelConfigurationUtility::DenormalizeLinear(512.0f, 1024.0f, t, 0)));
        }},
    ParameterRow<TwEmDspFxIRReverb>{
        "NumMaxIRBlocks", ParameterCurve::Int, 0.0f, 0.0f, 0, nullptr,
        [](TwEmDspFxIRReverb& e, float v) { e.SetNumMaxIRBlocks(static_cast<std::int32_t>(v)); }},
};

// 1 refuses `proposed` when it would put `low` above `high`; -1 when the value is not a number.
int CompareProposed(const Pelago2Variant& value, bool proposedIsHigh, float other) {
    double proposed = 0.0;
    if (!TryReadDouble(value, proposed)) {
        return 1;
    }
    const auto v = static_cast<float>(proposed);
    return (proposedIsHigh ? v < other : v > other) ? 1 : 0;
}

}  // namespace

#define VYR_REVERB_EFFECT_IMPL(ClassName, EffectName)                  \
    ClassName::ClassName() {                                           \
        SetVendorName("VYRKIT");                                       \
        SetEffectName(EffectName);                                     \
    }                                                                  \
    ClassName::ClassName(const ClassName& other) = default;            \
    ClassName& ClassName::operator=(const ClassName& other) = default; \
    ClassName::~ClassName() = default;                                 \
    VYR_EM_CLASS_IDENTITY_IMPL(ClassName, EffectName)

VYR_REVERB_EFFECT_IMPL(TwEmDspFxReverb, "Reverb")
VYR_REVERB_EFFECT_IMPL(TwEmDspFxI3DL2Reverb, "I3DL2Reverb")

int TwEmDspFxReverb::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    if (key == "CofHi")
        return CompareProposed(value, true, GetCofLow());
    if (key == "CofLow")
        return CompareProposed(value, false, GetCofHi());
    if (key == "ConfigMaxPreDelay")
        return CompareProposed(value, true, GetPreDelay());
    if (key == "PreDelay")
        return CompareProposed(value, false, GetConfigMaxPreDelay());
    if (key == "ConfigMaxRoomSize")
        return CompareProposed(value, true, GetRoomSize());
    if (key == "RoomSize")
        return CompareProposed(value, false, GetConfigMaxRoomSize());
    return TwEmDspFxBase::ValidateFieldValue(key, value);
}
bool TwEmDspFxReverb::IsBypassField(const std::string& key) const {
    return key == "ConfigMaxPreDelay" || key == "ConfigMaxRoomSize" || key == "ConfigMode" ||
           TwEmDspFxBase::IsBypassField(key);
}

bool TwEmDspFxI3DL2Reverb::IsBypassField(const std::string& key) const {
    return key == "ModuleVersion" || TwEmDspFxBase::IsBypassField(key);
}

TwEmDspFxIRReverb::TwEmDspFxIRReverb() {
    SetEffectName("IRReverb");
}
TwEmDspFxIRReverb::TwEmDspFxIRReverb(const TwEmDspFxIRReverb& other) = default;
TwEmDspFxIRReverb& TwEmDspFxIRReverb::operator=(const TwEmDspFxIRReverb& other) = default;
TwEmDspFxIRReverb::~TwEmDspFxIRReverb() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxIRReverb, "IRReverb")

bool TwEmDspFxIRReverb::UpdateParametersFromFields() {
    SetParameters(BuildParameterList(*this, kIrRows));
    return true;
}
bool TwEmDspFxIRReverb::ApplyParametersToFields() {
    ApplyParameterList(*this, kIrRows, GetParameters());
    ApplyParameterList(*this, kIrReadOnlyRows, GetParameters());
    return true;
}

int TwEmDspFxIRReverb::IrIndexToPosition(float irIndex, int count) {
    if (count <= 0) {
        return -1;
    }
    if (std::isnan(irIndex)) {
        return 0;
    }
    const float position =
        TwChannelConfigurationUtility::DenormalizeLinear(static_cast<float>(count - 1), 0.0f, irIndex, 0);
    if (!(position > 0.0f)) {
        return 0;
    }
    if (position >= static_cast<float>(count - 1)) {
        return count - 1;
    }
    return static_cast<int>(position);
}

TwEmIRReverbItemFolder::TwEmIRReverbItemFolder() = default;
TwEmIRReverbItemFolder::TwEmIRReverbItemFolder(const TwEmIRReverbItemFolder& other) = default;
TwEmIRReverbItemFolder& TwEmIRReverbItemFolder::operator=(const TwEmIRReverbItemFolder& other) = default;
TwEmIRReverbItemFolder::~TwEmIRReverbItemFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmIRReverbItemFolder, "IRReverbItemFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmIRReverbItemFolder, false, false, false, false)

TwEmIRReverbItem::TwEmIRReverbItem() = default;
TwEmIRReverbItem::TwEmIRReverbItem(const TwEmIRReverbItem& other) = default;
TwEmIRReverbItem& TwEmIRReverbItem::operator=(const TwEmIRReverbItem& other) = default;
TwEmIRReverbItem::~TwEmIRReverbItem() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmIRReverbItem, "IRReverbItem")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmIRReverbItem, true, false, true, false)
