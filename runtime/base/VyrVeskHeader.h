// Encoded audio header probe: looks at the first bytes of an encoded audio image (Zqv, Klq or RIFF WAVE),
// decodes its header with the matching header decoder of the codec layer and answers format facts or the
// byte position of a time (the authoring tool cuts encoded files at block boundaries with it).
//
// The RIFF WAVE header decoder is built in (VyrWaveHeader.h); the codec layer installs the Zqv and Klq
// header decoders with vyrVeskHeader_SetDecoder (and may replace the WAVE one). A kind without a decoder
// is not recognised.
#pragma once

#include <cstdint>

/// What a header decoder gives.
struct VyrVeskHeaderInfo {
    int32_t format;  // codec's format value
    int32_t sampling_rate;
    int64_t num_samples;
    int32_t num_channels;
    int32_t samples_per_block;  // samples per channel in one block
    int32_t block_size;         // bytes of one block
    int32_t header_size;        // bytes before the first block
    int64_t loop_start;         // samples
    int64_t loop_end;           // samples
};

/// Header decoder of one codec: (data, size, header to fill) -> 0 on success, any other value on failure.
typedef int32_t (*VyrVeskHeaderDecodeFunc)(const void* data, int64_t size, VyrVeskHeaderInfo* header);

enum VyrVeskHeaderKind : int32_t {
    VYRVESKHEADER_KIND_ZQV = 0,
    VYRVESKHEADER_KIND_KLQ = 1,
    VYRVESKHEADER_KIND_WAVE = 2,
    VYRVESKHEADER_NUM_KINDS = 3,
};

/// The 40-byte format record of vyrVeskHeader_GetFormatInfo.
struct VyrVeskHeaderFormatInfo {
    int32_t format;
    int32_t sampling_rate;
    int64_t num_samples;
    int64_t loop_start;
    int64_t loop_length;  // loop end - loop start
    int32_t header_size;
    int32_t reserved;
};
static_assert(sizeof(VyrVeskHeaderFormatInfo) == 40);

inline constexpr char VYRMSG_VESKHEADER_INVALID_PARAMETER[] = "E2010120725";
inline constexpr char VYRMSG_VESKHEADER_BAD_KIND[] = "E2026121720";
inline constexpr int64_t kVyrVeskHeaderMinimumSize = 44;  // sizes of 43 bytes and less are never probed
inline constexpr char kVyrVeskHeaderKlqSignature[3] = {'K', 'L',
                                                       'Q'};  // compared without bit 7, then a 0 byte
inline constexpr char kVyrVeskHeaderRiffSignature[4] = {'R', 'I', 'F', 'F'};
inline constexpr uint8_t kVyrVeskHeaderZqvFirstByte = 0x80;  // then a 0 byte

/// Installs (or with null removes) the header decoder of a kind. Call while no probe runs (at start-up);
/// a bad kind is reported and ignored.
void vyrVeskHeader_SetDecoder(VyrVeskHeaderKind kind, VyrVeskHeaderDecodeFunc decoder);

/// Decodes the header at data (size bytes available) into *header (may be null). 1 when a header was
/// recognised and decoded, else 0. Null data or a size of 0 or less reports "E2010120725:Invalid
/// parameter."; 43 bytes or less give 0 without a report. Any thread.
int32_t vyrVeskHeader_Decode(const void* data, int64_t size, VyrVeskHeaderInfo* header);

/// Fills *info (cleared first; null uses a local record) from the decoded header. 1 or 0. Any thread.
int32_t vyrVeskHeader_GetFormatInfo(const void* data, int64_t size, VyrVeskHeaderFormatInfo* info);

/// Byte offset at which the block holding time_ms ends (the start of the next block): samples =
/// time_ms * rate / 1000 (at least 0), rounded up to whole blocks; offset = blocks * block size + header
/// size. -1 when the header cannot be decoded or gives no positive block size or samples per block.
/// Any thread.
int64_t vyrVeskHeader_GetByteOffsetOfTime(const void* data, int64_t size, int64_t time_ms);
