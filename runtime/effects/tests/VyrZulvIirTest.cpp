#include "runtime/effects/VyrZulvIir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

// |H(e^jω)| of a designed section at f Hz.
double magnitudeAt(const float* num, const float* den, double fs, double f) {
    const std::complex<double> z = std::polar(1.0, -2.0 * 3.141592653589793 * f / fs);
    const std::complex<double> n = double{num[0]} + double{num[1]} * z + double{num[2]} * z * z;
    const std::complex<double> d = double{den[0]} + double{den[1]} * z + double{den[2]} * z * z;
    return std::abs(n / d);
}

TEST(ZulvIir, FrequencyIsClampedIntoTheDesignRange) {
    float num[3];
    float den[3];
    float ref_num[3];
    float ref_den[3];
    vyrZulvIir_DesignLowPass(48000.0f, 30000.0f, 0.7f, 1.0f, num, den);
    vyrZulvIir_DesignLowPass(48000.0f, 23900.0f, 0.7f, 1.0f, ref_num, ref_den);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(num[i], ref_num[i]);
        EXPECT_EQ(den[i], ref_den[i]);
    }
    vyrZulvIir_DesignLowPass(48000.0f, 5.0f, 0.7f, 1.0f, num, den);
    vyrZulvIir_DesignLowPass(48000.0f, 10.0f, 0.7f, 1.0f, ref_num, ref_den);
    EXPECT_EQ(num[0], ref_num[0]);
    EXPECT_EQ(den[1], ref_den[1]);
}

TEST(ZulvIir, DesignsHaveTheirCharacteristicResponses) {
    const float fs = 48000.0f;
    float num[3];
    float den[3];
    vyrZulvIir_DesignLowPass(fs, 1000.0f, 0.70710677f, 1.0f, num, den);
    EXPECT_NEAR(magnitudeAt(num, den, fs, 10.0), 1.0, 1e-3);
    EXPECT_NEAR(magnitudeAt(num, den, fs, 1000.0), 0.70710677, 1e-3);
    vyrZulvIir_DesignHighPass(fs, 1000.0f, 0.70710677f, 1.0f, num, den);
    EXPECT_NEAR(magnitudeAt(num, den, fs, 20000.0), 1.0, 1e-2);
    vyrZulvIir_DesignNotch(fs, 2000.0f, 2.0f, 1.0f, num, den);
    EXPECT_LT(magnitudeAt(num, den, fs, 2000.0), 1e-3);
    vyrZulvIir_DesignBandPass(fs, 3000.0f, 1.0f, 1.0f, num, den);
    EXPECT_NEAR(magnitudeAt(num, den, fs, 3000.0), 1.0, 1e-4);
    vyrZulvIir_DesignPeaking(fs, 500.0f, 1.0f, 4.0f, num, den);
    EXPECT_NEAR(magnitudeAt(num, den, fs, 500.0), 4.0, 1e-3);
    vyrZulvIir_DesignLowShelf(fs, 200.0f, 0.7f, 4.0f, num, den);
    EXPECT_NEAR(magnitudeAt(num, den, fs, 10.0), 4.0, 0.05);
    vyrZulvIir_DesignHighShelf(fs, 8000.0f, 0.7f, 0.25f, num, den);
    EXPECT_NEAR(magnitudeAt(num, den, fs, 23000.0), 0.25, 0.01);
    vyrZulvIir_DesignLowPass1(fs, 1000.0f, 1.0f, 1.0f, num, den);
    EXPECT_NEAR(magnitudeAt(num, den, fs, 5.0), 1.0, 1e-3);
    EXPECT_EQ(num[2], 0.0f);
    vyrZulvIir_DesignHighPass1(fs, 1000.0f, 1.0f, 1.0f, num, den);
    EXPECT_NEAR(magnitudeAt(num, den, fs, 23000.0), 1.0, 1e-2);
}

TEST(ZulvIir, PeakingWithUnityGainIsFlatAndShelfGainHasAFloor) {
    float num[3];
    float den[3];
    vyrZulvIir_DesignPeaking(44100.0f, 1234.0f, 3.0f, 1.0f, num, den);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(num[i], den[i]) << i;
    }
    float zero_num[3];
    float zero_den[3];
    float floor_num[3];
    float floor_den[3];
    vyrZulvIir_DesignLowShelf(44100.0f, 300.0f, 1.0f, 0.0f, zero_num, zero_den);
    vyrZulvIir_DesignLowShelf(44100.0f, 300.0f, 1.0f, 1.0f / 65536.0f, floor_num, floor_den);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(zero_num[i], floor_num[i]);
        EXPECT_TRUE(std::isfinite(zero_den[i]));
    }
}

TEST(ZulvIir, LookAheadFormMatchesTheDirectForm) {
    float num[3];
    float den[3];
    vyrZulvIir_DesignPeaking(48000.0f, 2500.0f, 0.9f, 2.5f, num, den);
    VyrZulvBiquadCoefficients direct;
    vyrZulvIir_Normalize(num, den, &direct);
    VyrZulvIirBlockCoefficients block;
    vyrZulvIir_MakeBlockCoefficients(den, num, &block);
    constexpr int32_t n = 64;
    alignas(16) float in[2][n];
    alignas(16) float out_direct[2][n];
    alignas(16) float out_block[2][n];
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < n; ++i) {
            in[c][i] = std::sin(0.3f * static_cast<float>(i) + static_cast<float>(c)) + (i == 5 ? 1.0f : 0.0f);
        }
    }
    const float* inputs[2] = {in[0], in[1]};
    float* direct_out[2] = {out_direct[0], out_direct[1]};
    float* block_out[2] = {out_block[0], out_block[1]};
    VyrZulvIirState states[2];
    vyrZulvIir_ClearState(states, 2);
    alignas(16) VyrZulvIirBlockState block_states[2];
    vyrZulvIir_ClearBlockState(block_states, 2);
    // Two calls each, so the state carries over between calls too.
    for (int half = 0; half < 2; ++half) {
        const float* in_half[2] = {inputs[0] + 32 * half, inputs[1] + 32 * half};
        float* direct_half[2] = {direct_out[0] + 32 * half, direct_out[1] + 32 * half};
        float* block_half[2] = {block_out[0] + 32 * half, block_out[1] + 32 * half};
        vyrZulvIir_Process(&direct, states, 2, 32, in_half, direct_half);
        vyrZulvIir_ProcessBlock4(&block, block_states, 2, 32, in_half, block_half);
    }
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < n; ++i) {
            ASSERT_NEAR(out_block[c][i], out_direct[c][i], 2e-5f) << c << ":" << i;
        }
    }
    EXPECT_NEAR(block_states[1].y1, states[1].y1, 2e-5f);
    EXPECT_EQ(block_states[1].x1, states[1].x1);
}

TEST(ZulvIir, DirectFormInPlaceAndAdding) {
    VyrZulvBiquadCoefficients c = {-0.5f, 0.0f, 1.0f, 0.0f, 0.0f};  // y = x + 0.5 y[−1]
    float buffer[4] = {1.0f, 0.0f, 0.0f, 0.0f};
    float* io[1] = {buffer};
    const float* in[1] = {buffer};
    VyrZulvIirState state{};
    vyrZulvIir_Process(&c, &state, 1, 4, in, io);
    EXPECT_EQ(std::vector<float>(buffer, buffer + 4), (std::vector<float>{1.0f, 0.5f, 0.25f, 0.125f}));
    float source[2] = {0.0f, 0.0f};
    float target[2] = {10.0f, 10.0f};
    const float* src[1] = {source};
    float* dst[1] = {target};
    vyrZulvIir_ProcessAdd(&c, &state, 1, 2, src, dst);
    EXPECT_EQ(target[0], 10.0625f);
    EXPECT_EQ(target[1], 10.03125f);
}

#ifndef NDEBUG
TEST(ZulvIirDeathTest, LookAheadFormChecksItsContract) {
    alignas(16) VyrZulvIirBlockCoefficients c{};
    alignas(16) VyrZulvIirBlockState s{};
    alignas(16) float buffer[20] = {};
    const float* in[1] = {buffer + 1};
    float* out[1] = {buffer};
    EXPECT_DEATH(vyrZulvIir_ProcessBlock4(&c, &s, 1, 8, in, out), "\\(VyrUintPtr\\)pcm_in\\[c\\] % 16 == 0");
    const float* aligned_in[1] = {buffer};
    EXPECT_DEATH(vyrZulvIir_ProcessBlock4(&c, &s, 1, 12, aligned_in, out), "num_samples % 8 == 0|samples % 8 == 0");
}
#endif

}  // namespace
