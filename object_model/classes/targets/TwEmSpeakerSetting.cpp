#include "object_model/classes/targets/TwEmSpeakerSetting.h"

#include <charconv>
#include <system_error>

#include "object_model/classes/base/CacheStore.h"

namespace {

constexpr char kAngleSeparator = ',';
constexpr int kAngleDigits = 7;
constexpr std::size_t kSlotCount = 7;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// One piece as the C conversion reads it (leading blanks, an optional sign, then the longest number),
// but independent of the process locale.
bool ParseAngle(const char* first, const char* last, float& value) {
    while (first != last && IsBlank(*first)) {
        ++first;
    }
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    if (first == last || *first == '+' || *first == '-') {
        return false;
    }
    float parsed = 0.0f;
    const auto result = std::from_chars(first, last, parsed, std::chars_format::general);
    if (result.ec != std::errc()) {
        // No number, or one no float can hold: not an angle.
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

}  // namespace

TwEmSpeakerSetting::TwEmSpeakerSetting() = default;
TwEmSpeakerSetting::TwEmSpeakerSetting(const TwEmSpeakerSetting& other) = default;
TwEmSpeakerSetting& TwEmSpeakerSetting::operator=(const TwEmSpeakerSetting& other) = default;
TwEmSpeakerSetting::~TwEmSpeakerSetting() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmSpeakerSetting, "SpeakerSetting")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmSpeakerSetting, true, false, false, true)

const std::string& TwEmSpeakerSetting::GetSpeakerAnglesStr() const {
    std::string text;
    char buffer[32];
    for (std::size_t i = 0; i < speakerAngles_.size(); ++i) {
        if (i != 0) {
            text += kAngleSeparator;
        }
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, speakerAngles_[i],
                                          std::chars_format::general, kAngleDigits);
        text.append(buffer, result.ptr);
    }
    return StoreIfChanged(speakerAnglesStr_, std::move(text));
}

void TwEmSpeakerSetting::SetSpeakerAnglesStr(std::string text) {
    std::vector<float> angles;
    if (ParseSpeakerAngles(text, angles)) {
        speakerAngles_ = std::move(angles);
    }
    speakerAnglesStr_ = std::move(text);
}

bool TwEmSpeakerSetting::ParseSpeakerAngles(const std::string& text, std::vector<float>& angles) {
    angles.clear();
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find(kAngleSeparator, begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (end > begin) {
            float value = 0.0f;
            if (!ParseAngle(text.data() + begin, text.data() + end, value)) {
                return false;
            }
            angles.push_back(value);
        }
        begin = end + 1;
    }
    return true;
}

std::vector<float> TwEmSpeakerSetting::GetSpeakerAngleSlots() const {
    const std::vector<float>& a = speakerAngles_;
    switch (a.size()) {
        case 2:
            return {a[0], a[1], 0, 0, 0, 0, 0};
        case 4:
            return {a[0], a[1], 0, a[2], a[3], 0, 0};
        case 5:
            return {a[0], a[1], a[2], a[3], a[4], 0, 0};
        case 6:
            return {a[0], a[1], 0, a[2], a[3], a[4], a[5]};
        case kSlotCount:
            return a;
        default:
            return {30, 30, 0, 120, 120, 0, 0};
    }
}

std::int32_t TwEmSpeakerSetting::GetSpeakerMappingChannelCount(const TwEmSpeakerSetting* setting) {
    if (setting == nullptr) {
        return 8;
    }
    switch (setting->GetSpeakerMapping()) {
        case SpeakerMapping::FiveDotOne:
            return 6;
        case SpeakerMapping::SevenDotOneDotFour:
            return 12;
        case SpeakerMapping::_7_1_4_4:
            return 16;
        default:
            return 8;
    }
}

std::vector<float> TwEmSpeakerSetting::MakeSpeakerAnglesFromSlots(const std::vector<float>& slots,
                                                                  std::int32_t mapping, bool centre) {
    std::vector<float> angles;
    const auto take = [&](std::size_t last) {
        angles.push_back(slots[0]);
        angles.push_back(slots[1]);
        if (centre) {
            angles.push_back(slots[2]);
        }
        for (std::size_t i = 3; i <= last; ++i) {
            angles.push_back(slots[i]);
        }
    };
    if (mapping == 0 && slots.size() >= 5) {
        take(4);
    } else if (mapping == 1 && slots.size() >= kSlotCount) {
        take(6);
    } else {
        angles = {-30.0f, 30.0f, -120.0f, 120.0f};
    }
    return angles;
}
