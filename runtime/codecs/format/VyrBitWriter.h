// Most-significant-bit-first writer into a caller's byte range, as Klq frames are written. A write that
// would pass the end sets the overflow flag and writes nothing more, so the caller can refuse the result.
#pragma once

#include <cstddef>
#include <cstdint>

struct VyrBitWriter {
    uint8_t* data = nullptr;
    size_t size = 0;      // bytes writable at data
    size_t position = 0;  // bits written
    bool overflow = false;

    VyrBitWriter() = default;
    VyrBitWriter(uint8_t* bytes, size_t byte_count, size_t start_bit = 0)
        : data(bytes), size(byte_count), position(start_bit) {}

    /// Appends the low n bits (0..32) of value. The bytes written into must be zero beforehand (bits are
    /// or-ed in), which lets the writer skip read-modify-write of whole bytes.
    void Write(uint32_t value, unsigned n) {
        if (overflow || n == 0) {
            return;
        }
        if (position + n > size * 8) {
            overflow = true;
            return;
        }
        uint64_t bits = n == 32 ? value : (value & ((uint32_t{1} << n) - 1));
        unsigned left = n;
        while (left > 0) {
            const unsigned free_bits = 8 - static_cast<unsigned>(position & 7);
            const unsigned take = left < free_bits ? left : free_bits;
            const auto chunk = static_cast<uint8_t>((bits >> (left - take)) & ((1u << take) - 1));
            data[position >> 3] |= static_cast<uint8_t>(chunk << (free_bits - take));
            position += take;
            left -= take;
        }
    }

    /// Bytes touched so far (the partial last byte counts).
    size_t BytesUsed() const { return (position + 7) >> 3; }
};
