// Writer of one `@UTF` table: collects the columns and the row values of a table in memory and lays them
// out as the big-endian bytes that the runtime's reader reads (runtime/base/VyrUtfLayout.h). A nested
// table's bytes become a `VLData` value of the table around it.
//
// Use: DefineColumns once, set values in any order (rows grow as needed), choose folding and the two
// alignments, Serialize. Serialising twice without setting values in between gives the same bytes.
// A writer is used by one thread at a time; separate writers may run on separate threads.
#pragma once

#include "build/utf/VyrUtfPool.h"
#include "build/utf/VyrUtfValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr uint32_t kUtfNoColumn = 0xFFFFFFFF;

class UtfTableMaker {
public:
    /// The writer's version banner; every serialisation publishes it (vyrUtf_Banner), none writes it.
    static constexpr const char kBanner[] = "\nVYR UTF Maker/PCx64 Ver.0.84.00 Build:Apr  8 2025 19:04:21\n";

    UtfTableMaker();
    ~UtfTableMaker();
    UtfTableMaker(const UtfTableMaker&) = delete;
    UtfTableMaker& operator=(const UtfTableMaker&) = delete;

    /// Takes the table name and the columns from the definition (at most 96, the rest ignored), each
    /// without values and not constant; the row count becomes 0. False, and nothing changed, for null.
    bool DefineColumns(const VyrUtfDefScript* script);
    bool IsDefined() const { return defined_; }
    void SetTableName(const char* name);
    const std::string& TableName() const { return tableName_; }

    /// Index of the first column whose name equals `name` byte for byte, or kUtfNoColumn.
    uint32_t FindColumn(const char* name) const;

    // Numeric setters: the value is converted to the column's type (integers wrap to its width, floating
    // values truncate toward zero into integer columns, NaN becoming 0 and values beyond the type's range
    // its nearest end). A numeric value for a `String`, `VLData` or `Guid` column is ignored and does
    // not grow the table; so is any set on a column index that does not exist.
    void SetValue(uint32_t row, uint32_t column, uint8_t value);
    void SetValue(uint32_t row, uint32_t column, int8_t value);
    void SetValue(uint32_t row, uint32_t column, uint16_t value);
    void SetValue(uint32_t row, uint32_t column, int16_t value);
    void SetValue(uint32_t row, uint32_t column, uint32_t value);
    void SetValue(uint32_t row, uint32_t column, int32_t value);
    void SetValue(uint32_t row, uint32_t column, uint64_t value);
    void SetValue(uint32_t row, uint32_t column, int64_t value);
    void SetValue(uint32_t row, uint32_t column, float value);
    void SetValue(uint32_t row, uint32_t column, double value);

    /// Copies the text (up to its first zero byte) into the writer; null gives a cell without text (offset
    /// 0). Only for `String` columns: on any other column it is ignored, since a text in, say, a 1-byte
    /// column would no longer match the row width.
    void SetString(uint32_t row, uint32_t column, const char* text);

    /// Stores the pointer and size without copying: the caller keeps the bytes alive until the table is
    /// serialised. Null data gives offset 0 with the size as given. Only for `VLData` columns.
    void SetData(uint32_t row, uint32_t column, const void* data, uint32_t size);

    /// A 16-byte identifier as two 64-bit words, each stored big-endian. Only for `Guid` columns.
    void SetGuid(uint32_t row, uint32_t column, uint64_t first, uint64_t second);

    void SetFoldConstants(bool fold) { foldConstants_ = fold; }
    /// Alignment of each data-pool block and of the data pool's start; 0 counts as 1.
    void SetDataAlignment(uint32_t alignment) { dataAlignment_ = alignment == 0 ? 1 : alignment; }
    /// Alignment of the table's end (0 = none); see Serialize.
    void SetTableAlignment(uint32_t alignment) { tableAlignment_ = alignment; }

    uint32_t GetRowCount() const { return rowCount_; }
    uint32_t GetColumnCount() const { return static_cast<uint32_t>(columns_.size()); }
    /// The value at a row and column; a zero value of type 0 outside the table.
    VyrUtfValue GetValue(uint32_t row, uint32_t column) const;
    /// Whether the column is (after the last serialisation) stored once for the table.
    bool IsConstant(uint32_t column) const;

    /// Lays the table out into `out` (replaced). `size` receives the table's length: with `exact_size`,
    /// without the zero bytes appended up to the table alignment; otherwise including them, and then a
    /// table already aligned is followed by a whole alignment's worth of zeros. The encoding byte is 1 only
    /// for the name "utf-8" exactly; the form without a name writes 0. Throws std::length_error when the
    /// table would pass the 32-bit offsets of the layout, std::bad_alloc when memory runs out.
    void Serialize(std::vector<uint8_t>& out, uint32_t& size, const char* encoding, bool exact_size);
    void Serialize(std::vector<uint8_t>& out, uint32_t& size, bool exact_size);

    /// Back to the undefined state: columns, values and text copies gone, folding on, alignments 1 / none.
    void Reset();

private:
    struct Column {
        uint8_t type = 0;
        bool constant = false;
        std::string name;
        VyrUtfValue constantValue;
        std::vector<VyrUtfValue> rows;
    };

    bool Settable(uint32_t column) const;
    void Grow(uint32_t row);
    void Store(uint32_t row, uint32_t column, const VyrUtfValue& value);
    void SetInteger(uint32_t row, uint32_t column, uint64_t bits, bool is_signed);
    void SetFloating(uint32_t row, uint32_t column, double value);
    bool HasRowValue(uint32_t column) const;
    void SetRowValueFlag(uint32_t column, bool set);
    void FoldConstants();
    void WriteValue(std::vector<uint8_t>& out, const VyrUtfValue& value, uint8_t type);

    bool defined_ = false;
    bool foldConstants_ = true;
    uint32_t rowCount_ = 0;
    std::string tableName_;
    std::vector<uint32_t> rowValueFlags_;  // bit i: column i holds set values
    std::vector<Column> columns_;
    std::vector<std::unique_ptr<char[]>> textCopies_;
    VyrStrPool strings_;
    VyrVldPool data_;
    uint32_t dataAlignment_ = 1;
    uint32_t tableAlignment_ = 0;
};

/// The banner of the last serialisation in this process, or null before the first.
const char* vyrUtf_Banner();
