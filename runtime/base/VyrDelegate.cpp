#include "runtime/base/VyrDelegate.h"

#include <atomic>
#include <cstring>
#include <new>

#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrEvent.h"

struct VyrDelegateObj {
    VyrThreadHn thread;
    alignas(8) unsigned char thread_work[VYRTHREAD_WORK_SIZE];
    VyrCsHn api_lock;
    alignas(8) unsigned char api_lock_work[VYRCS_WORK_SIZE];
    VyrCsHn job_lock;
    alignas(8) unsigned char job_lock_work[VYRCS_WORK_SIZE];
    VyrEventHn event;
    alignas(8) unsigned char event_work[VYREVENT_WORK_SIZE];
    std::atomic<int32_t> busy;
    VyrDelegateJobFunc func;
    void* arg;
    int32_t job_id;
    std::atomic<int32_t> started;
    std::atomic<int32_t> quit;
    std::atomic<uint32_t> thread_id;
};

namespace {

constexpr char kDefaultName[] = "VyrDelegate";
constexpr int32_t kLastJobId = 0x7FFFFFFE;
static_assert(sizeof(VyrDelegateObj) + 7 <= VYRDELEGATE_WORK_SIZE, "delegate does not fit its work size");

void runJob(VyrDelegateObj* delegate) {
    VyrCsScope scope(delegate->job_lock);
    if (delegate->busy.load() == 1) {
        delegate->func(delegate->arg);
        delegate->busy.store(0);
    }
}

void workerLoop(void* arg) {
    VyrDelegateObj* delegate = static_cast<VyrDelegateObj*>(arg);
    delegate->thread_id.store(vyrThread_GetCurrentThreadId());
    delegate->started.store(1, std::memory_order_release);
    for (;;) {
        vyrEvent_WaitInfinite(delegate->event);
        if (delegate->quit.load(std::memory_order_acquire) != 0) {
            return;
        }
        runJob(delegate);
    }
}

void destroyParts(VyrDelegateObj* delegate) {
    if (delegate->thread != nullptr) {
        if (delegate->started.load(std::memory_order_acquire) != 0) {
            delegate->quit.store(1, std::memory_order_release);
            vyrEvent_Signal(delegate->event);
        }
        vyrThread_Destroy(delegate->thread);
        delegate->thread = nullptr;
    }
    if (delegate->event != nullptr) {
        vyrEvent_Destroy(delegate->event);
        delegate->event = nullptr;
    }
    if (delegate->job_lock != nullptr) {
        vyrCs_Destroy(delegate->job_lock);
        delegate->job_lock = nullptr;
    }
    if (delegate->api_lock != nullptr) {
        vyrCs_Destroy(delegate->api_lock);
        delegate->api_lock = nullptr;
    }
}

}  // namespace

uint32_t vyrDelegate_CalculateWorkSize() {
    return VYRDELEGATE_WORK_SIZE;
}

VyrDelegateHn vyrDelegate_Create(void* work, uint32_t work_size) {
    return vyrDelegate_CreateNamed(work, work_size, kDefaultName, nullptr);
}

VyrDelegateHn vyrDelegate_CreateWithAttribute(void* work, uint32_t work_size,
                                              const VyrThreadAttribute* attribute) {
    return vyrDelegate_CreateNamed(work, work_size, kDefaultName, attribute);
}

VyrDelegateHn vyrDelegate_CreateNamed(void* work, uint32_t work_size, const char* name,
                                      const VyrThreadAttribute* attribute) {
    if (work == nullptr || work_size < VYRDELEGATE_WORK_SIZE) {
        return nullptr;
    }
    std::memset(work, 0, work_size);
    uintptr_t address = (reinterpret_cast<uintptr_t>(work) + 7) & ~static_cast<uintptr_t>(7);
    VyrDelegateObj* delegate = new (reinterpret_cast<void*>(address)) VyrDelegateObj();
    delegate->api_lock = vyrCs_Create(delegate->api_lock_work, sizeof(delegate->api_lock_work));
    delegate->job_lock = vyrCs_Create(delegate->job_lock_work, sizeof(delegate->job_lock_work));
    delegate->event = vyrEvent_Create(delegate->event_work, sizeof(delegate->event_work));
    if (delegate->api_lock != nullptr && delegate->job_lock != nullptr && delegate->event != nullptr) {
        delegate->thread = vyrThread_Create(delegate->thread_work, sizeof(delegate->thread_work), 0,
                                            &workerLoop, delegate, name, attribute);
    }
    if (delegate->thread == nullptr) {
        destroyParts(delegate);
        delegate->~VyrDelegateObj();
        return nullptr;
    }
    while (delegate->started.load(std::memory_order_acquire) == 0) {
        vyrThread_Sleep(1);
    }
    return delegate;
}

void vyrDelegate_Destroy(VyrDelegateHn delegate) {
    if (delegate == nullptr) {
        return;
    }
    destroyParts(delegate);
    delegate->~VyrDelegateObj();
}

int32_t vyrDelegate_Execute(VyrDelegateHn delegate, VyrDelegateJobFunc func, void* arg) {
    if (delegate == nullptr || func == nullptr) {
        return VYRDELEGATE_INVALID_JOB_ID;
    }
    VyrCsScope api(delegate->api_lock);
    if (vyrDelegate_IsBusy(delegate) == 1) {
        return VYRDELEGATE_INVALID_JOB_ID;
    }
    int32_t id = 0;
    {
        VyrCsScope job(delegate->job_lock);
        delegate->arg = arg;
        delegate->job_id = vyrDelegate_NextJobId(delegate->job_id);
        id = delegate->job_id;
        delegate->func = func;
        delegate->busy.store(1);
    }
    vyrEvent_Signal(delegate->event);
    return id;
}

int32_t vyrDelegate_NextJobId(int32_t current) {
    return current >= kLastJobId || current < 0 ? 1 : current + 1;
}

int32_t vyrDelegate_IsBusy(VyrDelegateHn delegate) {
    if (delegate == nullptr) {
        return 0;
    }
    VyrCsScope api(delegate->api_lock);
    if (delegate->busy.load() == 1) {
        vyrEvent_Signal(delegate->event);
        return 1;
    }
    return 0;
}

int32_t vyrDelegate_IsComplete(VyrDelegateHn delegate, int32_t job_id) {
    if (delegate == nullptr) {
        return 1;
    }
    VyrCsScope api(delegate->api_lock);
    if (job_id == delegate->job_id && delegate->busy.load() == 1) {
        vyrEvent_Signal(delegate->event);
        return 0;
    }
    return 1;
}

void vyrDelegate_RunPending(VyrDelegateHn delegate, int32_t job_id) {
    if (delegate == nullptr) {
        return;
    }
    VyrCsScope api(delegate->api_lock);
    if (job_id == delegate->job_id && delegate->busy.load() == 1) {
        vyrEvent_Signal(delegate->event);
        runJob(delegate);
    }
}

uint32_t vyrDelegate_GetThreadId(VyrDelegateHn delegate) {
    return delegate != nullptr ? delegate->thread_id.load() : 0;
}

int32_t vyrDelegate_SetAffinityMask(VyrDelegateHn delegate, uint64_t mask) {
    if (delegate == nullptr) {
        return 0;
    }
    VyrCsScope api(delegate->api_lock);
    return vyrThread_SetAffinityMask(delegate->thread, mask);
}

int32_t vyrDelegate_SetPriority(VyrDelegateHn delegate, int32_t priority) {
    if (delegate == nullptr) {
        return 0;
    }
    VyrCsScope api(delegate->api_lock);
    return vyrThread_SetPriority(delegate->thread, priority);
}

void vyrDelegate_Initialize() {}

void vyrDelegate_Finalize() {}

const char* vyrDelegate_GetVersionText() {
    return "1.0.14";
}
