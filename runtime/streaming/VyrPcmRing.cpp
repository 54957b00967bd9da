#include "runtime/streaming/VyrPcmRing.h"

#include <algorithm>
#include <cstring>

namespace {

// Where channel c's data starts (its guard lies just before).
uint8_t* dataStart(VyrPcmRing* ring, int32_t c) {
    return reinterpret_cast<uint8_t*>(ring + 1) + static_cast<int64_t>(c) * (ring->capacity + ring->guard) +
           ring->guard;
}

void fillPointers(VyrPcmRing* ring, uint8_t** pointers, int32_t size, int32_t position) {
    for (int32_t c = 0; c < size; ++c) {
        pointers[c] = c < ring->channels ? dataStart(ring, c) + position : nullptr;
    }
}

}  // namespace

int64_t vyrPcmRing_CalculateSize(int32_t channels, int32_t capacity, int32_t guard) {
    return int64_t{channels} * (int64_t{capacity} + guard) + int64_t{sizeof(VyrPcmRing)};
}

VyrPcmRing* vyrPcmRing_Create(int32_t channels, int32_t capacity, int32_t guard, void* memory, int64_t memory_size) {
    if (memory == nullptr || channels < 0 || capacity < 0 || guard < 0 ||
        memory_size < vyrPcmRing_CalculateSize(channels, capacity, guard)) {
        return nullptr;
    }
    auto* ring = static_cast<VyrPcmRing*>(memory);
    ring->channels = channels;
    ring->capacity = capacity;
    ring->guard = guard;
    vyrPcmRing_Reset(ring);
    return ring;
}

void vyrPcmRing_Reset(VyrPcmRing* ring) {
    ring->write = 0;
    ring->read = 0;
    ring->count = 0;
}

void vyrPcmRing_Destroy(VyrPcmRing*) {}

int32_t vyrPcmRing_GetWritePointers(VyrPcmRing* ring, uint8_t** pointers, int32_t size) {
    if (ring->count >= ring->capacity) {
        return 0;
    }
    fillPointers(ring, pointers, size, ring->write);
    if (ring->read < ring->write) {
        return ring->capacity - ring->write - (ring->read < 0 ? -ring->read : 0);
    }
    return ring->capacity - ring->count;
}

void vyrPcmRing_CommitWrite(VyrPcmRing* ring, int32_t n) {
    n = std::clamp(n, 0, ring->capacity - ring->count);
    ring->write += n;
    ring->count += n;
    if (ring->write >= ring->capacity) {
        ring->write = 0;
    }
}

int32_t vyrPcmRing_GetReadPointers(VyrPcmRing* ring, uint8_t** pointers, int32_t size) {
    if (ring->count <= 0) {
        return 0;
    }
    fillPointers(ring, pointers, size, ring->read);
    return ring->read < ring->write ? ring->count : ring->capacity - ring->read;
}

void vyrPcmRing_CommitRead(VyrPcmRing* ring, int32_t n) {
    n = std::clamp(n, 0, ring->count);
    if (n == ring->count) {
        vyrPcmRing_Reset(ring);
        return;
    }
    ring->read += n;
    ring->count -= n;
    const int32_t left = ring->capacity - ring->read;
    if (left > ring->guard) {
        return;
    }
    // Unread bytes: up to the write position when the data has not wrapped, else up to the end.
    const bool unwrapped = ring->write >= ring->read;
    const int32_t length = unwrapped ? ring->write - ring->read : left;
    for (int32_t c = 0; c < ring->channels; ++c) {
        uint8_t* start = dataStart(ring, c);
        std::memmove(start - length, start + ring->read, static_cast<size_t>(length));
    }
    ring->read = -length;
    if (unwrapped) {
        ring->write = 0;
    }
}
