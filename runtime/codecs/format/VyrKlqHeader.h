// The Klq stream header: its fields, the checks every reader and the writer make, the parser of the
// runtime and the writer of the encoder. All multi-byte fields are big-endian; chunk tags are compared
// on the low 7 bits of each byte (a keyed stream sets bit 7 of every tag letter).
//
// Layout as written: "KLQ\0", version 3.0, header size, "fmt\0" (channels, 24-bit rate, frame count,
// encoder delay, end padding), "comp" (frame size, resolutions, tracks, configuration, band counts,
// bands per group, mid/side), the optional "loop" chunk, "ciph" with the cipher type, "pad\0", zeros,
// and the CRC-16 of everything before it in the last two bytes.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int32_t kVyrKlqHeaderMinVersion = 0x0102;
inline constexpr int32_t kVyrKlqHeaderMaxVersion = 0x0300;
inline constexpr int32_t kVyrKlqHeaderBaseSize = 96;  // a header without loop or comment
inline constexpr int32_t kVyrKlqLoopChunkSize = 16;
inline constexpr int32_t kVyrKlqHeaderAlignment = 2048;  // a looping stream's loop frame starts on it

/// Offsets of the fixed part.
inline constexpr int32_t kVyrKlqHeaderFmtOffset = 8;
inline constexpr int32_t kVyrKlqHeaderCompOffset = 24;
inline constexpr int32_t kVyrKlqHeaderChunksOffset = 40;  // after a "comp" chunk

/// Frame sync words: a frame of the header's block size, or one whose length follows the sync.
inline constexpr uint16_t kVyrKlqSyncFixed = 0xFFFF;
inline constexpr uint16_t kVyrKlqSyncSized = 0xFFFE;

/// The parsed (or to-be-written) header. All 32-bit signed except the comment.
struct VyrKlqHeaderInfo {
    int32_t version_major;
    int32_t version_minor;
    int32_t header_size;
    int32_t sampling_rate;
    int32_t frame_count;
    int32_t encoder_delay;
    int32_t end_padding;
    int32_t block_size;
    int32_t channels;
    int32_t max_resolution;
    int32_t min_resolution;
    int32_t total_bands;
    int32_t base_bands;
    int32_t stereo_bands;
    int32_t bands_per_group;
    int32_t ms_flag;
    int32_t track_count;
    int32_t channel_config;
    int32_t loop_start_frame;
    int32_t loop_start_offset;
    int32_t loop_end_frame;
    int32_t loop_end_padding;
    int32_t cipher_type;
    int32_t volume;  // float bits; 1.0 when the header has no "rva" chunk
    const char* comment;  // into the parsed bytes, not terminated; null without a "comm" chunk
    int32_t comment_length;
};

/// Results of vyrKlqHeader_Check, the first failed rule.
enum : int32_t {
    VYRKLQHEADER_OK = 0,
    VYRKLQHEADER_BAD_CHANNELS = 2,    // channels <= 0 or fewer than the track count
    VYRKLQHEADER_BAD_RATE = 3,        // outside 1..0x7FFFFF
    VYRKLQHEADER_BAD_FRAMES = 4,      // negative frame count
    VYRKLQHEADER_BAD_LOOP = 5,        // loop frames negative, reversed or past the last frame
    VYRKLQHEADER_BAD_CIPHER = 6,      // not 0, 1 or 56
    VYRKLQHEADER_BAD_BLOCK = 7,       // block size outside 8..0xFFFF
    VYRKLQHEADER_BAD_BANDS = 8,       // band counts that do not fit the 128 bands of a subframe
    VYRKLQHEADER_BAD_RESOLUTION = 9,  // minimum negative, maximum >= 32 or below the minimum
};

/// Results of vyrKlqHeader_Parse.
enum : int32_t {
    VYRKLQHEADER_PARSED = 0,
    VYRKLQHEADER_NEED_MORE = 1,    // fewer than 8 bytes, or fewer than the header size
    VYRKLQHEADER_NOT_HEADER = 2,   // not a Klq header, CRC mismatch, missing chunk or failed check
    VYRKLQHEADER_BAD_VERSION = 3,  // version outside 0x0102..0x0300
};

/// Checks the fields a decoder relies on. Besides the channel, rate, block, resolution, frame, loop and
/// cipher rules it refuses band counts that a frame could not hold: total above 128, base + stereo above
/// total, negative counts, or coded bands plus high-band group scales above the 128 scale factors.
int32_t vyrKlqHeader_Check(const VyrKlqHeaderInfo* info);

/// Parses the header at data (size bytes available) into *info (cleared first; loop end padding 1024
/// until a loop chunk says otherwise; a track count of 0 reads as 1). Optional chunks are looked for in
/// the order "ath", "loop", "ciph", "rva", "comm" only. Reads nothing outside [data, data + size).
int32_t vyrKlqHeader_Parse(const void* data, size_t size, VyrKlqHeaderInfo* info);

/// Reads the header's fields from the bytes given without checking its CRC, its version, its size
/// against `size` or the field rules: what a format probe needs from the first bytes of a stream. Chunks
/// are read only where they lie inside both the bytes given and the header. 0, or
/// VYRKLQHEADER_NOT_HEADER without the signature, the "fmt" tag or a coding chunk.
int32_t vyrKlqHeader_Scan(const void* data, size_t size, VyrKlqHeaderInfo* info);

/// True when the header describes a loop: (end frame - start frame + 1) * 1024 - start offset - end
/// padding > 0.
bool vyrKlqHeader_HasLoop(const VyrKlqHeaderInfo* info);

/// Writes the header as the encoder does (version 3.0, "comp" form, "loop" only when there is a loop,
/// "ciph", "pad", zeros, CRC) into out, which must hold info->header_size bytes; header_size must leave
/// room for the chunks and the CRC. 0 on success, else the check's result, or -1 when the size is too
/// small for the chunks or the output.
int32_t vyrKlqHeader_Write(const VyrKlqHeaderInfo* info, uint8_t* out, size_t out_size);

/// Samples a stream decodes to: frame count * 1024 - encoder delay - end padding (64-bit).
int64_t vyrKlqHeader_NumSamples(const VyrKlqHeaderInfo* info);
