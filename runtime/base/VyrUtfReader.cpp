#include "runtime/base/VyrUtfReader.h"

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrUtfLayout.h"

#include <cstring>

namespace {

uint16_t be16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

uint32_t be32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

uint64_t be64(const uint8_t* p) {
    return (static_cast<uint64_t>(be32(p)) << 32) | be32(p + 4);
}

VyrUtfReader* refuse(const char* message, uint64_t value) {
    vyrErr_Notify1(VYRERR_LEVEL_ERROR, message, value);
    return nullptr;
}

// Where the cell's `width` bytes start, or null when the column has no value (no_value set) or the cell
// cannot be read (reported).
const uint8_t* locateCell(const VyrUtfReader* reader, uint32_t row, uint32_t column, uint32_t width,
                          bool& no_value) {
    no_value = false;
    if (reader == nullptr || reader->base == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_UTF_NULL_ARGUMENT, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    if (row >= reader->num_rows || column >= reader->num_columns) {
        vyrErr_Notify2(VYRERR_LEVEL_ERROR, VYRMSG_UTF_BAD_CELL, row, column);
        return nullptr;
    }
    uint64_t offset = 0;
    if (reader->constant_offsets[column] != 0) {
        offset = reader->constant_offsets[column];
    } else if (reader->row_offsets[column] != kVyrUtfNoRowOffset) {
        offset = static_cast<uint64_t>(reader->row_data - reader->base) +
                 static_cast<uint64_t>(row) * reader->row_size + reader->row_offsets[column];
    } else {
        no_value = true;
        return nullptr;
    }
    // The accessor's width need not be the column's: never let it run past the table.
    if (offset + width > reader->table_size) {
        vyrErr_Notify2(VYRERR_LEVEL_ERROR, VYRMSG_UTF_BAD_CELL, row, column);
        return nullptr;
    }
    return reader->base + offset;
}

}  // namespace

VyrUtfReader* vyrUtfReader_Initialize(VyrUtfReader* reader, const void* table, uint32_t image_size,
                                      uint16_t max_columns, uint16_t* row_offsets, uint16_t* constant_offsets,
                                      uint8_t* types) {
    if (reader == nullptr || table == nullptr || row_offsets == nullptr || constant_offsets == nullptr ||
        types == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_UTF_NULL_ARGUMENT, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    const auto* image = static_cast<const uint8_t*>(table);
    if (image_size < kVyrUtfHeaderSize || std::memcmp(image, kVyrUtfMagic, kVyrUtfMagicSize) != 0) {
        return refuse(VYRMSG_UTF_BAD_HEADER, image_size);
    }
    const uint32_t table_size = be32(image + kVyrUtfOffsetTableSize);
    const uint64_t table_end = static_cast<uint64_t>(kVyrUtfBaseOffset) + table_size;  // from byte 0
    if (table_end < kVyrUtfHeaderSize || table_end > image_size) {
        return refuse(VYRMSG_UTF_BAD_HEADER, image_size);
    }
    const uint16_t num_columns = be16(image + kVyrUtfOffsetColumnCount);
    if (num_columns > max_columns) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_UTF_TOO_MANY_COLUMNS);
        return nullptr;
    }
    const uint16_t row_data_offset = be16(image + kVyrUtfOffsetRowData);
    const uint32_t string_pool_offset = be32(image + kVyrUtfOffsetStringPool);
    const uint32_t data_pool_offset = be32(image + kVyrUtfOffsetDataPool);
    const uint16_t row_size = be16(image + kVyrUtfOffsetRowSize);
    const uint32_t num_rows = be32(image + kVyrUtfOffsetRowCount);
    if (row_data_offset + static_cast<uint64_t>(num_rows) * row_size > table_size ||
        string_pool_offset > table_size || data_pool_offset > table_size) {
        return refuse(VYRMSG_UTF_BAD_LAYOUT, table_size);
    }

    // Column descriptors: all of each one inside the table.
    uint64_t position = kVyrUtfHeaderSize;  // from byte 0
    uint32_t running_row_offset = 0;
    for (uint32_t c = 0; c < num_columns; ++c) {
        if (position + 1 > table_end) {
            return refuse(VYRMSG_UTF_BAD_LAYOUT, table_size);
        }
        const uint8_t flag = image[position];
        const uint8_t type = flag & kVyrUtfFlagTypeMask;
        const uint32_t width = vyrUtf_TypeWidth(type);
        uint64_t value_position = position + 1;
        if ((flag & kVyrUtfFlagHasName) != 0) {
            value_position += kVyrUtfNameOffsetSize;
        }
        if (value_position > table_end) {
            return refuse(VYRMSG_UTF_BAD_LAYOUT, table_size);
        }
        const bool stored = (flag & (kVyrUtfFlagConstant | kVyrUtfFlagPerRow)) != 0;
        if (stored && type > VYRUTF_TYPE_LAST_DEFINED) {
            return refuse(VYRMSG_UTF_BAD_COLUMN, c);
        }
        types[c] = type;
        if ((flag & kVyrUtfFlagConstant) != 0) {
            if (value_position + width > table_end) {
                return refuse(VYRMSG_UTF_BAD_LAYOUT, table_size);
            }
            // The position is kept in 16 bits; a constant further out cannot be addressed.
            const uint64_t constant_offset = value_position - kVyrUtfBaseOffset;
            if (constant_offset > 0xFFFF) {
                return refuse(VYRMSG_UTF_BAD_COLUMN, c);
            }
            constant_offsets[c] = static_cast<uint16_t>(constant_offset);
            row_offsets[c] = kVyrUtfNoRowOffset;
            position = value_position + width;
        } else {
            constant_offsets[c] = 0;
            if ((flag & kVyrUtfFlagPerRow) != 0) {
                if (running_row_offset + width > row_size) {
                    return refuse(VYRMSG_UTF_BAD_COLUMN, c);
                }
                row_offsets[c] = static_cast<uint16_t>(running_row_offset);
                running_row_offset += width;
            } else {
                row_offsets[c] = kVyrUtfNoRowOffset;
            }
            position = value_position;
        }
    }

    const uint8_t* base = image + kVyrUtfBaseOffset;
    reader->num_rows = num_rows;
    reader->base = base;
    reader->row_data = base + row_data_offset;
    reader->string_pool = base + string_pool_offset;
    reader->data_pool = base + data_pool_offset;
    reader->row_size = row_size;
    reader->num_columns = num_columns;
    reader->row_data_copy = reader->row_data;
    reader->types = types;
    reader->row_offsets = row_offsets;
    reader->constant_offsets = constant_offsets;
    reader->table_size = table_size;
    // The string pool ends where the data pool starts (the writer puts it right behind the strings).
    reader->string_pool_size = data_pool_offset >= string_pool_offset ? data_pool_offset - string_pool_offset
                                                                      : table_size - string_pool_offset;
    reader->data_pool_size = table_size - data_pool_offset;
    return reader;
}

VyrUtfReader* vyrUtfReader_InitializeSmall(VyrUtfReader* reader, const void* table, uint32_t image_size) {
    if (reader == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_UTF_NULL_ARGUMENT, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    return vyrUtfReader_Initialize(reader, table, image_size, kVyrUtfReaderSmallColumns,
                                   reader->small_row_offsets, reader->small_constant_offsets,
                                   reader->small_types);
}

uint8_t vyrUtfReader_GetUint8(const VyrUtfReader* reader, uint32_t row, uint32_t column) {
    bool no_value = false;
    const uint8_t* p = locateCell(reader, row, column, 1, no_value);
    return p != nullptr ? p[0] : 0;
}

uint16_t vyrUtfReader_GetUint16(const VyrUtfReader* reader, uint32_t row, uint32_t column) {
    bool no_value = false;
    const uint8_t* p = locateCell(reader, row, column, 2, no_value);
    return p != nullptr ? be16(p) : 0;
}

uint32_t vyrUtfReader_GetUint32(const VyrUtfReader* reader, uint32_t row, uint32_t column) {
    bool no_value = false;
    const uint8_t* p = locateCell(reader, row, column, 4, no_value);
    return p != nullptr ? be32(p) : 0;
}

void vyrUtfReader_GetValue32(const VyrUtfReader* reader, uint32_t row, uint32_t column, void* destination) {
    const uint32_t value = vyrUtfReader_GetUint32(reader, row, column);
    if (destination != nullptr) {
        std::memcpy(destination, &value, sizeof value);
    }
}

uint64_t vyrUtfReader_GetUint64(const VyrUtfReader* reader, uint32_t row, uint32_t column) {
    bool no_value = false;
    const uint8_t* p = locateCell(reader, row, column, 8, no_value);
    return p != nullptr ? be64(p) : 0;
}

const char* vyrUtfReader_GetString(const VyrUtfReader* reader, uint32_t row, uint32_t column) {
    bool no_value = false;
    const uint8_t* p = locateCell(reader, row, column, 4, no_value);
    if (p == nullptr) {
        return nullptr;
    }
    const uint32_t offset = be32(p);
    if (offset >= reader->string_pool_size ||
        std::memchr(reader->string_pool + offset, 0, reader->string_pool_size - offset) == nullptr) {
        vyrErr_Notify2(VYRERR_LEVEL_ERROR, VYRMSG_UTF_BAD_STRING, row, column);
        return nullptr;
    }
    return reinterpret_cast<const char*>(reader->string_pool + offset);
}

const void* vyrUtfReader_GetData(const VyrUtfReader* reader, uint32_t row, uint32_t column, const void** data,
                                 uint32_t* size) {
    const void* result = nullptr;
    uint32_t result_size = 0;
    bool no_value = false;
    if (const uint8_t* p = locateCell(reader, row, column, 8, no_value); p != nullptr) {
        const uint32_t offset = be32(p);
        const uint32_t length = be32(p + 4);
        if (offset > reader->data_pool_size || length > reader->data_pool_size - offset) {
            vyrErr_Notify2(VYRERR_LEVEL_ERROR, VYRMSG_UTF_BAD_DATA, row, column);
        } else {
            result = reader->data_pool + offset;
            result_size = length;
        }
    }
    if (data != nullptr) {
        *data = result;
    }
    if (size != nullptr) {
        *size = result_size;
    }
    return result;
}
