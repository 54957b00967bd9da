#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrThread.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

struct Probe {
    std::atomic<int> ran{0};
    std::atomic<uint32_t> tid{0};
    std::string name;
    size_t stack_size = 0;
    int nice_value = 0;
    std::atomic<int> release{0};
};

void probeThread(void* arg) {
    Probe* probe = static_cast<Probe*>(arg);
    probe->tid = vyrThread_GetCurrentThreadId();
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof(name));
    probe->name = name;
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &probe->stack_size);
    pthread_attr_destroy(&attr);
    while (probe->release.load() == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    probe->nice_value = getpriority(PRIO_PROCESS, 0);
    probe->ran = 1;
}

using ThreadTest = CapturingTest;

TEST_F(ThreadTest, RunsTheFunctionAndDestroyWaitsForIt) {
    alignas(8) unsigned char work[VYRTHREAD_WORK_SIZE];
    Probe probe;
    VyrThreadHn thread = vyrThread_CreateDefault(work, sizeof(work), &probeThread, &probe, "VYR Test");
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(vyrThread_GetThreadId(thread), 0u);
    EXPECT_NE(vyrThread_GetThreadId(thread), vyrThread_GetCurrentThreadId());
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        probe.release = 1;
    });
    vyrThread_Destroy(thread);
    EXPECT_EQ(probe.ran.load(), 1);
    releaser.join();
    EXPECT_EQ(probe.tid.load() != 0, true);
}

TEST_F(ThreadTest, NamesAreCutTo15BytesAtACharacterBoundary) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"VYR FS File Access 0", "VYR FS File Acc"},
        {"VYR Server Manager", "VYR Server Mana"},
        {"short", "short"},
        // 13 ASCII bytes then a two-byte character that would straddle byte 15.
        {"ABCDEFGHIJKLM\xC3\xA9Z", "ABCDEFGHIJKLM\xC3\xA9"},
        {"ABCDEFGHIJKLMN\xC3\xA9Z", "ABCDEFGHIJKLMN"},
    };
    for (const Case& c : cases) {
        alignas(8) unsigned char work[VYRTHREAD_WORK_SIZE];
        Probe probe;
        probe.release = 1;
        VyrThreadHn thread = vyrThread_CreateDefault(work, sizeof(work), &probeThread, &probe, c.name);
        ASSERT_NE(thread, nullptr);
        vyrThread_Destroy(thread);
        EXPECT_EQ(probe.name, c.expected) << c.name;
    }
}

TEST_F(ThreadTest, StacksUpTo1MiBAreDefaultLargerOnesAreReservedAsRequested) {
    auto stackOf = [](uint32_t requested) {
        alignas(8) unsigned char work[VYRTHREAD_WORK_SIZE];
        Probe probe;
        probe.release = 1;
        VyrThreadHn thread =
            vyrThread_CreateWithStackSize(work, sizeof(work), requested, &probeThread, &probe, "stack");
        EXPECT_NE(thread, nullptr);
        vyrThread_Destroy(thread);
        return probe.stack_size;
    };
    const size_t default_size = stackOf(0);
    EXPECT_EQ(stackOf(0x100000), default_size);
    const size_t reserved = stackOf(0x100001);
    EXPECT_GE(reserved, 0x100001u);
    EXPECT_LT(reserved, 0x100000u + 64 * 1024);
    const size_t big = stackOf(0x400000);
    EXPECT_GE(big, 0x400000u);
}

TEST_F(ThreadTest, PriorityIsAppliedAsAPerThreadNiceValue) {
    alignas(8) unsigned char work[VYRTHREAD_WORK_SIZE];
    Probe probe;
    VyrThreadAttribute attribute{0, VYRTHREAD_PRIORITY_LOWEST};
    VyrThreadHn thread = vyrThread_Create(work, sizeof(work), 0, &probeThread, &probe, "prio", &attribute);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(vyrThread_GetPriority(thread), VYRTHREAD_PRIORITY_LOWEST);
    // An unknown number is refused and leaves the recorded priority.
    EXPECT_EQ(vyrThread_SetPriority(thread, 7), 0);
    EXPECT_EQ(vyrThread_GetPriority(thread), VYRTHREAD_PRIORITY_LOWEST);
    // Asking for a higher priority never fails for lack of privilege.
    EXPECT_EQ(vyrThread_SetPriority(thread, VYRTHREAD_PRIORITY_HIGHEST), 1);
    EXPECT_EQ(vyrThread_GetPriority(thread), VYRTHREAD_PRIORITY_HIGHEST);
    EXPECT_EQ(vyrThread_SetPriority(thread, VYRTHREAD_PRIORITY_IDLE), 1);
    probe.release = 1;
    vyrThread_Destroy(thread);
    EXPECT_EQ(probe.nice_value, 19);
    // The creating thread was not touched.
    EXPECT_LT(getpriority(PRIO_PROCESS, 0), 19);
}

TEST_F(ThreadTest, AffinityOutsideTheProcessIsIgnoredInsideIsApplied) {
    cpu_set_t process_set;
    ASSERT_EQ(sched_getaffinity(0, sizeof(process_set), &process_set), 0);
    int first_cpu = -1;
    uint64_t foreign = 0;
    for (int cpu = 0; cpu < 64; ++cpu) {
        if (CPU_ISSET(cpu, &process_set)) {
            if (first_cpu < 0) {
                first_cpu = cpu;
            }
        } else if (foreign == 0) {
            foreign = 1ULL << cpu;
        }
    }
    ASSERT_GE(first_cpu, 0);
    alignas(8) unsigned char work[VYRTHREAD_WORK_SIZE];
    Probe probe;
    VyrThreadHn thread = vyrThread_CreateDefault(work, sizeof(work), &probeThread, &probe, "affinity");
    ASSERT_NE(thread, nullptr);
    const uint64_t initial = vyrThread_GetAffinityMask(thread);
    EXPECT_NE(initial, 0u);
    if (foreign != 0) {
        EXPECT_EQ(vyrThread_SetAffinityMask(thread, foreign), 1);
        EXPECT_EQ(vyrThread_GetAffinityMask(thread), initial);
    }
    EXPECT_EQ(vyrThread_SetAffinityMask(thread, 0), 1);
    EXPECT_EQ(vyrThread_GetAffinityMask(thread), initial);

    const uint64_t single = 1ULL << first_cpu;
    EXPECT_EQ(vyrThread_SetAffinityMask(thread, single), 1);
    EXPECT_EQ(vyrThread_GetAffinityMask(thread), single);
    cpu_set_t thread_set;
    ASSERT_EQ(
        sched_getaffinity(static_cast<pid_t>(vyrThread_GetThreadId(thread)), sizeof(thread_set), &thread_set),
        0);
    EXPECT_EQ(CPU_COUNT(&thread_set), 1);
    EXPECT_TRUE(CPU_ISSET(first_cpu, &thread_set));
    probe.release = 1;
    vyrThread_Destroy(thread);
}

TEST_F(ThreadTest, PlatformInitialisationFlagIsCopiedAtCreation) {
    alignas(8) unsigned char work[VYRTHREAD_WORK_SIZE];
    Probe probe;
    probe.release = 1;
    vyrThread_SetComInitialization(1);
    VyrThreadHn with_flag = vyrThread_CreateDefault(work, sizeof(work), &probeThread, &probe, "com");
    vyrThread_SetComInitialization(0);
    ASSERT_NE(with_flag, nullptr);
    EXPECT_EQ(vyrThread_IsPlatformInitialized(with_flag), 1);
    vyrThread_Destroy(with_flag);
    Probe probe2;
    probe2.release = 1;
    VyrThreadHn without = vyrThread_CreateDefault(work, sizeof(work), &probeThread, &probe2, "nocom");
    EXPECT_EQ(vyrThread_IsPlatformInitialized(without), 0);
    vyrThread_Destroy(without);
}

TEST_F(ThreadTest, CreateWithoutWorkIsReported) {
    EXPECT_EQ(vyrThread_CreateDefault(nullptr, 0, &probeThread, nullptr, "x"), nullptr);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E20231204207:Failed to create thread."});
}

TEST(ThreadSleep, SleepLastsAtLeastTheRequestedTime) {
    auto start = std::chrono::steady_clock::now();
    vyrThread_Sleep(20);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(20));
    start = std::chrono::steady_clock::now();
    vyrThread_SleepMicro(1500);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::microseconds(1500));
}

}  // namespace

namespace {

struct Parent {
    std::atomic<int> gate{0};
    int32_t child_priority = 99;
};

void createChildWhenReleased(void* arg) {
    Parent* parent = static_cast<Parent*>(arg);
    while (parent->gate.load() == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    alignas(8) unsigned char work[VYRTHREAD_WORK_SIZE];
    Probe probe;
    probe.release = 1;
    VyrThreadHn child = vyrThread_CreateDefault(work, sizeof(work), &probeThread, &probe, "child");
    parent->child_priority = vyrThread_GetPriority(child);
    vyrThread_Destroy(child);
}

TEST(ThreadPriority, NewThreadRecordsThePriorityItInherits) {
    alignas(8) unsigned char work[VYRTHREAD_WORK_SIZE];
    Parent parent;
    VyrThreadAttribute attribute{0, VYRTHREAD_PRIORITY_LOWEST};
    VyrThreadHn thread =
        vyrThread_Create(work, sizeof(work), 0, &createChildWhenReleased, &parent, "parent", &attribute);
    ASSERT_NE(thread, nullptr);
    parent.gate = 1;  // the attribute has been applied: the child starts at the parent's nice value
    vyrThread_Destroy(thread);
    EXPECT_EQ(parent.child_priority, VYRTHREAD_PRIORITY_LOWEST);
}

}  // namespace
