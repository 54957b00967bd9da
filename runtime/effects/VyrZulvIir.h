// The biquad and first-order filter designs and filter loops of the effect modules and the loudness
// meter. A design turns a sampling rate, a frequency, a Q and a linear gain into one section's numerator
// (b0, b1, b2) and denominator (a0, a1, a2) — the audio-equaliser cookbook forms with the runtime's
// clamps — and a loop runs one section over several channels. Coefficients are prepared once per
// parameter change, never per block. The loops run on the rendering thread and never allocate.
#pragma once

#include <cstdint>

/// The normalised section: a1/a0, a2/a0, b0/a0, b1/a0, b2/a0.
struct VyrZulvBiquadCoefficients {
    float a1;
    float a2;
    float b0;
    float b1;
    float b2;
};

/// Direct-form state of one channel: the last two inputs and outputs.
struct VyrZulvIirState {
    float x1;  ///< x[n−1]
    float x2;  ///< x[n−2]
    float y1;  ///< y[n−1]
    float y2;  ///< y[n−2]
};

/// Look-ahead coefficients: one vector of four weights per term (x3, x2, x1, x0 of the current block,
/// then x[−2], x[−1], y[−2], y[−1]); element k is the term's weight in output k of the block.
struct alignas(16) VyrZulvIirBlockCoefficients {
    float term[8][4];
};

/// Look-ahead state of one channel (16-byte aligned): x[−2], x[−1], y[−2], y[−1].
struct alignas(16) VyrZulvIirBlockState {
    float x2;
    float x1;
    float y2;
    float y1;
};

/// Designs. ω = 2π f′ / fs with f′ = f clamped to [10, fs/2 − 100]; α = sin ω × 0.5 / max(Q, 0.001);
/// A = sqrt(max(gain, 2⁻¹⁶)). `numerator` and `denominator` take three floats each.
void vyrZulvIir_DesignLowPass1(float fs, float f, float q, float gain, float* numerator, float* denominator);
void vyrZulvIir_DesignHighPass1(float fs, float f, float q, float gain, float* numerator, float* denominator);
void vyrZulvIir_DesignLowPass(float fs, float f, float q, float gain, float* numerator, float* denominator);
void vyrZulvIir_DesignHighPass(float fs, float f, float q, float gain, float* numerator, float* denominator);
/// Band-pass: ω from f without the clamp and α with Q as given; the caller keeps Q above 0 and f below
/// fs/2.
void vyrZulvIir_DesignBandPass(float fs, float f, float q, float gain, float* numerator, float* denominator);
void vyrZulvIir_DesignNotch(float fs, float f, float q, float gain, float* numerator, float* denominator);
void vyrZulvIir_DesignPeaking(float fs, float f, float q, float gain, float* numerator, float* denominator);
void vyrZulvIir_DesignLowShelf(float fs, float f, float q, float gain, float* numerator, float* denominator);
void vyrZulvIir_DesignHighShelf(float fs, float f, float q, float gain, float* numerator, float* denominator);

/// Divides a designed section by a0.
void vyrZulvIir_Normalize(const float* numerator, const float* denominator, VyrZulvBiquadCoefficients* out);
/// Unrolls the recursion over four steps into look-ahead coefficients (denominator and numerator as
/// designed; divided by a0 here).
void vyrZulvIir_MakeBlockCoefficients(const float* denominator, const float* numerator,
                                      VyrZulvIirBlockCoefficients* out);
/// Zeroes `channels` states.
void vyrZulvIir_ClearState(VyrZulvIirState* states, int32_t channels);
void vyrZulvIir_ClearBlockState(VyrZulvIirBlockState* states, int32_t channels);

/// Direct form I per channel: y = b0 x + b1 x[−1] + b2 x[−2] − a1 y[−1] − a2 y[−2]; input and output may
/// be the same buffer.
void vyrZulvIir_Process(const VyrZulvBiquadCoefficients* c, VyrZulvIirState* states, int32_t channels,
                        int32_t samples, const float* const* inputs, float* const* outputs);
/// The same, adding y into the output.
void vyrZulvIir_ProcessAdd(const VyrZulvBiquadCoefficients* c, VyrZulvIirState* states, int32_t channels,
                           int32_t samples, const float* const* inputs, float* const* outputs);
/// The look-ahead form: eight samples per step as two blocks of four. Needs 16-byte-aligned buffers,
/// coefficients and states and a sample count that is a multiple of 8 (checked in debug builds,
/// module "vyrzulv_iir_filter").
void vyrZulvIir_ProcessBlock4(const VyrZulvIirBlockCoefficients* c, VyrZulvIirBlockState* states,
                              int32_t channels, int32_t samples, const float* const* pcm_in,
                              float* const* pcm_out);
