#include "runtime/effects/VyrZulvUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

TEST(ZulvUtil, NextPrimeAndIsPrime) {
    const std::pair<int32_t, int32_t> cases[] = {{1, 2}, {2, 2}, {3, 3}, {4, 5}, {8, 11}, {9, 11}, {25, 29},
                                                 {97, 97}, {1000, 1009}, {-5, 2}};
    for (const auto& [n, prime] : cases) {
        EXPECT_EQ(vyrZulvUtil_NextPrime(n), prime) << n;
    }
    int32_t count = 0;
    for (int32_t n = -3; n < 1000; ++n) {
        count += vyrZulvUtil_IsPrime(n) ? 1 : 0;
    }
    EXPECT_EQ(count, 168);  // the primes below 1000
}

TEST(ZulvUtil, WindowsOfTheirEndpoints) {
    float hann[5];
    vyrZulvUtil_HannWindow(5, hann);
    const float expected[] = {0.0f, 0.5f, 1.0f, 0.5f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(hann[i], expected[i], 1e-6f) << i;
    }
    float periodic[4];
    vyrZulvUtil_HannWindowPeriodic(4, periodic);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(periodic[i], expected[i], 1e-6f) << i;
    }
    float hamming[3];
    vyrZulvUtil_HammingWindow(3, hamming);
    EXPECT_NEAR(hamming[0], 0.08f, 1e-6f);
    EXPECT_NEAR(hamming[1], 1.0f, 1e-6f);
    float sine[3];
    vyrZulvUtil_SineWindow(3, sine);
    EXPECT_NEAR(sine[1], 1.0f, 1e-6f);
    EXPECT_NEAR(sine[2], 0.0f, 1e-6f);
    float bh[8];
    vyrZulvUtil_BlackmanHarrisWindow(8, bh);
    EXPECT_NEAR(bh[0], 0.35875f - 0.48829f + 0.14128f - 0.01168f, 1e-6f);
    EXPECT_NEAR(bh[4], 0.35875f + 0.48829f + 0.14128f + 0.01168f, 1e-5f);
}

TEST(ZulvUtil, WrapPhaseAndUnits) {
    EXPECT_NEAR(vyrZulvUtil_WrapPhase(3.0f * kPi / 2.0f), -kPi / 2.0f, 1e-6f);
    EXPECT_NEAR(vyrZulvUtil_WrapPhase(-3.0f * kPi / 2.0f), kPi / 2.0f, 1e-6f);
    EXPECT_NEAR(vyrZulvUtil_WrapPhase(0.5f), 0.5f, 1e-7f);
    EXPECT_NEAR(vyrZulvUtil_DbToLinear(-6.0206f), 0.5f, 1e-5f);
    EXPECT_NEAR(vyrZulvUtil_LinearToDb(0.1f), -20.0f, 1e-5f);
    EXPECT_NEAR(vyrZulvUtil_CentsToRatio(1200.0f), 2.0f, 1e-5f);
    EXPECT_NEAR(vyrZulvUtil_CentsToRatio(-700.0f), 0.6674199f, 1e-6f);
    EXPECT_NEAR(vyrZulvUtil_RatioToCents(1.5f), 701.955f, 1e-3f);
}

TEST(ZulvUtil, PeakAndEnergyOfAlignedAndUnalignedBuffers) {
    alignas(16) float buffer[41];
    for (int i = 0; i < 41; ++i) {
        buffer[i] = 0.01f * static_cast<float>(i % 9) - 0.03f;
    }
    buffer[37] = -0.75f;  // in the one-by-one remainder of the aligned path
    float reference_energy = 0.0f;
    for (float v : buffer) {
        reference_energy += v * v;
    }
    EXPECT_FLOAT_EQ(vyrZulvUtil_Peak(41, buffer), 0.75f);
    EXPECT_NEAR(vyrZulvUtil_Energy(41, buffer), reference_energy, 1e-6f);
    buffer[5] = 0.9f;  // inside the vector blocks
    EXPECT_FLOAT_EQ(vyrZulvUtil_Peak(41, buffer), 0.9f);
    EXPECT_FLOAT_EQ(vyrZulvUtil_Peak(40, buffer + 1), 0.9f) << "unaligned";
    EXPECT_EQ(vyrZulvUtil_Peak(0, buffer), 0.0f);
}

TEST(ZulvUtil, MidSideRoundTripsAndBlockLevelFollowsTheLatestBlock) {
    const float left[] = {1.0f, 0.5f, -0.25f};
    const float right[] = {0.0f, 0.5f, 0.75f};
    float mid[3];
    float side[3];
    vyrZulvUtil_MidSideEncode(mid, side, left, right, 3);
    EXPECT_EQ(mid[1], 1.0f);
    EXPECT_EQ(side[2], -1.0f);
    float l[3];
    float r[3];
    vyrZulvUtil_MidSideDecode(l, r, mid, side, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(l[i], left[i]);
        EXPECT_FLOAT_EQ(r[i], right[i]);
    }
    VyrZulvLevelDetector detector{};
    const float loud[4] = {0.5f, -0.5f, 0.5f, -0.5f};
    const float quiet[4] = {0.1f, 0.1f, -0.1f, -0.1f};
    vyrZulvUtil_BlockLevel(&detector, loud, 4);
    EXPECT_FLOAT_EQ(detector.running_rms, 0.5f);
    EXPECT_FLOAT_EQ(detector.max_square, 0.25f);
    vyrZulvUtil_BlockLevel(&detector, quiet, 4);
    EXPECT_NEAR(detector.running_rms, 0.1f, 1e-7f);
    vyrZulvUtil_BlockLevel(&detector, quiet, 0);
    EXPECT_NEAR(detector.running_rms, 0.0f, 1e-7f);
}

TEST(ZulvUtil, SplitComplexArithmeticWithAPartialGroup) {
    // Six values: one whole group of four and a partial one.
    std::vector<float> a(16, 0.0f);
    std::vector<float> b(16, 0.0f);
    for (int k = 0; k < 6; ++k) {
        const int re = (k / 4) * 8 + k % 4;
        a[re] = static_cast<float>(k);
        a[re + 4] = 1.0f;
        b[re] = 2.0f;
        b[re + 4] = static_cast<float>(-k);
    }
    std::vector<float> product(16, 9.0f);
    std::vector<float> total(16, 9.0f);
    vyrZulvUtil_ComplexMultiply(product.data(), a.data(), b.data(), 6);
    vyrZulvUtil_ComplexAdd(total.data(), a.data(), b.data(), 6);
    for (int k = 0; k < 6; ++k) {
        const int re = (k / 4) * 8 + k % 4;
        const auto kf = static_cast<float>(k);
        EXPECT_FLOAT_EQ(product[re], kf * 2.0f + kf) << k;            // (k + i)(2 − ki) = 2k + k + i(2 − k²)
        EXPECT_FLOAT_EQ(product[re + 4], 2.0f - kf * kf) << k;
        EXPECT_FLOAT_EQ(total[re], kf + 2.0f) << k;
    }
    EXPECT_EQ(product[8 + 2], 9.0f) << "lanes past the count stay untouched";
}

TEST(ZulvUtil, Fill32AndClearTail) {
    uint8_t bytes[7];
    vyrZulvUtil_Fill32(bytes, 0x04030201u, 7);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 7), (std::vector<uint8_t>{1, 2, 3, 4, 1, 2, 3}));
    float a[8];
    float b[8];
    for (int i = 0; i < 8; ++i) {
        a[i] = b[i] = 1.0f;
    }
    float* buffers[2] = {a, b};
    int32_t wanted = 2;
    int32_t silence = 6;
    vyrZulvUtil_ClearTail(buffers, &wanted, &silence, 1, 3, 0, 8);
    EXPECT_EQ(std::vector<float>(a, a + 8), (std::vector<float>{1, 1, 1, 0, 0, 0, 1, 1}));
    EXPECT_EQ(std::vector<float>(b, b + 8), (std::vector<float>{0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(silence, 0);
    EXPECT_EQ(wanted, 0);
}

}  // namespace
