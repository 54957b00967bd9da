#include "runtime/base/VyrSvm.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrEvent.h"
#include "runtime/base/VyrSvmPacer.h"
#include "runtime/base/VyrThread.h"
#include "runtime/base/VyrTimer.h"

namespace {

constexpr float kDefaultFrequency = 60.0f;
constexpr char kServerThreadName[] = "VYR Server Manager";

struct SvmState {
    std::atomic<int32_t> counter{0};
    alignas(8) unsigned char cs_work[VYRCS_WORK_SIZE];
    VyrCsHn cs = nullptr;
    VyrSvmServerFunc registered[VYRSVM_NUM_SLOTS] = {};
    VyrSvmServerFunc active[VYRSVM_NUM_SLOTS] = {};
    std::atomic<int32_t> changed{0};
    alignas(8) unsigned char server_work[VYRSERVERTHREAD_WORK_SIZE];
    VyrServerThreadHn server = nullptr;
    alignas(8) unsigned char event_work[VYREVENT_WORK_SIZE];
    VyrEventHn event = nullptr;
    // Timer-driven pacing: the pacer belongs to the server thread; the frequency setter (an application
    // thread) hands a new period and start time over through the atomics.
    VyrSvmPacer pacer{};
    std::atomic<float> period_ms{1000.0f / kDefaultFrequency};
    std::atomic<uint32_t> restart_ms{0};
    std::atomic<int32_t> restart{0};
    std::atomic<float> frequency{kDefaultFrequency};
    std::atomic<int32_t> frequency_set{0};
    int32_t thread_model = 0;
    int32_t drive_type = 0;
    int32_t priority = VYRTHREAD_PRIORITY_HIGHEST;
    int32_t priority_set = 0;
    uint32_t affinity = 0;
    int32_t affinity_set = 0;
};

SvmState g_svm;
// Serialises initialisation and finalisation of the singleton (libraries may start on several threads).
std::mutex g_init_mutex;
// Set while the calling thread runs a server cycle: an unregistration from inside a server function
// must not wait for a cycle that can only begin after it returns.
thread_local int t_in_cycle = 0;

uint32_t nowMs() {
    return static_cast<uint32_t>(vyrTimer_GetTimeMilli());
}

void runCycle() {
    if (g_svm.counter.load() == 0) {
        return;
    }
    VyrSvmServerFunc table[VYRSVM_NUM_SLOTS];
    vyrCs_Enter(g_svm.cs);
    if (g_svm.changed.load() == 1) {
        std::memcpy(g_svm.active, g_svm.registered, sizeof(g_svm.active));
        g_svm.changed.store(0);
    }
    std::memcpy(table, g_svm.active, sizeof(table));
    vyrCs_Leave(g_svm.cs);

    uint32_t fpu = 0;
    vyrFpu_EnterFlushToZero(&fpu);
    ++t_in_cycle;
    for (VyrSvmServerFunc func : table) {
        if (func != nullptr) {
            func();
        }
    }
    --t_in_cycle;
    vyrFpu_Restore(&fpu);
}

int32_t serverExecute(void*) {
    runCycle();
    return 0;
}

void eventWait(void*) {
    vyrEvent_WaitInfinite(g_svm.event);
}

int32_t eventWake(void*) {
    return vyrEvent_Signal(g_svm.event);
}

void freeRunWait(void*) {}

// Sleeps through the rest of the period; the event lets finalisation cut the sleep short.
void sleepMs(uint32_t ms) {
    if (ms == 0) {
        vyrThread_Sleep(0);
    } else {
        vyrEvent_Wait(g_svm.event, static_cast<int64_t>(ms) * 1000);
    }
}

void timerWait(void*) {
    if (g_svm.restart.exchange(0) != 0) {
        vyrSvmPacer_Reset(&g_svm.pacer, g_svm.restart_ms.load());
    }
    const uint32_t start = nowMs();
    const uint32_t sleep_ms = vyrSvmPacer_Plan(&g_svm.pacer, g_svm.period_ms.load(), start);
    sleepMs(sleep_ms);
    vyrSvmPacer_Finish(&g_svm.pacer, start, nowMs(), sleep_ms);
}

void resetTimerState() {
    g_svm.period_ms.store(1000.0f / kDefaultFrequency);
    g_svm.restart_ms.store(nowMs());
    g_svm.restart.store(1);
}

}  // namespace

int32_t vyrSvm_SetThreadPriority(int32_t priority) {
    if (g_svm.counter.load() > 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_SVM_PRIORITY_AFTER_INIT);
        return 0;
    }
    g_svm.priority = priority;
    g_svm.priority_set = 1;
    return 1;
}

int32_t vyrSvm_SetThreadAffinityMask(uint32_t mask) {
    if (g_svm.counter.load() > 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_SVM_AFFINITY_AFTER_INIT);
        return 0;
    }
    g_svm.affinity = mask;
    g_svm.affinity_set = 1;
    return 1;
}

int32_t vyrSvm_GetThreadPriority() {
    return g_svm.priority_set != 0 ? g_svm.priority : VYRTHREAD_PRIORITY_HIGHEST;
}

uint32_t vyrSvm_GetThreadAffinityMask() {
    return g_svm.affinity_set != 0 ? g_svm.affinity : 0;
}

void vyrSvm_Initialize(const VyrSvmConfig* config) {
    VyrSvmConfig cfg{VYRSVM_THREAD_MODEL_OWN_THREAD, VYRSVM_DRIVE_TIMER};
    if (config != nullptr) {
        cfg = *config;
    }
    std::lock_guard<std::mutex> guard(g_init_mutex);
    if (g_svm.counter.load() != 0) {
        if (g_svm.thread_model != cfg.thread_model) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_SVM_THREAD_MODEL_DIFFERS);
            return;
        }
        if (cfg.thread_model == VYRSVM_THREAD_MODEL_OWN_THREAD && g_svm.drive_type != cfg.drive_type) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_SVM_DRIVE_TYPE_DIFFERS);
            return;
        }
        g_svm.counter.fetch_add(1);
        return;
    }

    vyrTimer_Initialize();
    g_svm.cs = vyrCs_Create(g_svm.cs_work, sizeof(g_svm.cs_work));
    if (g_svm.cs == nullptr) {
        vyrTimer_Finalize();
        return;
    }
    std::memset(g_svm.registered, 0, sizeof(g_svm.registered));
    std::memset(g_svm.active, 0, sizeof(g_svm.active));
    g_svm.changed.store(0);
    g_svm.server = nullptr;
    g_svm.event = nullptr;
    resetTimerState();
    g_svm.frequency.store(kDefaultFrequency);
    g_svm.frequency_set.store(0);
    g_svm.thread_model = cfg.thread_model;
    g_svm.drive_type = cfg.drive_type;

    if (cfg.thread_model == VYRSVM_THREAD_MODEL_OWN_THREAD) {
        VyrServerThreadConfig server{};
        server.execute_func = &serverExecute;
        server.name = kServerThreadName;
        server.stack_size = 0;
        server.priority = vyrSvm_GetThreadPriority();
        server.affinity_mask = vyrSvm_GetThreadAffinityMask();
        // Drive types 0 and 1 both sleep on the event: type 0 until vyrSvm_Execute signals it, type 1 for
        // the rest of its period (the signal then only serves finalisation).
        if (cfg.drive_type <= VYRSVM_DRIVE_TIMER) {
            g_svm.event = vyrEvent_Create(g_svm.event_work, sizeof(g_svm.event_work));
            server.wait_func = cfg.drive_type == VYRSVM_DRIVE_EVENT ? &eventWait : &timerWait;
            server.wake_func = &eventWake;
        } else {
            server.wait_func = &freeRunWait;
        }
        const int32_t saved_flag = vyrThread_GetComInitialization();
        vyrThread_SetComInitialization(1);
        if (cfg.drive_type > VYRSVM_DRIVE_TIMER || g_svm.event != nullptr) {
            // The first cycle may run before the counter is raised below; it returns at once then.
            g_svm.server = vyrServerThread_Create(g_svm.server_work, sizeof(g_svm.server_work), &server);
        }
        vyrThread_SetComInitialization(saved_flag);
        if (g_svm.server == nullptr) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_SVM_CREATE_FAILED);
            vyrEvent_Destroy(g_svm.event);
            g_svm.event = nullptr;
            vyrCs_Destroy(g_svm.cs);
            g_svm.cs = nullptr;
            vyrTimer_Finalize();
            return;
        }
    }
    g_svm.counter.fetch_add(1);
}

void vyrSvm_Finalize() {
    std::lock_guard<std::mutex> guard(g_init_mutex);
    const int32_t counter = g_svm.counter.load();
    if (counter <= 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_SVM_COUNTER_BELOW_ZERO);
        return;
    }
    if (counter == 1) {
        if (g_svm.server != nullptr) {
            vyrServerThread_Destroy(g_svm.server);
            g_svm.server = nullptr;
        }
        if (g_svm.event != nullptr) {
            vyrEvent_Destroy(g_svm.event);
            g_svm.event = nullptr;
        }
        g_svm.counter.store(0);
        vyrCs_Destroy(g_svm.cs);
        g_svm.cs = nullptr;
        vyrTimer_Finalize();
        g_svm.frequency_set.store(0);
        g_svm.frequency.store(kDefaultFrequency);
        return;
    }
    g_svm.counter.fetch_sub(1);
}

int32_t vyrSvm_IsInitialized() {
    return g_svm.counter.load() != 0 ? 1 : 0;
}

void vyrSvm_RegisterServerFunction(VyrSvmServerFunc func, int32_t slot) {
    if (g_svm.counter.load() == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_SVM_REGISTER_UNINITIALIZED);
        return;
    }
    if (slot < 0 || slot >= VYRSVM_NUM_SLOTS) {
        vyrErr_NotifyOmittedError();
        return;
    }
    vyrCs_Enter(g_svm.cs);
    g_svm.registered[slot] = func;
    g_svm.changed.store(1);
    vyrCs_Leave(g_svm.cs);
    if (func != nullptr || t_in_cycle != 0) {
        return;
    }
    const bool on_server_thread = g_svm.server != nullptr &&
                                  vyrServerThread_GetThreadId(g_svm.server) == vyrThread_GetCurrentThreadId();
    if (on_server_thread) {
        return;
    }
    for (;;) {
        vyrSvm_Execute();
        if (g_svm.changed.load() == 0 || g_svm.counter.load() == 0) {
            break;
        }
        vyrThread_Sleep(10);
    }
}

int32_t vyrSvm_IsServerFunctionRegistered(int32_t slot) {
    if (g_svm.counter.load() == 0 || slot < 0 || slot >= VYRSVM_NUM_SLOTS) {
        return 0;
    }
    vyrCs_Enter(g_svm.cs);
    const int32_t registered = g_svm.active[slot] != nullptr ? 1 : 0;
    vyrCs_Leave(g_svm.cs);
    return registered;
}

void vyrSvm_Execute() {
    if (g_svm.counter.load() == 0) {
        return;
    }
    if (g_svm.thread_model == VYRSVM_THREAD_MODEL_OWN_THREAD) {
        if (g_svm.drive_type == VYRSVM_DRIVE_EVENT && g_svm.event != nullptr) {
            vyrEvent_Signal(g_svm.event);
        }
        return;
    }
    runCycle();
}

int32_t vyrSvm_SetServerFrequency(float hertz) {
    if (g_svm.counter.load() == 0) {
        return 0;
    }
    if (g_svm.frequency_set.load() != 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_SVM_FREQUENCY_SET);
        return 0;
    }
    if (!(hertz > 0.0f)) {
        // A period cannot be derived from it; the frequency stays unset.
        return 0;
    }
    g_svm.frequency.store(hertz);
    g_svm.period_ms.store(1000.0f / hertz);
    g_svm.restart_ms.store(nowMs());
    g_svm.restart.store(1);
    g_svm.frequency_set.store(1);
    return 1;
}

int32_t vyrSvm_IsServerFrequencySet() {
    return g_svm.counter.load() != 0 ? g_svm.frequency_set.load() : 0;
}

float vyrSvm_GetServerFrequency() {
    return g_svm.counter.load() != 0 ? g_svm.frequency.load() : kDefaultFrequency;
}

VyrServerThreadHn vyrSvm_GetServerThread() {
    return g_svm.counter.load() != 0 ? g_svm.server : nullptr;
}

int32_t vyrSvm_GetThreadModel() {
    return g_svm.thread_model;
}
