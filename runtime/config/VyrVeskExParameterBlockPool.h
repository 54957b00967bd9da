// Parameter-block pools: the fixed-size 88-byte storage units in which parameter records keep their
// value groups. A group is taken only when one of its values is first written, so records stay sparse.
// The global pool lives in the library's work memory; each playback has a private pool of its own.
// All memory comes from work areas sized in advance: nothing here allocates.
#pragma once

#include <cstdint>

/// Bytes of one block: a 16-byte header (owning pool, next free block) and the payload.
inline constexpr int32_t kVyrVeskExParameterBlockSize = 88;
inline constexpr int32_t kVyrVeskExParameterBlockPayload = 72;

struct VyrVeskExParameterBlockPool {
    void* free_head;  ///< first free block
    int32_t count;    ///< blocks carved
    int32_t used;     ///< blocks handed out
};

/// Work bytes of the global pool of `count` blocks (count × 88 + 8); -1 for a negative count.
int32_t vyrVeskExParameterBlockPool_CalculateWorkSize(int32_t count);
/// Work bytes of a private pool of `count` blocks (count × 88 + 24, the pool header first); -1 for a
/// negative count.
int32_t vyrVeskExParameterBlockPool_CalculateWorkSizePrivate(int32_t count);

/// Builds a private pool of `count` blocks in `work` (header and blocks; the caller owns the memory).
/// Memory smaller than the work size (after aligning its start to 8): "E2022060630" with the
/// memory-allocation text, and null.
VyrVeskExParameterBlockPool* vyrVeskExParameterBlockPool_Create(int32_t count, void* work, int32_t size);

/// Builds the global pool in `work`: (size − 8) / 88 blocks from the 8-byte aligned start. A null work
/// or a size below 8 leaves an empty global pool.
void vyrVeskExParameterBlockPool_Initialize(void* work, int32_t size);

/// Empties the global pool (its memory stays the caller's).
void vyrVeskExParameterBlockPool_Finalize();

/// A payload of at least `payload_size` bytes (at most 72) from `pool`, or from the global pool for
/// null. An exhausted pool reports "E2013102377:Number of parameter blocks is not enough.(...)" and
/// gives null. Under the library lock.
void* vyrVeskExParameterBlockPool_Allocate(VyrVeskExParameterBlockPool* pool, int32_t payload_size);

/// Returns a payload to the pool that handed it out (null: nothing). Under the library lock.
void vyrVeskExParameterBlockPool_Free(void* payload);

/// Blocks in use / carved in the global pool (the library's resource usage reports both).
int32_t vyrVeskExParameterBlockPool_GetNumUsed();
int32_t vyrVeskExParameterBlockPool_GetNum();
