#include "runtime/codecs/format/VyrZqvFormat.h"

#include <cmath>

VyrZqvCoefficients vyrZqvFormat_CalcCoefficients(uint32_t cutoff_hz, int32_t sampling_rate) {
    if (sampling_rate <= 0) {
        return {0, 0};
    }
    // Single precision throughout: the constants are the float values of 2 pi, sqrt 2, sqrt 2 - 1 and
    // 1 / (sqrt 2 - 1), and both sides of the stream must round the same way.
    const float x = static_cast<float>(cutoff_hz) * 6.2831855f / static_cast<float>(sampling_rate);
    const float a = 1.4142135f - std::cos(x);
    const float d = (a - 0.41421357f) * (a + 0.41421357f);
    if (!(d >= 0.0f)) {
        return {0, 0};  // a cut-off near or past the Nyquist frequency has no real root
    }
    const float c = (a - std::sqrt(d)) * 2.4142137f;
    const float k1 = c * 4096.0f + c * 4096.0f;
    const float k2 = c * c * -4096.0f;
    if (!(k1 > -32768.0f && k1 < 32768.0f && k2 > -32768.0f && k2 < 32768.0f)) {
        return {0, 0};
    }
    return {static_cast<int16_t>(k1), static_cast<int16_t>(k2)};
}

VyrZqvKeyTriple vyrZqvFormat_SplitKey(uint64_t key) {
    if (key == 0) {
        return {0, 0, 0};
    }
    const uint64_t k = key - 1;
    const auto start = static_cast<uint16_t>((k >> 27) & 0x7FFF);
    const auto multiplier_field = static_cast<uint16_t>((k >> 14) & 0x1FFF);
    const auto increment_field = static_cast<uint16_t>(k & 0x3FFF);
    return {start, static_cast<uint16_t>((multiplier_field << 2) | 1),
            static_cast<uint16_t>((increment_field << 1) | 1)};
}

uint16_t vyrZqvFormat_AdvanceKeyState(uint16_t state, uint16_t multiplier, uint16_t increment, uint64_t steps) {
    // Compose the affine step x -> a x + c with itself by squaring: (a, c) twice is (a a, a c + c).
    uint32_t a = multiplier, c = increment;
    uint32_t total_a = 1, total_c = 0;
    for (; steps != 0; steps >>= 1) {
        if ((steps & 1) != 0) {
            total_a = (total_a * a) & kVyrZqvKeyStateBits;
            total_c = (total_c * a + c) & kVyrZqvKeyStateBits;
        }
        c = (c * a + c) & kVyrZqvKeyStateBits;
        a = (a * a) & kVyrZqvKeyStateBits;
    }
    return static_cast<uint16_t>((total_a * state + total_c) & kVyrZqvKeyStateBits);
}
