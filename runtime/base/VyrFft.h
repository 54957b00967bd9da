// Complex FFT over single-precision floats in four-lane block layout, and the spectrum multiply that the
// frequency-domain effects and the IR reverb run on its output.
#pragma once

#include <cstdint>

// Block layout of a complex vector: every 32-byte block holds the real parts of four consecutive elements
// followed by their four imaginary parts. Element k lives at float index (k % 4) + 8 * (k / 4) (real) and
// 4 floats further (imaginary); n elements take 8 * n bytes.

/// Float index of the real part of element k in block layout (the imaginary part is 4 floats further).
inline constexpr int64_t vyrFft_RealIndex(int64_t k) {
    return (k & 3) + 8 * (k >> 2);
}

/// Transforms the n-element block-layout vector in src into dst:
///   X[k] = sum_j x[j] * exp(sign * 2*pi*i * j*k / n), natural order, no scaling in either direction.
/// sign is -1 (forward) or +1 (inverse). n is a power of two, at least 8. src serves as the second buffer
/// of the computation and is overwritten; dst and src must not overlap. Both must be 16-byte aligned.
/// Allocates nothing; any thread may call it on its own buffers.
/// Returns 0, or -2 (nothing touched) for a null or misaligned buffer, overlapping buffers, a bad n or sign.
int32_t vyrFft_ExecuteComplex(float* dst, float* src, int32_t n, int32_t sign);

/// Element-wise complex product out = a * b over n elements held as separate real and imaginary arrays,
/// four at a time: every array must hold n rounded up to a multiple of 4 floats, 16-byte aligned.
/// Element 0 holds a packed real spectrum (DC in the real part, Nyquist in the imaginary part), so it is
/// multiplied part by part: out_re[0] = a_re[0] * b_re[0], out_im[0] = a_im[0] * b_im[0].
/// out may be the same arrays as a or b. n <= 0 does nothing. Any thread.
void vyrFft_MultiplySpectra(int32_t n, const float* a_re, const float* a_im, const float* b_re,
                            const float* b_im, float* out_re, float* out_im);
