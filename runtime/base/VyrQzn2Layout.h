// Byte layout of a QZN2 archive (wave banks and the packed HRTF data), shared by the runtime's reader and
// the build's archive writer. All numbers are little-endian; offsets count from the archive's first byte.
//
//   0   4  magic "QZN2"
//   4   1  format version (2)
//   5   1  offset width: 2, 4 or 8
//   6   1  id width: 2 or 4
//   7   1  reserved (0)
//   8   4  content count n
//   12  2  alignment a (1 to 65,535)
//   14  2  data hash (key modifier of encrypted waves)
//   16  .. n ids, ascending, then n + 1 offsets: entry i is the unaligned start of content i (the end of
//          content i − 1), entry n the end of the last content. Content i starts at entry i rounded up
//          to a multiple of a.
#pragma once

#include <cstdint>

inline constexpr char kVyrQzn2Magic[4] = {'Q', 'Z', 'N', '2'};
inline constexpr uint32_t kVyrQzn2MagicSize = 4;
inline constexpr uint8_t kVyrQzn2Version = 2;

inline constexpr uint32_t kVyrQzn2OffsetVersion = 4;
inline constexpr uint32_t kVyrQzn2OffsetOffsetWidth = 5;
inline constexpr uint32_t kVyrQzn2OffsetIdWidth = 6;
inline constexpr uint32_t kVyrQzn2OffsetCount = 8;
inline constexpr uint32_t kVyrQzn2OffsetAlignment = 12;
inline constexpr uint32_t kVyrQzn2OffsetDataHash = 14;
inline constexpr uint32_t kVyrQzn2FixedHeaderSize = 16;  // the id table starts here

/// Header size of n contents, in 64 bits (n × id width + (n + 1) × offset width + 16 cannot overflow it
/// for a 32-bit n and widths up to 8).
inline constexpr uint64_t vyrQzn2_HeaderSize(uint32_t count, uint32_t id_width, uint32_t offset_width) {
    return kVyrQzn2FixedHeaderSize + uint64_t{count} * id_width + (uint64_t{count} + 1) * offset_width;
}
