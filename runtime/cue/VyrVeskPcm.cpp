#include "runtime/cue/VyrVeskPcm.h"

#include <algorithm>
#include <cstring>

namespace {

// Frames a destination of `channels` channels of `sample_bytes`-byte samples holds in `capacity` bytes.
int32_t framesThatFit(int32_t frames, int32_t channels, int32_t capacity, int32_t sample_bytes) {
    if (channels <= 0 || capacity <= 0 || frames <= 0) {
        return 0;
    }
    return std::min(frames, capacity / sample_bytes / channels);
}

// Truncates x × scale toward zero into [-scale, scale - 1]; NaN gives 0.
inline int32_t toFixed(float x, float scale) {
    const float v = x * scale;
    if (v >= scale - 1.0f) {
        return static_cast<int32_t>(scale) - 1;
    }
    if (v > -scale) {
        return static_cast<int32_t>(v);
    }
    return v != v ? 0 : -static_cast<int32_t>(scale);
}

// Frame by frame: the common channels through `convert`, the rest of the frame zeroed.
template <typename Src, typename Dst, typename Convert>
int32_t interleave(int32_t src_channels, const Src* const* src, int32_t frames, int32_t dst_channels, Dst* dst,
                   int32_t capacity, Convert convert) {
    const int32_t n = framesThatFit(frames, dst_channels, capacity, static_cast<int32_t>(sizeof(Dst)));
    const int32_t common = std::clamp(src_channels, 0, dst_channels);
    for (int32_t k = 0; k < n; ++k) {
        Dst* frame = dst + static_cast<int64_t>(k) * dst_channels;
        for (int32_t c = 0; c < common; ++c) {
            frame[c] = convert(src[c][k]);
        }
        for (int32_t c = common; c < dst_channels; ++c) {
            frame[c] = 0;
        }
    }
    return n;
}

}  // namespace

int32_t vyrVeskPcm_InterleaveInt16(int32_t src_channels, const int16_t* const* src, int32_t frames,
                                   int32_t dst_channels, int16_t* dst, int32_t capacity) {
    return interleave(src_channels, src, frames, dst_channels, dst, capacity, [](int16_t v) { return v; });
}

int32_t vyrVeskPcm_InterleaveFloat(int32_t src_channels, const float* const* src, int32_t frames,
                                   int32_t dst_channels, float* dst, int32_t capacity) {
    // Channel by channel: each source channel goes to every d-th slot, then the missing channels are zeroed.
    const int32_t n = framesThatFit(frames, dst_channels, capacity, static_cast<int32_t>(sizeof(float)));
    const int32_t common = std::clamp(src_channels, 0, dst_channels);
    for (int32_t c = 0; c < dst_channels; ++c) {
        float* out = dst + c;
        if (c < common) {
            const float* in = src[c];
            for (int32_t k = 0; k < n; ++k) {
                out[static_cast<int64_t>(k) * dst_channels] = in[k];
            }
        } else {
            for (int32_t k = 0; k < n; ++k) {
                out[static_cast<int64_t>(k) * dst_channels] = 0.0f;
            }
        }
    }
    return n;
}

int32_t vyrVeskPcm_FloatToInt16(int32_t src_channels, const float* const* src, int32_t frames,
                                int32_t dst_channels, int16_t* dst, int32_t capacity) {
    return interleave(src_channels, src, frames, dst_channels, dst, capacity,
                      [](float x) { return static_cast<int16_t>(toFixed(x, 32768.0f)); });
}

int32_t vyrVeskPcm_FloatToInt24In32(int32_t src_channels, const float* const* src, int32_t frames,
                                    int32_t dst_channels, int32_t* dst, int32_t capacity) {
    return interleave(src_channels, src, frames, dst_channels, dst, capacity, [](float x) {
        return static_cast<int32_t>(static_cast<uint32_t>(toFixed(x, 8388608.0f)) << 8);
    });
}
