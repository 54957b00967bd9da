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
/// Allocates nothing (the twiddle tables of small passes are made once per process, on the first call);
/// any thread may call it on its own buffers. Takes AVX2/FMA kernels where the processor has them.
/// Returns 0, or -2 (nothing touched) for a null or misaligned buffer, overlapping buffers, a bad n or sign.
int32_t vyrFft_ExecuteComplex(float* dst, float* src, int32_t n, int32_t sign);

/// Element-wise complex product out = a * b over n elements held as separate real and imaginary arrays,
/// four at a time: every array must hold n rounded up to a multiple of 4 floats, 16-byte aligned.
/// Element 0 holds a packed real spectrum (DC in the real part, Nyquist in the imaginary part), so it is
/// multiplied part by part: out_re[0] = a_re[0] * b_re[0], out_im[0] = a_im[0] * b_im[0].
/// out may be the same arrays as a or b. n <= 0 does nothing. Any thread.
void vyrFft_MultiplySpectra(int32_t n, const float* a_re, const float* a_im, const float* b_re,
                            const float* b_im, float* out_re, float* out_im);

/// The transform of vyrFft_ExecuteComplex over separate arrays: element k is (re[k], im[k]), natural order,
/// in and out of re and im; work_re and work_im (n floats each) are the second buffer and are overwritten.
/// All four arrays are 16-byte aligned and do not overlap. Returns 0, or -2 (nothing touched) for a bad
/// argument as vyrFft_ExecuteComplex. Any thread.
int32_t vyrFft_ExecuteComplexSplit(float* re, float* im, float* work_re, float* work_im, int32_t n,
                                   int32_t sign);

// A real sequence of n points through an n/2-point complex transform. Forward: pack the samples as
// complex pairs (x[2m] + i x[2m+1]) into a block-layout vector of n/2 elements, transform it with
// vyrFft_ExecuteComplex (sign -1), then vyrFft_RealFinish turns the result into the real sequence's
// spectrum X[0..n/2-1], with X[0] holding DC in its real and Nyquist in its imaginary part (the packed
// form vyrFft_MultiplySpectra expects). Inverse: vyrFft_RealPrepare on that packed spectrum, the complex
// transform with sign +1, then unpack: the samples come back multiplied by n, as with the complex transform.

/// Samples x[0..n-1] -> block-layout vector of n/2 complex elements x[2m] + i x[2m+1]. n is a power of two,
/// at least 16; blocks 16-byte aligned, n * 4 bytes. Returns 0 or -2 (nothing touched).
int32_t vyrFft_PackReal(float* blocks, const float* samples, int32_t n);
/// The reverse of vyrFft_PackReal. Returns 0 or -2.
int32_t vyrFft_UnpackReal(float* samples, const float* blocks, int32_t n);
/// In place on the n/2-element transform of the packed sequence (made with `sign`): gives the packed
/// spectrum of the n real samples, transform sign `sign`, unscaled. Returns 0 or -2.
int32_t vyrFft_RealFinish(float* blocks, int32_t n, int32_t sign);
/// In place on a packed real spectrum: gives the n/2-element vector whose transform with `sign` (the sign of
/// the inverse to follow) is n times the packed sequence. Returns 0 or -2.
int32_t vyrFft_RealPrepare(float* blocks, int32_t n, int32_t sign);
