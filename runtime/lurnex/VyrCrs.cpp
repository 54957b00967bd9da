#include "runtime/lurnex/VyrCrs.h"

#include <pthread.h>

#include <cstring>

#include "runtime/lurnex/LurnexReport.h"

namespace {
constexpr size_t kSectionBytes = 40;
static_assert(sizeof(pthread_mutex_t) <= kSectionBytes, "the mutex must fit the 40-byte slot");
static_assert(alignof(pthread_mutex_t) <= 8, "the slot is 8-byte aligned");
}  // namespace

VYRCRS VYRCRS_Create(void* work, size_t size) {
    if (work == nullptr) {
        lurnexReport("VYRCRS_Create : Illegal parameter is passed.");
        return nullptr;
    }
    if (size < VYRCRS_WORK_SIZE) {
        lurnexReport("VYRCRS_Create : Work area size is too short.");
        return nullptr;
    }
    auto addr = (reinterpret_cast<uintptr_t>(work) + 7) & ~uintptr_t{7};
    void* slot = reinterpret_cast<void*>(addr);
    std::memset(slot, 0, kSectionBytes);
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    auto* m = static_cast<pthread_mutex_t*>(slot);
    int rc = pthread_mutex_init(m, &attr);
    pthread_mutexattr_destroy(&attr);
    if (rc != 0) {
        std::memset(slot, 0, kSectionBytes);
        return nullptr;
    }
    return reinterpret_cast<VYRCRS>(slot);
}

void VYRCRS_Destroy(VYRCRS section) {
    if (section == nullptr) {
        lurnexReport("VYRCRS_Destroy : NULL pointer is passed.");
        return;
    }
    pthread_mutex_destroy(reinterpret_cast<pthread_mutex_t*>(section));
    std::memset(static_cast<void*>(section), 0, kSectionBytes);
}

int32_t VYRCRS_Enter(VYRCRS section) {
    if (section == nullptr) {
        lurnexReport("VYRCRS_Enter : NULL pointer is passed.");
        return -1;
    }
    return pthread_mutex_lock(reinterpret_cast<pthread_mutex_t*>(section)) == 0 ? 0 : -1;
}

int32_t VYRCRS_Leave(VYRCRS section) {
    if (section == nullptr) {
        lurnexReport("VYRCRS_Leave : NULL pointer is passed.");
        return -1;
    }
    return pthread_mutex_unlock(reinterpret_cast<pthread_mutex_t*>(section)) == 0 ? 0 : -1;
}
