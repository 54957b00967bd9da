#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "runtime/base/VyrJorvRbf.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

class RingTest : public CapturingTest {
protected:
    VyrJorvHn make(uint32_t size, uint32_t extra, int32_t lock = 1, uint32_t alignment = 8) {
        VyrJorvRbfConfig config{lock, size, extra, alignment, "test ring"};
        work_.assign(vyrJorvRbf_CalculateWorkSize(&config), 0xEE);
        jorv_ = vyrJorvRbf_Create(&config, work_.data(), static_cast<uint32_t>(work_.size()));
        return jorv_;
    }
    void TearDown() override {
        vyrJorv_Destroy(jorv_);
        CapturingTest::TearDown();
    }
    uint32_t offsetOf(const VyrJorvChunk& chunk) const {
        return static_cast<uint32_t>(chunk.data - vyrJorvRbf_GetBuffer(jorv_));
    }
    void expectInvariant(uint32_t size) const {
        VyrJorvRbfStatistics stats{};
        ASSERT_EQ(vyrJorvRbf_GetStatistics(jorv_, &stats), 0);
        EXPECT_EQ(
            vyrJorv_GetNumFree(jorv_) + vyrJorv_GetNumDataBytes(jorv_) + stats.free_taken + stats.data_taken,
            size);
    }
    std::vector<unsigned char> work_;
    VyrJorvHn jorv_ = nullptr;
};

TEST(RingWorkSize, AddsObjectLockBufferMarginAndAlignment) {
    VyrJorvRbfConfig unlocked{0, 4393216, 1098304, 4, nullptr};
    EXPECT_EQ(vyrJorvRbf_CalculateWorkSize(&unlocked), 5491612u);
    VyrJorvRbfConfig locked{1, 16, 8, 0, nullptr};
    EXPECT_EQ(vyrJorvRbf_CalculateWorkSize(&locked), 160u + 24u);
}

TEST_F(RingTest, ChunkThatWrapsIsContiguousThroughTheMargin) {
    ASSERT_NE(make(16, 8), nullptr);
    VyrJorvChunk chunk;
    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 100, &chunk);
    EXPECT_EQ(chunk.size, 16u);
    EXPECT_EQ(offsetOf(chunk), 0u);
    for (uint32_t i = 0; i < 10; ++i) {
        chunk.data[i] = static_cast<uint8_t>(i);
    }
    vyrJorv_CommitWritten(jorv_, &chunk, 10);
    EXPECT_EQ(vyrJorv_GetNumDataBytes(jorv_), 10u);
    EXPECT_EQ(vyrJorv_GetNumFree(jorv_), 6u);
    expectInvariant(16);

    VyrJorvChunk read;
    vyrJorv_GetAllData(jorv_, &read);
    ASSERT_EQ(read.size, 10u);
    EXPECT_EQ(read.data[9], 9);
    vyrJorv_ReleaseRead(jorv_, &read, read.size);
    EXPECT_EQ(vyrJorv_GetNumFree(jorv_), 16u);

    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 12, &chunk);
    EXPECT_EQ(chunk.size, 12u);
    EXPECT_EQ(offsetOf(chunk), 10u);  // 6 bytes before the end, 6 in the margin
    for (uint32_t i = 0; i < 12; ++i) {
        chunk.data[i] = static_cast<uint8_t>(100 + i);
    }
    vyrJorv_PutChunk(jorv_, VYRJORV_LINE_DATA, &chunk);
    const uint8_t* buffer = vyrJorvRbf_GetBuffer(jorv_);
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(buffer[i], 106 + i) << "margin byte " << i << " not copied to the start";
    }
    vyrJorv_GetAllData(jorv_, &read);
    ASSERT_EQ(read.size, 12u);
    EXPECT_EQ(offsetOf(read), 10u);
    for (uint32_t i = 0; i < 12; ++i) {
        EXPECT_EQ(read.data[i], 100 + i);
    }
    vyrJorv_ReleaseRead(jorv_, &read, read.size);
    expectInvariant(16);
}

TEST_F(RingTest, WritesAtTheStartAreMirroredIntoTheMargin) {
    ASSERT_NE(make(16, 8), nullptr);
    VyrJorvChunk chunk;
    // Move both positions to 12.
    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 12, &chunk);
    vyrJorv_PutChunk(jorv_, VYRJORV_LINE_DATA, &chunk);
    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_DATA, 12, &chunk);
    vyrJorv_PutChunk(jorv_, VYRJORV_LINE_FREE, &chunk);
    // Producer writes 4 bytes at 12..15, then 6 bytes from the start.
    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 4, &chunk);
    std::memset(chunk.data, 'a', 4);
    vyrJorv_PutChunk(jorv_, VYRJORV_LINE_DATA, &chunk);
    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 6, &chunk);
    EXPECT_EQ(offsetOf(chunk), 0u);
    std::memcpy(chunk.data, "bcdefg", 6);
    vyrJorv_PutChunk(jorv_, VYRJORV_LINE_DATA, &chunk);
    // The consumer reads all 10 bytes in one piece across the end.
    VyrJorvChunk read;
    vyrJorv_GetAllData(jorv_, &read);
    ASSERT_EQ(read.size, 10u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(read.data), 10), "aaaabcdefg");
}

TEST_F(RingTest, UngetRestoresOnlyTheChunkTakenLast) {
    ASSERT_NE(make(32, 8), nullptr);
    VyrJorvChunk older;
    VyrJorvChunk newer;
    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 5, &older);
    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 7, &newer);
    EXPECT_EQ(vyrJorv_GetNumFree(jorv_), 20u);
    vyrJorv_UngetChunk(jorv_, VYRJORV_LINE_FREE, &older);
    EXPECT_EQ(vyrJorv_GetNumFree(jorv_), 20u);  // ignored
    vyrJorv_UngetChunk(jorv_, VYRJORV_LINE_FREE, &newer);
    EXPECT_EQ(vyrJorv_GetNumFree(jorv_), 27u);
    VyrJorvChunk again;
    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 7, &again);
    EXPECT_EQ(again.data, newer.data);
    vyrJorv_UngetChunk(jorv_, VYRJORV_LINE_FREE, &again);
    vyrJorv_UngetChunk(jorv_, VYRJORV_LINE_FREE, &older);
    EXPECT_EQ(vyrJorv_GetNumFree(jorv_), 32u);
    expectInvariant(32);
    // A chunk from outside the ring is ignored too.
    uint8_t outside[4];
    VyrJorvChunk foreign{outside, 4};
    vyrJorv_UngetChunk(jorv_, VYRJORV_LINE_FREE, &foreign);
    vyrJorv_PutChunk(jorv_, VYRJORV_LINE_DATA, &foreign);
    EXPECT_EQ(vyrJorv_GetNumFree(jorv_), 32u);
    EXPECT_EQ(vyrJorv_GetNumDataBytes(jorv_), 0u);
}

TEST_F(RingTest, InvalidLinesEmptyTheChunkAndCountNothing) {
    ASSERT_NE(make(16, 4), nullptr);
    VyrJorvChunk chunk;
    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 4, &chunk);
    VyrJorvChunk copy = chunk;
    vyrJorv_PutChunk(jorv_, 2, &copy);
    EXPECT_EQ(copy.data, nullptr);
    EXPECT_EQ(copy.size, 0u);
    copy = chunk;
    vyrJorv_UngetChunk(jorv_, -1, &copy);
    EXPECT_EQ(copy.size, 0u);
    VyrJorvChunk got;
    vyrJorv_GetChunk(jorv_, 2, 4, &got);
    EXPECT_EQ(got.data, nullptr);
    EXPECT_EQ(vyrJorv_GetNumData(jorv_, 2), 0u);
    EXPECT_EQ(vyrJorv_GetNumFree(jorv_), 12u);
    EXPECT_EQ(vyrJorv_GetNumDataBytes(jorv_), 0u);
    // A get on an empty line: size 0 at the current position.
    vyrJorv_GetAllData(jorv_, &got);
    EXPECT_EQ(got.size, 0u);
    EXPECT_EQ(offsetOf(got), 0u);
}

TEST_F(RingTest, SplitAndConsumeHelpers) {
    ASSERT_NE(make(16, 8, 0), nullptr);
    uint8_t bytes[10];
    VyrJorvChunk whole{bytes, 10};
    VyrJorvChunk first, rest;
    vyrJorvChunk_Split(&whole, 4, &first, &rest);
    EXPECT_EQ(first.data, bytes);
    EXPECT_EQ(first.size, 4u);
    EXPECT_EQ(rest.data, bytes + 4);
    EXPECT_EQ(rest.size, 6u);
    vyrJorvChunk_Split(&whole, 20, &first, &rest);
    EXPECT_EQ(first.size, 10u);
    EXPECT_EQ(rest.data, nullptr);
    EXPECT_EQ(rest.size, 0u);

    VyrJorvChunk chunk;
    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 10, &chunk);
    vyrJorv_PutChunk(jorv_, VYRJORV_LINE_DATA, &chunk);
    VyrJorvChunk data;
    vyrJorv_GetAllData(jorv_, &data);
    EXPECT_EQ(vyrJorv_ConsumeData(jorv_, &data, &rest, 3), 0u);
    EXPECT_EQ(data.size, 3u);
    EXPECT_EQ(rest.size, 7u);
    EXPECT_EQ(vyrJorv_ConsumeData(jorv_, &rest, &first, 9), 2u);  // 7 consumed, 2 still wanted
    EXPECT_EQ(vyrJorv_GetNumFree(jorv_), 16u);
    expectInvariant(16);
}

TEST_F(RingTest, ResetFreesEverything) {
    ASSERT_NE(make(16, 8), nullptr);
    VyrJorvChunk chunk;
    vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 9, &chunk);
    vyrJorv_PutChunk(jorv_, VYRJORV_LINE_DATA, &chunk);
    vyrJorv_Reset(jorv_);
    EXPECT_EQ(vyrJorv_GetNumFree(jorv_), 16u);
    EXPECT_EQ(vyrJorv_GetNumDataBytes(jorv_), 0u);
    VyrJorvRbfStatistics stats{};
    vyrJorvRbf_GetStatistics(jorv_, &stats);
    EXPECT_EQ(stats.free_put_total + stats.data_put_total + stats.free_taken + stats.data_taken, 0u);
    vyrJorv_GetAllFree(jorv_, &chunk);
    EXPECT_EQ(offsetOf(chunk), 0u);
}

TEST_F(RingTest, BufferHonoursItsAlignment) {
    ASSERT_NE(make(100, 10, 1, 64), nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(vyrJorvRbf_GetBuffer(jorv_)) % 64, 0u);
}

TEST_F(RingTest, RefusesBadConfigurations) {
    VyrJorvRbfConfig odd{0, 16, 8, 3, nullptr};
    std::vector<unsigned char> work(200);
    EXPECT_EQ(vyrJorvRbf_Create(&odd, work.data(), 200), nullptr);
    VyrJorvRbfConfig fine{1, 16, 8, 8, nullptr};
    EXPECT_EQ(vyrJorvRbf_Create(&fine, work.data(), vyrJorvRbf_CalculateWorkSize(&fine) - 1), nullptr);
    EXPECT_EQ(vyrJorvRbf_Create(nullptr, work.data(), 200), nullptr);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>(3, "E19032210B:Some kind of error. (detail has omitted.)"));
}

// One producer and one consumer thread move a numbered byte stream through a locked ring in chunks
// of random sizes up to the margin; every byte must arrive once and in order.
TEST_F(RingTest, ProducerAndConsumerThreadsExchangeAStreamIntact) {
    constexpr uint32_t kSize = 1024;
    constexpr uint32_t kExtra = 64;
    constexpr uint32_t kTotal = 2000000;
    ASSERT_NE(make(kSize, kExtra), nullptr);
    std::atomic<bool> failed{false};
    std::thread producer([&] {
        std::mt19937 random(7);
        uint32_t sent = 0;
        while (sent < kTotal) {
            VyrJorvChunk chunk;
            vyrJorv_GetChunk(jorv_, VYRJORV_LINE_FREE, 1 + random() % kExtra, &chunk);
            if (chunk.size == 0) {
                std::this_thread::yield();
                continue;
            }
            uint32_t n = chunk.size < kTotal - sent ? chunk.size : kTotal - sent;
            for (uint32_t i = 0; i < n; ++i) {
                chunk.data[i] = static_cast<uint8_t>((sent + i) * 7);
            }
            vyrJorv_CommitWritten(jorv_, &chunk, n);
            sent += n;
        }
    });
    uint32_t received = 0;
    std::mt19937 random(11);
    while (received < kTotal && !failed) {
        VyrJorvChunk chunk;
        vyrJorv_GetChunk(jorv_, VYRJORV_LINE_DATA, 1 + random() % kExtra, &chunk);
        if (chunk.size == 0) {
            std::this_thread::yield();
            continue;
        }
        for (uint32_t i = 0; i < chunk.size; ++i) {
            if (chunk.data[i] != static_cast<uint8_t>((received + i) * 7)) {
                failed = true;
                break;
            }
        }
        received += chunk.size;
        vyrJorv_PutChunk(jorv_, VYRJORV_LINE_FREE, &chunk);
    }
    producer.join();
    EXPECT_FALSE(failed.load());
    EXPECT_EQ(received, kTotal);
    EXPECT_EQ(vyrJorv_GetNumFree(jorv_), kSize);
}

}  // namespace
