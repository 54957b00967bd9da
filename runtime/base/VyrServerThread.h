// Server threads: a thread that loops "wait for work, execute" until it is asked to stop. The runtime's
// service loops (server manager, device threads, monitor servers) are built on it.
#pragma once

#include <cstdint>

#include "runtime/base/VyrThread.h"

/// Bytes of work memory a server thread needs (136-byte object, its thread object, alignment slack).
inline constexpr uint32_t VYRSERVERTHREAD_WORK_SIZE = 216;

/// Execute function: nonzero when more work is pending (the next call follows without a wait).
typedef int32_t (*VyrServerExecuteFunc)(void* arg);
/// Wait function: blocks until there may be work (typically waits on an event).
typedef void (*VyrServerWaitFunc)(void* arg);
/// Wake function: gets the thread out of its wait; its result is returned by vyrServerThread_Wake.
typedef int32_t (*VyrServerWakeFunc)(void* arg);
/// Start and end functions: run once on the server thread, before and after the loop.
typedef void (*VyrServerHookFunc)(void* arg);

/// Description of a server thread; copied at creation. Every function may be null (then it is skipped).
struct VyrServerThreadConfig {
    VyrServerExecuteFunc execute_func;
    void* execute_arg;
    VyrServerWaitFunc wait_func;
    void* wait_arg;
    VyrServerWakeFunc wake_func;
    void* wake_arg;
    const char* name;  ///< caller-owned; names the platform thread (cut to 15 bytes)
    VyrServerHookFunc start_func;
    void* start_arg;
    VyrServerHookFunc end_func;
    void* end_arg;
    uint32_t stack_size;     ///< 0 = default stack
    int32_t priority;        ///< VYRTHREAD_PRIORITY_ value
    uint32_t affinity_mask;  ///< applied widened to 64 bits
};

struct VyrServerThreadObj;
/// Handle of a server thread: its address inside its work area.
typedef VyrServerThreadObj* VyrServerThreadHn;

/// Clears the work area (at least VYRSERVERTHREAD_WORK_SIZE bytes, caller-owned until destroyed),
/// copies the configuration and starts the loop: start function; then until a stop is requested: the
/// wait function whenever the previous execute returned 0 (leaving when the stop came during the wait),
/// the execute function; finally the end function. Null when the thread could not be created (the
/// thread module has reported it). Any thread.
VyrServerThreadHn vyrServerThread_Create(void* work, uint32_t work_size, const VyrServerThreadConfig* config);

/// Requests the stop, calls the wake function every 10 ms until the loop has ended, joins the thread
/// and clears the object. Not from the server thread itself. Null: nothing.
void vyrServerThread_Destroy(VyrServerThreadHn server);

/// Calls the wake function and returns its result; 0 when there is none.
int32_t vyrServerThread_Wake(VyrServerThreadHn server);
/// Asks the loop to end after its current round (it does not wake it).
void vyrServerThread_RequestStop(VyrServerThreadHn server);
/// Id of the server thread.
uint32_t vyrServerThread_GetThreadId(VyrServerThreadHn server);
/// 1 once the loop has ended and the end function has run.
int32_t vyrServerThread_IsEnded(VyrServerThreadHn server);

/// The thread operations of VyrThread.h on the server's thread.
int32_t vyrServerThread_GetPriority(VyrServerThreadHn server);
int32_t vyrServerThread_SetPriority(VyrServerThreadHn server, int32_t priority);
uint64_t vyrServerThread_GetAffinityMask(VyrServerThreadHn server);
int32_t vyrServerThread_SetAffinityMask(VyrServerThreadHn server, uint64_t mask);
