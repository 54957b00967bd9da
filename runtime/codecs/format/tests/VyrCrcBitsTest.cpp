#include "runtime/codecs/format/VyrBitReader.h"
#include "runtime/codecs/format/VyrBitWriter.h"
#include "runtime/codecs/format/VyrCrc16.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(VyrKlqCrc16, CatalogueCheckValues) {
    EXPECT_EQ(vyrKlqCrc16(0, "123456789", 9), 0xFEE8);
    EXPECT_EQ(vyrKlqCrc16(0, "abc", 3), 0xCADB);
    EXPECT_EQ(vyrKlqCrc16(0, "", 0), 0);
}

TEST(VyrKlqCrc16, RunsOnInPiecesAndComesOutZeroOverItsOwnValue) {
    const char* text = "123456789";
    EXPECT_EQ(vyrKlqCrc16(vyrKlqCrc16(0, text, 4), text + 4, 5), 0xFEE8);
    uint8_t bytes[11];
    std::memcpy(bytes, text, 9);
    bytes[9] = 0xFE;
    bytes[10] = 0xE8;
    EXPECT_EQ(vyrKlqCrc16(0, bytes, 11), 0);
}

TEST(VyrBits, WriterAndReaderAgreeMostSignificantBitFirst) {
    uint8_t buffer[16] = {};
    VyrBitWriter w(buffer, sizeof buffer);
    w.Write(0x1, 1);
    w.Write(0x5, 3);
    w.Write(0xABCD, 16);
    w.Write(0x3FFFFFFF, 30);
    w.Write(0, 0);
    EXPECT_FALSE(w.overflow);
    EXPECT_EQ(w.position, 50u);
    EXPECT_EQ(buffer[0], 0xDA);  // 1 101 1010
    VyrBitReader r(buffer, sizeof buffer);
    EXPECT_EQ(r.Read(1), 1u);
    EXPECT_EQ(r.Read(3), 5u);
    EXPECT_EQ(r.Peek(16), 0xABCDu);
    EXPECT_EQ(r.Read(16), 0xABCDu);
    EXPECT_EQ(r.Read(30), 0x3FFFFFFFu);
    EXPECT_FALSE(r.overrun);
}

TEST(VyrBits, ReaderGivesZerosPastItsEndWithoutReadingThere) {
    std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xFF};  // exact size: a sanitizer catches any overread
    VyrBitReader r(bytes.data(), bytes.size(), 12);
    EXPECT_EQ(r.Read(8), 0xFFu);
    EXPECT_FALSE(r.overrun);
    EXPECT_EQ(r.Read(32), 0xF0000000u);
    EXPECT_TRUE(r.overrun);
}

TEST(VyrBits, WriterRefusesToPassItsEnd) {
    uint8_t buffer[2] = {};
    VyrBitWriter w(buffer, sizeof buffer);
    w.Write(0x7F, 7);
    w.Write(0x3FF, 10);
    EXPECT_TRUE(w.overflow);
    EXPECT_EQ(w.position, 7u);
}

TEST(VyrBits, CachedReaderReadsAsThePlainReaderFromAnyStartToPastTheEnd) {
    std::vector<uint8_t> bytes(37);
    uint32_t seed = 12345;
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 24);
    }
    for (size_t start = 0; start < 24; start += 5) {
        VyrBitReader plain(bytes.data(), bytes.size(), start);
        VyrBitCache cached(bytes.data(), bytes.size(), start);
        for (int i = 0; i < 80; ++i) {
            seed = seed * 1103515245u + 12345u;
            const unsigned n = (seed >> 20) % 33;
            ASSERT_EQ(cached.Peek(n), plain.Peek(n)) << start << " " << i;
            ASSERT_EQ(cached.Read(n), plain.Read(n)) << start << " " << i;
            ASSERT_EQ(cached.position, plain.position);
            ASSERT_EQ(cached.overrun, plain.overrun);
        }
        EXPECT_TRUE(cached.overrun);
    }
}

TEST(VyrKlqCrc16, AnyLengthAndSplitAgreesWithTheBitwiseDefinition) {
    std::vector<uint8_t> bytes(300);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    for (size_t n : {size_t{0}, size_t{1}, size_t{3}, size_t{4}, size_t{5}, size_t{299}}) {
        uint16_t crc = 0;
        for (size_t i = 0; i < n; ++i) {
            crc ^= static_cast<uint16_t>(bytes[i] << 8);
            for (int b = 0; b < 8; ++b) {
                crc = static_cast<uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x8005 : crc << 1);
            }
        }
        EXPECT_EQ(vyrKlqCrc16(0, bytes.data(), n), crc) << n;
        EXPECT_EQ(vyrKlqCrc16(vyrKlqCrc16(0, bytes.data(), n / 3), bytes.data() + n / 3, n - n / 3), crc) << n;
    }
}
