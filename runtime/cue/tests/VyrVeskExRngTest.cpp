#include "runtime/cue/VyrVeskExRng.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "runtime/base/tests/ErrorCapture.h"

namespace {

class RngTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        vyrVeskExRng_SetInterface(nullptr);
    }
    VyrVeskExRngHn make(std::vector<uint8_t>& work) {
        work.assign(static_cast<size_t>(vyrVeskExRng_CalculateWorkSize()), 0);
        return vyrVeskExRng_Create(work.data(), static_cast<int32_t>(work.size()));
    }
};

TEST_F(RngTest, SeedZeroDrawsThePublishedSequence) {
    std::vector<uint8_t> work;
    VyrVeskExRngHn rng = make(work);
    ASSERT_NE(rng, nullptr);
    vyrVeskExRng_SetSeed(rng, 0);
    EXPECT_EQ(vyrVeskExPlayer_Random(rng, INT_MIN, INT_MAX), static_cast<int32_t>(1900725608u));
    EXPECT_EQ(vyrVeskExPlayer_Random(rng, INT_MIN, INT_MAX), static_cast<int32_t>(1900725064u));
    EXPECT_EQ(vyrVeskExPlayer_Random(rng, INT_MIN, INT_MAX), static_cast<int32_t>(559296695u));
    // The same draws through the range a new player seeds with.
    vyrVeskExRng_SetSeed(rng, 0);
    EXPECT_EQ(vyrVeskExPlayer_Random(rng, 0, 0x7FFFFFFF), 1900725608);
}

TEST_F(RngTest, FullRangeGivesTheRawDrawInsteadOfDividingByZero) {
    std::vector<uint8_t> work;
    VyrVeskExRngHn rng = make(work);
    vyrVeskExRng_SetSeed(rng, 12345);
    std::vector<int32_t> raw;
    for (int i = 0; i < 100; ++i) {
        raw.push_back(vyrVeskExPlayer_Random(rng, INT_MIN, INT_MAX));
    }
    vyrVeskExRng_SetSeed(rng, 12345);
    for (int i = 0; i < 100; ++i) {
        // Over [0, 2^31 - 1] the draw is the raw value modulo 2^31: the same low 31 bits.
        EXPECT_EQ(vyrVeskExPlayer_Random(rng, 0, INT_MAX), raw[i] & INT_MAX) << i;
    }
}

TEST_F(RngTest, RangesOfTheDefaultGenerator) {
    std::vector<uint8_t> work;
    VyrVeskExRngHn rng = make(work);
    EXPECT_EQ(vyrVeskExPlayer_Random(rng, 5, 5), 5);
    EXPECT_EQ(vyrVeskExPlayer_Random(rng, 10, 3), 10);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = vyrVeskExPlayer_Random(rng, 0, 9);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u);
    for (int i = 0; i < 200; ++i) {
        const int32_t v = vyrVeskExPlayer_Random(rng, -3, 2);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 2);
    }
}

TEST_F(RngTest, TwoGeneratorsSeededAlikeGiveTheSameSequence) {
    std::vector<uint8_t> a_work;
    std::vector<uint8_t> b_work;
    VyrVeskExRngHn a = make(a_work);
    VyrVeskExRngHn b = make(b_work);
    vyrVeskExRng_SetSeed(a, 0);
    vyrVeskExRng_SetSeed(b, 0);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(vyrVeskExPlayer_Random(a, 0, 1000), vyrVeskExPlayer_Random(b, 0, 1000));
    }
    EXPECT_EQ(vyrVeskExRng_CalculateWorkSize(), 24);
    EXPECT_EQ(vyrVeskExRng_Create(a_work.data() + 1, 16), nullptr) << "16 bytes do not hold an aligned state";
}

// A counter in place of the default makes every draw predictable.
int32_t g_counter = 0;
int32_t counterWorkSize() {
    return 4;
}
VyrVeskExRngHn counterCreate(void* work, int32_t) {
    return static_cast<VyrVeskExRngHn>(work);
}
int32_t counterGenerate(VyrVeskExRngHn, int32_t min, int32_t max) {
    return min + (g_counter++ % (max - min + 1));
}

TEST_F(RngTest, AReplacedInterfaceIsUsedAndItsEmptySlotsReport) {
    const VyrVeskExRngInterface counter = {counterWorkSize, counterCreate, nullptr, counterGenerate, nullptr};
    vyrVeskExRng_SetInterface(&counter);
    g_counter = 0;
    uint8_t work[4];
    VyrVeskExRngHn rng = vyrVeskExRng_Create(work, 4);
    EXPECT_EQ(vyrVeskExPlayer_Random(rng, 0, 2), 0);
    EXPECT_EQ(vyrVeskExPlayer_Random(rng, 0, 2), 1);
    EXPECT_EQ(vyrVeskExPlayer_Random(rng, 0, 2), 2);
    EXPECT_EQ(vyrVeskExPlayer_Random(rng, 0, 2), 0);
    vyrVeskExRng_SetSeed(rng, 1);
    vyrVeskExRng_Destroy(rng);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2011020404:Function not implemented.",
                                                              "E2011020402:Function not implemented."}));
    const VyrVeskExRngInterface empty = {};
    vyrVeskExRng_SetInterface(&empty);
    EXPECT_EQ(vyrVeskExRng_CalculateWorkSize(), -1);
    EXPECT_EQ(vyrVeskExRng_Create(work, 4), nullptr);
    EXPECT_EQ(vyrVeskExPlayer_Random(rng, 0, 2), -1);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2011020400:Function not implemented.",
                                                              "E2011020413:Function not implemented.",
                                                              "E2011020403:Function not implemented."}));
}

}  // namespace
