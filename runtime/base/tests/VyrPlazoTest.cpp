#include "runtime/base/VyrPlazo.h"

#include "runtime/base/tests/VyrPlazoTestEncoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using plazo_test::BitWriter;

std::vector<uint8_t> randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(n);
    for (auto& b : v) {
        b = static_cast<uint8_t>(rng());
    }
    return v;
}

std::vector<uint8_t> compressibleText(size_t n) {
    std::string s;
    for (int i = 0; s.size() < n; ++i) {
        s += "voice " + std::to_string(i % 37) + " plays cue " + std::to_string((i * 7) % 101) + "; ";
    }
    return {s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n)};
}

int64_t decompress(const std::vector<uint8_t>& file, std::vector<uint8_t>& out) {
    VyrPlazoDecoder decoder{};
    return vyrPlazo_Decompress(&decoder, file.data(), static_cast<int64_t>(file.size()), out.data(),
                               static_cast<int64_t>(out.size()));
}

TEST(Plazo, LiteralStreamReproducesDataWithRawPrefixFirst) {
    const auto data = randomBytes(300, 1);
    BitWriter w;
    for (size_t i = data.size(); i > 256; --i) {
        w.literal(data[i - 1]);
    }
    const auto file = plazo_test::makeFile(w.stream(), {data.begin(), data.begin() + 256}, 44);
    std::vector<uint8_t> out(300, 0xEE);
    EXPECT_EQ(decompress(file, out), 300);
    EXPECT_EQ(out, data);
}

TEST(Plazo, ReferenceWithOffsetZeroRepeatsThePreviousThreeBytes) {
    BitWriter w;
    w.literal('C');
    w.literal('B');
    w.literal('A');
    // flag 1, offset field 0, 2-bit length 0 (= 3)
    w.put(1, 1);
    w.put(0, 13);
    w.put(0, 2);
    const std::vector<uint8_t> prefix(256, 'p');
    const auto file = plazo_test::makeFile(w.stream(), prefix, 6);
    std::vector<uint8_t> out(262);
    ASSERT_EQ(decompress(file, out), 262);
    EXPECT_EQ(std::string(out.begin() + 256, out.end()), "ABCABC");
    EXPECT_EQ(out[0], 'p');
}

// Length codes written out bit by bit as the format lists them, each after the three literals "xyz".
struct LengthCase {
    std::vector<std::pair<uint32_t, int>> ladder;  // (value, bits)
    uint32_t length;
};

TEST(Plazo, LengthLadderCodes) {
    const std::vector<LengthCase> cases = {
        {{{2, 2}}, 5},
        {{{3, 2}, {6, 3}}, 12},
        {{{3, 2}, {7, 3}, {30, 5}}, 43},
        {{{3, 2}, {7, 3}, {31, 5}, {0, 8}}, 44},
        {{{3, 2}, {7, 3}, {31, 5}, {255, 8}, {255, 8}, {7, 8}}, 561},
        {{{3, 2}, {7, 3}, {31, 5}, {254, 8}}, 298},
    };
    for (const auto& c : cases) {
        BitWriter w;
        w.literal('z');
        w.literal('y');
        w.literal('x');
        w.put(1, 1);
        w.put(0, 13);
        for (const auto& [value, bits] : c.ladder) {
            w.put(value, bits);
        }
        const uint32_t tail = 3 + c.length;
        const auto file = plazo_test::makeFile(w.stream(), std::vector<uint8_t>(256, 0), tail);
        std::vector<uint8_t> out(256 + tail);
        ASSERT_EQ(decompress(file, out), static_cast<int64_t>(out.size())) << c.length;
        for (uint32_t i = 0; i < tail; ++i) {
            // The pattern is anchored at the end: the last byte is 'z'.
            const int64_t phase = ((static_cast<int64_t>(i) - tail) % 3 + 3) % 3;
            ASSERT_EQ(out[256 + i], "xyz"[phase]) << "length " << c.length << " at " << i;
        }
    }
}

TEST(Plazo, GreedyCompressedDataRoundTrips) {
    for (size_t n : {256u, 257u, 1000u, 20000u}) {
        const auto data = compressibleText(n);
        const auto file = plazo_test::compress(data);
        if (n > 2000) {
            EXPECT_LT(file.size(), n / 2) << "the test data should really compress";
        }
        std::vector<uint8_t> out(n);
        ASSERT_EQ(decompress(file, out), static_cast<int64_t>(n));
        EXPECT_EQ(out, data);
    }
}

TEST(Plazo, InPlaceDecompressionSucceedsWhileReadsStayAhead) {
    const auto data = compressibleText(20000);
    const auto file = plazo_test::compress(data);
    std::vector<uint8_t> buffer(data.size(), 0);
    uint8_t* in = buffer.data();
    std::memcpy(in, file.data(), file.size());
    VyrPlazoDecoder decoder{};
    ASSERT_EQ(vyrPlazo_Decompress(&decoder, in, static_cast<int64_t>(file.size()), buffer.data(),
                                  static_cast<int64_t>(buffer.size())),
              static_cast<int64_t>(buffer.size()));
    EXPECT_EQ(buffer, data);
}

TEST(Plazo, InPlaceDecompressionFailsWhenWritesWouldOvertakeUnreadInput) {
    // Incompressible start, highly compressible end: decoding begins with the end, so the output races
    // down towards compressed bytes that have not been read yet.
    auto data = randomBytes(256 + 4000, 7);
    data.resize(data.size() + 8000, 0x41);
    const auto file = plazo_test::compress(data);
    ASSERT_LT(file.size(), data.size());
    std::vector<uint8_t> buffer(data.size(), 0);
    uint8_t* in = buffer.data();
    std::memcpy(in, file.data(), file.size());
    VyrPlazoDecoder decoder{};
    EXPECT_EQ(vyrPlazo_Decompress(&decoder, in, static_cast<int64_t>(file.size()), buffer.data(),
                                  static_cast<int64_t>(buffer.size())),
              0);
    // The same file decompresses fine into a separate buffer.
    std::vector<uint8_t> out(data.size());
    EXPECT_EQ(decompress(file, out), static_cast<int64_t>(out.size()));
    EXPECT_EQ(out, data);
}

TEST(Plazo, CorruptInputFailsInsideBounds) {
    const auto data = compressibleText(5000);
    const auto good = plazo_test::compress(data);
    std::vector<uint8_t> out(data.size());

    // A destination that differs from the announced size.
    std::vector<uint8_t> small(data.size() - 1), large(data.size() + 1);
    EXPECT_EQ(decompress(good, small), 0);
    EXPECT_EQ(decompress(good, large), 0);

    // Stream cut short: the tokens run out of real bits before the output is full.
    {
        std::vector<uint8_t> cut(good.begin(), good.begin() + 16);
        cut.insert(cut.end(), good.end() - 256 - 3, good.end());
        EXPECT_EQ(decompress(cut, out), 0);
    }
    // A reference reaching above the end of the output: first token with the largest offset.
    {
        BitWriter w;
        w.put(1, 1);
        w.put(8191, 13);
        w.put(0, 2);
        const auto file = plazo_test::makeFile(w.stream(), std::vector<uint8_t>(256, 0), 3);
        std::vector<uint8_t> o(259);
        EXPECT_EQ(decompress(file, o), 0);
    }
    // A copy longer than the room left.
    {
        BitWriter w;
        w.literal(1);
        w.literal(2);
        w.literal(3);
        w.reference(3, 5);
        const auto file = plazo_test::makeFile(w.stream(), std::vector<uint8_t>(256, 0), 6);
        std::vector<uint8_t> o(262);
        EXPECT_EQ(decompress(file, o), 0);
    }
    // Too short for the raw prefix, null arguments.
    VyrPlazoDecoder decoder{};
    EXPECT_EQ(vyrPlazo_Decompress(&decoder, good.data(), 255, out.data(), static_cast<int64_t>(out.size())),
              0);
    EXPECT_EQ(vyrPlazo_Decompress(nullptr, good.data(), static_cast<int64_t>(good.size()), out.data(),
                                  static_cast<int64_t>(out.size())),
              0);
    EXPECT_EQ(vyrPlazo_Decompress(&decoder, good.data(), static_cast<int64_t>(good.size()), nullptr,
                                  static_cast<int64_t>(out.size())),
              0);

    // Random damage anywhere in the stream: never a crash, either 0 or the full size.
    std::mt19937 rng(5);
    for (int i = 0; i < 200; ++i) {
        auto bad = good;
        bad[16 + rng() % (bad.size() - 16 - 256)] ^= static_cast<uint8_t>(1u << (rng() % 8));
        const int64_t r = decompress(bad, out);
        EXPECT_TRUE(r == 0 || r == static_cast<int64_t>(out.size()));
    }
}

TEST(Plazo, DecompressedSizeAndSignature) {
    uint8_t header[16] = {'V', 'Y', 'R', 'P', 'L', 'A', 'Z', 'O', 0x10, 0x27, 0, 0, 0, 0, 0, 0};
    int64_t size = 0;
    EXPECT_EQ(vyrPlazo_GetDecompressedSize(nullptr, header, 12, &size), 10000 + 256);
    EXPECT_EQ(size, 10256);
    EXPECT_EQ(vyrPlazo_GetDecompressedSize(nullptr, header, 11, &size), -1);
    EXPECT_EQ(size, -1);
    header[11] = 0x80;
    EXPECT_EQ(vyrPlazo_GetDecompressedSize(nullptr, header, 16, nullptr), -1);
    header[11] = 0x7F;
    EXPECT_EQ(vyrPlazo_GetDecompressedSize(nullptr, header, 16, nullptr), 0x7F002710LL + 256);

    EXPECT_EQ(vyrPlazo_IsCompressed(header, 8), 1);
    EXPECT_EQ(vyrPlazo_IsCompressed(header, 7), 0);
    header[7] = 'o';
    EXPECT_EQ(vyrPlazo_IsCompressed(header, 16), 0);
    EXPECT_EQ(vyrPlazo_IsCompressed(nullptr, 16), 0);
}

}  // namespace
