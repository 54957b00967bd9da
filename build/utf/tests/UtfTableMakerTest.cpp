#include "build/utf/UtfTableMaker.h"

#include "runtime/base/VyrUtfLayout.h"
#include "runtime/base/VyrUtfReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

uint64_t be(const std::vector<uint8_t>& bytes, size_t at, uint32_t width) {
    uint64_t value = 0;
    for (uint32_t i = 0; i < width; ++i) {
        value = value << 8 | bytes.at(at + i);
    }
    return value;
}

struct Header {
    uint32_t tableSize;
    uint8_t encoding;
    uint16_t rowsOffset;
    uint32_t stringPool;
    uint32_t dataPool;
    uint32_t nameOffset;
    uint16_t columns;
    uint16_t rowWidth;
    uint32_t rows;
};

Header header(const std::vector<uint8_t>& t) {
    return Header{static_cast<uint32_t>(be(t, 4, 4)),  t.at(9),
                  static_cast<uint16_t>(be(t, 10, 2)), static_cast<uint32_t>(be(t, 12, 4)),
                  static_cast<uint32_t>(be(t, 16, 4)), static_cast<uint32_t>(be(t, 20, 4)),
                  static_cast<uint16_t>(be(t, 24, 2)), static_cast<uint16_t>(be(t, 26, 2)),
                  static_cast<uint32_t>(be(t, 28, 4))};
}

// A writer with the given columns, all named "c<index>" unless a name is given.
struct Maker {
    std::vector<std::string> names;
    std::vector<UtfFieldDef> fields;
    UtfTableMaker table;

    Maker(const char* table_name, std::vector<uint32_t> types, std::vector<std::string> given = {}) {
        for (size_t i = 0; i < types.size(); ++i) {
            names.push_back(i < given.size() ? given[i] : "c" + std::to_string(i));
        }
        for (size_t i = 0; i < types.size(); ++i) {
            fields.push_back({names[i].c_str(), types[i]});
        }
        fields.push_back({nullptr, 0});
        const VyrUtfDefScript script{table_name, fields.data()};
        EXPECT_TRUE(table.DefineColumns(&script));
    }

    std::vector<uint8_t> bytes(bool exact = true, const char* encoding = "utf-8") {
        std::vector<uint8_t> out;
        uint32_t size = 0;
        table.Serialize(out, size, encoding, exact);
        EXPECT_LE(size, out.size());
        return out;
    }
};

// Reads a serialised table with the runtime's reader; fails the test when the reader refuses it.
struct Read {
    std::vector<uint16_t> rowOffsets = std::vector<uint16_t>(128);
    std::vector<uint16_t> constantOffsets = std::vector<uint16_t>(128);
    std::vector<uint8_t> types = std::vector<uint8_t>(128);
    VyrUtfReader reader{};

    explicit Read(const std::vector<uint8_t>& table) {
        EXPECT_EQ(vyrUtfReader_Initialize(&reader, table.data(), static_cast<uint32_t>(table.size()), 128,
                                          rowOffsets.data(), constantOffsets.data(), types.data()),
                  &reader);
    }
    // The descriptor flag's storage kind as the reader saw it.
    bool constant(uint32_t column) const { return rowOffsets[column] == kVyrUtfNoRowOffset && constantOffsets[column] != 0; }
};

TEST(UtfTableMaker, RuntimeReaderReadsEveryTypeWithAndWithoutFolding) {
    for (const bool fold : {true, false}) {
        SCOPED_TRACE(fold ? "folding" : "no folding");
        Maker m("Mixed", {VYRUTF_TYPE_UINT8, VYRUTF_TYPE_SINT8, VYRUTF_TYPE_UINT16, VYRUTF_TYPE_SINT16,
                          VYRUTF_TYPE_UINT32, VYRUTF_TYPE_SINT32, VYRUTF_TYPE_UINT64, VYRUTF_TYPE_SINT64,
                          VYRUTF_TYPE_FLOAT32, VYRUTF_TYPE_FLOAT64, VYRUTF_TYPE_STRING, VYRUTF_TYPE_DATA,
                          VYRUTF_TYPE_UINT32});
        const std::vector<uint8_t> blob0 = {1, 2, 3};
        const std::vector<uint8_t> blob1 = {4, 5, 6, 7, 8};
        for (uint32_t r = 0; r < 3; ++r) {
            m.table.SetValue(r, 0, static_cast<uint8_t>(250 + r));
            m.table.SetValue(r, 1, static_cast<int8_t>(-100 - static_cast<int>(r)));
            m.table.SetValue(r, 2, static_cast<uint16_t>(60000 + r));
            m.table.SetValue(r, 3, static_cast<int16_t>(-30000 + static_cast<int>(r)));
            m.table.SetValue(r, 4, 4000000000u + r);
            m.table.SetValue(r, 5, -2000000000 + static_cast<int32_t>(r));
            m.table.SetValue(r, 6, uint64_t{0xFEDCBA9876543210} + r);
            m.table.SetValue(r, 7, int64_t{-5000000000} - r);
            m.table.SetValue(r, 8, 0.25f * static_cast<float>(r + 1));
            m.table.SetValue(r, 9, -1.5 * (r + 1));
            m.table.SetString(r, 10, ("text" + std::to_string(r)).c_str());
            m.table.SetData(r, 11, r % 2 == 0 ? blob0.data() : blob1.data(),
                            static_cast<uint32_t>(r % 2 == 0 ? blob0.size() : blob1.size()));
            m.table.SetValue(r, 12, 77u);  // equal in every row: folds when folding is on
        }
        m.table.SetFoldConstants(fold);
        m.table.SetDataAlignment(8);
        const auto bytes = m.bytes();
        Read read(bytes);
        ASSERT_EQ(read.reader.num_rows, 3u);
        ASSERT_EQ(read.reader.num_columns, 13u);
        EXPECT_EQ(read.constant(12), fold);
        for (uint32_t r = 0; r < 3; ++r) {
            const VyrUtfReader* rd = &read.reader;
            EXPECT_EQ(vyrUtfReader_GetUint8(rd, r, 0), 250 + r);
            EXPECT_EQ(static_cast<int8_t>(vyrUtfReader_GetUint8(rd, r, 1)), -100 - static_cast<int>(r));
            EXPECT_EQ(vyrUtfReader_GetUint16(rd, r, 2), 60000 + r);
            EXPECT_EQ(static_cast<int16_t>(vyrUtfReader_GetUint16(rd, r, 3)), -30000 + static_cast<int>(r));
            EXPECT_EQ(vyrUtfReader_GetUint32(rd, r, 4), 4000000000u + r);
            EXPECT_EQ(static_cast<int32_t>(vyrUtfReader_GetUint32(rd, r, 5)), -2000000000 + static_cast<int32_t>(r));
            EXPECT_EQ(vyrUtfReader_GetUint64(rd, r, 6), uint64_t{0xFEDCBA9876543210} + r);
            EXPECT_EQ(static_cast<int64_t>(vyrUtfReader_GetUint64(rd, r, 7)), int64_t{-5000000000} - r);
            float f = 0;
            vyrUtfReader_GetValue32(rd, r, 8, &f);
            EXPECT_EQ(f, 0.25f * static_cast<float>(r + 1));
            EXPECT_EQ(std::bit_cast<double>(vyrUtfReader_GetUint64(rd, r, 9)), -1.5 * (r + 1));
            ASSERT_NE(vyrUtfReader_GetString(rd, r, 10), nullptr);
            EXPECT_STREQ(vyrUtfReader_GetString(rd, r, 10), ("text" + std::to_string(r)).c_str());
            const void* data = nullptr;
            uint32_t size = 0;
            vyrUtfReader_GetData(rd, r, 11, &data, &size);
            const auto& blob = r % 2 == 0 ? blob0 : blob1;
            ASSERT_EQ(size, blob.size());
            EXPECT_EQ(std::memcmp(data, blob.data(), size), 0);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(data) % 8, 0u) << "data alignment counts from the table's start";
            EXPECT_EQ(vyrUtfReader_GetUint32(rd, r, 12), 77u);
        }
    }
}

TEST(UtfTableMaker, NestedTableReadsBackThroughItsParentsDataCell) {
    Maker inner("Inner", {VYRUTF_TYPE_STRING, VYRUTF_TYPE_UINT16});
    inner.table.SetString(0, 0, "first");
    inner.table.SetValue(0, 1, uint16_t{11});
    inner.table.SetString(1, 0, "second");
    inner.table.SetValue(1, 1, uint16_t{22});
    const auto inner_bytes = inner.bytes();

    Maker outer("Header", {VYRUTF_TYPE_DATA, VYRUTF_TYPE_STRING});
    outer.table.SetData(0, 0, inner_bytes.data(), static_cast<uint32_t>(inner_bytes.size()));
    outer.table.SetString(0, 1, "outer");
    outer.table.SetDataAlignment(32);
    outer.table.SetTableAlignment(32);
    const auto outer_bytes = outer.bytes();
    EXPECT_EQ(outer_bytes.size() % 32, 0u);

    Read parent(outer_bytes);
    const void* data = nullptr;
    uint32_t size = 0;
    vyrUtfReader_GetData(&parent.reader, 0, 0, &data, &size);
    ASSERT_EQ(size, inner_bytes.size());
    VyrUtfReader child{};
    ASSERT_EQ(vyrUtfReader_InitializeSmall(&child, data, size), &child);
    EXPECT_STREQ(vyrUtfReader_GetString(&child, 1, 0), "second");
    EXPECT_EQ(vyrUtfReader_GetUint16(&child, 1, 1), 22);
    EXPECT_STREQ(vyrUtfReader_GetString(&child, 0, 0), "first");
}

TEST(UtfTableMaker, OneRowStaysPerRowAndTwoEqualRowsFoldToConstants) {
    Maker one("T", {VYRUTF_TYPE_UINT32, VYRUTF_TYPE_STRING});
    one.table.SetValue(0, 0, 5u);
    one.table.SetString(0, 1, "x");
    auto bytes = one.bytes();
    EXPECT_EQ(header(bytes).rowWidth, 8);
    EXPECT_EQ(bytes[32], VYRUTF_TYPE_UINT32 | kVyrUtfFlagHasName | kVyrUtfFlagPerRow);

    Maker two("T", {VYRUTF_TYPE_UINT32, VYRUTF_TYPE_STRING});
    for (uint32_t r = 0; r < 2; ++r) {
        two.table.SetValue(r, 0, 5u);
        two.table.SetString(r, 1, "x");
    }
    bytes = two.bytes();
    const Header h = header(bytes);
    EXPECT_EQ(h.rowWidth, 0);
    EXPECT_EQ(h.rows, 2u);
    EXPECT_EQ(bytes[32], VYRUTF_TYPE_UINT32 | kVyrUtfFlagHasName | kVyrUtfFlagConstant);
    EXPECT_EQ(be(bytes, 37, 4), 5u);
    EXPECT_TRUE(two.table.IsConstant(0));
    EXPECT_TRUE(two.table.IsConstant(1));
    Read read(bytes);
    EXPECT_STREQ(vyrUtfReader_GetString(&read.reader, 1, 1), "x");
}

TEST(UtfTableMaker, UnsetColumnOfTwoRowsFoldsToZeroAndItsTextIsTheTableName) {
    Maker m("Named", {VYRUTF_TYPE_UINT8, VYRUTF_TYPE_STRING, VYRUTF_TYPE_DATA});
    m.table.SetValue(0, 0, uint8_t{1});
    m.table.SetValue(1, 0, uint8_t{2});
    const auto bytes = m.bytes();
    EXPECT_EQ(header(bytes).rowWidth, 1);
    Read read(bytes);
    EXPECT_TRUE(read.constant(1));
    EXPECT_TRUE(read.constant(2));
    EXPECT_STREQ(vyrUtfReader_GetString(&read.reader, 1, 1), "Named");
    uint32_t size = 99;
    vyrUtfReader_GetData(&read.reader, 0, 2, nullptr, &size);
    EXPECT_EQ(size, 0u);
}

TEST(UtfTableMaker, WithoutFoldingAnUnsetDataCellIsEightZeroBytesInItsRow) {
    Maker m("T", {VYRUTF_TYPE_UINT8, VYRUTF_TYPE_DATA});
    m.table.SetFoldConstants(false);
    m.table.SetValue(0, 0, uint8_t{0xAA});
    m.table.SetValue(1, 0, uint8_t{0xAA});
    const auto bytes = m.bytes();
    const Header h = header(bytes);
    ASSERT_EQ(h.rowWidth, 9);
    for (uint32_t r = 0; r < 2; ++r) {
        const size_t row = 8 + h.rowsOffset + r * 9;
        EXPECT_EQ(bytes[row], 0xAA);
        EXPECT_EQ(be(bytes, row + 1, 8), 0u);
    }
}

TEST(UtfTableMaker, FoldingComparesDataByPointerFloatsByValueAndKeepsNaNPerRow) {
    const std::vector<uint8_t> a = {1, 2, 3, 4};
    const std::vector<uint8_t> b = a;
    Maker m("T", {VYRUTF_TYPE_DATA, VYRUTF_TYPE_FLOAT32, VYRUTF_TYPE_FLOAT64, VYRUTF_TYPE_STRING, VYRUTF_TYPE_DATA});
    m.table.SetData(0, 0, a.data(), 4);
    m.table.SetData(1, 0, b.data(), 4);  // equal bytes, another buffer
    m.table.SetValue(0, 1, 0.0f);
    m.table.SetValue(1, 1, -0.0f);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    m.table.SetValue(0, 2, nan);
    m.table.SetValue(1, 2, nan);
    m.table.SetString(0, 3, "same");
    m.table.SetString(1, 3, "same");  // separate copies, equal texts
    m.table.SetData(0, 4, a.data(), 4);
    m.table.SetData(1, 4, a.data(), 4);
    m.bytes();
    EXPECT_FALSE(m.table.IsConstant(0));
    EXPECT_TRUE(m.table.IsConstant(1));
    EXPECT_FALSE(m.table.IsConstant(2));
    EXPECT_TRUE(m.table.IsConstant(3));
    EXPECT_TRUE(m.table.IsConstant(4));
}

TEST(UtfTableMaker, TextsAreNotSharedInTheStringPool) {
    Maker m("T", {VYRUTF_TYPE_STRING, VYRUTF_TYPE_UINT8});
    m.table.SetFoldConstants(false);
    m.table.SetString(0, 0, "dup");
    m.table.SetString(1, 0, "dup");
    m.table.SetString(2, 0, "");
    m.table.SetString(3, 0, nullptr);
    const auto bytes = m.bytes();
    const Header h = header(bytes);
    const std::string pool(bytes.begin() + 8 + h.stringPool, bytes.begin() + 8 + h.dataPool);
    // Name, the two column names, "dup" twice, the empty text; the null text adds nothing.
    EXPECT_EQ(pool, std::string("T\0c0\0c1\0dup\0dup\0\0", 17));
    EXPECT_EQ(h.nameOffset, 0u);
    EXPECT_EQ(be(bytes, 8 + h.rowsOffset + 3 * 5, 4), 0u) << "a missing text is offset 0";
}

TEST(UtfTableMaker, TextsAreCopiedWhenSetAndBlocksAreNot) {
    Maker m("T", {VYRUTF_TYPE_STRING, VYRUTF_TYPE_DATA});
    char text[] = "before";
    std::vector<uint8_t> block = {1, 2, 3};
    m.table.SetString(0, 0, text);
    m.table.SetData(0, 1, block.data(), 3);
    std::strcpy(text, "after!");
    block[0] = 9;  // the caller's bytes are read at serialisation
    const auto bytes = m.bytes();
    Read read(bytes);
    EXPECT_STREQ(vyrUtfReader_GetString(&read.reader, 0, 0), "before");
    const void* data = nullptr;
    uint32_t size = 0;
    vyrUtfReader_GetData(&read.reader, 0, 1, &data, &size);
    ASSERT_EQ(size, 3u);
    EXPECT_EQ(static_cast<const uint8_t*>(data)[0], 9);
}

TEST(UtfTableMaker, EmptyTableIsHeaderNameAndPadding) {
    UtfTableMaker t;
    const VyrUtfDefScript script{"Empty", nullptr};
    ASSERT_TRUE(t.DefineColumns(&script));
    std::vector<uint8_t> out;
    uint32_t size = 0;
    t.Serialize(out, size, true);
    const Header h = header(out);
    EXPECT_EQ(h.rowsOffset, 24);
    EXPECT_EQ(h.stringPool, 24u);
    EXPECT_EQ(h.dataPool, 30u);
    EXPECT_EQ(h.rowWidth, 0);
    EXPECT_EQ(h.columns, 0);
    EXPECT_EQ(h.encoding, 0);
    EXPECT_EQ(size, 40u);
    EXPECT_EQ(h.tableSize, 32u);
    EXPECT_EQ(std::string(out.begin() + 32, out.begin() + 38), std::string("Empty\0", 6));
    EXPECT_EQ(std::memcmp(out.data(), "@UTF", 4), 0);
}

TEST(UtfTableMaker, DataBlocksStartAtTheDataAlignment) {
    Maker m("T", {VYRUTF_TYPE_DATA});
    std::vector<uint8_t> block(32, 0x5A);
    std::vector<uint8_t> second(3, 0x77);
    m.table.SetData(0, 0, block.data(), 32);
    m.table.SetData(1, 0, second.data(), 3);
    m.table.SetDataAlignment(32);
    const auto bytes = m.bytes();
    const Header h = header(bytes);
    EXPECT_EQ((8 + h.dataPool) % 32, 0u);
    const size_t row = 8 + h.rowsOffset;
    EXPECT_EQ(be(bytes, row, 4), 0u);
    EXPECT_EQ(be(bytes, row + 8, 4), 64u) << "a full block is followed by a whole alignment of zeros";
    EXPECT_EQ(bytes[8 + h.dataPool + 32], 0);
    EXPECT_EQ(bytes[8 + h.dataPool + 64], 0x77);
    EXPECT_EQ(h.tableSize, 8 + h.dataPool + 96 - 8);
}

TEST(UtfTableMaker, TailPaddingByTableAlignmentAndSizeForm) {
    struct Case {
        uint32_t alignment;
        bool exact;
        int32_t extra;     // bytes after the table's length
        int32_t reported;  // reported size minus the table's length
    };
    // Name "T\0" + one column name "c0\0" + one uint32 row: 32 + 5 + 4 + 5 = 46 → 48 bytes long.
    const Case cases[] = {
        {0, true, 0, 0},   {0, false, 0, 0},  {32, true, 16, 0}, {32, false, 16, 16},
        {16, true, 0, 0},  {16, false, 16, 16}, {48, true, 0, 0},  {48, false, 48, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("alignment " + std::to_string(c.alignment) + (c.exact ? " exact" : " padded"));
        Maker m("T", {VYRUTF_TYPE_UINT32});
        m.table.SetValue(0, 0, 9u);
        m.table.SetTableAlignment(c.alignment);
        std::vector<uint8_t> out;
        uint32_t size = 0;
        m.table.Serialize(out, size, c.exact);
        ASSERT_EQ(header(out).tableSize + 8, 48u);
        EXPECT_EQ(static_cast<int32_t>(out.size()) - 48, c.extra);
        EXPECT_EQ(static_cast<int32_t>(size) - 48, c.reported);
        for (size_t i = 48; i < out.size(); ++i) {
            EXPECT_EQ(out[i], 0);
        }
    }
}

TEST(UtfTableMaker, EncodingByteOnlyForExactlyUtf8) {
    const std::pair<const char*, uint8_t> cases[] = {
        {"utf-8", 1}, {"UTF-8", 0}, {"utf-8 ", 0}, {"", 0}, {"utf-", 0}, {nullptr, 0}, {"shift-jis", 0}};
    for (const auto& [name, expected] : cases) {
        Maker m("T", {VYRUTF_TYPE_UINT8});
        EXPECT_EQ(header(m.bytes(true, name)).encoding, expected) << (name ? name : "(null)");
    }
}

TEST(UtfTableMaker, AtMostNinetySixColumnsAreDefined) {
    std::vector<uint32_t> types(100, VYRUTF_TYPE_UINT8);
    Maker m("Wide", types);
    EXPECT_EQ(m.table.GetColumnCount(), 96u);
    EXPECT_EQ(m.table.FindColumn("c95"), 95u);
    EXPECT_EQ(m.table.FindColumn("c96"), kUtfNoColumn);
    m.table.SetValue(0, 95, uint8_t{3});
    const auto bytes = m.bytes();
    Read read(bytes);
    EXPECT_EQ(read.reader.num_columns, 96u);
    EXPECT_EQ(vyrUtfReader_GetUint8(&read.reader, 0, 95), 3);
}

TEST(UtfTableMaker, SettingALaterRowGrowsTheTableWithZeros) {
    Maker m("T", {VYRUTF_TYPE_SINT32, VYRUTF_TYPE_STRING});
    m.table.SetFoldConstants(false);
    m.table.SetValue(5, 0, -7);
    EXPECT_EQ(m.table.GetRowCount(), 6u);
    const auto bytes = m.bytes();
    Read read(bytes);
    ASSERT_EQ(read.reader.num_rows, 6u);
    for (uint32_t r = 0; r < 5; ++r) {
        EXPECT_EQ(vyrUtfReader_GetUint32(&read.reader, r, 0), 0u);
        EXPECT_STREQ(vyrUtfReader_GetString(&read.reader, r, 1), "T");
    }
    EXPECT_EQ(static_cast<int32_t>(vyrUtfReader_GetUint32(&read.reader, 5, 0)), -7);
}

TEST(UtfTableMaker, NumbersConvertToTheColumnsType) {
    struct Case {
        const char* what;
        uint32_t type;
        void (*set)(UtfTableMaker&);
        uint64_t stored;
    };
    const Case cases[] = {
        {"-1 wraps into uint8", VYRUTF_TYPE_UINT8, [](UtfTableMaker& t) { t.SetValue(0, 0, -1); }, 0xFF},
        {"300 wraps into uint8", VYRUTF_TYPE_UINT8, [](UtfTableMaker& t) { t.SetValue(0, 0, 300u); }, 44},
        {"int8 -2 sign-extends into uint64", VYRUTF_TYPE_UINT64,
         [](UtfTableMaker& t) { t.SetValue(0, 0, int8_t{-2}); }, 0xFFFFFFFFFFFFFFFE},
        {"uint8 200 into sint16", VYRUTF_TYPE_SINT16, [](UtfTableMaker& t) { t.SetValue(0, 0, uint8_t{200}); }, 200},
        {"2.9 truncates", VYRUTF_TYPE_SINT32, [](UtfTableMaker& t) { t.SetValue(0, 0, 2.9); }, 2},
        {"-2.9 truncates toward zero", VYRUTF_TYPE_SINT32, [](UtfTableMaker& t) { t.SetValue(0, 0, -2.9); },
         0xFFFFFFFE},
        {"NaN into an integer is 0", VYRUTF_TYPE_UINT16,
         [](UtfTableMaker& t) { t.SetValue(0, 0, std::numeric_limits<double>::quiet_NaN()); }, 0},
        {"1e10 keeps to sint16", VYRUTF_TYPE_SINT16, [](UtfTableMaker& t) { t.SetValue(0, 0, 1e10); }, 0x7FFF},
        {"-1e10 keeps to sint16", VYRUTF_TYPE_SINT16, [](UtfTableMaker& t) { t.SetValue(0, 0, -1e10f); }, 0x8000},
        {"-3.5 into unsigned is 0", VYRUTF_TYPE_UINT32, [](UtfTableMaker& t) { t.SetValue(0, 0, -3.5); }, 0},
        {"1e30 into uint64", VYRUTF_TYPE_UINT64, [](UtfTableMaker& t) { t.SetValue(0, 0, 1e30); },
         0xFFFFFFFFFFFFFFFF},
        {"int 300 into float32", VYRUTF_TYPE_FLOAT32, [](UtfTableMaker& t) { t.SetValue(0, 0, 300); },
         std::bit_cast<uint32_t>(300.0f)},
        {"int -4 into float64", VYRUTF_TYPE_FLOAT64, [](UtfTableMaker& t) { t.SetValue(0, 0, int64_t{-4}); },
         std::bit_cast<uint64_t>(-4.0)},
        {"double 0.1 into float32", VYRUTF_TYPE_FLOAT32, [](UtfTableMaker& t) { t.SetValue(0, 0, 0.1); },
         std::bit_cast<uint32_t>(0.1f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Maker m("T", {c.type});
        c.set(m.table);
        ASSERT_EQ(m.table.GetRowCount(), 1u);
        const auto bytes = m.bytes();
        const Header h = header(bytes);
        EXPECT_EQ(be(bytes, 8 + h.rowsOffset, vyrUtf_TypeWidth(c.type)), c.stored);
    }
}

TEST(UtfTableMaker, ValuesOfTheWrongKindAreRefusedAndDoNotGrowTheTable) {
    Maker m("T", {VYRUTF_TYPE_STRING, VYRUTF_TYPE_DATA, VYRUTF_TYPE_GUID, VYRUTF_TYPE_UINT8});
    const uint8_t block[2] = {1, 2};
    m.table.SetValue(3, 0, 5);
    m.table.SetValue(3, 1, 5.0);
    m.table.SetValue(3, 2, uint64_t{5});
    m.table.SetString(3, 3, "text in a byte column");
    m.table.SetData(3, 0, block, 2);
    m.table.SetGuid(3, 1, 1, 2);
    m.table.SetValue(3, 9, 1);  // no such column
    EXPECT_EQ(m.table.GetRowCount(), 0u);
    m.table.SetGuid(0, 2, 0x0123456789ABCDEF, 0xFEDCBA9876543210);
    const auto bytes = m.bytes();
    const Header h = header(bytes);
    EXPECT_EQ(h.rowWidth, 4 + 8 + 16 + 1);
    EXPECT_EQ(be(bytes, 8 + h.rowsOffset + 12, 8), 0x0123456789ABCDEFu);
    EXPECT_EQ(be(bytes, 8 + h.rowsOffset + 20, 8), 0xFEDCBA9876543210u);
}

TEST(UtfTableMaker, SerialisingTwiceGivesTheSameBytesAndResetUndefines) {
    Maker m("T", {VYRUTF_TYPE_UINT16, VYRUTF_TYPE_STRING, VYRUTF_TYPE_DATA});
    const uint8_t block[5] = {1, 2, 3, 4, 5};
    for (uint32_t r = 0; r < 3; ++r) {
        m.table.SetValue(r, 0, static_cast<uint16_t>(r));
        m.table.SetString(r, 1, "s");
        m.table.SetData(r, 2, block, 5);
    }
    m.table.SetDataAlignment(16);
    const auto first = m.bytes(false);
    const auto second = m.bytes(false);
    EXPECT_EQ(first, second);
    ASSERT_NE(vyrUtf_Banner(), nullptr);
    EXPECT_STREQ(vyrUtf_Banner(), "\nVYR UTF Maker/PCx64 Ver.0.84.00 Build:Apr  8 2025 19:04:21\n");
    EXPECT_EQ(std::search(first.begin(), first.end(), vyrUtf_Banner(), vyrUtf_Banner() + 10), first.end());

    m.table.Reset();
    EXPECT_FALSE(m.table.IsDefined());
    EXPECT_EQ(m.table.GetColumnCount(), 0u);
    EXPECT_EQ(m.table.GetRowCount(), 0u);
    EXPECT_EQ(m.table.FindColumn("c0"), kUtfNoColumn);
    EXPECT_FALSE(m.table.DefineColumns(nullptr));
    EXPECT_FALSE(m.table.IsDefined());
    const UtfFieldDef fields[] = {{"again", VYRUTF_TYPE_UINT8}, {nullptr, 0}};
    const VyrUtfDefScript script{"Again", fields};
    ASSERT_TRUE(m.table.DefineColumns(&script));
    m.table.SetValue(0, 0, uint8_t{1});
    m.table.SetValue(1, 0, uint8_t{2});
    const auto again = m.bytes();
    EXPECT_EQ(header(again).rowWidth, 1) << "the earlier table's folding does not linger";
}

TEST(UtfTableMaker, FindColumnTakesTheFirstExactName) {
    Maker m("T", {VYRUTF_TYPE_UINT8, VYRUTF_TYPE_UINT8, VYRUTF_TYPE_UINT8}, {"Name", "name", "Name"});
    EXPECT_EQ(m.table.FindColumn("Name"), 0u);
    EXPECT_EQ(m.table.FindColumn("name"), 1u);
    EXPECT_EQ(m.table.FindColumn("Nam"), kUtfNoColumn);
    EXPECT_EQ(m.table.FindColumn(nullptr), kUtfNoColumn);
}

TEST(UtfTableMaker, DiagnosticsNameSizeAndPrintValues) {
    EXPECT_STREQ(vyrUtf_TypeName(0), "VyrUint8");
    EXPECT_STREQ(vyrUtf_TypeName(9), "VyrFloat64");
    EXPECT_STREQ(vyrUtf_TypeName(11), "VLData");
    EXPECT_STREQ(vyrUtf_TypeName(13), "<NOT DEFINED>");
    EXPECT_EQ(vyrUtf_DescriptorSize(VYRUTF_TYPE_GUID, true, true), 21u);
    EXPECT_EQ(vyrUtf_DescriptorSize(VYRUTF_TYPE_GUID, false, false), 1u);
    EXPECT_EQ(vyrUtf_DescriptorSize(VYRUTF_TYPE_UINT16, false, true), 3u);

    static const char kText[] = "hello";
    const std::pair<VyrUtfValue, std::string> cases[] = {
        {{VYRUTF_TYPE_SINT8, 0xFE, 0}, "-2"},
        {{VYRUTF_TYPE_UINT32, 4000000000u, 0}, "4000000000"},
        {{VYRUTF_TYPE_SINT64, static_cast<uint64_t>(int64_t{-9}), 0}, "-9"},
        {{VYRUTF_TYPE_FLOAT32, std::bit_cast<uint32_t>(1.5f), 0}, "1.500000"},
        {{VYRUTF_TYPE_STRING, reinterpret_cast<uintptr_t>(kText), 0}, "hello"},
        {{VYRUTF_TYPE_DATA, 0x20, 0x1F}, "00000020:0000001f"},
        {{VYRUTF_TYPE_GUID, 0x0123456789ABCDEF, 0xFEDCBA9876543210}, "01234567-89ab-cdef-fedc-ba9876543210"},
        {{14, 0, 0}, "<NOT DEFINED>"},
    };
    for (const auto& [value, text] : cases) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        vyrUtf_PrintValue(value, file);
        std::rewind(file);
        char buffer[128] = {};
        const size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
        std::fclose(file);
        EXPECT_EQ(std::string(buffer, n), text);
    }
}

}  // namespace
