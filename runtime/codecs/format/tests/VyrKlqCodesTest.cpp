#include "runtime/codecs/format/VyrKlqCodes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::string bitsOf(const VyrKlqCode& c) {
    std::string s;
    for (int i = c.length - 1; i >= 0; --i) {
        s += ((c.bits >> i) & 1) != 0 ? '1' : '0';
    }
    return s;
}

}  // namespace

TEST(VyrKlqCodes, PrefixCodesAsTheFormatGivesThem) {
    struct Row {
        int r, v;
        const char* code;
    };
    const Row rows[] = {{1, -1, "11"},  {1, 0, "0"},     {2, 2, "110"},   {3, -1, "011"}, {4, -4, "1111"},
                        {4, 4, "1110"}, {5, 3, "1010"},  {6, -2, "0111"}, {6, 2, "0110"}, {7, -1, "0011"},
                        {7, 0, "000"},  {7, 7, "1110"}};
    for (const Row& row : rows) {
        EXPECT_EQ(bitsOf(kVyrKlqValueCodes.encode[row.r][row.v + 7]), row.code) << row.r << " " << row.v;
    }
}

TEST(VyrKlqCodes, EveryValueOfEveryResolutionRoundTripsAtItsCountedLength) {
    for (int r = 0; r <= 15; ++r) {
        const int n = vyrKlqFormat_MaxMagnitude(r);
        std::vector<uint8_t> buffer(8192, 0);
        VyrBitWriter w(buffer.data(), buffer.size());
        size_t expected = 0;
        for (int q = -n; q <= n; ++q) {
            vyrKlqCodes_WriteValue(w, r, q);
            expected += vyrKlqCodes_ValueBits(r, q);
            ASSERT_EQ(w.position, expected) << "r " << r << " q " << q;
        }
        VyrBitReader rd(buffer.data(), buffer.size());
        for (int q = -n; q <= n; ++q) {
            ASSERT_EQ(vyrKlqCodes_ReadValue(rd, r), q) << "r " << r;
        }
        EXPECT_EQ(rd.position, expected);
    }
    EXPECT_EQ(vyrKlqFormat_MaxMagnitude(8), 15);
    EXPECT_EQ(vyrKlqFormat_MaxMagnitude(15), 2047);
    EXPECT_EQ(vyrKlqCodes_ValueBits(8, 0), 4u);  // zero drops the sign bit
    EXPECT_EQ(vyrKlqCodes_ValueBits(8, -3), 5u);
}

TEST(VyrKlqCodes, ScaleBlocksRoundTripAtEveryWidthAndTheChoiceIsCheapest) {
    std::mt19937 rng(5);
    for (int trial = 0; trial < 200; ++trial) {
        const int count = 1 + static_cast<int>(rng() % 128);
        std::vector<uint8_t> v(count);
        int x = static_cast<int>(rng() % 64);
        for (auto& s : v) {
            x += static_cast<int>(rng() % 7) - 3;
            if (rng() % 10 == 0) {
                x = static_cast<int>(rng() % 64);
            }
            x = x < 0 ? 0 : (x > 63 ? 63 : x);
            s = static_cast<uint8_t>(x);
        }
        uint32_t best = 0;
        const int chosen = vyrKlqCodes_ChooseScaleWidth(v.data(), count, &best);
        for (int width = 1; width <= 6; ++width) {
            std::vector<uint8_t> buffer(256, 0);
            VyrBitWriter w(buffer.data(), buffer.size());
            vyrKlqCodes_WriteScaleBlock(w, v.data(), count, width);
            EXPECT_EQ(w.position, vyrKlqCodes_ScaleBlockBits(v.data(), count, width));
            VyrBitReader r(buffer.data(), buffer.size());
            std::vector<uint8_t> back(count);
            vyrKlqCodes_ReadScaleBlock(r, back.data(), count);
            ASSERT_EQ(back, v) << "width " << width;
            EXPECT_LE(best, vyrKlqCodes_ScaleBlockBits(v.data(), count, width));
        }
        EXPECT_EQ(best, vyrKlqCodes_ScaleBlockBits(v.data(), count, chosen));
    }
    const uint8_t zeros[5] = {};
    uint32_t bits = 0;
    EXPECT_EQ(vyrKlqCodes_ChooseScaleWidth(zeros, 5, &bits), 0);
    EXPECT_EQ(bits, 3u);
}

TEST(VyrKlqCodes, IntensityBlocksRoundTripAndAllCentredIsOneCode) {
    const uint8_t cases[][8] = {{7, 7, 7, 7, 7, 7, 7, 7},   {0, 0, 0, 0, 0, 0, 0, 1},
                                {14, 13, 12, 11, 10, 9, 8, 7}, {0, 14, 0, 14, 0, 14, 0, 14},
                                {3, 4, 6, 9, 9, 5, 2, 0},     {7, 7, 7, 7, 7, 7, 7, 6}};
    for (const auto& values : cases) {
        uint32_t best = 0;
        const int chosen = vyrKlqCodes_ChooseIntensityMode(values, &best);
        for (int mode = chosen < 0 ? -1 : 0; mode <= 3; ++mode) {
            uint8_t buffer[16] = {};
            VyrBitWriter w(buffer, sizeof buffer);
            vyrKlqCodes_WriteIntensityBlock(w, values, mode);
            EXPECT_EQ(w.position, vyrKlqCodes_IntensityBlockBits(values, mode));
            VyrBitReader r(buffer, sizeof buffer);
            uint8_t back[8] = {};
            vyrKlqCodes_ReadIntensityBlock(r, back);
            for (int i = 0; i < 8; ++i) {
                ASSERT_EQ(back[i], values[i]) << "mode " << mode;
            }
            if (mode >= 0) {
                EXPECT_LE(best, vyrKlqCodes_IntensityBlockBits(values, mode));
            }
        }
    }
    uint32_t bits = 0;
    EXPECT_EQ(vyrKlqCodes_ChooseIntensityMode(cases[0], &bits), -1);
    EXPECT_EQ(bits, 4u);
    EXPECT_EQ(vyrKlqCodes_IntensityBlockBits(cases[1], 3), 34u);
}
