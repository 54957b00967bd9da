// The Klq encoder library: an encoder instance lives in work memory its caller supplies, is configured
// through setters, derives the stream layout (frame size, bands, channel types, delay, loop fields,
// header size) when its header is encoded, and then encodes frames of 1024 samples per channel into
// frames of one fixed size.
//
// Every operation returns 0 on success and a non-zero code otherwise (VYRKLQENC_*). An instance is used
// by one thread at a time; instances on different threads are independent. Nothing allocates after
// vyrKlqEnc_Create.
#pragma once

#include <cstddef>
#include <cstdint>

struct KlqEncoder;

enum : int32_t {
    VYRKLQENC_OK = 0,
    VYRKLQENC_NULL = 1,          // missing handle or pointer
    VYRKLQENC_INVALID = 2,       // invalid value
    VYRKLQENC_NOT_READY = 3,     // library not initialised, or the header not derived yet
    VYRKLQENC_LAYOUT = 4,        // the settings give no usable stream layout
    VYRKLQENC_BUFFER = 5,        // work memory or output too small
    VYRKLQENC_FRAME = 6,         // the frame does not fit its size, or its bit count came out wrong
};

/// Work memory for an encoder of `capacity` channels: capacity * 23640 + 296 bytes.
size_t vyrKlqEnc_CalculateWorkSize(int32_t capacity);

/// Count the library's users up and down; creating an encoder fails while the count is 0.
void vyrKlqEnc_Initialize();
void vyrKlqEnc_Finalize();

/// Builds an encoder for up to `capacity` channels (1..255) in `work` (at least the work size); the
/// memory is cleared and stays the caller's. Defaults: 2 channels, 48000 Hz, resolutions 0..15, no
/// loop, unlimited input, header not derived.
int32_t vyrKlqEnc_Create(int32_t capacity, void* work, size_t work_size, KlqEncoder** out);

/// Ends the encoder; the work memory may then be freed by its owner.
int32_t vyrKlqEnc_Destroy(KlqEncoder* encoder);

/// Clears every channel's history and input, sets input to unlimited, lead-in and frames encoded to 0,
/// and requires the header to be derived again. The previous frame's noise level stays.
int32_t vyrKlqEnc_Reset(KlqEncoder* encoder);

/// Copies every setting (and the previous noise level) from source to destination; the destination's
/// capacity must hold the source's channel count.
int32_t vyrKlqEnc_CopySettings(KlqEncoder* destination, const KlqEncoder* source);

int32_t vyrKlqEnc_SetResolution(KlqEncoder* encoder, int32_t minimum, int32_t maximum);  // 0 <= min <= max <= 15
/// 1 <= channels, tracks <= capacity, channels divisible by tracks; configuration 0..255 (0x80 and above
/// mean ambisonics).
int32_t vyrKlqEnc_SetChannels(KlqEncoder* encoder, int32_t channels, int32_t tracks, int32_t configuration);
/// rate 1..0x7FFFFF, cut-off >= 0; a cut-off of 0 or above rate / 2 becomes rate / 2.
int32_t vyrKlqEnc_SetSamplingRate(KlqEncoder* encoder, int32_t rate, int32_t cutoff);
int32_t vyrKlqEnc_SetNumSamples(KlqEncoder* encoder, int64_t samples);  // >= 1, kept at most 0x1FFFFFFF400
int32_t vyrKlqEnc_SetBitrate(KlqEncoder* encoder, int32_t bits_per_second);  // >= 0
int32_t vyrKlqEnc_SetMsStereo(KlqEncoder* encoder, int32_t flag);             // 0 or 1
/// size must be 256, table[0] == 0 and table[255] == 255; the table is the encoding table E and must
/// outlive the encoder. Type 0 passes no table.
int32_t vyrKlqEnc_SetCipher(KlqEncoder* encoder, int32_t type, const uint8_t* table, size_t size);
/// Loop start and length in input samples; a length of 0 or less means no loop.
int32_t vyrKlqEnc_SetLoop(KlqEncoder* encoder, int64_t start, int64_t length);

/// Derives the layout, checks it and, when `out` is given, writes the header there (out_size bytes
/// available). Then lead-in = encoder delay - 128, input expected = total samples. *header_size (may be
/// null) receives the header's size.
int32_t vyrKlqEnc_EncodeHeader(KlqEncoder* encoder, uint8_t* out, size_t out_size, int32_t* header_size);

/// Layout getters, valid once the header is derived.
int32_t vyrKlqEnc_GetHeaderSize(const KlqEncoder* encoder, int32_t* header_size);
int32_t vyrKlqEnc_GetFrameSize(const KlqEncoder* encoder, int32_t* frame_size);
int32_t vyrKlqEnc_GetFrameCount(const KlqEncoder* encoder, int32_t* frames, int32_t* delay, int32_t* padding);
int32_t vyrKlqEnc_GetBandLayout(const KlqEncoder* encoder, int32_t* total, int32_t* base, int32_t* stereo,
                                int32_t* per_group);
int32_t vyrKlqEnc_GetBitrate(const KlqEncoder* encoder, int32_t* bits_per_second);
int32_t vyrKlqEnc_GetMsStereo(const KlqEncoder* encoder, int32_t* flag);
/// Channel types (0 discrete, 1 primary, 2 secondary) into types[0..channels).
int32_t vyrKlqEnc_GetChannelTypes(const KlqEncoder* encoder, uint8_t* types, int32_t capacity);
/// Loop fields as written: start frame, start offset, end frame, end padding.
int32_t vyrKlqEnc_GetLoop(const KlqEncoder* encoder, int32_t* start_frame, int32_t* start_offset,
                          int32_t* end_frame, int32_t* end_padding);

/// Prepares the counters so that the next frame encoded is `frame`; *sample_position receives the input
/// sample at which that frame's input begins (at most the total).
int32_t vyrKlqEnc_SeekFrame(KlqEncoder* encoder, int32_t frame, int64_t* sample_position);

/// Fills the current frame's 1024 input samples per channel from channels[c][0..count) (floats in
/// [-1, 1), count >= 1024): lead-in positions repeat the first given sample without consuming it, then
/// input is consumed while expected, then the last consumed sample repeats. *consumed receives how many
/// samples were taken; the caller keeps the rest for the next call.
int32_t vyrKlqEnc_PutSamples(KlqEncoder* encoder, const float* const* channels, int32_t channel_count,
                             int32_t count, int32_t* consumed);

/// Analyses the current input and writes one frame of the frame size into out (out_size >= frame size),
/// or with a null out runs the analysis and allocation only (the transform history and the noise level
/// move on as if it were written). *written (may be null) receives the bytes written.
int32_t vyrKlqEnc_EncodeFrame(KlqEncoder* encoder, uint8_t* out, size_t out_size, int32_t* written);

/// The noise level and boundary of the last frame encoded (for tests and statistics).
int32_t vyrKlqEnc_GetLastAllocation(const KlqEncoder* encoder, int32_t* noise_level, int32_t* boundary);
