#include "encoders/klq/KlqSettings.h"

#include <algorithm>

namespace {

constexpr int32_t kAmbisonics = 0x80;

// Divisors of the target bit rate by quality: without and with joint coding.
struct Divisor {
    int32_t plain;
    int32_t joint;
};
constexpr Divisor kDivisors[] = {{12, 16}, {10, 12}, {8, 8}, {6, 6}, {4, 4}};  // -5 .. -1

}  // namespace

int32_t klqSettings_Configuration(int32_t per_track) {
    static const int32_t kSmall[] = {0, 1, 0, 4, 0, 1, 3, 7, 3};  // 0..8 channels per track
    if (per_track >= 0 && per_track <= 8) {
        return kSmall[per_track];
    }
    switch (per_track) {
        case 9: return 0x82;
        case 10: return 3;
        case 12: return 3;
        case 16: return 0x83;
        case 25: return 0x84;
        case 36: return 0x85;
        case 49: return 0x86;
        case 64: return 0x87;
        default: return 0;
    }
}

bool klqSettings_Rate(int32_t channels, int32_t tracks, int32_t configuration, int32_t cutoff, int32_t quality,
                      KlqRate* out) {
    if (quality < KLQ_QUALITY_LOWEST || quality > KLQ_QUALITY_HIGHEST) {
        return false;
    }
    const bool joint = channels != 1 && channels != tracks && configuration < kAmbisonics;
    const Divisor d = kDivisors[quality - KLQ_QUALITY_LOWEST];
    const int64_t u = int64_t{32} * channels * cutoff;
    int64_t target = static_cast<int64_t>(static_cast<float>(u) / static_cast<float>(joint ? d.joint : d.plain));
    int64_t floor = u / 6;
    const int64_t cap = int64_t{channels} * (joint ? 32000 : 42666);
    if (floor >= cap) {
        floor = cap;
    }
    target = std::max(target, floor);
    const int64_t rate = std::min(target, u / 4);
    const int64_t w = joint ? u / 16 : (u / 6) / 2;
    out->bitrate = static_cast<int32_t>(std::min<int64_t>(rate, INT32_MAX));
    out->ms_stereo = channels >= 2 && rate < w ? 1 : 0;
    return true;
}
