#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/base/VyrSvm.h"
#include "runtime/base/VyrSvmPacer.h"
#include "runtime/base/VyrTimer.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

using Reports = std::vector<std::string>;

// Slot functions record their slot number, the thread they ran on and the FTZ state.
std::mutex g_mutex;
std::vector<int> g_order;
std::atomic<int> g_runs{0};
std::atomic<uint32_t> g_run_tid{0};
std::atomic<int> g_ftz{-1};
std::string g_thread_name;

template <int Slot>
void slotFunction() {
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        g_order.push_back(Slot);
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof(name));
        g_thread_name = name;
    }
    g_run_tid = vyrThread_GetCurrentThreadId();
    uint32_t control = 0;
    vyrFpu_EnterFlushToZero(&control);  // reads the state the cycle set up
    vyrFpu_Restore(&control);
#if defined(__x86_64__) || defined(__i386__)
    g_ftz = (control & 0x8000u) != 0 ? 1 : 0;
#endif
    g_runs.fetch_add(1);
}

class SvmTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        std::lock_guard<std::mutex> guard(g_mutex);
        g_order.clear();
        g_runs = 0;
    }
    void TearDown() override {
        while (vyrSvm_IsInitialized() != 0) {
            vyrSvm_Finalize();
        }
        CapturingTest::TearDown();
    }
    static std::vector<int> order() {
        std::lock_guard<std::mutex> guard(g_mutex);
        return g_order;
    }
    static void waitForRuns(int at_least) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (g_runs.load() < at_least && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(SvmTest, ApplicationDrivenCyclesRunSlotsInOrderOnTheCaller) {
    VyrSvmConfig config{VYRSVM_THREAD_MODEL_NONE, VYRSVM_DRIVE_TIMER};
    vyrSvm_Initialize(&config);
    ASSERT_EQ(vyrSvm_IsInitialized(), 1);
    EXPECT_EQ(vyrSvm_GetServerThread(), nullptr);
    EXPECT_EQ(vyrSvm_GetThreadModel(), VYRSVM_THREAD_MODEL_NONE);
    vyrSvm_RegisterServerFunction(&slotFunction<8>, 8);
    vyrSvm_RegisterServerFunction(&slotFunction<5>, 5);
    vyrSvm_RegisterServerFunction(&slotFunction<0>, 0);
    vyrSvm_RegisterServerFunction(&slotFunction<3>, 3);
    // Registrations show only once a cycle has taken them over.
    EXPECT_EQ(vyrSvm_IsServerFunctionRegistered(5), 0);
    vyrSvm_Execute();
    EXPECT_EQ(vyrSvm_IsServerFunctionRegistered(5), 1);
    EXPECT_EQ(vyrSvm_IsServerFunctionRegistered(4), 0);
    EXPECT_EQ(order(), (std::vector<int>{0, 3, 5, 8}));
    EXPECT_EQ(g_run_tid.load(), vyrThread_GetCurrentThreadId());
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(g_ftz.load(), 1);
#endif

    vyrSvm_RegisterServerFunction(nullptr, 3);  // drives a cycle itself before returning
    EXPECT_EQ(vyrSvm_IsServerFunctionRegistered(3), 0);
    g_order.clear();
    vyrSvm_Execute();
    EXPECT_EQ(order(), (std::vector<int>{0, 5, 8}));
}

TEST_F(SvmTest, EventDrivenThreadRunsACycleForEachExecute) {
    VyrSvmConfig config{VYRSVM_THREAD_MODEL_OWN_THREAD, VYRSVM_DRIVE_EVENT};
    vyrSvm_Initialize(&config);
    VyrServerThreadHn server = vyrSvm_GetServerThread();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(vyrServerThread_GetPriority(server), VYRTHREAD_PRIORITY_HIGHEST);
    vyrSvm_RegisterServerFunction(&slotFunction<5>, 5);
    vyrSvm_Execute();
    waitForRuns(1);
    EXPECT_EQ(g_runs.load(), 1);
    EXPECT_EQ(g_run_tid.load(), vyrServerThread_GetThreadId(server));
    EXPECT_EQ(g_thread_name, "VYR Server Mana");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(g_runs.load(), 1);  // nothing runs until the next Execute
    vyrSvm_Execute();
    waitForRuns(2);
    EXPECT_EQ(g_runs.load(), 2);
}

TEST_F(SvmTest, TimerDrivenThreadRunsAtTheServerFrequency) {
    VyrSvmConfig config{VYRSVM_THREAD_MODEL_OWN_THREAD, VYRSVM_DRIVE_TIMER};
    vyrSvm_Initialize(&config);
    EXPECT_EQ(vyrSvm_SetServerFrequency(100.0f), 1);
    EXPECT_EQ(vyrSvm_GetServerFrequency(), 100.0f);
    vyrSvm_RegisterServerFunction(&slotFunction<3>, 3);
    waitForRuns(1);
    const int before = g_runs.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const int cycles = g_runs.load() - before;
    EXPECT_GE(cycles, 20);  // about 40 at 100 Hz; loose bounds for a loaded machine
    EXPECT_LE(cycles, 60);
}

TEST_F(SvmTest, UnregisteringFromAnotherThreadReturnsAfterTheFunctionStopped) {
    VyrSvmConfig config{VYRSVM_THREAD_MODEL_OWN_THREAD, VYRSVM_DRIVE_TIMER};
    vyrSvm_Initialize(&config);
    vyrSvm_RegisterServerFunction(&slotFunction<5>, 5);
    waitForRuns(2);
    std::thread other([] { vyrSvm_RegisterServerFunction(nullptr, 5); });
    other.join();
    const int after = g_runs.load();
    EXPECT_EQ(vyrSvm_IsServerFunctionRegistered(5), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(g_runs.load(), after);
}

TEST_F(SvmTest, LaterInitialisationsMustAgreeAndAreCounted) {
    VyrSvmConfig first{VYRSVM_THREAD_MODEL_OWN_THREAD, VYRSVM_DRIVE_EVENT};
    vyrSvm_Initialize(&first);
    VyrSvmConfig other_model{VYRSVM_THREAD_MODEL_NONE, VYRSVM_DRIVE_EVENT};
    vyrSvm_Initialize(&other_model);
    VyrSvmConfig other_drive{VYRSVM_THREAD_MODEL_OWN_THREAD, VYRSVM_DRIVE_TIMER};
    vyrSvm_Initialize(&other_drive);
    EXPECT_EQ(ErrorCapture::Take(),
              (Reports{"E2010021001:Thread model are different from previous initialization.",
                       "E2010021002:Server drive type are different from previous initialization."}));
    vyrSvm_Initialize(&first);
    vyrSvm_Initialize(&first);
    // Three counted initialisations: the thread stops at the third finalisation only.
    vyrSvm_Finalize();
    vyrSvm_Finalize();
    EXPECT_EQ(vyrSvm_IsInitialized(), 1);
    EXPECT_NE(vyrSvm_GetServerThread(), nullptr);
    vyrSvm_Finalize();
    EXPECT_EQ(vyrSvm_IsInitialized(), 0);
    EXPECT_EQ(vyrSvm_GetServerThread(), nullptr);
    vyrSvm_Finalize();
    EXPECT_EQ(ErrorCapture::Take(), Reports{"E20231204430:Initialize counter is less than 0."});
}

TEST_F(SvmTest, FrequencyIsSetOncePerInitialisation) {
    EXPECT_EQ(vyrSvm_GetServerFrequency(), 60.0f);
    EXPECT_EQ(vyrSvm_SetServerFrequency(50.0f), 0);  // not initialised: silently refused
    VyrSvmConfig config{VYRSVM_THREAD_MODEL_NONE, VYRSVM_DRIVE_TIMER};
    vyrSvm_Initialize(&config);
    EXPECT_EQ(vyrSvm_IsServerFrequencySet(), 0);
    EXPECT_EQ(vyrSvm_SetServerFrequency(0.0f), 0);
    EXPECT_EQ(vyrSvm_SetServerFrequency(50.0f), 1);
    EXPECT_EQ(vyrSvm_IsServerFrequencySet(), 1);
    EXPECT_EQ(vyrSvm_SetServerFrequency(30.0f), 0);
    EXPECT_EQ(vyrSvm_GetServerFrequency(), 50.0f);
    EXPECT_EQ(ErrorCapture::Take(), Reports{"E20231204524:Server frequency has already been set."});
    vyrSvm_Finalize();
    EXPECT_EQ(vyrSvm_GetServerFrequency(), 60.0f);
    vyrSvm_Initialize(&config);
    EXPECT_EQ(vyrSvm_GetServerFrequency(), 60.0f);
    EXPECT_EQ(vyrSvm_SetServerFrequency(30.0f), 1);
}

TEST_F(SvmTest, ThreadSettingsOnlyBeforeInitialisation) {
    EXPECT_EQ(vyrSvm_GetThreadPriority(), VYRTHREAD_PRIORITY_HIGHEST);
    EXPECT_EQ(vyrSvm_SetThreadPriority(VYRTHREAD_PRIORITY_BELOW_NORMAL), 1);
    EXPECT_EQ(vyrSvm_SetThreadAffinityMask(0), 1);
    VyrSvmConfig config{VYRSVM_THREAD_MODEL_OWN_THREAD, VYRSVM_DRIVE_EVENT};
    vyrSvm_Initialize(&config);
    EXPECT_EQ(vyrServerThread_GetPriority(vyrSvm_GetServerThread()), VYRTHREAD_PRIORITY_BELOW_NORMAL);
    EXPECT_EQ(vyrSvm_SetThreadPriority(VYRTHREAD_PRIORITY_NORMAL), 0);
    EXPECT_EQ(vyrSvm_SetThreadAffinityMask(1), 0);
    EXPECT_EQ(ErrorCapture::Take(), (Reports{"E2022101373:Server manager has already been initialized.",
                                             "E20231204527:Server manager has already been initialized."}));
    EXPECT_EQ(vyrSvm_GetThreadPriority(), VYRTHREAD_PRIORITY_BELOW_NORMAL);
    EXPECT_EQ(vyrSvm_GetThreadAffinityMask(), 0u);
    vyrSvm_Finalize();
    // The settings survive finalisation.
    EXPECT_EQ(vyrSvm_GetThreadPriority(), VYRTHREAD_PRIORITY_BELOW_NORMAL);
}

TEST_F(SvmTest, UninitialisedManagerRefusesRegistrationAndIgnoresExecute) {
    vyrSvm_RegisterServerFunction(&slotFunction<1>, 1);
    vyrSvm_Execute();
    EXPECT_EQ(vyrSvm_IsServerFunctionRegistered(1), 0);
    EXPECT_EQ(g_runs.load(), 0);
    EXPECT_EQ(
        ErrorCapture::Take(),
        Reports{"E20231204245:Failed to register server function. (SVM is not initialized or is already "
                "finalized.)"});
}

void unregisterSelf() {
    g_runs.fetch_add(1);
    vyrSvm_RegisterServerFunction(nullptr, 2);
}

TEST_F(SvmTest, AServerFunctionMayUnregisterItself) {
    VyrSvmConfig config{VYRSVM_THREAD_MODEL_OWN_THREAD, VYRSVM_DRIVE_EVENT};
    vyrSvm_Initialize(&config);
    vyrSvm_RegisterServerFunction(&unregisterSelf, 2);
    vyrSvm_Execute();
    waitForRuns(1);
    vyrSvm_Execute();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(g_runs.load(), 1);
    EXPECT_EQ(vyrSvm_IsServerFunctionRegistered(2), 0);
}

TEST(SvmPacer, SleepsTheRestOfThePeriodAndCarriesOversleep) {
    VyrSvmPacer pacer;
    vyrSvmPacer_Reset(&pacer, 1000);
    EXPECT_EQ(vyrSvmPacer_Plan(&pacer, 1000.0f / 60.0f, 1004), 13u);  // 16.67 − 4 = 12.67 → 13
    vyrSvmPacer_Finish(&pacer, 1004, 1019, 13);                       // overslept by 2
    EXPECT_EQ(pacer.carried_ms, 2.0f);
    EXPECT_EQ(vyrSvmPacer_Plan(&pacer, 1000.0f / 60.0f, 1020), 14u);  // 16.67 − 1 − 2 = 13.67 → 14
    // Never more than one second at once.
    vyrSvmPacer_Reset(&pacer, 0);
    EXPECT_EQ(vyrSvmPacer_Plan(&pacer, 5000.0f, 0), 1000u);
}

TEST(SvmPacer, AfterFiveLateCyclesInARowSleepsAWholePeriod) {
    VyrSvmPacer pacer;
    vyrSvmPacer_Reset(&pacer, 0);
    uint32_t now = 0;
    std::vector<uint32_t> sleeps;
    for (int cycle = 0; cycle < 7; ++cycle) {
        now += 30;  // every cycle takes longer than the 10 ms period
        const uint32_t sleep = vyrSvmPacer_Plan(&pacer, 10.0f, now);
        sleeps.push_back(sleep);
        now += sleep;
        vyrSvmPacer_Finish(&pacer, now - sleep, now, sleep);
    }
    EXPECT_EQ(sleeps, (std::vector<uint32_t>{0, 0, 0, 0, 0, 10, 0}));
    // A cycle on time resets the run of late ones.
    now += 2;
    EXPECT_EQ(vyrSvmPacer_Plan(&pacer, 10.0f, now), 8u);
    EXPECT_EQ(pacer.late_count, 0u);
}

}  // namespace
