#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/base/VyrEvent.h"
#include "runtime/base/VyrServerThread.h"

namespace {

struct Server {
    alignas(8) unsigned char event_work[VYREVENT_WORK_SIZE];
    VyrEventHn event = nullptr;
    std::mutex mutex;
    std::vector<std::string> trace;
    std::atomic<int> executes{0};
    std::atomic<int> waits{0};
    std::atomic<int> more_work_left{0};
    std::atomic<uint32_t> execute_tid{0};

    void log(const char* what) {
        std::lock_guard<std::mutex> guard(mutex);
        if (trace.empty() || trace.back() != what) {
            trace.push_back(what);
        }
    }
};

int32_t execute(void* arg) {
    Server* s = static_cast<Server*>(arg);
    s->log("execute");
    s->execute_tid = vyrThread_GetCurrentThreadId();
    s->executes.fetch_add(1);
    if (s->more_work_left.load() > 0) {
        s->more_work_left.fetch_sub(1);
        return 1;
    }
    return 0;
}
void waitOnEvent(void* arg) {
    Server* s = static_cast<Server*>(arg);
    s->waits.fetch_add(1);
    vyrEvent_WaitInfinite(s->event);
}
int32_t wake(void* arg) {
    return vyrEvent_Signal(static_cast<Server*>(arg)->event);
}
void start(void* arg) {
    static_cast<Server*>(arg)->log("start");
}
void end(void* arg) {
    static_cast<Server*>(arg)->log("end");
}

VyrServerThreadConfig configFor(Server* s) {
    VyrServerThreadConfig config{};
    config.execute_func = &execute;
    config.execute_arg = s;
    config.wait_func = &waitOnEvent;
    config.wait_arg = s;
    config.wake_func = &wake;
    config.wake_arg = s;
    config.name = "VYR Test Server";
    config.start_func = &start;
    config.start_arg = s;
    config.end_func = &end;
    config.end_arg = s;
    config.priority = VYRTHREAD_PRIORITY_NORMAL;
    return config;
}

void waitFor(const std::atomic<int>& value, int at_least) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (value.load() < at_least && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(ServerThread, DestroyEndsALoopBlockedInItsWait) {
    Server s;
    s.event = vyrEvent_Create(s.event_work, sizeof(s.event_work));
    VyrServerThreadConfig config = configFor(&s);
    alignas(8) unsigned char work[VYRSERVERTHREAD_WORK_SIZE];
    VyrServerThreadHn server = vyrServerThread_Create(work, sizeof(work), &config);
    ASSERT_NE(server, nullptr);

    EXPECT_EQ(vyrServerThread_Wake(server), 1);
    waitFor(s.executes, 1);
    EXPECT_EQ(s.executes.load(), 1);
    EXPECT_EQ(s.execute_tid.load(), vyrServerThread_GetThreadId(server));
    EXPECT_NE(vyrServerThread_GetThreadId(server), vyrThread_GetCurrentThreadId());

    vyrServerThread_Destroy(server);  // the loop sits in its wait: only the wake function gets it out
    EXPECT_EQ(s.trace, (std::vector<std::string>{"start", "execute", "end"}));
    vyrEvent_Destroy(s.event);
}

TEST(ServerThread, PendingWorkRunsWithoutWaiting) {
    Server s;
    s.event = vyrEvent_Create(s.event_work, sizeof(s.event_work));
    s.more_work_left = 5;
    VyrServerThreadConfig config = configFor(&s);
    alignas(8) unsigned char work[VYRSERVERTHREAD_WORK_SIZE];
    VyrServerThreadHn server = vyrServerThread_Create(work, sizeof(work), &config);
    ASSERT_NE(server, nullptr);
    vyrServerThread_Wake(server);
    waitFor(s.executes, 6);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(s.executes.load(), 6);  // five calls with pending work, then one that found none
    EXPECT_EQ(s.waits.load(), 2);     // before the first call, and after the sixth
    vyrServerThread_Destroy(server);
    vyrEvent_Destroy(s.event);
}

TEST(ServerThread, StopRequestedDuringTheWaitSkipsTheExecuteCall) {
    Server s;
    s.event = vyrEvent_Create(s.event_work, sizeof(s.event_work));
    VyrServerThreadConfig config = configFor(&s);
    alignas(8) unsigned char work[VYRSERVERTHREAD_WORK_SIZE];
    VyrServerThreadHn server = vyrServerThread_Create(work, sizeof(work), &config);
    ASSERT_NE(server, nullptr);
    waitFor(s.waits, 1);
    vyrServerThread_RequestStop(server);
    vyrServerThread_Wake(server);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (vyrServerThread_IsEnded(server) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(vyrServerThread_IsEnded(server), 1);
    EXPECT_EQ(s.executes.load(), 0);
    vyrServerThread_Destroy(server);
    vyrEvent_Destroy(s.event);
}

TEST(ServerThread, AllFunctionsMayBeMissing) {
    VyrServerThreadConfig config{};
    config.name = "empty";
    alignas(8) unsigned char work[VYRSERVERTHREAD_WORK_SIZE];
    VyrServerThreadHn server = vyrServerThread_Create(work, sizeof(work), &config);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(vyrServerThread_Wake(server), 0);
    vyrServerThread_Destroy(server);
}

TEST(ServerThread, PriorityAndAffinityComeFromTheConfiguration) {
    Server s;
    s.event = vyrEvent_Create(s.event_work, sizeof(s.event_work));
    VyrServerThreadConfig config = configFor(&s);
    config.priority = VYRTHREAD_PRIORITY_BELOW_NORMAL;
    alignas(8) unsigned char work[VYRSERVERTHREAD_WORK_SIZE];
    VyrServerThreadHn server = vyrServerThread_Create(work, sizeof(work), &config);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(vyrServerThread_GetPriority(server), VYRTHREAD_PRIORITY_BELOW_NORMAL);
    EXPECT_NE(vyrServerThread_GetAffinityMask(server), 0u);  // affinity 0 leaves the process's mask
    vyrServerThread_Destroy(server);
    vyrEvent_Destroy(s.event);
}

}  // namespace
