#include "runtime/codecs/format/VyrZqvFormat.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct CoefficientCase {
    int32_t rate;
    int16_t k1;
    int16_t k2;
};

TEST(ZqvFormat, CoefficientsOfTheFixedCutoff) {
    const CoefficientCase cases[] = {{44100, 7334, -3283}, {48000, 7400, -3342}, {32000, 7034, -3020}};
    for (const auto& c : cases) {
        const VyrZqvCoefficients k = vyrZqvFormat_CalcCoefficients(kVyrZqvCutoffHz, c.rate);
        EXPECT_EQ(k.k1, c.k1) << c.rate;
        EXPECT_EQ(k.k2, c.k2) << c.rate;
    }
}

TEST(ZqvFormat, CoefficientsWithoutARateAreZero) {
    for (int32_t rate : {0, -44100}) {
        const VyrZqvCoefficients k = vyrZqvFormat_CalcCoefficients(kVyrZqvCutoffHz, rate);
        EXPECT_EQ(k.k1, 0) << rate;
        EXPECT_EQ(k.k2, 0) << rate;
    }
}

TEST(ZqvFormat, KeyZeroIsNoKey) {
    const VyrZqvKeyTriple t = vyrZqvFormat_SplitKey(0);
    EXPECT_EQ(t.start, 0);
    EXPECT_EQ(t.multiplier, 0);
    EXPECT_EQ(t.increment, 0);
}

TEST(ZqvFormat, KeySplitTakesTheThreeFieldsOfKeyMinusOne) {
    // k = key - 1 with start 0x5A5A, multiplier field 0x1234, increment field 0x2BCD.
    const uint64_t k = (uint64_t{0x5A5A} << 27) | (uint64_t{0x1234} << 14) | 0x2BCD;
    const VyrZqvKeyTriple t = vyrZqvFormat_SplitKey(k + 1);
    EXPECT_EQ(t.start, 0x5A5A);
    EXPECT_EQ(t.multiplier, (0x1234 << 2) | 1);
    EXPECT_EQ(t.increment, (0x2BCD << 1) | 1);
    // Bits above 41 take no part.
    const VyrZqvKeyTriple high = vyrZqvFormat_SplitKey((k | (uint64_t{0xFFFF} << 48)) + 1);
    EXPECT_EQ(high.start, t.start);
    EXPECT_EQ(high.multiplier, t.multiplier);
    EXPECT_EQ(high.increment, t.increment);
}

TEST(ZqvFormat, EveryRealKeyGivesAnOddFifteenBitMultiplierAndIncrement) {
    for (uint64_t key : {uint64_t{1}, uint64_t{2}, uint64_t{0xFFFFFFFFFFFFFFFF}, uint64_t{123456789},
                         uint64_t{1} << 41, (uint64_t{1} << 42) + 1}) {
        const VyrZqvKeyTriple t = vyrZqvFormat_SplitKey(key);
        EXPECT_EQ(t.multiplier & 1, 1) << key;
        EXPECT_EQ(t.increment & 1, 1) << key;
        EXPECT_LE(t.start, 0x7FFF);
        EXPECT_LE(t.multiplier, 0x7FFF);
        EXPECT_LE(t.increment, 0x7FFF);
    }
}

TEST(ZqvFormat, KeyStreamOfAnOddPairRunsThroughAllStates) {
    // a = 1 (mod 4) and c odd give the full period 2^15, so no mask repeats early.
    const VyrZqvKeyTriple t = vyrZqvFormat_SplitKey(0x0123456789ABULL);
    std::set<uint16_t> seen;
    uint16_t s = t.start;
    for (int i = 0; i < 0x8000; ++i) {
        seen.insert(s);
        s = vyrZqvFormat_NextKeyState(s, t.multiplier, t.increment);
    }
    EXPECT_EQ(seen.size(), 0x8000u);
    EXPECT_EQ(s, t.start);
}

TEST(ZqvFormat, AdvancingTheKeyStreamEqualsStepping) {
    const VyrZqvKeyTriple t = vyrZqvFormat_SplitKey(987654321987ULL);
    uint16_t s = t.start;
    for (uint64_t steps = 0; steps < 70000; ++steps) {
        if (steps % 997 == 0 || steps < 40) {
            ASSERT_EQ(vyrZqvFormat_AdvanceKeyState(t.start, t.multiplier, t.increment, steps), s) << steps;
        }
        s = vyrZqvFormat_NextKeyState(s, t.multiplier, t.increment);
    }
    // The built-in stream of unkeyed data stays at 0 however far it goes.
    EXPECT_EQ(vyrZqvFormat_AdvanceKeyState(0, 1, 0, 123456789), 0);
}

TEST(ZqvFormat, HistoryAreaHoldsAtLeastTwoChannels) {
    EXPECT_EQ(vyrZqvFormat_HistoryEnd(1), 32);
    EXPECT_EQ(vyrZqvFormat_HistoryEnd(2), 32);
    EXPECT_EQ(vyrZqvFormat_HistoryEnd(6), 48);
}

TEST(ZqvFormat, BigEndianHelpersRoundTrip) {
    uint8_t b[4] = {};
    vyrZqvFormat_Write32(b, 0x0000AC44);
    EXPECT_EQ(b[2], 0xAC);
    EXPECT_EQ(b[3], 0x44);
    EXPECT_EQ(vyrZqvFormat_Read32(b), 0xAC44u);
    vyrZqvFormat_Write16(b, 0x8001);
    EXPECT_EQ(b[0], 0x80);
    EXPECT_EQ(vyrZqvFormat_Read16(b), 0x8001);
}

}  // namespace
