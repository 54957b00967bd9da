// Allocator binding: the memory callbacks an application registers for one runtime library, with the
// count of blocks handed out so that the callbacks cannot be swapped while memory is live. Every
// allocation from a registered allocator in the runtime goes through one such binding.
#pragma once

#include <cstdint>

/// Allocate callback: user object, size in bytes; returns the block or null.
typedef void* (*VyrAllocFunc)(void* user, uint32_t size);
/// Free callback: user object, block (may be null).
typedef void (*VyrFreeFunc)(void* user, void* pointer);

/// One binding; clear it to zeros (or vyrAllocator_Reset) before use. No lock: register the callbacks
/// before the library that owns the binding is initialised.
struct VyrAllocator {
    VyrAllocFunc alloc_func;
    void* alloc_user;
    VyrFreeFunc free_func;
    void* free_user;
    int32_t outstanding;  ///< allocations minus frees that reached the callbacks
};

/// Allocates `size` bytes through the callback; every call that reaches it raises the outstanding count,
/// whatever it returns. Sizes above 0x7FFFFFFF: "E2010052660:Invalid allocation size." and null; no
/// callback: "E2009081901:Memory allocator is not registered." and null. Any thread.
void* vyrAllocator_Allocate(VyrAllocator* allocator, uint64_t size);

/// Frees through the callback (also a null pointer) and lowers the count. No callback:
/// "E20231204227:Memory allocator is not registered.".
void vyrAllocator_Free(VyrAllocator* allocator, void* pointer);

/// Sets the allocate callback and its user object. While allocations are outstanding it is refused with
/// "E2009072402:..." and returns 0; else returns 1.
int32_t vyrAllocator_SetAllocate(VyrAllocator* allocator, VyrAllocFunc func, void* user);
/// Sets the free callback; refused with "E2009072404:..." (0) while allocations are outstanding.
int32_t vyrAllocator_SetFree(VyrAllocator* allocator, VyrFreeFunc func, void* user);

/// 1 when both callbacks are set.
int32_t vyrAllocator_IsSet(const VyrAllocator* allocator);
/// Outstanding allocations.
int32_t vyrAllocator_GetCount(const VyrAllocator* allocator);
/// Clears callbacks, user objects and count.
void vyrAllocator_Reset(VyrAllocator* allocator);
