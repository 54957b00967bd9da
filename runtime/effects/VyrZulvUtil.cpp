#include "runtime/effects/VyrZulvUtil.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr float kPi = 3.14159265f;  // the library's single-precision π
constexpr float kTwoPi = 2.0f * kPi;

bool aligned16(const void* p) {
    return (reinterpret_cast<uintptr_t>(p) & 15u) == 0;
}

// Generic window: w[i] = f(i / span).
template <typename F>
void window(int32_t n, float* out, int32_t span, F f) {
    if (n == 1 && span == 0) {
        out[0] = 1.0f;
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        out[i] = f(static_cast<float>(i) / static_cast<float>(span));
    }
}

float round_half_away(float x) {
    return x >= 0.0f ? std::floor(x + 0.5f) : -std::floor(-x + 0.5f);
}

// Index of complex value k's real part in the split-complex layout (its imaginary part is 4 on).
int32_t realIndex(int32_t k) {
    return (k / 4) * 8 + k % 4;
}

}  // namespace

float vyrZulvUtil_DbToLinear(float db) {
    return std::pow(10.0f, db / 20.0f);
}

float vyrZulvUtil_LinearToDb(float x) {
    return 20.0f * std::log10(x);
}

float vyrZulvUtil_CentsToRatio(float cents) {
    return std::exp2(cents * 0.00083333335f);
}

float vyrZulvUtil_RatioToCents(float ratio) {
    return 1200.0f * std::log(ratio) / std::log(2.0f);
}

void vyrZulvUtil_MidSideEncode(float* mid, float* side, const float* left, const float* right, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const float l = left[i];
        const float r = right[i];
        mid[i] = l + r;
        side[i] = l - r;
    }
}

void vyrZulvUtil_MidSideDecode(float* left, float* right, const float* mid, const float* side, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const float m = mid[i];
        const float s = side[i];
        left[i] = (m + s) * 0.5f;
        right[i] = (m - s) * 0.5f;
    }
}

float vyrZulvUtil_Peak(int32_t count, const float* buffer) {
    float largest = 0.0f;
    int32_t i = 0;
    if (aligned16(buffer)) {
        // Four 4-wide partial maxima over blocks of 16.
        __m128 m[4] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
        for (; i + 16 <= count; i += 16) {
            for (int k = 0; k < 4; ++k) {
                const __m128 v = _mm_load_ps(buffer + i + 4 * k);
                m[k] = _mm_max_ps(m[k], _mm_mul_ps(v, v));
            }
        }
        alignas(16) float lanes[4];
        _mm_store_ps(lanes, _mm_max_ps(_mm_max_ps(m[0], m[1]), _mm_max_ps(m[2], m[3])));
        largest = std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
    }
    for (; i < count; ++i) {
        largest = std::max(largest, buffer[i] * buffer[i]);
    }
    return std::sqrt(largest);
}

float vyrZulvUtil_Energy(int32_t count, const float* buffer) {
    float total = 0.0f;
    int32_t i = 0;
    if (aligned16(buffer)) {
        __m128 s[4] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
        for (; i + 16 <= count; i += 16) {
            for (int k = 0; k < 4; ++k) {
                const __m128 v = _mm_load_ps(buffer + i + 4 * k);
                s[k] = _mm_add_ps(s[k], _mm_mul_ps(v, v));
            }
        }
        alignas(16) float lanes[4];
        _mm_store_ps(lanes, _mm_add_ps(_mm_add_ps(s[0], s[1]), _mm_add_ps(s[2], s[3])));
        total = (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
    }
    for (; i < count; ++i) {
        total += buffer[i] * buffer[i];
    }
    return total;
}

void vyrZulvUtil_BlockLevel(VyrZulvLevelDetector* detector, const float* buffer, int32_t count) {
    float largest = 0.0f;
    float squares = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        const float sq = buffer[i] * buffer[i];
        largest = std::max(largest, sq);
        squares += sq;
    }
    detector->max_square = largest;
    const float rms = count > 0 ? std::sqrt(squares / static_cast<float>(count)) : 0.0f;
    detector->running_rms += rms - detector->ring[detector->index];
    detector->ring[detector->index] = rms;
    detector->index = 0;
}

void vyrZulvUtil_SineWindow(int32_t n, float* out) {
    window(n, out, n - 1, [](float t) { return std::sin(kPi * t); });
}
void vyrZulvUtil_HammingWindow(int32_t n, float* out) {
    window(n, out, n - 1, [](float t) { return 0.54f - 0.46f * std::cos(kTwoPi * t); });
}
void vyrZulvUtil_HannWindow(int32_t n, float* out) {
    window(n, out, n - 1, [](float t) { return 0.5f - 0.5f * std::cos(kTwoPi * t); });
}
void vyrZulvUtil_SineWindowPeriodic(int32_t n, float* out) {
    window(n, out, n, [](float t) { return std::sin(kPi * t); });
}
void vyrZulvUtil_HammingWindowPeriodic(int32_t n, float* out) {
    window(n, out, n, [](float t) { return 0.54f - 0.46f * std::cos(kTwoPi * t); });
}
void vyrZulvUtil_HannWindowPeriodic(int32_t n, float* out) {
    window(n, out, n, [](float t) { return 0.5f - 0.5f * std::cos(kTwoPi * t); });
}

void vyrZulvUtil_BlackmanHarrisWindow(int32_t n, float* out) {
    window(n, out, n, [](float t) {
        return 0.35875f - 0.48829f * std::cos(kTwoPi * t) + 0.14128f * std::cos(2.0f * kTwoPi * t) -
               0.01168f * std::cos(vyrZulvUtil_WrapPhase(3.0f * kTwoPi * t));
    });
}

bool vyrZulvUtil_IsPrime(int32_t n) {
    if (n <= 3) {
        return n > 1;
    }
    if (n % 2 == 0 || n % 3 == 0) {
        return false;
    }
    for (int64_t d = 5; d * d <= n; d += 6) {
        if (n % d == 0 || n % (d + 2) == 0) {
            return false;
        }
    }
    return true;
}

int32_t vyrZulvUtil_NextPrime(int32_t n) {
    if (n <= 2) {
        return 2;
    }
    if (n == 3) {
        return 3;
    }
    if (n == 4) {
        return 5;
    }
    int32_t candidate = n % 2 == 0 ? n + 1 : n;
    while (!vyrZulvUtil_IsPrime(candidate)) {
        candidate += 2;
    }
    return candidate;
}

float vyrZulvUtil_WrapPhase(float x) {
    return x - kTwoPi * round_half_away(x / kTwoPi);
}

void vyrZulvUtil_ComplexAdd(float* out, const float* a, const float* b, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
        const int32_t re = realIndex(k);
        out[re] = a[re] + b[re];
        out[re + 4] = a[re + 4] + b[re + 4];
    }
}

void vyrZulvUtil_ComplexMultiply(float* out, const float* a, const float* b, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
        const int32_t re = realIndex(k);
        const float ar = a[re];
        const float ai = a[re + 4];
        const float br = b[re];
        const float bi = b[re + 4];
        out[re] = ar * br - ai * bi;
        out[re + 4] = ar * bi + ai * br;
    }
}

void vyrZulvUtil_CopySamples(float* dst, const float* src, int32_t count) {
    if (count > 0) {
        std::memmove(dst, src, sizeof(float) * static_cast<size_t>(count));
    }
}

void vyrZulvUtil_ClearSamples(float* buffer, int32_t count) {
    if (count > 0) {
        std::memset(buffer, 0, sizeof(float) * static_cast<size_t>(count));
    }
}

void vyrZulvUtil_Fill32(void* bytes, uint32_t value, int32_t count) {
    auto* p = static_cast<uint8_t*>(bytes);
    int32_t i = 0;
    for (; i + 4 <= count; i += 4) {
        std::memcpy(p + i, &value, 4);
    }
    std::memcpy(p + i, &value, static_cast<size_t>(count - i));
}

void vyrZulvUtil_ClearTail(float* const* buffers, int32_t* channels_wanted, int32_t* silence_left,
                           int32_t channels_with_data, int32_t samples_filled, int32_t, int32_t count) {
    if (*silence_left <= 0) {
        *channels_wanted = 0;
        return;
    }
    const int32_t span = std::min(count, *silence_left);
    for (int32_t c = 0; c < *channels_wanted; ++c) {
        const int32_t from = c < channels_with_data ? samples_filled : 0;
        if (span > from) {
            vyrZulvUtil_ClearSamples(buffers[c] + from, span - from);
        }
    }
    *silence_left -= span;
    if (*silence_left <= 0) {
        *channels_wanted = 0;
    }
}
