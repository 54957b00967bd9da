#include "runtime/effects/VyrZulvEffect.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A gain module written against the interface with the shared helpers, standing for every module's
// contract: one parameter (gain, clamped to [0, 4] at update), transparent at gain 1, no tail.
struct GainModule {
    float gain;
    uint32_t channels;
    float parameter_storage[1];
    VyrZulvEffectParameters parameters;

    static const char* GetName(void*) { return "VYRKIT/TestGain"; }
    static int32_t CalculateWorkSize(const VyrZulvEffectConfig* config) {
        return vyrZulvEffectConfig_IsUsable(config) != 0 ? static_cast<int32_t>(sizeof(GainModule)) + 15 : -1;
    }
    static VyrZulvEffectHn Create(const VyrZulvEffectConfig* config, void* work, int32_t work_size) {
        if (vyrZulvEffect_CanCreate(config, work, work_size, CalculateWorkSize(config)) == 0) {
            return nullptr;
        }
        auto* m = static_cast<GainModule*>(vyrZulvEffect_AlignInstance(work));
        m->channels = config->num_output_channels;
        m->parameters = {m->parameter_storage, 1};
        m->parameter_storage[0] = 1.0f;
        UpdateParameters(m);
        return m;
    }
    static void Destroy(VyrZulvEffectHn) {}
    static void Reset(VyrZulvEffectHn) {}
    static void Process(VyrZulvEffectHn h, float* const* in, float* const* out, uint32_t n, int32_t input_silent,
                        int32_t* output_silent) {
        auto* m = static_cast<GainModule*>(h);
        if (input_silent != 0) {
            *output_silent = 1;
            return;
        }
        if (m->gain == 1.0f) {
            vyrZulvEffect_PassThrough(in, out, m->channels, n);
        } else {
            for (uint32_t c = 0; c < m->channels; ++c) {
                for (uint32_t i = 0; i < n; ++i) {
                    out[c][i] = in[c][i] * m->gain;
                }
            }
        }
        *output_silent = 0;
    }
    static void SetParameter(VyrZulvEffectHn h, uint32_t index, float value) {
        vyrZulvEffectParameters_Set(&static_cast<GainModule*>(h)->parameters, index, value);
    }
    static float GetParameter(VyrZulvEffectHn h, uint32_t index) {
        return vyrZulvEffectParameters_Get(&static_cast<GainModule*>(h)->parameters, index);
    }
    static void UpdateParameters(VyrZulvEffectHn h) {
        auto* m = static_cast<GainModule*>(h);
        const float g = m->parameter_storage[0];
        m->gain = g < 0.0f ? 0.0f : (g > 4.0f ? 4.0f : g);
    }
    static void GetNumChannels(VyrZulvEffectHn h, int32_t* in, int32_t* out) {
        *in = *out = static_cast<int32_t>(static_cast<GainModule*>(h)->channels);
    }
};

constexpr VyrZulvEffectFunctions kGainFunctions = {
    GainModule::GetName,      GainModule::CalculateWorkSize, GainModule::Create,          GainModule::Destroy,
    GainModule::Reset,        GainModule::Process,           GainModule::SetParameter,    GainModule::GetParameter,
    GainModule::UpdateParameters, GainModule::GetNumChannels,
};
constexpr VyrZulvEffectInterface kGain = {VYRZULV_EFFECT_INTERFACE_VERSION, &kGainFunctions};

VyrZulvEffectConfig stereoConfig() {
    VyrZulvEffectConfig config{};
    config.num_input_channels = 2;
    config.num_output_channels = 2;
    config.sampling_rate = 48000;
    config.max_num_samples = 256;
    return config;
}

TEST(ZulvEffect, WorkSizeNeedsEveryCount) {
    const VyrZulvEffectFunctions* f = kGain.functions;
    const VyrZulvEffectConfig usable = stereoConfig();
    EXPECT_GT(f->CalculateWorkSize(&usable), 0);
    for (int field = 0; field < 4; ++field) {
        VyrZulvEffectConfig config = stereoConfig();
        uint32_t* counts[4] = {&config.num_input_channels, &config.num_output_channels, &config.sampling_rate,
                               &config.max_num_samples};
        *counts[field] = 0;
        EXPECT_EQ(f->CalculateWorkSize(&config), -1) << field;
    }
    EXPECT_EQ(f->CalculateWorkSize(nullptr), -1);
}

TEST(ZulvEffect, CreateAlignsTheInstanceAndRefusesAShortArea) {
    const VyrZulvEffectFunctions* f = kGain.functions;
    const VyrZulvEffectConfig config = stereoConfig();
    const int32_t size = f->CalculateWorkSize(&config);
    std::vector<uint8_t> work(static_cast<size_t>(size) + 32);
    uint8_t* start = work.data();
    while (reinterpret_cast<uintptr_t>(start) % 16 != 4) {
        ++start;
    }
    EXPECT_EQ(f->Create(&config, start, size - 1), nullptr);
    VyrZulvEffectHn h = f->Create(&config, start, size);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(static_cast<uint8_t*>(h), start + 12);
    EXPECT_EQ(std::string(f->GetName(nullptr)).rfind(VYRZULV_EFFECT_ID_PREFIX, 0), 0u);
}

TEST(ZulvEffect, ParametersStoreAsGivenAndClampAtUpdate) {
    const VyrZulvEffectFunctions* f = kGain.functions;
    const VyrZulvEffectConfig config = stereoConfig();
    alignas(16) uint8_t work[256];
    VyrZulvEffectHn h = f->Create(&config, work, sizeof work);
    f->SetParameter(h, 0, 9.0f);
    f->SetParameter(h, 1, 3.0f);  // the parameter count: ignored
    EXPECT_EQ(f->GetParameter(h, 0), 9.0f);
    EXPECT_EQ(f->GetParameter(h, 1), 0.0f);
    f->UpdateParameters(h);
    alignas(16) float a[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    alignas(16) float b[8];
    float* in[2] = {a, a};
    float* out[2] = {b, b};
    int32_t silent = -1;
    f->Process(h, in, out, 8, 0, &silent);
    EXPECT_EQ(silent, 0);
    EXPECT_EQ(b[7], 4.0f);
    f->Process(h, in, out, 8, 1, &silent);
    EXPECT_EQ(silent, 1);
}

TEST(ZulvEffect, SharedHelpers) {
    VyrZulvEffectParameters p{};
    float values[2] = {2.9f, -2.9f};
    p = {values, 2};
    EXPECT_EQ(vyrZulvEffectParameters_GetSelector(&p, 0), 2);
    EXPECT_EQ(vyrZulvEffectParameters_GetSelector(&p, 1), -2);
    EXPECT_EQ(vyrZulvEffectParameters_GetSelector(&p, 2), 0);
    float state[4] = {1e-25f, -1e-30f, 1e-20f, 0.5f};
    vyrZulvEffect_FlushDenormals(state, 4);
    EXPECT_EQ(state[0], 0.0f);
    EXPECT_EQ(state[1], 0.0f);
    EXPECT_EQ(state[2], 1e-20f);
    EXPECT_EQ(vyrZulvEffect_IsTailSilent(state, 3), 1);
    EXPECT_EQ(vyrZulvEffect_IsTailSilent(state, 4), 0);
    vyrZulvEffect_StoreVersionText();
    const std::string banner = vyrZulvEffect_GetVersionText();
    EXPECT_EQ(banner.rfind("\nVYR Audio Effect/PCx64 Ver.1.2.63 Build:", 0), 0u);
    EXPECT_EQ(banner.back(), '\n');
}

}  // namespace
