#include <algorithm>
#include <cmath>

#include "audio_support/morvint/MorvintSearch.h"

namespace morvint {

namespace {

constexpr int32_t kStepDivisors[9] = {100, 50, 25, 20, 10, 5, 4, 2, 1};

int64_t truncToInt64(double v) {
    if (!(v > -9.0e18 && v < 9.0e18)) {
        return 0;
    }
    return static_cast<int64_t>(v);
}

float env(const MorvintEnvelope& e, double position) {
    return e.blocks[static_cast<int64_t>(position)].peak_to_peak;
}

}  // namespace

PhaseStrength BeatPhase(const MorvintEnvelope& e, double blocksPerMinute, double bpm) {
    PhaseStrength result;
    if (!(bpm > 0.0)) {
        return result;
    }
    const double x = blocksPerMinute / bpm;
    const int64_t beats = truncToInt64(e.num_blocks / x);
    const int64_t c = beats - 1;
    if (c < 0) {
        return result;
    }
    const int64_t phases = truncToInt64(x);
    for (int64_t i = 0; i < phases; ++i) {
        float strength = 0.0f;
        double pos = static_cast<double>(i);
        for (int64_t k = 0; k < c; ++k) {
            strength += env(e, pos);
            pos += x;
        }
        if (i == 0 || strength > result.strength) {
            result.phase = static_cast<int32_t>(i);
            result.strength = strength;
        }
    }
    return result;
}

void RefineCandidates(const MorvintEnvelope& e, int32_t bpm_resolution, CandidateList& slots) {
    const double c = BlocksPerMinute(e.sampling_rate);
    const int32_t d = 100 / kStepDivisors[bpm_resolution];
    for (CandidateSlot& slot : slots) {
        if (!slot.valid || slot.lag < 1) {
            continue;
        }
        const int64_t lowest = truncToInt64(c / (slot.lag + 0.5) * d);
        const int64_t count = truncToInt64(c / (slot.lag - 0.5) * d) - lowest + 2;
        int64_t bestStep = lowest;
        PhaseStrength best;
        for (int64_t step = lowest; step < lowest + count; ++step) {
            const PhaseStrength ps = BeatPhase(e, c, static_cast<double>(step) / d);
            if (step == lowest || ps.strength > best.strength) {
                best = ps;
                bestStep = step;
            }
        }
        slot.bpm = static_cast<double>(bestStep) / d;
        slot.phase_blocks = best.phase;
    }
    for (CandidateSlot& slot : slots) {
        if (slot.valid) {
            // 264 = one block and eight frames past the phase's block start.
            slot.phase_samples = slot.phase_blocks * kMorvintBlockFrames + 264;
        }
    }
}

Metre TestMetre(const MorvintEnvelope& e, double blocksPerMinute, double bpm, int32_t phase_blocks) {
    Metre m;
    if (!(bpm > 0.0)) {
        return m;
    }
    const double x = blocksPerMinute / bpm;
    const int64_t n = truncToInt64(e.num_blocks / x) - 1;
    const int64_t f = n / 3;
    const int64_t g = n / 4;
    if (f <= 0 || g <= 0) {
        return m;
    }
    auto average = [&](int32_t beats, int64_t terms, float* out) {
        for (int32_t j = 0; j < beats; ++j) {
            float sum = 0.0f;
            double pos = phase_blocks + j * x;
            for (int64_t k = 0; k < terms; ++k) {
                sum += env(e, pos);
                pos += beats * x;
            }
            out[j] = sum / static_cast<float>(terms);
        }
    };
    float a3[3];
    float a4[4];
    average(3, f, a3);
    average(4, g, a4);
    auto contrast = [](const float* a, int32_t count, int32_t* argmax) {
        float hi = a[0];
        float lo = a[0];
        *argmax = 0;
        for (int32_t j = 1; j < count; ++j) {
            if (a[j] > hi) {
                hi = a[j];
                *argmax = j;
            }
            lo = std::min(lo, a[j]);
        }
        return hi - lo;
    };
    int32_t down3 = 0;
    int32_t down4 = 0;
    const float c3 = contrast(a3, 3, &down3);
    const float c4 = contrast(a4, 4, &down4);
    if (c3 > c4) {
        m.beats_per_bar = 3;
        m.downbeat_index = down3;
    } else {
        m.beats_per_bar = 4;
        m.downbeat_index = down4;
    }
    return m;
}

}  // namespace morvint
