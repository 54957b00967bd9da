#include "object_model/classes/utilities/ChannelConfigurationUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"

using namespace Vyrco::Pelago;

namespace TwChannelConfigurationUtility {
namespace {

constexpr std::int32_t kAmbisonicsBase = 0x7F000000;

struct ChannelCountRow {
    std::int32_t configuration;
    std::int32_t channels;
};

constexpr ChannelCountRow kChannelCounts[] = {
    {4, 1},
    {3, 2},
    {7, 3},
    {259, 3},
    {3075, 4},
    {kAmbisonicsBase + 0x01, 4},
    {kAmbisonicsBase + 0x11, 4},
    {3079, 5},
    {3083, 5},
    {3087, 6},
    {3343, 7},
    {3135, 8},
    {789519, 8},
    {16780351, 8},
    {kAmbisonicsBase + 0x02, 9},
    {kAmbisonicsBase + 0x12, 9},
    {789567, 10},
    {17566783, 10},
    {212031, 12},
    {16989247, 12},
    {kAmbisonicsBase + 0x03, 16},
    {kAmbisonicsBase + 0x13, 16},
    {kAmbisonicsBase + 0x14, 25},
    {kAmbisonicsBase + 0x15, 36},
    {kAmbisonicsBase + 0x16, 49},
    {kAmbisonicsBase + 0x17, 64},
};

// Channel counts that the "None" layout stands for: those with more than one layout, which the
// project settings resolve.
constexpr std::int32_t kCountsOfNone[] = {9, 10, 12, 16, 25, 36, 49, 64};

constexpr const char* kChannelConfigurationKeys[] = {
    "ChannelConfiguration4",  "ChannelConfiguration9",  "ChannelConfiguration10",
    "ChannelConfiguration12", "ChannelConfiguration16", "ChannelConfiguration25",
    "ChannelConfiguration36", "ChannelConfiguration49", "ChannelConfiguration64",
};

constexpr const char* kKeyCodeKey = "KeyCode";
constexpr const char* kAmbisonicsPortName = "_ambisonics";
constexpr const char* kSevenOneFourPortName = "_7_1_4";

constexpr const char* kBusMapRootFolderTypeName = "Vyrco.VyrTonweave.TwCore.TwEmBusMapRootFolder";
constexpr const char* kBusMapTriskGraphTypeName = "Vyrco.VyrTonweave.TwCore.TwEmBusMapTriskGraph";
constexpr const char* kTriskControlFolderTypeName = "Vyrco.VyrTonweave.TwCore.TwEmTriskControlFolder";
constexpr const char* kNoName = "-";

constexpr float kLowEdge = 1.0f / 65536.0f;
constexpr float kHighEdge = 1.0f - 1.0f / 65536.0f;

float Clamp01(float t) {
    return std::min(1.0f, std::max(0.0f, t));
}

// 10^decimals truncated to a whole number, at least 1.
double DecimalFactor(std::int32_t decimals) {
    const double factor = std::trunc(std::pow(10.0, static_cast<double>(decimals)));
    return factor >= 1.0 && std::isfinite(factor) ? factor : 1.0;
}

float RoundWithFactor(double value, double factor) {
    return static_cast<float>(std::round(value * factor) / factor);
}

// The exponent ratio ln max / ln min − 1 of the minimum-anchored mapping; false when it is not a
// usable finite non-zero number (min or max not positive, min 1, equal logarithms).
bool LogFromMinimumRatio(float max, float min, float& ratio) {
    if (!(min > 0.0f) || !(max > 0.0f)) {
        return false;
    }
    const float lnMin = std::log(min);
    if (lnMin == 0.0f) {
        return false;
    }
    ratio = std::log(max) / lnMin - 1.0f;
    return std::isfinite(ratio) && ratio != 0.0f;
}

const Pelago2Object* FirstChildOfStoredType(const Pelago2Object* parent, const char* typeName) {
    for (const Pelago2Object* child = parent->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (IsExactlyStoredType(child, typeName)) {
            return child;
        }
    }
    return nullptr;
}

void CollectTriskControls(const Pelago2Object* parent, std::vector<const TwEmTriskControl*>& controls) {
    for (const Pelago2Object* child = parent->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (const auto* control = dynamic_cast<const TwEmTriskControl*>(child)) {
            controls.push_back(control);
        }
        CollectTriskControls(child, controls);
    }
}

}  // namespace

std::int32_t GetNumChannelsOfChannelConfiguration(std::int32_t configuration) {
    for (const ChannelCountRow& row : kChannelCounts) {
        if (row.configuration == configuration) {
            return row.channels;
        }
    }
    return 0;
}

bool IsChannelConfigurationOfNumChannels(std::int32_t configuration, std::int32_t numChannels) {
    if (configuration == 0 && std::find(std::begin(kCountsOfNone), std::end(kCountsOfNone), numChannels) !=
                                  std::end(kCountsOfNone)) {
        return true;
    }
    return GetNumChannelsOfChannelConfiguration(configuration) == numChannels;
}

bool IsSevenOneFourChannelConfiguration(std::int32_t configuration) {
    return configuration == 212031 || configuration == 16989247;
}

bool IsAmbisonicsChannelConfiguration(std::int32_t configuration) {
    return (configuration >= kAmbisonicsBase + 0x01 && configuration <= kAmbisonicsBase + 0x03) ||
           (configuration >= kAmbisonicsBase + 0x11 && configuration <= kAmbisonicsBase + 0x17);
}

std::string GetReservedPortNameOfChannelConfiguration(std::int32_t configuration) {
    if (IsAmbisonicsChannelConfiguration(configuration)) {
        return kAmbisonicsPortName;
    }
    if (IsSevenOneFourChannelConfiguration(configuration)) {
        return kSevenOneFourPortName;
    }
    return {};
}

std::string GetReservedPortNameOfOutputPortType(std::int32_t type) {
    switch (type) {
        case 2:
            return kAmbisonicsPortName;
        case 4:
            return "_object_based_audio";
        case 5:
            return "_pass_through";
        case 6:
            return "_vizovo";
        default:
            return {};
    }
}

bool IsChannelConfigurationFieldKey(const std::string& key) {
    return std::find(std::begin(kChannelConfigurationKeys), std::end(kChannelConfigurationKeys), key) !=
           std::end(kChannelConfigurationKeys);
}

bool IsKeyCodeFieldKey(const std::string& key) {
    return key == kKeyCodeKey;
}

float NormalizeLinear(float max, float min, float value) {
    // Equal bounds leave nothing to divide by; a descending range is a real range.
    if (max == min) {
        return 0.0f;
    }
    const float w = std::min(max, std::max(value, min));
    return Clamp01((w - min) / (max - min));
}

float NormalizeLog(float max, float min, float value) {
    if (max == min || !(min > 0.0f) || !(max > 0.0f)) {
        return 0.0f;
    }
    const float w = std::min(max, std::max(value, min));
    return Clamp01(std::log(w / min) / std::log(max / min));
}

float DenormalizeLinear(float max, float min, float t, std::int32_t decimals) {
    return RoundWithFactor((max - min) * t + min, DecimalFactor(decimals));
}

float DenormalizeLog(float max, float min, float t, std::int32_t decimals) {
    // A bound at or below zero has no logarithm: answer the minimum.
    if (!(min > 0.0f) || !(max > 0.0f)) {
        return RoundWithFactor(min, DecimalFactor(decimals));
    }
    return RoundWithFactor(std::pow(max / min, t) * min, DecimalFactor(decimals));
}

float DenormalizeLogFromMinimum(float t, float max, float min) {
    if (t <= kLowEdge) {
        return min;
    }
    if (t >= kHighEdge) {
        return max;
    }
    float ratio = 0.0f;
    if (!LogFromMinimumRatio(max, min, ratio)) {
        return min;
    }
    const float value = std::pow(min, 1.0f + t * ratio);
    const float low = std::min(min, max);
    const float high = std::max(min, max);
    return std::min(high, std::max(low, value));
}

float NormalizeLogFromMinimum(float value, float max, float min) {
    if (value >= max) {
        return 1.0f;
    }
    if (value <= min) {
        return 0.0f;
    }
    float ratio = 0.0f;
    if (!LogFromMinimumRatio(max, min, ratio)) {
        return 0.0f;
    }
    const float r = (std::log(value) / std::log(min) - 1.0f) / ratio;
    if (r >= kHighEdge) {
        return 1.0f;
    }
    if (r <= kLowEdge) {
        return 0.0f;
    }
    return r;
}

float RoundToDecimalPlaces(float value, std::int32_t decimals) {
    return RoundWithFactor(value, DecimalFactor(decimals));
}

TwEmBase* FindObjectByDisplayPath(TwEmBase* start, const std::string& path) {
    if (start == nullptr || path.empty()) {
        return nullptr;
    }
    std::vector<std::string> pieces;
    for (std::size_t begin = 0; begin <= path.size();) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (end > begin) {
            pieces.push_back(path.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    if (pieces.empty()) {
        return nullptr;
    }
    const std::size_t last = pieces.size() - 1;
    TwEmBase* current = start;
    while (current != nullptr) {
        const std::size_t depth = current->GetDepth();
        if (depth > last) {
            return nullptr;
        }
        std::string piece = pieces[depth];
        long skip = 0;
        const std::size_t colon = piece.rfind(':');
        if (colon != std::string::npos && colon + 1 < piece.size() &&
            std::all_of(piece.begin() + static_cast<std::ptrdiff_t>(colon) + 1, piece.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            skip = std::strtol(piece.c_str() + colon + 1, nullptr, 10);
            piece.erase(colon);
        }
        TwEmBase* match = nullptr;
        for (Pelago2Object* sibling = current; sibling != nullptr; sibling = sibling->GetNext()) {
            auto* em = dynamic_cast<TwEmBase*>(sibling);
            if (em == nullptr || em->GetDisplayName() != piece) {
                continue;
            }
            if (skip-- == 0) {
                match = em;
                break;
            }
        }
        if (match == nullptr) {
            return nullptr;
        }
        if (match->GetDepth() == last) {
            return match;
        }
        current = dynamic_cast<TwEmBase*>(match->GetFirstChild());
    }
    return nullptr;
}

std::string ExtractObjectPathFromLogLine(const std::string& line) {
    const std::size_t slash = line.find('/');
    if (slash == std::string::npos) {
        return {};
    }
    std::string rest = line.substr(slash + 1);
    const std::size_t cut = std::min({rest.find('"'), rest.find('\''), rest.find(' ')});
    if (cut != std::string::npos && cut > 0) {
        rest.erase(cut);
    }
    return rest;
}

std::string GetParameterTargetText(std::int32_t code, const Pelago2Object* object) {
    if (object == nullptr) {
        return {};
    }
    if (code >= 21 && code <= 28) {
        const Pelago2Object* folder = FirstChildOfStoredType(object, kBusMapRootFolderTypeName);
        const Pelago2Object* graph =
            folder != nullptr ? FirstChildOfStoredType(folder, kBusMapTriskGraphTypeName) : nullptr;
        const auto* busMap = dynamic_cast<const TwEmBusMap*>(graph);
        if (busMap == nullptr) {
            return {};
        }
        const std::string& name = TwEmBusMap::GetBusName(*busMap, static_cast<unsigned>(code - 21));
        return name.empty() ? kNoName : name;
    }
    // TRISK0 to TRISK14 are codes 30 to 44; TRISK15 is code 46 (45 is the arbitrary control), so it
    // names the sixteenth control, at position 15.
    std::int32_t index = -1;
    if (code >= 30 && code <= 44) {
        index = code - 30;
    } else if (code == 46) {
        index = 15;
    } else {
        return {};
    }
    const Pelago2Object* folder = FirstChildOfStoredType(object, kTriskControlFolderTypeName);
    if (folder == nullptr) {
        return {};
    }
    std::vector<const TwEmTriskControl*> controls;
    CollectTriskControls(folder, controls);
    if (controls.empty()) {
        return {};
    }
    if (static_cast<std::size_t>(index) >= controls.size()) {
        return kNoName;
    }
    return controls[static_cast<std::size_t>(index)]->GetDisplayName();
}

const std::vector<std::string>& GetObsoleteStoredTypeNames() {
    static const std::vector<std::string> names = [] {
        static constexpr const char* kClasses[] = {
            "TwEmDspSettingWiiUAxFx",
            "TwEmDspSettingSnapshotWiiUAxFx",
            "TwEmDspFxTgt3dsDelay",
            "TwEmDspFxTgt3dsReverb",
            "TwEmDspFxTgtPsp2Compressor",
            "TwEmDspFxTgtPsp2Delay",
            "TwEmDspFxTgtPsp2Distortion",
            "TwEmDspFxTgtPsp2I3DL2Reverb",
            "TwEmDspFxTgtPsp2ParametricEqualizer",
            "TwEmDspFxTgtPsp2PitchShifter",
            "TwEmDspFxTgtWiiUMultiChChorus",
            "TwEmDspFxTgtWiiUMultiChDelay",
            "TwEmDspFxTgtWiiUMultiChReverb",
            "TwEmDspFxTgtPspDelay",
            "TwEmDspFxTgtPspEcho",
            "TwEmDspFxTgtPspHallReverb",
            "TwEmDspFxTgtPspPipeEcho",
            "TwEmDspFxTgtPspRoomReverb",
            "TwEmDspFxTgtPspSpaceEcho",
            "TwEmDspFxTgtPspStudioReverbA",
            "TwEmDspFxTgtPspStudioReverbB",
            "TwEmDspFxTgtPspStudioReverbC",
            "TwEmDspFxTgtWiiChorus",
            "TwEmDspFxTgtWiiChorusExp",
            "TwEmDspFxTgtWiiDelay",
            "TwEmDspFxTgtWiiDelayExp",
            "TwEmDspFxTgtWiiReverbHi",
            "TwEmDspFxTgtWiiReverbHiExp",
            "TwEmDspFxTgtWiiReverbStd",
            "TwEmDspFxTgtWiiReverbStdExp",
            "TwEmParamFrontBypass",
            "TwEmTargetConfig3ds",
            "TwEmTargetConfigPs3",
            "TwEmTargetConfigPsp2",
            "TwEmTargetConfigWiiU",
            "TwEmTargetConfigXbox360",
            "TwEmTargetPreviewSetting3ds",
            "TwEmTargetPreviewSettingPs3",
            "TwEmTargetPreviewSettingPsVita",
            "TwEmTargetPreviewSettingWiiU",
            "TwEmTargetPreviewSettingXbox360",
        };
        std::vector<std::string> list;
        list.reserve(std::size(kClasses));
        for (const char* name : kClasses) {
            list.push_back(std::string("Vyrco.VyrTonweave.TwCore.") + name);
        }
        return list;
    }();
    return names;
}

}  // namespace TwChannelConfigurationUtility
