// The Lurnex delegate: one worker thread with a single job slot, and the module lock that all
// delegates of the process share. A Dravel file stream runs its block read-ahead and write-back on
// its own delegate.
//
// Stands in for a Windows worker thread with a manual-reset event: here a pthread waits on a
// condition variable. The record (at most 120 bytes) lives at the first 8-byte-aligned address of
// a caller work area of VYRDELEGATE_WORK_SIZE bytes or more, which the caller owns until
// vyrDelegate_Destroy. Reports go to the Lurnex error callback.
//
// The Lurnex delegate lives in namespace lurnex: the runtime base has a delegate of its own whose
// functions carry the same names.
//
// Threads: one delegate is driven by one owner thread at a time (post, wait, destroy); the worker
// and a waiting owner agree through the delegate's job lock.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lurnex {

constexpr size_t VYRDELEGATE_WORK_SIZE = 124;

typedef struct VyrDelegateObj* VyrDelegateHn;
typedef void (*VyrDelegateJob)(void* argument);

// Module lock: the first reference creates the process-wide section, the last one destroys it.
// Every delegate call runs under it while it exists. Any thread.
void vyrDelegate_AddModuleReference();
void vyrDelegate_ReleaseModuleReference();

// Starts the worker. Null on failure ("NULL pointer is passed.", "Work area size is too short.",
// "E2004112601 : Can not create wait event.", "E2004112602 : Can not create critical section.",
// "E2004112603 : Can not create thread.").
VyrDelegateHn vyrDelegate_Create(void* work, size_t size);
// Runs a still-pending job, stops and joins the worker and clears the record.
void vyrDelegate_Destroy(VyrDelegateHn handle);
// Posts a job; its number (1 to 0x7FFFFFFE, wrapping to 1), or -1 when a job is still pending or
// the handle is bad. The job runs on the worker, or on a thread that waits for it first.
int32_t vyrDelegate_Post(VyrDelegateHn handle, VyrDelegateJob job, void* argument);
// Returns once the job of that number is no longer pending; runs it on the calling thread when
// the worker has not taken it yet.
void vyrDelegate_Wait(VyrDelegateHn handle, int32_t job_number);
// 1 when that job is no longer pending, else 0 (and the worker is woken again).
int32_t vyrDelegate_IsDone(VyrDelegateHn handle, int32_t job_number);
// The job-pending flag, -1 on a bad handle.
int32_t vyrDelegate_GetPendingState(VyrDelegateHn handle);
// Thread priority on the Windows scale (-15 idle .. 0 normal .. 15 time critical), mapped to
// the thread's nice value; raising above normal needs privileges and is otherwise not applied.
// The getter answers the value read back from the thread (0 on a bad handle).
int32_t vyrDelegate_GetPriority(VyrDelegateHn handle);
void vyrDelegate_SetPriority(VyrDelegateHn handle, int32_t priority);
// Binds the worker to the CPUs of mask that the process may use; an empty intersection is ignored.
void vyrDelegate_SetAffinityMask(VyrDelegateHn handle, uint64_t mask);

}  // namespace lurnex
