#include "runtime/base/VyrEvent.h"

#include <atomic>
#include <cstring>
#include <new>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrErr.h"
#include "runtime/base/platform/VyrPlatform.h"

// The event is one futex word: 0 not set, 1 set. A wait consumes the signal with a compare-exchange
// from 1 to 0 at the moment it returns, so there is no window between "wait returned" and "reset" in
// which a new signal could be swallowed.
struct VyrEventObj {
    int32_t state;
    int32_t alive;
};

static_assert(sizeof(VyrEventObj) + 7 <= VYREVENT_WORK_SIZE, "event does not fit its work size");

namespace {

VyrEventObj* alignedObject(void* work) {
    uintptr_t address = (reinterpret_cast<uintptr_t>(work) + 7) & ~static_cast<uintptr_t>(7);
    return reinterpret_cast<VyrEventObj*>(address);
}

std::atomic_ref<int32_t> stateOf(VyrEventObj* event) {
    return std::atomic_ref<int32_t>(event->state);
}

bool tryConsume(VyrEventObj* event) {
    int32_t expected = 1;
    return stateOf(event).compare_exchange_strong(expected, 0);
}

// Waits until the event is set and consumes it, at most timeout_ns (negative: no limit).
// Returns 1 when consumed, 0 on time-out, or -errno for a failed wait.
int waitAndConsume(VyrEventObj* event, int64_t timeout_ns) {
    if (tryConsume(event)) {
        return 1;
    }
    if (timeout_ns == 0) {
        return 0;
    }
    const int64_t deadline = timeout_ns > 0 ? vyrPlatform_GetMonotonicNanos() + timeout_ns : 0;
    for (;;) {
        int64_t remaining = -1;
        if (timeout_ns > 0) {
            remaining = deadline - vyrPlatform_GetMonotonicNanos();
            if (remaining <= 0) {
                return tryConsume(event) ? 1 : 0;
            }
        }
        int rc = vyrPlatform_FutexWait(&event->state, 0, remaining);
        if (tryConsume(event)) {
            return 1;
        }
        if (rc > 1) {
            return -rc;
        }
    }
}

}  // namespace

VyrEventHn vyrEvent_Create(void* work, uint32_t work_size) {
    if (work == nullptr || work_size < VYREVENT_WORK_SIZE) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_EVENT_CREATE_FAILED);
        return nullptr;
    }
    std::memset(work, 0, work_size);
    VyrEventObj* event = new (alignedObject(work)) VyrEventObj();
    event->state = 0;
    event->alive = 1;
    return event;
}

void vyrEvent_Destroy(VyrEventHn event) {
    if (event == nullptr) {
        return;
    }
    std::memset(static_cast<void*>(event), 0, sizeof(VyrEventObj));
}

int32_t vyrEvent_Signal(VyrEventHn event) {
    if (event == nullptr || event->alive == 0) {
        return 0;
    }
    if (stateOf(event).exchange(1) == 0) {
        vyrPlatform_FutexWake(&event->state, 1);
    }
    return 1;
}

int32_t vyrEvent_Wait(VyrEventHn event, int64_t timeout_us) {
    if (timeout_us < 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_EVENT_WAIT_NEGATIVE, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    if (event == nullptr) {
        return 0;
    }
    // Whole milliseconds, as a 32-bit count in which the all-ones value (an unlimited wait) is not used.
    uint64_t ms = static_cast<uint64_t>(timeout_us) / 1000ULL;
    if (ms >= 0xFFFFFFFFULL) {
        ms = 0xFFFFFFFEULL;
    }
    int rc = waitAndConsume(event, static_cast<int64_t>(ms) * 1000000LL);
    if (rc < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_EVENT_WAIT_FAILED, static_cast<uint64_t>(-rc));
        return 0;
    }
    return rc;
}

void vyrEvent_WaitInfinite(VyrEventHn event) {
    if (event == nullptr) {
        return;
    }
    int rc = waitAndConsume(event, -1);
    if (rc < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_EVENT_WAIT_FAILED, static_cast<uint64_t>(-rc));
    }
}

void vyrEvent_Reset(VyrEventHn event) {
    if (event != nullptr) {
        stateOf(event).store(0);
    }
}

int32_t vyrEvent_IsSignaled(VyrEventHn event) {
    return event != nullptr && stateOf(event).load() == 1 ? 1 : 0;
}
