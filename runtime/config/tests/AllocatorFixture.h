// Test helper: the registered allocator of the library backed by malloc, so that the runtime's own
// allocations (and their balance) can be seen through vyrVesk_GetNumAllocations.
#pragma once

#include <cstdlib>

#include "runtime/core/VyrVeskExLibrary.h"

inline void* TestAllocate(void*, uint32_t size) {
    return std::malloc(size);
}

inline void TestFree(void*, void* pointer) {
    std::free(pointer);
}

inline void InstallTestAllocator() {
    vyrVesk_SetUserAllocFunction(TestAllocate, nullptr);
    vyrVesk_SetUserFreeFunction(TestFree, nullptr);
}
