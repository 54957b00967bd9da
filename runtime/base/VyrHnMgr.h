// The handle manager: a fixed-capacity pool of equal-sized records carved from a caller's work area
// (the file system's binder, loader, writer, installer, stdio and file handles come from such pools).
// Allocation takes the lowest free index, so freed handles are reused first.
#pragma once

#include <cstdint>

struct VyrHnMgrObj;
/// Handle of a pool: its address inside its work area.
typedef VyrHnMgrObj* VyrHnMgrHn;

/// Work size of a pool of `capacity` items of `item_size` bytes:
/// (capacity × ⌈item_size/8⌉ + ⌈capacity/8⌉) × 8 + 120.
uint32_t vyrHnMgr_CalculateWorkSize(uint32_t item_size, uint32_t capacity);

/// Clears the work area (caller-owned, sized by vyrHnMgr_CalculateWorkSize) and builds a pool with its
/// own critical section. Null when the section cannot be created or the area is null.
VyrHnMgrHn vyrHnMgr_Create(uint32_t item_size, uint32_t capacity, void* work, uint32_t work_size);
/// The same without a lock: the caller serialises every call.
VyrHnMgrHn vyrHnMgr_CreateUnlocked(uint32_t item_size, uint32_t capacity, void* work, uint32_t work_size);

/// Destroys the pool; reports "E2008071801:..." when items are still in use. Null: nothing.
void vyrHnMgr_Destroy(VyrHnMgrHn pool);

/// Takes the lowest free item, cleared to zeros, and writes the item size to *out_item_size (optional).
/// When all are used: null and -1, without a message.
void* vyrHnMgr_Allocate(VyrHnMgrHn pool, int32_t* out_item_size);

/// Returns an item. A free item reports "E2008081920:Handle has been freed twice."; a pointer that is
/// not an item of the pool reports "E2008091141:Invalid parameter."; neither changes the pool.
void vyrHnMgr_Free(VyrHnMgrHn pool, void* item);

/// Callback of vyrHnMgr_ForEach.
typedef void (*VyrHnMgrForEachFunc)(void* user, void* item);
/// Calls func(user, item) for each used item in index order, without locking.
void vyrHnMgr_ForEach(VyrHnMgrHn pool, VyrHnMgrForEachFunc func, void* user);

/// Number of items.
uint32_t vyrHnMgr_GetCapacity(VyrHnMgrHn pool);
/// Used count, highest used count so far and capacity; each pointer optional.
void vyrHnMgr_GetStatistics(VyrHnMgrHn pool, uint32_t* out_used, uint32_t* out_highest,
                            uint32_t* out_capacity);
/// The item at `index` when used, null when free; an index at or beyond the capacity reports
/// "E2008091141:Invalid parameter." and gives null.
void* vyrHnMgr_GetItem(VyrHnMgrHn pool, uint32_t index);
/// 1 when `pointer` is the start of one of the pool's items, else 0.
int32_t vyrHnMgr_IsValid(VyrHnMgrHn pool, const void* pointer);
