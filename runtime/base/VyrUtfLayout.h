// Byte layout of an `@UTF` table, shared by the runtime's reader and the build's table writer.
// All numbers are big-endian. Offsets marked "from base" count from byte 8 (the first byte after the
// table size field).
//
//   0   4  magic "@UTF"
//   4   4  table size: bytes from byte 8 to the end of the data pool's padding
//   8   1  reserved (0)
//   9   1  text encoding: 1 = UTF-8
//   10  2  row data offset, from base
//   12  4  string pool offset, from base
//   16  4  data pool offset, from base
//   20  4  offset of the table's name in the string pool (0)
//   24  2  column count
//   26  2  row size in bytes
//   28  4  row count
//   32  .. column descriptors: flag byte [+ 4-byte name offset if 0x10] [+ constant value if 0x20]
// Rows hold the per-row (0x40) columns one after another in column order, each with its type's width.
#pragma once

#include <cstdint>

inline constexpr char kVyrUtfMagic[4] = {'@', 'U', 'T', 'F'};
inline constexpr uint32_t kVyrUtfMagicSize = 4;

// Header fields, from the table's first byte.
inline constexpr uint32_t kVyrUtfOffsetTableSize = 4;
inline constexpr uint32_t kVyrUtfBaseOffset = 8;
inline constexpr uint32_t kVyrUtfOffsetEncoding = 9;
inline constexpr uint32_t kVyrUtfOffsetRowData = 10;
inline constexpr uint32_t kVyrUtfOffsetStringPool = 12;
inline constexpr uint32_t kVyrUtfOffsetDataPool = 16;
inline constexpr uint32_t kVyrUtfOffsetTableName = 20;
inline constexpr uint32_t kVyrUtfOffsetColumnCount = 24;
inline constexpr uint32_t kVyrUtfOffsetRowSize = 26;
inline constexpr uint32_t kVyrUtfOffsetRowCount = 28;
inline constexpr uint32_t kVyrUtfHeaderSize = 32;  // the first column descriptor starts here

// Column descriptor flag byte.
inline constexpr uint8_t kVyrUtfFlagTypeMask = 0x0F;
inline constexpr uint8_t kVyrUtfFlagHasName = 0x10;
inline constexpr uint8_t kVyrUtfFlagConstant = 0x20;
inline constexpr uint8_t kVyrUtfFlagPerRow = 0x40;
inline constexpr uint32_t kVyrUtfNameOffsetSize = 4;

// Value type codes (the low four bits of the flag byte).
enum VyrUtfType : uint8_t {
    VYRUTF_TYPE_UINT8 = 0,
    VYRUTF_TYPE_SINT8 = 1,
    VYRUTF_TYPE_UINT16 = 2,
    VYRUTF_TYPE_SINT16 = 3,
    VYRUTF_TYPE_UINT32 = 4,
    VYRUTF_TYPE_SINT32 = 5,
    VYRUTF_TYPE_UINT64 = 6,
    VYRUTF_TYPE_SINT64 = 7,
    VYRUTF_TYPE_FLOAT32 = 8,
    VYRUTF_TYPE_FLOAT64 = 9,
    VYRUTF_TYPE_STRING = 10,  // 4-byte offset of a zero-terminated text in the string pool
    VYRUTF_TYPE_DATA = 11,    // 4-byte offset into the data pool, then the 4-byte size
    VYRUTF_TYPE_GUID = 12,    // 16 bytes
    VYRUTF_TYPE_LAST_DEFINED = 12,
};

/// Width in bytes of a value of the type code (the low four bits are used); 0 for the undefined codes
/// 13 to 15.
inline constexpr uint32_t vyrUtf_TypeWidth(uint32_t type) {
    constexpr uint8_t widths[16] = {1, 1, 2, 2, 4, 4, 8, 8, 4, 8, 4, 8, 16, 0, 0, 0};
    return widths[type & kVyrUtfFlagTypeMask];
}
