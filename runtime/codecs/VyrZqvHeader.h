// The Zqv header as the runtime reads it. Every field is read only when the bytes given and the
// header's own length reach it; a header with no channels, more than eight, or a sampling rate of 0
// is refused.
#pragma once

#include "runtime/base/VyrVeskHeader.h"
#include "runtime/codecs/format/VyrZqvFormat.h"

#include <cstdint>

/// The parsed header.
struct VyrZqvHeaderInfo {
    int32_t data_offset;  // header length + 4
    int32_t version;      // 4: version-4 layout (start histories); anything else: version 3
    int32_t flags;        // the cipher type
    int32_t encoding_type;
    int32_t block_size;
    int32_t bits_per_sample;
    int32_t num_channels;
    int32_t sampling_rate;
    int32_t num_samples;
    int32_t cutoff;
    int16_t histories[kVyrZqvMaxChannels][2];  // most recent, previous
    int32_t loop_count;                        // 1 when the loop block was read
    int32_t loop_alignment;                    // the lead-in
    int32_t loop_flag;
    int32_t loop_start_sample, loop_start_byte, loop_end_sample, loop_end_byte;
    int32_t has_ainf;
    int32_t ainf_volume;  // 0.1 dB
    int32_t ainf_values[2];
};

/// 1 when 16 <= size <= 32768, the data starts 0x80 0x00, size reaches the data offset and the six bytes
/// before it are "(c)VYR"; else 0.
int32_t vyrZqvHeader_HasSignature(const void* data, int32_t size);

/// Parses the header at data (size bytes available) into *info (cleared first). Returns the data
/// offset, 0 when the data holds no usable header. Pure; any thread.
int32_t vyrZqvHeader_Parse(const void* data, int32_t size, VyrZqvHeaderInfo* info);

/// Readers of the parts of a header; each leaves info untouched when the bytes do not reach the part.
void vyrZqvHeader_GetVersion(const uint8_t* data, int32_t size, VyrZqvHeaderInfo* info);
void vyrZqvHeader_GetFormat(const uint8_t* data, int32_t size, VyrZqvHeaderInfo* info);
void vyrZqvHeader_GetCutoff(const uint8_t* data, int32_t size, VyrZqvHeaderInfo* info);
void vyrZqvHeader_GetHistories(const uint8_t* data, int32_t size, VyrZqvHeaderInfo* info);
/// Returns the offset where an AINF chunk may start.
int32_t vyrZqvHeader_GetLoop(const uint8_t* data, int32_t size, VyrZqvHeaderInfo* info);
void vyrZqvHeader_GetAinf(const uint8_t* data, int32_t size, int32_t offset, VyrZqvHeaderInfo* info);

/// Header decoder of the encoded-audio probe: 0 and the facts of a Zqv header, -1 when none.
int32_t vyrZqvHeader_DecodeForProbe(const void* data, int64_t size, VyrVeskHeaderInfo* header);

/// Installs vyrZqvHeader_DecodeForProbe into the encoded-audio probe. Call at start-up.
void vyrZqvHeader_InstallProbeDecoder();
