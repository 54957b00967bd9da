// Threads of the runtime: one place for stack size, priority, affinity and naming of every thread the
// runtime starts. Thread objects live in caller-supplied work memory; nothing here allocates.
#pragma once

#include <cstdint>

/// Bytes of work memory a thread object needs (the object starts at the first 8-aligned address).
inline constexpr uint32_t VYRTHREAD_WORK_SIZE = 72;

/// Thread priorities, in the runtime's numbering. On this platform they map onto per-thread nice
/// values an unprivileged process may use: normal and above stay at the process's nice value (a higher
/// priority is tried and kept only where the process is allowed to), below normal and lowest raise
/// the nice value. Other numbers are refused.
enum : int32_t {
    VYRTHREAD_PRIORITY_IDLE = -15,
    VYRTHREAD_PRIORITY_LOWEST = -2,
    VYRTHREAD_PRIORITY_BELOW_NORMAL = -1,
    VYRTHREAD_PRIORITY_NORMAL = 0,
    VYRTHREAD_PRIORITY_ABOVE_NORMAL = 1,
    VYRTHREAD_PRIORITY_HIGHEST = 2,
    VYRTHREAD_PRIORITY_TIME_CRITICAL = 15,
};

/// Stack requests up to this size get the platform's default stack; larger ones are reserved exactly.
inline constexpr uint32_t VYRTHREAD_DEFAULT_STACK_LIMIT = 0x100000;

/// A thread function; called once with the thread's argument.
typedef void (*VyrThreadFunc)(void* arg);

/// Optional attributes applied right after a thread starts.
struct VyrThreadAttribute {
    uint64_t affinity_mask;  ///< processors the thread may run on (bit n = processor n)
    int32_t priority;        ///< one of the VYRTHREAD_PRIORITY_ values
};

struct VyrThreadObj;
/// Handle of a thread object: its address inside its work area.
typedef VyrThreadObj* VyrThreadHn;

/// Clears the work area (at least VYRTHREAD_WORK_SIZE bytes; caller-owned until vyrThread_Destroy),
/// starts a thread that calls func(arg), applies the attributes (priority, then affinity) when given,
/// and returns once the new thread runs. `name` (caller-owned, kept for diagnostics) names the platform
/// thread, cut to 15 bytes. A stack size above 1 MiB is reserved as requested, otherwise the default
/// stack is used. Returns null after "E20231204207:Failed to create thread." Any thread.
VyrThreadHn vyrThread_Create(void* work, uint32_t work_size, uint32_t stack_size, VyrThreadFunc func,
                             void* arg, const char* name, const VyrThreadAttribute* attribute);
/// vyrThread_Create without attributes.
VyrThreadHn vyrThread_CreateWithStackSize(void* work, uint32_t work_size, uint32_t stack_size,
                                          VyrThreadFunc func, void* arg, const char* name);
/// vyrThread_Create with the default stack and no attributes.
VyrThreadHn vyrThread_CreateDefault(void* work, uint32_t work_size, VyrThreadFunc func, void* arg,
                                    const char* name);

/// Waits without limit until the thread function has returned, releases the platform thread and
/// clears the object. The function must return on its own. Not from the thread itself. Null: nothing.
void vyrThread_Destroy(VyrThreadHn thread);

/// Recorded priority (the value last accepted).
int32_t vyrThread_GetPriority(VyrThreadHn thread);
/// Applies and records `priority` when it differs from the recorded one and the platform accepts it.
/// Returns 1 when the thread now has that priority, else 0.
int32_t vyrThread_SetPriority(VyrThreadHn thread, int32_t priority);

/// Recorded affinity mask (the process's mask until one is set).
uint64_t vyrThread_GetAffinityMask(VyrThreadHn thread);
/// Applies and records `mask` when it differs from the recorded one, shares a processor with the
/// process's affinity mask and the platform accepts it. Always returns 1.
int32_t vyrThread_SetAffinityMask(VyrThreadHn thread, uint64_t mask);

/// Platform id of the thread (never 0 once created).
uint32_t vyrThread_GetThreadId(VyrThreadHn thread);
/// Platform id of the calling thread (never 0).
uint32_t vyrThread_GetCurrentThreadId();

/// Process-wide flag copied into every thread created afterwards: such threads run the per-thread
/// platform initialisation for threads that talk to the audio output. This platform needs none, so the
/// flag is only recorded (vyrThread_IsPlatformInitialized).
void vyrThread_SetComInitialization(int32_t flag);
/// The process-wide flag last set.
int32_t vyrThread_GetComInitialization();
/// 1 when the thread was created with the platform-initialisation flag set.
int32_t vyrThread_IsPlatformInitialized(VyrThreadHn thread);

/// Sleeps the calling thread for `milliseconds` (0 yields the processor).
void vyrThread_Sleep(uint32_t milliseconds);
/// Sleeps the calling thread for `microseconds` (0 yields the processor).
void vyrThread_SleepMicro(uint64_t microseconds);
/// Gives the processor to another ready thread.
void vyrThread_Yield();
