#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/fs/VyrFsDecodeDevice.h"
#include "runtime/fs/VyrFsDevice.h"
#include "runtime/fs/VyrFsReadDevice.h"
#include "runtime/fs/VyrFsReadLimiter.h"
#include "runtime/fs/tests/FsTestSupport.h"

using fstest::ErrorCapture;

namespace {

// A request that records each step in a shared trace and answers from a script of results.
struct ScriptedRequest {
    VyrFsRequest request;
    char name;
    std::vector<int32_t> results;  // consumed front to back; 2 when exhausted
    size_t next = 0;
    std::string* trace;
    std::function<void()> onStep;
};

int32_t scriptedStep(void* argument) {
    auto* r = static_cast<ScriptedRequest*>(argument);
    r->trace->push_back(r->name);
    if (r->onStep) {
        r->onStep();
    }
    return r->next < r->results.size() ? r->results[r->next++] : VYRFS_STEP_DONE;
}

void initRequest(ScriptedRequest& r, char name, int32_t priority, std::vector<int32_t> results,
                 std::string* trace) {
    r.name = name;
    r.results = std::move(results);
    r.trace = trace;
    vyrFsRequest_Initialize(&r.request, priority, scriptedStep, &r);
}

class FsDevice : public ::testing::Test {
protected:
    void SetUp() override {
        work_.resize(static_cast<size_t>(vyrFsDevice_CalculateWorkSize()));
        VyrFsDeviceConfig config{0, "test device", 0, 0, 0};
        device_ = vyrFsDevice_Create(&config, work_.data(), static_cast<int32_t>(work_.size()));
        ASSERT_NE(device_, nullptr);
    }
    void TearDown() override { vyrFsDevice_Destroy(device_); }
    void runUntilIdle() {
        for (int guard = 0; guard < 1000 && vyrFsDevice_ExecuteStep(device_) != 0; ++guard) {
        }
    }

    std::vector<unsigned char> work_;
    VyrFsDevice* device_ = nullptr;
    std::string trace_;
};

TEST_F(FsDevice, HigherPriorityRunsFirstThenArrivalOrder) {
    ScriptedRequest a, b, c, d;
    initRequest(a, 'A', 0, {}, &trace_);
    initRequest(b, 'B', 0, {}, &trace_);
    initRequest(c, 'C', 0, {}, &trace_);
    initRequest(d, 'D', 5, {}, &trace_);
    for (ScriptedRequest* r : {&a, &b, &c, &d}) {
        vyrFsDevice_AddRequest(device_, &r->request);
    }
    runUntilIdle();
    EXPECT_EQ(trace_, "DABC");
    EXPECT_EQ(vyrFsDevice_ExecuteStep(device_), 0);
}

TEST_F(FsDevice, KeepResultHoldsTheDeviceAgainstHigherPriorities) {
    ScriptedRequest a, high;
    initRequest(a, 'A', 0, {VYRFS_STEP_KEEP, VYRFS_STEP_KEEP, VYRFS_STEP_DONE}, &trace_);
    initRequest(high, 'H', 9, {}, &trace_);
    vyrFsDevice_AddRequest(device_, &a.request);
    vyrFsDevice_ExecuteStep(device_);  // A becomes current
    vyrFsDevice_AddRequest(device_, &high.request);
    runUntilIdle();
    EXPECT_EQ(trace_, "AAAH");
}

TEST_F(FsDevice, SchedulingModeOneQueuesTheCurrentRequestBehindOthers) {
    vyrFsDevice_SetSchedulingMode(device_, 1);
    ScriptedRequest a, b;
    initRequest(a, 'A', 0, {VYRFS_STEP_KEEP, VYRFS_STEP_DONE}, &trace_);
    initRequest(b, 'B', 0, {}, &trace_);
    vyrFsDevice_AddRequest(device_, &a.request);
    vyrFsDevice_ExecuteStep(device_);
    vyrFsDevice_AddRequest(device_, &b.request);
    runUntilIdle();
    EXPECT_EQ(trace_, "ABA");
}

TEST_F(FsDevice, AgainResultStaysAheadOfEqualsButYieldsToHigherPriority) {
    ScriptedRequest a, b, high;
    initRequest(a, 'A', 0, {VYRFS_STEP_AGAIN, VYRFS_STEP_AGAIN, VYRFS_STEP_DONE}, &trace_);
    initRequest(b, 'B', 0, {}, &trace_);
    initRequest(high, 'H', 3, {}, &trace_);
    a.onStep = [&] {
        if (trace_.size() == 2) {
            vyrFsDevice_AddRequest(device_, &high.request);
        }
    };
    vyrFsDevice_AddRequest(device_, &a.request);
    vyrFsDevice_AddRequest(device_, &b.request);
    runUntilIdle();
    EXPECT_EQ(trace_, "AAHAB");
}

TEST_F(FsDevice, RemoveTakesOnlyWaitingRequests) {
    ScriptedRequest a, b;
    initRequest(a, 'A', 0, {VYRFS_STEP_KEEP, VYRFS_STEP_DONE}, &trace_);
    initRequest(b, 'B', 0, {}, &trace_);
    vyrFsDevice_AddRequest(device_, &a.request);
    vyrFsDevice_AddRequest(device_, &b.request);
    vyrFsDevice_ExecuteStep(device_);  // A current
    EXPECT_EQ(vyrFsDevice_RemoveRequest(device_, &a.request), 0);
    EXPECT_EQ(vyrFsDevice_RemoveRequest(device_, &b.request), 1);
    EXPECT_EQ(vyrFsDevice_RemoveRequest(device_, &b.request), 0);
    runUntilIdle();
    EXPECT_EQ(trace_, "AA");
}

TEST_F(FsDevice, PausedDeviceWithoutThreadStaysIdleUntilResumed) {
    ScriptedRequest a;
    initRequest(a, 'A', 0, {}, &trace_);
    vyrFsDevice_AddRequest(device_, &a.request);
    vyrFsDevice_Suspend(device_);
    EXPECT_EQ(vyrFsDevice_ExecuteStep(device_), 0);
    EXPECT_EQ(vyrFsDevice_IsPaused(device_), 1);
    EXPECT_EQ(trace_, "");
    vyrFsDevice_Resume(device_);
    runUntilIdle();
    EXPECT_EQ(trace_, "A");
}

TEST(FsDeviceCreate, SettingsAreChecked) {
    ErrorCapture errors;
    std::vector<unsigned char> work(static_cast<size_t>(vyrFsDevice_CalculateWorkSize()));
    EXPECT_EQ(vyrFsDevice_Create(nullptr, work.data(), static_cast<int32_t>(work.size())), nullptr);
    EXPECT_TRUE(errors.has("E2012042051:Invalid parameter."));
    VyrFsDeviceConfig config{1, "0123456789012345678901234567890123", 0, 0, 0};
    EXPECT_EQ(vyrFsDevice_Create(&config, work.data(), static_cast<int32_t>(work.size())), nullptr);
    EXPECT_TRUE(errors.has("E2012042052:device thread name is too long.(length must be under 31.)"));
    config.thread_name = "ok";
    EXPECT_EQ(vyrFsDevice_Create(&config, work.data(), 8), nullptr);
    EXPECT_TRUE(errors.has("E2012042053:Invalid parameter."));
}

struct ThreadedRecord {
    VyrFsRequest request;
    std::atomic<int32_t> steps{0};
    std::atomic<int32_t> done{0};
    char threadName[16] = {};
};

int32_t threadedStep(void* argument) {
    auto* r = static_cast<ThreadedRecord*>(argument);
    pthread_getname_np(pthread_self(), r->threadName, sizeof(r->threadName));
    if (++r->steps < 3) {
        return VYRFS_STEP_AGAIN;
    }
    r->done.store(1);
    return VYRFS_STEP_DONE;
}

TEST(FsDeviceThread, ThreadRunsRequestsAndPausesOnRequest) {
    std::vector<unsigned char> work(static_cast<size_t>(vyrFsDevice_CalculateWorkSize()));
    VyrFsDeviceConfig config{1, "VYR FS File Access 0", 0, 2, 0};
    VyrFsDevice* device = vyrFsDevice_Create(&config, work.data(), static_cast<int32_t>(work.size()));
    ASSERT_NE(device, nullptr);
    ThreadedRecord record;
    vyrFsRequest_Initialize(&record.request, 0, threadedStep, &record);
    vyrFsDevice_AddRequest(device, &record.request);
    for (int i = 0; i < 500 && record.done.load() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(record.done.load(), 1);
    EXPECT_EQ(record.steps.load(), 3);
    EXPECT_STREQ(record.threadName, "VYR FS File Acc");  // cut to what Linux keeps

    vyrFsDevice_Suspend(device);
    for (int i = 0; i < 500 && vyrFsDevice_IsPaused(device) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(vyrFsDevice_IsPaused(device), 1);
    ThreadedRecord second;
    vyrFsRequest_Initialize(&second.request, 0, threadedStep, &second);
    vyrFsDevice_AddRequest(device, &second.request);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(second.steps.load(), 0);
    vyrFsDevice_Resume(device);
    for (int i = 0; i < 500 && second.done.load() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(second.done.load(), 1);
    vyrFsDevice_Destroy(device);  // joins the idle thread
}

TEST(FsDeviceThread, DestroyWhilePausedReturns) {
    std::vector<unsigned char> work(static_cast<size_t>(vyrFsDevice_CalculateWorkSize()));
    VyrFsDeviceConfig config{1, "paused", 0, 0, 0};
    VyrFsDevice* device = vyrFsDevice_Create(&config, work.data(), static_cast<int32_t>(work.size()));
    ASSERT_NE(device, nullptr);
    vyrFsDevice_Suspend(device);
    for (int i = 0; i < 500 && vyrFsDevice_IsPaused(device) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(vyrFsDevice_IsPaused(device), 1);
    vyrFsDevice_Destroy(device);  // must resume the thread to join it, not hang
}

TEST(FsReadDevice, DisablingDeviceZeroLeavesNoDevice) {
    ErrorCapture errors;
    vyrFsReadDevice_SetDeviceEnabled(0, 0);
    EXPECT_EQ(vyrFsReadDevice_Initialize(0), -1);
    EXPECT_TRUE(errors.has("E2020031990:No devices have been initialized."));
    EXPECT_EQ(vyrFsReadDevice_IsCreated(7), 0);
    vyrFsReadDevice_SetDeviceEnabled(0, 1);
}

TEST(FsReadDevice, TableOperationsCheckIdsAndState) {
    ErrorCapture errors;
    ASSERT_EQ(vyrFsReadDevice_Initialize(0), 0);
    EXPECT_EQ(vyrFsReadDevice_IsCreated(0), 1);
    EXPECT_EQ(vyrFsReadDevice_IsCreated(7), 1);
    EXPECT_EQ(vyrFsReadDevice_IsCreated(3), 0);
    vyrFsReadDevice_SetDeviceEnabled(7, 0);
    EXPECT_TRUE(
        errors.has("E2020031780:vyrFsReadDevice_SetDeviceEnabled function must be called before "
                   "vyrFsReadDevice_Initialize function."));
    EXPECT_EQ(vyrFsReadDevice_GetDevice(8), nullptr);
    EXPECT_TRUE(errors.has("E2008072803:Invalid parameter."));
    EXPECT_EQ(vyrFsReadDevice_GetDevice(3), nullptr);
    EXPECT_TRUE(errors.has("E2012051421:Initialize the library before calling this function."));
    EXPECT_EQ(vyrFsReadDevice_IsCreated(8), 0);
    EXPECT_TRUE(errors.has("E2012042515:Device 8 is over specific.(0-7)"));
    EXPECT_EQ(vyrFsReadDevice_Destroy(9), -2);
    EXPECT_TRUE(errors.has("E2012051027:Device ID 9 is out of range.(0-7)"));
    EXPECT_EQ(
        vyrFsReadDevice_SetSelectHook(3, [](const char*, int32_t*, const VyrFsIoInterface**) { return 0; }),
        -6);

    // A second native device attached at id 3 with a selector of its own serves its paths.
    std::vector<unsigned char> work(2048);
    VyrFsDeviceInfo info{};
    VyrFsDeviceAttachInfo attach{3, &info,
                                 [](const char* path, int32_t* accept) {
                                     *accept = std::strncmp(path, "disc:", 5) == 0 ? 1 : 0;
                                     return 0;
                                 },
                                 vyrFsIoWin_GetInterface()};
    ASSERT_EQ(vyrFsReadDevice_Attach(&attach, work.data(), static_cast<int32_t>(work.size())), 0);
    EXPECT_EQ(vyrFsReadDevice_Attach(&attach, work.data(), static_cast<int32_t>(work.size())), -1);
    EXPECT_TRUE(errors.has("E2012041906:I/O device (Device ID 3) is already attached."));
    int32_t id = -1;
    const VyrFsIoInterface* io = nullptr;
    ASSERT_EQ(vyrFsReadDevice_SelectByPath("disc:x", &id, &io), 1);
    EXPECT_EQ(id, 3);
    ASSERT_EQ(vyrFsReadDevice_SelectByPath("plain", &id, &io), 1);
    EXPECT_EQ(id, 0);
    // A hook may move a path to another device.
    ASSERT_EQ(vyrFsReadDevice_SetSelectHook(0,
                                            [](const char*, int32_t* deviceId, const VyrFsIoInterface**) {
                                                *deviceId = 3;
                                                return 0;
                                            }),
              0);
    ASSERT_EQ(vyrFsReadDevice_SelectByPath("plain", &id, &io), 1);
    EXPECT_EQ(id, 3);
    EXPECT_EQ(io, vyrFsIoWin_GetInterface());
    vyrFsReadDevice_Finalize();
    EXPECT_EQ(vyrFsReadDevice_IsInitialized(), 0);
    EXPECT_EQ(vyrFsReadDevice_SelectByPath("plain", &id, &io), 0);
}

class FsReadLimiter : public ::testing::Test {
protected:
    void SetUp() override { vyrFsReadLimiter_Initialize(); }
    void TearDown() override {
        vyrFsReadLimiter_SetLimit(0, 2147483647);
        vyrFsReadLimiter_SetLimit(1, 2147483647);
        vyrFsReadLimiter_Finalize();
    }
};

TEST_F(FsReadLimiter, LimitIsRoundedToTheUnitAndSpentByReads) {
    ASSERT_EQ(vyrFsReadLimiter_SetLimit(0, 1000), 0);
    EXPECT_EQ(vyrFsReadLimiter_GetBudget(0), 1024);
    EXPECT_EQ(vyrFsReadLimiter_Take(0, 4096), 1024);
    EXPECT_EQ(vyrFsReadLimiter_GetBudget(0), 0);
    EXPECT_EQ(vyrFsReadLimiter_Take(0, 4096), 0);
    EXPECT_EQ(vyrFsReadLimiter_Take(1, 4096), 4096);  // channel 1 stays unlimited
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    vyrFsReadLimiter_Update();
    EXPECT_EQ(vyrFsReadLimiter_GetBudget(0), 1024);  // refilled, capped at the limit
}

TEST_F(FsReadLimiter, PartialReadsSpendWholeUnits) {
    ASSERT_EQ(vyrFsReadLimiter_SetLimit(0, 2048), 0);
    EXPECT_EQ(vyrFsReadLimiter_Take(0, 100), 100);
    EXPECT_EQ(vyrFsReadLimiter_GetBudget(0), 1536);
    ASSERT_EQ(vyrFsReadLimiter_SetUnit(0, 1000), 0);
    EXPECT_EQ(vyrFsReadLimiter_GetBudget(0), 2000);
}

TEST_F(FsReadLimiter, BadArgumentsAreRefused) {
    ErrorCapture errors;
    EXPECT_EQ(vyrFsReadLimiter_SetLimit(2, 10), -2);
    EXPECT_TRUE(errors.has("E2012121108:Invalid parameter."));
    EXPECT_EQ(vyrFsReadLimiter_SetLimit(0, -1), -2);
    EXPECT_TRUE(errors.has("E2012030104:Invalid parameter."));
    EXPECT_EQ(vyrFsReadLimiter_SetUnit(2, 10), -2);
    EXPECT_TRUE(errors.has("E2012030105:Invalid parameter."));
    EXPECT_EQ(vyrFsReadLimiter_SetUnit(0, 0), -2);
    EXPECT_TRUE(errors.has("E2012030106:Invalid parameter."));
    EXPECT_EQ(vyrFsReadLimiter_Take(5, 77), 77);
    EXPECT_TRUE(errors.has("E2012121107:Invalid parameter."));
    EXPECT_EQ(vyrFsReadLimiter_SetMode(0, 1), -5);
    EXPECT_TRUE(errors.has("E2012121106:Function not implemented."));
}

// A user decoder of kind 128 that copies its input.
int32_t g_userDecoderDestroyed = 0;
const VyrFsDecoderInterface kCopyOps = {
    [](VyrFsDecoder*) { ++g_userDecoderDestroyed; },
    [](VyrFsDecoder*, const void* src, int64_t n, void* dst, int64_t cap) -> int64_t {
        if (n > cap)
            return 0;
        std::memmove(dst, src, static_cast<size_t>(n));
        return n;
    },
    [](VyrFsDecoder*, const void*, int64_t n, int64_t* size) -> int64_t {
        *size = n;
        return n;
    },
    [](VyrFsDecoder*) -> int32_t { return 128; },
    [](VyrFsDecoder*, const void*, int64_t) -> int32_t { return 1; },
    [](VyrFsDecoder*) {},
};

VyrFsDecoder* copyFactory(void* storage, int32_t size) {
    if (size < static_cast<int32_t>(sizeof(VyrFsDecoder)))
        return nullptr;
    auto* d = static_cast<VyrFsDecoder*>(storage);
    d->ops = &kCopyOps;
    d->work = nullptr;
    return d;
}

TEST(FsDecodeDevice, RegistryGivesDecodersByKind) {
    ErrorCapture errors;
    g_userDecoderDestroyed = 0;
    vyrFsDecodeDevice_SetDecoderFactory128(copyFactory);
    ASSERT_EQ(vyrFsDecodeDevice_Initialize(0), 0);
    EXPECT_EQ(vyrFsDecodeDevice_IsInitialized(), 1);
    ASSERT_NE(vyrFsDecodeDevice_GetDevice(0), nullptr);
    VyrFsDecoder* user = vyrFsDecodeDevice_GetDecoder(0, 128);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->ops->GetKind(user), 128);
    EXPECT_EQ(vyrFsDecodeDevice_GetDecoder(0, 129), nullptr);
    EXPECT_TRUE(errors.has("E2011121404:vyrFsDecodeDevice_GetDecoder return NULL."));
    EXPECT_EQ(vyrFsDecodeDevice_CallExtraHook(nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(vyrFsDecodeDevice_Finalize(), 0);
    EXPECT_EQ(g_userDecoderDestroyed, 1);
    EXPECT_EQ(vyrFsDecodeDevice_IsInitialized(), 0);
    vyrFsDecodeDevice_SetDecoderFactory128(nullptr);
}

}  // namespace
