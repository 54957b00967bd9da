#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/base/VyrTimer.h"

namespace {

TEST(Timer, MillisecondsFollowTheMonotonicCounter) {
    vyrTimer_Initialize();
    EXPECT_EQ(vyrTimer_GetFrequency(), 1000000000);
    const int64_t c0 = vyrTimer_GetCount();
    const int64_t m0 = vyrTimer_GetTimeMilli();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const int64_t c1 = vyrTimer_GetCount();
    const int64_t m1 = vyrTimer_GetTimeMilli();
    EXPECT_GE(m1 - m0, 29);
    EXPECT_LT(m1 - m0, 2000);
    EXPECT_GE(vyrTimer_GetCountDifference(c0, c1), 30 * 1000000LL);
    EXPECT_EQ(vyrTimer_GetTimeMilli() / 1000, vyrTimer_GetTimeMicro() / 1000000);
    vyrTimer_Finalize();
    vyrTimer_Finalize();  // one too many: stays at 0 without harm
}

TEST(Timer, ThirtyTwoBitDifferenceWraps) {
    EXPECT_EQ(vyrTimer_GetCountDifference32(0xFFFFFFF0u, 0x10u), 0x20u);
    EXPECT_EQ(vyrTimer_GetCountDifference(-5, 5), 10);
    EXPECT_STREQ(vyrTimer_GetVersionText(), "1.4.19");
}

#if defined(__x86_64__) || defined(__i386__)
TEST(Fpu, FlushToZeroIsOnBetweenEnterAndRestore) {
    volatile float tiny = 1e-38f;
    volatile float scale = 1e-3f;
    uint32_t saved = 0;
    vyrFpu_EnterFlushToZero(&saved);
    const float flushed = tiny * scale;
    vyrFpu_Restore(&saved);
    const float kept = tiny * scale;
    EXPECT_EQ(flushed, 0.0f);
    EXPECT_GT(kept, 0.0f);
    EXPECT_EQ(saved & 0x8000u, 0u);  // the saved word is the state before
}
#endif

}  // namespace
