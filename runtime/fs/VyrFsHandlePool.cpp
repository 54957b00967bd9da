// The file system's pools are handle managers of the runtime base.
#include "runtime/fs/VyrFsHandlePool.h"

#include <climits>

#include "runtime/base/VyrHnMgr.h"

namespace {
VyrHnMgrHn manager(VyrFsHandlePool* pool) {
    return reinterpret_cast<VyrHnMgrHn>(pool);
}
VyrHnMgrHn manager(const VyrFsHandlePool* pool) {
    return reinterpret_cast<VyrHnMgrHn>(const_cast<VyrFsHandlePool*>(pool));
}
}  // namespace

int32_t vyrFsHandlePool_CalculateWorkSize(int32_t elementSize, int32_t count) {
    if (elementSize <= 0 || count <= 0) {
        return 0;
    }
    const uint32_t size =
        vyrHnMgr_CalculateWorkSize(static_cast<uint32_t>(elementSize), static_cast<uint32_t>(count));
    return size > static_cast<uint32_t>(INT32_MAX) ? -1 : static_cast<int32_t>(size);
}

VyrFsHandlePool* vyrFsHandlePool_Create(int32_t elementSize, int32_t count, void* work, int32_t workSize) {
    const int32_t need = vyrFsHandlePool_CalculateWorkSize(elementSize, count);
    if (work == nullptr || need <= 0 || workSize < need) {
        return nullptr;
    }
    return reinterpret_cast<VyrFsHandlePool*>(vyrHnMgr_Create(static_cast<uint32_t>(elementSize),
                                                              static_cast<uint32_t>(count), work,
                                                              static_cast<uint32_t>(workSize)));
}

void vyrFsHandlePool_Destroy(VyrFsHandlePool* pool) {
    if (pool != nullptr) {
        vyrHnMgr_Destroy(manager(pool));
    }
}

void* vyrFsHandlePool_Allocate(VyrFsHandlePool* pool) {
    return pool != nullptr ? vyrHnMgr_Allocate(manager(pool), nullptr) : nullptr;
}

void vyrFsHandlePool_Free(VyrFsHandlePool* pool, void* element) {
    if (pool != nullptr && element != nullptr) {
        vyrHnMgr_Free(manager(pool), element);
    }
}

int32_t vyrFsHandlePool_Owns(const VyrFsHandlePool* pool, const void* address) {
    return (pool != nullptr && address != nullptr) ? vyrHnMgr_IsValid(manager(pool), address) : 0;
}

void vyrFsHandlePool_GetUsage(VyrFsHandlePool* pool, int32_t* used, int32_t* peak, int32_t* capacity) {
    uint32_t u = 0, p = 0, c = 0;
    if (pool != nullptr) {
        vyrHnMgr_GetStatistics(manager(pool), &u, &p, &c);
    }
    if (used != nullptr)
        *used = static_cast<int32_t>(u);
    if (peak != nullptr)
        *peak = static_cast<int32_t>(p);
    if (capacity != nullptr)
        *capacity = static_cast<int32_t>(c);
}

void vyrFsHandlePool_ForEach(VyrFsHandlePool* pool, void (*function)(void* user, void* element), void* user) {
    if (pool != nullptr && function != nullptr) {
        vyrHnMgr_ForEach(manager(pool), function, user);
    }
}
