#include "runtime/cue/VyrVeskTblCsbSubTable.h"

#include <bit>
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrUtfLayout.h"

namespace {
constexpr uint32_t kMaxRowsWithoutBytes = 0xFFFF;
}

bool VyrVeskTblCsbSubTable::Open(const void* data, uint32_t size, uint16_t max_columns) {
    if (max_columns > kVyrVeskTblSubTableMaxColumns) {
        max_columns = kVyrVeskTblSubTableMaxColumns;
    }
    return OpenWith(data, size, max_columns, row_offsets, constant_offsets, types);
}

bool VyrVeskTblCsbSubTable::OpenWith(const void* data, uint32_t size, uint16_t max_columns, uint16_t* offsets,
                                     uint16_t* constants, uint8_t* column_types) {
    Close();
    if (data == nullptr || size == 0) {
        return true;
    }
    if (vyrUtfReader_Initialize(&reader, data, size, max_columns, offsets, constants, column_types) == nullptr) {
        Close();
        return false;
    }
    if (reader.row_size == 0 && reader.num_rows > kMaxRowsWithoutBytes) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_UTF_BAD_HEADER, size);
        Close();
        return false;
    }
    open = true;
    num_rows = reader.num_rows;
    return true;
}

void VyrVeskTblCsbSubTable::Close() {
    std::memset(&reader, 0, sizeof(reader));
    num_rows = 0;
    open = false;
}

bool VyrVeskTblCsbSubTable::IsPerRowColumn(uint32_t column) const {
    return HasColumn(column) && reader.constant_offsets[column] == 0 && reader.row_offsets[column] != kVyrUtfNoRowOffset;
}

bool VyrVeskTblCsbSubTable::IsConstantColumn(uint32_t column) const {
    return HasColumn(column) && reader.constant_offsets[column] != 0;
}

uint8_t VyrVeskTblCsbSubTable::U8(uint32_t row, uint32_t column, uint8_t fallback) const {
    return HasColumn(column) && row < num_rows ? vyrUtfReader_GetUint8(&reader, row, column) : fallback;
}

uint16_t VyrVeskTblCsbSubTable::U16(uint32_t row, uint32_t column, uint16_t fallback) const {
    return HasColumn(column) && row < num_rows ? vyrUtfReader_GetUint16(&reader, row, column) : fallback;
}

uint32_t VyrVeskTblCsbSubTable::U32(uint32_t row, uint32_t column, uint32_t fallback) const {
    return HasColumn(column) && row < num_rows ? vyrUtfReader_GetUint32(&reader, row, column) : fallback;
}

uint64_t VyrVeskTblCsbSubTable::U64(uint32_t row, uint32_t column, uint64_t fallback) const {
    return HasColumn(column) && row < num_rows ? vyrUtfReader_GetUint64(&reader, row, column) : fallback;
}

float VyrVeskTblCsbSubTable::F32(uint32_t row, uint32_t column, float fallback) const {
    return HasColumn(column) && row < num_rows ? std::bit_cast<float>(vyrUtfReader_GetUint32(&reader, row, column))
                                               : fallback;
}

const char* VyrVeskTblCsbSubTable::Str(uint32_t row, uint32_t column) const {
    return HasColumn(column) && row < num_rows ? vyrUtfReader_GetString(&reader, row, column) : nullptr;
}

const void* VyrVeskTblCsbSubTable::Data(uint32_t row, uint32_t column, uint32_t* size) const {
    if (!HasColumn(column) || row >= num_rows) {
        if (size != nullptr) {
            *size = 0;
        }
        return nullptr;
    }
    const void* data = nullptr;
    uint32_t n = 0;
    vyrUtfReader_GetData(&reader, row, column, &data, &n);
    if (size != nullptr) {
        *size = n;
    }
    return data;
}

uint8_t* VyrVeskTblCsbSubTable::CellPointer(uint32_t row, uint32_t column, uint32_t width) const {
    if (!HasColumn(column) || row >= num_rows || reader.constant_offsets[column] != 0 ||
        reader.row_offsets[column] == kVyrUtfNoRowOffset || vyrUtf_TypeWidth(reader.types[column]) < width) {
        return nullptr;
    }
    const uint64_t offset = static_cast<uint64_t>(reader.row_data - reader.base) +
                            static_cast<uint64_t>(row) * reader.row_size + reader.row_offsets[column];
    if (offset + width > reader.table_size) {
        return nullptr;
    }
    // The image is registered writable: the runtime keeps its work columns in it.
    return const_cast<uint8_t*>(reader.base) + offset;
}

bool VyrVeskTblCsbSubTable::WriteU16(uint32_t row, uint32_t column, uint16_t value) const {
    uint8_t* p = CellPointer(row, column, 2);
    if (p == nullptr) {
        return false;
    }
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value);
    return true;
}

bool VyrVeskTblCsbSubTable::WriteU32(uint32_t row, uint32_t column, uint32_t value) const {
    uint8_t* p = CellPointer(row, column, 4);
    if (p == nullptr) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
    return true;
}

bool VyrVeskTblCsbSubTable::WriteU64(uint32_t row, uint32_t column, uint64_t value) const {
    uint8_t* p = CellPointer(row, column, 8);
    if (p == nullptr) {
        return false;
    }
    for (int i = 0; i < 8; ++i) {
        p[i] = static_cast<uint8_t>(value >> (56 - 8 * i));
    }
    return true;
}

uint32_t VyrVeskTblCsbSubTable::FindByString(uint32_t column, const char* key, uint32_t first, uint32_t last) const {
    if (key == nullptr || num_rows == 0 || !HasColumn(column) || first > last || last >= num_rows) {
        return 0xFFFFFFFFu;
    }
    int64_t lo = first;
    int64_t hi = last;
    while (lo <= hi) {
        const int64_t mid = lo + (hi - lo + 1) / 2;
        const char* s = Str(static_cast<uint32_t>(mid), column);
        const int c = std::strcmp(s != nullptr ? s : "", key);
        if (c == 0) {
            return static_cast<uint32_t>(mid);
        }
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return 0xFFFFFFFFu;
}

uint32_t VyrVeskTblCsbSubTable::FindByString(uint32_t column, const char* key) const {
    return num_rows == 0 ? 0xFFFFFFFFu : FindByString(column, key, 0, num_rows - 1);
}

namespace {

// Binary search over an ascending integer column read by `read` and compared as T.
template <typename T, typename Read>
int32_t findAscending(uint32_t num_rows, T key, Read read) {
    int64_t lo = 0;
    int64_t hi = static_cast<int64_t>(num_rows) - 1;
    while (lo <= hi) {
        const int64_t mid = lo + (hi - lo + 1) / 2;
        const T v = read(static_cast<uint32_t>(mid));
        if (v == key) {
            return static_cast<int32_t>(mid);
        }
        if (v < key) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return -1;
}

}  // namespace

int32_t VyrVeskTblCsbSubTable::FindByUint32(uint32_t column, uint32_t key) const {
    if (num_rows == 0 || !HasColumn(column)) {
        return -1;
    }
    return findAscending<int32_t>(num_rows, static_cast<int32_t>(key),
                                  [&](uint32_t row) { return static_cast<int32_t>(U32(row, column)); });
}

int32_t VyrVeskTblCsbSubTable::FindByUint16(uint32_t column, uint16_t key) const {
    if (num_rows == 0 || !HasColumn(column)) {
        return -1;
    }
    return findAscending<uint16_t>(num_rows, key, [&](uint32_t row) { return U16(row, column); });
}

bool VyrVeskTblCsbSubTable::CellsOverlap(uint32_t own_column, uintptr_t begin, uintptr_t end) const {
    for (uint32_t c = 0; c < NumColumns(); ++c) {
        if (c == own_column || (reader.types[c] & kVyrUtfFlagTypeMask) != VYRUTF_TYPE_DATA) {
            continue;
        }
        uint32_t size = 0;
        const auto cell = reinterpret_cast<uintptr_t>(Data(0, c, &size));
        if (cell != 0 && size != 0 && cell < end && begin < cell + size) {
            return true;
        }
    }
    return false;
}

uint32_t vyrUtfTable_GetIndex(const VyrVeskTblCsbSubTable* table, uint32_t row, uint32_t column) {
    if (table == nullptr || !table->HasColumn(column) || row >= table->num_rows) {
        return 0xFFFFFFFFu;
    }
    switch (table->reader.types[column] & kVyrUtfFlagTypeMask) {
    case VYRUTF_TYPE_UINT16:
    case VYRUTF_TYPE_SINT16: {
        const uint16_t v = table->U16(row, column);
        return v == 0xFFFF ? 0xFFFFFFFFu : v;
    }
    case VYRUTF_TYPE_UINT32:
    case VYRUTF_TYPE_SINT32:
        return table->U32(row, column);
    default:
        return 0xFFFFFFFFu;
    }
}
