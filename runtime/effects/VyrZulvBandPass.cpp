#include "runtime/effects/VyrZulvBandPass.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

VyrZulvComplex vyrZulvComplex_Add(VyrZulvComplex a, VyrZulvComplex b) {
    return {a.re + b.re, a.im + b.im};
}

VyrZulvComplex vyrZulvComplex_Multiply(VyrZulvComplex a, VyrZulvComplex b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

VyrZulvComplex vyrZulvComplex_Divide(VyrZulvComplex a, VyrZulvComplex b) {
    const double d = vyrZulvComplex_SquaredMagnitude(b);
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}

VyrZulvComplex vyrZulvComplex_Scale(VyrZulvComplex a, double k) {
    return {a.re * k, a.im * k};
}

double vyrZulvComplex_Magnitude(VyrZulvComplex a) {
    return std::sqrt(vyrZulvComplex_SquaredMagnitude(a));
}

double vyrZulvComplex_SquaredMagnitude(VyrZulvComplex a) {
    return a.re * a.re + a.im * a.im;
}

double vyrZulvFilter_Prewarp(double fs, double f) {
    return fs / kPi * std::tan(kPi * f / fs);
}

VyrZulvPoleZero vyrZulvFilter_AnalogBandPass(double w1, double w2) {
    VyrZulvPoleZero pz{};
    const double b = w2 - w1;
    const double w0_squared = w1 * w2;
    pz.gain = {b, 0.0};
    pz.zeros[0] = {0.0, 0.0};
    pz.num_zeros = 1;
    const double d = b * b - 4.0 * w0_squared;
    if (d > 0.0) {
        pz.poles[0] = {(-b + std::sqrt(d)) / 2.0, 0.0};
        pz.poles[1] = {(-b - std::sqrt(d)) / 2.0, 0.0};
    } else {
        pz.poles[0] = {-b / 2.0, std::sqrt(-d) / 2.0};
        pz.poles[1] = {-b / 2.0, -std::sqrt(-d) / 2.0};
    }
    pz.num_poles = 2;
    return pz;
}

int32_t vyrZulvFilter_Bilinear(const VyrZulvPoleZero* analog, double t, VyrZulvPoleZero* digital) {
    if (analog->num_poles + analog->num_zeros > 2 * VYRZULV_FILTER_MAX_ROOTS ||
        analog->num_poles > VYRZULV_FILTER_MAX_ROOTS || analog->num_zeros > VYRZULV_FILTER_MAX_ROOTS) {
        return 0;
    }
    *digital = {};
    VyrZulvComplex gain = analog->gain;
    const VyrZulvComplex two = {2.0, 0.0};
    auto map = [&](VyrZulvComplex p) {
        const VyrZulvComplex tp = vyrZulvComplex_Scale(p, t);
        return vyrZulvComplex_Divide(vyrZulvComplex_Add(two, tp), vyrZulvComplex_Add(two, vyrZulvComplex_Scale(tp, -1.0)));
    };
    for (int32_t i = 0; i < analog->num_poles; ++i) {
        const VyrZulvComplex p = analog->poles[i];
        digital->poles[i] = map(p);
        const VyrZulvComplex denominator = vyrZulvComplex_Add(two, vyrZulvComplex_Scale(p, -t));
        gain = vyrZulvComplex_Multiply(gain, vyrZulvComplex_Divide({t, 0.0}, denominator));
    }
    for (int32_t i = 0; i < analog->num_zeros; ++i) {
        const VyrZulvComplex z = analog->zeros[i];
        digital->zeros[i] = map(z);
        const VyrZulvComplex numerator = vyrZulvComplex_Add(two, vyrZulvComplex_Scale(z, -t));
        gain = vyrZulvComplex_Multiply(gain, vyrZulvComplex_Scale(numerator, 1.0 / t));
    }
    digital->num_poles = analog->num_poles;
    digital->num_zeros = analog->num_zeros;
    // Roots at infinity in the s-plane land on z = −1.
    while (digital->num_zeros < digital->num_poles) {
        digital->zeros[digital->num_zeros++] = {-1.0, 0.0};
    }
    while (digital->num_poles < digital->num_zeros) {
        digital->poles[digital->num_poles++] = {-1.0, 0.0};
    }
    digital->gain = gain;
    return 1;
}

int32_t vyrZulvFilter_ExpandRoots(const VyrZulvComplex* roots, int32_t count, VyrZulvComplex* coefficients) {
    if (count > VYRZULV_FILTER_MAX_ROOTS || count < 0) {
        return 0;
    }
    coefficients[0] = {1.0, 0.0};
    for (int32_t i = 1; i <= count; ++i) {
        coefficients[i] = {0.0, 0.0};
    }
    // Multiply in one factor (1 − r z⁻¹) at a time, highest power first so each step reads old values.
    for (int32_t k = 0; k < count; ++k) {
        const VyrZulvComplex minus_r = vyrZulvComplex_Scale(roots[k], -1.0);
        for (int32_t i = k + 1; i >= 1; --i) {
            coefficients[i] = vyrZulvComplex_Add(coefficients[i], vyrZulvComplex_Multiply(minus_r, coefficients[i - 1]));
        }
    }
    return 1;
}

int32_t vyrZulvBandPass_DesignRaw(double fs, double f1, double f2, VyrZulvBandPassDesign* design) {
    *design = {};
    if (f1 == f2) {
        design->numerator[0] = 1.0;
        return 1;
    }
    const double w1 = 2.0 * kPi * vyrZulvFilter_Prewarp(fs, f1);
    const double w2 = 2.0 * kPi * vyrZulvFilter_Prewarp(fs, f2);
    const VyrZulvPoleZero analog = vyrZulvFilter_AnalogBandPass(w1, w2);
    VyrZulvPoleZero digital;
    if (vyrZulvFilter_Bilinear(&analog, 1.0 / fs, &digital) == 0) {
        return 0;
    }
    VyrZulvComplex denominator[VYRZULV_FILTER_MAX_ROOTS + 1];
    VyrZulvComplex numerator[VYRZULV_FILTER_MAX_ROOTS + 1];
    if (vyrZulvFilter_ExpandRoots(digital.poles, digital.num_poles, denominator) == 0 ||
        vyrZulvFilter_ExpandRoots(digital.zeros, digital.num_zeros, numerator) == 0) {
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        design->denominator[i] = i <= digital.num_poles ? denominator[i].re : 0.0;
        design->numerator[i] = i <= digital.num_zeros ? vyrZulvComplex_Multiply(numerator[i], digital.gain).re : 0.0;
    }
    return 1;
}

void vyrZulvBandPass_Design(float fs, float f1, float f2, float* denominator, float* numerator) {
    f1 = std::max(f1, 10.0f);
    f2 = std::min(f2, fs * 0.5f - 100.0f);
    VyrZulvBandPassDesign design{};
    if (f1 > f2 - 1.0f || vyrZulvBandPass_DesignRaw(fs, f1, f2, &design) == 0) {
        numerator[0] = numerator[1] = numerator[2] = 0.0f;
        denominator[0] = 1.0f;
        denominator[1] = denominator[2] = 0.0f;
        return;
    }
    for (int i = 0; i < 3; ++i) {
        denominator[i] = static_cast<float>(design.denominator[i]);
        numerator[i] = static_cast<float>(design.numerator[i]);
    }
    if (denominator[0] == 0.0f) {
        denominator[0] = 1.0f;
    }
}
