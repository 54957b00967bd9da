#include "runtime/renderer/VyrZulvMixing.h"

#include <xmmintrin.h>

#include <cstdint>
#include <cstring>

#include "runtime/renderer/VyrZulvAssert.h"

namespace {

constexpr char kModule[] = "vyrzulv_mixing";
constexpr float kG = 0.70710677f;   // -3 dB
constexpr float kHalf = 0.5f;       // -6 dB
constexpr float kH = 0.35355338f;   // ½ × g

[[maybe_unused]] bool aligned16(const void* p) {
    return (reinterpret_cast<uintptr_t>(p) & 15u) == 0;
}

void checkAligned(const float* dst, const float* src, int32_t count) {
    VYR_ZULV_ASSERT(kModule, dst != nullptr && src != nullptr);
    VYR_ZULV_ASSERT(kModule, aligned16(dst) && aligned16(src));
    VYR_ZULV_ASSERT(kModule, count % 16 == 0);
    (void)dst;
    (void)src;
    (void)count;
}

// One prefetch per 16 bytes of both buffers before an aligned loop.
void prefetch(const float* a, const float* b, int32_t count) {
    for (int32_t i = 0; i < count; i += 4) {
        __builtin_prefetch(a + i);
        __builtin_prefetch(b + i);
    }
}

float rampStep(float start, float end, int32_t count) {
    return (end - start) / static_cast<float>(count);
}

// The lane offsets 0..3 of one 4-wide step, for ramps.
inline __m128 laneIndex() {
    return _mm_set_ps(3.0f, 2.0f, 1.0f, 0.0f);
}

// ---- set helpers: each checks the channel pointers it touches --------------------------------------

float* at(float* const* set, int32_t position) {
    VYR_ZULV_ASSERT(kModule, set != nullptr);
    VYR_ZULV_ASSERT(kModule, set[position] != nullptr);
    return set[position];
}

// set[to] += set[from] × gain
void fold(float* const* set, int32_t count, int32_t to, int32_t from, float gain) {
    vyrZulvMixing_AddScaled(at(set, to), at(set, from), count, gain);
}

// set[to] = set[from] × gain
void move(float* const* set, int32_t count, int32_t to, int32_t from, float gain) {
    vyrZulvMixing_Scale(at(set, to), at(set, from), count, gain);
}

void copy(float* const* set, int32_t count, int32_t to, int32_t from) {
    std::memmove(at(set, to), at(set, from), sizeof(float) * static_cast<size_t>(count));
}

void clear(float* const* set, int32_t count, int32_t first, int32_t last) {
    for (int32_t p = first; p <= last; ++p) {
        std::memset(at(set, p), 0, sizeof(float) * static_cast<size_t>(count));
    }
}

// set[to] = (set[a] + set[b]) × gain
void sum(float* const* set, int32_t count, int32_t to, int32_t a, int32_t b, float gain) {
    vyrZulvMixing_SumScaled(at(set, to), at(set, a), at(set, b), count, gain);
}

// One top channel spread to a front and a back top: back = top × g, front = top × g.
void spreadTop(float* const* set, int32_t count, int32_t front, int32_t back) {
    move(set, count, back, front, kG);
    vyrZulvMixing_Scale(at(set, front), at(set, front), count, kG);
}

}  // namespace

int32_t vyrZulvMixing_GetNumChannels(VyrZulvSpeakerLayout layout) {
    switch (layout) {
        case VYRZULV_SPEAKER_LAYOUT_MONO:
            return 1;
        case VYRZULV_SPEAKER_LAYOUT_STEREO:
            return 2;
        case VYRZULV_SPEAKER_LAYOUT_QUAD:
            return 4;
        case VYRZULV_SPEAKER_LAYOUT_5_1:
            return 6;
        case VYRZULV_SPEAKER_LAYOUT_7_1:
        case VYRZULV_SPEAKER_LAYOUT_5_1_2:
            return 8;
        case VYRZULV_SPEAKER_LAYOUT_7_1_2:
            return 10;
        case VYRZULV_SPEAKER_LAYOUT_7_1_4:
            return 12;
        case VYRZULV_SPEAKER_LAYOUT_7_1_4_4:
            return 16;
        default:
            break;
    }
    if (layout > VYRZULV_SPEAKER_LAYOUT_AMBISONICS && layout <= VYRZULV_SPEAKER_LAYOUT_AMBISONICS + 7) {
        const int32_t order = static_cast<int32_t>(layout - VYRZULV_SPEAKER_LAYOUT_AMBISONICS);
        return (order + 1) * (order + 1);
    }
    return 0;
}

// ---- sample kernels ------------------------------------------------------------------------------------

void vyrZulvMixing_Add(float* dst, const float* src, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        dst[i] += src[i];
    }
}

void vyrZulvMixing_AddAligned(float* dst, const float* src, int32_t count) {
    checkAligned(dst, src, count);
    prefetch(dst, src, count);
    for (int32_t i = 0; i < count; i += 16) {
        for (int32_t j = i; j < i + 16; j += 4) {
            _mm_store_ps(dst + j, _mm_add_ps(_mm_load_ps(dst + j), _mm_load_ps(src + j)));
        }
    }
}

void vyrZulvMixing_AddScaled(float* dst, const float* src, int32_t count, float gain) {
    for (int32_t i = 0; i < count; ++i) {
        dst[i] += gain * src[i];
    }
}

void vyrZulvMixing_AddScaledAligned(float* dst, const float* src, int32_t count, float gain) {
    checkAligned(dst, src, count);
    prefetch(dst, src, count);
    const __m128 g = _mm_set1_ps(gain);
    for (int32_t i = 0; i < count; i += 16) {
        for (int32_t j = i; j < i + 16; j += 4) {
            _mm_store_ps(dst + j, _mm_add_ps(_mm_load_ps(dst + j), _mm_mul_ps(g, _mm_load_ps(src + j))));
        }
    }
}

void vyrZulvMixing_AddRamped(float* dst, const float* src, int32_t count, float start, float end) {
    if (count <= 0) {
        return;
    }
    const float step = rampStep(start, end, count);
    for (int32_t i = 0; i < count; ++i) {
        dst[i] += (start + static_cast<float>(i) * step) * src[i];
    }
}

void vyrZulvMixing_AddRampedAligned(float* dst, const float* src, int32_t count, float start, float end) {
    checkAligned(dst, src, count);
    if (count <= 0) {
        return;
    }
    prefetch(dst, src, count);
    const __m128 step = _mm_set1_ps(rampStep(start, end, count));
    const __m128 base = _mm_set1_ps(start);
    // Sample indexes stay exact in float, so the gains equal the plain form's start + i × step; the four
    // vectors of a block take their indexes from the block's base independently.
    __m128 block = laneIndex();
    const __m128 sixteen = _mm_set1_ps(16.0f);
    for (int32_t i = 0; i < count; i += 16, block = _mm_add_ps(block, sixteen)) {
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t j = i + 4 * k;
            const __m128 index = _mm_add_ps(block, _mm_set1_ps(4.0f * static_cast<float>(k)));
            const __m128 gain = _mm_add_ps(base, _mm_mul_ps(index, step));
            _mm_store_ps(dst + j, _mm_add_ps(_mm_load_ps(dst + j), _mm_mul_ps(gain, _mm_load_ps(src + j))));
        }
    }
}

void vyrZulvMixing_Scale(float* dst, const float* src, int32_t count, float gain) {
    for (int32_t i = 0; i < count; ++i) {
        dst[i] = gain * src[i];
    }
}

void vyrZulvMixing_ScaleAligned(float* dst, const float* src, int32_t count, float gain) {
    checkAligned(dst, src, count);
    prefetch(dst, src, count);
    const __m128 g = _mm_set1_ps(gain);
    for (int32_t i = 0; i < count; i += 16) {
        for (int32_t j = i; j < i + 16; j += 4) {
            _mm_store_ps(dst + j, _mm_mul_ps(g, _mm_load_ps(src + j)));
        }
    }
}

void vyrZulvMixing_ScaleRamped(float* dst, const float* src, int32_t count, float start, float end) {
    if (count <= 0) {
        return;
    }
    const float step = rampStep(start, end, count);
    for (int32_t i = 0; i < count; ++i) {
        dst[i] = (start + static_cast<float>(i) * step) * src[i];
    }
}

void vyrZulvMixing_ScaleRampedAligned(float* dst, const float* src, int32_t count, float start, float end) {
    checkAligned(dst, src, count);
    if (count <= 0) {
        return;
    }
    prefetch(dst, src, count);
    const __m128 step = _mm_set1_ps(rampStep(start, end, count));
    const __m128 base = _mm_set1_ps(start);
    __m128 block = laneIndex();
    const __m128 sixteen = _mm_set1_ps(16.0f);
    for (int32_t i = 0; i < count; i += 16, block = _mm_add_ps(block, sixteen)) {
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t j = i + 4 * k;
            const __m128 index = _mm_add_ps(block, _mm_set1_ps(4.0f * static_cast<float>(k)));
            const __m128 gain = _mm_add_ps(base, _mm_mul_ps(index, step));
            _mm_store_ps(dst + j, _mm_mul_ps(gain, _mm_load_ps(src + j)));
        }
    }
}

void vyrZulvMixing_SumScaled(float* dst, const float* a, const float* b, int32_t count, float gain) {
    for (int32_t i = 0; i < count; ++i) {
        dst[i] = (a[i] + b[i]) * gain;
    }
}

// ---- fixed conversion kernels ------------------------------------------------------------------------

void vyrZulvMixing_ConvertStereoToMono(float* const* set, int32_t count) {
    sum(set, count, 0, 0, 1, kG);
}

void vyrZulvMixing_ConvertQuadToStereo(float* const* set, int32_t count) {
    fold(set, count, 0, 2, kG);
    fold(set, count, 1, 3, kG);
}

void vyrZulvMixing_Convert51ToQuad(float* const* set, int32_t count) {
    fold(set, count, 0, 2, kG);
    fold(set, count, 1, 2, kG);
    copy(set, count, 2, 4);
    copy(set, count, 3, 5);
}

void vyrZulvMixing_Convert71To51(float* const* set, int32_t count) {
    fold(set, count, 4, 6, kG);
    fold(set, count, 5, 7, kG);
}

void vyrZulvMixing_Convert714To71(float* const* set, int32_t count) {
    fold(set, count, 0, 8, kG);
    fold(set, count, 1, 9, kG);
    fold(set, count, 6, 10, kG);
    fold(set, count, 7, 11, kG);
}

void vyrZulvMixing_Convert7144To714(float* const* set, int32_t count) {
    fold(set, count, 0, 12, kG);
    fold(set, count, 1, 13, kG);
    fold(set, count, 6, 14, kG);
    fold(set, count, 7, 15, kG);
}

void vyrZulvMixing_Convert714To712(float* const* set, int32_t count) {
    sum(set, count, 8, 8, 10, kG);
    sum(set, count, 9, 9, 11, kG);
}

void vyrZulvMixing_Convert712To512(float* const* set, int32_t count) {
    vyrZulvMixing_Convert71To51(set, count);
    copy(set, count, 6, 8);
    copy(set, count, 7, 9);
}

void vyrZulvMixing_Convert712To71(float* const* set, int32_t count) {
    fold(set, count, 0, 8, kHalf);
    fold(set, count, 1, 9, kHalf);
    fold(set, count, 6, 8, kHalf);
    fold(set, count, 7, 9, kHalf);
}

void vyrZulvMixing_Fold512Tops(float* const* set, int32_t count) {
    fold(set, count, 0, 6, kHalf);
    fold(set, count, 1, 7, kHalf);
    fold(set, count, 4, 6, kH);
    fold(set, count, 5, 7, kH);
}

void vyrZulvMixing_Convert512To71(float* const* set, int32_t count) {
    vyrZulvMixing_Fold512Tops(set, count);
    clear(set, count, 6, 7);
}

void vyrZulvMixing_Convert71To512(float* const* set, int32_t count) {
    vyrZulvMixing_Convert71To51(set, count);
    clear(set, count, 6, 7);
}

void vyrZulvMixing_Convert512To712(float* const* set, int32_t count) {
    copy(set, count, 8, 6);
    copy(set, count, 9, 7);
    clear(set, count, 6, 7);
}

void vyrZulvMixing_Convert712To714(float* const* set, int32_t count) {
    spreadTop(set, count, 8, 10);
    spreadTop(set, count, 9, 11);
}

void vyrZulvMixing_Convert512To714(float* const* set, int32_t count) {
    vyrZulvMixing_Convert512To712(set, count);
    vyrZulvMixing_Convert712To714(set, count);
}

void vyrZulvMixing_ConvertMonoToStereo(float* const* set, int32_t count) {
    vyrZulvMixing_Scale(at(set, 0), at(set, 0), count, kG);
    copy(set, count, 1, 0);
}

void vyrZulvMixing_Convert714To51(float* const* set, int32_t count) {
    vyrZulvMixing_Convert714To71(set, count);
    vyrZulvMixing_Convert71To51(set, count);
}

void vyrZulvMixing_Convert714To512(float* const* set, int32_t count) {
    vyrZulvMixing_Convert714To712(set, count);
    vyrZulvMixing_Convert712To512(set, count);
}

void vyrZulvMixing_Convert714To514(float* const* set, int32_t count) {
    vyrZulvMixing_Convert71To51(set, count);
    copy(set, count, 6, 8);
    copy(set, count, 7, 9);
    copy(set, count, 8, 10);
    copy(set, count, 9, 11);
}

void vyrZulvMixing_Convert512To514(float* const* set, int32_t count) {
    spreadTop(set, count, 6, 8);
    spreadTop(set, count, 7, 9);
}

void vyrZulvMixing_Fold514Tops(float* const* set, int32_t count) {
    fold(set, count, 0, 6, kG);
    fold(set, count, 1, 7, kG);
    fold(set, count, 4, 8, kHalf);
    fold(set, count, 5, 9, kHalf);
}

void vyrZulvMixing_Convert514To71(float* const* set, int32_t count) {
    vyrZulvMixing_Fold514Tops(set, count);
    clear(set, count, 6, 7);
}

void vyrZulvMixing_Convert514To512(float* const* set, int32_t count) {
    sum(set, count, 6, 6, 8, kG);
    sum(set, count, 7, 7, 9, kG);
}

void vyrZulvMixing_Convert514To712(float* const* set, int32_t count) {
    vyrZulvMixing_Convert514To512(set, count);
    vyrZulvMixing_Convert512To712(set, count);
}

void vyrZulvMixing_Convert514To714(float* const* set, int32_t count) {
    copy(set, count, 10, 8);
    copy(set, count, 11, 9);
    copy(set, count, 8, 6);
    copy(set, count, 9, 7);
    clear(set, count, 6, 7);
}

void vyrZulvMixing_Convert712To514(float* const* set, int32_t count) {
    vyrZulvMixing_Convert712To512(set, count);
    vyrZulvMixing_Convert512To514(set, count);
}

void vyrZulvMixing_Convert712To51Folded(float* const* set, int32_t count) {
    vyrZulvMixing_Convert712To512(set, count);
    vyrZulvMixing_Fold512Tops(set, count);
}

void vyrZulvMixing_Convert712To51(float* const* set, int32_t count) {
    vyrZulvMixing_Convert71To51(set, count);
    clear(set, count, 6, 9);
}

void vyrZulvMixing_ConvertMonoTo51(float* const* set, int32_t count) {
    vyrZulvMixing_ConvertMonoToStereo(set, count);
    clear(set, count, 2, 5);
}

void vyrZulvMixing_ConvertQuadTo51(float* const* set, int32_t count) {
    copy(set, count, 4, 2);
    copy(set, count, 5, 3);
    clear(set, count, 2, 3);
}

// ---- layout operations -----------------------------------------------------------------------------

void vyrZulvMixing_ConvertLayout(float* const* set, int32_t count, VyrZulvSpeakerLayout from,
                                 VyrZulvSpeakerLayout to) {
    if (from == to) {
        return;
    }
    if (from == VYRZULV_SPEAKER_LAYOUT_7_1_4_4) {
        vyrZulvMixing_Convert7144To714(set, count);
        from = VYRZULV_SPEAKER_LAYOUT_7_1_4;
        if (from == to) {
            return;
        }
    }
    const bool to_top4 = to == VYRZULV_SPEAKER_LAYOUT_7_1_4 || to == VYRZULV_SPEAKER_LAYOUT_7_1_4_4;
    if (from == VYRZULV_SPEAKER_LAYOUT_7_1_4) {
        if (to == VYRZULV_SPEAKER_LAYOUT_7_1_2) {
            vyrZulvMixing_Convert714To712(set, count);
            return;
        }
        if (to == VYRZULV_SPEAKER_LAYOUT_5_1_2) {
            vyrZulvMixing_Convert714To712(set, count);
            vyrZulvMixing_Convert712To512(set, count);
            return;
        }
    } else if (from == VYRZULV_SPEAKER_LAYOUT_7_1_2) {
        if (to == VYRZULV_SPEAKER_LAYOUT_5_1_2) {
            vyrZulvMixing_Convert712To512(set, count);
            return;
        }
        if (to_top4) {
            vyrZulvMixing_Convert712To714(set, count);
            return;
        }
        vyrZulvMixing_Convert712To71(set, count);
        from = VYRZULV_SPEAKER_LAYOUT_7_1;
    } else if (from == VYRZULV_SPEAKER_LAYOUT_5_1_2) {
        if (to_top4) {
            vyrZulvMixing_Convert512To714(set, count);
            return;
        }
        if (to == VYRZULV_SPEAKER_LAYOUT_7_1_2) {
            vyrZulvMixing_Convert512To712(set, count);
            return;
        }
        vyrZulvMixing_Convert512To71(set, count);
        from = VYRZULV_SPEAKER_LAYOUT_7_1;
    } else if (from == VYRZULV_SPEAKER_LAYOUT_7_1 && to == VYRZULV_SPEAKER_LAYOUT_5_1_2) {
        vyrZulvMixing_Convert71To512(set, count);
        return;
    }
    if (from == to) {
        return;
    }
    // The general chain.
    const int32_t c = vyrZulvMixing_GetNumChannels(from);
    const int32_t d = vyrZulvMixing_GetNumChannels(to);
    if (c == 1) {
        vyrZulvMixing_ConvertMonoToStereo(set, count);
        if (d > 2) {
            clear(set, count, 2, d - 1);
        }
        return;
    }
    if (c <= d) {
        return;
    }
    struct Step {
        VyrZulvSpeakerLayout from;
        VyrZulvSpeakerLayout to;
        void (*convert)(float* const*, int32_t);
    };
    static constexpr Step kChain[] = {
        {VYRZULV_SPEAKER_LAYOUT_7_1_4, VYRZULV_SPEAKER_LAYOUT_7_1, vyrZulvMixing_Convert714To71},
        {VYRZULV_SPEAKER_LAYOUT_7_1, VYRZULV_SPEAKER_LAYOUT_5_1, vyrZulvMixing_Convert71To51},
        {VYRZULV_SPEAKER_LAYOUT_5_1, VYRZULV_SPEAKER_LAYOUT_QUAD, vyrZulvMixing_Convert51ToQuad},
        {VYRZULV_SPEAKER_LAYOUT_QUAD, VYRZULV_SPEAKER_LAYOUT_STEREO, vyrZulvMixing_ConvertQuadToStereo},
        {VYRZULV_SPEAKER_LAYOUT_STEREO, VYRZULV_SPEAKER_LAYOUT_MONO, vyrZulvMixing_ConvertStereoToMono},
    };
    VyrZulvSpeakerLayout current = from;
    for (const Step& step : kChain) {
        // A target off the chain (an Ambisonics code, a height layout) stops where the count fits.
        if (current == to || vyrZulvMixing_GetNumChannels(current) <= d) {
            return;
        }
        if (step.from == current) {
            step.convert(set, count);
            current = step.to;
        }
    }
}

void vyrZulvMixing_FoldToBaseLayout(float* const* set, int32_t count, VyrZulvSpeakerLayout layout) {
    switch (layout) {
        case VYRZULV_SPEAKER_LAYOUT_5_1_2:
            vyrZulvMixing_Convert512To71(set, count);
            break;
        case VYRZULV_SPEAKER_LAYOUT_7_1_2:
            vyrZulvMixing_Convert712To71(set, count);
            break;
        case VYRZULV_SPEAKER_LAYOUT_7_1_4_4:
            vyrZulvMixing_Convert7144To714(set, count);
            vyrZulvMixing_Convert714To71(set, count);
            break;
        case VYRZULV_SPEAKER_LAYOUT_7_1_4:
            vyrZulvMixing_Convert714To71(set, count);
            break;
        case VYRZULV_SPEAKER_LAYOUT_MONO:
            vyrZulvMixing_ConvertMonoToStereo(set, count);
            break;
        default:
            break;
    }
}

void vyrZulvMixing_DownmixByChannelCount(float* const* set, int32_t count, int32_t input_channels,
                                         int32_t output_channels) {
    VYR_ZULV_ASSERT(kModule, input_channels <= 8);
    int32_t c = input_channels;
    while (c > output_channels && c >= 2) {
        if (c >= 8) {
            vyrZulvMixing_Convert71To51(set, count);
            c = 6;
        } else if (c >= 6) {
            vyrZulvMixing_Convert51ToQuad(set, count);
            c = 4;
        } else if (c >= 4) {
            vyrZulvMixing_ConvertQuadToStereo(set, count);
            c = 2;
        } else {
            vyrZulvMixing_ConvertStereoToMono(set, count);
            c = 1;
        }
    }
}
