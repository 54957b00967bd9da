// Plazo decompression: the runtime's LZ77-style compression for files inside archives and for loose files.
// The stream is read backwards and the output produced from its end towards its start, so that a file can
// be decompressed in place in the buffer it was loaded into (compressed image at the buffer's start: the
// output's top end is written first, while the reads are still far below it).
//
// Compressed file layout (little-endian):
//   0   8  magic "VYRPLAZO"
//   8   4  size of the decompressed data after the raw prefix (values of 2^31 and above are invalid)
//   12  4  further header field, not read
//   16  n  compressed bit stream, read from its last byte towards its first
//   16+n 256 the first 256 bytes of the decompressed data, stored raw
// Total decompressed size = the field at offset 8 + 256.
#pragma once

#include <cstdint>

inline constexpr char kVyrPlazoMagic[8] = {'V', 'Y', 'R', 'P', 'L', 'A', 'Z', 'O'};
inline constexpr int64_t kVyrPlazoMagicSize = 8;
inline constexpr int64_t kVyrPlazoSizeFieldOffset = 8;
inline constexpr int64_t kVyrPlazoHeaderSize = 16;
inline constexpr int64_t kVyrPlazoRawPrefixSize = 256;

/// Decoder state: the save area of the raw prefix, which an in-place decompression would overwrite.
/// Lives in caller memory (the file system's decode device); clearing it is all the set-up it needs.
struct VyrPlazoDecoder {
    uint8_t save[kVyrPlazoRawPrefixSize];
};

/// Decompresses a whole Plazo file image (header, stream, raw prefix) into output, whose size must be the
/// total decompressed size (the header's size field + 256). The output may be the buffer the input was
/// loaded into, with the input at its start.
/// Every read stays inside [input, input + input_size) and every write inside [output, output + output_size):
/// a corrupt stream, a header whose size differs from output_size, a copy reaching beyond the decoded data,
/// or (in place) a write that would land on input bytes not yet read gives 0 and the output content is
/// undefined. In place, that means the buffer is too small for this file's in-place decompression.
/// Returns output_size on success, 0 on failure (no message: the caller reports). Any thread, one decoder
/// per thread.
int64_t vyrPlazo_Decompress(VyrPlazoDecoder* decoder, const void* input, int64_t input_size, void* output,
                            int64_t output_size);

/// Total decompressed size of the file whose first available bytes are at header: the field at offset 8
/// plus 256. Gives -1 (also stored in *out_size when out_size is not null) when fewer than 12 bytes are
/// available or the field is 2^31 or more. decoder is not used and may be null. Any thread.
int64_t vyrPlazo_GetDecompressedSize(VyrPlazoDecoder* decoder, const void* header, int64_t available,
                                     int64_t* out_size);

/// 1 when at least 8 bytes are available and they are "VYRPLAZO", else 0. Any thread.
int32_t vyrPlazo_IsCompressed(const void* header, int64_t available);
