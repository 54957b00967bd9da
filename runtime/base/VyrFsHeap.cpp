#include "runtime/base/VyrFsHeap.h"

#include <atomic>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrErr.h"

namespace {

VyrAllocator g_fs_allocator{};

// The binder heap: attached while the binder module is initialised; the heap reference is null while no
// heap functions are registered.
std::atomic<int32_t> g_binder_attached{0};
VyrCsHn g_binder_lock = nullptr;
VyrAllocator g_binder_allocator{};
std::atomic<VyrAllocator*> g_binder_heap{nullptr};

}  // namespace

int32_t vyrFs_SetUserMallocFunction(VyrAllocFunc func, void* user) {
    return vyrAllocator_SetAllocate(&g_fs_allocator, func, user) == 1 ? VYRERR_NO_ERROR : VYRERR_SOME_ERROR;
}

int32_t vyrFs_SetUserFreeFunction(VyrFreeFunc func, void* user) {
    return vyrAllocator_SetFree(&g_fs_allocator, func, user) == 1 ? VYRERR_NO_ERROR : VYRERR_SOME_ERROR;
}

void* vyrFs_Allocate(uint64_t size) {
    return vyrAllocator_Allocate(&g_fs_allocator, size);
}

void vyrFs_Free(void* pointer) {
    vyrAllocator_Free(&g_fs_allocator, pointer);
}

VyrAllocator* vyrFs_GetAllocator() {
    return &g_fs_allocator;
}

int32_t vyrFsBinder_SetUserHeapFunctions(VyrAllocFunc alloc_func, VyrFreeFunc free_func, void* user) {
    if (g_binder_attached.load() == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_BINDER_NOT_INITIALIZED);
        return VYRERR_SOME_ERROR;
    }
    VyrCsScope scope(g_binder_lock);
    VyrAllocator* heap = g_binder_heap.load();
    if (heap != nullptr && vyrAllocator_GetCount(heap) != 0) {
        // Blocks handed out by the current functions must go back through them: swapping (or clearing)
        // the heap now would free them with the wrong function or leak them.
        const bool same = heap->alloc_func == alloc_func && heap->free_func == free_func &&
                          heap->alloc_user == user && heap->free_user == user;
        if (!same) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_ALLOC_CHANGE_ALLOCATE);
            return VYRERR_SOME_ERROR;
        }
        return VYRERR_NO_ERROR;
    }
    if (alloc_func == nullptr || free_func == nullptr) {
        g_binder_heap.store(nullptr);
    } else {
        vyrAllocator_Reset(&g_binder_allocator);
        vyrAllocator_SetAllocate(&g_binder_allocator, alloc_func, user);
        vyrAllocator_SetFree(&g_binder_allocator, free_func, user);
        g_binder_heap.store(&g_binder_allocator);
    }
    return VYRERR_NO_ERROR;
}

void* vyrFsBinder_Allocate(uint32_t size) {
    VyrAllocator* heap = g_binder_heap.load();
    if (heap == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_BINDER_HEAP_UNSET_WORK_NULL);
        return nullptr;
    }
    void* block = vyrAllocator_Allocate(heap, size);
    if (block == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_BINDER_HEAP_ALLOC_FAILED);
    }
    return block;
}

void vyrFsBinder_Free(void* pointer) {
    if (pointer == nullptr) {
        return;
    }
    VyrAllocator* heap = g_binder_heap.load();
    if (heap == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_BINDER_HEAP_UNSET);
        return;
    }
    vyrAllocator_Free(heap, pointer);
}

void vyrFsBinderHeap_Attach(VyrCsHn binder_lock) {
    g_binder_lock = binder_lock;
    g_binder_attached.store(1);
}

void vyrFsBinderHeap_Detach() {
    {
        VyrCsScope scope(g_binder_lock);
        g_binder_heap.store(nullptr);
    }
    g_binder_attached.store(0);
    g_binder_lock = nullptr;
}

int32_t vyrFsBinderHeap_IsSet() {
    return g_binder_heap.load() != nullptr ? 1 : 0;
}
