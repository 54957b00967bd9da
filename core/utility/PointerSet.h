#pragma once

#include <cstdint>
#include <vector>

#include "core/CoreNamespaces.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// A set of object addresses for the tree walks that must remember what they met: open addressing in
// one flat table, so inserting costs no allocation per element (only when the table doubles). Null is
// a valid member. A plain value; no locking.
class PointerSet {
public:
    PointerSet() : slots_(kInitialSlots, kEmpty) {}

    // True when pointer was not in the set (it is now).
    bool Insert(const void* pointer) {
        if (pointer == nullptr) {
            const bool fresh = !hasNull_;
            hasNull_ = true;
            return fresh;
        }
        if ((count_ + 1) * 2 > slots_.size()) {
            Grow();
        }
        std::uintptr_t& slot = Find(pointer);
        if (slot != kEmpty) {
            return false;
        }
        slot = reinterpret_cast<std::uintptr_t>(pointer);
        ++count_;
        return true;
    }

    bool Contains(const void* pointer) const {
        if (pointer == nullptr) {
            return hasNull_;
        }
        return const_cast<PointerSet*>(this)->Find(pointer) != kEmpty;
    }

private:
    static constexpr std::size_t kInitialSlots = 64;
    static constexpr std::uintptr_t kEmpty = 0;

    std::uintptr_t& Find(const void* pointer) {
        const auto value = reinterpret_cast<std::uintptr_t>(pointer);
        const std::size_t mask = slots_.size() - 1;
        // Objects are at least 16-byte aligned: the low bits carry no information.
        std::uint64_t hash = value >> 4;
        hash ^= hash >> 17;
        hash *= 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
        std::size_t index = static_cast<std::size_t>(hash) & mask;
        while (slots_[index] != kEmpty && slots_[index] != value) {
            index = (index + 1) & mask;
        }
        return slots_[index];
    }

    void Grow() {
        std::vector<std::uintptr_t> old(slots_.size() * 2, kEmpty);
        old.swap(slots_);
        for (std::uintptr_t value : old) {
            if (value != kEmpty) {
                Find(reinterpret_cast<const void*>(value)) = value;
            }
        }
    }

    std::vector<std::uintptr_t> slots_;
    std::size_t count_ = 0;
    bool hasNull_ = false;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
