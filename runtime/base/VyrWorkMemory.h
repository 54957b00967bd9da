// Work memory: the runtime never allocates behind the caller's back. A module sizes its work area with
// a VyrWorkSizeCalculator ("calculate work size") and carves its objects from the caller's area with a
// VyrWorkAllocator, making the same requests in the same order with the same alignments.
#pragma once

#include <cstdint>

/// A cursor over one work area, kept on the stack of a create function.
struct VyrWorkAllocator {
    uintptr_t base;     ///< start of the area
    uintptr_t current;  ///< next free byte
    uint32_t size;      ///< size of the area in bytes
};

/// Starts a cursor over `work` (`size` bytes). The area stays the caller's.
void vyrWorkAllocator_Initialize(void* work, uint32_t size, VyrWorkAllocator* cursor);

/// Rounds the cursor up to a multiple of `alignment` (a power of two; 0 counts as 1), returns that
/// address and advances the cursor by `size`. Returns null and leaves the cursor unchanged when the
/// piece would not end inside the area, so a work area sized too small fails instead of being
/// overrun.
void* vyrWorkAllocator_Allocate(VyrWorkAllocator* cursor, uint32_t size, uint32_t alignment);

/// Bytes from the start of the area to the cursor.
uint32_t vyrWorkAllocator_GetUsedSize(const VyrWorkAllocator* cursor);

/// No effect.
void vyrWorkAllocator_Finalize(VyrWorkAllocator* cursor);

/// Accumulates the size of a sequence of aligned pieces. The result is exact when the work area's start
/// is aligned to the largest alignment requested, and covers the worst case otherwise.
struct VyrWorkSizeCalculator {
    uint32_t last_alignment;
    uint32_t max_alignment;
    uint32_t offset;  ///< offset of the current end modulo max_alignment
    int64_t total;    ///< -1 once the calculator has failed
};

/// Starts an empty calculation (alignments 1, offset 0, total 0).
void vyrWorkSizeCalculator_Initialize(VyrWorkSizeCalculator* calc);

/// Adds `count` pieces of `size` bytes at `alignment` (a power of two). 1 on success; 0 on failure, and
/// the calculator then stays failed. Failures are reported through the generic report with -2:
/// "E20231204418" (already failed), "E2018041001" (an argument below 1), "E20231204419" (alignment not
/// a power of two), "E20231204496" (count × size overflows), "E2018041002" (total overflows).
int32_t vyrWorkSizeCalculator_Add(VyrWorkSizeCalculator* calc, int64_t count, int32_t size,
                                  int32_t alignment);

/// The total as a 32-bit size; above 0x7FFFFFFF (or after a failure) reports "E2020072200:Invalid
/// parameter." and returns -1.
int32_t vyrWorkSizeCalculator_GetSize(const VyrWorkSizeCalculator* calc);

/// The 64-bit total (-1 after a failure).
int64_t vyrWorkSizeCalculator_GetTotal(const VyrWorkSizeCalculator* calc);

/// Rounds `value` up to a multiple of `alignment` (a power of two).
inline constexpr uint64_t vyrWork_AlignUp(uint64_t value, uint64_t alignment) {
    return (value + alignment - 1) & ~(alignment - 1);
}
