#pragma once

#include <cstdint>

namespace Vyrco::Core {

// The kinds of core notification a component hears from every sender, one bit
// per handler. A plain value: no lock (see ComponentBase).
class NotifyMask {
public:
    static constexpr int kReflesh = 0x001;
    static constexpr int kSelectedObjects = 0x002;
    static constexpr int kMouseDoubleClick = 0x004;
    static constexpr int kCreateObjects = 0x008;
    static constexpr int kDeletingObjects = 0x010;
    static constexpr int kDeleteObjects = 0x020;
    static constexpr int kMoveObjects = 0x040;
    static constexpr int kUpdateObjects = 0x080;
    static constexpr int kUndoHistoryPositionChanged = 0x100;
    // All nine bits: what a new component hears.
    static constexpr int kAll = 511;

    NotifyMask() = default;
    // Back to all nine bits.
    void Reset() { bits_ = kAll; }
    // True when any of bits is set.
    bool Has(int bits) const { return (bits_ & bits) != 0; }
    void Toggle(int bits) { bits_ ^= bits; }
    void Add(int bits) { bits_ |= bits; }
    std::int32_t Get() const { return bits_; }

private:
    std::int32_t bits_ = kAll;
};

}  // namespace Vyrco::Core
