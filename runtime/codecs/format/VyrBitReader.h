// Most-significant-bit-first reader over a byte range, as Klq frames are read. Reading past the end gives
// zero bits and marks the reader as overrun instead of touching memory beyond the range, so a frame that
// lies about its own contents cannot make a decoder read outside its buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

/// The 8 bytes at data[byte..byte + 8) as a big-endian number; bytes at or past `size` read as 0.
inline uint64_t vyrBits_Load64(const uint8_t* data, size_t size, size_t byte) {
    uint64_t word = 0;
    if (byte + 8 <= size) {
        std::memcpy(&word, data + byte, 8);
        return __builtin_bswap64(word);
    }
    for (size_t i = 0; i < 8; ++i) {
        word = (word << 8) | (byte + i < size ? data[byte + i] : 0u);
    }
    return word;
}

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
        const uint64_t window = vyrBits_Load64(data, size, position >> 3);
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

/// The same reading with a 64-bit cache of upcoming bits, for the hot loops of a decoder: Peek and Skip
/// are a shift each while the cache holds enough bits. Reading past the end gives zero bits and marks
/// the reader as overrun, as VyrBitReader does. Peek takes at most 32 bits.
struct VyrBitCache {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t next_byte = 0;  // first byte not yet in the cache
    uint64_t cache = 0;    // upcoming bits, left-aligned
    unsigned count = 0;    // valid bits in the cache
    size_t position = 0;   // bits consumed
    bool overrun = false;

    VyrBitCache() = default;
    VyrBitCache(const uint8_t* bytes, size_t byte_count, size_t start_bit)
        : data(bytes), size(byte_count), next_byte(start_bit >> 3), position(start_bit) {
        Refill();
        const unsigned skew = static_cast<unsigned>(start_bit & 7);
        cache <<= skew;
        count -= skew;
    }

    /// Tops the cache up to at least 56 bits (zeros past the end).
    void Refill() {
        cache |= vyrBits_Load64(data, size, next_byte) >> count;
        const unsigned taken = (63 - count) >> 3;
        next_byte += taken;
        count += taken * 8;
    }

    uint32_t Peek(unsigned n) {
        if (count < n) {
            Refill();
        }
        return n == 0 ? 0 : static_cast<uint32_t>(cache >> (64 - n));
    }

    void Skip(unsigned n) {
        cache <<= n;
        count -= n;
        position += n;
        if (position > size * 8) {
            overrun = true;
        }
    }

    uint32_t Read(unsigned n) {
        const uint32_t value = Peek(n);
        Skip(n);
        return value;
    }
};
