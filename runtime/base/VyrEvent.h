// Events of the runtime: a waitable flag in caller-supplied work memory. A wait that finds the event
// set consumes the signal in the same step, so it behaves as an auto-reset event for one waiter and a
// signal given after a wait has returned is never lost: the next wait sees it.
#pragma once

#include <cstdint>

/// Bytes of work memory an event needs (the object starts at the first 8-aligned address).
inline constexpr uint32_t VYREVENT_WORK_SIZE = 72;

struct VyrEventObj;
/// Handle of an event: its address inside its work area.
typedef VyrEventObj* VyrEventHn;

/// Clears the work area (at least VYREVENT_WORK_SIZE bytes, caller-owned) and creates a non-signalled
/// event in it. Null after "E2008070324:Can not create event object." (also for a null or too small
/// area). Any thread.
VyrEventHn vyrEvent_Create(void* work, uint32_t work_size);

/// Closes the event and clears the object. No thread may still wait on it. Null: nothing.
void vyrEvent_Destroy(VyrEventHn event);

/// Sets the event and wakes a waiter. Returns 1 on success, 0 for a null handle. Any thread.
int32_t vyrEvent_Signal(VyrEventHn event);

/// Waits at most timeout_us / 1000 whole milliseconds (so 999 does not wait) for the event; a set event
/// is reset. 1 when it was set, 0 on time-out. A negative time-out reports "E20231204402:Invalid
/// parameter." and gives 0. Meant for one waiting thread at a time.
int32_t vyrEvent_Wait(VyrEventHn event, int64_t timeout_us);

/// Waits without limit for the event, then resets it.
void vyrEvent_WaitInfinite(VyrEventHn event);

/// Clears the event without waiting.
void vyrEvent_Reset(VyrEventHn event);

/// 1 when the event is set at the moment of the call (for diagnostics and tests).
int32_t vyrEvent_IsSignaled(VyrEventHn event);
