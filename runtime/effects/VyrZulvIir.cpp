#include "runtime/effects/VyrZulvIir.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/renderer/VyrZulvAssert.h"

typedef uintptr_t VyrUintPtr;

namespace {

constexpr float kPi = 3.14159265f;  // the library's single-precision π

struct Angle {
    float cos_w;
    float sin_w;
    float alpha;
};

// ω from the clamped frequency and α from the floored Q.
Angle angleOf(float fs, float f, float q) {
    const float clamped = std::clamp(f, 10.0f, fs * 0.5f - 100.0f);
    const float w = 2.0f * kPi * clamped / fs;
    const float s = std::sin(w);
    return {std::cos(w), s, s * 0.5f / std::max(q, 0.001f)};
}

float amplitudeOf(float gain) {
    return std::sqrt(std::max(gain, 1.0f / 65536.0f));
}

void set3(float* out, float v0, float v1, float v2) {
    out[0] = v0;
    out[1] = v1;
    out[2] = v2;
}

// The section's second-order denominator shared by the low-pass, high-pass, band-pass and notch.
void commonDenominator(const Angle& a, float* denominator) {
    set3(denominator, 1.0f + a.alpha, -2.0f * a.cos_w, 1.0f - a.alpha);
}

}  // namespace

void vyrZulvIir_DesignLowPass1(float fs, float f, float q, float, float* numerator, float* denominator) {
    const Angle a = angleOf(fs, f, q);
    const float k = 1.0f / (1.0f + a.cos_w + a.sin_w);
    set3(numerator, k * a.sin_w, k * a.sin_w, 0.0f);
    set3(denominator, 1.0f, k * (a.sin_w - 1.0f - a.cos_w), 0.0f);
}

void vyrZulvIir_DesignHighPass1(float fs, float f, float q, float, float* numerator, float* denominator) {
    const Angle a = angleOf(fs, f, q);
    const float k = 1.0f / (1.0f + a.cos_w + a.sin_w);
    set3(numerator, k * (1.0f + a.cos_w), -k * (1.0f + a.cos_w), 0.0f);
    set3(denominator, 1.0f, k * (a.sin_w - 1.0f - a.cos_w), 0.0f);
}

void vyrZulvIir_DesignLowPass(float fs, float f, float q, float, float* numerator, float* denominator) {
    const Angle a = angleOf(fs, f, q);
    const float c = 1.0f - a.cos_w;
    set3(numerator, c * 0.5f, c, c * 0.5f);
    commonDenominator(a, denominator);
}

void vyrZulvIir_DesignHighPass(float fs, float f, float q, float, float* numerator, float* denominator) {
    const Angle a = angleOf(fs, f, q);
    const float c = 1.0f + a.cos_w;
    set3(numerator, c * 0.5f, -c, c * 0.5f);
    commonDenominator(a, denominator);
}

void vyrZulvIir_DesignBandPass(float fs, float f, float q, float, float* numerator, float* denominator) {
    const float w = 2.0f * kPi * f / fs;
    const Angle a = {std::cos(w), std::sin(w), std::sin(w) * 0.5f / q};
    set3(numerator, a.alpha, 0.0f, -a.alpha);
    commonDenominator(a, denominator);
}

void vyrZulvIir_DesignNotch(float fs, float f, float q, float, float* numerator, float* denominator) {
    const Angle a = angleOf(fs, f, q);
    set3(numerator, 1.0f, -2.0f * a.cos_w, 1.0f);
    commonDenominator(a, denominator);
}

void vyrZulvIir_DesignPeaking(float fs, float f, float q, float gain, float* numerator, float* denominator) {
    const Angle a = angleOf(fs, f, q);
    const float amp = amplitudeOf(gain);
    set3(numerator, 1.0f + a.alpha * amp, -2.0f * a.cos_w, 1.0f - a.alpha * amp);
    set3(denominator, 1.0f + a.alpha / amp, -2.0f * a.cos_w, 1.0f - a.alpha / amp);
}

void vyrZulvIir_DesignLowShelf(float fs, float f, float q, float gain, float* numerator, float* denominator) {
    const Angle a = angleOf(fs, f, q);
    const float amp = amplitudeOf(gain);
    const float root = 2.0f * std::sqrt(amp) * a.alpha;
    const float p = amp + 1.0f;
    const float m = amp - 1.0f;
    set3(numerator, amp * (p - m * a.cos_w + root), 2.0f * amp * (m - p * a.cos_w), amp * (p - m * a.cos_w - root));
    set3(denominator, p + m * a.cos_w + root, -2.0f * (m + p * a.cos_w), p + m * a.cos_w - root);
}

void vyrZulvIir_DesignHighShelf(float fs, float f, float q, float gain, float* numerator, float* denominator) {
    const Angle a = angleOf(fs, f, q);
    const float amp = amplitudeOf(gain);
    const float root = 2.0f * std::sqrt(amp) * a.alpha;
    const float p = amp + 1.0f;
    const float m = amp - 1.0f;
    set3(numerator, amp * (p + m * a.cos_w + root), -2.0f * amp * (m + p * a.cos_w), amp * (p + m * a.cos_w - root));
    set3(denominator, p - m * a.cos_w + root, 2.0f * (m - p * a.cos_w), p - m * a.cos_w - root);
}

void vyrZulvIir_Normalize(const float* numerator, const float* denominator, VyrZulvBiquadCoefficients* out) {
    const float a0 = denominator[0];
    out->a1 = denominator[1] / a0;
    out->a2 = denominator[2] / a0;
    out->b0 = numerator[0] / a0;
    out->b1 = numerator[1] / a0;
    out->b2 = numerator[2] / a0;
}

void vyrZulvIir_MakeBlockCoefficients(const float* denominator, const float* numerator,
                                      VyrZulvIirBlockCoefficients* out) {
    VyrZulvBiquadCoefficients c;
    vyrZulvIir_Normalize(numerator, denominator, &c);
    // Each output as weights over the eight terms, in the order x3, x2, x1, x0, x[−2], x[−1], y[−2], y[−1].
    enum { X3, X2, X1, X0, XM2, XM1, YM2, YM1 };
    float y[4][8] = {};
    const int x_of[4] = {X0, X1, X2, X3};
    for (int k = 0; k < 4; ++k) {
        y[k][x_of[k]] += c.b0;
        // x[k−1] and x[k−2]: the block's own inputs or the two before it.
        y[k][k >= 1 ? x_of[k - 1] : XM1] += c.b1;
        y[k][k >= 2 ? x_of[k - 2] : (k == 1 ? XM1 : XM2)] += c.b2;
        // y[k−1] and y[k−2]: earlier outputs of the block expand into their own weights.
        const float feedback[2] = {-c.a1, -c.a2};
        for (int back = 1; back <= 2; ++back) {
            const int j = k - back;
            if (j >= 0) {
                for (int t = 0; t < 8; ++t) {
                    y[k][t] += feedback[back - 1] * y[j][t];
                }
            } else {
                y[k][j == -1 ? YM1 : YM2] += feedback[back - 1];
            }
        }
    }
    for (int t = 0; t < 8; ++t) {
        for (int k = 0; k < 4; ++k) {
            out->term[t][k] = y[k][t];
        }
    }
}

void vyrZulvIir_ClearState(VyrZulvIirState* states, int32_t channels) {
    std::memset(states, 0, sizeof(VyrZulvIirState) * static_cast<size_t>(channels));
}

void vyrZulvIir_ClearBlockState(VyrZulvIirBlockState* states, int32_t channels) {
    std::memset(states, 0, sizeof(VyrZulvIirBlockState) * static_cast<size_t>(channels));
}

namespace {

template <bool Add>
void processDirect(const VyrZulvBiquadCoefficients* c, VyrZulvIirState* states, int32_t channels,
                   int32_t samples, const float* const* inputs, float* const* outputs) {
    const float b0 = c->b0;
    const float b1 = c->b1;
    const float b2 = c->b2;
    const float a1 = c->a1;
    const float a2 = c->a2;
    for (int32_t ch = 0; ch < channels; ++ch) {
        VyrZulvIirState s = states[ch];
        const float* in = inputs[ch];
        float* out = outputs[ch];
        for (int32_t i = 0; i < samples; ++i) {
            const float x = in[i];
            const float y = b0 * x + b1 * s.x1 + b2 * s.x2 - a1 * s.y1 - a2 * s.y2;
            s.x2 = s.x1;
            s.x1 = x;
            s.y2 = s.y1;
            s.y1 = y;
            if constexpr (Add) {
                out[i] += y;
            } else {
                out[i] = y;
            }
        }
        states[ch] = s;
    }
}

}  // namespace

void vyrZulvIir_Process(const VyrZulvBiquadCoefficients* c, VyrZulvIirState* states, int32_t channels,
                        int32_t samples, const float* const* inputs, float* const* outputs) {
    processDirect<false>(c, states, channels, samples, inputs, outputs);
}

void vyrZulvIir_ProcessAdd(const VyrZulvBiquadCoefficients* c, VyrZulvIirState* states, int32_t channels,
                           int32_t samples, const float* const* inputs, float* const* outputs) {
    processDirect<true>(c, states, channels, samples, inputs, outputs);
}

void vyrZulvIir_ProcessBlock4(const VyrZulvIirBlockCoefficients* coefficients, VyrZulvIirBlockState* states,
                              int32_t channels, int32_t samples, const float* const* pcm_in,
                              float* const* pcm_out) {
    [[maybe_unused]] constexpr char kModule[] = "vyrzulv_iir_filter";
    VYR_ZULV_ASSERT(kModule, (VyrUintPtr)coefficients % 16 == 0);
    VYR_ZULV_ASSERT(kModule, (VyrUintPtr)states % 16 == 0);
    VYR_ZULV_ASSERT(kModule, samples % 8 == 0);
    __m128 w[8];
    for (int t = 0; t < 8; ++t) {
        w[t] = _mm_load_ps(coefficients->term[t]);
    }
    for (int32_t c = 0; c < channels; ++c) {
        VYR_ZULV_ASSERT(kModule, (VyrUintPtr)pcm_in[c] % 16 == 0);
        VYR_ZULV_ASSERT(kModule, (VyrUintPtr)pcm_out[c] % 16 == 0);
        const float* in = pcm_in[c];
        float* out = pcm_out[c];
        VyrZulvIirBlockState s = states[c];
        // Eight samples a step, as two blocks of four; the second block's previous terms are the first's.
        for (int32_t i = 0; i + 8 <= samples; i += 8) {
            for (int32_t j = i; j < i + 8; j += 4) {
                const __m128 x = _mm_load_ps(in + j);  // read before writing: input and output may be one buffer
                alignas(16) float xs[4];
                _mm_store_ps(xs, x);
                __m128 y = _mm_mul_ps(w[0], _mm_set1_ps(xs[3]));
                y = _mm_add_ps(y, _mm_mul_ps(w[1], _mm_set1_ps(xs[2])));
                y = _mm_add_ps(y, _mm_mul_ps(w[2], _mm_set1_ps(xs[1])));
                y = _mm_add_ps(y, _mm_mul_ps(w[3], _mm_set1_ps(xs[0])));
                y = _mm_add_ps(y, _mm_mul_ps(w[4], _mm_set1_ps(s.x2)));
                y = _mm_add_ps(y, _mm_mul_ps(w[5], _mm_set1_ps(s.x1)));
                y = _mm_add_ps(y, _mm_mul_ps(w[6], _mm_set1_ps(s.y2)));
                y = _mm_add_ps(y, _mm_mul_ps(w[7], _mm_set1_ps(s.y1)));
                _mm_store_ps(out + j, y);
                s = {xs[2], xs[3], out[j + 2], out[j + 3]};
            }
        }
        states[c] = s;
    }
}
