#include "runtime/streaming/VyrPcmBlock.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

namespace {

struct Arrivals {
    std::vector<int32_t> lists;
    static void Record(void* user, int32_t list) { static_cast<Arrivals*>(user)->lists.push_back(list); }
};

class PcmBlockQueueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(vyrPcmBlockQueue_CreateLock(&queue_, lock_.data(), VYRCS_WORK_SIZE), nullptr); }
    void TearDown() override { vyrPcmBlockQueue_DestroyLock(&queue_); }
    VyrPcmBlockQueue queue_;
    alignas(8) std::array<uint8_t, VYRCS_WORK_SIZE> lock_;
};

TEST_F(PcmBlockQueueTest, PushCountsTheFillAndCallsBackWithTheList) {
    Arrivals arrivals;
    vyrPcmBlockQueue_SetCallback(&queue_, &Arrivals::Record, &arrivals);
    VyrPcmBlock2 block;
    vyrPcmBlock_Init2(&block);
    block.head.size = 4096;
    block.head.fill = 4096;
    vyrPcmBlockQueue_Push(&queue_, 1, &block.head);
    EXPECT_EQ(vyrPcmBlockQueue_GetBytes(&queue_, 1), 4096u);
    EXPECT_EQ(arrivals.lists, std::vector<int32_t>{1});
    EXPECT_EQ(block.head.list, 1);
    // The block was partly read while it sat in the list: popping subtracts the fill of now.
    block.head.fill = 1000;
    EXPECT_EQ(vyrPcmBlockQueue_Pop(&queue_, 1), &block.head);
    EXPECT_EQ(vyrPcmBlockQueue_GetBytes(&queue_, 1), 3096u);
    EXPECT_EQ(vyrPcmBlockQueue_Pop(&queue_, 1), nullptr);
    // Back to the front of the list it was last in, without a callback.
    vyrPcmBlockQueue_PushFront(&queue_, &block.head);
    EXPECT_EQ(vyrPcmBlockQueue_GetBytes(&queue_, 1), 4096u);
    EXPECT_EQ(arrivals.lists.size(), 1u);
}

TEST_F(PcmBlockQueueTest, ListsKeepTheirOrderAndAddedBlocksStartInListThree) {
    std::array<VyrPcmBlock1, 3> blocks;
    vyrPcmBlockQueue_AddBlocks1(&queue_, blocks.data(), 3);
    EXPECT_EQ(vyrPcmBlockQueue_Count(&queue_, 3), 3);
    for (const VyrPcmBlock1& b : blocks) {
        EXPECT_EQ(b.head.queue, &queue_);
        EXPECT_EQ(b.head.home_list, 0);
        EXPECT_EQ(b.head.num_channels, 1);
    }
    VyrPcmBlock* first = vyrPcmBlockQueue_Pop(&queue_, 3);
    VyrPcmBlock* second = vyrPcmBlockQueue_Pop(&queue_, 3);
    EXPECT_EQ(first, &blocks[0].head);
    EXPECT_EQ(second, &blocks[1].head);
    vyrPcmBlockQueue_Push(&queue_, 0, second);
    vyrPcmBlockQueue_Push(&queue_, 0, first);
    EXPECT_EQ(vyrPcmBlockQueue_Pop(&queue_, 0), second);
    EXPECT_EQ(vyrPcmBlockQueue_Pop(&queue_, 0), first);
    EXPECT_EQ(vyrPcmBlockQueue_Pop(&queue_, 0), nullptr);
    EXPECT_EQ(vyrPcmBlockQueue_Count(&queue_, 3), 1);
}

TEST_F(PcmBlockQueueTest, TwoThreadsHandBlocksBackAndForth) {
    std::array<VyrPcmBlock1, 16> blocks;
    vyrPcmBlockQueue_AddBlocks1(&queue_, blocks.data(), 16);
    auto mover = [this](int32_t from, int32_t to) {
        for (int i = 0; i < 20000; ++i) {
            if (VyrPcmBlock* b = vyrPcmBlockQueue_Pop(&queue_, from)) {
                vyrPcmBlockQueue_Push(&queue_, to, b);
            }
        }
    };
    std::thread a(mover, 3, 1);
    std::thread b(mover, 1, 3);
    a.join();
    b.join();
    EXPECT_EQ(vyrPcmBlockQueue_Count(&queue_, 1) + vyrPcmBlockQueue_Count(&queue_, 3), 16);
}

TEST(PcmBlock, ConsumeCopyAndMove) {
    float a0[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    float a1[8] = {11, 12, 13, 14, 15, 16, 17, 18};
    float d0[8] = {};
    VyrPcmBlock2 source;
    vyrPcmBlock_Init2(&source);
    vyrPcmBlock_SetChannelBuffer(&source.head, 0, a0);
    vyrPcmBlock_SetChannelBuffer(&source.head, 1, a1);
    vyrPcmBlock_SetSize(&source.head, sizeof a0);
    vyrPcmBlock_Consume(&source.head, 8);  // two samples read
    EXPECT_EQ(source.head.fill, 24u);
    EXPECT_EQ(reinterpret_cast<float*>(source.channels[0])[0], 3.0f);

    VyrPcmBlock1 mono;
    vyrPcmBlock_Init1(&mono);
    vyrPcmBlock_SetChannelBuffer(&mono.head, 0, d0);
    // Two channels into one: only the common channel is copied.
    EXPECT_EQ(vyrPcmBlock_CopyTo(&source.head, &mono.head, 8), 8u);
    EXPECT_EQ(vyrPcmBlock_MoveTo(&source.head, &mono.head, 100), 24u);
    EXPECT_EQ(source.head.fill, 0u);
    EXPECT_EQ(mono.head.size, 32u);
    EXPECT_EQ(mono.head.fill, 32u);
    EXPECT_EQ(std::vector<float>(d0, d0 + 8), (std::vector<float>{3, 4, 3, 4, 5, 6, 7, 8}));

    // Consuming more than the fill empties the block; SetSize rewinds to the buffer starts.
    vyrPcmBlock_Consume(&mono.head, 1000);
    EXPECT_EQ(mono.head.fill, 0u);
    vyrPcmBlock_SetSize(&mono.head, 16);
    EXPECT_EQ(mono.channels[0], reinterpret_cast<uint8_t*>(d0));
    EXPECT_EQ(mono.head.fill, 16u);
}

TEST(PcmBlock, NullSourceChannelAppendsSilence) {
    float dst[4] = {9, 9, 9, 9};
    VyrPcmBlock1 source;
    vyrPcmBlock_Init1(&source);
    source.head.size = 8;
    source.head.fill = 8;  // a silent channel: no buffer
    VyrPcmBlock1 target;
    vyrPcmBlock_Init1(&target);
    vyrPcmBlock_SetChannelBuffer(&target.head, 0, dst);
    EXPECT_EQ(vyrPcmBlock_CopyTo(&source.head, &target.head, 8), 8u);
    EXPECT_EQ(std::vector<float>(dst, dst + 4), (std::vector<float>{0, 0, 9, 9}));
    vyrPcmBlock_ClearChannels(&target.head);
    EXPECT_EQ(vyrPcmBlock_CopyTo(&source.head, &target.head, 8), 0u);
}

TEST(PcmBlock, CreateOfAnyChannelCount) {
    EXPECT_EQ(vyrPcmBlock_CalculateSize(3), 72);
    alignas(8) std::array<uint8_t, 80> memory;
    memory.fill(0xCD);
    VyrPcmBlock* block = vyrPcmBlock_Create(3, memory.data() + 4);
    ASSERT_EQ(reinterpret_cast<uint8_t*>(block), memory.data() + 8);
    EXPECT_EQ(block->num_channels, 3);
    EXPECT_EQ(vyrPcmBlock_Channels(block)[2], nullptr);
    EXPECT_EQ(memory[4 + 72], 0xCD) << "nothing past the calculated size is touched";
}

}  // namespace
