#include "runtime/base/VyrPlazo.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace {

constexpr int kOffsetBits = 13;
constexpr int kMinDistance = 3;

uint32_t readLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Bits of the stream, taken from its last byte towards its first, most significant unread bit first.
// The refill keeps at least 25 bits ahead, so near the start of the input it may want bytes that are not
// there: those come in as zero padding, and a field that would consume padding means the stream is corrupt.
class BackwardBits {
public:
    BackwardBits(const uint8_t* begin, const uint8_t* end) : begin_(begin), next_(end) {}

    void refill() {
        if (held_ > 24) {
            return;
        }
        for (int count = (24 - held_) / 8 + 1; count > 0; --count) {
            uint32_t byte = 0;
            if (next_ > begin_) {
                byte = *--next_;
            } else {
                padding_ += 8;
            }
            buffer_ |= byte << (24 - held_);
            held_ += 8;
        }
    }

    // Takes `bits` (1 to 24) bits; false when the stream has run out of real bits.
    bool take(int bits, uint32_t& value) {
        if (held_ - padding_ < bits) {
            return false;
        }
        value = buffer_ >> (32 - bits);
        buffer_ <<= bits;
        held_ -= bits;
        return true;
    }

    // Lowest input byte read so far: everything from here up is no longer needed.
    const uint8_t* readPosition() const { return next_; }

private:
    const uint8_t* begin_;
    const uint8_t* next_;
    uint32_t buffer_ = 0;
    int held_ = 0;
    int padding_ = 0;
};

bool readLength(BackwardBits& bits, uint32_t& length) {
    uint32_t v = 0;
    if (!bits.take(2, v)) {
        return false;
    }
    if (v < 3) {
        length = 3 + v;
        return true;
    }
    if (!bits.take(3, v)) {
        return false;
    }
    if (v < 7) {
        length = 6 + v;
        return true;
    }
    if (!bits.take(5, v)) {
        return false;
    }
    if (v < 31) {
        length = 13 + v;
        return true;
    }
    uint64_t total = 44;
    for (;;) {
        bits.refill();
        if (!bits.take(8, v)) {
            return false;
        }
        total += v;
        if (v < 255) {
            break;
        }
        // No real output is anywhere near 4 GiB; stop a stream of 255-groups before the count wraps.
        if (total > 0xFFFFFFFFu) {
            return false;
        }
    }
    length = static_cast<uint32_t>(total);
    return true;
}

// A write of [to, from) would destroy input not yet read: bytes in [in_begin, read position).
inline bool overtakes(const uint8_t* to, const uint8_t* from, const uint8_t* in_begin, const uint8_t* read) {
    const auto lo = reinterpret_cast<uintptr_t>(to);
    const auto hi = reinterpret_cast<uintptr_t>(from);
    return lo < reinterpret_cast<uintptr_t>(read) && hi > reinterpret_cast<uintptr_t>(in_begin);
}

// The short copies, unrolled; byte by byte in the same order as the loop, so overlaps behave the same.
template <size_t... I>
inline void copyDownBytes(uint8_t* write, const uint8_t* source, std::index_sequence<I...>) {
    ((write[-static_cast<std::ptrdiff_t>(I) - 1] = source[-static_cast<std::ptrdiff_t>(I) - 1]), ...);
}

template <size_t Length>
inline uint8_t* copyDown(uint8_t* write, const uint8_t* source) {
    copyDownBytes(write, source, std::make_index_sequence<Length>{});
    return write - Length;
}

bool decodeStream(const uint8_t* in_begin, const uint8_t* in_end, uint8_t* out_begin, uint8_t* out_end) {
    BackwardBits bits(in_begin, in_end);
    uint8_t* write = out_end;
    while (write > out_begin) {
        bits.refill();
        uint32_t flag = 0;
        if (!bits.take(1, flag)) {
            return false;
        }
        if (flag == 0) {
            uint32_t literal = 0;
            if (!bits.take(8, literal)) {
                return false;
            }
            if (overtakes(write - 1, write, in_begin, bits.readPosition())) {
                return false;
            }
            *--write = static_cast<uint8_t>(literal);
            continue;
        }
        uint32_t offset = 0;
        uint32_t length = 0;
        if (!bits.take(kOffsetBits, offset) || !readLength(bits, length)) {
            return false;
        }
        const auto room = static_cast<uint64_t>(write - out_begin);
        if (length > room) {
            return false;
        }
        const auto above = static_cast<uint64_t>(out_end - write);
        if (offset + kMinDistance > above) {
            return false;
        }
        if (overtakes(write - length, write, in_begin, bits.readPosition())) {
            return false;
        }
        const uint8_t* source = write + offset + kMinDistance;
        // Byte by byte, downwards: a copy that overlaps its own output repeats the pattern.
        switch (length) {
            case 3:
                write = copyDown<3>(write, source);
                break;
            case 4:
                write = copyDown<4>(write, source);
                break;
            case 5:
                write = copyDown<5>(write, source);
                break;
            case 6:
                write = copyDown<6>(write, source);
                break;
            case 7:
                write = copyDown<7>(write, source);
                break;
            default:
                for (uint32_t i = 0; i < length; ++i) {
                    *--write = *--source;
                }
                break;
        }
    }
    return true;
}

}  // namespace

int64_t vyrPlazo_Decompress(VyrPlazoDecoder* decoder, const void* input, int64_t input_size, void* output,
                            int64_t output_size) {
    if (decoder == nullptr || input == nullptr || output == nullptr) {
        return 0;
    }
    if (input_size < kVyrPlazoRawPrefixSize || output_size < kVyrPlazoRawPrefixSize) {
        return 0;
    }
    const auto* in = static_cast<const uint8_t*>(input);
    auto* out = static_cast<uint8_t*>(output);
    // With the header present, the destination must be exactly the size it announces: a larger buffer
    // would put the data at the wrong place, a smaller one cannot hold it.
    // The stream then starts behind the header: the refill's look-ahead must not take header bytes, which
    // an in-place decompression is free to overwrite once the last token has been read.
    const uint8_t* stream_begin = in;
    if (input_size >= kVyrPlazoHeaderSize + kVyrPlazoRawPrefixSize &&
        vyrPlazo_IsCompressed(in, input_size) == 1) {
        int64_t announced = -1;
        vyrPlazo_GetDecompressedSize(decoder, in, input_size, &announced);
        if (announced != output_size) {
            return 0;
        }
        stream_begin = in + kVyrPlazoHeaderSize;
    }
    const uint8_t* stream_end = in + (input_size - kVyrPlazoRawPrefixSize);
    std::memcpy(decoder->save, stream_end, kVyrPlazoRawPrefixSize);

    uint8_t* area_begin = out + kVyrPlazoRawPrefixSize;
    uint8_t* area_end = out + output_size;
    if (!decodeStream(stream_begin, stream_end, area_begin, area_end)) {
        return 0;
    }
    std::memcpy(out, decoder->save, kVyrPlazoRawPrefixSize);
    return output_size;
}

int64_t vyrPlazo_GetDecompressedSize(VyrPlazoDecoder* /*decoder*/, const void* header, int64_t available,
                                     int64_t* out_size) {
    int64_t result = -1;
    if (header != nullptr && available >= kVyrPlazoSizeFieldOffset + 4) {
        const uint32_t field = readLe32(static_cast<const uint8_t*>(header) + kVyrPlazoSizeFieldOffset);
        if (field < 0x80000000u) {
            result = static_cast<int64_t>(field) + kVyrPlazoRawPrefixSize;
        }
    }
    if (out_size != nullptr) {
        *out_size = result;
    }
    return result;
}

int32_t vyrPlazo_IsCompressed(const void* header, int64_t available) {
    if (header == nullptr || available < kVyrPlazoMagicSize) {
        return 0;
    }
    return std::memcmp(header, kVyrPlazoMagic, kVyrPlazoMagicSize) == 0 ? 1 : 0;
}
