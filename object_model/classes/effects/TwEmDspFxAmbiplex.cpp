#include "object_model/classes/effects/TwEmDspFxAmbiplex.h"

#include <cmath>
#include <limits>

#include "object_model/classes/base/VariantReading.h"
#include "object_model/classes/effects/EffectParameterList.h"
#include "object_model/classes/utilities/ChannelConfigurationUtility.h"

using namespace Vyrco::Pelago;

namespace {

using TwChannelConfigurationUtility::DenormalizeLinear;
using TwChannelConfigurationUtility::DenormalizeLog;
using TwChannelConfigurationUtility::NormalizeLinear;
using TwChannelConfigurationUtility::NormalizeLog;

constexpr int kListSize = 36;
constexpr float kMutedFrontGain = -96.0f;
constexpr const char* kBandPrefixes[6] = {
    "FrontBand1:", "FrontBand2:", "FrontBand3:", "SurroundBand1:", "SurroundBand2:", "SurroundBand3:"};

struct BandRange {
    ParameterCurve curve;
    float min;
    float max;
    std::int32_t decimals;
};
// By band entry kind (position).
constexpr BandRange kBandRanges[5] = {
    {ParameterCurve::Linear, 0.0f, 1.0f, 0},    {ParameterCurve::Linear, 0.0f, 2.0f, 0},
    {ParameterCurve::Log, 24.0f, 24000.0f, 2},  {ParameterCurve::Log, 0.1f, 10.0f, 2},
    {ParameterCurve::Linear, -24.0f, 24.0f, 2},
};

bool IsFrontMuted(float frontGain) {
    return std::fabs(frontGain - 0.0f) > std::numeric_limits<float>::epsilon();
}

}  // namespace

float TwEmDspFxAmbiplex::DefaultBandFrequency(int slot) {
    const int band = slot % 3;
    const float t =
        slot < 3 ? static_cast<float>(band + 1) * 0.25f : (static_cast<float>(band) + 1.25f) * 0.25f;
    return DenormalizeLog(24000.0f, 24.0f, t, 2);
}

TwEmDspFxAmbiplex::BandList TwEmDspFxAmbiplex::MakeDefaultBandList(float frequency) {
    return BandList{
        {"Enable", 1.0f}, {"Type", 2.0f}, {"Frequency", frequency}, {"Quality", 1.0f}, {"Gain", 0.0f}};
}

TwEmDspFxAmbiplex::TwEmDspFxAmbiplex() {
    for (int slot = 0; slot < 6; ++slot) {
        bands_[slot] = MakeDefaultBandList(DefaultBandFrequency(slot));
    }
    SetVendorName("VYRKIT");
    SetEffectName("Ambiplex");
}
TwEmDspFxAmbiplex::TwEmDspFxAmbiplex(const TwEmDspFxAmbiplex& other) = default;
TwEmDspFxAmbiplex& TwEmDspFxAmbiplex::operator=(const TwEmDspFxAmbiplex& other) = default;
TwEmDspFxAmbiplex::~TwEmDspFxAmbiplex() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxAmbiplex, "Ambiplex")

const char* TwEmDspFxAmbiplex::BandEntryKindName(int kind) {
    static constexpr const char* kNames[] = {"Enabled", "Type", "Frequency", "Quality", "Gain"};
    return kind >= 0 && kind < 5 ? kNames[kind] : "Undefined";
}

std::string TwEmDspFxAmbiplex::ParameterNameToFieldKey(const std::string& name) {
    if (name.find("Band") != std::string::npos) {
        std::string key;
        for (char c : name) {
            if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') {
                key += c;
            }
        }
        return key;
    }
    static const std::pair<const char*, const char*> kNames[] = {{"Mode", "Mode"},
                                                                 {"Max Delay Time", "ConfigMaxDelayTime"},
                                                                 {"Delay Time", "DelayTime"},
                                                                 {"Surround Gain", "SurroundGain"},
                                                                 {"Mute Front", "FrontGain"}};
    for (const auto& [display, key] : kNames) {
        if (name == display) {
            return key;
        }
    }
    return name;
}

int TwEmDspFxAmbiplex::FindBandEntryKind(const std::string& name) {
    static constexpr int kOrder[] = {Enabled, Type, Frequency, Gain, Quality};
    for (int kind : kOrder) {
        if (name.find(BandEntryKindName(kind)) != std::string::npos) {
            return kind;
        }
    }
    return Undefined;
}

int TwEmDspFxAmbiplex::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    const bool isMax = key == "ConfigMaxDelayTime";
    if (!isMax && key != "DelayTime") {
        return TwEmDspFxCustomPluginOskel::ValidateFieldValue(key, value);
    }
    double proposed = 0.0;
    if (!TryReadDouble(value, proposed)) {
        return 1;
    }
    const auto asFloat = static_cast<float>(proposed);
    if (isMax) {
        return asFloat < GetDelayTime() ? 1 : 0;
    }
    return asFloat > GetConfigMaxDelayTime() ? 1 : 0;
}

bool TwEmDspFxAmbiplex::IsBypassField(const std::string& key) const {
    return key == "ConfigMaxDelayTime" || key == "Bypass";
}

const std::vector<std::string>& TwEmDspFxAmbiplex::GetConfigFieldKeys() const {
    static const std::vector<std::string> keys{"ConfigMaxDelayTime"};
    return keys;
}

std::string TwEmDspFxAmbiplex::GetLinkedParameterName(const std::string& key) const {
    if (key == "ConfigMaxDelayTime") {
        return "DelayTime";
    }
    return TwEmDspFxCustomPluginOskel::GetLinkedParameterName(key);
}

bool TwEmDspFxAmbiplex::UpdateParametersFromFields() {
    std::vector<Pelago2FieldValue<float>> list;
    list.reserve(kListSize);
    list.emplace_back("Mode",
                      NormalizeLinear(2.0f, 0.0f, static_cast<float>(static_cast<std::int32_t>(GetMode()))));
    list.emplace_back("Max Delay Time", NormalizeLinear(500.0f, 0.0f, GetConfigMaxDelayTime()));
    list.emplace_back("Delay Time", NormalizeLinear(500.0f, 0.0f, GetDelayTime()));
    list.emplace_back("Mute Front", IsFrontMuted(GetFrontGain()) ? 1.0f : 0.0f);
    list.emplace_back("Surround Gain", NormalizeLinear(48.0f, -96.0f, GetSurroundGain()));
    for (int slot = 0; slot < 6; ++slot) {
        const std::string prefix =
            std::string(slot < 3 ? "Front Band" : "Surround Band") + std::to_string(slot % 3 + 1) + ": ";
        const BandList& band = bands_[slot];
        const BandList defaults = MakeDefaultBandList(DefaultBandFrequency(slot));
        for (int kind = 0; kind < 5; ++kind) {
            // A short list reads as its defaults where entries are missing.
            const float value =
                static_cast<std::size_t>(kind) < band.size() ? band[kind].value : defaults[kind].value;
            const BandRange& range = kBandRanges[kind];
            list.emplace_back(prefix + BandEntryKindName(kind),
                              ParameterToListValue(range.curve, range.min, range.max, value));
        }
    }
    list.emplace_back("Bypass", GetBypass() != DspFxBypassType::Off ? 1.0f : 0.0f);
    if (list.size() != static_cast<std::size_t>(kListSize)) {
        return false;
    }
    SetParameters(std::move(list));
    return true;
}

bool TwEmDspFxAmbiplex::ApplyParametersToFields() {
    for (const Pelago2FieldValue<float>& entry : GetParameters()) {
        const std::string key = ParameterNameToFieldKey(entry.name);
        const float v = entry.value;
        if (key == "Mode") {
            SetMode(static_cast<Mode>(static_cast<std::int32_t>(DenormalizeLinear(2.0f, 0.0f, v, 0))));
        } else if (key == "ConfigMaxDelayTime") {
            SetConfigMaxDelayTime(DenormalizeLinear(500.0f, 0.0f, v, 2));
        } else if (key == "DelayTime") {
            SetDelayTime(DenormalizeLinear(500.0f, 0.0f, v, 2));
        } else if (key == "FrontGain") {
            // NaN counts as muted, as any value other than 0.
            const bool muted = !(v == 0.0f);
            if (muted != IsFrontMuted(GetFrontGain())) {
                SetFrontGain(muted ? kMutedFrontGain : 0.0f);
            }
        } else if (key == "SurroundGain") {
            SetSurroundGain(DenormalizeLinear(48.0f, -96.0f, v, 2));
        } else {
            for (int slot = 0; slot < 6; ++slot) {
                if (key.find(kBandPrefixes[slot]) == std::string::npos) {
                    continue;
                }
                const int kind = FindBandEntryKind(entry.name);
                if (kind != Undefined) {
                    BandList& band = bands_[slot];
                    if (band.size() < 5) {
                        const BandList defaults = MakeDefaultBandList(DefaultBandFrequency(slot));
                        band.insert(band.end(), defaults.begin() + static_cast<std::ptrdiff_t>(band.size()),
                                    defaults.end());
                    }
                    const BandRange& range = kBandRanges[kind];
                    band[kind].value =
                        ParameterFromListValue(range.curve, range.min, range.max, range.decimals, v);
                }
                break;
            }
        }
    }
    return true;
}
