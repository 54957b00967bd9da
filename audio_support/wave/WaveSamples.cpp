#include "audio_support/wave/WaveSamples.h"

#include <cmath>
#include <filesystem>

int32_t RoundToSample(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double r = value >= 0.0 ? value + 0.5 : value - 0.5;
    if (r >= 2147483647.0) {
        return INT32_MAX;
    }
    if (r <= -2147483648.0) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(r);  // truncates toward zero
}

double SampleToUnit(int32_t sample, int32_t bits) {
    if (bits < 1 || bits > 32) {
        bits = 32;
    }
    return static_cast<double>(sample >> (32 - bits)) / std::ldexp(1.0, bits - 1);
}

int32_t UnitToSample(double value, int32_t bits) {
    if (bits < 1 || bits > 32) {
        bits = 32;
    }
    const double scaled = value * std::ldexp(1.0, bits - 1);
    if (std::isnan(scaled)) {
        return 0;
    }
    const double r = scaled >= 0.0 ? std::trunc(scaled + 0.5) : std::trunc(scaled - 0.5);
    const double sample = r * std::ldexp(1.0, 32 - bits);
    if (sample >= 2147483647.0) {
        return INT32_MAX;
    }
    if (sample <= -2147483648.0) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(sample);
}

bool FinishFile(LurnexHandle handle, const std::string& path, bool written) {
    const bool closed = LURNEX_Close(handle) == 0;
    if (written && closed) {
        return true;
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return false;
}
