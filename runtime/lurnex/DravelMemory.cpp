// The memory implementation of the Dravel stream layer: a caller's block, no lock.
#include <cstdlib>
#include <cstring>

#include "runtime/lurnex/Dravel.h"

namespace {

struct MemoryStream {
    unsigned char* address;
    int64_t size;
    int64_t capacity;
    int64_t position;
    int32_t error;
};

MemoryStream* mem(void* impl) {
    return static_cast<MemoryStream*>(impl);
}

void* openMemory(void* address, int64_t size) {
    auto* m = static_cast<MemoryStream*>(std::calloc(1, sizeof(MemoryStream)));
    if (m == nullptr) {
        dravelReport(-21);
        return nullptr;
    }
    m->address = static_cast<unsigned char*>(address);
    m->size = size;
    m->capacity = size;
    return m;
}

int32_t closeMemory(void* impl) {
    int32_t rc = mem(impl)->error != 0 ? -1 : 0;
    std::memset(impl, 0, sizeof(MemoryStream));
    std::free(impl);
    return rc;
}

int64_t readMemory(void* impl, void* buffer, int64_t size) {
    MemoryStream* m = mem(impl);
    int64_t left = m->size - m->position;
    int64_t n = size < left ? size : left;
    if (n <= 0)
        return 0;
    std::memcpy(buffer, m->address + m->position, static_cast<size_t>(n));
    m->position += n;
    return n;
}

int32_t writeMemory(void* impl, const void* buffer, int64_t size) {
    MemoryStream* m = mem(impl);
    if (size > m->capacity - m->position) {
        dravelReport(-25);
        m->error = 1;
        return -1;
    }
    std::memcpy(m->address + m->position, buffer, static_cast<size_t>(size));
    m->position += size;
    if (m->position > m->size)
        m->size = m->position;
    return 0;
}

int64_t seekMemory(void* impl, int64_t offset, int32_t origin) {
    MemoryStream* m = mem(impl);
    int64_t target;
    switch (origin) {
        case 0:
            target = offset;
            break;
        case 1:
            target = m->position + offset;
            break;
        case 2:
            target = m->size + offset;
            break;
        default:
            target = m->position;
            break;
    }
    if (target < 0)
        target = 0;
    if (target > m->size)
        target = m->size;
    m->position = target;
    return target;
}

int64_t tellMemory(void* impl) {
    return mem(impl)->position;
}
int64_t sizeMemory(void* impl) {
    return mem(impl)->size;
}

int32_t setSizeMemory(void* impl, int64_t size) {
    MemoryStream* m = mem(impl);
    if (size < 0)
        return -1;
    if (size > m->capacity) {
        m->error = 1;
        size = m->capacity;
    }
    m->size = size;
    if (m->position > m->size)
        m->position = m->size;
    return m->error != 0 ? -1 : 0;
}

int32_t errorMemory(void* impl) {
    return mem(impl)->error;
}

const DravelIoInterface kMemoryInterface = {
    nullptr,     nullptr,    nullptr,    openMemory, closeMemory,   readMemory,
    writeMemory, seekMemory, tellMemory, sizeMemory, setSizeMemory, errorMemory,
};

}  // namespace

const DravelIoInterface* dravelMemoryInterface() {
    return &kMemoryInterface;
}
