#include "runtime/base/VyrHnMgr.h"

#include <cstring>
#include <new>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrErr.h"

struct VyrHnMgrObj {
    uint32_t item_size;
    uint32_t capacity;
    uint32_t used;
    uint32_t highest;
    unsigned char* items;
    unsigned char* flags;  // one byte per item: 0 free, 1 used
    VyrCsHn cs;
    alignas(8) unsigned char cs_work[VYRCS_WORK_SIZE];
};

namespace {

constexpr uint32_t kHeaderSize = 112;
static_assert(sizeof(VyrHnMgrObj) <= kHeaderSize, "handle manager header does not fit");

uint64_t itemBytes(uint32_t item_size, uint32_t capacity) {
    return static_cast<uint64_t>(capacity) * ((static_cast<uint64_t>(item_size) + 7) / 8) * 8;
}

VyrHnMgrHn createPool(uint32_t item_size, uint32_t capacity, void* work, uint32_t work_size, bool locked) {
    if (work == nullptr) {
        return nullptr;
    }
    std::memset(work, 0, work_size);
    uintptr_t address = (reinterpret_cast<uintptr_t>(work) + 7) & ~static_cast<uintptr_t>(7);
    VyrHnMgrObj* pool = new (reinterpret_cast<void*>(address)) VyrHnMgrObj();
    pool->item_size = (item_size + 7u) & ~7u;
    pool->capacity = capacity;
    pool->items = reinterpret_cast<unsigned char*>(address) + kHeaderSize;
    pool->flags = pool->items + itemBytes(item_size, capacity);
    if (locked) {
        pool->cs = vyrCs_Create(pool->cs_work, sizeof(pool->cs_work));
        if (pool->cs == nullptr) {
            return nullptr;
        }
    }
    return pool;
}

// Index of `item` in the pool, or -1 when it is not the start of an item.
int64_t indexOf(VyrHnMgrHn pool, const void* item) {
    if (item == nullptr || pool->item_size == 0) {
        return -1;
    }
    const uintptr_t first = reinterpret_cast<uintptr_t>(pool->items);
    const uintptr_t address = reinterpret_cast<uintptr_t>(item);
    if (address < first) {
        return -1;
    }
    const uint64_t offset = address - first;
    if (offset % pool->item_size != 0 || offset / pool->item_size >= pool->capacity) {
        return -1;
    }
    return static_cast<int64_t>(offset / pool->item_size);
}

}  // namespace

uint32_t vyrHnMgr_CalculateWorkSize(uint32_t item_size, uint32_t capacity) {
    const uint64_t units = static_cast<uint64_t>(capacity) * ((static_cast<uint64_t>(item_size) + 7) / 8) +
                           (static_cast<uint64_t>(capacity) + 7) / 8;
    return static_cast<uint32_t>(units * 8 + 120);
}

VyrHnMgrHn vyrHnMgr_Create(uint32_t item_size, uint32_t capacity, void* work, uint32_t work_size) {
    return createPool(item_size, capacity, work, work_size, true);
}

VyrHnMgrHn vyrHnMgr_CreateUnlocked(uint32_t item_size, uint32_t capacity, void* work, uint32_t work_size) {
    return createPool(item_size, capacity, work, work_size, false);
}

void vyrHnMgr_Destroy(VyrHnMgrHn pool) {
    if (pool == nullptr) {
        return;
    }
    if (pool->used != 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_HNMGR_DESTROY_IN_USE);
    }
    if (pool->cs != nullptr) {
        vyrCs_Destroy(pool->cs);
        pool->cs = nullptr;
    }
}

void* vyrHnMgr_Allocate(VyrHnMgrHn pool, int32_t* out_item_size) {
    if (pool == nullptr) {
        if (out_item_size != nullptr) {
            *out_item_size = -1;
        }
        return nullptr;
    }
    VyrCsScope scope(pool->cs);
    for (uint32_t i = 0; i < pool->capacity; ++i) {
        if (pool->flags[i] == 0) {
            pool->flags[i] = 1;
            unsigned char* item = pool->items + static_cast<uint64_t>(i) * pool->item_size;
            std::memset(item, 0, pool->item_size);
            ++pool->used;
            if (pool->used > pool->highest) {
                pool->highest = pool->used;
            }
            if (out_item_size != nullptr) {
                *out_item_size = static_cast<int32_t>(pool->item_size);
            }
            return item;
        }
    }
    if (out_item_size != nullptr) {
        *out_item_size = -1;
    }
    return nullptr;
}

void vyrHnMgr_Free(VyrHnMgrHn pool, void* item) {
    if (pool == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_HNMGR_INDEX, VYRERR_INVALID_PARAMETER);
        return;
    }
    const int64_t index = indexOf(pool, item);
    if (index < 0) {
        // Not an item of this pool: touching the flag array would write outside it.
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_HNMGR_INDEX, VYRERR_INVALID_PARAMETER);
        return;
    }
    VyrCsScope scope(pool->cs);
    if (pool->flags[index] == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_HNMGR_FREED_TWICE);
        return;
    }
    pool->flags[index] = 0;
    --pool->used;
}

void vyrHnMgr_ForEach(VyrHnMgrHn pool, VyrHnMgrForEachFunc func, void* user) {
    if (pool == nullptr || func == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < pool->capacity; ++i) {
        if (pool->flags[i] != 0) {
            func(user, pool->items + static_cast<uint64_t>(i) * pool->item_size);
        }
    }
}

uint32_t vyrHnMgr_GetCapacity(VyrHnMgrHn pool) {
    return pool != nullptr ? pool->capacity : 0;
}

void vyrHnMgr_GetStatistics(VyrHnMgrHn pool, uint32_t* out_used, uint32_t* out_highest,
                            uint32_t* out_capacity) {
    if (out_used != nullptr) {
        *out_used = pool != nullptr ? pool->used : 0;
    }
    if (out_highest != nullptr) {
        *out_highest = pool != nullptr ? pool->highest : 0;
    }
    if (out_capacity != nullptr) {
        *out_capacity = pool != nullptr ? pool->capacity : 0;
    }
}

void* vyrHnMgr_GetItem(VyrHnMgrHn pool, uint32_t index) {
    if (pool == nullptr || index >= pool->capacity) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_HNMGR_INDEX, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    if (pool->flags[index] == 0) {
        return nullptr;
    }
    return pool->items + static_cast<uint64_t>(index) * pool->item_size;
}

int32_t vyrHnMgr_IsValid(VyrHnMgrHn pool, const void* pointer) {
    return pool != nullptr && indexOf(pool, pointer) >= 0 ? 1 : 0;
}
