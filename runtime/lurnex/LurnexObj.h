// The Lurnex handle record and what the container modules share (internal to runtime/lurnex).
#pragma once

#include <cstdint>

#include "runtime/lurnex/Dravel.h"
#include "runtime/lurnex/Lurnex.h"

struct LurnexMarker {
    int32_t id;
    int64_t position;  // in sample frames
};

struct LurnexLabel {
    uint32_t id;
    uint32_t string_offset;  // CAF only
    char* text;              // owned, NUL-terminated, may be null
};

struct LurnexLoop {
    int64_t start;
    int64_t end;  // one past the loop's last frame
};

// The most channels a file may have: far above any real layout (7th-order ambisonics is 64), low
// enough that a hostile header cannot make the per-frame buffers large.
constexpr int32_t kLurnexMaxChannels = 1024;
constexpr int32_t kLurnexMinRate = 10;
constexpr int32_t kLurnexMaxRate = 384000;

struct _lurnex_obj {
    DravelStream* stream;
    int32_t mode;  // 1 read, 2 write
    int64_t file_size;
    int32_t identifier;  // 1 RIFF/RF64/BW64, 2 FORM, 3 caff
    int32_t endian;      // 1 little, 2 big
    int32_t file_format;
    uint32_t format_flags;
    int32_t sampling_rate;
    int32_t num_channels;
    int32_t bits_per_sample;
    int64_t num_samples;
    int32_t block_size;
    int64_t data_offset;
    int32_t num_markers;
    LurnexMarker* mark_info;
    int32_t num_labels;
    LurnexLabel* labels;
    int32_t num_loops;
    LurnexLoop* loops;
    int64_t position;
    uint32_t strict;
    int32_t unaligned;
    uint32_t header_rewritten;
    int32_t* channel_buffer;
    void* extra;  // owned; freed with free()
    int32_t (*get_stereo)(_lurnex_obj* h, int16_t* left, int16_t* right);
    int32_t (*get_frame)(_lurnex_obj* h, int32_t* values, int32_t count);
    int32_t (*put_stereo)(_lurnex_obj* h, int32_t left, int32_t right);
    int32_t (*put_frame)(_lurnex_obj* h, const int32_t* values, int32_t count);
    // Reads frames whole frames as get_frame would, frame k into values + k * stride; installed
    // where a frame's values are its stored samples (all but CAF's ambisonic matrix).
    int32_t (*get_frames)(_lurnex_obj* h, int32_t* values, int32_t stride, int64_t frames);

    // Reading: the bytes the file or image really holds (reads stop there).
    int64_t real_size;
    // Writing: one past the last frame written, the count the file records at close.
    int64_t frames_written;
    // One frame of stored bytes (block_size), allocated with the channel buffer.
    uint8_t* frame_bytes;
    // Stored bytes of many frames for the block reader, allocated on first use.
    uint8_t* block_bytes;
    int64_t block_bytes_size;
    // Decoding state: a format chunk and a data chunk were read.
    int32_t format_seen;
    int32_t data_seen;
};

// The four operations each container supplies.
struct LurnexContainerOps {
    int32_t (*decode_header)(_lurnex_obj* h);
    int32_t (*encode_header)(_lurnex_obj* h);
    int32_t (*update_sizes)(_lurnex_obj* h, int64_t frames);
    int32_t (*append_markers)(_lurnex_obj* h);
};

extern const LurnexContainerOps kLurnexWavOps;
extern const LurnexContainerOps kLurnexAifOps;
extern const LurnexContainerOps kLurnexCafOps;

// ---- shared helpers (LurnexShared.cpp) ----
// Frees markers, labels with their texts, loops, channel buffer, frame bytes and extra record.
void lurnexFreeTables(_lurnex_obj* h);
// Allocates channel buffer and frame bytes for the handle's channels and block size. false on
// allocation failure (nothing reported).
bool lurnexAllocFrameBuffers(_lurnex_obj* h);
// Appends; false on allocation failure (tables unchanged).
bool lurnexAppendMarker(_lurnex_obj* h, int32_t id, int64_t position);
bool lurnexAppendLabel(_lurnex_obj* h, uint32_t id, uint32_t string_offset, char* text);
bool lurnexAppendLoop(_lurnex_obj* h, int64_t start, int64_t end);
// Adds a marker for each loop start and end that no marker has as its position; a new marker's
// id is its index unless a marker has that id, then one above the largest id. false on allocation.
bool lurnexAddLoopMarkers(_lurnex_obj* h, int32_t max_loops);
// Index of the first marker at position, or -1.
int32_t lurnexFindMarkerAt(const _lurnex_obj* h, int64_t position);
// Index of the first marker with that id, or -1.
int32_t lurnexFindMarkerById(const _lurnex_obj* h, int32_t id);
// Text of the first label with that id, or null.
const char* lurnexFindLabel(const _lurnex_obj* h, uint32_t id);

// Reads exactly n bytes at the stream's position; false when the stream ends first.
bool lurnexReadExact(_lurnex_obj* h, void* dst, int64_t n);
// Moves the stream; false when it could not go there.
bool lurnexSeek(_lurnex_obj* h, int64_t offset);
// Writes a zero byte when the stream position is odd (chunks start on even offsets).
void lurnexPadToEven(_lurnex_obj* h);

// Sample coding shared by the three containers. little: byte order of the stored samples;
// unsigned8: 1-8 bit samples stored offset by 128 (WAV).
struct LurnexSampleCoding {
    bool little;
    bool unsigned8;
};
// Reads one frame at the stream position into values (min(count, channels) values) and moves
// position by block_size. -1 when the stream could not supply the frame.
int32_t lurnexReadFrame(_lurnex_obj* h, LurnexSampleCoding coding, int32_t* values, int32_t count);
// Reads frames whole frames at the stream position with one stream read per 1 MiB of stored bytes
// (not one per frame): frame k's first min(stride, channels) values go to values + k * stride, the
// others are left alone; position moves by frames * block_size. Bytes the stream cannot supply
// read as zeros, as with lurnexReadFrame. -1 when the stream fails or memory cannot be had.
int32_t lurnexReadFrames(_lurnex_obj* h, LurnexSampleCoding coding, int32_t* values, int32_t stride,
                         int64_t frames);
// Writes one frame of count values and silence for the other channels; -1 on a failed write.
int32_t lurnexWriteFrame(_lurnex_obj* h, LurnexSampleCoding coding, const int32_t* values, int32_t count);
// Writes raw frame bytes already coded (stereo writers); -1 on a failed write.
int32_t lurnexWriteFrameBytes(_lurnex_obj* h);
