#include <gtest/gtest.h>

#include <cmath>

#include "audio_support/streaming/PrefetchTime.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

class PrefetchTimeTest : public ::testing::Test {
protected:
    void SetUp() override { ErrorCapture::Install(); }
    void TearDown() override { ErrorCapture::Uninstall(); }
};

// ((n + 1) t R / (R - B) + 8 U / R + 0.001), margin 1.
double formula(double r, double b, double t, double unit, int32_t n) {
    return (n + 1) * t * r / (r - b) + unit * 8.0 / r + 0.001;
}

TEST_F(PrefetchTimeTest, OneStreamUsesTheSingleStreamAccessTime) {
    const auto [computed, time] = CalculatePrefetchTime(kStreamDeviceIPhone, 1, 1e6f);
    EXPECT_EQ(computed, 1);
    const double t = 32768.0 / 5e7;
    EXPECT_NEAR(time, formula(5e7, 1e6, t, 1048576, 1), 1e-6);
    EXPECT_NEAR(time, 0.1701, 1e-4);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(PrefetchTimeTest, SeveralStreamsUseTheMultiStreamAccessTime) {
    for (const uint32_t kind : {kStreamDevicePc, kStreamDeviceXboxOne}) {
        const auto [computed, time] = CalculatePrefetchTime(kind, 4, 2e6f);
        EXPECT_EQ(computed, 1);
        const double t = double{0.555f} + double{0.11f} + 32768.0 / 8e7;
        EXPECT_NEAR(time, formula(8e7, 2e6, t, 1048576, 4), 1e-4) << kind;
    }
    const auto [computed, time] = CalculatePrefetchTime(kStreamDevicePs4, 1, 2e6f);
    EXPECT_EQ(computed, 1);
    const double t = double{0.6f} + double{0.05f} + double{0.01f} + 32768.0 / 8.8e7;
    EXPECT_NEAR(time, formula(8.8e7, 2e6, t, 1048576, 1), 1e-4);
}

TEST_F(PrefetchTimeTest, NothingIsComputedWithoutARecordAStreamOrARate) {
    struct Case {
        uint32_t kind;
        int32_t streams;
        float rate;
    };
    for (const Case& k : {Case{0, 1, 1e6f}, Case{2, 1, 1e6f}, Case{16, 1, 1e6f}, Case{12, 0, 1e6f}, Case{12, -2, 1e6f},
                          Case{12, 1, 0.0f}, Case{12, 1, -5.0f}, Case{12, 1, std::nanf("")}}) {
        const auto [computed, time] = CalculatePrefetchTime(k.kind, k.streams, k.rate);
        EXPECT_EQ(computed, 0) << k.kind << " " << k.streams << " " << k.rate;
        EXPECT_EQ(time, 0.0f);
    }
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(PrefetchTimeTest, RatesAboveTheLimitAreRefusedWithoutAWarning) {
    const float limit = vyrStreamBudget_CalculateLimit(5e7f, static_cast<float>(32768.0 / 5e7), 1048576, 1);
    EXPECT_EQ(CalculatePrefetchTime(kStreamDeviceIPhone, 1, limit * 1.001f).first, 0);
    EXPECT_EQ(CalculatePrefetchTime(kStreamDeviceIPhone, 1, limit * 0.999f).first, 1);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(PrefetchTimeTest, RecordsCanBeReadReplacedAndReset) {
    StreamDeviceParam saved{};
    ASSERT_TRUE(GetStreamDeviceParam(kStreamDeviceIPhone, 0, &saved));
    EXPECT_FLOAT_EQ(saved.bps, 5e7f);
    StreamDeviceParam p{};
    EXPECT_FALSE(GetStreamDeviceParam(kStreamDeviceIPhone, 1, &p));
    EXPECT_FALSE(GetStreamDeviceParam(2, 0, &p));
    StreamDeviceParam faster = saved;
    faster.bps = 1e9f;
    ASSERT_TRUE(SetStreamDeviceParam(kStreamDeviceIPhone, 0, faster));
    EXPECT_LT(CalculatePrefetchTime(kStreamDeviceIPhone, 1, 1e6f).second, 0.02f);
    ASSERT_TRUE(ResetStreamDeviceParam(kStreamDeviceIPhone));
    ASSERT_TRUE(GetStreamDeviceParam(kStreamDeviceIPhone, 0, &p));
    EXPECT_FLOAT_EQ(p.bps, vyrStreamBudget_GetDefaultParam().bps);
    EXPECT_FALSE(ResetStreamDeviceParam(kStreamDeviceXboxOne));
    EXPECT_FALSE(ResetStreamDeviceParam(kStreamDeviceSwitch));
    EXPECT_FALSE(SetStreamDeviceParam(7, 0, faster));
    ASSERT_TRUE(SetStreamDeviceParam(kStreamDeviceIPhone, 0, saved));
}

}  // namespace
