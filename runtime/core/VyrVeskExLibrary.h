// Process-wide state of the VeskEx library that every runtime folder calls: the library lock, the
// initialisation state, the effective configuration and the limits kept from it, the library's
// microsecond clock, the registered allocator and the work-area helper.
//
// The library's own initialisation (and its server pass) fills this state; until it is built, hosts
// and tests fill it with vyrVeskEx_StoreConfig and vyrVeskEx_SetInitializationMethod.
#pragma once

#include <cstdint>

#include "runtime/base/VyrAllocator.h"
#include "runtime/core/VyrVeskExConfig.h"

/// Initialisation methods: 0 not initialised, 2 plain VeskEx initialisation, 18 common initialisation.
enum : int32_t {
    VYRVESKEX_INIT_NONE = 0,
    VYRVESKEX_INIT_PLAIN = 2,
    VYRVESKEX_INIT_COMMON = 18,
};

// ---- library lock ----------------------------------------------------------------------------------

/// Enters the library lock (re-enterable by its owner; created on first use). Every public call of
/// the library runs under it; the server pass takes it too. Any thread.
void vyrVeskEx_LockInternal();
/// Leaves the library lock once.
void vyrVeskEx_UnlockInternal();
/// 1 when the calling thread holds the library lock.
int32_t vyrVeskEx_IsLockedByCurrentThread();
/// Current nesting count of the library lock (entries minus leaves of its owner); for checks and tests.
int32_t vyrVeskEx_GetLockNestingCount();

/// Holds the library lock for a scope.
class VyrVeskExLockScope {
public:
    VyrVeskExLockScope() { vyrVeskEx_LockInternal(); }
    ~VyrVeskExLockScope() { vyrVeskEx_UnlockInternal(); }
    VyrVeskExLockScope(const VyrVeskExLockScope&) = delete;
    VyrVeskExLockScope& operator=(const VyrVeskExLockScope&) = delete;
};

/// The core library's own lock (nesting allowed), inside the library lock where both are held.
void vyrVeskCore_Lock();
void vyrVeskCore_Unlock();

// ---- initialisation state and configuration -------------------------------------------------------

/// Initialisation state: one of VYRVESKEX_INIT_*.
int32_t vyrVeskEx_GetInitializationMethod();
void vyrVeskEx_SetInitializationMethod(int32_t method);
/// 1 while the library is initialised (the method is not 0), else 0.
int32_t vyrVeskEx_IsInitialized();
/// 1 while the core library is initialised (alongside the VeskEx library in this build).
int32_t vyrVeskCore_IsInitialized();

/// Keeps a copy of the effective configuration (null: the defaults) with the library's limits applied:
/// categories per playback cut to 16, TRISKs per record to 55, bus sends to 1..32, the server
/// frequency stored at least 1. Called by the library's initialisation; not while other threads use
/// the library.
void vyrVeskEx_StoreConfig(const VyrVeskExConfig* config);
/// The effective configuration (the defaults before vyrVeskEx_StoreConfig). Never null; owned by the
/// library.
const VyrVeskExConfig* vyrVeskEx_GetConfig();

/// Limits kept from the configuration. Categories per playback may be changed by a registered
/// configuration binary (at most 16).
int32_t vyrVeskEx_GetCategoriesPerPlayback();
void vyrVeskEx_SetCategoriesPerPlayback(int32_t count);
int32_t vyrVeskEx_GetMaxTrisks();
int32_t vyrVeskEx_GetMaxBusSends();

// ---- microsecond clock -----------------------------------------------------------------------------

/// The library time in microseconds, advanced by the server pass (0 at start).
uint64_t vyrVeskEx_GetTimeMicro();
/// Moves the library time on by `delta` microseconds (the server pass's timer step).
void vyrVeskEx_AdvanceTimeMicro(uint64_t delta);
/// Sets the library time (timer reset, tests).
void vyrVeskEx_SetTimeMicro(uint64_t time);

// ---- server ----------------------------------------------------------------------------------------

/// The sound library's server step (slot 3 of the server manager). Waiting loops call it directly
/// after vyrSvm_Execute so that voices release what the caller waits for. Does nothing until the
/// library's server pass is built.
void vyrVeskEx_ServerStep();

// ---- allocator -------------------------------------------------------------------------------------

/// Installs the application's allocate / free function (refused with the allocator's messages while
/// allocations are outstanding). 1 on success, 0 when refused.
int32_t vyrVesk_SetUserAllocFunction(VyrAllocFunc func, void* user);
int32_t vyrVesk_SetUserFreeFunction(VyrFreeFunc func, void* user);
/// 1 when both functions are installed.
int32_t vyrVesk_IsAllocatorRegistered();
/// Allocates through the registered allocator; null (with "E2009081901:Memory allocator is not
/// registered.") when none is registered. Any thread.
void* vyrVesk_Malloc(uint64_t size);
/// Frees a block of vyrVesk_Malloc; null is allowed.
void vyrVesk_Free(void* block);
/// Outstanding allocations of the registered allocator (for leak checks).
int32_t vyrVesk_GetNumAllocations();

/// The runtime-wide work helper: with a work area (or a non-zero size) checks that `work_size` is at
/// least `needed` (else "E2011122703" with the invalid-parameter text and null); with neither
/// allocates `needed` bytes ("E2011122704" with the memory text and null on failure) and returns the
/// allocation also through *owned (null for a caller's area). The area is cleared.
void* vyrVesk_PrepareWork(void* work, int64_t work_size, int64_t needed, void** owned);
/// Frees a block vyrVesk_PrepareWork allocated; null is allowed.
void vyrVesk_FreeWork(void* owned);
