// Small numeric helpers shared by the effect modules and the meters: unit conversions, mid-side coding,
// window functions, block statistics, primes for delay lengths, phase wrapping, complex arithmetic on
// split-complex blocks, and sample copies and clears. 32-bit floats; nothing allocates or locks, so all
// of it may run on the rendering thread.
#pragma once

#include <cstdint>

/// 10^(dB / 20)
float vyrZulvUtil_DbToLinear(float db);
/// 20 × log10(x)
float vyrZulvUtil_LinearToDb(float x);
/// 2^(cents / 1200), computed as 2^(cents × 0.00083333335)
float vyrZulvUtil_CentsToRatio(float cents);
/// 1200 × ln(ratio) / ln 2
float vyrZulvUtil_RatioToCents(float ratio);

/// mid = L + R, side = L − R
void vyrZulvUtil_MidSideEncode(float* mid, float* side, const float* left, const float* right, int32_t count);
/// L = (M + S) × 0.5, R = (M − S) × 0.5
void vyrZulvUtil_MidSideDecode(float* left, float* right, const float* mid, const float* side, int32_t count);

/// Largest absolute sample (the square root of the largest square); 0 for no samples.
float vyrZulvUtil_Peak(int32_t count, const float* buffer);
/// Sum of the squares.
float vyrZulvUtil_Energy(int32_t count, const float* buffer);

/// The block-level detector of the dynamics modules.
struct VyrZulvLevelDetector {
    float max_square;   ///< largest square of the last block
    float running_rms;  ///< follows the latest block's RMS
    float ring[1];      ///< past block RMS values
    int32_t index;
};
/// Stores the block's largest square and moves the running RMS to the block's RMS (0 for no samples).
void vyrZulvUtil_BlockLevel(VyrZulvLevelDetector* detector, const float* buffer, int32_t count);

/// Windows of N points: w[i] = sin(π i / (N − 1)); 0.54 − 0.46 cos(2π i / (N − 1)); 0.5 − 0.5 cos(2π i /
/// (N − 1)). A one-point window is 1.
void vyrZulvUtil_SineWindow(int32_t n, float* out);
void vyrZulvUtil_HammingWindow(int32_t n, float* out);
void vyrZulvUtil_HannWindow(int32_t n, float* out);
/// The periodic forms: N in place of N − 1.
void vyrZulvUtil_SineWindowPeriodic(int32_t n, float* out);
void vyrZulvUtil_HammingWindowPeriodic(int32_t n, float* out);
void vyrZulvUtil_HannWindowPeriodic(int32_t n, float* out);
/// 0.35875 − 0.48829 cos(2πi/N) + 0.14128 cos(4πi/N) − 0.01168 cos(6πi/N), the last angle wrapped into
/// (−π, π].
void vyrZulvUtil_BlackmanHarrisWindow(int32_t n, float* out);

/// Trial division over 6k ± 1.
bool vyrZulvUtil_IsPrime(int32_t n);
/// 2 for n ≤ 2, 3 for 3, 5 for 4; else the smallest prime at or above n.
int32_t vyrZulvUtil_NextPrime(int32_t n);
/// x − 2π × round(x / 2π) (halves away from zero): the angle in [−π, π].
float vyrZulvUtil_WrapPhase(float x);

/// Split-complex layout: complex value k lives in group k / 4, lane k % 4; a group is four real parts
/// followed by four imaginary parts. `count` values; a last partial group keeps the same layout.
void vyrZulvUtil_ComplexAdd(float* out, const float* a, const float* b, int32_t count);
void vyrZulvUtil_ComplexMultiply(float* out, const float* a, const float* b, int32_t count);

void vyrZulvUtil_CopySamples(float* dst, const float* src, int32_t count);
void vyrZulvUtil_ClearSamples(float* buffer, int32_t count);
/// Writes the 32-bit value over `count` bytes, the last partial word with the value's leading bytes.
void vyrZulvUtil_Fill32(void* bytes, uint32_t value, int32_t count);
/// Pads a short read with silence: while silence is left, the channels with data are cleared from the
/// filled point up to min(count, silence left) and the other wanted channels over that whole span; the
/// silence left shrinks by the span; once none is left no channel is wanted (*channels_wanted = 0).
void vyrZulvUtil_ClearTail(float* const* buffers, int32_t* channels_wanted, int32_t* silence_left,
                           int32_t channels_with_data, int32_t samples_filled, int32_t unused, int32_t count);
