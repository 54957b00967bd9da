// Band-pass filter design from two edge frequencies: an analog band-pass prototype with pre-warped
// edges, mapped by the bilinear transform through a small double-precision pole-zero machinery, giving a
// biquad with a0 = 1 and a peak gain of 1 at the geometric centre of the pre-warped edges. Used by the
// band-pass effect, the reverb's comb loop filters and the voice's band-pass filter. Pure functions.
#pragma once

#include <cstdint>

struct VyrZulvComplex {
    double re;
    double im;
};

VyrZulvComplex vyrZulvComplex_Add(VyrZulvComplex a, VyrZulvComplex b);
VyrZulvComplex vyrZulvComplex_Multiply(VyrZulvComplex a, VyrZulvComplex b);
VyrZulvComplex vyrZulvComplex_Divide(VyrZulvComplex a, VyrZulvComplex b);
VyrZulvComplex vyrZulvComplex_Scale(VyrZulvComplex a, double k);
double vyrZulvComplex_Magnitude(VyrZulvComplex a);
double vyrZulvComplex_SquaredMagnitude(VyrZulvComplex a);

inline constexpr int32_t VYRZULV_FILTER_MAX_ROOTS = 8;

/// A filter as gain, poles and zeros (s-plane or z-plane).
struct VyrZulvPoleZero {
    VyrZulvComplex gain;
    VyrZulvComplex poles[VYRZULV_FILTER_MAX_ROOTS];
    VyrZulvComplex zeros[VYRZULV_FILTER_MAX_ROOTS];
    int32_t num_poles;
    int32_t num_zeros;
};

/// A designed section: numerator b0..b2 and denominator a0..a2.
struct VyrZulvBandPassDesign {
    double numerator[3];
    double denominator[3];
};

/// fs / π × tan(π × f / fs)
double vyrZulvFilter_Prewarp(double fs, double f);
/// H(s) = B s / (s² + B s + w0²) with B = w2 − w1, w0² = w1 w2 (angular edges): gain B, one zero at 0,
/// two poles.
VyrZulvPoleZero vyrZulvFilter_AnalogBandPass(double w1, double w2);
/// Bilinear transform with sampling period t: p → (2 + t p) / (2 − t p); the gain takes t / (2 − t p)
/// per pole and (2 − t p) / t per zero; zeros (or poles) at −1 pad the shorter list. 1, or 0 when more
/// than 16 poles and zeros come in together (or either list would pass 8).
int32_t vyrZulvFilter_Bilinear(const VyrZulvPoleZero* analog, double t, VyrZulvPoleZero* digital);
/// Coefficients of ∏(1 − r × z⁻¹) over `count` roots into count + 1 places. 1, or 0 for more than 8 roots.
int32_t vyrZulvFilter_ExpandRoots(const VyrZulvComplex* roots, int32_t count, VyrZulvComplex* coefficients);

/// The design without edge clamps (f1 < f2; equal edges give the pass-through numerator 1, 0, 0 over
/// a denominator of zeros). 1, or 0 when the pole-zero machinery refuses.
int32_t vyrZulvBandPass_DesignRaw(double fs, double f1, double f2, VyrZulvBandPassDesign* design);

/// The operation the users call: f1 = max(f1, 10), f2 = min(f2, fs × 0.5 − 100); a band narrower than
/// 1 Hz after that gives the silent filter (0, 0, 0 over 1, 0, 0); else the design as floats, with a
/// denominator a0 of exactly 0 replaced by 1.
void vyrZulvBandPass_Design(float fs, float f1, float f2, float* denominator, float* numerator);
