#include "runtime/base/VyrUtfReader.h"

#include "runtime/base/VyrUtfLayout.h"
#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/base/tests/VyrUtfTestTable.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using utf_test::putBe;
using utf_test::setBe;
using utf_test::TableBuilder;

std::vector<uint8_t> be(uint64_t value, uint32_t width) {
    std::vector<uint8_t> out;
    putBe(out, value, width);
    return out;
}

class UtfReader : public CapturingTest {
protected:
    // Columns: 0 uint32 per row (offset 0), 1 string per row (4), 2 float per row (8), 3 constant uint16,
    // 4 name only (no value), 5 constant string, 6 constant data. Row size 12, five rows.
    std::vector<uint8_t> makeMixed(TableBuilder::Layout& layout) {
        TableBuilder b;
        b.column(VYRUTF_TYPE_UINT32 | kVyrUtfFlagHasName | kVyrUtfFlagPerRow);
        b.column(VYRUTF_TYPE_STRING | kVyrUtfFlagHasName | kVyrUtfFlagPerRow);
        b.column(VYRUTF_TYPE_FLOAT32 | kVyrUtfFlagHasName | kVyrUtfFlagPerRow);
        b.column(VYRUTF_TYPE_UINT16 | kVyrUtfFlagHasName | kVyrUtfFlagConstant, be(0xBEEF, 2));
        b.column(VYRUTF_TYPE_UINT32 | kVyrUtfFlagHasName);
        const uint32_t constant_text = b.addString("same everywhere");
        b.column(VYRUTF_TYPE_STRING | kVyrUtfFlagConstant, be(constant_text, 4));
        const uint32_t blob = b.addData({9, 8, 7, 6, 5});
        std::vector<uint8_t> data_cell = be(blob, 4);
        putBe(data_cell, 5, 4);
        b.column(VYRUTF_TYPE_DATA | kVyrUtfFlagConstant, data_cell);
        b.rowSize(12);
        for (uint32_t r = 0; r < 5; ++r) {
            std::vector<uint8_t> row = be(1000 + r, 4);
            putBe(row, b.addString("name" + std::to_string(r)), 4);
            putBe(row, std::bit_cast<uint32_t>(0.5f * static_cast<float>(r)), 4);
            b.row(row);
        }
        return b.build(&layout);
    }
};

TEST_F(UtfReader, ReadsPerRowConstantAndEmptyColumns) {
    TableBuilder::Layout layout{};
    const auto table = makeMixed(layout);
    VyrUtfReader reader{};
    ASSERT_EQ(vyrUtfReader_InitializeSmall(&reader, table.data(), static_cast<uint32_t>(table.size())),
              &reader);
    EXPECT_EQ(reader.num_rows, 5u);
    EXPECT_EQ(reader.num_columns, 7);
    EXPECT_EQ(reader.row_size, 12);
    EXPECT_EQ(reader.row_data, table.data() + 8 + layout.rowData);
    EXPECT_EQ(reader.row_data_copy, reader.row_data);

    for (uint32_t r = 0; r < 5; ++r) {
        EXPECT_EQ(vyrUtfReader_GetUint32(&reader, r, 0), 1000 + r);
        EXPECT_STREQ(vyrUtfReader_GetString(&reader, r, 1), ("name" + std::to_string(r)).c_str());
        float f = -1;
        vyrUtfReader_GetValue32(&reader, r, 2, &f);
        EXPECT_EQ(f, 0.5f * static_cast<float>(r));
        EXPECT_EQ(vyrUtfReader_GetUint16(&reader, r, 3), 0xBEEF) << "constant in every row";
        EXPECT_EQ(vyrUtfReader_GetUint32(&reader, r, 4), 0u) << "name-only column";
        EXPECT_EQ(vyrUtfReader_GetString(&reader, r, 4), nullptr);
        EXPECT_STREQ(vyrUtfReader_GetString(&reader, r, 5), "same everywhere");
    }
    const void* data = reinterpret_cast<const void*>(1);
    uint32_t size = 99;
    EXPECT_EQ(vyrUtfReader_GetData(&reader, 2, 4, &data, &size), nullptr);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(UtfReader, StringCellReadsOffsetAtRowTimesRowSizePlusColumnOffset) {
    TableBuilder::Layout layout{};
    const auto table = makeMixed(layout);
    VyrUtfReader reader{};
    ASSERT_NE(vyrUtfReader_InitializeSmall(&reader, table.data(), static_cast<uint32_t>(table.size())),
              nullptr);
    // Row 3, row size 12, column at row offset 4: the big-endian offset lies at row data + 40.
    const uint8_t* cell = table.data() + 8 + layout.rowData + 40;
    const uint32_t offset =
        (uint32_t(cell[0]) << 24) | (uint32_t(cell[1]) << 16) | (uint32_t(cell[2]) << 8) | cell[3];
    EXPECT_EQ(vyrUtfReader_GetString(&reader, 3, 1),
              reinterpret_cast<const char*>(table.data() + 8 + layout.stringPool + offset));
}

TEST_F(UtfReader, DataCellGivesPoolPointerAndStoredSize) {
    TableBuilder::Layout layout{};
    const auto table = makeMixed(layout);
    VyrUtfReader reader{};
    ASSERT_NE(vyrUtfReader_InitializeSmall(&reader, table.data(), static_cast<uint32_t>(table.size())),
              nullptr);
    const void* data = nullptr;
    uint32_t size = 0;
    const void* p = vyrUtfReader_GetData(&reader, 1, 6, &data, &size);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, data);
    EXPECT_EQ(p, table.data() + 8 + layout.dataPool);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::memcmp(p, "\x09\x08\x07\x06\x05", 5), 0);
}

TEST_F(UtfReader, IntegerWidthsAndSixtyFourBitValues) {
    TableBuilder b;
    b.column(VYRUTF_TYPE_UINT8 | kVyrUtfFlagPerRow);
    b.column(VYRUTF_TYPE_SINT16 | kVyrUtfFlagPerRow);
    b.column(VYRUTF_TYPE_UINT64 | kVyrUtfFlagPerRow);
    b.column(VYRUTF_TYPE_FLOAT64 | kVyrUtfFlagConstant, be(std::bit_cast<uint64_t>(2.25), 8));
    b.rowSize(11);
    std::vector<uint8_t> row = be(0xAB, 1);
    putBe(row, 0xFFFE, 2);
    putBe(row, 0x0102030405060708ull, 8);
    b.row(row);
    const auto table = b.build();
    VyrUtfReader reader{};
    ASSERT_NE(vyrUtfReader_InitializeSmall(&reader, table.data(), static_cast<uint32_t>(table.size())),
              nullptr);
    EXPECT_EQ(vyrUtfReader_GetUint8(&reader, 0, 0), 0xAB);
    EXPECT_EQ(static_cast<int16_t>(vyrUtfReader_GetUint16(&reader, 0, 1)), -2);
    EXPECT_EQ(vyrUtfReader_GetUint64(&reader, 0, 2), 0x0102030405060708ull);
    EXPECT_EQ(std::bit_cast<double>(vyrUtfReader_GetUint64(&reader, 0, 3)), 2.25);
    EXPECT_EQ(reader.types[1], VYRUTF_TYPE_SINT16);
    EXPECT_EQ(reader.row_offsets[2], 3);
    EXPECT_EQ(reader.row_offsets[3], kVyrUtfNoRowOffset);
}

TEST_F(UtfReader, SmallReaderRefusesSeventeenColumns) {
    TableBuilder b;
    for (int c = 0; c < 17; ++c) {
        b.column(VYRUTF_TYPE_UINT8 | kVyrUtfFlagPerRow);
    }
    b.rowSize(17);
    b.row({});
    const auto table = b.build();
    VyrUtfReader reader{};
    EXPECT_EQ(vyrUtfReader_InitializeSmall(&reader, table.data(), static_cast<uint32_t>(table.size())),
              nullptr);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2010090700B:The number of Field exceeds the number of MAX Field."});
    // With room for 17 columns the same table reads.
    uint16_t row_offsets[17];
    uint16_t constant_offsets[17];
    uint8_t types[17];
    EXPECT_EQ(vyrUtfReader_Initialize(&reader, table.data(), static_cast<uint32_t>(table.size()), 17,
                                      row_offsets, constant_offsets, types),
              &reader);
    EXPECT_EQ(row_offsets[16], 16);
}

// Damaged images: each one is refused at initialisation with its report, and nothing is read outside it
// (each image is an exact-size heap copy, so the sanitizer would see any overread).
TEST_F(UtfReader, DamagedTablesAreRefused) {
    TableBuilder::Layout layout{};
    const auto good = makeMixed(layout);
    const auto size32 = static_cast<uint32_t>(good.size());
    const uint32_t table_size = size32 - 8;
    const std::string bad_layout = "E2026121702:@UTF table part lies outside the table. (table size is " +
                                   std::to_string(table_size) + ")";
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        std::string report;
    };
    const std::vector<Case> cases = {
        {"magic", [](auto& t) { t[1] = 'V'; },
         "E2026121701:Invalid @UTF table header. (image size is " + std::to_string(size32) + ")"},
        {"image shorter than the table", [](auto& t) { t.pop_back(); },
         "E2026121701:Invalid @UTF table header. (image size is " + std::to_string(size32 - 1) + ")"},
        {"image shorter than a header", [](auto& t) { t.resize(31); },
         "E2026121701:Invalid @UTF table header. (image size is 31)"},
        {"table size beyond the image", [&](auto& t) { setBe(t, 4, table_size + 1, 4); },
         "E2026121701:Invalid @UTF table header. (image size is " + std::to_string(size32) + ")"},
        {"row count", [](auto& t) { setBe(t, 28, 0x10000000, 4); }, bad_layout},
        {"row size", [](auto& t) { setBe(t, 26, 0xFFFF, 2); }, bad_layout},
        {"row data offset", [&](auto& t) { setBe(t, 10, table_size, 2); }, bad_layout},
        {"string pool offset", [&](auto& t) { setBe(t, 12, table_size + 1, 4); }, bad_layout},
        {"data pool offset", [&](auto& t) { setBe(t, 16, 0xFFFFFFF0u, 4); }, bad_layout},
        {"per-row columns wider than the row", [](auto& t) { setBe(t, 26, 11, 2); },
         "E2026121703:Invalid @UTF column descriptor. (column 2)"},
        {"undefined type with a value", [](auto& t) { t[32] = 0x10 | 0x40 | 13; },
         "E2026121703:Invalid @UTF column descriptor. (column 0)"},
        {"descriptors beyond the table",
         [&](auto& t) {
             // 64 columns; everything behind the real descriptors reads as 5-byte name-only descriptors.
             setBe(t, 24, 64, 2);
             std::fill(t.begin() + 8 + layout.rowData, t.end(), uint8_t{0x1F});
         },
         bad_layout},
    };
    for (const auto& c : cases) {
        auto damaged = good;
        c.damage(damaged);
        std::vector<uint8_t> exact(damaged);
        exact.shrink_to_fit();
        VyrUtfReader reader{};
        uint16_t row_offsets[64];
        uint16_t constant_offsets[64];
        uint8_t types[64];
        EXPECT_EQ(vyrUtfReader_Initialize(&reader, exact.data(), static_cast<uint32_t>(exact.size()), 64,
                                          row_offsets, constant_offsets, types),
                  nullptr)
            << c.what;
        EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{c.report}) << c.what;
    }
}

TEST_F(UtfReader, ConstantBeyondSixteenBitReachIsRefused) {
    TableBuilder b;
    for (int c = 0; c < 14000; ++c) {
        b.column(VYRUTF_TYPE_UINT8 | kVyrUtfFlagHasName);  // 5 descriptor bytes each, no value
    }
    b.column(VYRUTF_TYPE_UINT32 | kVyrUtfFlagConstant, be(7, 4));
    const auto table = b.build();
    std::vector<uint16_t> row_offsets(14001), constant_offsets(14001);
    std::vector<uint8_t> types(14001);
    VyrUtfReader reader{};
    EXPECT_EQ(vyrUtfReader_Initialize(&reader, table.data(), static_cast<uint32_t>(table.size()), 14001,
                                      row_offsets.data(), constant_offsets.data(), types.data()),
              nullptr);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2026121703:Invalid @UTF column descriptor. (column 14000)"});
}

TEST_F(UtfReader, BadCellsAreReportedAndReadAsEmpty) {
    TableBuilder b;
    b.column(VYRUTF_TYPE_STRING | kVyrUtfFlagPerRow);
    b.column(VYRUTF_TYPE_DATA | kVyrUtfFlagPerRow);
    b.column(VYRUTF_TYPE_UINT8 | kVyrUtfFlagPerRow);
    b.rowSize(13);
    b.addData({1, 2, 3, 4});
    // row 0: string offset far outside the pool, data block running past the pool
    std::vector<uint8_t> r0 = be(100000, 4);
    putBe(r0, 2, 4);
    putBe(r0, 300, 4);
    b.row(r0);
    // row 1: data offset beyond the pool; the u8 is the last byte of the row area
    std::vector<uint8_t> r1 = be(0, 4);
    putBe(r1, 5000, 4);
    putBe(r1, 0, 4);
    b.row(r1);
    TableBuilder::Layout layout{};
    auto table = b.build(&layout);
    // Make the string pool's last text unterminated: the pool ends where data begins, overwrite its
    // final zero and point row 1's string at that text.
    const size_t pool_end = 8 + layout.dataPool;
    ASSERT_EQ(table[pool_end - 1], 0);
    table[pool_end - 1] = 'x';
    setBe(table, 8 + layout.rowData + 13, 0, 4);  // row 1 string -> offset 0, "Table" now unterminated
    std::vector<uint8_t> exact(table);
    VyrUtfReader reader{};
    ASSERT_NE(vyrUtfReader_InitializeSmall(&reader, exact.data(), static_cast<uint32_t>(exact.size())),
              nullptr);

    EXPECT_EQ(vyrUtfReader_GetString(&reader, 0, 0), nullptr);
    EXPECT_EQ(vyrUtfReader_GetString(&reader, 1, 0), nullptr);
    uint32_t size = 1;
    EXPECT_EQ(vyrUtfReader_GetData(&reader, 0, 1, nullptr, &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(vyrUtfReader_GetData(&reader, 1, 1, nullptr, nullptr), nullptr);
    EXPECT_EQ(vyrUtfReader_GetUint32(&reader, 2, 0), 0u);
    EXPECT_EQ(vyrUtfReader_GetUint32(&reader, 0, 3), 0u);
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{
                  "E2026121705:@UTF string is not terminated inside the string pool. (row 0, column 0)",
                  "E2026121705:@UTF string is not terminated inside the string pool. (row 1, column 0)",
                  "E2026121706:@UTF data lies outside the data pool. (row 0, column 1)",
                  "E2026121706:@UTF data lies outside the data pool. (row 1, column 1)",
                  "E2026121704:@UTF cell is out of range. (row 2, column 0)",
                  "E2026121704:@UTF cell is out of range. (row 0, column 3)",
              }));
}

TEST_F(UtfReader, WideAccessorOnLastByteOfTableDoesNotReadPastIt) {
    TableBuilder b;
    b.column(VYRUTF_TYPE_UINT8 | kVyrUtfFlagConstant, be(0x5A, 1));
    const auto built = b.build();
    // Cut the table right behind the constant: the header's table size and the image end there.
    std::vector<uint8_t> table(built.begin(), built.begin() + 34);
    setBe(table, 4, 26, 4);
    setBe(table, 12, 26, 4);
    setBe(table, 16, 26, 4);
    setBe(table, 10, 26, 2);
    setBe(table, 28, 1, 4);
    VyrUtfReader reader{};
    ASSERT_NE(vyrUtfReader_InitializeSmall(&reader, table.data(), static_cast<uint32_t>(table.size())),
              nullptr);
    EXPECT_EQ(vyrUtfReader_GetUint8(&reader, 0, 0), 0x5A);
    EXPECT_EQ(vyrUtfReader_GetUint64(&reader, 0, 0), 0u);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2026121704:@UTF cell is out of range. (row 0, column 0)"});
}

TEST_F(UtfReader, NullArgumentsAreInvalidParameters) {
    const auto table = TableBuilder().build();
    VyrUtfReader reader{};
    EXPECT_EQ(vyrUtfReader_InitializeSmall(nullptr, table.data(), 64), nullptr);
    EXPECT_EQ(vyrUtfReader_InitializeSmall(&reader, nullptr, 64), nullptr);
    EXPECT_EQ(vyrUtfReader_GetUint32(nullptr, 0, 0), 0u);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>(3, "E2026121700:Invalid parameter."));
}

}  // namespace
