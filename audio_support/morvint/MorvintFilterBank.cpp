#include "audio_support/morvint/MorvintFilterBank.h"

#include <algorithm>
#include <cmath>

namespace morvint {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kShelfLow = 31.5;
constexpr double kShelfHigh = 12000.0;
constexpr double kPeakCentre[8] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};
constexpr double kPeakWidth[8] = {31.5, 63, 125, 250, 500, 1000, 2000, 4000};

}  // namespace

double BandGain(int32_t tenthsOfDb) {
    return std::exp2(tenthsOfDb / 60.0);
}

bool MakeLevelSettings(const MorvintLevelConfig* given, MorvintLevelConfig* s) {
    *s = MorvintLevelConfig{};
    s->level_measure = 1;
    s->event_resolution = 2;
    s->on_threshold = 30;
    s->off_threshold = 25;
    s->eq_center = 0;
    s->eq_width = 4;
    s->eq_gain = 6;
    if (given != nullptr) {
        s->level_measure = given->level_measure;
        s->event_resolution = given->event_resolution;
        s->on_threshold = given->on_threshold;
        s->off_threshold = given->off_threshold;
        s->eq_center = given->eq_center;
        s->eq_width = given->eq_width;
        s->eq_gain = given->eq_gain;
    }
    // Outside these the curve's flanks leave its 37 points and the indexes the gain table.
    if (s->eq_center < 0 || s->eq_center >= kMorvintCurvePoints || s->eq_width < 0 || s->eq_width > 36 ||
        s->eq_gain < -18 || s->eq_gain > 18) {
        return false;
    }
    const int32_t g = s->eq_gain;
    for (int32_t& p : s->curve) {
        p = -10 * g;
    }
    const int32_t lo = std::max(s->eq_center - s->eq_width, 0);
    const int32_t hi = s->eq_center + s->eq_width >= kMorvintCurvePoints ? 36 : s->eq_center + s->eq_width;
    for (int32_t i = lo; i <= hi; ++i) {
        s->curve[i] = 10 * g;
    }
    if (lo >= 1) {
        s->curve[lo - 1] = 5 * g;
    }
    if (lo >= 2) {
        s->curve[lo - 2] = 0;
    }
    if (lo >= 3) {
        s->curve[lo - 3] = -5 * g;
    }
    if (hi <= 35) {
        s->curve[hi + 1] = 5 * g;
    }
    if (hi <= 34) {
        s->curve[hi + 2] = 0;
    }
    if (hi <= 33) {
        s->curve[hi + 3] = -5 * g;
    }
    for (int32_t n = 0; n < kMorvintBands; ++n) {
        s->band_index[n] = s->curve[4 * n];
        s->band_gain[n] = BandGain(s->band_index[n]);
    }
    return true;
}

double EmphasisFilterBank::DesignFrequency(int32_t samplingRate, double frequency) {
    const double nyquist = samplingRate / 2;  // integer division
    return std::min(nyquist - frequency / 100.0, frequency);
}

EmphasisFilterBank::EmphasisFilterBank(int32_t r) {
    sections_[0].t = std::tan(kPi * DesignFrequency(r, kShelfLow) / r);
    for (int32_t i = 0; i < 8; ++i) {
        sections_[i + 1].t = std::tan(kPi * DesignFrequency(r, kPeakWidth[i]) / r);
        sections_[i + 1].d = -std::cos(2.0 * kPi * DesignFrequency(r, kPeakCentre[i]) / r);
    }
    sections_[9].t = std::tan(kPi * DesignFrequency(r, kShelfHigh) / r);
}

void EmphasisFilterBank::setGains(const MorvintLevelConfig& settings) {
    for (int32_t i = 0; i < kMorvintBands; ++i) {
        Section& s = sections_[i];
        const double v = settings.band_gain[i];
        s.gain = v;
        s.half = (v - 1.0) * 0.5;
        if (i < 9) {
            s.a = v > 1.0 ? (s.t - 1.0) / (s.t + 1.0) : (s.t - v) / (s.t + v);
            s.c = (1.0 - s.a) * s.d;
        } else {
            s.a = v > 1.0 ? (s.t - 1.0) / (s.t + 1.0) : (v * s.t - 1.0) / (v * s.t + 1.0);
        }
    }
}

void EmphasisFilterBank::Run(const MorvintLevelConfig& settings, const void* samples, int32_t format,
                             int32_t channels, int64_t firstFrame, int32_t frames, float* out) {
    setGains(settings);
    for (int32_t f = 0; f < frames; ++f) {
        const int64_t at = (firstFrame + f) * channels;
        double x;
        if (format == 0) {
            const int16_t* s = static_cast<const int16_t*>(samples) + at;
            x = channels >= 2 ? (static_cast<float>(s[0]) + static_cast<float>(s[1])) * 0.5f * 0x1p-15f
                              : static_cast<float>(s[0]) * 0x1p-15f;
        } else {
            const float* s = static_cast<const float*>(samples) + at;
            x = channels >= 2 ? (s[0] + s[1]) * 0.5f : s[0];
        }
        for (int32_t i = 0; i < kMorvintBands; ++i) {
            Section& s = sections_[i];
            if (s.gain == 1.0) {
                continue;  // a flat section passes the value and keeps its delays
            }
            if (i == 0) {
                const double u = x - s.a * s.s;
                const double allpass = s.a * u + s.s;
                x = x + s.half * (x + allpass);
                s.s = u;
            } else if (i < 9) {
                const double allpass = -s.a * x + s.c * s.x1 + s.x2 - s.c * s.y1 + s.a * s.y2;
                s.x2 = s.x1;
                s.x1 = x;
                s.y2 = s.y1;
                s.y1 = allpass;
                x = x + s.half * (x - allpass);
            } else {
                const double u = x - s.a * s.s;
                const double allpass = s.a * u + s.s;
                x = x + s.half * (x - allpass);
                s.s = u;
            }
        }
        out[f] = static_cast<float>(x);
    }
}

}  // namespace morvint
