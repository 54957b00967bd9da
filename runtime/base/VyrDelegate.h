// Delegate: one worker thread that runs one requested job at a time on behalf of other threads. A caller
// hands it a function and an argument, gets a job id back and polls whether that job is complete. Each
// poll that finds the job pending signals the worker again, so a lost wake-up cannot stall a job.
#pragma once

#include <cstdint>

#include "runtime/base/VyrThread.h"

/// Work size of a delegate (376 bytes).
inline constexpr uint32_t VYRDELEGATE_WORK_SIZE = 376;
/// The result of a request that could not be taken.
inline constexpr int32_t VYRDELEGATE_INVALID_JOB_ID = -1;

/// A job function.
typedef void (*VyrDelegateJobFunc)(void* arg);

struct VyrDelegateObj;
/// Handle of a delegate: its address inside its work area.
typedef VyrDelegateObj* VyrDelegateHn;

/// 376.
uint32_t vyrDelegate_CalculateWorkSize();

/// vyrDelegate_CreateNamed with the name "VyrDelegate" and no thread attributes.
VyrDelegateHn vyrDelegate_Create(void* work, uint32_t work_size);
/// The same with thread attributes.
VyrDelegateHn vyrDelegate_CreateWithAttribute(void* work, uint32_t work_size,
                                              const VyrThreadAttribute* attribute);
/// Clears the work area (caller-owned, at least 376 bytes, kept until vyrDelegate_Destroy), creates the
/// locks, the wake event and the worker thread `name` (caller-owned text; attributes optional) and
/// returns once the worker runs. Null when any part cannot be created (it has been reported).
VyrDelegateHn vyrDelegate_CreateNamed(void* work, uint32_t work_size, const char* name,
                                      const VyrThreadAttribute* attribute);
/// Ends the worker (a pending job is not run) and destroys its parts. Not from a job. Null: nothing.
void vyrDelegate_Destroy(VyrDelegateHn delegate);

/// Hands `func(arg)` to the worker and returns its job id (1 .. 0x7FFFFFFE, then 1 again), or -1 while
/// a job is still pending or running. Any thread; not from a job of the same delegate.
int32_t vyrDelegate_Execute(VyrDelegateHn delegate, VyrDelegateJobFunc func, void* arg);
/// The job id that follows `current`: 1 after 0 and after 0x7FFFFFFE (0x7FFFFFFF is never issued).
int32_t vyrDelegate_NextJobId(int32_t current);
/// 1 while a job is pending or running (and then signals the worker again), else 0.
int32_t vyrDelegate_IsBusy(VyrDelegateHn delegate);
/// 0 while `job_id` is the current job and it has not finished (the worker is signalled again), else 1.
int32_t vyrDelegate_IsComplete(VyrDelegateHn delegate, int32_t job_id);
/// When `job_id` is the current, unfinished job: runs it on the calling thread unless the worker gets
/// to it first. Either way it has run once when this returns.
void vyrDelegate_RunPending(VyrDelegateHn delegate, int32_t job_id);
/// Id of the worker thread.
uint32_t vyrDelegate_GetThreadId(VyrDelegateHn delegate);
/// The thread operations of VyrThread.h on the worker; results as there.
int32_t vyrDelegate_SetAffinityMask(VyrDelegateHn delegate, uint64_t mask);
int32_t vyrDelegate_SetPriority(VyrDelegateHn delegate, int32_t priority);
/// No effect; callers pair them around their use of delegates.
void vyrDelegate_Initialize();
void vyrDelegate_Finalize();
/// Version text of the delegate module, "1.0.14".
const char* vyrDelegate_GetVersionText();
