// A multi-channel ring buffer whose reader always sees contiguous data: each channel has a guard region
// in front of its data, and when a read leaves no more than the guard's bytes before the end of the
// capacity, those bytes move into the guard so the next read continues them in one span with the bytes
// written after the wrap. Positions and counts are bytes, the same for every channel. Not locked (the
// user serialises it); nothing allocates.
#pragma once

#include <cstdint>

struct VyrPcmRing {
    int32_t channels;
    int32_t capacity;  ///< bytes per channel
    int32_t guard;     ///< guard bytes per channel, in front of the data
    int32_t write;     ///< write position
    int32_t read;      ///< read position; negative while unread bytes sit in the guard
    int32_t count;     ///< bytes held
    // Followed by one region of guard + capacity bytes per channel.
};
static_assert(sizeof(VyrPcmRing) == 24, "a 24-byte ring head");

/// Bytes of memory a ring needs: channels × (capacity + guard) + 24.
int64_t vyrPcmRing_CalculateSize(int32_t channels, int32_t capacity, int32_t guard);
/// An empty ring in `memory` (4-byte aligned, caller-owned); null when the memory is smaller than the
/// size above or a dimension is negative.
VyrPcmRing* vyrPcmRing_Create(int32_t channels, int32_t capacity, int32_t guard, void* memory, int64_t memory_size);
/// Positions and count 0.
void vyrPcmRing_Reset(VyrPcmRing* ring);
/// Nothing to release.
void vyrPcmRing_Destroy(VyrPcmRing* ring);
/// Fills `pointers` (`size` entries; entries past the channels become null) with each channel's write
/// address and gives the bytes writable there in one span; 0 when the ring is full.
int32_t vyrPcmRing_GetWritePointers(VyrPcmRing* ring, uint8_t** pointers, int32_t size);
/// Takes n written bytes (at most the free space); the write position wraps at the capacity.
void vyrPcmRing_CommitWrite(VyrPcmRing* ring, int32_t n);
/// Fills `pointers` with each channel's read address and gives the bytes readable there in one span;
/// 0 when the ring is empty.
int32_t vyrPcmRing_GetReadPointers(VyrPcmRing* ring, uint8_t** pointers, int32_t size);
/// Releases n read bytes (at most the count); moves a short tail into the guard as described above.
void vyrPcmRing_CommitRead(VyrPcmRing* ring, int32_t n);
