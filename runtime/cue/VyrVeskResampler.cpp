#include "runtime/cue/VyrVeskResampler.h"

#include <algorithm>
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/cue/VyrVeskExCueMessages.h"

namespace {

constexpr int32_t kUnity = 4096;
constexpr int32_t kHistory = 8;
constexpr int32_t kSlots = kHistory + 1;  // the history and the first sample of the current block

}  // namespace

struct VyrVeskResampler {
    int32_t factor;
    int32_t step;
    int32_t phase;
    uint32_t channels;
    // Followed in the work area by one row of kSlots floats per channel.
};
static_assert(sizeof(VyrVeskResampler) == 16, "a 16-byte head, then 36 bytes per channel");

namespace {

float* historyOf(VyrVeskResampler* r, uint32_t c) {
    return reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(r) + 16) + static_cast<size_t>(c) * kSlots;
}

void clearHistory(VyrVeskResampler* r) {
    std::memset(historyOf(r, 0), 0, sizeof(float) * kSlots * r->channels);
}

}  // namespace

int32_t vyrVeskResampler_CalculateWorkSize(int32_t channels) {
    return 36 * channels + 16;
}

VyrVeskResampler* vyrVeskResampler_Create(int32_t channels, void* work, int32_t work_size) {
    if (work == nullptr || channels < 1 || work_size < vyrVeskResampler_CalculateWorkSize(channels)) {
        return nullptr;
    }
    auto* r = static_cast<VyrVeskResampler*>(work);
    r->factor = 0;
    r->step = kUnity;
    r->phase = 0;
    r->channels = static_cast<uint32_t>(channels);
    clearHistory(r);
    return r;
}

void vyrVeskResampler_Destroy(VyrVeskResampler*) {}

void vyrVeskResampler_Reset(VyrVeskResampler* resampler) {
    if (resampler == nullptr) {
        return;
    }
    resampler->phase = 0;
    clearHistory(resampler);
}

void vyrVeskResampler_SetSamplingRates(VyrVeskResampler* resampler, int32_t input_rate, int32_t output_rate) {
    if (resampler == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_RESAMPLER_NULL, VYRERR_INVALID_PARAMETER);
        return;
    }
    const int64_t in = input_rate < 2 ? 1 : input_rate;
    const int64_t out = output_rate < 2 ? 1 : output_rate;
    const int64_t step = std::max<int64_t>(std::min(in, 8 * out) * kUnity / out, 1);
    resampler->step = static_cast<int32_t>(step);
    if (step < kUnity) {
        resampler->factor = kUnity / resampler->step;
    } else {
        resampler->factor = 0;
        if (step == kUnity) {
            vyrVeskResampler_Reset(resampler);
        }
    }
}

int32_t vyrVeskResampler_IsActive(const VyrVeskResampler* resampler) {
    return resampler != nullptr && resampler->step != kUnity ? 1 : 0;
}

int32_t vyrVeskResampler_CalculateNumInputSamples(const VyrVeskResampler* resampler, int32_t output_samples) {
    if (resampler == nullptr || resampler->step == kUnity) {
        return output_samples;
    }
    const uint32_t p = static_cast<uint32_t>(resampler->phase) +
                       static_cast<uint32_t>(output_samples) * static_cast<uint32_t>(resampler->step) + 32768u;
    return static_cast<int32_t>(p >> 12);
}

void vyrVeskResampler_Process(VyrVeskResampler* resampler, int32_t channels, int32_t num_input,
                              const float* const* input, int32_t* channels_out, int32_t* num_output,
                              float* const* output) {
    if (resampler == nullptr || channels_out == nullptr || num_output == nullptr) {
        return;
    }
    const int32_t c = std::clamp<int32_t>(channels, 0, static_cast<int32_t>(resampler->channels));
    *channels_out = c;
    const int64_t producible =
        (int64_t{num_input} * kUnity - resampler->phase) / resampler->step - resampler->factor;
    const int64_t count = std::min<int64_t>(*num_output, producible);
    if (count <= 0 || num_input <= 0 || c == 0) {
        *num_output = 0;
        *channels_out = 0;
        return;
    }
    int32_t final_phase = resampler->phase;
    for (int32_t ch = 0; ch < c; ++ch) {
        float* h = historyOf(resampler, static_cast<uint32_t>(ch));
        const float* x = input[ch];
        float* y = output[ch];
        h[kHistory] = x[0];
        int32_t p = resampler->phase;
        for (int64_t k = 0; k < count; ++k, p += resampler->step) {
            const float f = static_cast<float>(p & 4095) * (1.0f / 4096.0f);
            if (p < 0) {
                const int32_t i = std::max((p + 32768) >> 12, 0);
                y[k] = h[i] + (h[i + 1] - h[i]) * f;
            } else {
                const int32_t i = p >> 12;
                // A phase landing exactly on the last input sample has nothing after it to blend with.
                const float next = i + 1 < num_input ? x[i + 1] : x[i];
                y[k] = x[i] + (next - x[i]) * f;
            }
        }
        final_phase = p;
        if (num_input >= kHistory) {
            std::memcpy(h, x + num_input - kHistory, sizeof(float) * kHistory);
        } else {
            std::memmove(h, h + num_input, sizeof(float) * static_cast<size_t>(kHistory - num_input));
            std::memcpy(h + kHistory - num_input, x, sizeof(float) * static_cast<size_t>(num_input));
        }
    }
    resampler->phase = final_phase - num_input * kUnity;
    *num_output = static_cast<int32_t>(count);
}

int32_t vyrVeskResampler_GetStep(const VyrVeskResampler* resampler) {
    return resampler->step;
}

int32_t vyrVeskResampler_GetPhase(const VyrVeskResampler* resampler) {
    return resampler->phase;
}

int32_t vyrVeskResampler_GetFactor(const VyrVeskResampler* resampler) {
    return resampler->factor;
}

const float* vyrVeskResampler_GetHistory(const VyrVeskResampler* resampler, int32_t channel) {
    return historyOf(const_cast<VyrVeskResampler*>(resampler), static_cast<uint32_t>(channel));
}
