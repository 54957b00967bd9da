#include "runtime/base/VyrAllocator.h"

#include <atomic>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrErr.h"

namespace {

// Allocations may come from several threads of a library at once; the count is kept exact.
std::atomic_ref<int32_t> countOf(VyrAllocator* allocator) {
    return std::atomic_ref<int32_t>(allocator->outstanding);
}

}  // namespace

void* vyrAllocator_Allocate(VyrAllocator* allocator, uint64_t size) {
    if (allocator == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_ALLOC_NO_ALLOCATE);
        return nullptr;
    }
    if (size > 0x7FFFFFFFULL) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_ALLOC_INVALID_SIZE);
        return nullptr;
    }
    if (allocator->alloc_func == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_ALLOC_NO_ALLOCATE);
        return nullptr;
    }
    // Counted whatever the callback returns: the callback may have taken resources either way, so the
    // functions must not be swapped until the library has called free for it.
    countOf(allocator).fetch_add(1);
    return allocator->alloc_func(allocator->alloc_user, static_cast<uint32_t>(size));
}

void vyrAllocator_Free(VyrAllocator* allocator, void* pointer) {
    if (allocator == nullptr || allocator->free_func == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_ALLOC_NO_FREE);
        return;
    }
    allocator->free_func(allocator->free_user, pointer);
    countOf(allocator).fetch_sub(1);
}

int32_t vyrAllocator_SetAllocate(VyrAllocator* allocator, VyrAllocFunc func, void* user) {
    if (allocator == nullptr) {
        return 0;
    }
    if (countOf(allocator).load() != 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_ALLOC_CHANGE_ALLOCATE);
        return 0;
    }
    allocator->alloc_func = func;
    allocator->alloc_user = user;
    return 1;
}

int32_t vyrAllocator_SetFree(VyrAllocator* allocator, VyrFreeFunc func, void* user) {
    if (allocator == nullptr) {
        return 0;
    }
    if (countOf(allocator).load() != 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_ALLOC_CHANGE_FREE);
        return 0;
    }
    allocator->free_func = func;
    allocator->free_user = user;
    return 1;
}

int32_t vyrAllocator_IsSet(const VyrAllocator* allocator) {
    return allocator != nullptr && allocator->alloc_func != nullptr && allocator->free_func != nullptr ? 1
                                                                                                       : 0;
}

int32_t vyrAllocator_GetCount(const VyrAllocator* allocator) {
    if (allocator == nullptr) {
        return 0;
    }
    return std::atomic_ref<int32_t>(const_cast<VyrAllocator*>(allocator)->outstanding).load();
}

void vyrAllocator_Reset(VyrAllocator* allocator) {
    if (allocator == nullptr) {
        return;
    }
    allocator->alloc_func = nullptr;
    allocator->alloc_user = nullptr;
    allocator->free_func = nullptr;
    allocator->free_user = nullptr;
    countOf(allocator).store(0);
}
