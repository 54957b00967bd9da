#include "runtime/fs/VyrFsDevice.h"

#include <atomic>
#include <cstring>
#include <new>

#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrEvent.h"
#include "runtime/base/VyrServerThread.h"
#include "runtime/base/VyrThread.h"

#include "runtime/fs/VyrFsReport.h"

using namespace vyrfs;

namespace {
constexpr size_t kMaxThreadName = 31;
}

struct VyrFsDevice {
    VyrCsHn lock = nullptr;  // queue, tail and current request
    VyrFsRequest* head = nullptr;
    VyrFsRequest* tail = nullptr;
    VyrFsRequest* current = nullptr;
    int32_t threadFlag = 0;
    char threadName[32] = {};
    int32_t stackSize = 0;
    std::atomic<int32_t> priority{0};
    std::atomic<uint64_t> affinity{0};
    VyrEventHn wake = nullptr;
    VyrEventHn resume = nullptr;
    VyrServerThreadHn thread = nullptr;
    std::atomic<int32_t> pauseRequest{0};
    std::atomic<int32_t> paused{0};
    std::atomic<int32_t> schedulingMode{0};
    alignas(8) unsigned char lockWork[VYRCS_WORK_SIZE];
    alignas(8) unsigned char wakeWork[VYREVENT_WORK_SIZE];
    alignas(8) unsigned char resumeWork[VYREVENT_WORK_SIZE];
    alignas(8) unsigned char threadWork[VYRSERVERTHREAD_WORK_SIZE];
};

namespace {

class Guard {
public:
    explicit Guard(VyrCsHn cs) : cs_(cs) { vyrCs_Enter(cs_); }
    ~Guard() { vyrCs_Leave(cs_); }

private:
    VyrCsHn cs_;
};

}  // namespace

namespace {

void appendLocked(VyrFsDevice* device, VyrFsRequest* request) {
    request->next = nullptr;
    if (device->tail == nullptr) {
        device->head = request;
    } else {
        device->tail->next = request;
    }
    device->tail = request;
}

void pushFrontLocked(VyrFsDevice* device, VyrFsRequest* request) {
    request->next = device->head;
    device->head = request;
    if (device->tail == nullptr) {
        device->tail = request;
    }
}

// Highest priority, the earliest among equals.
VyrFsRequest* takeBestLocked(VyrFsDevice* device) {
    VyrFsRequest* best = nullptr;
    VyrFsRequest* bestPrev = nullptr;
    VyrFsRequest* prev = nullptr;
    for (VyrFsRequest* r = device->head; r != nullptr; prev = r, r = r->next) {
        if (best == nullptr || r->priority > best->priority) {
            best = r;
            bestPrev = prev;
        }
    }
    if (best == nullptr) {
        return nullptr;
    }
    if (bestPrev == nullptr) {
        device->head = best->next;
    } else {
        bestPrev->next = best->next;
    }
    if (device->tail == best) {
        device->tail = bestPrev;
    }
    best->next = nullptr;
    return best;
}

int32_t threadExecute(void* argument) {
    return vyrFsDevice_ExecuteStep(static_cast<VyrFsDevice*>(argument));
}

void threadWait(void* argument) {
    vyrEvent_WaitInfinite(static_cast<VyrFsDevice*>(argument)->wake);
}

int32_t threadWake(void* argument) {
    return vyrEvent_Signal(static_cast<VyrFsDevice*>(argument)->wake);
}

void destroyParts(VyrFsDevice* device) {
    if (device->thread != nullptr) {
        vyrServerThread_Destroy(device->thread);
        device->thread = nullptr;
    }
    if (device->wake != nullptr) {
        vyrEvent_Destroy(device->wake);
    }
    if (device->resume != nullptr) {
        vyrEvent_Destroy(device->resume);
    }
    if (device->lock != nullptr) {
        vyrCs_Destroy(device->lock);
    }
    device->~VyrFsDevice();
}

}  // namespace

int32_t vyrFsDevice_CalculateWorkSize() {
    return static_cast<int32_t>(sizeof(VyrFsDevice) + alignof(VyrFsDevice));
}

VyrFsDevice* vyrFsDevice_Create(const VyrFsDeviceConfig* config, void* work, int32_t workSize) {
    if (config == nullptr) {
        reportGeneric("E2012042051", kInvalidParameter);
        return nullptr;
    }
    const char* name = config->thread_name != nullptr ? config->thread_name : "";
    if (std::strlen(name) > kMaxThreadName) {
        reportError("E2012042052:device thread name is too long.(length must be under %d.)",
                    intArg(static_cast<int64_t>(kMaxThreadName)));
        return nullptr;
    }
    if (work == nullptr || workSize < vyrFsDevice_CalculateWorkSize()) {
        reportGeneric("E2012042053", kInvalidParameter);
        return nullptr;
    }
    const uintptr_t aligned = (reinterpret_cast<uintptr_t>(work) + alignof(VyrFsDevice) - 1) &
                              ~static_cast<uintptr_t>(alignof(VyrFsDevice) - 1);
    auto* device = new (reinterpret_cast<void*>(aligned)) VyrFsDevice();
    std::strncpy(device->threadName, name, sizeof(device->threadName) - 1);
    device->threadFlag = config->thread_flag != 0 ? 1 : 0;
    device->stackSize = config->stack_size;
    device->priority.store(config->priority);
    device->affinity.store(config->affinity_mask);
    device->lock = vyrCs_Create(device->lockWork, sizeof(device->lockWork));
    device->resume = vyrEvent_Create(device->resumeWork, sizeof(device->resumeWork));
    if (device->lock == nullptr || device->resume == nullptr) {
        destroyParts(device);
        return nullptr;
    }
    if (device->threadFlag != 0) {
        device->wake = vyrEvent_Create(device->wakeWork, sizeof(device->wakeWork));
        if (device->wake == nullptr) {
            destroyParts(device);
            return nullptr;
        }
        VyrServerThreadConfig thread{};
        thread.execute_func = threadExecute;
        thread.execute_arg = device;
        thread.wait_func = threadWait;
        thread.wait_arg = device;
        thread.wake_func = threadWake;
        thread.wake_arg = device;
        thread.name = device->threadName;
        thread.stack_size = static_cast<uint32_t>(config->stack_size < 0 ? 0 : config->stack_size);
        thread.priority = config->priority;
        thread.affinity_mask = static_cast<uint32_t>(config->affinity_mask);
        device->thread = vyrServerThread_Create(device->threadWork, sizeof(device->threadWork), &thread);
        if (device->thread == nullptr) {
            destroyParts(device);
            return nullptr;
        }
    }
    return device;
}

void vyrFsDevice_Destroy(VyrFsDevice* device) {
    if (device == nullptr) {
        return;
    }
    device->pauseRequest.store(0);
    vyrEvent_Signal(device->resume);
    while (device->paused.load() != 0) {
        vyrThread_Sleep(1);
    }
    destroyParts(device);
}

void vyrFsDevice_AddRequest(VyrFsDevice* device, VyrFsRequest* request) {
    if (device == nullptr || request == nullptr) {
        return;
    }
    {
        Guard guard(device->lock);
        appendLocked(device, request);
    }
    if (device->threadFlag != 0) {
        vyrEvent_Signal(device->wake);
    }
}

int32_t vyrFsDevice_RemoveRequest(VyrFsDevice* device, VyrFsRequest* request) {
    if (device == nullptr || request == nullptr) {
        return 0;
    }
    Guard guard(device->lock);
    VyrFsRequest* prev = nullptr;
    for (VyrFsRequest* r = device->head; r != nullptr; prev = r, r = r->next) {
        if (r == request) {
            if (prev == nullptr) {
                device->head = r->next;
            } else {
                prev->next = r->next;
            }
            if (device->tail == r) {
                device->tail = prev;
            }
            r->next = nullptr;
            return 1;
        }
    }
    return 0;
}

void vyrFsDevice_Execute(VyrFsDevice* device) {
    if (device == nullptr) {
        return;
    }
    if (device->threadFlag != 0) {
        vyrEvent_Signal(device->wake);
    } else {
        vyrFsDevice_ExecuteStep(device);
    }
}

int32_t vyrFsDevice_ExecuteStep(VyrFsDevice* device) {
    if (device == nullptr) {
        return 0;
    }
    if (device->pauseRequest.load() != 0) {
        if (device->threadFlag == 0) {
            // Blocking here would hang the application thread that drives the device: a paused
            // device without a thread just stays idle until resumed.
            device->paused.store(1);
            return 0;
        }
        device->paused.store(1);
        vyrEvent_WaitInfinite(device->resume);
        device->paused.store(0);
    }
    VyrFsRequest* request = nullptr;
    {
        Guard guard(device->lock);
        if (device->current != nullptr && device->schedulingMode.load() == 0) {
            request = device->current;
        } else {
            if (device->current != nullptr) {
                appendLocked(device, device->current);
            }
            request = takeBestLocked(device);
        }
        device->current = nullptr;
    }
    if (request == nullptr) {
        return 0;
    }
    const int32_t result = request->step(request->argument);
    {
        Guard guard(device->lock);
        if (result == VYRFS_STEP_AGAIN) {
            pushFrontLocked(device, request);
        } else if (result == VYRFS_STEP_KEEP) {
            if (device->current == nullptr) {
                device->current = request;
            } else {
                pushFrontLocked(device, request);
            }
        }
    }
    return 1;
}

void vyrFsDevice_Suspend(VyrFsDevice* device) {
    if (device == nullptr) {
        return;
    }
    device->pauseRequest.store(1);
    if (device->wake != nullptr) {
        vyrEvent_Signal(device->wake);
    }
}

void vyrFsDevice_Resume(VyrFsDevice* device) {
    if (device == nullptr) {
        return;
    }
    device->pauseRequest.store(0);
    if (device->threadFlag == 0) {
        device->paused.store(0);
    }
    vyrEvent_Signal(device->resume);
}

int32_t vyrFsDevice_IsPaused(const VyrFsDevice* device) {
    return device != nullptr ? device->paused.load() : 0;
}
int32_t vyrFsDevice_HasThread(const VyrFsDevice* device) {
    return device != nullptr ? device->threadFlag : 0;
}

void vyrFsDevice_SetThreadAffinity(VyrFsDevice* device, uint64_t mask) {
    if (device != nullptr && device->thread != nullptr) {
        vyrServerThread_SetAffinityMask(device->thread, mask);
        device->affinity.store(mask);
    }
}

void vyrFsDevice_SetThreadPriority(VyrFsDevice* device, int32_t priority) {
    if (device != nullptr && device->thread != nullptr) {
        vyrServerThread_SetPriority(device->thread, priority);
        device->priority.store(vyrServerThread_GetPriority(device->thread));
    }
}

int32_t vyrFsDevice_GetThreadPriority(const VyrFsDevice* device) {
    return device != nullptr ? device->priority.load() : 0;
}

void vyrFsDevice_SetSchedulingMode(VyrFsDevice* device, int32_t mode) {
    if (device != nullptr) {
        device->schedulingMode.store(mode != 0 ? 1 : 0);
    }
}

void vyrFsRequest_Initialize(VyrFsRequest* request, int32_t priority, VyrFsRequestStepFunc step,
                             void* argument) {
    if (request == nullptr) {
        return;
    }
    request->step = step;
    request->argument = argument;
    request->priority = priority;
    request->next = nullptr;
}

void vyrFsDevice_SetRequestPriority(VyrFsDevice* device, VyrFsDevice* other, VyrFsRequest* request,
                                    int32_t priority) {
    if (request == nullptr) {
        return;
    }
    // Device locks are never held together elsewhere, so this fixed order cannot deadlock.
    if (device != nullptr)
        vyrCs_Enter(device->lock);
    if (other != nullptr && other != device)
        vyrCs_Enter(other->lock);
    request->priority = priority;
    if (other != nullptr && other != device)
        vyrCs_Leave(other->lock);
    if (device != nullptr)
        vyrCs_Leave(device->lock);
}
