#include "runtime/base/VyrWorkMemory.h"

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrErr.h"

void vyrWorkAllocator_Initialize(void* work, uint32_t size, VyrWorkAllocator* cursor) {
    if (cursor == nullptr) {
        return;
    }
    cursor->base = reinterpret_cast<uintptr_t>(work);
    cursor->current = cursor->base;
    cursor->size = size;
}

void* vyrWorkAllocator_Allocate(VyrWorkAllocator* cursor, uint32_t size, uint32_t alignment) {
    if (cursor == nullptr || cursor->base == 0) {
        return nullptr;
    }
    if (alignment == 0) {
        alignment = 1;
    }
    const uint64_t start = vyrWork_AlignUp(cursor->current, alignment);
    const uint64_t end = start + size;
    if (end > static_cast<uint64_t>(cursor->base) + cursor->size) {
        return nullptr;
    }
    cursor->current = static_cast<uintptr_t>(end);
    return reinterpret_cast<void*>(static_cast<uintptr_t>(start));
}

uint32_t vyrWorkAllocator_GetUsedSize(const VyrWorkAllocator* cursor) {
    return cursor != nullptr ? static_cast<uint32_t>(cursor->current - cursor->base) : 0;
}

void vyrWorkAllocator_Finalize(VyrWorkAllocator*) {}

void vyrWorkSizeCalculator_Initialize(VyrWorkSizeCalculator* calc) {
    if (calc == nullptr) {
        return;
    }
    calc->last_alignment = 1;
    calc->max_alignment = 1;
    calc->offset = 0;
    calc->total = 0;
}

namespace {

int32_t failCalculator(VyrWorkSizeCalculator* calc, const char* code) {
    vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, code, VYRERR_INVALID_PARAMETER);
    calc->total = -1;
    return 0;
}

}  // namespace

int32_t vyrWorkSizeCalculator_Add(VyrWorkSizeCalculator* calc, int64_t count, int32_t size,
                                  int32_t alignment) {
    if (calc == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_WORKSIZE_BELOW_ONE, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    if (calc->total == -1) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_WORKSIZE_FAILED_BEFORE, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    if (count < 1 || size < 1 || alignment < 1) {
        return failCalculator(calc, VYRMSG_WORKSIZE_BELOW_ONE);
    }
    if ((alignment & (alignment - 1)) != 0) {
        return failCalculator(calc, VYRMSG_WORKSIZE_ALIGNMENT);
    }
    if (static_cast<double>(size) > 9223372036854775808.0 / static_cast<double>(count)) {
        return failCalculator(calc, VYRMSG_WORKSIZE_PRODUCT_OVERFLOW);
    }
    // The double comparison lets products just above 2^63 through; check exactly.
    __int128 product = static_cast<__int128>(count) * size;
    if (product > INT64_MAX) {
        return failCalculator(calc, VYRMSG_WORKSIZE_TOTAL_OVERFLOW);
    }
    const uint64_t a = static_cast<uint32_t>(alignment);
    const uint64_t m = calc->max_alignment;
    const uint64_t r = calc->offset;
    const uint64_t p = static_cast<uint64_t>(product);
    uint64_t pad = 0;
    uint64_t new_offset = 0;
    uint64_t new_max = m;
    if (a > m) {
        // Only the start's alignment to m is known: assume the worst padding up to a.
        pad = a - 1 - ((m - 1 + r) % m);
        new_max = a;
        new_offset = p % a;
    } else {
        pad = a - 1 - ((a - 1 + r) % a);
        new_offset = (r + pad + p) % m;
    }
    __int128 total = static_cast<__int128>(calc->total) + pad + p;
    if (total > INT64_MAX) {
        return failCalculator(calc, VYRMSG_WORKSIZE_TOTAL_OVERFLOW);
    }
    calc->total = static_cast<int64_t>(total);
    calc->max_alignment = static_cast<uint32_t>(new_max);
    calc->offset = static_cast<uint32_t>(new_offset);
    calc->last_alignment = static_cast<uint32_t>(a);
    return 1;
}

int32_t vyrWorkSizeCalculator_GetSize(const VyrWorkSizeCalculator* calc) {
    if (calc == nullptr || calc->total < 0 || calc->total > 0x7FFFFFFF) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_WORKSIZE_TOO_LARGE, VYRERR_INVALID_PARAMETER);
        return -1;
    }
    return static_cast<int32_t>(calc->total);
}

int64_t vyrWorkSizeCalculator_GetTotal(const VyrWorkSizeCalculator* calc) {
    return calc != nullptr ? calc->total : -1;
}
