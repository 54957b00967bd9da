#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "runtime/lurnex/Dravel.h"
#include "runtime/lurnex/LurnexByteOrder.h"
#include "runtime/lurnex/LurnexText.h"
#include "runtime/lurnex/VyrCrs.h"
#include "runtime/lurnex/VyrDelegate.h"
#include "runtime/lurnex/tests/LurnexTestUtil.h"

using lurnex_test::LurnexTest;
using namespace lurnex;

namespace {

DravelStream* memoryOf(std::vector<uint8_t>& bytes) {
    return DRAVEL_OpenMemory(bytes.data(), static_cast<int64_t>(bytes.size()));
}

}  // namespace

TEST(LurnexByteOrder, TwentyFourBitReadsSignAndZeroExtend) {
    std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x00, 0x01, 0x01, 0x00, 0x80};
    DravelStream* s = memoryOf(bytes);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(vyrByteOrder_ReadBeS24(s), -1);
    EXPECT_EQ(vyrByteOrder_ReadBeU24(s), 16777215u);
    EXPECT_EQ(vyrByteOrder_ReadBeS24(s), static_cast<int32_t>(0xFF800001));  // 0x800001 sign-extended
    EXPECT_EQ(vyrByteOrder_ReadLeS24(s), static_cast<int32_t>(0xFF800001));  // 01 00 80 little-endian
    DRAVEL_Close(s);
}

TEST(LurnexByteOrder, EightBitReadsAreUnsignedInEveryFamily) {
    std::vector<uint8_t> bytes(4, 0xFF);
    DravelStream* s = memoryOf(bytes);
    EXPECT_EQ(vyrByteOrder_ReadBeS8(s), 255);
    EXPECT_EQ(vyrByteOrder_ReadBeU8(s), 255u);
    EXPECT_EQ(vyrByteOrder_ReadLeS8(s), 255);
    EXPECT_EQ(vyrByteOrder_ReadLeU8(s), 255u);
    DRAVEL_Close(s);
}

TEST(LurnexByteOrder, WritersAndReadersRoundTripBothOrders) {
    std::vector<uint8_t> bytes(64, 0);
    DravelStream* s = memoryOf(bytes);
    vyrByteOrder_WriteBe16(s, 0x8001);
    vyrByteOrder_WriteLe16(s, 0x8001);
    vyrByteOrder_WriteBe24(s, 0x123456);
    vyrByteOrder_WriteLe24(s, 0x123456);
    vyrByteOrder_WriteBe32(s, 0xDEADBEEF);
    vyrByteOrder_WriteLe32(s, 0xDEADBEEF);
    vyrByteOrder_WriteBe64(s, 0x0102030405060708ull);
    vyrByteOrder_WriteLe64(s, 0x0102030405060708ull);
    EXPECT_EQ(bytes[0], 0x80);
    EXPECT_EQ(bytes[2], 0x01);
    EXPECT_EQ(bytes[4], 0x12);
    EXPECT_EQ(bytes[7], 0x56);
    DRAVEL_Seek(s, 0, 0);
    EXPECT_EQ(vyrByteOrder_ReadBeS16(s), -32767);
    EXPECT_EQ(vyrByteOrder_ReadLeU16(s), 0x8001u);
    EXPECT_EQ(vyrByteOrder_ReadBeU24(s), 0x123456u);
    EXPECT_EQ(vyrByteOrder_ReadLeU24(s), 0x123456u);
    EXPECT_EQ(vyrByteOrder_ReadBeU32(s), 0xDEADBEEFu);
    EXPECT_EQ(vyrByteOrder_ReadLeS32(s), static_cast<int32_t>(0xDEADBEEF));
    EXPECT_EQ(vyrByteOrder_ReadBeU64(s), 0x0102030405060708ull);
    EXPECT_EQ(vyrByteOrder_ReadLeS64(s), 0x0102030405060708ll);
    DRAVEL_Close(s);
}

TEST_F(LurnexTest, CriticalSectionRejectsShortWorkAreaAndReenters) {
    alignas(8) unsigned char work[64];
    EXPECT_EQ(VYRCRS_Create(work, 47), nullptr);
    EXPECT_TRUE(reported("VYRCRS_Create : Work area size is too short."));
    EXPECT_EQ(VYRCRS_Create(nullptr, 48), nullptr);
    EXPECT_TRUE(reported("VYRCRS_Create : Illegal parameter is passed."));
    EXPECT_EQ(VYRCRS_Enter(nullptr), -1);
    EXPECT_TRUE(reported("VYRCRS_Enter : NULL pointer is passed."));

    // An unaligned work area still gets an aligned section.
    VYRCRS cs = VYRCRS_Create(work + 1, 63);
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(cs) % 8, 0u);
    EXPECT_EQ(VYRCRS_Enter(cs), 0);
    EXPECT_EQ(VYRCRS_Enter(cs), 0);  // re-enterable
    std::atomic<bool> entered{false};
    std::thread other([&] {
        VYRCRS_Enter(cs);
        entered = true;
        VYRCRS_Leave(cs);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(entered.load());  // still held twice by this thread
    VYRCRS_Leave(cs);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(entered.load());
    VYRCRS_Leave(cs);
    other.join();
    EXPECT_TRUE(entered.load());
    VYRCRS_Destroy(cs);
}

TEST_F(LurnexTest, DelegateRunsJobsAndNumbersThemFromOne) {
    vyrDelegate_AddModuleReference();
    alignas(8) unsigned char work[VYRDELEGATE_WORK_SIZE];
    EXPECT_EQ(vyrDelegate_Create(work, VYRDELEGATE_WORK_SIZE - 1), nullptr);
    EXPECT_TRUE(reported("Work area size is too short."));
    VyrDelegateHn d = vyrDelegate_Create(work, sizeof(work));
    ASSERT_NE(d, nullptr);
    std::atomic<int> runs{0};
    auto job = [](void* arg) { static_cast<std::atomic<int>*>(arg)->fetch_add(1); };
    int32_t first = vyrDelegate_Post(d, job, &runs);
    EXPECT_EQ(first, 1);
    vyrDelegate_Wait(d, first);
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(vyrDelegate_GetPendingState(d), 0);
    EXPECT_EQ(vyrDelegate_IsDone(d, first), 1);
    for (int i = 0; i < 100; ++i) {
        int32_t n = vyrDelegate_Post(d, job, &runs);
        EXPECT_EQ(n, i + 2);
        vyrDelegate_Wait(d, n);
    }
    EXPECT_EQ(runs.load(), 101);
    vyrDelegate_Destroy(d);
    vyrDelegate_ReleaseModuleReference();
}

TEST_F(LurnexTest, DelegateRefusesSecondJobWhilePendingAndWaitRunsItHere) {
    vyrDelegate_AddModuleReference();
    alignas(8) unsigned char work[VYRDELEGATE_WORK_SIZE];
    VyrDelegateHn d = vyrDelegate_Create(work, sizeof(work));
    ASSERT_NE(d, nullptr);
    // A slow first job keeps the worker busy, so the second post must fail while it is pending.
    static std::atomic<bool> release{false};
    static std::atomic<std::thread::id> ran_on{};
    release = false;
    auto slow = [](void*) {
        while (!release.load())
            std::this_thread::yield();
    };
    int32_t n = vyrDelegate_Post(d, slow, nullptr);
    ASSERT_GT(n, 0);
    EXPECT_EQ(vyrDelegate_Post(d, slow, nullptr), -1);
    release = true;
    vyrDelegate_Wait(d, n);
    EXPECT_EQ(vyrDelegate_GetPendingState(d), 0);

    // Whichever thread gets the job first runs it exactly once, and Wait returns only after it ran.
    std::atomic<int> runs{0};
    for (int i = 0; i < 200; ++i) {
        int32_t m = vyrDelegate_Post(
            d, [](void* a) { static_cast<std::atomic<int>*>(a)->fetch_add(1); }, &runs);
        vyrDelegate_Wait(d, m);
        ASSERT_EQ(runs.load(), i + 1);
    }
    vyrDelegate_Destroy(d);
    vyrDelegate_ReleaseModuleReference();
}

TEST(LurnexText, BoundedFormattingAndCopy) {
    char buf[10];
    EXPECT_EQ(vyrLurnex_FormatText(buf, sizeof(buf), "M%08X", 0x1Au), 9);
    EXPECT_STREQ(buf, "M0000001A");
    EXPECT_EQ(vyrLurnex_FormatText(buf, 5, "M%04X", 1u), -1);  // "M0001" needs 6 bytes
    EXPECT_EQ(vyrLurnex_CopyText(buf, sizeof(buf), "abc"), 0);
    EXPECT_EQ(vyrLurnex_AppendText(buf, sizeof(buf), "defghijkl"), -1);
    EXPECT_STREQ(buf, "abcdefghi");
    int a = 0, b = 0;
    EXPECT_EQ(vyrLurnex_ScanText("12 34", "%d %d", &a, &b), 2);
    EXPECT_EQ(a + b, 46);
}

TEST_F(LurnexTest, DelegatePriorityCanBeLoweredAndIsReadBack) {
    vyrDelegate_AddModuleReference();
    alignas(8) unsigned char work[VYRDELEGATE_WORK_SIZE];
    VyrDelegateHn d = vyrDelegate_Create(work, sizeof(work));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(vyrDelegate_GetPriority(d), 0);
    vyrDelegate_SetPriority(d, -2);  // lowering needs no privilege
    EXPECT_EQ(vyrDelegate_GetPriority(d), -2);
    vyrDelegate_SetAffinityMask(d, 1);  // CPU 0 only, when the process may use it
    std::atomic<int> runs{0};
    int32_t n = vyrDelegate_Post(
        d, [](void* a) { static_cast<std::atomic<int>*>(a)->fetch_add(1); }, &runs);
    vyrDelegate_Wait(d, n);
    EXPECT_EQ(runs.load(), 1);
    vyrDelegate_Destroy(d);
    EXPECT_EQ(vyrDelegate_GetPendingState(nullptr), -1);
    EXPECT_TRUE(reported("NULL pointer is passed."));
    vyrDelegate_ReleaseModuleReference();
}

TEST_F(LurnexTest, Utf8PathsAreCheckedAndUsed) {
    std::string name = path("kl\xC3\xA4ng.wav");  // a valid two-byte character
    writeFrames(name, LURNEX_FORMAT_WAV, 8000, 1, 16, {1 << 16});
    LurnexHandle h = LURNEX_Open(name.c_str());
    ASSERT_NE(h, nullptr);
    LURNEX_Close(h);
    std::string bad = path("bad\xC3(.wav");
    EXPECT_EQ(LURNEX_Create(bad.c_str(), 8000, 1, 16, 0), nullptr);
    EXPECT_TRUE(reported("E2020020400 : Can not convert file path encoding."));
    EXPECT_FALSE(std::filesystem::exists(bad));
}
