#include "runtime/base/VyrStreamBudget.h"

#include "runtime/base/tests/ErrorCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FakeStream {
    int32_t active = 1;
    int32_t paused = 0;
    int32_t wants = 0;
    float rate = 0;
    uint32_t buffered = 0;
    uint32_t free_space = 0;
    int32_t accept = 1;         // answer of set_read_size
    uint32_t last_request = 0;  // bytes of the last request, 0 when none
    VyrStreamBudgetEntry entry{};
};

FakeStream* fake(void* s) {
    return static_cast<FakeStream*>(s);
}

const VyrStreamBudgetStreamIf kFakeIf = {
    [](void* s) { return fake(s)->active; },
    [](void* s) { return fake(s)->paused; },
    [](void* s) { return fake(s)->wants; },
    [](void* s) { return fake(s)->rate; },
    [](void* s) { return fake(s)->buffered; },
    [](void* s) { return fake(s)->free_space; },
    [](void* s, uint32_t bytes) {
        fake(s)->last_request = bytes;
        return fake(s)->accept;
    },
};

void attach(FakeStream& f) {
    f.entry = {&kFakeIf, &f, nullptr};
}

class StreamBudget : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        for (int i = 0; i < kVyrStreamBudgetNumParams; ++i) {
            saved_[i] = vyrStreamBudget_GetParam(i);
        }
        ASSERT_EQ(vyrStreamBudget_Initialize(work_, sizeof work_), 1);
        ErrorCapture::Clear();
    }
    void TearDown() override {
        while (vyrStreamBudget_IsInitialized() != 0) {
            vyrStreamBudget_Finalize();
        }
        for (int i = 0; i < kVyrStreamBudgetNumParams; ++i) {
            vyrStreamBudget_SetParam(i, &saved_[i]);
        }
        vyrStreamBudget_SetParamIndex(0);
        vyrStreamBudget_ClearMultiStreamOverride();
        vyrStreamBudget_SetSafetyFactor(1.0f);
        CapturingTest::TearDown();
    }

    // M of parameter entry 0: 4 KiB read time + access + multi-stream access.
    static double multiTimeOfEntry0() {
        return static_cast<float>(32768.0 / 80000000.0 + double{0.555f} + double{0.11f});
    }

    alignas(8) uint8_t work_[kVyrStreamBudgetWorkSize]{};
    VyrStreamDeviceParam saved_[kVyrStreamBudgetNumParams]{};
};

TEST(StreamBudgetInit, TooSmallWorkCreatesNothingAndCountingWorks) {
    alignas(8) static uint8_t work[kVyrStreamBudgetWorkSize];
    EXPECT_EQ(vyrStreamBudget_CalculateWorkSize(), 1472u);
    EXPECT_EQ(vyrStreamBudget_Initialize(work, 1471), 0);
    EXPECT_EQ(vyrStreamBudget_IsInitialized(), 0);
    EXPECT_EQ(vyrStreamBudget_Initialize(work, 1472), 1);
    EXPECT_EQ(vyrStreamBudget_Initialize(nullptr, 0), 1) << "later calls only count";
    vyrStreamBudget_Finalize();
    EXPECT_EQ(vyrStreamBudget_IsInitialized(), 1);
    vyrStreamBudget_Finalize();
    EXPECT_EQ(vyrStreamBudget_IsInitialized(), 0);
    VyrStreamBudgetInfo info{};
    EXPECT_EQ(vyrStreamBudget_GetInfo(0, &info), 0) << "no budgets once finalised";
}

TEST_F(StreamBudget, ParameterTableAndDefaults) {
    const VyrStreamDeviceParam p1 = vyrStreamBudget_GetParam(1);
    EXPECT_EQ(p1.unit_size, 1048576);
    EXPECT_FLOAT_EQ(p1.access_time, 0.055f);
    EXPECT_FLOAT_EQ(p1.multi_access_time, 0.011f);
    EXPECT_FLOAT_EQ(p1.single_access_time, 0.025f);
    EXPECT_FLOAT_EQ(p1.bps, 160000000.0f);
    const VyrStreamDeviceParam d = vyrStreamBudget_GetDefaultParam();
    EXPECT_FLOAT_EQ(d.access_time, 0.02f);
    EXPECT_FLOAT_EQ(d.bps, 250000000.0f);
    vyrStreamBudget_Deprecated1();
    EXPECT_FLOAT_EQ(vyrStreamBudget_GetParam(0).bps, 80000000.0f) << "the first deprecated entry only warns";
    vyrStreamBudget_Deprecated2();
    EXPECT_FLOAT_EQ(vyrStreamBudget_GetParam(0).bps, 250000000.0f);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>(2, "W2014080101:This function is deprecated."));
    vyrStreamBudget_SetParamIndex(4);
    EXPECT_EQ(vyrStreamBudget_GetParamIndex(), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2026121710:Invalid parameter."});
}

TEST_F(StreamBudget, LimitAndPrefetchFormulas) {
    const double m = multiTimeOfEntry0();
    const double b = 80000000.0, u = 1048576.0;
    const double want = b * 2147483648.0 / ((8 * u / b + m) * 1 * b + 2147483648.0);
    const float l = vyrStreamBudget_CalculateLimit(80000000.0f, static_cast<float>(m), 1048576, 1);
    EXPECT_NEAR(l, want, want * 1e-6);
    EXPECT_LT(l, 80000000.0f);
    EXPECT_FLOAT_EQ(vyrStreamBudget_CalculateLimit(80000000.0f, 0.5f, 1048576, 0), 80000000.0f);

    // ((n + 1) t B / (B - R) + 8u / B + 0.001) * safety
    EXPECT_NEAR(vyrStreamBudget_CalculatePrefetchTime(1e6f, 0.5e6f, 0.1f, 4096, 1, 1), 0.4 + 0.032768 + 0.001,
                1e-6);
    EXPECT_NEAR(vyrStreamBudget_CalculatePrefetchTime(16e6f, 8e6f, 0.0f, 1048576, 1, 1), 0.525288, 1e-6);
    vyrStreamBudget_SetSafetyFactor(0.5f);
    EXPECT_FLOAT_EQ(vyrStreamBudget_GetSafetyFactor(), 1.0f);
    EXPECT_NEAR(vyrStreamBudget_CalculatePrefetchTime(16e6f, 8e6f, 0.0f, 1048576, 1, 1), 0.525288, 1e-6);
    vyrStreamBudget_SetSafetyFactor(2.0f);
    EXPECT_NEAR(vyrStreamBudget_CalculatePrefetchTime(16e6f, 8e6f, 0.0f, 1048576, 1, 1), 2 * 0.525288, 1e-6);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(StreamBudget, AccessTimesOfOneAndOfSeveralStreams) {
    const VyrStreamDeviceParam p{1048576, 0.5f, 0.25f, 0.125f, 32768.0f, 1.0f};  // 4 KiB take one second
    EXPECT_FLOAT_EQ(vyrStreamBudget_GetAccessTimeSingle(&p), 0.125f + 0.5f + 1.0f + 1.0f);
    EXPECT_FLOAT_EQ(vyrStreamBudget_GetAccessTimeMulti(&p), 0.5f + 0.25f + 1.0f + 1.0f);
    vyrStreamBudget_SetMultiStreamOverride(2.0f);
    EXPECT_FLOAT_EQ(vyrStreamBudget_GetAccessTimeMulti(&p), 0.5f + 2.0f + 1.0f + 1.0f);
    EXPECT_FLOAT_EQ(vyrStreamBudget_GetAccessTimeSingle(&p), 0.125f + 0.5f + 1.0f + 1.0f) << "no override";
    vyrStreamBudget_ClearMultiStreamOverride();
    EXPECT_TRUE(ErrorCapture::Take().empty());
    EXPECT_EQ(vyrStreamBudget_GetAccessTimeSingle(nullptr), 0.0f);
    EXPECT_EQ(vyrStreamBudget_GetAccessTimeMulti(nullptr), 0.0f);
    EXPECT_EQ(ErrorCapture::Take().size(), 2u);
}

TEST_F(StreamBudget, TooHighRateIsReportedAtTheRequestedLevel) {
    const float l = vyrStreamBudget_CalculateLimit(1e6f, 0.1f, 4096, 2);
    const std::string limit = std::to_string(static_cast<uint32_t>(l));
    EXPECT_EQ(vyrStreamBudget_CalculatePrefetchTime(1e6f, l * 1.01f, 0.1f, 4096, 2, 1), -1.0f);
    EXPECT_EQ(vyrStreamBudget_CalculatePrefetchTime(1e6f, l * 1.01f, 0.1f, 4096, 2, 0), -1.0f);
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_WARNING), 1u);
    EXPECT_EQ(
        ErrorCapture::Take(),
        (std::vector<std::string>{
            "E2010052705:too high bit-rate. (Decrease max_bps of VyrVeskKvatConfig under " + limit + ".)",
            "W2021120700:Too high streaming bit-rate. (Limit total BPS is " + limit + ")"}));
    // With no stream the limit is the throughput itself, and a rate equal to it cannot be buffered either.
    EXPECT_EQ(vyrStreamBudget_CalculatePrefetchTime(1e6f, 1e6f, 0.1f, 4096, 0, 1), -1.0f);
    EXPECT_EQ(vyrStreamBudget_CalculatePrefetchTime(0.0f, 1.0f, 0.1f, 4096, 0, 1), -1.0f);
}

TEST_F(StreamBudget, GetPrefetchTimeUsesCurrentEntryOverrideAndMinimum) {
    vyrStreamBudget_SetParamIndex(2);  // B = 16e6, no access times
    EXPECT_NEAR(vyrStreamBudget_GetPrefetchTime(8e6f, 1), 2 * (32768.0 / 16e6) * 2 + 0.524288 + 0.001, 1e-6);
    vyrStreamBudget_SetMultiStreamOverride(0.25f);
    EXPECT_NEAR(vyrStreamBudget_GetPrefetchTime(8e6f, 1), 2 * (32768.0 / 16e6 + 0.25) * 2 + 0.524288 + 0.001,
                1e-5);
    vyrStreamBudget_ClearMultiStreamOverride();
    vyrStreamBudget_SetMinimumPrefetchTime(2, 5.0f);
    EXPECT_FLOAT_EQ(vyrStreamBudget_GetPrefetchTime(8e6f, 1), 5.0f);
    vyrStreamBudget_SetMinimumPrefetchTime(2, -1.0f);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2020061090B:Invalid parameter."});
    EXPECT_LT(vyrStreamBudget_GetPrefetchTime(8e6f, 1), 1.0f) << "a negative minimum acts as 0";
}

TEST_F(StreamBudget, AddChangeRemoveKeepTheTotalAndRefuseTooMuch) {
    const float l1 =
        vyrStreamBudget_CalculateLimit(80000000.0f, static_cast<float>(multiTimeOfEntry0()), 1048576, 1);
    FakeStream a;
    attach(a);
    a.rate = 1000000.0f;
    ASSERT_EQ(vyrStreamBudget_AddStream(&a.entry, 3), 1);
    EXPECT_TRUE(ErrorCapture::Take().empty());

    // A stream whose rate alone exceeds the limit is refused, and the total stays.
    EXPECT_EQ(vyrStreamBudget_ChangeRate(3, 1000000.0f, l1 * 1.01f), 0);
    EXPECT_EQ(
        ErrorCapture::Take(),
        std::vector<std::string>{"E10092103B:too high streaming bit-rate. (limit total bps is " +
                                 std::to_string(static_cast<uint32_t>(l1)) + ". cannot start streaming)"});
    VyrStreamBudgetInfo info{};
    ASSERT_EQ(vyrStreamBudget_GetInfo(3, &info), 1);
    EXPECT_EQ(info.num_streams, 1u);
    EXPECT_FLOAT_EQ(info.rate_sum, 1000000.0f);
    EXPECT_EQ(vyrStreamBudget_ChangeRate(3, 1000000.0f, 2000000.0f), 1);
    a.rate = 2000000.0f;

    // A second stream that pushes the total over the two-stream limit is accepted with two warnings.
    const float l2 =
        vyrStreamBudget_CalculateLimit(80000000.0f, static_cast<float>(multiTimeOfEntry0()), 1048576, 2);
    FakeStream b;
    attach(b);
    b.rate = l2;
    ASSERT_EQ(vyrStreamBudget_AddStream(&b.entry, 3), 1);
    const float sum = 2000000.0f + l2;
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{"W2014080102:Too high streaming bit-rate. (Limit total BPS is " +
                                            std::to_string(static_cast<uint32_t>(l2)) + ")",
                                        "W2014080103:Start streaming BPS is " +
                                            std::to_string(static_cast<uint32_t>(l2)) +
                                            ". Total BPS before playback begins is " +
                                            std::to_string(static_cast<uint32_t>(sum)) + "."}));

    vyrStreamBudget_RemoveStream(&b.entry, 3);
    vyrStreamBudget_RemoveStream(&b.entry, 3);  // not registered any more
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2026121711:Invalid parameter."});
    ASSERT_EQ(vyrStreamBudget_GetInfo(3, &info), 1);
    EXPECT_EQ(info.num_streams, 1u);
    EXPECT_FLOAT_EQ(info.rate_sum, 2000000.0f);
    vyrStreamBudget_RemoveStream(&a.entry, 3);
    ASSERT_EQ(vyrStreamBudget_GetInfo(3, &info), 1);
    EXPECT_EQ(info.num_streams, 0u);
    EXPECT_EQ(info.rate_sum, 0.0f);

    EXPECT_EQ(vyrStreamBudget_AddStream(&a.entry, 8), 0);
    EXPECT_EQ(vyrStreamBudget_AddStream(nullptr, 0), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{"E2026121710:Invalid parameter.", "E2026121711:Invalid parameter."}));
}

TEST_F(StreamBudget, UpdateComputesPrefetchTimeFromBufferedData) {
    // Entry 0 device: B = 80e6; one stream uses S, the single-stream time.
    FakeStream a;
    attach(a);
    a.rate = 1000000.0f;
    a.buffered = 4000000;  // 0.4 s of the device's time
    a.accept = 0;          // no read starts: only the time matters here
    ASSERT_EQ(vyrStreamBudget_AddStream(&a.entry, 0), 1);
    vyrStreamBudget_Update(0);
    const double s = 0.25 + 0.555 + 32768.0 / 80e6;
    const double c = vyrStreamBudget_CalculatePrefetchTime(80e6f, 1e6f, static_cast<float>(s), 1048576, 1, 0);
    const double d = 4000000.0 * 8 / 80e6 + 2 * s;
    EXPECT_NEAR(vyrStreamBudget_GetCurrentPrefetchTime(0), std::max(c, d), 1e-5);
    vyrStreamBudget_SetMinimumPrefetchTime(0, 30.0f);
    vyrStreamBudget_Update(0);
    EXPECT_FLOAT_EQ(vyrStreamBudget_GetCurrentPrefetchTime(0), 30.0f);
    vyrStreamBudget_RemoveStream(&a.entry, 0);
    vyrStreamBudget_Update(0);
    EXPECT_EQ(vyrStreamBudget_GetCurrentPrefetchTime(0), 0.0f);
}

TEST_F(StreamBudget, UpdateHandsOutOneReadInPriorityOrder) {
    // Device 5 with cheap parameters: prefetch time about 0.05 s.
    VyrStreamDeviceParam fast = {65536, 0.01f, 0.01f, 0.01f, 100000000.0f, 0.0f};
    vyrStreamBudget_Finalize();
    vyrStreamBudget_SetParam(0, &fast);
    ASSERT_EQ(vyrStreamBudget_Initialize(work_, sizeof work_), 1);

    FakeStream full, starting, asking;
    for (FakeStream* f : {&full, &starting, &asking}) {
        attach(*f);
        f->rate = 800000.0f;        // 100 KB/s
        f->buffered = 10 * 100000;  // 10 s ahead: never short
        f->free_space = 1000;
        ASSERT_EQ(vyrStreamBudget_AddStream(&f->entry, 5), 1);
    }
    starting.paused = 1;
    asking.wants = 1;

    vyrStreamBudget_Update(5);
    EXPECT_EQ(full.last_request, 0u);
    EXPECT_EQ(starting.last_request, 32768u) << "active and not reading comes before asking; at least 32 KiB";
    EXPECT_EQ(asking.last_request, 0u);

    // The starting stream refuses: the asking one is next; its free space exceeds the wish, so it gets all.
    starting.accept = 0;
    starting.last_request = 0;
    asking.free_space = 10000000;
    vyrStreamBudget_Update(5);
    EXPECT_EQ(asking.last_request, 10000000u);

    // A stream that runs short goes first.
    full.buffered = 100;
    asking.last_request = 0;
    vyrStreamBudget_Update(5);
    EXPECT_EQ(full.last_request, 32768u);
    EXPECT_EQ(asking.last_request, 0u);

    // Nobody short, nobody starting or asking: the favoured stream (the last one served) is asked again.
    full.buffered = 10 * 100000;
    full.last_request = 0;
    starting.paused = 0;
    asking.wants = 0;
    vyrStreamBudget_Update(5);
    EXPECT_EQ(full.last_request, 32768u);

    // Disabled: no requests at all.
    full.last_request = 0;
    vyrStreamBudget_SetEnabled(5, 0);
    vyrStreamBudget_Update(5);
    EXPECT_EQ(full.last_request, 0u);
    for (FakeStream* f : {&full, &starting, &asking}) {
        vyrStreamBudget_RemoveStream(&f->entry, 5);
    }
}

}  // namespace
