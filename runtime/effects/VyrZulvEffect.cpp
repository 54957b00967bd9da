#include "runtime/effects/VyrZulvEffect.h"

#include <atomic>
#include <cmath>
#include <cstring>

#include "runtime/base/VyrWorkMemory.h"

namespace {

#define VYR_ZULV_BANNER "\nVYR Audio Effect/PCx64 Ver.1.2.63 Build:" __DATE__ " " __TIME__ "\n"
constexpr char kBanner[] = VYR_ZULV_BANNER;
#undef VYR_ZULV_BANNER

std::atomic<const char*> g_version_text{nullptr};

constexpr float kTailFloor = 3.0517578e-5f;  // 2^-15
constexpr float kDenormalFloor = 1e-24f;

}  // namespace

void vyrZulvEffect_StoreVersionText() {
    g_version_text.store(kBanner);
}

const char* vyrZulvEffect_GetVersionText() {
    return g_version_text.load();
}

int32_t vyrZulvEffectConfig_IsUsable(const VyrZulvEffectConfig* config) {
    return config != nullptr && config->num_input_channels != 0 && config->num_output_channels != 0 &&
                   config->max_num_samples != 0 && config->sampling_rate != 0
               ? 1
               : 0;
}

void* vyrZulvEffect_AlignInstance(void* work) {
    return reinterpret_cast<void*>(vyrWork_AlignUp(reinterpret_cast<uintptr_t>(work), 16));
}

int32_t vyrZulvEffect_CanCreate(const VyrZulvEffectConfig* config, const void* work, int32_t work_size,
                                int32_t needed) {
    return config != nullptr && work != nullptr && needed >= 0 && work_size >= needed ? 1 : 0;
}

void vyrZulvEffectParameters_Set(VyrZulvEffectParameters* parameters, uint32_t index, float value) {
    if (index < parameters->count) {
        parameters->values[index] = value;
    }
}

float vyrZulvEffectParameters_Get(const VyrZulvEffectParameters* parameters, uint32_t index) {
    return index < parameters->count ? parameters->values[index] : 0.0f;
}

int32_t vyrZulvEffectParameters_GetSelector(const VyrZulvEffectParameters* parameters, uint32_t index) {
    const float v = vyrZulvEffectParameters_Get(parameters, index);
    if (!(std::fabs(v) < 2147483520.0f)) {
        return v > 0.0f ? INT32_MAX : (v < 0.0f ? INT32_MIN : 0);  // out of range or NaN
    }
    return static_cast<int32_t>(v);
}

void vyrZulvEffect_PassThrough(float* const* input, float* const* output, uint32_t channels, uint32_t samples) {
    for (uint32_t c = 0; c < channels; ++c) {
        if (input[c] != output[c]) {
            std::memcpy(output[c], input[c], sizeof(float) * samples);
        }
    }
}

void vyrZulvEffect_FlushDenormals(float* values, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        if (std::fabs(values[i]) < kDenormalFloor) {
            values[i] = 0.0f;
        }
    }
}

int32_t vyrZulvEffect_IsTailSilent(const float* values, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        if (!(std::fabs(values[i]) <= kTailFloor)) {
            return 0;
        }
    }
    return 1;
}
