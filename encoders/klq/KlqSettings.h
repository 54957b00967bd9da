// How the encode driver turns quality, cut-off and channel layout into encoder settings: the channel
// configuration for a track layout, the bit rate and the mid/side switch.
#pragma once

#include <cstdint>

/// Quality levels in their internal form (the command line's 1..5 minus 6).
enum : int32_t {
    KLQ_QUALITY_LOWEST = -5,
    KLQ_QUALITY_LOW = -4,
    KLQ_QUALITY_MIDDLE = -3,
    KLQ_QUALITY_HIGH = -2,
    KLQ_QUALITY_HIGHEST = -1,
};

/// The configuration chosen for `per_track` channels per track when none is given.
int32_t klqSettings_Configuration(int32_t per_track);

struct KlqRate {
    int32_t bitrate;    // bits per second
    int32_t ms_stereo;  // 0 or 1
};

/// Bit rate and mid/side for channels C in `tracks` tracks, configuration, cut-off F (already limited
/// to rate / 2) and quality -5..-1. False for a quality outside that range.
bool klqSettings_Rate(int32_t channels, int32_t tracks, int32_t configuration, int32_t cutoff, int32_t quality,
                      KlqRate* out);
