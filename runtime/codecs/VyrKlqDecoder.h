// The Klq decoder: turns a Klq stream into 32-bit float samples, up to 128 per channel per call (one
// subframe), honouring a number of samples to skip at the start and a number to give in total. A
// spectrum-only instance skips the inverse transform and hands out each channel's 128 spectral values
// instead (the KlqMx mixing core mixes many streams before one transform).
//
// A small library with a use count; instances live in caller work areas and never allocate. Instances
// are single-threaded; the library's initialise and finalise are called under the runtime's own
// serialisation.
#pragma once

#include "runtime/codecs/format/VyrKlqHeader.h"

#include <cstddef>
#include <cstdint>

struct VyrKlqDecoder;

/// Results of every operation.
enum : int32_t {
    VYRKLQDEC_OK = 0,
    VYRKLQDEC_NULL = 1,           // a required pointer is missing or an argument is negative
    VYRKLQDEC_ROOM = 2,           // too few output channels, or room for fewer than 128 samples
    VYRKLQDEC_NOT_INITIALIZED = 5,
    VYRKLQDEC_NO_HEADER = 6,
    VYRKLQDEC_WORK = 7,           // work area missing or too small
    VYRKLQDEC_OVERRUN = 8,        // channel state does not fit the work area
    VYRKLQDEC_MORE_DATA = 9,
    VYRKLQDEC_NOT_FOUND = 10,     // not a header or frame here; the consumed count says how far to skip
    VYRKLQDEC_LIMITS = 11,        // the header exceeds this instance's limits (or asks for a keyed cipher)
    VYRKLQDEC_CRC = 12,           // frame CRC mismatch; the consumed count says how far to skip
    VYRKLQDEC_KEY_UNSUPPORTED = 14,
};

/// Count the library up and down; creating a decoder needs a positive count.
void vyrKlqDecoder_Initialize();
void vyrKlqDecoder_Finalize();

/// Work size for `channels` channels: channels * 3552 + 296 bytes (channels * 1976 + 296 spectrum-only).
size_t vyrKlqDecoder_CalculateWorkSize(int32_t channels, int32_t spectrum_only);

/// Builds a decoder for up to `channels` (1..255) in `work` and resets it.
int32_t vyrKlqDecoder_Create(int32_t channels, int32_t spectrum_only, void* work, size_t work_size,
                             VyrKlqDecoder** out);
int32_t vyrKlqDecoder_Destroy(VyrKlqDecoder* decoder);

/// Clears the overlap, forgets the header, no frame, nothing to skip, unlimited samples to give, noise
/// generator state 1.
int32_t vyrKlqDecoder_Reset(VyrKlqDecoder* decoder);

/// Takes a header from the start of the data (two pieces: the second is the wrapped part of a ring and
/// may be empty). *consumed receives the header size, or with VYRKLQDEC_NOT_FOUND how many bytes to skip.
int32_t vyrKlqDecoder_DecodeHeader(VyrKlqDecoder* decoder, const void* data1, size_t size1, const void* data2,
                                   size_t size2, size_t* consumed);

/// Takes one frame (sync 0xFFFF of the header's block size, or 0xFFFE with its own length), checks its
/// CRC and maps its bytes through the stream's substitution table. *consumed receives the frame's length,
/// or with VYRKLQDEC_NOT_FOUND / VYRKLQDEC_CRC the bytes to skip to the next possible frame.
int32_t vyrKlqDecoder_SetFrame(VyrKlqDecoder* decoder, const void* data1, size_t size1, const void* data2,
                               size_t size2, size_t* consumed);

/// Decodes one subframe into outputs[c] (count >= the stream's channels, room >= 128) and gives up to 128
/// samples per channel, after the skip and within the samples left to give.
int32_t vyrKlqDecoder_DecodeFloat(VyrKlqDecoder* decoder, float* const* outputs, int32_t count, int32_t room,
                                  int32_t* produced);
/// As DecodeFloat, then every produced sample becomes trunc(sample * 32768) as a 32-bit integer in place.
int32_t vyrKlqDecoder_DecodeInt(VyrKlqDecoder* decoder, int32_t* const* outputs, int32_t count, int32_t room,
                                int32_t* produced);
/// As DecodeFloat without outputs and without the inverse transform (spectrum-only use).
int32_t vyrKlqDecoder_DecodeSpectrum(VyrKlqDecoder* decoder, int32_t* produced);
/// Each channel's 128 spectral values of the last subframe decoded.
int32_t vyrKlqDecoder_GetSpectra(VyrKlqDecoder* decoder, const float** spectra, int32_t size, int32_t* channels,
                                 int32_t* total_bands);

/// Samples to skip and to give from here on; both >= 0.
int32_t vyrKlqDecoder_SetRange(VyrKlqDecoder* decoder, int64_t skip, int64_t length);
int32_t vyrKlqDecoder_IsFrameNeeded(VyrKlqDecoder* decoder, int32_t* needed);
int32_t vyrKlqDecoder_IsFinished(VyrKlqDecoder* decoder, int32_t* finished);
/// Keys are not supported: VYRKLQDEC_KEY_UNSUPPORTED, nothing changes.
int32_t vyrKlqDecoder_SetKey(VyrKlqDecoder* decoder, uint32_t key_low, uint32_t key_high);

/// The taken header (VYRKLQDEC_NO_HEADER before one is taken).
int32_t vyrKlqDecoder_GetHeader(VyrKlqDecoder* decoder, VyrKlqHeaderInfo* header);
int32_t vyrKlqDecoder_GetChannels(VyrKlqDecoder* decoder, int32_t* channels);
int32_t vyrKlqDecoder_GetSamplingRate(VyrKlqDecoder* decoder, int32_t* rate);
int32_t vyrKlqDecoder_GetBlockSize(VyrKlqDecoder* decoder, int32_t* block_size);
int32_t vyrKlqDecoder_GetFrameInfo(VyrKlqDecoder* decoder, int32_t* frames, int32_t* delay, int32_t* padding);
int32_t vyrKlqDecoder_GetLoopInfo(VyrKlqDecoder* decoder, int32_t* start_frame, int32_t* start_offset,
                                  int32_t* end_frame, int32_t* end_padding);
int32_t vyrKlqDecoder_GetHeaderSize(VyrKlqDecoder* decoder, int32_t* header_size);
int32_t vyrKlqDecoder_GetTrackCount(VyrKlqDecoder* decoder, int32_t* tracks);
int32_t vyrKlqDecoder_GetChannelConfig(VyrKlqDecoder* decoder, int32_t* configuration);
/// The header's volume; -1.0 when no header is taken (and the result is VYRKLQDEC_NO_HEADER).
int32_t vyrKlqDecoder_GetVolume(VyrKlqDecoder* decoder, float* volume);

/// A line break, "KLQ Decoder (Float) Ver.3.10.00 Build:", the build date and time, a line break.
const char* vyrKlqDecoder_GetVersionString();
