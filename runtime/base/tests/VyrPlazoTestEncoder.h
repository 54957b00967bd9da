// Builds Plazo streams for the tests: token by token (to pin down single codes) or with a greedy matcher
// over whole data (to round-trip realistic content).
#pragma once

#include "runtime/base/VyrPlazo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace plazo_test {

class BitWriter {
public:
    void put(uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            bits_.push_back(((value >> i) & 1u) != 0);
        }
    }
    void literal(uint8_t byte) {
        put(0, 1);
        put(byte, 8);
    }
    // distance 3 to 8194 bytes above the write position, length 3 and up.
    void reference(uint32_t distance, uint32_t length) {
        put(1, 1);
        put(distance - 3, 13);
        if (length < 6) {
            put(length - 3, 2);
            return;
        }
        put(3, 2);
        if (length < 13) {
            put(length - 6, 3);
            return;
        }
        put(7, 3);
        if (length < 44) {
            put(length - 13, 5);
            return;
        }
        put(31, 5);
        uint32_t rest = length - 44;
        while (rest >= 255) {
            put(255, 8);
            rest -= 255;
        }
        put(rest, 8);
    }
    // Bytes as stored: packed most significant bit first, then reversed, because the decoder reads from
    // the last byte towards the first.
    std::vector<uint8_t> stream() const {
        std::vector<uint8_t> packed((bits_.size() + 7) / 8, 0);
        for (size_t i = 0; i < bits_.size(); ++i) {
            if (bits_[i]) {
                packed[i / 8] |= static_cast<uint8_t>(0x80u >> (i % 8));
            }
        }
        return {packed.rbegin(), packed.rend()};
    }

private:
    std::vector<bool> bits_;
};

// A whole file: header announcing decoded_tail_size, the stream, then the 256 raw prefix bytes.
inline std::vector<uint8_t> makeFile(const std::vector<uint8_t>& stream, const std::vector<uint8_t>& prefix,
                                     uint32_t decoded_tail_size) {
    std::vector<uint8_t> file(kVyrPlazoHeaderSize + stream.size() + prefix.size(), 0);
    std::memcpy(file.data(), kVyrPlazoMagic, kVyrPlazoMagicSize);
    for (int i = 0; i < 4; ++i) {
        file[8 + i] = static_cast<uint8_t>(decoded_tail_size >> (8 * i));
    }
    std::copy(stream.begin(), stream.end(), file.begin() + kVyrPlazoHeaderSize);
    std::copy(prefix.begin(), prefix.end(),
              file.begin() + kVyrPlazoHeaderSize + static_cast<std::ptrdiff_t>(stream.size()));
    return file;
}

// Greedy compressor: from the end of data towards byte 256, the longest match within reach, else a literal.
inline std::vector<uint8_t> compress(const std::vector<uint8_t>& data) {
    const int64_t size = static_cast<int64_t>(data.size());
    BitWriter w;
    int64_t pos = size;  // bytes [pos, size) are produced
    while (pos > kVyrPlazoRawPrefixSize) {
        int64_t best_len = 0, best_dist = 0;
        const int64_t max_len = pos - kVyrPlazoRawPrefixSize;
        for (int64_t dist = 3; dist <= 8194 && pos + dist <= size; ++dist) {
            int64_t len = 0;
            while (len < max_len && data[pos - 1 - len] == data[pos - 1 - len + dist]) {
                ++len;
            }
            if (len > best_len) {
                best_len = len;
                best_dist = dist;
            }
        }
        if (best_len >= 3) {
            w.reference(static_cast<uint32_t>(best_dist), static_cast<uint32_t>(best_len));
            pos -= best_len;
        } else {
            w.literal(data[pos - 1]);
            --pos;
        }
    }
    const std::vector<uint8_t> prefix(data.begin(), data.begin() + kVyrPlazoRawPrefixSize);
    return makeFile(w.stream(), prefix, static_cast<uint32_t>(size - kVyrPlazoRawPrefixSize));
}

}  // namespace plazo_test
