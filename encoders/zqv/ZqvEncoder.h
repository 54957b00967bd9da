// The Zqv encoder core: turns signed 16-bit samples into a Zqv stream.
//
// A small library of free functions over a process-wide table of 32 encoders (channel states and
// decoder models come from fixed pools; nothing is allocated at run time). Each encoder reads one Jorv
// ring buffer of samples per channel (16-bit, machine byte order) and writes the stream into one output
// ring buffer, in steps: each vyrZqvEnc_Execute does what the filled inputs and the free output allow
// and returns, so the caller can refill and drain between steps until the status is complete.
//
// Threads: the core has no lock; calls on one encoder must not overlap (the driver holds its mutex).
#pragma once

#include "encoders/zqv/ZqvJorv.h"
#include "runtime/codecs/format/VyrZqvFormat.h"

#include <cstdint>

enum : int8_t {
    VYRZQVENC_STATUS_STOPPED = 0,
    VYRZQVENC_STATUS_HEADER = 1,
    VYRZQVENC_STATUS_ENCODING = 2,
    VYRZQVENC_STATUS_COMPLETE = 3,
};

inline constexpr int32_t VYRZQVENC_MAX_ENCODERS = 32;
inline constexpr int32_t VYRZQVENC_MAX_STATES = VYRZQVENC_MAX_ENCODERS * kVyrZqvMaxChannels;

/// What a decoder will hold after the samples encoded so far.
struct ZqvDecoderModel {
    uint8_t in_use;
    int16_t k1, k2;
    int16_t h1, h2;  // latest, second latest decoded sample
};

/// Working state of one channel's block analysis.
struct ZqvChannelState {
    uint8_t in_use;
    int16_t k1, k2;
    int16_t h1, h2;
    int32_t samples_per_block;
    int16_t residuals[kVyrZqvSamplesPerBlock];
    int8_t values[kVyrZqvSamplesPerBlock];
    int32_t largest_residual;
    int16_t scale;
    double normalising_factor;
    ZqvDecoderModel* model;
};

/// Key-stream state of an encoder (all 0: no encryption).
struct ZqvCipherState {
    uint16_t mask;
    uint16_t multiplier;
    uint16_t addend;
    uint16_t cipher_type;
};

struct ZqvEncoder {
    uint8_t in_use;
    int8_t status;
    int8_t channel_lines;  // input lines and channel states taken at creation
    uint8_t input_ended;
    JorvRbfHn inputs[kVyrZqvMaxChannels];
    JorvRbfHn output;
    uint32_t bytes_written;
    int32_t samples_consumed;
    int32_t samples_to_encode;
    int32_t samples_per_block;
    int32_t signature_offset;
    int32_t encoding_type;
    int32_t block_size;
    int32_t bits_per_sample;
    int32_t channel_count;
    int32_t sampling_rate;
    int32_t header_total_samples;
    uint16_t cutoff;
    int32_t lead_in;
    int32_t loop_count;
    int32_t loop_start_sample, loop_start_byte, loop_end_sample, loop_end_byte;
    ZqvChannelState* states[kVyrZqvMaxChannels];
    int16_t block_history[kVyrZqvMaxChannels][2];
    int16_t block_samples[kVyrZqvMaxChannels][kVyrZqvSamplesPerBlock];
    int16_t block_scale[kVyrZqvMaxChannels];
    uint8_t block_codes[kVyrZqvMaxChannels][16];
    int16_t first_samples[kVyrZqvMaxChannels][2];
    ZqvCipherState cipher;
};

typedef ZqvEncoder* ZqvEncoderHn;

/// Where the loop puts the stream's data (vyrZqvEnc_CalcLoopLayout).
struct ZqvLoopLayout {
    int32_t lead_in;           // zero samples before the input, 0..63
    int32_t signature_offset;  // data start - 4, less 4 x max(0, channels - 2)
    int32_t loop_start_byte;
    int32_t loop_end_byte;
};

/// Counts library users up; the first call clears the table.
void vyrZqvEnc_Initialize();
/// Counts users down; the last call clears the table.
void vyrZqvEnc_Finalize();

/// Takes a free entry for channels (1..8) input lines and an output ring; null when the count is out
/// of range, a ring is null, or the table or the state pools are exhausted.
ZqvEncoderHn vyrZqvEnc_Create(int32_t channels, const JorvRbfHn* inputs, JorvRbfHn output);
/// Gives back the entry with its states; null is ignored.
void vyrZqvEnc_Destroy(ZqvEncoderHn encoder);

/// Key 0: no encryption; any other key: masked scale words and cipher type 9. Before Start.
void vyrZqvEnc_SetKey(ZqvEncoderHn encoder, uint64_t key);
void vyrZqvEnc_SetDataOffset(ZqvEncoderHn encoder, int32_t signature_offset);
void vyrZqvEnc_SetSamplingRate(ZqvEncoderHn encoder, int32_t rate);
/// Channel count (after SetDataOffset: 3 channels or more grow the header by 4 x (count - 2)).
/// -1 without change when count is below 1 or above the lines created; else 0.
int32_t vyrZqvEnc_SetNumChannels(ZqvEncoderHn encoder, int32_t count);
void vyrZqvEnc_SetBitsPerSample(ZqvEncoderHn encoder, int32_t bits);
/// Samples to encode per channel and the header's total, both.
void vyrZqvEnc_SetNumSamples(ZqvEncoderHn encoder, int32_t count);
void vyrZqvEnc_SetNumLoops(ZqvEncoderHn encoder, int32_t count);
void vyrZqvEnc_SetLoopLeadIn(ZqvEncoderHn encoder, int32_t count);
void vyrZqvEnc_SetLoopStartSample(ZqvEncoderHn encoder, int32_t value);
void vyrZqvEnc_SetLoopStartByte(ZqvEncoderHn encoder, int32_t value);
void vyrZqvEnc_SetLoopEndSample(ZqvEncoderHn encoder, int32_t value);
void vyrZqvEnc_SetLoopEndByte(ZqvEncoderHn encoder, int32_t value);

/// Puts the lead-in silence into every input, clears the counters, status 1.
void vyrZqvEnc_Start(ZqvEncoderHn encoder);
/// One execution step.
void vyrZqvEnc_Execute(ZqvEncoderHn encoder);
/// One execution step of every encoder in use.
void vyrZqvEnc_ExecuteAll();
/// Marks the input as ended: the next step in status 2 writes the end marker.
void vyrZqvEnc_Terminate(ZqvEncoderHn encoder);
/// The status byte (-1 for null).
int32_t vyrZqvEnc_GetStatus(ZqvEncoderHn encoder);

/// Predictor coefficients for a cut-off at a sampling rate (the format's one rule).
VyrZqvCoefficients vyrZqvEnc_CalcCoefficients(uint32_t cutoff, int32_t sampling_rate);

/// Signature offset of a one- or two-channel stream: 36 without a loop, 60 with one.
int32_t vyrZqvEnc_CalcDataOffset(bool loop_present);
/// Lead-in, signature offset (less the channel growth) and loop byte positions for a loop from start
/// to end (input samples, 0 <= start < end) in a stream of channels (1..8).
ZqvLoopLayout vyrZqvEnc_CalcLoopLayout(int32_t channels, int32_t loop_start, int32_t loop_end);

/// Writes the header of an encoder into out (signature offset + 4 bytes). Returns the size.
int32_t vyrZqvEnc_BuildHeader(const ZqvEncoder* encoder, uint8_t* out, int32_t out_size);
/// Size of the end marker after bytes_before bytes of stream.
int32_t vyrZqvEnc_CalcEndMarkerSize(bool loop_present, uint32_t bytes_before);

/// Analyses one block of a channel (32 samples after history b1 latest, b2) and packs it: the 16
/// bytes of values and the scale (1..4096). Updates the model to the decoder's history after the block.
/// Exposed for tests and benchmarks.
int16_t vyrZqvEnc_EncodeBlock(const int16_t* samples, int16_t b1, int16_t b2, VyrZqvCoefficients k,
                              uint8_t* codes, int16_t* out_h1, int16_t* out_h2);

/// The scale word written for a block (scale - 1, or 0 for all-zero values), masked by the cipher
/// state when it has a key; the key stream advances for every block.
uint16_t vyrZqvEnc_NextScaleWord(ZqvCipherState* cipher, int16_t scale, const uint8_t* codes);
