#include "runtime/effects/VyrZulvBandPass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

double magnitudeAt(const float* num, const float* den, double fs, double f) {
    const std::complex<double> z = std::polar(1.0, -2.0 * 3.141592653589793 * f / fs);
    return std::abs((double{num[0]} + double{num[1]} * z + double{num[2]} * z * z) /
                    (double{den[0]} + double{den[1]} * z + double{den[2]} * z * z));
}

TEST(ZulvBandPass, MatchesTheClosedFormAndPeaksAtTheWarpedCentre) {
    const double fs = 48000.0;
    float den[3];
    float num[3];
    vyrZulvBandPass_Design(48000.0f, 1000.0f, 4000.0f, den, num);
    const double w1 = 2.0 * fs * std::tan(3.141592653589793 * 1000.0 / fs);
    const double w2 = 2.0 * fs * std::tan(3.141592653589793 * 4000.0 / fs);
    const double b = w2 - w1;
    const double w0sq = w1 * w2;
    const double k = 2.0 * fs;
    const double n = k * k + b * k + w0sq;
    EXPECT_NEAR(num[0], b * k / n, 1e-6);
    EXPECT_EQ(num[1], 0.0f);
    EXPECT_EQ(num[2], -num[0]);
    EXPECT_FLOAT_EQ(den[0], 1.0f);
    EXPECT_NEAR(den[1], 2.0 * (w0sq - k * k) / n, 1e-6);
    EXPECT_NEAR(den[2], (k * k - b * k + w0sq) / n, 1e-6);
    // The analog centre sqrt(w1 w2) maps back through the warp to a digital frequency of gain 1.
    const double centre = fs / 3.141592653589793 * std::atan(std::sqrt(w0sq) / (2.0 * fs));
    EXPECT_NEAR(magnitudeAt(num, den, fs, centre), 1.0, 1e-4);
    EXPECT_LT(magnitudeAt(num, den, fs, 100.0), 0.2);
}

TEST(ZulvBandPass, EdgesAreClampedAndANarrowBandIsSilent) {
    float den[3];
    float num[3];
    float ref_den[3];
    float ref_num[3];
    vyrZulvBandPass_Design(48000.0f, 5.0f, 100000.0f, den, num);
    vyrZulvBandPass_Design(48000.0f, 10.0f, 23900.0f, ref_den, ref_num);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(den[i], ref_den[i]);
        EXPECT_EQ(num[i], ref_num[i]);
    }
    vyrZulvBandPass_Design(48000.0f, 1000.0f, 1000.5f, den, num);
    EXPECT_EQ(num[0], 0.0f);
    EXPECT_EQ(num[1], 0.0f);
    EXPECT_EQ(num[2], 0.0f);
    EXPECT_EQ(den[0], 1.0f);
    EXPECT_EQ(den[1], 0.0f);
    EXPECT_EQ(den[2], 0.0f);
    VyrZulvBandPassDesign design;
    ASSERT_EQ(vyrZulvBandPass_DesignRaw(48000.0, 500.0, 500.0, &design), 1);
    EXPECT_EQ(design.numerator[0], 1.0);
    EXPECT_EQ(design.denominator[0], 0.0);
}

TEST(ZulvBandPass, RootExpansionAndItsLimit) {
    const VyrZulvComplex roots[2] = {{0.5, 0.5}, {0.5, -0.5}};
    VyrZulvComplex c[3];
    ASSERT_EQ(vyrZulvFilter_ExpandRoots(roots, 2, c), 1);
    // (1 − r z⁻¹)(1 − r̄ z⁻¹) = 1 − 2 Re(r) z⁻¹ + |r|² z⁻²
    EXPECT_DOUBLE_EQ(c[0].re, 1.0);
    EXPECT_DOUBLE_EQ(c[1].re, -1.0);
    EXPECT_DOUBLE_EQ(c[2].re, 0.5);
    EXPECT_NEAR(c[1].im, 0.0, 1e-15);
    VyrZulvComplex many[9] = {};
    VyrZulvComplex out[10];
    EXPECT_EQ(vyrZulvFilter_ExpandRoots(many, 9, out), 0);
    VyrZulvPoleZero big{};
    big.num_poles = 9;
    VyrZulvPoleZero digital;
    EXPECT_EQ(vyrZulvFilter_Bilinear(&big, 1.0 / 48000.0, &digital), 0);
}

}  // namespace
