#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "runtime/base/VyrDelegate.h"

namespace {

struct Job {
    std::atomic<int> runs{0};
    std::atomic<uint32_t> tid{0};
    std::atomic<int> hold{0};
};

void jobFunction(void* arg) {
    Job* job = static_cast<Job*>(arg);
    job->tid = vyrThread_GetCurrentThreadId();
    while (job->hold.load() != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    job->runs.fetch_add(1);
}

class DelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(vyrDelegate_CalculateWorkSize(), 376u);
        delegate_ = vyrDelegate_Create(work_, sizeof(work_));
        ASSERT_NE(delegate_, nullptr);
    }
    void TearDown() override { vyrDelegate_Destroy(delegate_); }
    bool waitComplete(int32_t id) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (vyrDelegate_IsComplete(delegate_, id) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    alignas(8) unsigned char work_[376];
    VyrDelegateHn delegate_ = nullptr;
};

TEST_F(DelegateTest, RunsJobsOnTheWorkerWithIncreasingIds) {
    Job job;
    const int32_t first = vyrDelegate_Execute(delegate_, &jobFunction, &job);
    EXPECT_EQ(first, 1);
    ASSERT_TRUE(waitComplete(first));
    EXPECT_EQ(job.runs.load(), 1);
    EXPECT_EQ(job.tid.load(), vyrDelegate_GetThreadId(delegate_));
    EXPECT_NE(job.tid.load(), vyrThread_GetCurrentThreadId());
    const int32_t second = vyrDelegate_Execute(delegate_, &jobFunction, &job);
    EXPECT_EQ(second, 2);
    ASSERT_TRUE(waitComplete(second));
    EXPECT_EQ(job.runs.load(), 2);
    EXPECT_EQ(vyrDelegate_IsBusy(delegate_), 0);
}

TEST_F(DelegateTest, SecondRequestWhileBusyIsRefused) {
    Job held;
    held.hold = 1;
    const int32_t id = vyrDelegate_Execute(delegate_, &jobFunction, &held);
    Job other;
    EXPECT_EQ(vyrDelegate_Execute(delegate_, &jobFunction, &other), -1);
    EXPECT_EQ(vyrDelegate_IsBusy(delegate_), 1);
    EXPECT_EQ(vyrDelegate_IsComplete(delegate_, id), 0);
    // Other ids answer complete at once.
    EXPECT_EQ(vyrDelegate_IsComplete(delegate_, id - 1), 1);
    EXPECT_EQ(vyrDelegate_IsComplete(delegate_, -1), 1);
    held.hold = 0;
    ASSERT_TRUE(waitComplete(id));
    EXPECT_EQ(held.runs.load(), 1);
    EXPECT_EQ(other.runs.load(), 0);
}

TEST_F(DelegateTest, RunPendingRunsTheJobExactlyOnce) {
    Job job;
    for (int i = 0; i < 200; ++i) {
        const int32_t id = vyrDelegate_Execute(delegate_, &jobFunction, &job);
        ASSERT_GT(id, 0);
        vyrDelegate_RunPending(delegate_, id);
        EXPECT_EQ(vyrDelegate_IsComplete(delegate_, id), 1);
        EXPECT_EQ(job.runs.load(), i + 1);
    }
}

TEST(DelegateIds, WrapAfterTheLastIdAndNeverIssueTheMaximum) {
    EXPECT_EQ(vyrDelegate_NextJobId(0), 1);
    EXPECT_EQ(vyrDelegate_NextJobId(41), 42);
    EXPECT_EQ(vyrDelegate_NextJobId(0x7FFFFFFD), 0x7FFFFFFE);
    EXPECT_EQ(vyrDelegate_NextJobId(0x7FFFFFFE), 1);
}

TEST(DelegateLife, DestroyRightAfterCreateRunsNothing) {
    alignas(8) unsigned char work[376];
    VyrThreadAttribute attribute{0, VYRTHREAD_PRIORITY_BELOW_NORMAL};
    VyrDelegateHn delegate = vyrDelegate_CreateNamed(work, sizeof(work), "VYR Vesk Delegate", &attribute);
    ASSERT_NE(delegate, nullptr);
    EXPECT_NE(vyrDelegate_GetThreadId(delegate), 0u);
    EXPECT_EQ(vyrDelegate_SetPriority(delegate, VYRTHREAD_PRIORITY_LOWEST), 1);
    vyrDelegate_Destroy(delegate);
    EXPECT_EQ(vyrDelegate_Create(nullptr, 0), nullptr);
    EXPECT_STREQ(vyrDelegate_GetVersionText(), "1.0.14");
}

TEST(DelegateLife, DestroyWithAPendingJobDoesNotHang) {
    alignas(8) unsigned char work[376];
    VyrDelegateHn delegate = vyrDelegate_Create(work, sizeof(work));
    ASSERT_NE(delegate, nullptr);
    Job job;
    vyrDelegate_Execute(delegate, &jobFunction, &job);
    vyrDelegate_Destroy(delegate);
    EXPECT_LE(job.runs.load(), 1);
}

}  // namespace
