// The encoder program's ring buffers: lines, mirror area, out-of-order returns and misuse messages.
#include "encoders/zqv/ZqvJorv.h"

#include "runtime/lurnex/Lurnex.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_messages;

void capture(void*, const char* text) {
    g_messages.emplace_back(text);
}

class ZqvJorv : public ::testing::Test {
protected:
    void SetUp() override {
        g_messages.clear();
        LURNEX_SetErrorCallback(capture, nullptr);
        JORV_Initialize();
        rb = JORVRBF_Create(memory.data(), 16384, 128);
        ASSERT_NE(rb, nullptr);
    }
    void TearDown() override {
        if (rb != nullptr && rb->in_use == 1) {
            JORVRBF_Release(rb);
        }
        JORV_Finalize();
        LURNEX_SetErrorCallback(nullptr, nullptr);
    }
    // Writes n bytes of value v and reads them back.
    void cycle(int32_t n) {
        JorvChunk c{};
        while (n > 0) {
            const int32_t got = rb->ops->TakeChunk(rb, JORV_LINE_FREE, n, &c);
            rb->ops->AddChunk(rb, JORV_LINE_DATA, &c);
            rb->ops->TakeChunk(rb, JORV_LINE_DATA, got, &c);
            rb->ops->AddChunk(rb, JORV_LINE_FREE, &c);
            n -= got;
        }
    }
    std::vector<uint8_t> memory = std::vector<uint8_t>(16384 + 128);
    JorvRbfHn rb = nullptr;
};

TEST_F(ZqvJorv, ChunkNearTheEndRunsOnThroughTheMirror) {
    cycle(16300);
    JorvChunk c{};
    ASSERT_EQ(rb->ops->TakeChunk(rb, JORV_LINE_FREE, 200, &c), 200);
    EXPECT_EQ(c.data, memory.data() + 16300);
    std::iota(c.data, c.data + 200, uint8_t{1});
    rb->ops->AddChunk(rb, JORV_LINE_DATA, &c);
    // The 116 bytes past the ring's end were copied to its start.
    for (int i = 0; i < 116; ++i) {
        ASSERT_EQ(memory[static_cast<size_t>(i)], static_cast<uint8_t>(85 + i)) << i;
    }
    JorvChunk d{};
    ASSERT_EQ(rb->ops->TakeChunk(rb, JORV_LINE_DATA, 200, &d), 200);
    EXPECT_EQ(d.data, c.data);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(d.data[i], static_cast<uint8_t>(1 + i));
    }
    EXPECT_EQ(rb->data_position, (16300 + 200) % 16384);
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(ZqvJorv, WritesAtTheStartAreMirroredBehindTheEnd) {
    JorvChunk c{};
    rb->ops->TakeChunk(rb, JORV_LINE_FREE, 10, &c);
    std::fill(c.data, c.data + 10, uint8_t{7});
    rb->ops->AddChunk(rb, JORV_LINE_DATA, &c);
    EXPECT_EQ(memory[16384], 7);
    EXPECT_EQ(memory[16393], 7);
    EXPECT_EQ(memory[16394], 0);
}

TEST_F(ZqvJorv, TakeGivesWhatTheLineHolds) {
    cycle(0);
    JorvChunk c{};
    rb->ops->TakeChunk(rb, JORV_LINE_FREE, 100, &c);
    rb->ops->AddChunk(rb, JORV_LINE_DATA, &c);
    EXPECT_EQ(rb->ops->TakeChunk(rb, JORV_LINE_DATA, 4096, &c), 100);
    int32_t available = -1;
    EXPECT_FALSE(rb->ops->CanTakeChunk(rb, JORV_LINE_DATA, 1, &available));
    EXPECT_EQ(available, 0);
    EXPECT_TRUE(rb->ops->CanTakeChunk(rb, JORV_LINE_FREE, 300, &available));
    EXPECT_EQ(rb->ops->GetLineSize(rb, JORV_LINE_FREE), 16384 - 100);
}

TEST_F(ZqvJorv, ReturningTheLastChunkRestoresOlderOnesAreRefused) {
    JorvChunk a{}, b{};
    rb->ops->TakeChunk(rb, JORV_LINE_FREE, 100, &a);
    rb->ops->TakeChunk(rb, JORV_LINE_FREE, 50, &b);
    rb->ops->ReturnChunk(rb, JORV_LINE_FREE, &a);  // not the last one taken
    ASSERT_EQ(g_messages, std::vector<std::string>{"JORVRBF Parameter Error"});
    EXPECT_EQ(rb->free_position, 150);
    EXPECT_EQ(rb->free_count, 16384 - 150);
    rb->ops->ReturnChunk(rb, JORV_LINE_FREE, &b);
    EXPECT_EQ(rb->free_position, 100);
    EXPECT_EQ(rb->free_count, 16384 - 100);
    JorvChunk first{}, rest{};
    JORV_SplitChunk(&a, 40, &first, &rest);
    EXPECT_EQ(first.size, 40);
    EXPECT_EQ(rest.data, a.data + 40);
    EXPECT_EQ(rest.size, 60);
    JORV_SplitChunk(&a, 400, &first, &rest);
    EXPECT_EQ(first.size, 100);
    EXPECT_EQ(rest.data, nullptr);
    EXPECT_EQ(rest.size, 0);
}

TEST_F(ZqvJorv, OtherLinesAreParameterErrors) {
    JorvChunk c{memory.data(), 5};
    EXPECT_EQ(rb->ops->TakeChunk(rb, 2, 10, &c), 0);
    EXPECT_EQ(c.data, nullptr);
    EXPECT_EQ(rb->ops->GetLineSize(rb, -1), 0);
    c = {memory.data(), 5};
    rb->ops->AddChunk(rb, 7, &c);
    EXPECT_EQ(c.size, 0);
    EXPECT_EQ(g_messages, std::vector<std::string>(3, "JORVRBF Parameter Error"));
}

TEST_F(ZqvJorv, MisuseOfRecordsIsReportedWithItsCode) {
    JorvChunk c{};
    JORVRBF_Release(rb);
    rb->ops = nullptr;
    JORVRBF_TakeChunk(rb, JORV_LINE_FREE, 4, &c);
    JORVRBF_Clear(nullptr);
    JORVRBF_SetErrorHandler(nullptr, nullptr, nullptr);
    JorvRbfHn empty = JORVRBF_Create(memory.data(), 0, 0);
    JORVRBF_ReturnChunk(empty, JORV_LINE_FREE, &c);
    EXPECT_EQ(g_messages, (std::vector<std::string>{"E2004090212 : Specified handle is invalid.",
                                                    "E2004090207 : NULL pointer is passed.",
                                                    "E2004090220 : Illegal buffer size."}));
    JORVRBF_Release(empty);
}

TEST_F(ZqvJorv, PoolOf768Records) {
    std::vector<JorvRbfHn> taken;
    for (JorvRbfHn r; (r = JORVRBF_Create(memory.data(), 16384, 128)) != nullptr;) {
        taken.push_back(r);
    }
    EXPECT_EQ(taken.size(), 767u);  // one is the fixture's
    EXPECT_TRUE(g_messages.empty());
    for (auto* r : taken) {
        JORVRBF_Release(r);
    }
}

TEST(ZqvJorvLifetime, UseBeforeInitialisationIsReported) {
    g_messages.clear();
    LURNEX_SetErrorCallback(capture, nullptr);
    std::vector<uint8_t> memory(64);
    EXPECT_EQ(JORVRBF_Create(memory.data(), 32, 0), nullptr);
    ASSERT_FALSE(g_messages.empty());
    EXPECT_EQ(g_messages.back(),
              "E2006022403 : The function has been executed before initialization (or after finalization).");
    LURNEX_SetErrorCallback(nullptr, nullptr);
}

}  // namespace
