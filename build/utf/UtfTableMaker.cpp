#include "build/utf/UtfTableMaker.h"

#include "runtime/base/VyrUtfLayout.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

std::atomic<const char*> g_banner{nullptr};

bool isIntegerType(uint8_t type) { return type <= VYRUTF_TYPE_SINT64; }
bool isSignedType(uint8_t type) { return type <= VYRUTF_TYPE_SINT64 && (type & 1) != 0; }

uint64_t widthMask(uint32_t width) { return width >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * width)) - 1; }

void putBe(std::vector<uint8_t>& out, uint64_t value, uint32_t width) {
    for (uint32_t i = 0; i < width; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * (width - 1 - i))));
    }
}

void setBe(std::vector<uint8_t>& out, size_t at, uint64_t value, uint32_t width) {
    for (uint32_t i = 0; i < width; ++i) {
        out[at + i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
    }
}

void padTo(std::vector<uint8_t>& out, uint32_t alignment) {
    if (alignment > 1 && out.size() % alignment != 0) {
        out.insert(out.end(), alignment - out.size() % alignment, 0);
    }
}

// Truncates toward zero into an integer column of the type, keeping to the type's range (a plain cast of
// an out-of-range or NaN value is undefined).
uint64_t floatingToInteger(double value, uint8_t type) {
    if (std::isnan(value)) {
        return 0;
    }
    const uint32_t bits = 8 * vyrUtf_TypeWidth(type);
    value = std::trunc(value);
    if (isSignedType(type)) {
        const double low = -std::ldexp(1.0, static_cast<int>(bits) - 1);
        const double high = std::ldexp(1.0, static_cast<int>(bits) - 1);  // first value beyond the range
        if (value <= low) {
            return static_cast<uint64_t>(std::numeric_limits<int64_t>::min() >> (64 - bits)) & widthMask(bits / 8);
        }
        if (value >= high) {
            return widthMask(bits / 8) >> 1;
        }
        return static_cast<uint64_t>(static_cast<int64_t>(value)) & widthMask(bits / 8);
    }
    if (value <= 0.0) {
        return 0;
    }
    if (value >= std::ldexp(1.0, static_cast<int>(bits))) {
        return widthMask(bits / 8);
    }
    return static_cast<uint64_t>(value);
}

bool valuesEqual(const VyrUtfValue& a, const VyrUtfValue& b) {
    if (a.type != b.type) {
        return false;
    }
    switch (a.type) {
        case VYRUTF_TYPE_FLOAT32:
            return std::bit_cast<float>(static_cast<uint32_t>(a.value)) ==
                   std::bit_cast<float>(static_cast<uint32_t>(b.value));
        case VYRUTF_TYPE_FLOAT64:
            return std::bit_cast<double>(a.value) == std::bit_cast<double>(b.value);
        case VYRUTF_TYPE_STRING:
            if (a.Text() != nullptr && b.Text() != nullptr) {
                return std::strcmp(a.Text(), b.Text()) == 0;
            }
            return a.value == b.value;
        case VYRUTF_TYPE_DATA:
        case VYRUTF_TYPE_GUID:
            return a.value == b.value && a.second == b.second;
        default: {
            const uint64_t mask = widthMask(vyrUtf_TypeWidth(a.type));
            return (a.value & mask) == (b.value & mask);
        }
    }
}

}  // namespace

const char* vyrUtf_Banner() { return g_banner.load(std::memory_order_acquire); }

UtfTableMaker::UtfTableMaker() = default;

UtfTableMaker::~UtfTableMaker() { Reset(); }

bool UtfTableMaker::DefineColumns(const VyrUtfDefScript* script) {
    if (script == nullptr) {
        return false;
    }
    columns_.clear();
    textCopies_.clear();
    tableName_ = script->tableName != nullptr ? script->tableName : "";
    if (script->fields != nullptr) {
        for (uint32_t i = 0; i < kVyrUtfMaxColumns && script->fields[i].name != nullptr; ++i) {
            Column column;
            column.type = static_cast<uint8_t>(script->fields[i].type & kVyrUtfFlagTypeMask);
            column.name = script->fields[i].name;
            column.constantValue.type = column.type;
            columns_.push_back(std::move(column));
        }
    }
    rowValueFlags_.assign((columns_.size() + 31) / 32, 0);
    rowCount_ = 0;
    defined_ = true;
    return true;
}

void UtfTableMaker::SetTableName(const char* name) { tableName_ = name != nullptr ? name : ""; }

uint32_t UtfTableMaker::FindColumn(const char* name) const {
    if (name == nullptr) {
        return kUtfNoColumn;
    }
    for (uint32_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].name == name) {
            return i;
        }
    }
    return kUtfNoColumn;
}

bool UtfTableMaker::Settable(uint32_t column) const { return column < columns_.size(); }

void UtfTableMaker::Grow(uint32_t row) {
    if (row == UINT32_MAX) {
        throw std::length_error("@UTF row count beyond 32 bits");
    }
    if (row < rowCount_) {
        return;
    }
    rowCount_ = row + 1;
    for (Column& column : columns_) {
        VyrUtfValue zero;
        zero.type = column.type;
        column.rows.resize(rowCount_, zero);
    }
}

void UtfTableMaker::Store(uint32_t row, uint32_t column, const VyrUtfValue& value) {
    Grow(row);
    columns_[column].rows[row] = value;
    SetRowValueFlag(column, true);
}

void UtfTableMaker::SetInteger(uint32_t row, uint32_t column, uint64_t bits, bool is_signed) {
    if (!Settable(column)) {
        return;
    }
    const uint8_t type = columns_[column].type;
    VyrUtfValue value;
    value.type = type;
    if (isIntegerType(type)) {
        value.value = bits & widthMask(vyrUtf_TypeWidth(type));
    } else if (type == VYRUTF_TYPE_FLOAT32) {
        const float f = is_signed ? static_cast<float>(static_cast<int64_t>(bits)) : static_cast<float>(bits);
        value.value = std::bit_cast<uint32_t>(f);
    } else if (type == VYRUTF_TYPE_FLOAT64) {
        const double d = is_signed ? static_cast<double>(static_cast<int64_t>(bits)) : static_cast<double>(bits);
        value.value = std::bit_cast<uint64_t>(d);
    } else {
        return;  // text, data and Guid columns take no numbers
    }
    Store(row, column, value);
}

void UtfTableMaker::SetFloating(uint32_t row, uint32_t column, double number) {
    if (!Settable(column)) {
        return;
    }
    const uint8_t type = columns_[column].type;
    VyrUtfValue value;
    value.type = type;
    if (isIntegerType(type)) {
        value.value = floatingToInteger(number, type);
    } else if (type == VYRUTF_TYPE_FLOAT32) {
        value.value = std::bit_cast<uint32_t>(static_cast<float>(number));
    } else if (type == VYRUTF_TYPE_FLOAT64) {
        value.value = std::bit_cast<uint64_t>(number);
    } else {
        return;
    }
    Store(row, column, value);
}

void UtfTableMaker::SetValue(uint32_t row, uint32_t column, uint8_t value) { SetInteger(row, column, value, false); }
void UtfTableMaker::SetValue(uint32_t row, uint32_t column, int8_t value) {
    SetInteger(row, column, static_cast<uint64_t>(static_cast<int64_t>(value)), true);
}
void UtfTableMaker::SetValue(uint32_t row, uint32_t column, uint16_t value) { SetInteger(row, column, value, false); }
void UtfTableMaker::SetValue(uint32_t row, uint32_t column, int16_t value) {
    SetInteger(row, column, static_cast<uint64_t>(static_cast<int64_t>(value)), true);
}
void UtfTableMaker::SetValue(uint32_t row, uint32_t column, uint32_t value) { SetInteger(row, column, value, false); }
void UtfTableMaker::SetValue(uint32_t row, uint32_t column, int32_t value) {
    SetInteger(row, column, static_cast<uint64_t>(static_cast<int64_t>(value)), true);
}
void UtfTableMaker::SetValue(uint32_t row, uint32_t column, uint64_t value) { SetInteger(row, column, value, false); }
void UtfTableMaker::SetValue(uint32_t row, uint32_t column, int64_t value) {
    SetInteger(row, column, static_cast<uint64_t>(value), true);
}
void UtfTableMaker::SetValue(uint32_t row, uint32_t column, float value) { SetFloating(row, column, value); }
void UtfTableMaker::SetValue(uint32_t row, uint32_t column, double value) { SetFloating(row, column, value); }

void UtfTableMaker::SetString(uint32_t row, uint32_t column, const char* text) {
    if (!Settable(column) || columns_[column].type != VYRUTF_TYPE_STRING) {
        return;
    }
    VyrUtfValue value;
    value.type = VYRUTF_TYPE_STRING;
    if (text != nullptr) {
        const size_t length = std::strlen(text) + 1;
        auto copy = std::make_unique<char[]>(length);
        std::memcpy(copy.get(), text, length);
        value.value = reinterpret_cast<uintptr_t>(copy.get());
        textCopies_.push_back(std::move(copy));
    }
    Store(row, column, value);
}

void UtfTableMaker::SetData(uint32_t row, uint32_t column, const void* data, uint32_t size) {
    if (!Settable(column) || columns_[column].type != VYRUTF_TYPE_DATA) {
        return;
    }
    VyrUtfValue value;
    value.type = VYRUTF_TYPE_DATA;
    value.value = reinterpret_cast<uintptr_t>(data);
    value.second = size;
    Store(row, column, value);
}

void UtfTableMaker::SetGuid(uint32_t row, uint32_t column, uint64_t first, uint64_t second) {
    if (!Settable(column) || columns_[column].type != VYRUTF_TYPE_GUID) {
        return;
    }
    VyrUtfValue value;
    value.type = VYRUTF_TYPE_GUID;
    value.value = first;
    value.second = second;
    Store(row, column, value);
}

VyrUtfValue UtfTableMaker::GetValue(uint32_t row, uint32_t column) const {
    if (column >= columns_.size() || row >= rowCount_) {
        return VyrUtfValue{};
    }
    return columns_[column].rows[row];
}

bool UtfTableMaker::IsConstant(uint32_t column) const {
    return column < columns_.size() && columns_[column].constant && !HasRowValue(column);
}

bool UtfTableMaker::HasRowValue(uint32_t column) const {
    return (rowValueFlags_[column / 32] >> (column % 32) & 1) != 0;
}

void UtfTableMaker::SetRowValueFlag(uint32_t column, bool set) {
    const uint32_t bit = uint32_t{1} << (column % 32);
    if (set) {
        rowValueFlags_[column / 32] |= bit;
    } else {
        rowValueFlags_[column / 32] &= ~bit;
    }
}

void UtfTableMaker::FoldConstants() {
    if (rowCount_ < 2) {
        return;
    }
    for (uint32_t c = 0; c < columns_.size(); ++c) {
        Column& column = columns_[c];
        bool same = true;
        for (uint32_t r = 1; r < rowCount_ && same; ++r) {
            same = valuesEqual(column.rows[r], column.rows[0]);
        }
        if (same) {
            column.constantValue = column.rows[0];
            column.constant = true;
            SetRowValueFlag(c, false);
        }
    }
}

void UtfTableMaker::WriteValue(std::vector<uint8_t>& out, const VyrUtfValue& value, uint8_t type) {
    switch (type) {
        case VYRUTF_TYPE_STRING:
            putBe(out, strings_.Add(value.Text()), 4);
            break;
        case VYRUTF_TYPE_DATA:
            putBe(out, data_.Add(value.Data(), value.DataSize()), 4);
            putBe(out, value.DataSize(), 4);
            break;
        case VYRUTF_TYPE_GUID:
            putBe(out, value.value, 8);
            putBe(out, value.second, 8);
            break;
        default:
            putBe(out, value.value, vyrUtf_TypeWidth(type));
            break;
    }
}

void UtfTableMaker::Serialize(std::vector<uint8_t>& out, uint32_t& size, bool exact_size) {
    Serialize(out, size, nullptr, exact_size);
}

void UtfTableMaker::Serialize(std::vector<uint8_t>& out, uint32_t& size, const char* encoding, bool exact_size) {
    g_banner.store(kBanner, std::memory_order_release);
    strings_.Clear();
    data_.Clear();
    data_.SetAlignment(dataAlignment_);
    out.clear();
    out.reserve(1024);

    if (foldConstants_) {
        FoldConstants();
    }
    std::vector<bool> per_row(columns_.size());
    uint32_t row_width = 0;
    for (uint32_t c = 0; c < columns_.size(); ++c) {
        per_row[c] = HasRowValue(c) || !columns_[c].constant;
        if (per_row[c]) {
            row_width += vyrUtf_TypeWidth(columns_[c].type);
        }
    }

    // Header with placeholders; the table's name is the string pool's first text, hence offset 0.
    out.insert(out.end(), kVyrUtfMagic, kVyrUtfMagic + kVyrUtfMagicSize);
    out.insert(out.end(), 16, 0);
    putBe(out, strings_.Add(tableName_.c_str()), 4);
    putBe(out, columns_.size(), 2);
    putBe(out, row_width, 2);
    putBe(out, rowCount_, 4);

    for (uint32_t c = 0; c < columns_.size(); ++c) {
        const Column& column = columns_[c];
        uint8_t flag = column.type | (per_row[c] ? kVyrUtfFlagPerRow : kVyrUtfFlagConstant);
        if (!column.name.empty()) {
            flag |= kVyrUtfFlagHasName;
        }
        out.push_back(flag);
        if (!column.name.empty()) {
            putBe(out, strings_.Add(column.name.c_str()), 4);
        }
        if (!per_row[c]) {
            WriteValue(out, column.constantValue, column.type);
        }
    }

    const size_t rows_offset = out.size() - kVyrUtfBaseOffset;
    out.reserve(out.size() + uint64_t{rowCount_} * row_width);
    for (uint32_t r = 0; r < rowCount_; ++r) {
        for (uint32_t c = 0; c < columns_.size(); ++c) {
            if (HasRowValue(c)) {
                WriteValue(out, columns_[c].rows[r], columns_[c].type);
            } else if (per_row[c]) {
                out.insert(out.end(), vyrUtf_TypeWidth(columns_[c].type), 0);
            }
        }
    }

    const size_t string_offset = out.size() - kVyrUtfBaseOffset;
    out.insert(out.end(), strings_.Bytes(), strings_.Bytes() + strings_.Used());
    padTo(out, dataAlignment_);
    const size_t data_offset = out.size() - kVyrUtfBaseOffset;
    out.insert(out.end(), data_.Bytes(), data_.Bytes() + data_.Used());
    padTo(out, 4);
    const size_t length = out.size();

    if (exact_size) {
        padTo(out, tableAlignment_);
    } else if (tableAlignment_ != 0) {
        out.insert(out.end(), tableAlignment_ - length % tableAlignment_, 0);
    }
    const size_t reported = exact_size ? length : out.size();
    // Every offset of the header is 32-bit (the rows' 16-bit, which 96 columns cannot pass).
    if (reported > UINT32_MAX || out.size() - kVyrUtfBaseOffset > UINT32_MAX) {
        out.clear();
        throw std::length_error("@UTF table beyond 4 GiB");
    }
    size = static_cast<uint32_t>(reported);

    setBe(out, kVyrUtfOffsetTableSize, length - kVyrUtfBaseOffset, 4);
    out[kVyrUtfBaseOffset] = 0;
    out[kVyrUtfOffsetEncoding] = encoding != nullptr && std::strcmp(encoding, "utf-8") == 0 ? 1 : 0;
    setBe(out, kVyrUtfOffsetRowData, rows_offset, 2);
    setBe(out, kVyrUtfOffsetStringPool, string_offset, 4);
    setBe(out, kVyrUtfOffsetDataPool, data_offset, 4);
    setBe(out, kVyrUtfOffsetTableName, 0, 4);
}

void UtfTableMaker::Reset() {
    textCopies_.clear();
    columns_.clear();
    rowValueFlags_.clear();
    rowCount_ = 0;
    tableName_.clear();
    defined_ = false;
    foldConstants_ = true;
    dataAlignment_ = 1;
    tableAlignment_ = 0;
}
