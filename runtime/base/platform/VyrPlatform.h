// The runtime base layer's contact with the operating system. This Linux layer stands in for the
// Windows facilities the runtime was designed around:
//   - recursive pthread mutexes for CRITICAL_SECTION (InitializeCriticalSection, Enter/Leave);
//   - pthreads for CreateThread/WaitForSingleObject on a thread/CloseHandle, per-thread nice values
//     for SetThreadPriority, pthread_setaffinity_np for SetThreadAffinityMask, pthread_setname_np
//     (15 bytes) for thread descriptions, gettid for GetCurrentThreadId;
//   - a futex word for the event object (CreateEvent/SetEvent/WaitForSingleObject/ResetEvent), with
//     the wait consuming the signal atomically so that no signal is lost;
//   - CLOCK_MONOTONIC (nanosecond counts) for QueryPerformanceCounter/QueryPerformanceFrequency;
//   - nanosleep/sched_yield for Sleep;
//   - the MXCSR register (x86) or FPCR (AArch64) for the floating-point control word.
// Only the base layer includes this header; everything else uses the vyr* interfaces.
#pragma once

#include <pthread.h>

#include <cstdint>

/// A recursive lock.
struct VyrPlatformMutex {
    pthread_mutex_t mutex;
};

/// Initialises a recursive mutex; 0 on success, an errno value on failure.
int vyrPlatformMutex_Init(VyrPlatformMutex* mutex);
/// Destroys it; 0 on success, an errno value on failure.
int vyrPlatformMutex_Destroy(VyrPlatformMutex* mutex);
void vyrPlatformMutex_Lock(VyrPlatformMutex* mutex);
void vyrPlatformMutex_Unlock(VyrPlatformMutex* mutex);

/// Kernel id of the calling thread (never 0).
uint32_t vyrPlatform_GetThreadId();

/// Monotonic clock in nanoseconds.
int64_t vyrPlatform_GetMonotonicNanos();

/// Blocks while *word == expected, at most timeout_ns (negative: no limit). Returns 0 when woken or the
/// value differed, 1 on time-out, or an errno value for another failure. Spurious returns happen:
/// callers re-check their condition.
int vyrPlatform_FutexWait(int32_t* word, int32_t expected, int64_t timeout_ns);
/// Wakes up to `count` threads blocked on `word`.
void vyrPlatform_FutexWake(int32_t* word, int32_t count);

/// Starts a joinable thread running entry(arg). A stack_size of 0 uses the default stack, otherwise the
/// stack is reserved with at least that size. 0 on success, an errno value on failure.
int vyrPlatformThread_Start(pthread_t* out_thread, uint64_t stack_size, void* (*entry)(void*), void* arg);
/// Waits for the thread to end and releases it.
void vyrPlatformThread_Join(pthread_t thread);
/// Names the calling thread, cut to 15 bytes at a character boundary (UTF-8).
void vyrPlatformThread_SetCurrentName(const char* name);
/// Sets the nice value of thread `tid` for the runtime priority `priority`, as far as the process is
/// allowed. 0 on success, -1 for a priority the runtime does not know, an errno value on failure.
int vyrPlatformThread_SetPriority(uint32_t tid, int32_t priority);
/// The runtime priority that best matches the current nice value of thread `tid` (0 when unreadable).
int32_t vyrPlatformThread_GetPriority(uint32_t tid);
/// Affinity mask of the process (processors 0..63); all ones when it cannot be read.
uint64_t vyrPlatform_GetProcessAffinityMask();
/// Applies an affinity mask (processors 0..63) to a thread; 0 on success, an errno value on failure.
int vyrPlatformThread_SetAffinityMask(pthread_t thread, uint64_t mask);

/// Sleeps; 0 yields.
void vyrPlatform_SleepMicro(uint64_t microseconds);
void vyrPlatform_Yield();

/// Floating-point control word of the calling thread, flush-to-zero switch and restore.
uint32_t vyrPlatformFpu_GetControl();
void vyrPlatformFpu_SetControl(uint32_t control);
/// The control word with flush-to-zero (and denormals-are-zero where available) switched on.
uint32_t vyrPlatformFpu_WithFlushToZero(uint32_t control);
