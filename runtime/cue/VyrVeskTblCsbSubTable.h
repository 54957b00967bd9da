// One opened sub-table of a configuration (QGN) or cue-sheet (QSK) binary: its `@UTF` reader with the
// reader's per-column storage and its row count, plus the helpers every row reader shares (index
// columns stored as u16 or u32, binary searches over ascending columns, and writable work cells in the
// image). Columns are addressed by schema position; a position at or beyond the table's column count
// is absent and the callers use their defaults.
#pragma once

#include <cstdint>

#include "runtime/base/VyrUtfReader.h"

/// The largest column count any sub-table is opened with.
inline constexpr uint16_t kVyrVeskTblSubTableMaxColumns = 32;

struct VyrVeskTblCsbSubTable {
    VyrUtfReader reader;
    uint32_t num_rows;  ///< 0 while not open
    bool open;
    uint16_t row_offsets[kVyrVeskTblSubTableMaxColumns];
    uint16_t constant_offsets[kVyrVeskTblSubTableMaxColumns];
    uint8_t types[kVyrVeskTblSubTableMaxColumns];

    /// Opens the table at `data` (`size` bytes) with at most `max_columns` columns (≤ 32). A null or
    /// empty block leaves the record empty and succeeds; a table the reader refuses fails (the reader
    /// reports) and leaves the record empty, and so does a table whose rows take no bytes yet number more
    /// than 65,535 (rows are addressed by 16-bit indexes; such a count only makes the walks over the rows
    /// endless).
    bool Open(const void* data, uint32_t size, uint16_t max_columns);
    /// Open with the caller's per-column storage (`max_columns` entries each, outliving the record), for
    /// tables wider than 32 columns (the headers).
    bool OpenWith(const void* data, uint32_t size, uint16_t max_columns, uint16_t* offsets, uint16_t* constants,
                  uint8_t* column_types);
    /// Empties the record (row count 0).
    void Close();
    uint16_t NumColumns() const { return open ? reader.num_columns : 0; }
    bool HasColumn(uint32_t column) const { return open && column < reader.num_columns; }
    /// True when `column` is stored in every row (its cells can be written).
    bool IsPerRowColumn(uint32_t column) const;
    /// True when `column` holds one constant for every row.
    bool IsConstantColumn(uint32_t column) const;

    // Typed reads of present columns; an absent column or a row beyond the table gives `fallback`
    // without a report.
    uint8_t U8(uint32_t row, uint32_t column, uint8_t fallback = 0) const;
    uint16_t U16(uint32_t row, uint32_t column, uint16_t fallback = 0) const;
    uint32_t U32(uint32_t row, uint32_t column, uint32_t fallback = 0) const;
    uint64_t U64(uint32_t row, uint32_t column, uint64_t fallback = 0) const;
    float F32(uint32_t row, uint32_t column, float fallback = 0.0f) const;
    const char* Str(uint32_t row, uint32_t column) const;
    const void* Data(uint32_t row, uint32_t column, uint32_t* size) const;

    /// The writable bytes of a per-row cell of `width` bytes in the image, or null for an absent
    /// column, a constant column, a row beyond the table or a cell narrower than `width`.
    uint8_t* CellPointer(uint32_t row, uint32_t column, uint32_t width) const;
    /// Writes a big-endian 16/32/64-bit value into a per-row cell; false when there is no such cell.
    bool WriteU16(uint32_t row, uint32_t column, uint16_t value) const;
    bool WriteU32(uint32_t row, uint32_t column, uint32_t value) const;
    bool WriteU64(uint32_t row, uint32_t column, uint64_t value) const;

    /// Binary search over rows first..last whose `column` strings ascend (byte order); the row or
    /// 0xFFFFFFFF.
    uint32_t FindByString(uint32_t column, const char* key, uint32_t first, uint32_t last) const;
    uint32_t FindByString(uint32_t column, const char* key) const;
    /// Binary search over an ascending u32 column (compared signed) or u16 column; the row or −1.
    int32_t FindByUint32(uint32_t column, uint32_t key) const;
    int32_t FindByUint16(uint32_t column, uint16_t key) const;

    /// For a header table: true when [begin, end) shares a byte with a data cell of row 0 other than
    /// `own_column`. Work areas that hold pointers must not, since the runtime writes into the other cells.
    bool CellsOverlap(uint32_t own_column, uintptr_t begin, uintptr_t end) const;
};

/// An index column a writer may store as u16 or u32: the u16 value (0xFFFF → 0xFFFFFFFF), the u32
/// value, or 0xFFFFFFFF for any other column type or an absent column.
uint32_t vyrUtfTable_GetIndex(const VyrVeskTblCsbSubTable* table, uint32_t row, uint32_t column);
