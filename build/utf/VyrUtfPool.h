// The two pools of an `@UTF` table being written: the string pool (zero-terminated texts) and the data
// pool (byte blocks, each padded to the block alignment). The byte count used is also the offset of the
// next entry, which is what the table's cells store.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr uint32_t kVyrUtfPoolReserve = 16416;

template <typename T>
class VyrUtfPoolBase {
public:
    VyrUtfPoolBase() { bytes_.reserve(kVyrUtfPoolReserve); }
    virtual ~VyrUtfPoolBase() = default;

    /// Drops every entry and keeps the reserve.
    void Clear() {
        bytes_.clear();
        bytes_.reserve(kVyrUtfPoolReserve);
    }
    uint32_t Used() const { return static_cast<uint32_t>(bytes_.size()); }
    const T* Bytes() const { return bytes_.data(); }

protected:
    std::vector<T> bytes_;
};

class VyrStrPool : public VyrUtfPoolBase<char> {
public:
    /// Appends the text and its zero byte and returns where it starts; a null text adds nothing and
    /// gives 0 (which readers take for the table's name). Throws std::length_error beyond 4 GiB.
    uint32_t Add(const char* text);
};

class VyrVldPool : public VyrUtfPoolBase<unsigned char> {
public:
    void SetAlignment(uint32_t alignment) { alignment_ = alignment == 0 ? 1 : alignment; }
    uint32_t Alignment() const { return alignment_; }

    /// Appends the block and, with an alignment above 1, alignment − (size mod alignment) zero bytes (a
    /// whole alignment's worth after a block that already fills it, an empty one included); returns where
    /// the block starts. A null block adds nothing and gives 0. Throws std::length_error beyond 4 GiB.
    uint32_t Add(const void* data, uint32_t size);

private:
    uint32_t alignment_ = 1;
};
