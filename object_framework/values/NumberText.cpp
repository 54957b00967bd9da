#include "object_framework/values/NumberText.h"

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "object_framework/messages/ValueMessages.h"

namespace Vyrco::Pelago {

namespace {

// isspace() of the "C" locale, spelled out so that the process locale cannot widen it.
bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Sign and magnitude of the leading integer of a text, as strto* scan it. The magnitude saturates: the
// digits are still consumed, `overflow` records that it exceeded 64 bits.
struct Magnitude {
    bool found = false;
    bool negative = false;
    bool overflow = false;
    uint64_t value = 0;
};

Magnitude ReadMagnitude(std::string_view text) {
    Magnitude m;
    size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        m.negative = text[i] == '-';
        ++i;
    }
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        m.found = true;
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        if (m.value > (kMax - digit) / 10) {
            m.overflow = true;
        } else {
            m.value = m.value * 10 + digit;
        }
    }
    return m;
}

NumberText::ReadStatus ReadSigned(std::string_view text, uint64_t maxPositive, int64_t& value) {
    const Magnitude m = ReadMagnitude(text);
    if (!m.found) {
        return NumberText::ReadStatus::NoNumber;
    }
    // The negative limit is one larger than the positive one (two's complement).
    const uint64_t limit = m.negative ? maxPositive + 1 : maxPositive;
    if (m.overflow || m.value > limit) {
        return NumberText::ReadStatus::OutOfRange;
    }
    value = m.negative ? static_cast<int64_t>(0 - m.value) : static_cast<int64_t>(m.value);
    return NumberText::ReadStatus::Ok;
}

NumberText::ReadStatus ReadUnsigned(std::string_view text, uint64_t maxValue, uint64_t& value) {
    const Magnitude m = ReadMagnitude(text);
    if (!m.found) {
        return NumberText::ReadStatus::NoNumber;
    }
    if (m.overflow || m.value > maxValue) {
        return NumberText::ReadStatus::OutOfRange;
    }
    // strtoul negates the magnitude in the unsigned type: "-1" is the largest value.
    value = (m.negative ? 0 - m.value : m.value) & maxValue;
    return NumberText::ReadStatus::Ok;
}

// The "C" locale, created once, so that strtof/strtod read a point as the decimal separator whatever
// locale the application has set.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

template <typename T, typename Fn>
NumberText::ReadStatus ReadFloating(std::string_view text, T& value, Fn convert) {
    // strto* need a terminated text; short numbers stay on the stack.
    char small[128];
    std::string large;
    const char* begin;
    if (text.size() < sizeof small) {
        text.copy(small, text.size());
        small[text.size()] = '\0';
        begin = small;
    } else {
        large.assign(text);
        begin = large.c_str();
    }
    char* end = nullptr;
    const int savedErrno = errno;
    errno = 0;
    const T result = convert(begin, &end, CLocale());
    const int readErrno = errno;
    errno = savedErrno;
    if (end == begin) {
        return NumberText::ReadStatus::NoNumber;
    }
    if (readErrno == ERANGE) {
        return NumberText::ReadStatus::OutOfRange;
    }
    value = result;
    return NumberText::ReadStatus::Ok;
}

template <typename T>
T OrThrow(NumberText::ReadStatus status, T value, const char* invalidText, const char* rangeText) {
    switch (status) {
        case NumberText::ReadStatus::Ok:
            return value;
        case NumberText::ReadStatus::NoNumber:
            throw std::invalid_argument(invalidText);
        case NumberText::ReadStatus::OutOfRange:
            break;
    }
    throw std::out_of_range(rangeText);
}

}  // namespace

NumberText::ReadStatus NumberText::ReadInt32(std::string_view text, int32_t& value) {
    int64_t wide = 0;
    const ReadStatus status = ReadSigned(text, std::numeric_limits<int32_t>::max(), wide);
    if (status == ReadStatus::Ok) {
        value = static_cast<int32_t>(wide);
    }
    return status;
}

NumberText::ReadStatus NumberText::ReadUInt32(std::string_view text, uint32_t& value) {
    uint64_t wide = 0;
    const ReadStatus status = ReadUnsigned(text, std::numeric_limits<uint32_t>::max(), wide);
    if (status == ReadStatus::Ok) {
        value = static_cast<uint32_t>(wide);
    }
    return status;
}

NumberText::ReadStatus NumberText::ReadInt64(std::string_view text, int64_t& value) {
    return ReadSigned(text, std::numeric_limits<int64_t>::max(), value);
}

NumberText::ReadStatus NumberText::ReadUInt64(std::string_view text, uint64_t& value) {
    return ReadUnsigned(text, std::numeric_limits<uint64_t>::max(), value);
}

NumberText::ReadStatus NumberText::ReadFloat(std::string_view text, float& value) {
    return ReadFloating(text, value, [](const char* s, char** e, locale_t l) { return strtof_l(s, e, l); });
}

NumberText::ReadStatus NumberText::ReadDouble(std::string_view text, double& value) {
    return ReadFloating(text, value, [](const char* s, char** e, locale_t l) { return strtod_l(s, e, l); });
}

int32_t NumberText::Stoi(std::string_view text) {
    int32_t value = 0;
    const ReadStatus status = ReadInt32(text, value);
    return OrThrow(status, value, ValueMessages::kInvalidStoi, ValueMessages::kStoiOutOfRange);
}

int32_t NumberText::Stol(std::string_view text) {
    int32_t value = 0;
    const ReadStatus status = ReadInt32(text, value);
    return OrThrow(status, value, ValueMessages::kInvalidStol, ValueMessages::kStolOutOfRange);
}

uint32_t NumberText::Stoul(std::string_view text) {
    uint32_t value = 0;
    const ReadStatus status = ReadUInt32(text, value);
    return OrThrow(status, value, ValueMessages::kInvalidStoul, ValueMessages::kStoulOutOfRange);
}

int64_t NumberText::Stoll(std::string_view text) {
    int64_t value = 0;
    const ReadStatus status = ReadInt64(text, value);
    return OrThrow(status, value, ValueMessages::kInvalidStoll, ValueMessages::kStollOutOfRange);
}

uint64_t NumberText::Stoull(std::string_view text) {
    uint64_t value = 0;
    const ReadStatus status = ReadUInt64(text, value);
    return OrThrow(status, value, ValueMessages::kInvalidStoull, ValueMessages::kStoullOutOfRange);
}

float NumberText::Stof(std::string_view text) {
    float value = 0;
    const ReadStatus status = ReadFloat(text, value);
    return OrThrow(status, value, ValueMessages::kInvalidStof, ValueMessages::kStofOutOfRange);
}

double NumberText::Stod(std::string_view text) {
    double value = 0;
    const ReadStatus status = ReadDouble(text, value);
    return OrThrow(status, value, ValueMessages::kInvalidStod, ValueMessages::kStodOutOfRange);
}

void NumberText::AppendDecimal(std::string& out, int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void NumberText::AppendDecimal(std::string& out, uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string NumberText::Decimal(int64_t value) {
    std::string out;
    AppendDecimal(out, value);
    return out;
}

std::string NumberText::Decimal(uint64_t value) {
    std::string out;
    AppendDecimal(out, value);
    return out;
}

void NumberText::AppendGeneral(std::string& out, double value, int precision) {
    // Room for "-d.<precision-1 digits>e-308" with any sensible precision.
    char buffer[64];
    // printf treats a precision of 0 as 1; beyond 17 digits a double has nothing more to say.
    precision = precision < 1 ? 1 : (precision > 17 ? 17 : precision);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    out.append(buffer, result.ptr);
}

std::string NumberText::General(double value, int precision) {
    std::string out;
    AppendGeneral(out, value, precision);
    return out;
}

void NumberText::AppendFixed6(std::string& out, double value) {
    // The largest double has 309 integer digits.
    char buffer[330];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    out.append(buffer, result.ptr);
}

std::string NumberText::Fixed6(double value) {
    std::string out;
    AppendFixed6(out, value);
    return out;
}

}  // namespace Vyrco::Pelago
