#include "runtime/base/VyrJorvRbf.h"

#include <atomic>
#include <cstring>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWorkMemory.h"

namespace {

constexpr char kTypeName[] = "VyrJorvRbf";

struct RingObj {
    VyrJorv head;  // interface table
    const char* type_name;
    VyrCsHn cs;
    const char* name;
    uint32_t data_count;
    uint32_t free_count;
    uint32_t free_pos;
    uint32_t data_pos;
    uint8_t* buffer;
    uint32_t buffer_size;
    uint32_t extra_size;
    uint32_t free_taken;
    uint32_t free_put_total;
    uint32_t data_taken;
    uint32_t data_put_total;
};

constexpr uint32_t kObjectSize = 80;
static_assert(sizeof(RingObj) == kObjectSize, "ring object layout changed");

// Counts are changed under the ring's lock but read without it (vyrJorv_GetNumData), so every access
// goes through an atomic reference.
uint32_t load(uint32_t& field) {
    return std::atomic_ref<uint32_t>(field).load(std::memory_order_acquire);
}
void store(uint32_t& field, uint32_t value) {
    std::atomic_ref<uint32_t>(field).store(value, std::memory_order_release);
}

RingObj* ringOf(VyrJorvHn jorv) {
    return reinterpret_cast<RingObj*>(jorv);
}

bool validLine(int32_t line) {
    return line == VYRJORV_LINE_FREE || line == VYRJORV_LINE_DATA;
}

// Offset of a chunk inside the buffer and its margin, or false when it does not lie there.
bool chunkOffset(const RingObj* ring, const VyrJorvChunk* chunk, uint32_t* out_offset) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(ring->buffer);
    const uintptr_t address = reinterpret_cast<uintptr_t>(chunk->data);
    const uint64_t span = static_cast<uint64_t>(ring->buffer_size) + ring->extra_size;
    if (address < start || chunk->size > ring->buffer_size) {
        return false;
    }
    const uint64_t offset = address - start;
    if (offset + chunk->size > span) {
        return false;
    }
    *out_offset = static_cast<uint32_t>(offset);
    return true;
}

void ringReset(VyrJorvHn jorv) {
    RingObj* ring = ringOf(jorv);
    VyrCsScope scope(ring->cs);
    store(ring->data_count, 0);
    store(ring->free_pos, 0);
    store(ring->data_pos, 0);
    store(ring->free_taken, 0);
    store(ring->free_put_total, 0);
    store(ring->data_taken, 0);
    store(ring->data_put_total, 0);
    store(ring->free_count, ring->buffer_size);
}

void ringDestroy(VyrJorvHn jorv) {
    RingObj* ring = ringOf(jorv);
    if (ring->cs != nullptr) {
        vyrCs_Destroy(ring->cs);
        ring->cs = nullptr;
    }
}

void ringGetChunk(VyrJorvHn jorv, int32_t line, uint32_t max_size, VyrJorvChunk* out) {
    RingObj* ring = ringOf(jorv);
    if (!validLine(line)) {
        *out = VyrJorvChunk{nullptr, 0};
        return;
    }
    const bool is_free = line == VYRJORV_LINE_FREE;
    uint32_t& count = is_free ? ring->free_count : ring->data_count;
    uint32_t& pos = is_free ? ring->free_pos : ring->data_pos;
    uint32_t& taken = is_free ? ring->free_taken : ring->data_taken;
    VyrCsScope scope(ring->cs);
    const uint32_t position = load(pos);
    uint32_t size = load(count);
    const uint32_t to_end = ring->buffer_size + ring->extra_size - position;
    if (to_end < size) {
        size = to_end;
    }
    if (max_size < size) {
        size = max_size;
    }
    out->data = ring->buffer + position;
    out->size = size;
    store(pos, static_cast<uint32_t>((static_cast<uint64_t>(position) + size) % ring->buffer_size));
    store(count, load(count) - size);
    store(taken, load(taken) + size);
}

void ringUngetChunk(VyrJorvHn jorv, int32_t line, VyrJorvChunk* chunk) {
    if (chunk->data == nullptr || chunk->size == 0) {
        return;
    }
    if (!validLine(line)) {
        *chunk = VyrJorvChunk{nullptr, 0};
        return;
    }
    RingObj* ring = ringOf(jorv);
    uint32_t offset = 0;
    if (!chunkOffset(ring, chunk, &offset)) {
        return;
    }
    const bool is_free = line == VYRJORV_LINE_FREE;
    uint32_t& count = is_free ? ring->free_count : ring->data_count;
    uint32_t& pos = is_free ? ring->free_pos : ring->data_pos;
    uint32_t& taken = is_free ? ring->free_taken : ring->data_taken;
    VyrCsScope scope(ring->cs);
    const uint32_t b = ring->buffer_size;
    const uint32_t back = static_cast<uint32_t>((static_cast<uint64_t>(load(pos)) + b - chunk->size) % b);
    // Only the chunk taken last from this line ends at the line's position.
    if (back != offset % b || load(taken) < chunk->size) {
        return;
    }
    store(pos, back);
    store(count, load(count) + chunk->size);
    store(taken, load(taken) - chunk->size);
}

void ringPutChunk(VyrJorvHn jorv, int32_t line, VyrJorvChunk* chunk) {
    if (chunk->data == nullptr || chunk->size == 0) {
        return;
    }
    if (!validLine(line)) {
        *chunk = VyrJorvChunk{nullptr, 0};
        return;
    }
    RingObj* ring = ringOf(jorv);
    uint32_t o = 0;
    if (!chunkOffset(ring, chunk, &o)) {
        return;
    }
    const uint32_t b = ring->buffer_size;
    const uint32_t extra = ring->extra_size;
    if (line == VYRJORV_LINE_DATA) {
        // Keep the margin and the start of the buffer identical. These bytes belong to the producer's
        // chunk and to the margin, so no lock is needed for the copies.
        const uint32_t e = o + chunk->size;
        if (o < extra) {
            const uint32_t n = chunk->size < extra - o ? chunk->size : extra - o;
            std::memmove(ring->buffer + b + o, chunk->data, n);
        }
        if (e > b) {
            if (o < b) {
                const uint32_t n = chunk->size < e - b ? chunk->size : e - b;
                std::memmove(ring->buffer, ring->buffer + e - n, n);
            } else {
                std::memmove(ring->buffer + (o - b), chunk->data, chunk->size);
            }
        }
        VyrCsScope scope(ring->cs);
        store(ring->data_count, load(ring->data_count) + chunk->size);
        store(ring->data_put_total, load(ring->data_put_total) + chunk->size);
        // The chunk came out of the free line: it is no longer outstanding there.
        store(ring->free_taken, load(ring->free_taken) - chunk->size);
        return;
    }
    VyrCsScope scope(ring->cs);
    store(ring->free_count, load(ring->free_count) + chunk->size);
    store(ring->free_put_total, load(ring->free_put_total) + chunk->size);
    store(ring->data_taken, load(ring->data_taken) - chunk->size);
}

uint32_t ringGetNumData(VyrJorvHn jorv, int32_t line) {
    RingObj* ring = ringOf(jorv);
    if (line == VYRJORV_LINE_DATA) {
        return load(ring->data_count);
    }
    if (line == VYRJORV_LINE_FREE) {
        return load(ring->free_count);
    }
    return 0;
}

constexpr VyrJorvInterface kRingInterface = {
    &ringDestroy, &ringReset, &ringGetChunk, &ringUngetChunk, &ringPutChunk, &ringGetNumData,
};

bool isRing(VyrJorvHn jorv) {
    return jorv != nullptr && jorv->interface == &kRingInterface;
}

}  // namespace

uint32_t vyrJorvRbf_CalculateWorkSize(const VyrJorvRbfConfig* config) {
    if (config == nullptr) {
        return 0;
    }
    const uint64_t base = config->lock_flag == 1 ? 160 : 88;
    const uint64_t total =
        base + static_cast<uint64_t>(config->buffer_size) + config->extra_size + config->alignment;
    return total > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(total);
}

VyrJorvHn vyrJorvRbf_Create(const VyrJorvRbfConfig* config, void* work, uint32_t work_size) {
    if (config == nullptr || work == nullptr || config->buffer_size == 0 ||
        (config->alignment & (config->alignment - 1)) != 0 ||
        static_cast<uint64_t>(config->buffer_size) + config->extra_size > 0xFFFFFFFFull ||
        work_size < vyrJorvRbf_CalculateWorkSize(config)) {
        vyrErr_NotifyOmittedError();
        return nullptr;
    }
    VyrWorkAllocator cursor;
    vyrWorkAllocator_Initialize(work, work_size, &cursor);
    RingObj* ring = static_cast<RingObj*>(vyrWorkAllocator_Allocate(&cursor, kObjectSize, 8));
    std::memset(static_cast<void*>(ring), 0, kObjectSize);
    ring->head.interface = &kRingInterface;
    ring->type_name = kTypeName;
    if (config->lock_flag == 1) {
        void* cs_work = vyrWorkAllocator_Allocate(&cursor, VYRCS_WORK_SIZE, 1);
        ring->cs = vyrCs_Create(cs_work, VYRCS_WORK_SIZE);
        if (ring->cs == nullptr) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_JORV_CS_CREATE_FAILED);
            return nullptr;
        }
    }
    ring->name = config->name;
    ring->buffer = static_cast<uint8_t*>(vyrWorkAllocator_Allocate(
        &cursor, config->buffer_size + config->extra_size, config->alignment != 0 ? config->alignment : 1));
    ring->buffer_size = config->buffer_size;
    ring->extra_size = config->extra_size;
    ringReset(&ring->head);
    return &ring->head;
}

int32_t vyrJorvRbf_GetStatistics(VyrJorvHn jorv, VyrJorvRbfStatistics* out) {
    if (!isRing(jorv) || out == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    RingObj* ring = ringOf(jorv);
    VyrCsScope scope(ring->cs);
    out->free_taken = load(ring->free_taken);
    out->free_put_total = load(ring->free_put_total);
    out->data_taken = load(ring->data_taken);
    out->data_put_total = load(ring->data_put_total);
    return VYRERR_NO_ERROR;
}

uint8_t* vyrJorvRbf_GetBuffer(VyrJorvHn jorv) {
    return isRing(jorv) ? ringOf(jorv)->buffer : nullptr;
}

const char* vyrJorvRbf_GetTypeName() {
    return kTypeName;
}
