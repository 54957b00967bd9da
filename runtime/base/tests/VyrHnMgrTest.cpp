#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "runtime/base/VyrHnMgr.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

using Reports = std::vector<std::string>;

class HnMgrTest : public CapturingTest {
protected:
    VyrHnMgrHn make(uint32_t item_size, uint32_t capacity, bool locked = true) {
        work_.assign(vyrHnMgr_CalculateWorkSize(item_size, capacity), 0xCD);
        return locked
                   ? vyrHnMgr_Create(item_size, capacity, work_.data(), static_cast<uint32_t>(work_.size()))
                   : vyrHnMgr_CreateUnlocked(item_size, capacity, work_.data(),
                                             static_cast<uint32_t>(work_.size()));
    }
    std::vector<unsigned char> work_;
};

TEST(HnMgrWorkSize, FollowsTheFormula) {
    struct Case {
        uint32_t item_size, capacity, expected;
    };
    const Case cases[] = {
        {560, 1, (1 * 70 + 1) * 8 + 120},
        {560, 9, (9 * 70 + 2) * 8 + 120},
        {1, 3, (3 + 1) * 8 + 120},
        {8, 8, (8 + 1) * 8 + 120},
        {0, 0, 120},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vyrHnMgr_CalculateWorkSize(c.item_size, c.capacity), c.expected)
            << c.item_size << "x" << c.capacity;
    }
}

TEST_F(HnMgrTest, TakesTheLowestFreeItemClearedToZeros) {
    VyrHnMgrHn pool = make(20, 3);
    ASSERT_NE(pool, nullptr);
    int32_t size = 0;
    void* a = vyrHnMgr_Allocate(pool, &size);
    EXPECT_EQ(size, 24);
    void* b = vyrHnMgr_Allocate(pool, nullptr);
    void* c = vyrHnMgr_Allocate(pool, nullptr);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(static_cast<char*>(b) - static_cast<char*>(a), 24);
    EXPECT_EQ(static_cast<char*>(c) - static_cast<char*>(b), 24);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 8, 0u);
    EXPECT_EQ(vyrHnMgr_Allocate(pool, &size), nullptr);
    EXPECT_EQ(size, -1);

    std::memset(b, 0x5A, 24);
    vyrHnMgr_Free(pool, b);
    void* again = vyrHnMgr_Allocate(pool, nullptr);
    EXPECT_EQ(again, b);
    const unsigned char zeros[24] = {};
    EXPECT_EQ(std::memcmp(again, zeros, sizeof(zeros)), 0);
    EXPECT_TRUE(ErrorCapture::Take().empty());
    vyrHnMgr_Free(pool, a);
    vyrHnMgr_Free(pool, b);
    vyrHnMgr_Free(pool, c);
    vyrHnMgr_Destroy(pool);
}

TEST_F(HnMgrTest, DoubleFreeIsReportedAndCountedOnce) {
    VyrHnMgrHn pool = make(16, 4);
    void* a = vyrHnMgr_Allocate(pool, nullptr);
    void* b = vyrHnMgr_Allocate(pool, nullptr);
    vyrHnMgr_Free(pool, a);
    vyrHnMgr_Free(pool, a);
    EXPECT_EQ(ErrorCapture::Take(), Reports{"E2008081920:Handle has been freed twice."});
    uint32_t used = 0, highest = 0, capacity = 0;
    vyrHnMgr_GetStatistics(pool, &used, &highest, &capacity);
    EXPECT_EQ(used, 1u);
    EXPECT_EQ(highest, 2u);
    EXPECT_EQ(capacity, 4u);
    vyrHnMgr_Free(pool, b);
    vyrHnMgr_Destroy(pool);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(HnMgrTest, ForeignPointersAreRefusedWithoutTouchingThePool) {
    VyrHnMgrHn pool = make(16, 2);
    char* a = static_cast<char*>(vyrHnMgr_Allocate(pool, nullptr));
    int outside = 0;
    vyrHnMgr_Free(pool, a + 4);
    vyrHnMgr_Free(pool, &outside);
    vyrHnMgr_Free(pool, a + 16 * 2);  // one past the last item
    EXPECT_EQ(ErrorCapture::Take(),
              (Reports{"E2008091141:Invalid parameter.", "E2008091141:Invalid parameter.",
                       "E2008091141:Invalid parameter."}));
    uint32_t used = 0;
    vyrHnMgr_GetStatistics(pool, &used, nullptr, nullptr);
    EXPECT_EQ(used, 1u);
    EXPECT_EQ(vyrHnMgr_IsValid(pool, a), 1);
    EXPECT_EQ(vyrHnMgr_IsValid(pool, a + 16), 1);
    EXPECT_EQ(vyrHnMgr_IsValid(pool, a + 8), 0);
    EXPECT_EQ(vyrHnMgr_IsValid(pool, a + 32), 0);
    EXPECT_EQ(vyrHnMgr_IsValid(pool, nullptr), 0);
    vyrHnMgr_Free(pool, a);
    vyrHnMgr_Destroy(pool);
}

TEST_F(HnMgrTest, ItemsByIndexAndIteration) {
    VyrHnMgrHn pool = make(8, 5, false);
    void* items[5];
    for (void*& item : items) {
        item = vyrHnMgr_Allocate(pool, nullptr);
    }
    vyrHnMgr_Free(pool, items[1]);
    vyrHnMgr_Free(pool, items[3]);
    EXPECT_EQ(vyrHnMgr_GetItem(pool, 0), items[0]);
    EXPECT_EQ(vyrHnMgr_GetItem(pool, 1), nullptr);
    EXPECT_EQ(vyrHnMgr_GetItem(pool, 5), nullptr);
    EXPECT_EQ(ErrorCapture::Take(), Reports{"E2008091141:Invalid parameter."});
    std::vector<void*> seen;
    vyrHnMgr_ForEach(
        pool, [](void* user, void* item) { static_cast<std::vector<void*>*>(user)->push_back(item); }, &seen);
    EXPECT_EQ(seen, (std::vector<void*>{items[0], items[2], items[4]}));
    EXPECT_EQ(vyrHnMgr_GetCapacity(pool), 5u);

    vyrHnMgr_Destroy(pool);
    EXPECT_EQ(ErrorCapture::Take(),
              Reports{"E2008071801:Handle manager is destroyed though some handles are still used."});
}

TEST_F(HnMgrTest, ConcurrentAllocationsGetDistinctItems) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 16;
    VyrHnMgrHn pool = make(24, kThreads * kPerThread);
    std::vector<std::vector<void*>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                for (int i = 0; i < kPerThread; ++i) {
                    got[t].push_back(vyrHnMgr_Allocate(pool, nullptr));
                }
                if (round + 1 < 200) {
                    for (void* item : got[t]) {
                        vyrHnMgr_Free(pool, item);
                    }
                    got[t].clear();
                }
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    std::set<void*> all;
    for (const auto& list : got) {
        for (void* item : list) {
            EXPECT_NE(item, nullptr);
            all.insert(item);
        }
    }
    EXPECT_EQ(all.size(), static_cast<size_t>(kThreads * kPerThread));
    for (void* item : all) {
        vyrHnMgr_Free(pool, item);
    }
    vyrHnMgr_Destroy(pool);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

}  // namespace
