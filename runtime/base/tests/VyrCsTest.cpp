#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrCs.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

using Reports = std::vector<std::string>;

class CsTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        cs_ = vyrCs_Create(work_, sizeof(work_));
        ASSERT_NE(cs_, nullptr);
    }
    void TearDown() override {
        if (cs_ != nullptr) {
            vyrCs_Destroy(cs_);
        }
        CapturingTest::TearDown();
    }
    alignas(8) unsigned char work_[VYRCS_WORK_SIZE];
    VyrCsHn cs_ = nullptr;
};

TEST_F(CsTest, ReentersOnOneThreadAndReportsASurplusLeave) {
    vyrCs_Enter(cs_);
    vyrCs_Enter(cs_);
    EXPECT_EQ(vyrCs_GetNestingCount(cs_), 2);
    EXPECT_EQ(vyrCs_IsOwnedByCurrentThread(cs_), 1);
    vyrCs_Leave(cs_);
    vyrCs_Leave(cs_);
    EXPECT_EQ(vyrCs_IsOwnedByCurrentThread(cs_), 0);
    EXPECT_TRUE(ErrorCapture::Take().empty());

    vyrCs_Leave(cs_);
    EXPECT_EQ(ErrorCapture::Take(),
              Reports{"E2010062901:Mismatch of the number of entering and leaving to critical section."});
    // The surplus leave released nothing: another thread can take and release the section normally, and
    // an enter on this thread records its owner again.
    std::thread other([&] {
        vyrCs_Enter(cs_);
        vyrCs_Leave(cs_);
    });
    other.join();
    vyrCs_Enter(cs_);
    EXPECT_EQ(vyrCs_IsOwnedByCurrentThread(cs_), 1);
    vyrCs_Leave(cs_);
    EXPECT_EQ(vyrCs_GetNestingCount(cs_), 0);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(CsTest, LeaveByAThreadThatDoesNotHoldItIsRefused) {
    vyrCs_Enter(cs_);
    std::thread other([&] { vyrCs_Leave(cs_); });
    other.join();
    EXPECT_EQ(ErrorCapture::Take(), Reports{VYRMSG_CS_LEAVE_MISMATCH});
    EXPECT_EQ(vyrCs_IsOwnedByCurrentThread(cs_), 1);
    EXPECT_EQ(vyrCs_GetNestingCount(cs_), 1);
    vyrCs_Leave(cs_);
}

TEST_F(CsTest, ExcludesOtherThreads) {
    long counter = 0;  // deliberately not atomic: only the section protects it
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                vyrCs_Enter(cs_);
                vyrCs_Enter(cs_);
                long v = counter;
                counter = v + 1;
                vyrCs_Leave(cs_);
                vyrCs_Leave(cs_);
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(counter, 80000);
}

TEST_F(CsTest, OwnershipIsPerThread) {
    vyrCs_Enter(cs_);
    int32_t seen_elsewhere = -1;
    std::thread other([&] { seen_elsewhere = vyrCs_IsOwnedByCurrentThread(cs_); });
    other.join();
    EXPECT_EQ(seen_elsewhere, 0);
    vyrCs_Leave(cs_);
}

TEST_F(CsTest, DestroyWhileHeldIsReportedAndStillDestroys) {
    vyrCs_Enter(cs_);
    vyrCs_Destroy(cs_);
    cs_ = nullptr;
    EXPECT_EQ(
        ErrorCapture::Take(),
        Reports{"E2010062902:Critical section object will be deleted while some process is still in the "
                "section."});
    // The object is cleared and the area can hold a new section.
    cs_ = vyrCs_Create(work_, sizeof(work_));
    ASSERT_NE(cs_, nullptr);
    vyrCs_Enter(cs_);
    vyrCs_Leave(cs_);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(CsTest, NullHandlesAreReportedWithTheirCodes) {
    vyrCs_Enter(nullptr);
    vyrCs_Leave(nullptr);
    EXPECT_EQ(ErrorCapture::Take(),
              (Reports{"E20231204179:Invalid parameter.", "E20231204180:Invalid parameter."}));
    EXPECT_EQ(vyrCs_IsOwnedByCurrentThread(nullptr), 0);
}

TEST_F(CsTest, CreatePlacesTheObjectAlignedInsideAnUnalignedArea) {
    alignas(8) unsigned char area[VYRCS_WORK_SIZE + 1];
    std::memset(area, 0xAB, sizeof(area));
    VyrCsHn cs = vyrCs_Create(area + 1, VYRCS_WORK_SIZE);
    ASSERT_NE(cs, nullptr);
    const uintptr_t address = reinterpret_cast<uintptr_t>(cs);
    EXPECT_EQ(address % 8, 0u);
    EXPECT_GE(address, reinterpret_cast<uintptr_t>(area + 1));
    EXPECT_EQ(area[0], 0xAB);  // nothing before the area was touched
    vyrCs_Enter(cs);
    vyrCs_Leave(cs);
    vyrCs_Destroy(cs);
}

TEST_F(CsTest, CreateRefusesAMissingOrShortArea) {
    unsigned char small[16];
    EXPECT_EQ(vyrCs_Create(nullptr, VYRCS_WORK_SIZE), nullptr);
    EXPECT_EQ(vyrCs_Create(small, sizeof(small)), nullptr);
    EXPECT_EQ(ErrorCapture::Take(), (Reports{VYRMSG_CS_INIT_FAILED, VYRMSG_CS_INIT_FAILED}));
    EXPECT_STREQ(VYRMSG_CS_INIT_FAILED, "E20231204154:InitializeCriticalSection function has failed.");
}

TEST(CsScope, ScopeEntersAndLeaves) {
    alignas(8) unsigned char work[VYRCS_WORK_SIZE];
    VyrCsHn cs = vyrCs_Create(work, sizeof(work));
    {
        VyrCsScope scope(cs);
        EXPECT_EQ(vyrCs_IsOwnedByCurrentThread(cs), 1);
    }
    EXPECT_EQ(vyrCs_IsOwnedByCurrentThread(cs), 0);
    EXPECT_STREQ(vyrCs_GetVersionText(), "1.4.1");
    vyrCs_Destroy(cs);
}

}  // namespace
