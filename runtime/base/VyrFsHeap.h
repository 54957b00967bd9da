// The file system library's registered allocator and the binder module's heap. The application
// registers the allocator before the file system is initialised with a null work area; at
// initialisation the file system hands its functions on to the binder heap, which serves binders
// created without a work area.
#pragma once

#include <cstdint>

#include "runtime/base/VyrAllocator.h"
#include "runtime/base/VyrCs.h"

/// Sets the allocate function of the file system's allocator (refused with "E2009072402:..." and -1
/// while its memory is live; 0 on success). Call before vyrFs_InitializeLibrary.
int32_t vyrFs_SetUserMallocFunction(VyrAllocFunc func, void* user);
/// Sets its free function (refused with "E2009072404:..." and -1 while memory is live; 0 on success).
int32_t vyrFs_SetUserFreeFunction(VyrFreeFunc func, void* user);
/// Allocates through the file system's allocator (reports and null as vyrAllocator_Allocate).
void* vyrFs_Allocate(uint64_t size);
/// Frees through the file system's allocator.
void vyrFs_Free(void* pointer);
/// The file system's allocator binding (process-wide, static storage).
VyrAllocator* vyrFs_GetAllocator();

/// Sets the binder heap's functions. Before the binder module is attached (initialised):
/// "E2009072410:VyrFsBinder module is not initialized.\n" and -1. Otherwise, under the binder lock: a
/// null function clears the heap, else the heap's allocator is reset and set to (alloc, free, user).
/// Returns 0. While blocks of the current heap are live, any change is refused with
/// "E2009072402:Can not change allocator. Allocated memory is still active." and -1.
int32_t vyrFsBinder_SetUserHeapFunctions(VyrAllocFunc alloc_func, VyrFreeFunc free_func, void* user);
/// Allocates from the binder heap. No heap: "E2009072320:The work is NULL, and user-heap API is unset."
/// and null; a null result: "E2009072321:Cannot allocate memory.".
void* vyrFsBinder_Allocate(uint32_t size);
/// Frees to the binder heap. Null: nothing; no heap: "E2009072322:The user-heap API is unset.".
void vyrFsBinder_Free(void* pointer);

/// Called by the binder module when it is initialised: from now on the heap functions may be set, under
/// `binder_lock` (may be null: then unlocked).
void vyrFsBinderHeap_Attach(VyrCsHn binder_lock);
/// Called by the binder module when it is finalised: clears the heap and detaches the lock.
void vyrFsBinderHeap_Detach();
/// 1 while a binder heap is registered.
int32_t vyrFsBinderHeap_IsSet();
