#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "runtime/base/VyrAllocator.h"
#include "runtime/base/VyrFsHeap.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

using Reports = std::vector<std::string>;

struct Heap {
    int allocs = 0;
    int frees = 0;
    bool fail = false;
};

void* heapAlloc(void* user, uint32_t size) {
    Heap* heap = static_cast<Heap*>(user);
    ++heap->allocs;
    return heap->fail ? nullptr : std::malloc(size);
}

void heapFree(void* user, void* pointer) {
    ++static_cast<Heap*>(user)->frees;
    std::free(pointer);
}

void* otherAlloc(void*, uint32_t size) {
    return std::malloc(size);
}

using AllocatorTest = CapturingTest;

TEST_F(AllocatorTest, CountsEveryAllocationThatReachesTheCallback) {
    Heap heap;
    VyrAllocator allocator{};
    EXPECT_EQ(vyrAllocator_IsSet(&allocator), 0);
    EXPECT_EQ(vyrAllocator_SetAllocate(&allocator, &heapAlloc, &heap), 1);
    EXPECT_EQ(vyrAllocator_SetFree(&allocator, &heapFree, &heap), 1);
    EXPECT_EQ(vyrAllocator_IsSet(&allocator), 1);

    heap.fail = true;
    EXPECT_EQ(vyrAllocator_Allocate(&allocator, 16), nullptr);
    EXPECT_EQ(vyrAllocator_GetCount(&allocator), 1);  // counted although the callback failed
    EXPECT_EQ(vyrAllocator_SetAllocate(&allocator, &otherAlloc, nullptr), 0);
    EXPECT_EQ(vyrAllocator_SetFree(&allocator, nullptr, nullptr), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              (Reports{"E2009072402:Can not change allocator. Allocated memory is still active.",
                       "E2009072404:Can not change allocator. Allocated memory is still active."}));
    vyrAllocator_Free(&allocator, nullptr);  // the free reaches the callback too
    EXPECT_EQ(heap.frees, 1);
    EXPECT_EQ(vyrAllocator_GetCount(&allocator), 0);

    heap.fail = false;
    void* block = vyrAllocator_Allocate(&allocator, 64);
    ASSERT_NE(block, nullptr);
    vyrAllocator_Free(&allocator, block);
    EXPECT_EQ(vyrAllocator_SetAllocate(&allocator, &otherAlloc, nullptr), 1);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(AllocatorTest, RefusesHugeSizesAndMissingCallbacks) {
    Heap heap;
    VyrAllocator allocator{};
    EXPECT_EQ(vyrAllocator_Allocate(&allocator, 8), nullptr);
    vyrAllocator_Free(&allocator, nullptr);
    vyrAllocator_SetAllocate(&allocator, &heapAlloc, &heap);
    EXPECT_EQ(vyrAllocator_Allocate(&allocator, 0x80000000ULL), nullptr);
    EXPECT_EQ(heap.allocs, 0);
    EXPECT_EQ(vyrAllocator_GetCount(&allocator), 0);
    EXPECT_EQ(ErrorCapture::Take(), (Reports{"E2009081901:Memory allocator is not registered.",
                                             "E20231204227:Memory allocator is not registered.",
                                             "E2010052660:Invalid allocation size."}));
    void* block = vyrAllocator_Allocate(&allocator, 0x7FFFFFFF - 0x7FFFFF00);
    EXPECT_NE(block, nullptr);
    std::free(block);
    vyrAllocator_Reset(&allocator);
    EXPECT_EQ(allocator.alloc_func, nullptr);
    EXPECT_EQ(vyrAllocator_GetCount(&allocator), 0);
}

TEST_F(AllocatorTest, FileSystemAllocatorGoesThroughItsBinding) {
    Heap heap;
    EXPECT_EQ(vyrFs_SetUserMallocFunction(&heapAlloc, &heap), 0);
    EXPECT_EQ(vyrFs_SetUserFreeFunction(&heapFree, &heap), 0);
    void* block = vyrFs_Allocate(100);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(vyrAllocator_GetCount(vyrFs_GetAllocator()), 1);
    EXPECT_EQ(vyrFs_SetUserMallocFunction(&otherAlloc, nullptr), -1);
    vyrFs_Free(block);
    EXPECT_EQ(heap.allocs, 1);
    EXPECT_EQ(heap.frees, 1);
    EXPECT_EQ(ErrorCapture::Take(),
              Reports{"E2009072402:Can not change allocator. Allocated memory is still active."});
    vyrFs_SetUserMallocFunction(nullptr, nullptr);
    vyrFs_SetUserFreeFunction(nullptr, nullptr);
}

TEST_F(AllocatorTest, BinderHeapNeedsTheBinderModuleAndItsFunctions) {
    EXPECT_EQ(vyrFsBinder_Allocate(8), nullptr);
    EXPECT_EQ(vyrFsBinder_SetUserHeapFunctions(&heapAlloc, &heapFree, nullptr), -1);
    int dummy = 0;
    vyrFsBinder_Free(&dummy);
    vyrFsBinder_Free(nullptr);  // nothing at all
    EXPECT_EQ(ErrorCapture::Take(), (Reports{"E2009072320:The work is NULL, and user-heap API is unset.",
                                             "E2009072410:VyrFsBinder module is not initialized.\n",
                                             "E2009072322:The user-heap API is unset."}));

    alignas(8) unsigned char lock_work[VYRCS_WORK_SIZE];
    VyrCsHn lock = vyrCs_Create(lock_work, sizeof(lock_work));
    vyrFsBinderHeap_Attach(lock);
    Heap heap;
    EXPECT_EQ(vyrFsBinder_SetUserHeapFunctions(&heapAlloc, &heapFree, &heap), 0);
    EXPECT_EQ(vyrFsBinderHeap_IsSet(), 1);
    void* block = vyrFsBinder_Allocate(32);
    ASSERT_NE(block, nullptr);
    // Live blocks must go back through the functions that made them.
    EXPECT_EQ(vyrFsBinder_SetUserHeapFunctions(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(ErrorCapture::Take(),
              Reports{"E2009072402:Can not change allocator. Allocated memory is still active."});
    vyrFsBinder_Free(block);
    EXPECT_EQ(heap.frees, 1);

    heap.fail = true;
    EXPECT_EQ(vyrFsBinder_Allocate(32), nullptr);
    EXPECT_EQ(ErrorCapture::Take(), Reports{"E2009072321:Cannot allocate memory."});
    vyrFsBinder_Free(static_cast<void*>(nullptr));
    heap.fail = false;

    vyrFsBinderHeap_Detach();
    EXPECT_EQ(vyrFsBinderHeap_IsSet(), 0);
    vyrCs_Destroy(lock);
}

}  // namespace
