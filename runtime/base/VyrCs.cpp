#include "runtime/base/VyrCs.h"

#include <atomic>
#include <cstring>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrErr.h"
#include "runtime/base/platform/VyrPlatform.h"

struct VyrCsObj {
    VyrPlatformMutex lock;
    // Owner and count change only while the lock is held; the owner is read without it by
    // vyrCs_IsOwnedByCurrentThread, hence the atomics.
    std::atomic<uint32_t> owner;
    std::atomic<int32_t> nesting;
};

static_assert(sizeof(VyrCsObj) + 7 <= VYRCS_WORK_SIZE, "critical section does not fit its work size");

namespace {

VyrCsObj* alignedObject(void* work) {
    uintptr_t address = (reinterpret_cast<uintptr_t>(work) + 7) & ~static_cast<uintptr_t>(7);
    return reinterpret_cast<VyrCsObj*>(address);
}

}  // namespace

VyrCsHn vyrCs_Create(void* work, uint32_t work_size) {
    if (work == nullptr || work_size < VYRCS_WORK_SIZE) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CS_INIT_FAILED);
        return nullptr;
    }
    std::memset(work, 0, work_size);
    VyrCsObj* cs = new (alignedObject(work)) VyrCsObj();
    if (vyrPlatformMutex_Init(&cs->lock) != 0) {
        cs->~VyrCsObj();
        std::memset(work, 0, work_size);
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CS_INIT_FAILED);
        return nullptr;
    }
    return cs;
}

void vyrCs_Destroy(VyrCsHn cs) {
    if (cs == nullptr) {
        return;
    }
    if (cs->nesting.load() > 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CS_DESTROY_WHILE_HELD);
        // A recursive mutex cannot be destroyed while locked; release what the owner still holds when
        // the owner is this thread, so that the destruction below is valid.
        if (cs->owner.load() == vyrPlatform_GetThreadId()) {
            for (int32_t n = cs->nesting.load(); n > 0; --n) {
                vyrPlatformMutex_Unlock(&cs->lock);
            }
        }
    }
    if (vyrPlatformMutex_Destroy(&cs->lock) != 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CS_DELETE_FAILED);
    }
    cs->~VyrCsObj();
    std::memset(static_cast<void*>(cs), 0, sizeof(VyrCsObj));
}

void vyrCs_Enter(VyrCsHn cs) {
    if (cs == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_CS_ENTER_NULL, VYRERR_INVALID_PARAMETER);
        return;
    }
    vyrPlatformMutex_Lock(&cs->lock);
    // Owner and count only change under the lock, so plain read-then-write is enough; relaxed order
    // suffices because the mutex orders them for the next holder.
    const int32_t count = cs->nesting.load(std::memory_order_relaxed) + 1;
    cs->nesting.store(count, std::memory_order_relaxed);
    if (count == 1) {
        cs->owner.store(vyrPlatform_GetThreadId(), std::memory_order_relaxed);
    }
}

void vyrCs_Leave(VyrCsHn cs) {
    if (cs == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_CS_LEAVE_NULL, VYRERR_INVALID_PARAMETER);
        return;
    }
    // Only the owner may leave. A leave without a matching enter (the section is free, or held by
    // another thread) is reported and changes nothing: letting the count go negative would make the
    // next enter skip recording its owner and leave the lock unbalanced for good.
    if (cs->owner.load(std::memory_order_relaxed) != vyrPlatform_GetThreadId() ||
        cs->nesting.load(std::memory_order_relaxed) <= 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CS_LEAVE_MISMATCH);
        return;
    }
    const int32_t count = cs->nesting.load(std::memory_order_relaxed) - 1;
    cs->nesting.store(count, std::memory_order_relaxed);
    if (count == 0) {
        cs->owner.store(0, std::memory_order_relaxed);
    }
    vyrPlatformMutex_Unlock(&cs->lock);
}

int32_t vyrCs_IsOwnedByCurrentThread(VyrCsHn cs) {
    if (cs == nullptr) {
        return 0;
    }
    return cs->nesting.load() > 0 && cs->owner.load() == vyrPlatform_GetThreadId() ? 1 : 0;
}

int32_t vyrCs_GetNestingCount(VyrCsHn cs) {
    return cs != nullptr ? cs->nesting.load() : 0;
}

const char* vyrCs_GetVersionText() {
    return "1.4.1";
}
