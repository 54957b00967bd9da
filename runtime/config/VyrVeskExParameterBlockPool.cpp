#include "runtime/config/VyrVeskExParameterBlockPool.h"

#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/config/VyrVeskConfigMessages.h"

namespace {

struct BlockHeader {
    VyrVeskExParameterBlockPool* pool;
    BlockHeader* next_free;
};
static_assert(sizeof(BlockHeader) == kVyrVeskExParameterBlockSize - kVyrVeskExParameterBlockPayload);

constexpr int32_t kGlobalSlack = 8;    // the global pool's start is aligned inside its work
constexpr int32_t kPrivateHeader = 24;  // a private pool's header precedes its blocks

VyrVeskExParameterBlockPool g_global = {nullptr, 0, 0};

void carve(VyrVeskExParameterBlockPool* pool, uint8_t* first, int32_t count) {
    pool->free_head = nullptr;
    pool->count = count;
    pool->used = 0;
    // Pushed from the last block down, so the first block is handed out first.
    for (int32_t i = count - 1; i >= 0; --i) {
        auto* block = reinterpret_cast<BlockHeader*>(first + static_cast<size_t>(i) * kVyrVeskExParameterBlockSize);
        block->pool = pool;
        block->next_free = static_cast<BlockHeader*>(pool->free_head);
        pool->free_head = block;
    }
}

}  // namespace

static_assert(sizeof(VyrVeskExParameterBlockPool) <= kPrivateHeader);

int32_t vyrVeskExParameterBlockPool_CalculateWorkSize(int32_t count) {
    if (count < 0) {
        return -1;
    }
    return count * kVyrVeskExParameterBlockSize + kGlobalSlack;
}

int32_t vyrVeskExParameterBlockPool_CalculateWorkSizePrivate(int32_t count) {
    if (count < 0) {
        return -1;
    }
    return count * kVyrVeskExParameterBlockSize + kPrivateHeader;
}

VyrVeskExParameterBlockPool* vyrVeskExParameterBlockPool_Create(int32_t count, void* work, int32_t size) {
    const int32_t needed = vyrVeskExParameterBlockPool_CalculateWorkSizePrivate(count);
    const uintptr_t start = reinterpret_cast<uintptr_t>(work);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    if (work == nullptr || needed < 0 || static_cast<int64_t>(size) - static_cast<int64_t>(aligned - start) < needed) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_PARAM_PRIVATE_POOL_SMALL, VYRERR_MEMORY_ALLOCATION);
        return nullptr;
    }
    auto* pool = reinterpret_cast<VyrVeskExParameterBlockPool*>(aligned);
    carve(pool, reinterpret_cast<uint8_t*>(aligned) + kPrivateHeader, count);
    return pool;
}

void vyrVeskExParameterBlockPool_Initialize(void* work, int32_t size) {
    if (work == nullptr || size < kGlobalSlack) {
        carve(&g_global, nullptr, 0);
        return;
    }
    const uintptr_t start = reinterpret_cast<uintptr_t>(work);
    auto* first = reinterpret_cast<uint8_t*>(vyrWork_AlignUp(start, 8));
    carve(&g_global, first, (size - kGlobalSlack) / kVyrVeskExParameterBlockSize);
}

void vyrVeskExParameterBlockPool_Finalize() {
    carve(&g_global, nullptr, 0);
}

void* vyrVeskExParameterBlockPool_Allocate(VyrVeskExParameterBlockPool* pool, int32_t payload_size) {
    if (pool == nullptr) {
        pool = &g_global;
    }
    auto* block = static_cast<BlockHeader*>(pool->free_head);
    if (block == nullptr || payload_size > kVyrVeskExParameterBlockPayload) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_PARAM_NO_BLOCK);
        return nullptr;
    }
    pool->free_head = block->next_free;
    block->next_free = nullptr;
    ++pool->used;
    return block + 1;
}

void vyrVeskExParameterBlockPool_Free(void* payload) {
    if (payload == nullptr) {
        return;
    }
    BlockHeader* block = static_cast<BlockHeader*>(payload) - 1;
    VyrVeskExParameterBlockPool* pool = block->pool;
    block->next_free = static_cast<BlockHeader*>(pool->free_head);
    pool->free_head = block;
    --pool->used;
}

int32_t vyrVeskExParameterBlockPool_GetNumUsed() {
    return g_global.used;
}

int32_t vyrVeskExParameterBlockPool_GetNum() {
    return g_global.count;
}
