#include "runtime/streaming/VyrQzn2Toc.h"

#include "runtime/base/VyrQzn2Layout.h"

#include <cstring>

namespace {

uint64_t readLe(const uint8_t* p, uint32_t width) {
    uint64_t value = 0;
    for (uint32_t i = 0; i < width; ++i) {
        value |= uint64_t{p[i]} << (8 * i);
    }
    return value;
}

uint32_t idWidth(const VyrQzn2Toc* toc) { return toc->bytes[kVyrQzn2OffsetIdWidth]; }
uint32_t offsetWidth(const VyrQzn2Toc* toc) { return toc->bytes[kVyrQzn2OffsetOffsetWidth]; }

// Offset entry i of a complete header.
uint64_t offsetEntry(const VyrQzn2Toc* toc, uint32_t i) {
    const uint32_t n = vyrQzn2Toc_GetNumContents(toc);
    const uint64_t at = kVyrQzn2FixedHeaderSize + uint64_t{n} * idWidth(toc) + uint64_t{i} * offsetWidth(toc);
    return readLe(toc->bytes + at, offsetWidth(toc));
}

int32_t idAt(const VyrQzn2Toc* toc, uint32_t index) {
    return static_cast<int32_t>(
        readLe(toc->bytes + kVyrQzn2FixedHeaderSize + uint64_t{index} * idWidth(toc), idWidth(toc)));
}

}  // namespace

int32_t vyrQzn2Toc_IsValid(const VyrQzn2Toc* toc) {
    if (toc == nullptr || toc->bytes == nullptr || toc->size < kVyrQzn2FixedHeaderSize) {
        return 0;
    }
    return std::memcmp(toc->bytes, kVyrQzn2Magic, 4) == 0 || std::memcmp(toc->bytes, "VYRP", 4) == 0 ? 1 : 0;
}

int64_t vyrQzn2Toc_GetHeaderSize(const VyrQzn2Toc* toc) {
    if (vyrQzn2Toc_IsValid(toc) == 0) {
        return -1;
    }
    const uint32_t iw = idWidth(toc);
    const uint32_t ow = offsetWidth(toc);
    if ((iw != 2 && iw != 4) || (ow != 2 && ow != 4 && ow != 8)) {
        return -1;
    }
    return static_cast<int64_t>(vyrQzn2_HeaderSize(vyrQzn2Toc_GetNumContents(toc), iw, ow));
}

int32_t vyrQzn2Toc_IsComplete(const VyrQzn2Toc* toc) {
    const int64_t header_size = vyrQzn2Toc_GetHeaderSize(toc);
    return header_size >= 0 && static_cast<uint64_t>(header_size) <= toc->size ? 1 : 0;
}

uint32_t vyrQzn2Toc_GetNumContents(const VyrQzn2Toc* toc) {
    return vyrQzn2Toc_IsValid(toc) != 0 ? static_cast<uint32_t>(readLe(toc->bytes + kVyrQzn2OffsetCount, 4)) : 0;
}

uint16_t vyrQzn2Toc_GetAlignment(const VyrQzn2Toc* toc) {
    return vyrQzn2Toc_IsValid(toc) != 0 ? static_cast<uint16_t>(readLe(toc->bytes + kVyrQzn2OffsetAlignment, 2))
                                        : 0;
}

uint16_t vyrQzn2Toc_GetKeyModifier(const VyrQzn2Toc* toc) {
    return vyrQzn2Toc_IsValid(toc) != 0 ? static_cast<uint16_t>(readLe(toc->bytes + kVyrQzn2OffsetDataHash, 2))
                                        : 0;
}

int64_t vyrQzn2Toc_GetId(const VyrQzn2Toc* toc, uint32_t index) {
    if (vyrQzn2Toc_IsComplete(toc) == 0 || index >= vyrQzn2Toc_GetNumContents(toc)) {
        return -1;
    }
    return idAt(toc, index);
}

int32_t vyrQzn2Toc_FindIndex(const VyrQzn2Toc* toc, int32_t id) {
    if (vyrQzn2Toc_IsComplete(toc) == 0) {
        return -1;
    }
    const uint32_t n = vyrQzn2Toc_GetNumContents(toc);
    if (n == 0 || n > 0xFFFF) {
        return -1;
    }
    int32_t lo = 0;
    int32_t hi = static_cast<int32_t>(n) - 1;
    while (lo <= hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        const int32_t found = idAt(toc, static_cast<uint32_t>(mid));
        if (found == id) {
            return mid;
        }
        if (id < found) {
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return -1;
}

int32_t vyrQzn2Toc_GetContent(const VyrQzn2Toc* toc, uint32_t index, uint64_t limit, uint64_t* start,
                              uint32_t* size) {
    if (vyrQzn2Toc_IsComplete(toc) == 0 || index >= vyrQzn2Toc_GetNumContents(toc)) {
        return 0;
    }
    uint64_t alignment = vyrQzn2Toc_GetAlignment(toc);
    if (alignment == 0) {
        alignment = 1;
    }
    const uint64_t entry = offsetEntry(toc, index);
    const uint64_t end = offsetEntry(toc, index + 1);
    const uint64_t remainder = entry % alignment;
    if (remainder != 0 && entry > UINT64_MAX - (alignment - remainder)) {
        return 0;
    }
    const uint64_t aligned = remainder == 0 ? entry : entry + (alignment - remainder);
    if (aligned > end || end > limit || end - aligned > UINT32_MAX) {
        return 0;
    }
    if (start != nullptr) {
        *start = aligned;
    }
    if (size != nullptr) {
        *size = static_cast<uint32_t>(end - aligned);
    }
    return 1;
}

int32_t vyrQzn2Toc_Check(const VyrQzn2Toc* toc, uint64_t limit) {
    if (vyrQzn2Toc_IsComplete(toc) == 0) {
        return 0;
    }
    const auto header_size = static_cast<uint64_t>(vyrQzn2Toc_GetHeaderSize(toc));
    const uint32_t n = vyrQzn2Toc_GetNumContents(toc);
    if (header_size > limit || offsetEntry(toc, 0) < header_size) {
        return 0;
    }
    for (uint32_t i = 0; i < n; ++i) {
        if (i > 0 && idAt(toc, i) <= idAt(toc, i - 1)) {
            return 0;
        }
        if (vyrQzn2Toc_GetContent(toc, i, limit, nullptr, nullptr) == 0) {
            return 0;
        }
    }
    return 1;
}
