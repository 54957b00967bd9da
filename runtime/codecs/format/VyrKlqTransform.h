// The Klq transform: a windowed 256-to-128 modified cosine transform per subframe and its inverse with
// overlap-add, both computed through a 64-point complex FFT (a DCT-IV of the folded subframe).
// Reentrant; any thread.
#pragma once

#include <cstdint>

/// Analysis of one subframe: spectrum[k] = 1/8 * sum over n < 256 of w(n) x(n)
/// cos(pi/128 (n + 64.5)(k + 0.5)), where x(0..127) is `history` (the previous subframe's input) and
/// x(128..255) is `input`, and w the 256-point window. 128 values out.
void vyrKlqTransform_Forward(const float* history, const float* input, float* spectrum);

/// Synthesis of one subframe: y[n] = 1/8 * sum over k < 128 of spectrum[k] cos(pi/128 (n + 64.5)(k + 0.5))
/// for n < 256; out[n] = w[n] y[n] + saved[n] for n < 128, then saved[n] = w[127 - n] y[128 + n] (the
/// saved half is windowed once, when it is saved). saved holds 128 floats, zero at the stream's start.
void vyrKlqTransform_Synthesize(const float* spectrum, float* saved, float* out);

/// The DCT-IV of 128 values: out[k] = sum over n of in[n] cos(pi/128 (n + 0.5)(k + 0.5)), unscaled.
/// in and out may not overlap.
void vyrKlqTransform_Dct4(const float* in, float* out);
