// Numbers the editors, the preview and the build compute alike.
#include <cmath>

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

constexpr double kLowestFrequency = 24.0;
constexpr double kHighestFrequency = 24000.0;

// Keeps the digits and dots, cuts at the first (mode 1) or last (mode 2) dot, drops the remaining dots.
std::string VersionDigits(const std::string& text, int mode) {
    std::string kept;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.') {
            kept += c;
        }
    }
    if (mode == 1 || mode == 2) {
        const std::size_t dot = mode == 1 ? kept.find('.') : kept.rfind('.');
        if (dot != std::string::npos) {
            kept.erase(dot);
        }
    }
    std::string digits;
    for (char c : kept) {
        if (c != '.') {
            digits += c;
        }
    }
    // Leading zeros do not change a number; comparing by length then by text works at any size.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

}  // namespace

bool TwObjectUtility::GetTriskPointRange(Pelago2Object* graph, float& max, float& min) {
    if (graph == nullptr || graph->GetFirstChild() == nullptr) {
        return false;
    }
    int points = 0;
    float last = 0.0f;
    for (Pelago2Object* child = graph->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (auto* point = dynamic_cast<TwEmTriskPoint*>(child)) {
            last = point->GetDestinationValue();
            max = std::max(max, last);
            min = std::min(min, last);
            ++points;
        }
    }
    if (points == 1 && dynamic_cast<TwEmTriskPoint*>(graph->GetLastChild()) != nullptr) {
        max = last;
        min = last;
    }
    return true;
}

bool TwObjectUtility::GetTriskGraphRange(Pelago2Object* object, std::int32_t destinationType, float& max, float& min) {
    for (TwEmTriskGraph* graph : GetChildObjects<TwEmTriskGraph>(object, false, true)) {
        if (static_cast<std::int32_t>(graph->GetControlDestinationType()) == destinationType &&
            graph->GetFirstChild() != nullptr) {
            return GetTriskPointRange(graph, max, min);
        }
    }
    return false;
}

double TwObjectUtility::NormalizedToFrequency(double value) {
    if (value <= std::ldexp(1.0, -16)) {
        return kLowestFrequency;
    }
    if (value >= 65535.0 / 65536.0) {
        return kHighestFrequency;
    }
    const double exponent = (std::log(kHighestFrequency) / std::log(kLowestFrequency) - 1.0) * value + 1.0;
    return std::clamp(std::pow(kLowestFrequency, exponent), kLowestFrequency, kHighestFrequency);
}

double TwObjectUtility::FloorToThousandth(double value) {
    return static_cast<double>(static_cast<std::int64_t>(std::floor(value * 1000.0))) / 1000.0;
}

int TwObjectUtility::CompareVersionStrings(std::string a, std::string b, int mode) {
    const std::string left = VersionDigits(a, mode);
    const std::string right = VersionDigits(b, mode);
    if (left.size() != right.size()) {
        return left.size() < right.size() ? -1 : 1;
    }
    const int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
