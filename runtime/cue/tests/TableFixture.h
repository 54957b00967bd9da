// Test helper: builds `@UTF` tables with the build's table writer, for the configuration and cue-sheet
// table objects to read. Nested tables and blocks are copied in and kept alive until serialisation.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "build/utf/UtfTableMaker.h"
#include "runtime/base/VyrUtfLayout.h"

class TableBuilder {
public:
    struct Column {
        std::string name;
        uint32_t type;
    };

    TableBuilder(const char* table_name, std::vector<Column> columns) : columns_(std::move(columns)) {
        for (const Column& c : columns_) {
            fields_.push_back({c.name.c_str(), c.type});
        }
        fields_.push_back({nullptr, 0});
        const VyrUtfDefScript script{table_name, fields_.data()};
        EXPECT_TRUE(maker_.DefineColumns(&script));
        maker_.SetFoldConstants(false);
        maker_.SetDataAlignment(8);
    }

    template <typename T>
    TableBuilder& Set(uint32_t row, uint32_t column, T value) {
        maker_.SetValue(row, column, value);
        return *this;
    }
    TableBuilder& Str(uint32_t row, uint32_t column, const char* text) {
        maker_.SetString(row, column, text);
        return *this;
    }
    TableBuilder& Data(uint32_t row, uint32_t column, std::vector<uint8_t> bytes) {
        blocks_.push_back(std::move(bytes));
        maker_.SetData(row, column, blocks_.back().data(), static_cast<uint32_t>(blocks_.back().size()));
        return *this;
    }
    /// The same bytes (one copy, one pointer) in `column` of every row in `rows`.
    TableBuilder& SharedData(std::initializer_list<uint32_t> rows, uint32_t column, std::vector<uint8_t> bytes) {
        blocks_.push_back(std::move(bytes));
        for (uint32_t row : rows) {
            maker_.SetData(row, column, blocks_.back().data(), static_cast<uint32_t>(blocks_.back().size()));
        }
        return *this;
    }
    TableBuilder& Fold(bool fold) {
        maker_.SetFoldConstants(fold);
        return *this;
    }
    std::vector<uint8_t> Bytes() {
        std::vector<uint8_t> out;
        uint32_t size = 0;
        maker_.Serialize(out, size, "utf-8", true);
        out.resize(size);
        return out;
    }

private:
    std::vector<Column> columns_;
    std::vector<UtfFieldDef> fields_;
    std::deque<std::vector<uint8_t>> blocks_;
    UtfTableMaker maker_;
};

inline constexpr uint32_t kU8 = VYRUTF_TYPE_UINT8;
inline constexpr uint32_t kU16 = VYRUTF_TYPE_UINT16;
inline constexpr uint32_t kU32 = VYRUTF_TYPE_UINT32;
inline constexpr uint32_t kS32 = VYRUTF_TYPE_SINT32;
inline constexpr uint32_t kU64 = VYRUTF_TYPE_UINT64;
inline constexpr uint32_t kF32 = VYRUTF_TYPE_FLOAT32;
inline constexpr uint32_t kStr = VYRUTF_TYPE_STRING;
inline constexpr uint32_t kData = VYRUTF_TYPE_DATA;

/// A one-column table of one row whose cell is `block` (the form of the work tables).
inline std::vector<uint8_t> WorkTable(const char* name, std::vector<uint8_t> block) {
    TableBuilder t(name, {{"Work", kData}});
    t.Data(0, 0, std::move(block));
    return t.Bytes();
}
