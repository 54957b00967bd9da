#include "runtime/config/VyrVeskCueParameterPool.h"

#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/config/VyrVeskConfigMessages.h"
#include "runtime/config/VyrVeskExParameterLists.h"
#include "runtime/core/VyrVeskExLibrary.h"

namespace {

constexpr VyrVeskCueParameterPoolConfig kDefaults = {64, 16, 4, 8, 8};
constexpr int32_t kNodeHeader = 32;
constexpr int32_t kPoolHeader = 48;
constexpr int32_t kFirstNodeOffset = 40;
static_assert(sizeof(VyrVeskCueParameterNode) == kNodeHeader);

struct Pool {
    void* own_memory;
    VyrVeskCueParameterNode* head;
    VyrVeskCueParameterNode* tail;
    int32_t free_count;
    int32_t init_count;
    int32_t total;
};
static_assert(sizeof(Pool) <= kFirstNodeOffset);  // the first node follows the header

Pool* g_pool = nullptr;
VyrVeskCueParameterPoolConfig g_config = {};
int32_t g_category_override = 0;

// The global default record: capacities 0 give the smallest record.
alignas(8) uint8_t g_global_memory[736];
VyrVeskExParameter* g_global = nullptr;
int32_t g_global_users = 0;

int32_t recordSize(const VyrVeskCueParameterPoolConfig& c) {
    return vyrVeskExParameter_CalculateBlockSize(c.max_trisks, c.categories, c.max_bus_sends);
}

}  // namespace

int32_t vyrVeskCueParameterPool_CalculateWorkSize(const VyrVeskCueParameterPoolConfig* config) {
    const VyrVeskCueParameterPoolConfig& c = config != nullptr ? *config : kDefaults;
    const int64_t n = int64_t{c.num_parameters} + c.num_extra;
    if (n <= 0) {
        return 0;
    }
    const int64_t size = n * recordSize(c) + n * kNodeHeader + kPoolHeader;
    return size > INT32_MAX ? -1 : static_cast<int32_t>(size);
}

int32_t vyrVeskCueParameterPool_Initialize(const VyrVeskCueParameterPoolConfig* config, void* work, int32_t size) {
    if (g_pool != nullptr) {
        ++g_pool->init_count;
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CPP_TWICE);
        return 1;
    }
    const VyrVeskCueParameterPoolConfig& c = config != nullptr ? *config : kDefaults;
    const int32_t needed = vyrVeskCueParameterPool_CalculateWorkSize(&c);
    if (needed <= 0) {
        return 0;
    }
    void* own = nullptr;
    if (work == nullptr) {
        if (size != 0 || (own = vyrVesk_Malloc(static_cast<uint64_t>(needed) + 8)) == nullptr) {
            vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_CPP_MEMORY, VYRERR_MEMORY_ALLOCATION);
            return 0;
        }
        work = own;
        size = needed + 8;
    } else if (size < needed) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_CPP_MEMORY, VYRERR_MEMORY_ALLOCATION);
        return 0;
    }
    const uintptr_t start = reinterpret_cast<uintptr_t>(work);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    const int32_t n = c.num_parameters + c.num_extra;
    const int32_t record_size = recordSize(c);
    const uint64_t end = (aligned - start) + kFirstNodeOffset + static_cast<uint64_t>(n) * (kNodeHeader + record_size);
    if (end > static_cast<uint64_t>(size)) {
        // The caller's area was not aligned and the slack of the size formula does not cover it.
        vyrVesk_Free(own);
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_CPP_MEMORY, VYRERR_MEMORY_ALLOCATION);
        return 0;
    }
    std::memset(work, 0, static_cast<size_t>(size));
    auto* pool = reinterpret_cast<Pool*>(aligned);
    pool->own_memory = own;
    g_config = c;
    auto* at = reinterpret_cast<uint8_t*>(aligned) + kFirstNodeOffset;
    for (int32_t i = 0; i < n; ++i) {
        auto* node = reinterpret_cast<VyrVeskCueParameterNode*>(at);
        node->self = node;
        node->memory = at + kNodeHeader;
        node->record = nullptr;
        node->next = nullptr;
        if (pool->tail != nullptr) {
            pool->tail->next = node;
        } else {
            pool->head = node;
        }
        pool->tail = node;
        at += kNodeHeader + record_size;
    }
    pool->free_count = n;
    pool->total = n;
    pool->init_count = 1;
    g_pool = pool;
    return 1;
}

void vyrVeskCueParameterPool_Finalize() {
    if (g_pool == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CPP_NOT_INITIALIZED);
        return;
    }
    if (g_pool->init_count > 1) {
        --g_pool->init_count;
        return;
    }
    if (g_pool->free_count != g_pool->total) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_CPP_STILL_USED);
    }
    void* own = g_pool->own_memory;
    g_pool = nullptr;
    vyrVesk_Free(own);
}

VyrVeskCueParameterNode* vyrVeskCueParameterPool_Get() {
    if (g_pool == nullptr || g_pool->head == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_CPP_EMPTY);
        return nullptr;
    }
    VyrVeskCueParameterNode* node = g_pool->head;
    g_pool->head = node->next;
    if (g_pool->head == nullptr) {
        g_pool->tail = nullptr;
    }
    node->next = nullptr;
    --g_pool->free_count;
    const VyrVeskCueParameterPoolConfig& c = g_config;
    const VyrVeskExParameterSettings settings = {c.max_trisks, c.categories, c.max_bus_sends,
                                                 VYRVESKEX_PARAMETER_KIND_CUE_POOL};
    node->record = vyrVeskExParameter_Create(&settings, node->memory, recordSize(c));
    return node;
}

void vyrVeskCueParameterPool_Release(VyrVeskCueParameterNode* node) {
    if (g_pool == nullptr || node == nullptr || node->self != node) {
        return;
    }
    vyrVeskExParameter_Destroy(node->record);
    node->record = nullptr;
    node->next = g_pool->head;
    g_pool->head = node;
    if (g_pool->tail == nullptr) {
        g_pool->tail = node;
    }
    ++g_pool->free_count;
}

int32_t vyrVeskCueParameterPool_GetNumParameters() {
    return g_pool != nullptr ? g_pool->total : 0;
}

int32_t vyrVeskCueParameterPool_GetNumFree() {
    return g_pool != nullptr ? g_pool->free_count : 0;
}

void vyrVeskCueParameterPool_SetCategoryOverrideByPlayer(int32_t flag) {
    g_category_override = flag;
}

int32_t vyrVeskCueParameterPool_GetCategoryOverrideByPlayer() {
    return g_category_override;
}

VyrVeskExParameter* vyrVeskExParameter_AcquireGlobalRecord() {
    if (g_global_users++ == 0) {
        const VyrVeskExParameterSettings settings = {0, 0, 0, VYRVESKEX_PARAMETER_KIND_GLOBAL};
        g_global = vyrVeskExParameter_Create(&settings, g_global_memory, sizeof(g_global_memory));
    }
    return g_global;
}

void vyrVeskExParameter_ReleaseGlobalRecord() {
    if (g_global_users <= 0) {
        return;
    }
    if (--g_global_users == 0) {
        vyrVeskExParameter_Destroy(g_global);
        g_global = nullptr;
    }
}

VyrVeskExParameter* vyrVeskExParameter_GetGlobalRecord() {
    return g_global;
}

void vyrVeskExParameter_MarkGlobalRecordChanged() {
    if (g_global != nullptr) {
        g_global->changed = 1;
    }
}
