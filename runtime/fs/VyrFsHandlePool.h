// Internal: a locked pool of equal, zeroed elements carved from caller memory (file handles,
// loaders, writers, stdio handles).
#pragma once

#include <cstdint>

struct VyrFsHandlePool;

/// n x (s rounded up to 8) + (n rounded up to 8) + 120 bytes.
int32_t vyrFsHandlePool_CalculateWorkSize(int32_t elementSize, int32_t count);
/// Builds the pool at the start of `work`; null when the work is too small or arguments are bad.
VyrFsHandlePool* vyrFsHandlePool_Create(int32_t elementSize, int32_t count, void* work, int32_t workSize);
/// Reports E2008071801 when elements are still used.
void vyrFsHandlePool_Destroy(VyrFsHandlePool* pool);
/// Lowest free element, zeroed; null when none. Any thread.
void* vyrFsHandlePool_Allocate(VyrFsHandlePool* pool);
/// Frees an element (E2008081920 when already free). Any thread.
void vyrFsHandlePool_Free(VyrFsHandlePool* pool, void* element);
/// 1 when `address` is the start of one of the pool's elements.
int32_t vyrFsHandlePool_Owns(const VyrFsHandlePool* pool, const void* address);
void vyrFsHandlePool_GetUsage(VyrFsHandlePool* pool, int32_t* used, int32_t* peak, int32_t* capacity);
/// Calls `function(user, element)` for every used element, in index order, without the lock.
void vyrFsHandlePool_ForEach(VyrFsHandlePool* pool, void (*function)(void* user, void* element), void* user);
