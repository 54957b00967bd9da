#include "runtime/base/VyrThread.h"

#include <atomic>
#include <cstring>
#include <new>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrErr.h"
#include "runtime/base/platform/VyrPlatform.h"

struct VyrThreadObj {
    VyrThreadFunc func;
    void* arg;
    std::atomic<int32_t> started;  // written by the new thread (release), read by the creator (acquire)
    int32_t priority;
    pthread_t handle;
    const char* name;
    uint64_t affinity;
    int32_t platform_init;
    std::atomic<uint32_t> tid;
};

static_assert(sizeof(VyrThreadObj) + 7 <= VYRTHREAD_WORK_SIZE, "thread object does not fit its work size");

namespace {

std::atomic<int32_t> g_com_initialization{0};

VyrThreadObj* alignedObject(void* work) {
    uintptr_t address = (reinterpret_cast<uintptr_t>(work) + 7) & ~static_cast<uintptr_t>(7);
    return reinterpret_cast<VyrThreadObj*>(address);
}

void* threadEntry(void* p) {
    VyrThreadObj* thread = static_cast<VyrThreadObj*>(p);
    thread->tid.store(vyrPlatform_GetThreadId());
    vyrPlatformThread_SetCurrentName(thread->name);
    // A new thread inherits its creator's nice value; record the priority that stands for it.
    thread->priority = vyrPlatformThread_GetPriority(thread->tid.load());
    thread->affinity = vyrPlatform_GetProcessAffinityMask();
    // Copy what the thread needs before announcing the start: the creator may go on and, once the
    // function has returned, destroy the object.
    VyrThreadFunc func = thread->func;
    void* arg = thread->arg;
    thread->started.store(1, std::memory_order_release);
    if (func != nullptr) {
        func(arg);
    }
    return nullptr;
}

}  // namespace

VyrThreadHn vyrThread_Create(void* work, uint32_t work_size, uint32_t stack_size, VyrThreadFunc func,
                             void* arg, const char* name, const VyrThreadAttribute* attribute) {
    if (work == nullptr || work_size < VYRTHREAD_WORK_SIZE) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_THREAD_CREATE_FAILED);
        return nullptr;
    }
    std::memset(work, 0, work_size);
    VyrThreadObj* thread = new (alignedObject(work)) VyrThreadObj();
    thread->func = func;
    thread->arg = arg;
    thread->name = name;
    thread->platform_init = g_com_initialization.load();

    const uint64_t platform_stack = stack_size > VYRTHREAD_DEFAULT_STACK_LIMIT ? stack_size : 0;
    if (vyrPlatformThread_Start(&thread->handle, platform_stack, &threadEntry, thread) != 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_THREAD_CREATE_FAILED);
        thread->~VyrThreadObj();
        std::memset(work, 0, work_size);
        return nullptr;
    }
    // The thread records its own priority, affinity and id first; wait for that before applying the
    // attributes so that they are not overwritten.
    while (thread->started.load(std::memory_order_acquire) == 0) {
        vyrPlatform_SleepMicro(1000);
    }
    if (attribute != nullptr) {
        vyrThread_SetPriority(thread, attribute->priority);
        vyrThread_SetAffinityMask(thread, attribute->affinity_mask);
    }
    return thread;
}

VyrThreadHn vyrThread_CreateWithStackSize(void* work, uint32_t work_size, uint32_t stack_size,
                                          VyrThreadFunc func, void* arg, const char* name) {
    return vyrThread_Create(work, work_size, stack_size, func, arg, name, nullptr);
}

VyrThreadHn vyrThread_CreateDefault(void* work, uint32_t work_size, VyrThreadFunc func, void* arg,
                                    const char* name) {
    return vyrThread_Create(work, work_size, 0, func, arg, name, nullptr);
}

void vyrThread_Destroy(VyrThreadHn thread) {
    if (thread == nullptr) {
        return;
    }
    vyrPlatformThread_Join(thread->handle);
    thread->~VyrThreadObj();
    std::memset(static_cast<void*>(thread), 0, sizeof(VyrThreadObj));
}

int32_t vyrThread_GetPriority(VyrThreadHn thread) {
    return thread != nullptr ? thread->priority : VYRTHREAD_PRIORITY_NORMAL;
}

int32_t vyrThread_SetPriority(VyrThreadHn thread, int32_t priority) {
    if (thread == nullptr) {
        return 0;
    }
    if (priority == thread->priority) {
        return 1;
    }
    if (vyrPlatformThread_SetPriority(thread->tid.load(), priority) != 0) {
        return 0;
    }
    thread->priority = priority;
    return 1;
}

uint64_t vyrThread_GetAffinityMask(VyrThreadHn thread) {
    return thread != nullptr ? thread->affinity : 0;
}

int32_t vyrThread_SetAffinityMask(VyrThreadHn thread, uint64_t mask) {
    if (thread == nullptr || mask == thread->affinity) {
        return 1;
    }
    if ((mask & vyrPlatform_GetProcessAffinityMask()) == 0) {
        return 1;
    }
    if (vyrPlatformThread_SetAffinityMask(thread->handle, mask) == 0) {
        thread->affinity = mask;
    }
    return 1;
}

uint32_t vyrThread_GetThreadId(VyrThreadHn thread) {
    return thread != nullptr ? thread->tid.load() : 0;
}

uint32_t vyrThread_GetCurrentThreadId() {
    return vyrPlatform_GetThreadId();
}

void vyrThread_SetComInitialization(int32_t flag) {
    g_com_initialization.store(flag);
}

int32_t vyrThread_GetComInitialization() {
    return g_com_initialization.load();
}

int32_t vyrThread_IsPlatformInitialized(VyrThreadHn thread) {
    return thread != nullptr && thread->platform_init != 0 ? 1 : 0;
}

void vyrThread_Sleep(uint32_t milliseconds) {
    vyrPlatform_SleepMicro(static_cast<uint64_t>(milliseconds) * 1000ULL);
}

void vyrThread_SleepMicro(uint64_t microseconds) {
    vyrPlatform_SleepMicro(microseconds);
}

void vyrThread_Yield() {
    vyrPlatform_Yield();
}
