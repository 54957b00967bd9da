#include "build/utf/VyrUtfPool.h"

#include <cstring>
#include <stdexcept>

namespace {

// Pool offsets are stored in 32-bit cells: a pool that would pass them cannot be written.
void checkRoom(uint64_t used, uint64_t adding) {
    if (used + adding > UINT32_MAX) {
        throw std::length_error("@UTF pool beyond 4 GiB");
    }
}

}  // namespace

uint32_t VyrStrPool::Add(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    const size_t length = std::strlen(text) + 1;
    checkRoom(bytes_.size(), length);
    const auto offset = static_cast<uint32_t>(bytes_.size());
    bytes_.insert(bytes_.end(), text, text + length);
    return offset;
}

uint32_t VyrVldPool::Add(const void* data, uint32_t size) {
    if (data == nullptr) {
        return 0;
    }
    const uint32_t padding = alignment_ > 1 ? alignment_ - size % alignment_ : 0;
    checkRoom(bytes_.size(), uint64_t{size} + padding);
    const size_t needed = bytes_.size() + size + padding;
    if (bytes_.capacity() < needed) {
        // Grow past the need so that a run of small blocks does not reallocate every time.
        bytes_.reserve(needed + 1024);
    }
    const auto offset = static_cast<uint32_t>(bytes_.size());
    const auto* first = static_cast<const unsigned char*>(data);
    bytes_.insert(bytes_.end(), first, first + size);
    bytes_.insert(bytes_.end(), padding, 0);
    return offset;
}
