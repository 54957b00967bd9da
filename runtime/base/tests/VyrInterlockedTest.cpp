#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "runtime/base/VyrInterlocked.h"

namespace {

TEST(Interlocked, CompareExchangeStoresOnlyOnMatchAndReportsTheObservedValue) {
    int32_t word = 5;
    int32_t expected = 4;
    EXPECT_EQ(vyrInterlocked_CompareExchange32(&word, &expected, 9), 0);
    EXPECT_EQ(word, 5);
    EXPECT_EQ(expected, 5);
    EXPECT_EQ(vyrInterlocked_CompareExchange32(&word, &expected, 9), 1);
    EXPECT_EQ(word, 9);
}

TEST(Interlocked, ReadModifyWriteOperationsReturnThePreviousValue) {
    int32_t word = 0x0F;
    EXPECT_EQ(vyrInterlocked_FetchAdd32(&word, 1), 0x0F);
    EXPECT_EQ(vyrInterlocked_FetchSub32(&word, 2), 0x10);
    EXPECT_EQ(vyrInterlocked_FetchOr32(&word, 0x30), 0x0E);
    EXPECT_EQ(vyrInterlocked_FetchAnd32(&word, 0x32), 0x3E);
    EXPECT_EQ(vyrInterlocked_FetchXor32(&word, 0x03), 0x32);
    EXPECT_EQ(vyrInterlocked_Read32(&word), 0x31);
    EXPECT_EQ(vyrInterlocked_Exchange32(&word, 7), 0x31);
    EXPECT_EQ(vyrInterlocked_Set32(&word), 7);
    EXPECT_EQ(vyrInterlocked_Set32(&word), 1);  // a try-lock: 1 means it was taken
    EXPECT_EQ(vyrInterlocked_Clear32(&word), 1);
    vyrInterlocked_Store32(&word, -3);
    EXPECT_EQ(word, -3);
    int64_t wide = 1LL << 40;
    EXPECT_EQ(vyrInterlocked_FetchAdd64(&wide, 1), 1LL << 40);
    EXPECT_EQ(vyrInterlocked_Read64(&wide), (1LL << 40) + 1);
}

TEST(Interlocked, TryLockAndCounterHoldUnderContention) {
    int32_t lock = 0;
    int32_t counter = 0;
    long protected_value = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                vyrInterlocked_FetchAdd32(&counter, 1);
                while (vyrInterlocked_Set32(&lock) == 1) {
                }
                protected_value = protected_value + 1;
                vyrInterlocked_Store32(&lock, 0);
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(counter, 80000);
    EXPECT_EQ(protected_value, 80000);
}

}  // namespace
