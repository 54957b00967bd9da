// What the Klq encoder and decoder must agree on: frame geometry, resolutions and their levels, the
// scale and ratio steps, the transform window, intensity thresholds, channel types by track layout, the
// high-band groups with the walk of their source bands, and the byte substitution table of cipher type 1.
// Everything here is constant data or a pure function; any thread.
#pragma once

#include <cstdint>

inline constexpr int32_t kVyrKlqSamplesPerFrame = 1024;
inline constexpr int32_t kVyrKlqSubframes = 8;
inline constexpr int32_t kVyrKlqSubframeSamples = 128;
inline constexpr int32_t kVyrKlqBands = 128;  // spectral values (one band each) per subframe
inline constexpr int32_t kVyrKlqMaxResolution = 15;
inline constexpr int32_t kVyrKlqMaxScale = 63;
inline constexpr int32_t kVyrKlqMaxNoiseLevel = 511;
inline constexpr int32_t kVyrKlqMaxBoundary = 127;
inline constexpr int32_t kVyrKlqIntensitySteps = 14;  // intensity values 0..14
inline constexpr int32_t kVyrKlqIntensityAllCenter = 15;  // first intensity code: all eight values are 7
inline constexpr int32_t kVyrKlqResolutionPositions = 66;  // curve positions 0..65
inline constexpr int32_t kVyrKlqMaxChannels = 255;

/// Channel types: independent, first of a stereo pair, second of a pair (coded by intensity above the
/// base bands).
enum : uint8_t {
    VYRKLQ_CHANNEL_DISCRETE = 0,
    VYRKLQ_CHANNEL_PRIMARY = 1,
    VYRKLQ_CHANNEL_SECONDARY = 2,
};

/// Cipher types of the "ciph" chunk.
enum : int32_t {
    VYRKLQ_CIPHER_NONE = 0,
    VYRKLQ_CIPHER_TABLE = 1,  // the fixed substitution table
    VYRKLQ_CIPHER_KEYED = 56,
};

/// Resolution of a band at curve position 0..65.
extern const uint8_t kVyrKlqResolutionByPosition[kVyrKlqResolutionPositions];

/// Scale steps s(i) = 2^(3.5 + 53 (i - 63) / 128), i = 0..63: a band of scale factor i holds values
/// up to s(i) (the encoder normalises by it, the decoder multiplies it back).
extern const float kVyrKlqScaleStep[kVyrKlqMaxScale + 1];

/// Ratio steps r(k) = 2^(53 (k - 63) / 128) for k = 1..125, 0 for k = 0, 126 and 127: the gain between
/// two scale factors (k = difference + 63) used by noise fill and high-band reconstruction.
extern const float kVyrKlqRatioStep[128];

/// Transform window: the rising half w(0..127) of the 256-point sine-like window (w(255 - n) = w(n)),
/// power-complementary: w(n)^2 + w(127 - n)^2 = 1.
extern const float kVyrKlqWindow[kVyrKlqSubframeSamples];

/// Intensity thresholds t(k) = (27 - 2k) / 14, k = 0..13.
extern const float kVyrKlqIntensityThreshold[kVyrKlqIntensitySteps];

/// Levels of a resolution: 2r + 1 for r = 0..7, 2^(r - 3) - 1 for r = 8..15. Values lie in
/// -(L - 1)/2 .. (L - 1)/2.
inline constexpr int32_t vyrKlqFormat_Levels(int32_t resolution) {
    return resolution <= 7 ? 2 * resolution + 1 : (1 << (resolution - 3)) - 1;
}

/// Step between the levels of a resolution, 2 / L(r) (0 for r = 0): the decoder's gain of a band is
/// the scale step times this.
inline constexpr float kVyrKlqLevelStep[kVyrKlqMaxResolution + 1] = {
    0.0f,        2.0f / 3,    2.0f / 5,     2.0f / 7,     2.0f / 9,     2.0f / 11,    2.0f / 13,    2.0f / 15,
    2.0f / 31,   2.0f / 63,   2.0f / 127,   2.0f / 255,   2.0f / 511,   2.0f / 1023,  2.0f / 2047,  2.0f / 4095,
};

/// Largest magnitude a band of this resolution holds.
inline constexpr int32_t vyrKlqFormat_MaxMagnitude(int32_t resolution) {
    return (vyrKlqFormat_Levels(resolution) - 1) / 2;
}

/// Resolution at curve position x: 15 below 0, the table for 0..65, 0 above.
inline int32_t vyrKlqFormat_ResolutionAt(int32_t position) {
    if (position < 0) {
        return kVyrKlqMaxResolution;
    }
    return position < kVyrKlqResolutionPositions ? kVyrKlqResolutionByPosition[position] : 0;
}

/// Channel types of a stream, written into types[0..channels): channels are split into `tracks` tracks of
/// channels / tracks channels (a track count below 1 counts as 1); with stereo bands and more than one
/// channel per track each track takes the pattern of its channel count and configuration, every other
/// channel is discrete.
void vyrKlqFormat_AssignChannelTypes(int32_t channels, int32_t tracks, int32_t configuration,
                                     int32_t stereo_bands, uint8_t* types);

/// Bands of a channel that carry quantised values: base + stereo, base alone for a secondary channel.
inline int32_t vyrKlqFormat_CodedBands(uint8_t type, int32_t base_bands, int32_t stereo_bands) {
    return type == VYRKLQ_CHANNEL_SECONDARY ? base_bands : base_bands + stereo_bands;
}

/// Bands per high-band group for `hfr_bands` reconstructed bands: a group of at most eight groups,
/// ceiling(hfr_bands / 8), 0 when there are none.
inline int32_t vyrKlqFormat_BandsPerGroup(int32_t hfr_bands) {
    return hfr_bands > 0 ? (hfr_bands + 7) / 8 : 0;
}

/// High-band groups: ceiling((total - base - stereo) / bands per group), 0 when bands per group is 0 or
/// nothing is above base + stereo.
inline int32_t vyrKlqFormat_GroupCount(int32_t total, int32_t base, int32_t stereo, int32_t per_group) {
    const int32_t hfr = total - base - stereo;
    return per_group > 0 && hfr > 0 ? (hfr + per_group - 1) / per_group : 0;
}

/// The walk of high-band reconstruction: target band j starts at base + stereo, source band i at j - 1;
/// each group g pairs up to per_group bands while i >= 0 and j < total, calling pair(g, j, i); after each
/// pair j moves up one and i moves up one when f <= g < 2f, else down one (f = group count / 2 from
/// version 3, the group count before). Returns the target band after the last pair. Encoder and decoder
/// both walk this way, so the encoder estimates exactly the bands the decoder rebuilds.
template <typename Pair>
int32_t vyrKlqFormat_WalkHighBands(int32_t first_target, int32_t total, int32_t groups, int32_t per_group,
                                   int32_t version_major, Pair&& pair) {
    const int32_t f = version_major >= 3 ? groups / 2 : groups;
    int32_t j = first_target;
    int32_t i = first_target - 1;
    for (int32_t g = 0; g < groups; ++g) {
        const int32_t step = (f <= g && g < 2 * f) ? 1 : -1;
        for (int32_t n = 0; n < per_group && i >= 0 && j < total; ++n) {
            pair(g, j, i);
            ++j;
            i += step;
        }
    }
    return j;
}

/// The decoding table D of cipher type 1: D(0) = 0, D(255) = 255, and D(1..254) the successive values of
/// one 8-bit linear congruential recurrence started at 0, with 0 and 255 passed over. The recurrence has
/// full period, so D is a permutation. table must hold 256 bytes.
void vyrKlqFormat_BuildType1DecodeTable(uint8_t* table);

/// The inverse permutation: inverse[table[i]] = i. Both hold 256 bytes.
void vyrKlqFormat_InvertTable(const uint8_t* table, uint8_t* inverse);
