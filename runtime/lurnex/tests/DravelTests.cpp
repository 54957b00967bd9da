#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <numeric>
#include <thread>
#include <vector>

#include "runtime/lurnex/Dravel.h"
#include "runtime/lurnex/tests/LurnexTestUtil.h"

using lurnex_test::LurnexTest;

namespace {

std::vector<int32_t> g_dravel_codes;
void dravelCapture(const char* module, int32_t code, void*) {
    if (std::strcmp(module, "DRAVEL") == 0)
        g_dravel_codes.push_back(code);
}

std::vector<uint8_t> pattern(size_t n, uint32_t seed) {
    std::vector<uint8_t> v(n);
    uint32_t x = seed;
    for (auto& b : v) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(x >> 24);
    }
    return v;
}

class DravelTest : public LurnexTest {
protected:
    void SetUp() override {
        LurnexTest::SetUp();
        g_dravel_codes.clear();
        DRAVEL_SetErrorCallback(dravelCapture, nullptr);
    }
    void TearDown() override {
        DRAVEL_SetErrorCallback(nullptr, nullptr);
        LurnexTest::TearDown();
    }
};

}  // namespace

TEST_F(DravelTest, MemoryStreamStopsAtItsEnd) {
    std::vector<uint8_t> block(100, 0xAA);
    DravelStream* s = DRAVEL_OpenMemory(block.data(), 100);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(DRAVEL_Seek(s, 96, 0), 96);
    uint8_t eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(DRAVEL_Write(s, eight, 8), -1);
    EXPECT_EQ(g_dravel_codes, std::vector<int32_t>{-25});
    EXPECT_EQ(block[96], 0xAA);  // nothing written
    EXPECT_EQ(DRAVEL_Seek(s, 200, 0), 100);
    EXPECT_EQ(DRAVEL_Seek(s, 95, 0), 95);
    uint8_t ten[10];
    EXPECT_EQ(DRAVEL_Read(s, ten, 10), 5);
    EXPECT_EQ(DRAVEL_Tell(s), 100);
    EXPECT_EQ(DRAVEL_Seek(s, -1000, 1), 0);
    EXPECT_EQ(DRAVEL_GetError(s), 1);
    EXPECT_EQ(DRAVEL_Close(s), -1);  // the failed write is not forgotten
}

TEST_F(DravelTest, NullAndNegativeArgumentsAreReported) {
    EXPECT_EQ(DRAVEL_Open(nullptr), nullptr);
    uint8_t b[4];
    EXPECT_EQ(DRAVEL_OpenMemory(b, -1), nullptr);
    EXPECT_EQ(DRAVEL_Read(nullptr, b, 4), -1);
    DravelStream broken{nullptr, nullptr};
    EXPECT_EQ(DRAVEL_Tell(&broken), -1);
    EXPECT_EQ(g_dravel_codes, (std::vector<int32_t>{-1, -2, -1, -2}));
}

TEST_F(DravelTest, FileReadCrossesBlockBoundaryAndPadsWithZerosPastTheEnd) {
    std::vector<uint8_t> content = pattern(DRAVEL_BLOCK_SIZE + 100, 7);
    writeFile(path("f.bin"), content);
    DravelStream* s = DRAVEL_Open(path("f.bin").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(DRAVEL_GetFileSize(s), static_cast<int64_t>(content.size()));
    EXPECT_EQ(DRAVEL_Seek(s, 1048570, 0), 1048570);
    uint8_t ten[10];
    EXPECT_EQ(DRAVEL_Read(s, ten, 10), 10);
    EXPECT_EQ(0, std::memcmp(ten, content.data() + 1048570, 10));
    EXPECT_EQ(DRAVEL_Tell(s), 1048580);
    EXPECT_EQ(DRAVEL_Seek(s, -4, 2), static_cast<int64_t>(content.size()) - 4);
    uint8_t tail[12];
    std::memset(tail, 0x55, sizeof(tail));
    EXPECT_EQ(DRAVEL_Read(s, tail, 12), 12);
    EXPECT_EQ(0, std::memcmp(tail, content.data() + content.size() - 4, 4));
    for (int i = 4; i < 12; ++i)
        EXPECT_EQ(tail[i], 0) << i;
    EXPECT_EQ(DRAVEL_Close(s), 0);
}

TEST_F(DravelTest, SequentialReadOfManyBlocksMatchesTheFile) {
    std::vector<uint8_t> content = pattern(3 * DRAVEL_BLOCK_SIZE + 12345, 3);
    writeFile(path("seq.bin"), content);
    DravelStream* s = DRAVEL_Open(path("seq.bin").c_str());
    ASSERT_NE(s, nullptr);
    std::vector<uint8_t> got(content.size());
    size_t at = 0;
    // Odd piece sizes so that reads straddle every block boundary.
    for (size_t piece = 1; at < got.size(); piece = piece * 3 % 70001 + 1) {
        size_t n = std::min(piece, got.size() - at);
        ASSERT_EQ(DRAVEL_Read(s, got.data() + at, static_cast<int64_t>(n)), static_cast<int64_t>(n));
        at += n;
    }
    EXPECT_EQ(got, content);
    // A backwards seek lands on the right bytes again.
    EXPECT_EQ(DRAVEL_Seek(s, 5, 0), 5);
    uint8_t b[3];
    DRAVEL_Read(s, b, 3);
    EXPECT_EQ(0, std::memcmp(b, content.data() + 5, 3));
    EXPECT_EQ(DRAVEL_Close(s), 0);
}

TEST_F(DravelTest, SeekBeyondFourGigabytesKeepsSixtyFourBits) {
    writeFile(path("small.bin"), {1, 2, 3});
    DravelStream* s = DRAVEL_Open(path("small.bin").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(DRAVEL_Seek(s, 5368709120ll, 0), 5368709120ll);
    EXPECT_EQ(DRAVEL_Tell(s), 5368709120ll);
    EXPECT_EQ(DRAVEL_Seek(s, 0, 7), -1);
    EXPECT_EQ(g_dravel_codes, std::vector<int32_t>{-10002});
    DRAVEL_Close(s);
}

TEST_F(DravelTest, CreateReplacesAnExistingFileAndEmptyCloseLeavesItEmpty) {
    writeFile(path("old.bin"), pattern(500, 1));
    DravelStream* s = DRAVEL_Create(path("old.bin").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(DRAVEL_Close(s), 0);
    EXPECT_TRUE(readFile(path("old.bin")).empty());
    EXPECT_EQ(DRAVEL_Open(path("missing.bin").c_str()), nullptr);
    EXPECT_TRUE(reported("E2006110109 : Can not open file."));
    EXPECT_EQ(g_dravel_codes, std::vector<int32_t>{-22});
}

TEST_F(DravelTest, WritesLargerThanTheBufferAndSeeksBackWork) {
    std::vector<uint8_t> big = pattern(3 * DRAVEL_BLOCK_SIZE + 17, 9);
    DravelStream* s = DRAVEL_Create(path("big.bin").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(DRAVEL_Write(s, big.data(), 10), 0);
    EXPECT_EQ(DRAVEL_Write(s, big.data() + 10, static_cast<int64_t>(big.size()) - 10), 0);
    EXPECT_EQ(DRAVEL_Tell(s), static_cast<int64_t>(big.size()));
    // Patch a few bytes in the middle after everything was written.
    EXPECT_EQ(DRAVEL_Seek(s, DRAVEL_BLOCK_SIZE - 2, 0), DRAVEL_BLOCK_SIZE - 2);
    uint8_t patch[4] = {0xDE, 0xAD, 0xBE, 0xEF};
    EXPECT_EQ(DRAVEL_Write(s, patch, 4), 0);
    EXPECT_EQ(DRAVEL_Seek(s, 0, 2), static_cast<int64_t>(big.size()));
    EXPECT_EQ(DRAVEL_Close(s), 0);
    std::memcpy(big.data() + DRAVEL_BLOCK_SIZE - 2, patch, 4);
    EXPECT_EQ(readFile(path("big.bin")), big);
}

TEST_F(DravelTest, SetFileSizeCutsAndExtends) {
    DravelStream* s = DRAVEL_Create(path("sz.bin").c_str());
    std::vector<uint8_t> data = pattern(1000, 2);
    DRAVEL_Write(s, data.data(), 1000);
    DRAVEL_Seek(s, 0, 1);
    EXPECT_EQ(DRAVEL_SetFileSize(s, 10), 0);
    EXPECT_EQ(DRAVEL_GetFileSize(s), 10);
    EXPECT_EQ(DRAVEL_SetFileSize(s, 4000), 0);
    EXPECT_EQ(DRAVEL_Close(s), 0);
    std::vector<uint8_t> got = readFile(path("sz.bin"));
    ASSERT_EQ(got.size(), 4000u);
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + 10, data.begin()));
    EXPECT_TRUE(std::all_of(got.begin() + 10, got.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(DravelTest, DiskFullReachesTheCaller) {
    struct stat st;
    if (stat("/dev/full", &st) != 0)
        GTEST_SKIP() << "/dev/full is not available";
    DravelStream* s = DRAVEL_Create("/dev/full");
    ASSERT_NE(s, nullptr);
    std::vector<uint8_t> data = pattern(2 * DRAVEL_BLOCK_SIZE + 5, 4);
    DRAVEL_Write(s, data.data(), static_cast<int64_t>(data.size()));
    // The write-behind of the full blocks fails; the next write or the close must say so.
    uint8_t one = 1;
    int32_t later = DRAVEL_Write(s, &one, 1);
    EXPECT_EQ(DRAVEL_Close(s), -1);
    EXPECT_EQ(later, -1);
    EXPECT_TRUE(reported("E2006110311 : Writing error occurred."));
}

TEST_F(DravelTest, StreamsOnManyThreadsKeepTheirOwnData) {
    constexpr int kThreads = 6;
    std::vector<std::thread> threads;
    std::vector<int> ok(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::string p = path(std::string("t") + std::to_string(t) + ".bin");
            std::vector<uint8_t> data = pattern(DRAVEL_BLOCK_SIZE + 3000 * (t + 1), static_cast<uint32_t>(t));
            DravelStream* w = DRAVEL_Create(p.c_str());
            for (size_t at = 0; at < data.size(); at += 4096)
                DRAVEL_Write(w, data.data() + at,
                             static_cast<int64_t>(std::min<size_t>(4096, data.size() - at)));
            if (DRAVEL_Close(w) != 0)
                return;
            DravelStream* r = DRAVEL_Open(p.c_str());
            std::vector<uint8_t> back(data.size());
            DRAVEL_Read(r, back.data(), static_cast<int64_t>(back.size()));
            DRAVEL_Close(r);
            ok[static_cast<size_t>(t)] = back == data ? 1 : 0;
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(std::accumulate(ok.begin(), ok.end(), 0), kThreads);
}

TEST_F(DravelTest, LargeAlignedReadsMixWithSmallOnes) {
    std::vector<uint8_t> content = pattern(4 * DRAVEL_BLOCK_SIZE + 999, 11);
    writeFile(path("mix.bin"), content);
    DravelStream* s = DRAVEL_Open(path("mix.bin").c_str());
    ASSERT_NE(s, nullptr);
    std::vector<uint8_t> got(content.size() + DRAVEL_BLOCK_SIZE, 0x77);
    ASSERT_EQ(DRAVEL_Read(s, got.data(), DRAVEL_BLOCK_SIZE), DRAVEL_BLOCK_SIZE);
    ASSERT_EQ(DRAVEL_Read(s, got.data() + DRAVEL_BLOCK_SIZE, 2 * DRAVEL_BLOCK_SIZE), 2 * DRAVEL_BLOCK_SIZE);
    ASSERT_EQ(DRAVEL_Read(s, got.data() + 3 * DRAVEL_BLOCK_SIZE, 5), 5);
    EXPECT_EQ(DRAVEL_Seek(s, 3 * DRAVEL_BLOCK_SIZE + 5, 0), 3 * DRAVEL_BLOCK_SIZE + 5);
    int64_t rest = static_cast<int64_t>(content.size()) - 3 * DRAVEL_BLOCK_SIZE - 5;
    ASSERT_EQ(DRAVEL_Read(s, got.data() + 3 * DRAVEL_BLOCK_SIZE + 5, rest), rest);
    EXPECT_TRUE(std::equal(content.begin(), content.end(), got.begin()));
    // A whole block past the end reads as zeros, also on the direct road.
    EXPECT_EQ(DRAVEL_Seek(s, 5 * DRAVEL_BLOCK_SIZE, 0), 5 * DRAVEL_BLOCK_SIZE);
    ASSERT_EQ(DRAVEL_Read(s, got.data(), DRAVEL_BLOCK_SIZE), DRAVEL_BLOCK_SIZE);
    EXPECT_TRUE(std::all_of(got.begin(), got.begin() + DRAVEL_BLOCK_SIZE, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(DRAVEL_Close(s), 0);
}
