// Builds small `@UTF` table images for the reader's tests, byte by byte, so that tests can also make
// damaged ones.
#pragma once

#include "runtime/base/VyrUtfLayout.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace utf_test {

inline void putBe(std::vector<uint8_t>& out, uint64_t value, uint32_t width) {
    for (uint32_t i = 0; i < width; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * (width - 1 - i))));
    }
}

inline void setBe(std::vector<uint8_t>& out, size_t at, uint64_t value, uint32_t width) {
    for (uint32_t i = 0; i < width; ++i) {
        out[at + i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
    }
}

class TableBuilder {
public:
    TableBuilder() { addString("Table"); }

    uint32_t addString(const std::string& text) {
        const auto offset = static_cast<uint32_t>(strings_.size());
        strings_.insert(strings_.end(), text.begin(), text.end());
        strings_.push_back(0);
        return offset;
    }
    uint32_t addData(const std::vector<uint8_t>& bytes) {
        const auto offset = static_cast<uint32_t>(data_.size());
        data_.insert(data_.end(), bytes.begin(), bytes.end());
        return offset;
    }
    // flag: type | 0x10 (name) | 0x20 (constant, value bytes follow) | 0x40 (per row)
    void column(uint8_t flag, const std::vector<uint8_t>& constant = {}) {
        descriptors_.push_back(flag);
        if ((flag & kVyrUtfFlagHasName) != 0) {
            putBe(descriptors_, addString("col" + std::to_string(columns_)), 4);
        }
        descriptors_.insert(descriptors_.end(), constant.begin(), constant.end());
        ++columns_;
    }
    void rowSize(uint16_t size) { rowSize_ = size; }
    // A row's bytes; shorter rows are padded with zeros to the row size.
    void row(std::vector<uint8_t> bytes) {
        bytes.resize(rowSize_, 0);
        rows_.insert(rows_.end(), bytes.begin(), bytes.end());
        ++rowCount_;
    }

    struct Layout {
        uint32_t rowData;
        uint32_t stringPool;
        uint32_t dataPool;
    };

    std::vector<uint8_t> build(Layout* layout = nullptr) const {
        std::vector<uint8_t> t(kVyrUtfHeaderSize, 0);
        std::memcpy(t.data(), kVyrUtfMagic, 4);
        t.insert(t.end(), descriptors_.begin(), descriptors_.end());
        const auto row_data = static_cast<uint32_t>(t.size() - 8);
        t.insert(t.end(), rows_.begin(), rows_.end());
        const auto string_pool = static_cast<uint32_t>(t.size() - 8);
        t.insert(t.end(), strings_.begin(), strings_.end());
        const auto data_pool = static_cast<uint32_t>(t.size() - 8);
        t.insert(t.end(), data_.begin(), data_.end());
        while (t.size() % 4 != 0) {
            t.push_back(0);
        }
        setBe(t, 4, t.size() - 8, 4);
        setBe(t, 10, row_data, 2);
        setBe(t, 12, string_pool, 4);
        setBe(t, 16, data_pool, 4);
        setBe(t, 24, columns_, 2);
        setBe(t, 26, rowSize_, 2);
        setBe(t, 28, rowCount_, 4);
        if (layout != nullptr) {
            *layout = {row_data, string_pool, data_pool};
        }
        return t;
    }

private:
    std::vector<uint8_t> descriptors_;
    std::vector<uint8_t> rows_;
    std::vector<uint8_t> strings_;
    std::vector<uint8_t> data_;
    uint16_t columns_ = 0;
    uint16_t rowSize_ = 0;
    uint32_t rowCount_ = 0;
};

}  // namespace utf_test
