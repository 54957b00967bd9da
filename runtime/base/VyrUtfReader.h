// In-place reader of `@UTF` tables: parses a table's header and column descriptors once, then answers
// typed reads of single cells by row and column index straight from the loaded image, without copying.
// Callers know their schema and address columns by index (testing the column count before reading columns
// that newer formats added); there is no lookup by name.
//
// The image may come from a file: initialisation checks the whole layout against the image size, and every
// read checks its row, column and the bytes it touches, so a damaged table is reported and never read out
// of bounds.
#pragma once

#include <cstdint>

inline constexpr uint16_t kVyrUtfReaderSmallColumns = 16;

// Reports of the reader. Codes without text are completed with the standard text of -2.
inline constexpr char VYRMSG_UTF_TOO_MANY_COLUMNS[] =
    "E2010090700B:The number of Field exceeds the number of MAX Field.";
inline constexpr char VYRMSG_UTF_NULL_ARGUMENT[] = "E2026121700";
inline constexpr char VYRMSG_UTF_BAD_HEADER[] = "E2026121701:Invalid @UTF table header. (image size is %u)";
inline constexpr char VYRMSG_UTF_BAD_LAYOUT[] =
    "E2026121702:@UTF table part lies outside the table. (table size is %u)";
inline constexpr char VYRMSG_UTF_BAD_COLUMN[] = "E2026121703:Invalid @UTF column descriptor. (column %u)";
inline constexpr char VYRMSG_UTF_BAD_CELL[] = "E2026121704:@UTF cell is out of range. (row %u, column %u)";
inline constexpr char VYRMSG_UTF_BAD_STRING[] =
    "E2026121705:@UTF string is not terminated inside the string pool. (row %u, column %u)";
inline constexpr char VYRMSG_UTF_BAD_DATA[] =
    "E2026121706:@UTF data lies outside the data pool. (row %u, column %u)";
inline constexpr uint16_t kVyrUtfNoRowOffset = 0xFFFF;

/// Reader object; fill it with vyrUtfReader_Initialize or vyrUtfReader_InitializeSmall. It points into the
/// table image, which must stay alive and unchanged while the reader is used.
struct VyrUtfReader {
    uint32_t num_rows;
    const uint8_t* base;  // table + 8: every offset counts from here
    const uint8_t* row_data;
    const uint8_t* string_pool;
    const uint8_t* data_pool;
    uint16_t row_size;
    uint16_t num_columns;
    const uint8_t* row_data_copy;
    uint8_t* types;              // one type code per column
    uint16_t* row_offsets;       // byte offset inside a row, or kVyrUtfNoRowOffset
    uint16_t* constant_offsets;  // offset from base of the constant value, or 0 for none
    // Extents from base, for the bounds checks of the reads.
    uint32_t table_size;
    uint32_t string_pool_size;
    uint32_t data_pool_size;
    // Per-column arrays used by vyrUtfReader_InitializeSmall.
    uint8_t small_types[kVyrUtfReaderSmallColumns];
    uint16_t small_row_offsets[kVyrUtfReaderSmallColumns];
    uint16_t small_constant_offsets[kVyrUtfReaderSmallColumns];
};

/// Parses the table at `table` (image_size bytes available) into `reader`, using the caller's per-column
/// arrays (max_columns entries each; they must outlive the reader).
/// Returns the reader, or null after a report: more columns than max_columns
/// ("E2010090700B:The number of Field exceeds the number of MAX Field."), a null argument (-2), or a
/// damaged table (bad magic, a table size beyond the image, row data, pools or column descriptors outside
/// the table, an undefined column type, per-row columns wider than the row, a constant beyond the first
/// 64 KiB). Any thread; a reader is not shared between threads while it is initialised.
VyrUtfReader* vyrUtfReader_Initialize(VyrUtfReader* reader, const void* table, uint32_t image_size,
                                      uint16_t max_columns, uint16_t* row_offsets, uint16_t* constant_offsets,
                                      uint8_t* types);

/// vyrUtfReader_Initialize with at most 16 columns and the reader's own arrays.
VyrUtfReader* vyrUtfReader_InitializeSmall(VyrUtfReader* reader, const void* table, uint32_t image_size);

// Cell reads. A column with a constant gives the constant for every row; a per-row column the row's value;
// a column with neither gives 0 (null text, empty data). Values are assembled from big-endian bytes of the
// accessor's width, whatever the column's type (callers know their schema). A row or column out of range,
// or a cell whose bytes lie outside the table, is reported and gives 0 (null, empty).
// Any thread may read through an initialised reader.

uint8_t vyrUtfReader_GetUint8(const VyrUtfReader* reader, uint32_t row, uint32_t column);
uint16_t vyrUtfReader_GetUint16(const VyrUtfReader* reader, uint32_t row, uint32_t column);
uint32_t vyrUtfReader_GetUint32(const VyrUtfReader* reader, uint32_t row, uint32_t column);
/// Stores the cell's 32-bit value (integer or float bits) into the 4 bytes at `destination`, in host order.
void vyrUtfReader_GetValue32(const VyrUtfReader* reader, uint32_t row, uint32_t column, void* destination);
uint64_t vyrUtfReader_GetUint64(const VyrUtfReader* reader, uint32_t row, uint32_t column);

/// The cell's text inside the string pool (not owned by the caller), or null for a column without value.
/// An offset outside the pool or a text not terminated inside it is reported and gives null.
const char* vyrUtfReader_GetString(const VyrUtfReader* reader, uint32_t row, uint32_t column);

/// The cell's data block inside the data pool and its size, stored into *data and *size (either may be
/// null) and the pointer returned; null and 0 for a column without value. A block not wholly inside the
/// data pool is reported and gives null and 0.
const void* vyrUtfReader_GetData(const VyrUtfReader* reader, uint32_t row, uint32_t column, const void** data,
                                 uint32_t* size);
