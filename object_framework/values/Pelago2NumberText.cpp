#include "object_framework/values/Pelago2NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

[[noreturn]] void Invalid(const char* name) {
    throw std::invalid_argument(std::string("invalid ") + name + " argument");
}

[[noreturn]] void Range(const char* name) {
    throw std::out_of_range(std::string(name) + " argument out of range");
}

// The magnitude of the leading decimal integer, with its sign. Throws for no
// digits; saturates the overflow flag for magnitudes beyond 64 bits.
struct Magnitude {
    bool negative = false;
    uint64_t value = 0;
    bool overflow = false;
};

Magnitude ReadMagnitude(const std::string& text, const char* name) {
    Magnitude m;
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        m.negative = text[i] == '-';
        ++i;
    }
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        const uint64_t d = static_cast<uint64_t>(text[i] - '0');
        if (m.value > (std::numeric_limits<uint64_t>::max() - d) / 10) {
            m.overflow = true;
        } else {
            m.value = m.value * 10 + d;
        }
    }
    if (digits == 0)
        Invalid(name);
    return m;
}

int64_t SignedIn(const std::string& text, const char* name, int64_t lo, int64_t hi) {
    const Magnitude m = ReadMagnitude(text, name);
    if (m.overflow)
        Range(name);
    if (m.negative) {
        if (m.value > static_cast<uint64_t>(-(lo + 1)) + 1)
            Range(name);
        return m.value == 0 ? 0 : -static_cast<int64_t>(m.value - 1) - 1;
    }
    if (m.value > static_cast<uint64_t>(hi))
        Range(name);
    return static_cast<int64_t>(m.value);
}

uint64_t UnsignedIn(const std::string& text, const char* name, uint64_t hi) {
    const Magnitude m = ReadMagnitude(text, name);
    if (m.overflow || m.value > hi)
        Range(name);
    // strtoul negates in the unsigned type: "-1" wraps to the maximum.
    const uint64_t v = m.negative ? (0 - m.value) : m.value;
    return v & hi;
}

template <typename T>
T ReadFloating(const std::string& text, const char* name) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && IsSpace(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    T value{};
    std::from_chars_result r{p, std::errc::invalid_argument};
    auto isHex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    if (end - p >= 3 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
        (isHex(p[2]) || (p[2] == '.' && end - p >= 4 && isHex(p[3])))) {
        r = std::from_chars(p + 2, end, value, std::chars_format::hex);
    } else if (p < end && *p != '+' && *p != '-') {
        r = std::from_chars(p, end, value, std::chars_format::general);
    }
    if (r.ec == std::errc::invalid_argument)
        Invalid(name);
    if (r.ec == std::errc::result_out_of_range)
        Range(name);
    return negative ? -value : value;
}

template <typename T>
std::string FormatGeneral(T value, int precision) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    return std::string(buf, r.ptr);
}

}  // namespace

int32_t Pelago2NumberText::ReadInt(const std::string& text) {
    return static_cast<int32_t>(SignedIn(text, "stoi", INT32_MIN, INT32_MAX));
}

int32_t Pelago2NumberText::ReadLong(const std::string& text) {
    return static_cast<int32_t>(SignedIn(text, "stol", INT32_MIN, INT32_MAX));
}

uint32_t Pelago2NumberText::ReadULong(const std::string& text) {
    return static_cast<uint32_t>(UnsignedIn(text, "stoul", UINT32_MAX));
}

int64_t Pelago2NumberText::ReadInt64(const std::string& text) {
    return SignedIn(text, "stoll", INT64_MIN, INT64_MAX);
}

uint64_t Pelago2NumberText::ReadUInt64(const std::string& text) {
    return UnsignedIn(text, "stoull", UINT64_MAX);
}

float Pelago2NumberText::ReadFloat(const std::string& text) {
    return ReadFloating<float>(text, "stof");
}

double Pelago2NumberText::ReadDouble(const std::string& text) {
    return ReadFloating<double>(text, "stod");
}

std::string Pelago2NumberText::FormatFloat(float value) {
    return FormatGeneral(value, 7);
}

std::string Pelago2NumberText::FormatDouble(double value) {
    return FormatGeneral(value, 15);
}

std::string Pelago2NumberText::FormatInt(int64_t value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string Pelago2NumberText::FormatUInt(uint64_t value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}
