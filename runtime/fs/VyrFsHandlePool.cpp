#include "runtime/fs/VyrFsHandlePool.h"

#include <climits>
#include <cstring>
#include <mutex>
#include <new>

#include "runtime/fs/VyrFsReport.h"

using namespace vyrfs;

struct VyrFsHandlePool {
    std::mutex lock;
    int32_t elementSize;
    int32_t count;
    int32_t used;
    int32_t peak;
    unsigned char* elements;
    unsigned char* flags;
};
static_assert(sizeof(VyrFsHandlePool) <= 112, "pool header must fit its reserved bytes");

namespace {
int64_t roundUp8(int64_t v) {
    return (v + 7) & ~int64_t{7};
}
}  // namespace

int32_t vyrFsHandlePool_CalculateWorkSize(int32_t elementSize, int32_t count) {
    if (elementSize <= 0 || count <= 0) {
        return 0;
    }
    const int64_t size = count * roundUp8(elementSize) + roundUp8(count) + 120;
    return size > INT32_MAX ? -1 : static_cast<int32_t>(size);
}

VyrFsHandlePool* vyrFsHandlePool_Create(int32_t elementSize, int32_t count, void* work, int32_t workSize) {
    const int32_t need = vyrFsHandlePool_CalculateWorkSize(elementSize, count);
    if (work == nullptr || need <= 0 || workSize < need) {
        return nullptr;
    }
    std::memset(work, 0, static_cast<size_t>(workSize));
    const uintptr_t base = (reinterpret_cast<uintptr_t>(work) + 7) & ~static_cast<uintptr_t>(7);
    auto* pool = new (reinterpret_cast<void*>(base)) VyrFsHandlePool();
    pool->elementSize = static_cast<int32_t>(roundUp8(elementSize));
    pool->count = count;
    pool->elements = reinterpret_cast<unsigned char*>(base) + 112;
    pool->flags = pool->elements + static_cast<int64_t>(pool->elementSize) * count;
    return pool;
}

void vyrFsHandlePool_Destroy(VyrFsHandlePool* pool) {
    if (pool == nullptr) {
        return;
    }
    if (pool->used > 0) {
        reportError("E2008071801:Handle manager is destroyed though some handles are still used.");
    }
    pool->~VyrFsHandlePool();
}

void* vyrFsHandlePool_Allocate(VyrFsHandlePool* pool) {
    if (pool == nullptr) {
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(pool->lock);
    for (int32_t i = 0; i < pool->count; ++i) {
        if (pool->flags[i] == 0) {
            pool->flags[i] = 1;
            ++pool->used;
            if (pool->used > pool->peak) {
                pool->peak = pool->used;
            }
            unsigned char* element = pool->elements + static_cast<int64_t>(i) * pool->elementSize;
            std::memset(element, 0, static_cast<size_t>(pool->elementSize));
            return element;
        }
    }
    return nullptr;
}

static int64_t indexOf(const VyrFsHandlePool* pool, const void* address) {
    const auto* p = static_cast<const unsigned char*>(address);
    if (p < pool->elements) {
        return -1;
    }
    const int64_t offset = p - pool->elements;
    if (offset % pool->elementSize != 0 || offset / pool->elementSize >= pool->count) {
        return -1;
    }
    return offset / pool->elementSize;
}

void vyrFsHandlePool_Free(VyrFsHandlePool* pool, void* element) {
    if (pool == nullptr || element == nullptr) {
        return;
    }
    const int64_t index = indexOf(pool, element);
    if (index < 0) {
        return;
    }
    std::lock_guard<std::mutex> guard(pool->lock);
    if (pool->flags[index] == 0) {
        reportError("E2008081920:Handle has been freed twice.");
        return;
    }
    pool->flags[index] = 0;
    --pool->used;
}

int32_t vyrFsHandlePool_Owns(const VyrFsHandlePool* pool, const void* address) {
    return (pool != nullptr && address != nullptr && indexOf(pool, address) >= 0) ? 1 : 0;
}

void vyrFsHandlePool_GetUsage(VyrFsHandlePool* pool, int32_t* used, int32_t* peak, int32_t* capacity) {
    std::lock_guard<std::mutex> guard(pool->lock);
    if (used != nullptr)
        *used = pool->used;
    if (peak != nullptr)
        *peak = pool->peak;
    if (capacity != nullptr)
        *capacity = pool->count;
}

void vyrFsHandlePool_ForEach(VyrFsHandlePool* pool, void (*function)(void* user, void* element), void* user) {
    if (pool == nullptr || function == nullptr) {
        return;
    }
    for (int32_t i = 0; i < pool->count; ++i) {
        if (pool->flags[i] != 0) {
            function(user, pool->elements + static_cast<int64_t>(i) * pool->elementSize);
        }
    }
}
