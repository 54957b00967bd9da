#include "runtime/lurnex/VyrDelegate.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>

#include "runtime/lurnex/LurnexReport.h"
#include "runtime/lurnex/VyrCrs.h"

namespace lurnex {

namespace {

// A manual-reset event: Set wakes every waiter and stays set until Reset.
struct WakeEvent {
    std::mutex m;
    std::condition_variable cv;
    bool signalled = false;
    void set() {
        std::lock_guard<std::mutex> g(m);
        signalled = true;
        cv.notify_all();
    }
    void waitAndReset() {
        std::unique_lock<std::mutex> g(m);
        cv.wait(g, [this] { return signalled; });
        signalled = false;
    }
};

struct DelegateRecord {
    std::atomic<int32_t> valid;
    std::atomic<int32_t> pending;
    pthread_t thread;
    WakeEvent* event;
    alignas(8) unsigned char lock_area[VYRCRS_WORK_SIZE];
    VyrDelegateJob job;
    void* argument;
    int32_t last_job;
    std::atomic<int32_t> started;
    std::atomic<int32_t> stop;
    int32_t priority;
    uint64_t affinity;
    std::atomic<int32_t> tid;
    std::atomic<int32_t> running;  // the worker is inside a job
};
static_assert(sizeof(DelegateRecord) <= 120, "the delegate record must fit its 120 bytes");

DelegateRecord* rec(VyrDelegateHn h) {
    return reinterpret_cast<DelegateRecord*>(h);
}
VYRCRS jobLock(DelegateRecord* r) {
    // The section sits at the start of the (8-aligned) area, as VYRCRS_Create places it.
    return reinterpret_cast<VYRCRS>(r->lock_area);
}

// Module lock state. The guard mutex only protects the reference count itself.
std::mutex g_module_guard;
int32_t g_module_refs = 0;
alignas(8) unsigned char g_module_area[VYRCRS_WORK_SIZE];
VYRCRS g_module_lock = nullptr;

struct ModuleScope {
    VYRCRS lock;
    ModuleScope() {
        std::lock_guard<std::mutex> g(g_module_guard);
        lock = g_module_lock;
        if (lock != nullptr)
            VYRCRS_Enter(lock);
    }
    ~ModuleScope() {
        if (lock != nullptr)
            VYRCRS_Leave(lock);
    }
};

bool checkHandle(VyrDelegateHn h) {
    if (h == nullptr) {
        lurnexReport("NULL pointer is passed.");
        return false;
    }
    if (rec(h)->valid.load() != 1) {
        lurnexReport("Invalid handle is passed.");
        return false;
    }
    return true;
}

// Runs the pending job (if the worker has not taken it) on the calling thread.
void runPendingHere(DelegateRecord* r, bool worker) {
    VYRCRS_Enter(jobLock(r));
    if (r->pending.load() != 0) {
        if (worker)
            r->running.store(1);
        r->job(r->argument);
        r->pending.store(0);
        if (worker)
            r->running.store(0);
    }
    VYRCRS_Leave(jobLock(r));
}

// A caller waiting for a job the worker is running spins a little before it sleeps: block jobs
// take well under a millisecond, and sleeping costs a wake-up. The spin gives up after kSpin.
constexpr auto kSpin = std::chrono::microseconds(200);

bool spinUntil(const std::atomic<int32_t>& flag, int32_t value) {
    auto end = std::chrono::steady_clock::now() + kSpin;
    while (flag.load(std::memory_order_acquire) != value) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        __builtin_ia32_pause();
    }
    return true;
}

void* workerMain(void* arg) {
    auto* r = static_cast<DelegateRecord*>(arg);
    r->tid.store(static_cast<int32_t>(syscall(SYS_gettid)));
    r->started.store(1);
    for (;;) {
        r->event->waitAndReset();
        if (r->stop.load() != 0)
            return nullptr;
        runPendingHere(r, true);
    }
}

int32_t niceToPriority(int nice) {
    if (nice <= -15)
        return 15;
    return -nice / 5;
}

}  // namespace

void vyrDelegate_AddModuleReference() {
    std::lock_guard<std::mutex> g(g_module_guard);
    if (g_module_refs++ == 0)
        g_module_lock = VYRCRS_Create(g_module_area, sizeof(g_module_area));
}

void vyrDelegate_ReleaseModuleReference() {
    std::lock_guard<std::mutex> g(g_module_guard);
    if (g_module_refs <= 0)
        return;
    if (--g_module_refs == 0 && g_module_lock != nullptr) {
        VYRCRS_Destroy(g_module_lock);
        g_module_lock = nullptr;
    }
}

VyrDelegateHn vyrDelegate_Create(void* work, size_t size) {
    ModuleScope scope;
    if (work == nullptr) {
        lurnexReport("NULL pointer is passed.");
        return nullptr;
    }
    auto base = reinterpret_cast<uintptr_t>(work);
    auto addr = (base + 7) & ~uintptr_t{7};
    if (size < VYRDELEGATE_WORK_SIZE || (addr - base) + sizeof(DelegateRecord) > size) {
        lurnexReport("Work area size is too short.");
        return nullptr;
    }
    std::memset(reinterpret_cast<void*>(addr), 0, sizeof(DelegateRecord));
    auto* r = new (reinterpret_cast<void*>(addr)) DelegateRecord{};
    r->event = new (std::nothrow) WakeEvent;
    if (r->event == nullptr) {
        lurnexReport("E2004112601 : Can not create wait event.");
        return nullptr;
    }
    if (VYRCRS_Create(r->lock_area, sizeof(r->lock_area)) == nullptr) {
        lurnexReport("E2004112602 : Can not create critical section.");
        delete r->event;
        return nullptr;
    }
    if (pthread_create(&r->thread, nullptr, workerMain, r) != 0) {
        lurnexReport("E2004112603 : Can not create thread.");
        VYRCRS_Destroy(jobLock(r));
        delete r->event;
        return nullptr;
    }
    pthread_setname_np(r->thread, "VYR Dravel");
    r->priority = 0;
    r->affinity = ~uint64_t{0};
    r->valid.store(1);
    return reinterpret_cast<VyrDelegateHn>(r);
}

void vyrDelegate_Destroy(VyrDelegateHn handle) {
    DelegateRecord* r;
    {
        ModuleScope scope;
        if (!checkHandle(handle))
            return;
        r = rec(handle);
        r->valid.store(0);
    }
    runPendingHere(r, false);
    r->stop.store(1);
    r->event->set();
    pthread_join(r->thread, nullptr);
    delete r->event;
    VYRCRS_Destroy(jobLock(r));
    r->~DelegateRecord();
    std::memset(static_cast<void*>(r), 0, sizeof(DelegateRecord));
}

int32_t vyrDelegate_Post(VyrDelegateHn handle, VyrDelegateJob job, void* argument) {
    ModuleScope scope;
    if (!checkHandle(handle))
        return -1;
    DelegateRecord* r = rec(handle);
    if (job == nullptr || r->pending.load() != 0)
        return -1;
    VYRCRS_Enter(jobLock(r));
    r->last_job = (r->last_job >= 0x7FFFFFFE || r->last_job < 1) ? 1 : r->last_job + 1;
    r->job = job;
    r->argument = argument;
    r->pending.store(1);
    int32_t number = r->last_job;
    VYRCRS_Leave(jobLock(r));
    r->event->set();
    return number;
}

void vyrDelegate_Wait(VyrDelegateHn handle, int32_t job_number) {
    DelegateRecord* r;
    {
        ModuleScope scope;
        if (!checkHandle(handle))
            return;
        r = rec(handle);
        if (job_number != r->last_job || r->pending.load() == 0)
            return;
    }
    // Either the worker runs the job (we wait until it is done), or it has not taken the job and
    // we run it here.
    if (r->running.load() != 0)
        spinUntil(r->pending, 0);
    runPendingHere(r, false);
}

int32_t vyrDelegate_IsDone(VyrDelegateHn handle, int32_t job_number) {
    ModuleScope scope;
    if (!checkHandle(handle))
        return 0;
    DelegateRecord* r = rec(handle);
    if (job_number == r->last_job && r->pending.load() != 0) {
        r->event->set();
        return 0;
    }
    return 1;
}

int32_t vyrDelegate_GetPendingState(VyrDelegateHn handle) {
    ModuleScope scope;
    if (!checkHandle(handle))
        return -1;
    return rec(handle)->pending.load();
}

int32_t vyrDelegate_GetPriority(VyrDelegateHn handle) {
    ModuleScope scope;
    if (!checkHandle(handle))
        return 0;
    return rec(handle)->priority;
}

void vyrDelegate_SetPriority(VyrDelegateHn handle, int32_t priority) {
    ModuleScope scope;
    if (!checkHandle(handle))
        return;
    DelegateRecord* r = rec(handle);
    if (priority == r->priority)
        return;
    while (r->started.load() == 0)
        sched_yield();
    int nice = priority >= 15 ? -20 : (priority <= -15 ? 19 : -priority * 5);
    if (nice > 19)
        nice = 19;
    setpriority(PRIO_PROCESS, static_cast<id_t>(r->tid.load()), nice);
    errno = 0;
    int now = getpriority(PRIO_PROCESS, static_cast<id_t>(r->tid.load()));
    if (errno == 0)
        r->priority = niceToPriority(now);
}

void vyrDelegate_SetAffinityMask(VyrDelegateHn handle, uint64_t mask) {
    ModuleScope scope;
    if (!checkHandle(handle))
        return;
    DelegateRecord* r = rec(handle);
    cpu_set_t process;
    CPU_ZERO(&process);
    uint64_t allowed = ~uint64_t{0};
    if (sched_getaffinity(0, sizeof(process), &process) == 0) {
        allowed = 0;
        for (int cpu = 0; cpu < 64; ++cpu)
            if (CPU_ISSET(cpu, &process))
                allowed |= uint64_t{1} << cpu;
    }
    uint64_t want = mask & allowed;
    if (want == 0)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu = 0; cpu < 64; ++cpu)
        if (want & (uint64_t{1} << cpu))
            CPU_SET(cpu, &set);
    if (pthread_setaffinity_np(r->thread, sizeof(set), &set) == 0)
        r->affinity = want;
}

}  // namespace lurnex
