// Block reading of stored samples: many frames per stream read, turned into the library's 32-bit
// values by one tight loop per sample coding, mostly in the caller's own buffer. Reading frame by frame cost
// a stream call (and the stream layer's process-wide lock) per frame, which outweighed the conversion many
// times over.
#include <emmintrin.h>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "runtime/lurnex/Dravel.h"
#include "runtime/lurnex/LurnexObj.h"

namespace {

// Stored bytes moved per stream call: one stream block.
constexpr int64_t kChunkBytes = DRAVEL_BLOCK_SIZE;
// The 24-bit decoder loads a whole 32-bit word per sample: room behind the last sample for it.
constexpr int64_t kSlack = 4;

// A 16- or 32-bit word stored at p in the given byte order.
template <class Word, bool Little>
inline uint32_t loadWord(const uint8_t* p) {
    Word v;
    std::memcpy(&v, p, sizeof(v));
    if ((std::endian::native == std::endian::little) != Little) {
        if constexpr (sizeof(Word) == 2) {
            v = __builtin_bswap16(v);
        } else {
            v = __builtin_bswap32(v);
        }
    }
    return v;
}

// One stored sample of Bytes bytes at p as the library's value: the sample's bits at the top, as
// lurnexReadFrame decodes it.
template <int Bytes, bool Little, bool Unsigned8>
inline int32_t decodeSample(const uint8_t* p) {
    uint32_t v;
    if constexpr (Bytes == 1) {
        v = Unsigned8 ? (uint32_t{p[0]} - 128u) << 24 : uint32_t{p[0]} << 24;
    } else if constexpr (Bytes == 2) {
        v = loadWord<uint16_t, Little>(p) << 16;
    } else if constexpr (Bytes == 3) {
        // The word's fourth byte belongs to the next sample (or the slack) and is shifted or masked out.
        v = Little ? loadWord<uint32_t, true>(p) << 8 : loadWord<uint32_t, false>(p) & 0xFFFFFF00u;
    } else {
        v = loadWord<uint32_t, Little>(p);
    }
    return static_cast<int32_t>(v);
}

template <int Bytes, bool Little, bool Unsigned8>
void decodeRun(const uint8_t* __restrict src, int32_t* __restrict dst, int64_t count) {
    int64_t i = 0;
#if defined(__SSE2__)
    // 16-bit little-endian, the common case: interleaving zeros below each sample puts it at the top
    // of its 32-bit value in one step (the compiler's own vectors widen, then shift: a third slower).
    if constexpr (Bytes == 2 && Little && std::endian::native == std::endian::little) {
        const __m128i zero = _mm_setzero_si128();
        for (; i + 8 <= count; i += 8) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 2 * i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi16(zero, x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), _mm_unpackhi_epi16(zero, x));
        }
    }
#endif
    for (; i < count; ++i)
        dst[i] = decodeSample<Bytes, Little, Unsigned8>(src + i * Bytes);
}

// The last sample may end the buffer: no byte behind it is touched.
template <int Bytes, bool Little, bool Unsigned8>
int32_t decodeLast(const uint8_t* p) {
    if constexpr (Bytes == 3) {
        const uint32_t v = Little ? (uint32_t{p[2]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[0]} << 8)
                                  : (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8);
        return static_cast<int32_t>(v);
    } else {
        return decodeSample<Bytes, Little, Unsigned8>(p);
    }
}

// count samples stored (Bytes each) at the end of the values' own memory become the values, in
// place: no copy between the stream and the caller's buffer. Sample i is stored at byte
// (4 - Bytes) * count + Bytes * i and its value goes to byte 4 * i, so a value never lands on a
// sample still to be read; the runs below are cut where that holds for a whole run, so that each
// run may be decoded as vectors.
template <int Bytes, bool Little, bool Unsigned8>
void decodeInPlace(int32_t* values, int64_t count) {
    auto* bytes = reinterpret_cast<uint8_t*>(values);
    if constexpr (Bytes == 4) {
        for (int64_t i = 0; i < count; ++i) {
            uint32_t word;
            std::memcpy(&word, bytes + 4 * i, 4);
            values[i] = decodeSample<4, Little, false>(reinterpret_cast<const uint8_t*>(&word));
        }
    } else {
        const int64_t base = (4 - Bytes) * count;
        int64_t i = 0;
        // Run [i, end) writes below byte 4 * end <= base + Bytes * i, where its own samples begin.
        while (count - i >= 64) {
            const int64_t end = i + (4 - Bytes) * (count - i) / 4;
            decodeRun<Bytes, Little, Unsigned8>(bytes + base + Bytes * i, values + i, end - i);
            i = end;
        }
        for (; i + 1 < count; ++i)
            values[i] = decodeSample<Bytes, Little, Unsigned8>(bytes + base + Bytes * i);
        if (i < count)
            values[i] = decodeLast<Bytes, Little, Unsigned8>(bytes + base + Bytes * i);
    }
}

// frames frames of channels samples each (block bytes apart) into values stride apart.
template <int Bytes, bool Little, bool Unsigned8>
void decodeFrames(const uint8_t* src, int32_t* dst, int64_t frames, int32_t channels, int32_t stride,
                  int32_t block) {
    const int32_t n = stride < channels ? stride : channels;
    for (int64_t k = 0; k < frames; ++k)
        decodeRun<Bytes, Little, Unsigned8>(src + k * block, dst + k * stride, n);
}

struct Decoders {
    void (*in_place)(int32_t* values, int64_t count);
    void (*frames)(const uint8_t* src, int32_t* dst, int64_t frames, int32_t channels, int32_t stride,
                   int32_t block);
};

template <int Bytes, bool Little, bool Unsigned8>
constexpr Decoders kDecoders = {decodeInPlace<Bytes, Little, Unsigned8>,
                                decodeFrames<Bytes, Little, Unsigned8>};

const Decoders& decodersFor(int32_t bytes, LurnexSampleCoding coding) {
    switch (bytes) {
        case 1:
            return coding.unsigned8 ? kDecoders<1, true, true> : kDecoders<1, true, false>;
        case 2:
            return coding.little ? kDecoders<2, true, false> : kDecoders<2, false, false>;
        case 3:
            return coding.little ? kDecoders<3, true, false> : kDecoders<3, false, false>;
        default:
            return coding.little ? kDecoders<4, true, false> : kDecoders<4, false, false>;
    }
}

// Makes the handle's block buffer hold at least size bytes (its content is not kept; zeroed, so that
// the slack the 24-bit decoder touches is never uninitialised memory).
bool reserveBlockBytes(_lurnex_obj* h, int64_t size) {
    if (h->block_bytes_size >= size)
        return true;
    std::free(h->block_bytes);
    h->block_bytes = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(size), 1));
    h->block_bytes_size = h->block_bytes != nullptr ? size : 0;
    return h->block_bytes != nullptr;
}

}  // namespace

int32_t lurnexReadFrames(_lurnex_obj* h, LurnexSampleCoding coding, int32_t* values, int32_t stride,
                         int64_t frames) {
    const int64_t block = h->block_size;
    const int32_t channels = h->num_channels;
    if (frames <= 0)
        return 0;
    if (block <= 0 || stride <= 0)
        return -1;
    const int64_t per_chunk = block < kChunkBytes ? kChunkBytes / block : 1;
    const Decoders& decode = decodersFor((h->bits_per_sample + 7) / 8, coding);
    // Frames that fill their values wholly are read straight into the caller's buffer and decoded
    // there; others go through the handle's block buffer.
    const bool in_place = stride == channels;
    if (!in_place && !reserveBlockBytes(h, (frames < per_chunk ? frames : per_chunk) * block + kSlack))
        return -1;
    while (frames > 0) {
        const int64_t n = frames < per_chunk ? frames : per_chunk;
        const int64_t bytes = n * block;
        uint8_t* stored =
            in_place ? reinterpret_cast<uint8_t*>(values) + 4 * n * channels - bytes : h->block_bytes;
        const int64_t got = DRAVEL_Read(h->stream, stored, bytes);
        if (got < 0)
            return -1;
        if (got < bytes)
            std::memset(stored + got, 0, static_cast<size_t>(bytes - got));
        h->position += bytes;
        if (in_place)
            decode.in_place(values, n * channels);
        else
            decode.frames(stored, values, n, channels, stride, static_cast<int32_t>(block));
        values += n * stride;
        frames -= n;
    }
    return 0;
}
