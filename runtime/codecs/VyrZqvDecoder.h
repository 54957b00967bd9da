// The Zqv block decoder: 18-byte blocks of a 13-bit scale and 32 signed 4-bit values per channel,
// predicted by a two-tap filter, decoded to 32-bit float samples (full scale 1.0, not clipped).
//
// The decoder works eight samples at a time, as two vectors of four: the predictor's responses over
// eight samples are precomputed, so each group of eight outputs depends on the group before only through
// its last two samples, and the channels of a frame are decoded side by side.
//
// A decoder belongs to one voice; nothing here locks or allocates.
#pragma once

#include "runtime/codecs/format/VyrZqvFormat.h"

#include <cstdint>

struct alignas(16) VyrZqvDecoder {
    float response_y1[8];  // weight of the latest sample before a group in each of its outputs
    float response_y2[8];  // weight of the one before it
    float history[kVyrZqvMaxChannels][2];  // per channel: most recent output, the one before
    float c1f, c2f;
    int32_t num_channels;
    int16_t c1, c2;  // 12-bit fixed point
    uint16_t key_state, key_multiplier, key_increment;
};

/// Sets the channel count (0..8; others are refused with -2).
int32_t vyrZqvDecoder_SetChannelCount(VyrZqvDecoder* decoder, int32_t channels);

/// Computes the coefficients for a cut-off at a sampling rate and the responses over eight samples.
void vyrZqvDecoder_SetCoefficients(VyrZqvDecoder* decoder, uint32_t cutoff_hz, int32_t sampling_rate);

/// Sets a channel's two history samples (floats, full scale 1.0).
void vyrZqvDecoder_SetHistory(VyrZqvDecoder* decoder, int32_t channel, float most_recent, float previous);

/// Sets the key stream's state, multiplier and increment.
void vyrZqvDecoder_SetKeyStream(VyrZqvDecoder* decoder, uint16_t state, uint16_t multiplier, uint16_t increment);

/// The key stream's current state.
uint16_t vyrZqvDecoder_GetKeyStream(const VyrZqvDecoder* decoder);

/// Decodes whole frames (channels x 18 bytes) from data: the smallest of size / (channels x 18),
/// room / 32 and (wanted + 31) / 32 frames, each channel's 32 samples per frame into outputs[c].
/// Stops before a frame with an end block (a scale word with its top bit set). Returns the samples per
/// channel written (32 x frames) and sets *consumed to the bytes read. A channel count other than the
/// decoder's is reported ("E05122202A" with both counts) and decodes nothing.
int32_t vyrZqvDecoder_DecodeFloat(VyrZqvDecoder* decoder, int32_t wanted, const uint8_t* data, int32_t size,
                                  int32_t* consumed, int32_t channels, float* const* outputs, int32_t room);
