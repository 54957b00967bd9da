#include "runtime/base/VyrServerThread.h"

#include <atomic>
#include <cstring>
#include <new>

#include "runtime/base/VyrThread.h"

struct VyrServerThreadObj {
    VyrServerThreadConfig config;
    VyrThreadHn thread;
    // Written by one thread and read by another: release stores, acquire loads.
    std::atomic<int32_t> started;
    std::atomic<int32_t> ended;
    std::atomic<int32_t> stop_request;
    std::atomic<uint32_t> tid;
};

namespace {

constexpr uint32_t kObjectSize = 136;
static_assert(sizeof(VyrServerThreadObj) <= kObjectSize, "server thread object does not fit");
static_assert(kObjectSize + VYRTHREAD_WORK_SIZE + 8 <= VYRSERVERTHREAD_WORK_SIZE,
              "server work size too small");

void serverLoop(void* arg) {
    VyrServerThreadObj* server = static_cast<VyrServerThreadObj*>(arg);
    const VyrServerThreadConfig& config = server->config;
    server->tid.store(vyrThread_GetCurrentThreadId(), std::memory_order_release);
    server->started.store(1, std::memory_order_release);
    if (config.start_func != nullptr) {
        config.start_func(config.start_arg);
    }
    int32_t more_work = 0;
    while (server->stop_request.load(std::memory_order_acquire) == 0) {
        if (more_work == 0) {
            if (config.wait_func != nullptr) {
                config.wait_func(config.wait_arg);
            }
            if (server->stop_request.load(std::memory_order_acquire) != 0) {
                break;
            }
        }
        more_work = config.execute_func != nullptr ? config.execute_func(config.execute_arg) : 0;
    }
    if (config.end_func != nullptr) {
        config.end_func(config.end_arg);
    }
    server->ended.store(1, std::memory_order_release);
}

}  // namespace

VyrServerThreadHn vyrServerThread_Create(void* work, uint32_t work_size,
                                         const VyrServerThreadConfig* config) {
    if (work == nullptr || work_size < VYRSERVERTHREAD_WORK_SIZE || config == nullptr) {
        return nullptr;
    }
    std::memset(work, 0, work_size);
    uintptr_t address = (reinterpret_cast<uintptr_t>(work) + 7) & ~static_cast<uintptr_t>(7);
    VyrServerThreadObj* server = new (reinterpret_cast<void*>(address)) VyrServerThreadObj();
    server->config = *config;
    VyrThreadAttribute attribute{};
    attribute.priority = config->priority;
    attribute.affinity_mask = config->affinity_mask;
    void* thread_work = reinterpret_cast<void*>(address + kObjectSize);
    server->thread = vyrThread_Create(thread_work, VYRTHREAD_WORK_SIZE, config->stack_size, &serverLoop,
                                      server, config->name, &attribute);
    if (server->thread == nullptr) {
        server->~VyrServerThreadObj();
        std::memset(work, 0, work_size);
        return nullptr;
    }
    return server;
}

void vyrServerThread_Destroy(VyrServerThreadHn server) {
    if (server == nullptr) {
        return;
    }
    server->stop_request.store(1, std::memory_order_release);
    while (server->ended.load(std::memory_order_acquire) == 0) {
        if (server->config.wake_func != nullptr) {
            server->config.wake_func(server->config.wake_arg);
        }
        vyrThread_Sleep(10);
        server->stop_request.store(1, std::memory_order_release);
    }
    vyrThread_Destroy(server->thread);
    server->~VyrServerThreadObj();
    std::memset(static_cast<void*>(server), 0, kObjectSize);
}

int32_t vyrServerThread_Wake(VyrServerThreadHn server) {
    if (server == nullptr || server->config.wake_func == nullptr) {
        return 0;
    }
    return server->config.wake_func(server->config.wake_arg);
}

void vyrServerThread_RequestStop(VyrServerThreadHn server) {
    if (server != nullptr) {
        server->stop_request.store(1, std::memory_order_release);
    }
}

uint32_t vyrServerThread_GetThreadId(VyrServerThreadHn server) {
    return server != nullptr ? server->tid.load(std::memory_order_acquire) : 0;
}

int32_t vyrServerThread_IsEnded(VyrServerThreadHn server) {
    return server != nullptr ? server->ended.load(std::memory_order_acquire) : 0;
}

int32_t vyrServerThread_GetPriority(VyrServerThreadHn server) {
    return server != nullptr ? vyrThread_GetPriority(server->thread) : VYRTHREAD_PRIORITY_NORMAL;
}

int32_t vyrServerThread_SetPriority(VyrServerThreadHn server, int32_t priority) {
    return server != nullptr ? vyrThread_SetPriority(server->thread, priority) : 0;
}

uint64_t vyrServerThread_GetAffinityMask(VyrServerThreadHn server) {
    return server != nullptr ? vyrThread_GetAffinityMask(server->thread) : 0;
}

int32_t vyrServerThread_SetAffinityMask(VyrServerThreadHn server, uint64_t mask) {
    return server != nullptr ? vyrThread_SetAffinityMask(server->thread, mask) : 1;
}
