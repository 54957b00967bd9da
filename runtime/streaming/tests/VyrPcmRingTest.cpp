#include "runtime/streaming/VyrPcmRing.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "runtime/streaming/VyrItemList.h"

namespace {

class PcmRingTest : public ::testing::Test {
protected:
    VyrPcmRing* make(int32_t channels, int32_t capacity, int32_t guard) {
        memory_.assign(static_cast<size_t>(vyrPcmRing_CalculateSize(channels, capacity, guard)), 0);
        return vyrPcmRing_Create(channels, capacity, guard, memory_.data(), static_cast<int64_t>(memory_.size()));
    }
    // Writes `n` bytes counting on from `next` into every channel (channel c adds c × 100).
    static void write(VyrPcmRing* ring, int32_t n, uint8_t* next) {
        while (n > 0) {
            uint8_t* p[2];
            const int32_t span = std::min(vyrPcmRing_GetWritePointers(ring, p, 2), n);
            ASSERT_GT(span, 0);
            for (int32_t i = 0; i < span; ++i, ++*next) {
                p[0][i] = *next;
                p[1][i] = static_cast<uint8_t>(*next + 100);
            }
            vyrPcmRing_CommitWrite(ring, span);
            n -= span;
        }
    }
    std::vector<uint8_t> memory_;
};

TEST_F(PcmRingTest, ShortTailMovesIntoTheGuardSoTheNextReadIsContiguous) {
    VyrPcmRing* ring = make(2, 1000, 256);
    ASSERT_NE(ring, nullptr);
    uint8_t next = 0;
    write(ring, 1000, &next);
    uint8_t* p[2];
    EXPECT_EQ(vyrPcmRing_GetWritePointers(ring, p, 2), 0) << "full";
    ASSERT_EQ(vyrPcmRing_GetReadPointers(ring, p, 2), 1000);
    vyrPcmRing_CommitRead(ring, 900);
    write(ring, 50, &next);
    uint8_t* r[3];
    ASSERT_EQ(vyrPcmRing_GetReadPointers(ring, r, 3), 150);
    EXPECT_EQ(r[2], nullptr);
    EXPECT_EQ(r[0], memory_.data() + 24 + 256 - 100) << "100 bytes before the data start";
    // The span continues the old bytes (900..999 mod 256) with the new ones (1000.. mod 256).
    for (int32_t i = 0; i < 150; ++i) {
        ASSERT_EQ(r[0][i], static_cast<uint8_t>(900 + i)) << i;
        ASSERT_EQ(r[1][i], static_cast<uint8_t>(900 + i + 100)) << i;
    }
}

TEST_F(PcmRingTest, WriterNeverOverwritesUnreadBytes) {
    VyrPcmRing* ring = make(2, 100, 16);
    uint8_t next = 0;
    uint8_t expected = 0;
    // Many rounds of uneven writes and reads: every byte comes out once, in order.
    for (int round = 0; round < 500; ++round) {
        uint8_t* p[2];
        const int32_t free_span = vyrPcmRing_GetWritePointers(ring, p, 2);
        write(ring, std::min(free_span, 1 + round % 37), &next);
        const int32_t readable = vyrPcmRing_GetReadPointers(ring, p, 2);
        const int32_t take = std::min(readable, 1 + (round * 7) % 41);
        for (int32_t i = 0; i < take; ++i, ++expected) {
            ASSERT_EQ(p[0][i], expected) << round;
            ASSERT_EQ(p[1][i], static_cast<uint8_t>(expected + 100)) << round;
        }
        vyrPcmRing_CommitRead(ring, take);
        ASSERT_LE(ring->count, 100);
    }
}

TEST_F(PcmRingTest, MemoryMustHoldEveryChannel) {
    std::vector<uint8_t> small(static_cast<size_t>(vyrPcmRing_CalculateSize(2, 100, 16)) - 1);
    EXPECT_EQ(vyrPcmRing_Create(2, 100, 16, small.data(), static_cast<int64_t>(small.size())), nullptr);
}

TEST(ItemList, RemovingKeepsTheTailRight) {
    alignas(8) uint8_t head_memory[VYRITEMLIST_HEAD_SIZE];
    alignas(8) uint8_t nodes[3][VYRITEMLIST_NODE_SIZE];
    int items[3] = {1, 2, 3};
    VyrItemList* list = vyrItemList_Init(head_memory + 1, VYRITEMLIST_HEAD_SIZE - 1);
    ASSERT_NE(list, nullptr);
    VyrItemNode* n[3];
    for (int i = 0; i < 3; ++i) {
        n[i] = vyrItemList_Append(list, &items[i], nodes[i] + 3, VYRITEMLIST_NODE_SIZE - 3);
        ASSERT_NE(n[i], nullptr);
    }
    EXPECT_EQ(vyrItemList_Remove(list, n[2]), &items[2]);
    EXPECT_EQ(list->tail, n[1]);
    std::vector<int> seen;
    vyrItemList_ForEach(list, &seen, [](void* user, void* item) {
        static_cast<std::vector<int>*>(user)->push_back(*static_cast<int*>(item));
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(vyrItemList_Remove(list, n[0]), &items[0]);
    EXPECT_EQ(vyrItemList_Remove(list, n[1]), &items[1]);
    EXPECT_EQ(list->head, nullptr);
    EXPECT_EQ(list->tail, nullptr);
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(vyrItemList_Remove(list, n[1]), nullptr);
    for (int i = 0; i < 3; ++i) {
        vyrItemList_Append(list, &items[i], nodes[i], VYRITEMLIST_NODE_SIZE);
    }
    int cleared = 0;
    vyrItemList_Clear(list, &cleared, [](void* user, void*) { ++*static_cast<int*>(user); });
    EXPECT_EQ(cleared, 3);
    EXPECT_EQ(list->count, 0);
}

}  // namespace
