// Inside of a Klq encoder instance: the settings, the derived layout and the per-channel analysis state,
// all carved from the caller's work memory. Shared by the settings and layout code and the frame code.
#pragma once

#include "encoders/klq/KlqEncoder.h"
#include "runtime/codecs/format/VyrKlqFormat.h"

#include <cstdint>

inline constexpr int32_t kKlqMaxHfrGroups = 8;

/// One channel's analysis state.
struct alignas(16) KlqChannel {
    float input[kVyrKlqSamplesPerFrame];     // eight subframes of 128
    float history[kVyrKlqSubframeSamples];   // the previous subframe's input
    float spectra[kVyrKlqSamplesPerFrame];   // [subframe][band]
    float normalised[kVyrKlqSamplesPerFrame];  // [subframe][band]
    uint16_t cost[kVyrKlqBands][kVyrKlqMaxResolution + 1];  // bits of a band at a resolution, 0xFFFF unknown
    uint8_t scale[kVyrKlqBands];
    uint8_t resolution[kVyrKlqBands];
    uint8_t values[kVyrKlqBands + kKlqMaxHfrGroups];  // the scale-factor block's values
    float hfr_rms[kKlqMaxHfrGroups];
    uint8_t hfr_scale[kKlqMaxHfrGroups];
    uint8_t intensity[kVyrKlqSubframes];
    float last_sample;  // repeats once the input is used up
    int32_t value_count;
    int32_t scale_width;
    int32_t intensity_mode;
    uint32_t side_bits;
    int32_t coded;
    uint8_t type;
};

struct KlqEncoder {
    int32_t capacity;
    KlqChannel* channel;
    // Settings.
    int32_t channels;
    int32_t tracks;
    int32_t configuration;
    int32_t sampling_rate;
    int32_t cutoff;
    int64_t total_samples;  // 0: unlimited
    int32_t bitrate;
    int32_t min_resolution;
    int32_t max_resolution;
    int32_t ms_stereo;
    int32_t cipher_type;
    const uint8_t* cipher_table;
    int64_t loop_start;
    int64_t loop_length;
    // Derived by the header.
    int32_t frame_size;
    int32_t total_bands;
    int32_t base_bands;
    int32_t stereo_bands;
    int32_t groups;
    int32_t per_group;
    int32_t frame_count;
    int32_t delay;
    int32_t padding;
    int32_t header_size;
    int32_t loop_start_frame;
    int32_t loop_start_offset;
    int32_t loop_end_frame;
    int32_t loop_end_padding;
    // Running.
    int64_t lead_in;
    int64_t expected;
    int32_t frames_encoded;
    int32_t previous_noise;
    int32_t noise;
    int32_t boundary;
    bool header_derived;
};

/// Encodes the current input into a frame (null out: analysis only). Defined with the frame code.
int32_t klqEncodeFrame(KlqEncoder* encoder, uint8_t* out, size_t out_size);
