// The server manager: the heartbeat of the sound runtime. Libraries register one server function each
// in a fixed slot (0 performance-monitor start, 3 sound library, 5 file system, 6 movie, 8 performance-
// monitor end); every server cycle calls the registered functions in slot order, with denormals
// flushed to zero. The cycle runs on the manager's own thread "VYR Server Manager" (thread model 0:
// woken by vyrSvm_Execute, by a timer at the server frequency, or free-running) or, without a thread,
// on the application's thread inside vyrSvm_Execute. A process-wide singleton with an initialisation
// counter, so every library initialises and finalises it independently.
#pragma once

#include <cstdint>

#include "runtime/base/VyrServerThread.h"

/// Number of server-function slots.
inline constexpr int32_t VYRSVM_NUM_SLOTS = 9;

/// Thread models and drive types.
enum : int32_t {
    VYRSVM_THREAD_MODEL_OWN_THREAD = 0,  ///< the manager runs its own server thread
    VYRSVM_THREAD_MODEL_NONE = 2,        ///< any nonzero value: the application calls vyrSvm_Execute
    VYRSVM_DRIVE_EVENT = 0,              ///< the thread sleeps until vyrSvm_Execute
    VYRSVM_DRIVE_TIMER = 1,              ///< the thread wakes at the server frequency
    VYRSVM_DRIVE_FREE_RUN = 2,           ///< the thread runs the next cycle at once (above 2 alike)
};

/// Initialisation record.
struct VyrSvmConfig {
    int32_t thread_model;
    int32_t drive_type;  ///< read only with thread model 0
};

/// A server function, called once per cycle on the server thread (or in vyrSvm_Execute).
typedef void (*VyrSvmServerFunc)();

/// Remembers the server thread's priority (default 2, highest). Before the first initialisation only:
/// afterwards "E2022101373:..." and 0; else 1.
int32_t vyrSvm_SetThreadPriority(int32_t priority);
/// Remembers the server thread's affinity mask (0 = unchanged). Before initialisation only:
/// afterwards "E20231204527:..." and 0; else 1.
int32_t vyrSvm_SetThreadAffinityMask(uint32_t mask);
/// The set priority, else 2.
int32_t vyrSvm_GetThreadPriority();
/// The set mask, else 0.
uint32_t vyrSvm_GetThreadAffinityMask();

/// Counted initialisation. The first creates the manager (and with thread model 0 its thread; failure
/// reports "E20231204244:vyrServer Create return NULL." and leaves it uninitialised). Later ones must
/// repeat the thread model ("E2010021001:...") and, for model 0, the drive type ("E2010021002:...");
/// otherwise they only count up. A null config counts as {0, 1}.
void vyrSvm_Initialize(const VyrSvmConfig* config);
/// Counted finalisation; the last one stops the thread and resets the frequency to 60 Hz. Without an
/// initialisation: "E20231204430:Initialize counter is less than 0.".
void vyrSvm_Finalize();
/// 1 while initialised.
int32_t vyrSvm_IsInitialized();

/// Registers `func` in `slot` (0..8). Null unregisters: the call then drives cycles (10 ms apart) until
/// one has started with the new table, so the removed function no longer runs when it returns; never
/// unregister from inside a server function. Not initialised: "E20231204245:...". Any thread.
void vyrSvm_RegisterServerFunction(VyrSvmServerFunc func, int32_t slot);
/// 1 when the table the cycles run holds a function in `slot` (a registration shows only after the
/// next cycle has started); 0 when not initialised.
int32_t vyrSvm_IsServerFunctionRegistered(int32_t slot);

/// Not initialised: nothing. With a server thread: wakes it (drive type 0). Without: runs one cycle on
/// the calling thread.
void vyrSvm_Execute();

/// Sets the server frequency once per initialisation (1 on success). A second call reports
/// "E20231204524:Server frequency has already been set." and returns 0; uninitialised: 0.
int32_t vyrSvm_SetServerFrequency(float hertz);
/// 1 when the frequency has been set since the first initialisation.
int32_t vyrSvm_IsServerFrequencySet();
/// The frequency (60 when not initialised).
float vyrSvm_GetServerFrequency();
/// The server thread, or null (not initialised, or no thread). Owned by the manager.
VyrServerThreadHn vyrSvm_GetServerThread();
/// The thread model saved by the first initialisation.
int32_t vyrSvm_GetThreadModel();
