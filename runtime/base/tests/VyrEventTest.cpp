#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "runtime/base/VyrEvent.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

using Clock = std::chrono::steady_clock;

class EventTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        event_ = vyrEvent_Create(work_, sizeof(work_));
        ASSERT_NE(event_, nullptr);
    }
    void TearDown() override {
        vyrEvent_Destroy(event_);
        CapturingTest::TearDown();
    }
    alignas(8) unsigned char work_[VYREVENT_WORK_SIZE];
    VyrEventHn event_ = nullptr;
};

TEST_F(EventTest, ZeroTimeoutPollsAndASuccessfulWaitResets) {
    EXPECT_EQ(vyrEvent_Wait(event_, 0), 0);
    EXPECT_EQ(vyrEvent_Signal(event_), 1);
    EXPECT_EQ(vyrEvent_IsSignaled(event_), 1);
    EXPECT_EQ(vyrEvent_Wait(event_, 0), 1);
    EXPECT_EQ(vyrEvent_IsSignaled(event_), 0);
    EXPECT_EQ(vyrEvent_Wait(event_, 0), 0);
}

TEST_F(EventTest, TimeoutsCountWholeMilliseconds) {
    auto start = Clock::now();
    EXPECT_EQ(vyrEvent_Wait(event_, 999), 0);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(50));

    start = Clock::now();
    EXPECT_EQ(vyrEvent_Wait(event_, 30000), 0);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(30));
}

TEST_F(EventTest, NegativeTimeoutIsReported) {
    vyrEvent_Signal(event_);
    EXPECT_EQ(vyrEvent_Wait(event_, -1), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E20231204402:Invalid parameter."});
    EXPECT_EQ(vyrEvent_IsSignaled(event_), 1);  // the refused wait did not consume the signal
}

TEST_F(EventTest, WaiterWakesOnASignalFromAnotherThread) {
    std::atomic<int> woke{0};
    std::thread waiter([&] {
        vyrEvent_WaitInfinite(event_);
        woke = 1;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(woke.load(), 0);
    vyrEvent_Signal(event_);
    waiter.join();
    EXPECT_EQ(woke.load(), 1);
    EXPECT_EQ(vyrEvent_IsSignaled(event_), 0);
}

// A signal given at any moment after a wait has been satisfied, even while the waiting call is still
// returning, must be seen by the next wait. The waiter announces each return; the signaller answers it
// at once, racing the end of the wait call. A lost signal shows as a time-out.
TEST_F(EventTest, SignalAfterAWaitReturnsIsNeverLost) {
    constexpr int kRounds = 20000;
    std::atomic<int> returned{0};
    std::atomic<int> timeouts{0};
    std::thread waiter([&] {
        for (int i = 0; i < kRounds; ++i) {
            if (vyrEvent_Wait(event_, 2000000) == 0) {
                timeouts.fetch_add(1);
            }
            returned.store(i + 1, std::memory_order_release);
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        vyrEvent_Signal(event_);
        // Wait until the waiter has consumed this signal before giving the next one, so every signal is
        // meant for exactly one wait.
        while (vyrEvent_IsSignaled(event_) == 1 && returned.load(std::memory_order_acquire) < i + 1) {
        }
    }
    waiter.join();
    EXPECT_EQ(timeouts.load(), 0);
}

TEST_F(EventTest, SignalRightAfterConsumptionSurvives) {
    std::atomic<int> phase{0};
    std::thread waiter([&] {
        vyrEvent_WaitInfinite(event_);
        phase.store(1);
        while (phase.load() != 2) {
            std::this_thread::yield();
        }
        phase.store(vyrEvent_Wait(event_, 0) == 1 ? 3 : 4);
    });
    vyrEvent_Signal(event_);
    while (phase.load() != 1) {
        std::this_thread::yield();
    }
    vyrEvent_Signal(event_);
    phase.store(2);
    waiter.join();
    EXPECT_EQ(phase.load(), 3);
}

TEST(EventCreate, RefusesAMissingArea) {
    ErrorCapture::Install();
    EXPECT_EQ(vyrEvent_Create(nullptr, VYREVENT_WORK_SIZE), nullptr);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2008070324:Can not create event object."});
    ErrorCapture::Uninstall();
}

}  // namespace
