// Most-significant-bit-first reader over a byte range, as Klq frames are read. Reading past the end gives
// zero bits and marks the reader as overrun instead of touching memory beyond the range, so a frame that
// lies about its own contents cannot make a decoder read outside its buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

struct VyrBitReader {
    const uint8_t* data = nullptr;
    size_t size = 0;      // bytes readable at data
    size_t position = 0;  // next bit
    bool overrun = false;

    VyrBitReader() = default;
    VyrBitReader(const uint8_t* bytes, size_t byte_count, size_t start_bit = 0)
        : data(bytes), size(byte_count), position(start_bit) {}

    /// The next n bits (0..32) without consuming them; bits past the end read as 0.
    uint32_t Peek(unsigned n) const {
        if (n == 0) {
            return 0;
        }
        const size_t byte = position >> 3;
        uint64_t window;
        if (byte + 8 <= size) {
            std::memcpy(&window, data + byte, 8);
            window = __builtin_bswap64(window);
        } else {
            window = 0;
            for (size_t i = 0; i < 8; ++i) {
                window = (window << 8) | (byte + i < size ? data[byte + i] : 0u);
            }
        }
        // At most 7 bits of skew plus 32 wanted bits fit the 64 loaded ones.
        return static_cast<uint32_t>((window << (position & 7)) >> (64 - n));
    }

    /// Consumes n bits.
    void Skip(unsigned n) {
        position += n;
        if (position > size * 8) {
            overrun = true;
        }
    }

    /// Reads n bits (0..32).
    uint32_t Read(unsigned n) {
        const uint32_t value = Peek(n);
        Skip(n);
        return value;
    }
};
