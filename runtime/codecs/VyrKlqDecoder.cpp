#include "runtime/codecs/VyrKlqDecoder.h"

#include "runtime/codecs/format/VyrBitReader.h"
#include "runtime/codecs/format/VyrCrc16.h"
#include "runtime/codecs/format/VyrKlqCodes.h"
#include "runtime/codecs/format/VyrKlqFormat.h"
#include "runtime/codecs/format/VyrKlqTransform.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

namespace {

constexpr int32_t kN = kVyrKlqBands;
constexpr size_t kFullChannelWork = 3040;
constexpr size_t kSpectrumChannelWork = 1464;
constexpr size_t kFrameWorkPerChannel = 512;
constexpr size_t kBaseWork = 296;
constexpr size_t kFrameMinimumExtra = 96;
constexpr int64_t kUnlimited = INT64_MAX;
constexpr float kSqrtHalf = 0.70710677f;
constexpr int32_t kStateNone = 0;
constexpr int32_t kStateSide = 1;     // frame mapped, side information not read
constexpr int32_t kStateFirst = 2;    // 2..9: subframe (state - 2) is next
constexpr int32_t kStateLast = 9;
constexpr int32_t kStateDone = 11;
constexpr int64_t kPassOver = 1153;   // skips this long pass a subframe over without its transform work
constexpr int64_t kOverlapRun = 257;  // skips shorter than this decode with the transform
constexpr char kSignatureLetter = 'K';

struct Channel {
    float value[kN];
    float gain[kN];
    uint8_t scale[kN];
    uint8_t resolution[kN];
    uint8_t list[kN];  // zero-resolution coefficients from the front, coded ones from the back
    uint8_t intensity[kVyrKlqSubframes];
    int32_t zero_count;
    int32_t coded_count;
    int32_t coded;
    uint8_t type;
};
static_assert(sizeof(Channel) + 16 <= kSpectrumChannelWork);
static_assert(sizeof(Channel) + kN * sizeof(float) + 16 <= kFullChannelWork);

std::atomic<int32_t> g_users{0};

const uint8_t* type1Table() {
    static const struct Table {
        uint8_t d[256];
        Table() { vyrKlqFormat_BuildType1DecodeTable(d); }
    } table;
    return table.d;
}

uintptr_t alignUp(uintptr_t p, uintptr_t a) {
    return (p + a - 1) & ~(a - 1);
}

// The two pieces of a ring buffer seen as one byte range.
struct Pieces {
    const uint8_t* a;
    size_t na;
    const uint8_t* b;
    size_t nb;
    size_t size() const { return na + nb; }
    uint8_t at(size_t i) const { return i < na ? a[i] : b[i - na]; }
    void copy(uint8_t* out, size_t n) const {
        const size_t first = std::min(n, na);
        std::memcpy(out, a, first);
        if (n > first) {
            std::memcpy(out + first, b, n - first);
        }
    }
};

Pieces piecesOf(const void* d1, size_t s1, const void* d2, size_t s2) {
    Pieces p{static_cast<const uint8_t*>(d1), d1 != nullptr ? s1 : 0, static_cast<const uint8_t*>(d2),
             d2 != nullptr ? s2 : 0};
    if (p.na == 0) {
        p.a = p.b;
        p.na = p.nb;
        p.b = nullptr;
        p.nb = 0;
    }
    return p;
}

}  // namespace

struct VyrKlqDecoder {
    int32_t max_channels;
    bool has_transform;
    bool header_taken;
    VyrKlqHeaderInfo header;
    int32_t groups;
    Channel* channel;
    float (*saved)[kN];  // per channel: the windowed second half of the previous subframe
    uint8_t* frame;
    size_t frame_capacity;
    size_t frame_length;
    size_t bit_position;
    int32_t state;
    uint32_t noise_state;
    int64_t skip;
    int64_t left;
    const uint8_t* table;  // null: no mapping (cipher type 0)
    int32_t noise_level;
    int32_t boundary;
};
static_assert(sizeof(VyrKlqDecoder) + 8 <= kBaseWork);

namespace {

void clearOverlap(VyrKlqDecoder* d) {
    if (d->has_transform) {
        std::memset(d->saved, 0, sizeof(float) * kN * static_cast<size_t>(d->max_channels));
    }
}

size_t skipTo(const Pieces& p, uint8_t wanted, uint8_t mask) {
    for (size_t i = 1; i < p.size(); ++i) {
        if ((p.at(i) & mask) == wanted) {
            return i;
        }
    }
    return std::max<size_t>(p.size(), 1);
}

void readSideInformation(VyrKlqDecoder* d) {
    const VyrKlqHeaderInfo& h = d->header;
    VyrBitReader r(d->frame, d->frame_length - 2, d->bit_position);
    d->noise_level = static_cast<int32_t>(r.Read(kVyrKlqNoiseLevelBits));
    d->boundary = static_cast<int32_t>(r.Read(kVyrKlqBoundaryBits));
    const bool v3 = h.version_major >= 3;
    for (int32_t c = 0; c < h.channels; ++c) {
        Channel& ch = d->channel[c];
        const bool secondary = ch.type == VYRKLQ_CHANNEL_SECONDARY;
        const int32_t hfr = !secondary ? d->groups : 0;
        uint8_t values[kN];
        const int32_t count = ch.coded + (v3 ? hfr : 0);
        vyrKlqCodes_ReadScaleBlock(r, values, count);
        std::memset(ch.scale, 0, sizeof ch.scale);
        std::memcpy(ch.scale, values, static_cast<size_t>(ch.coded));
        if (v3) {
            for (int32_t g = 0; g < hfr; ++g) {
                ch.scale[kN - hfr + g] = values[ch.coded + g];
            }
        }
        if (secondary) {
            if (v3) {
                vyrKlqCodes_ReadIntensityBlock(r, ch.intensity);
            } else if (r.Peek(kVyrKlqIntensityBits) == kVyrKlqIntensityAllCenter) {
                ch.intensity[0] = kVyrKlqIntensityAllCenter;  // the others keep the previous frame's
            } else {
                for (uint8_t& v : ch.intensity) {
                    v = static_cast<uint8_t>(r.Read(kVyrKlqIntensityBits));
                }
            }
        } else if (!v3) {
            for (int32_t g = 0; g < hfr; ++g) {
                ch.scale[kN - hfr + g] = static_cast<uint8_t>(r.Read(kVyrKlqScaleBits));
            }
        }
    }
    for (int32_t c = 0; c < h.channels; ++c) {
        Channel& ch = d->channel[c];
        ch.zero_count = 0;
        ch.coded_count = 0;
        for (int32_t j = 0; j < kN; ++j) {
            const int32_t s = ch.scale[j];
            int32_t res = 0;
            if (j < ch.coded && s > 0) {
                const int32_t position = ((d->noise_level * 256 + j - d->boundary) >> 8) - ((5 * s) >> 1) + 1;
                res = std::clamp(vyrKlqFormat_ResolutionAt(position), h.min_resolution, h.max_resolution);
                if (res == 0) {
                    ch.list[ch.zero_count++] = static_cast<uint8_t>(j);
                } else {
                    ch.list[kN - 1 - ch.coded_count++] = static_cast<uint8_t>(j);
                }
            }
            ch.resolution[j] = static_cast<uint8_t>(res);
            ch.gain[j] = kVyrKlqScaleStep[s] * kVyrKlqLevelStep[res];
        }
    }
    if (r.position <= (d->frame_length - 2) * 8) {
        d->bit_position = r.position;
    } else {
        d->bit_position = (d->frame_length - 2) * 8;
    }
}

// Reads the subframe's quantised values into each channel's spectrum.
void readValues(VyrKlqDecoder* d) {
    VyrBitCache r(d->frame, d->frame_length - 2, d->bit_position);
    for (int32_t c = 0; c < d->header.channels; ++c) {
        Channel& ch = d->channel[c];
        for (int32_t j = 0; j < ch.coded; ++j) {
            const int32_t res = ch.resolution[j];
            ch.value[j] = res == 0 ? 0.0f : static_cast<float>(vyrKlqCodes_ReadValue(r, res)) * ch.gain[j];
        }
        std::fill(ch.value + ch.coded, ch.value + kN, 0.0f);
    }
    d->bit_position = std::min(r.position, (d->frame_length - 2) * 8);
}

float ratio(int32_t k) {
    return k <= 0 || k >= 128 ? 0.0f : kVyrKlqRatioStep[k];
}

// Noise fill, high-band reconstruction, intensity and mid/side: the spectrum of every channel complete.
void reconstruct(VyrKlqDecoder* d, int32_t subframe) {
    const VyrKlqHeaderInfo& h = d->header;
    const int32_t channels = h.channels;
    if (h.min_resolution == 0) {
        for (int32_t c = 0; c < channels; ++c) {
            if ((h.channel_config & 0x80) != 0 && c > 0) {
                break;
            }
            Channel& ch = d->channel[c];
            if ((h.ms_flag != 0 && ch.type != VYRKLQ_CHANNEL_PRIMARY) || ch.coded_count == 0) {
                continue;
            }
            const uint8_t* coded = ch.list + (kN - ch.coded_count);
            for (int32_t n = 0; n < ch.zero_count; ++n) {
                const int32_t p = ch.list[n];
                d->noise_state = d->noise_state * 214013u + 2531011u;
                const uint32_t r = (d->noise_state >> 16) & 0x7FFF;
                const int32_t source = coded[(r * static_cast<uint32_t>(ch.coded_count)) >> 15];
                ch.value[p] = ratio(ch.scale[p] - ch.scale[source] + 62) * ch.value[source];
            }
        }
    }
    if (h.bands_per_group > 0 && d->groups > 0) {
        const int32_t first = h.base_bands + h.stereo_bands;
        for (int32_t c = 0; c < channels; ++c) {
            Channel& ch = d->channel[c];
            if (ch.type == VYRKLQ_CHANNEL_SECONDARY) {
                continue;
            }
            const uint8_t* hfr = ch.scale + (kN - d->groups);
            const int32_t end = vyrKlqFormat_WalkHighBands(
                first, h.total_bands, d->groups, h.bands_per_group, h.version_major,
                [&](int32_t g, int32_t j, int32_t i) { ch.value[j] = ratio(hfr[g] - ch.scale[i] + 63) * ch.value[i]; });
            if (end > 0) {
                ch.value[end - 1] = 0.0f;
            }
        }
    }
    if (h.stereo_bands > 0) {
        for (int32_t c = 0; c + 1 < channels; ++c) {
            if (d->channel[c].type != VYRKLQ_CHANNEL_PRIMARY) {
                continue;
            }
            float* a = d->channel[c].value;
            float* b = d->channel[c + 1].value;
            const int32_t v = d->channel[c + 1].intensity[subframe];
            const float share = v >= 15 ? 0.0f : static_cast<float>(14 - v) / 7.0f;
            for (int32_t j = h.base_bands; j < h.total_bands; ++j) {
                b[j] = a[j] * (2.0f - share);
                a[j] = a[j] * share;
            }
        }
    }
    if (h.ms_flag != 0) {
        for (int32_t c = 0; c + 1 < channels; ++c) {
            if (d->channel[c].type != VYRKLQ_CHANNEL_PRIMARY) {
                continue;
            }
            float* a = d->channel[c].value;
            float* b = d->channel[c + 1].value;
            for (int32_t j = 0; j < h.base_bands; ++j) {
                const float x = a[j], y = b[j];
                a[j] = (x + y) * kSqrtHalf;
                b[j] = (x - y) * kSqrtHalf;
            }
        }
    }
}

void advance(VyrKlqDecoder* d) {
    d->state = d->state >= kStateLast ? kStateDone : d->state + 1;
}

// Reads the side information at a frame's first subframe; true when the subframe's values can be read.
void prepareSubframe(VyrKlqDecoder* d) {
    if (d->state == kStateSide) {
        readSideInformation(d);
        d->state = kStateFirst;
    }
}

// Decodes the next subframe; with outputs also runs the inverse transform into them.
void decodeSubframe(VyrKlqDecoder* d, float* const* outputs, bool transform) {
    prepareSubframe(d);
    const int32_t subframe = d->state - kStateFirst;
    readValues(d);
    reconstruct(d, subframe);
    if (transform && d->has_transform && outputs != nullptr) {
        for (int32_t c = 0; c < d->header.channels; ++c) {
            vyrKlqTransform_Synthesize(d->channel[c].value, d->saved[c], outputs[c]);
        }
    }
    advance(d);
}

// Passes a subframe over: its bits are read (the next subframe starts after them), nothing else.
void passSubframe(VyrKlqDecoder* d) {
    prepareSubframe(d);
    readValues(d);
    advance(d);
}

int32_t give(VyrKlqDecoder* d, float* const* outputs, int32_t* produced) {
    if (d->state == kStateNone || d->state > 10) {
        return VYRKLQDEC_OK;
    }
    if (d->skip == 0 && d->left >= kVyrKlqSubframeSamples) {
        decodeSubframe(d, outputs, true);
        d->left -= kVyrKlqSubframeSamples;
        *produced = kVyrKlqSubframeSamples;
        if (d->left == 0) {
            d->state = kStateDone;
        }
    } else if (d->left <= 0) {
        d->state = kStateDone;
    } else if (d->skip >= kPassOver) {
        passSubframe(d);
        d->skip -= kVyrKlqSubframeSamples;
    } else if (d->skip < kOverlapRun) {
        if (d->skip < kVyrKlqSubframeSamples) {
            // Decode in place, then move the wanted samples down to the start of each output.
            decodeSubframe(d, outputs, true);
            const auto skip = static_cast<int32_t>(d->skip);
            const auto count = static_cast<int32_t>(std::min<int64_t>(d->skip + d->left, kVyrKlqSubframeSamples) - skip);
            if (outputs != nullptr && d->has_transform) {
                for (int32_t c = 0; c < d->header.channels; ++c) {
                    std::memmove(outputs[c], outputs[c] + skip, sizeof(float) * static_cast<size_t>(count));
                }
            }
            *produced = count;
            d->skip = 0;
            d->left -= count;
            if (d->left == 0) {
                d->state = kStateDone;
            }
        } else {
            decodeSubframe(d, outputs, true);
            d->skip -= kVyrKlqSubframeSamples;
        }
    } else {
        decodeSubframe(d, outputs, false);
        d->skip -= kVyrKlqSubframeSamples;
    }
    return VYRKLQDEC_OK;
}

}  // namespace

void vyrKlqDecoder_Initialize() {
    type1Table();
    g_users.fetch_add(1);
}

void vyrKlqDecoder_Finalize() {
    int32_t users = g_users.load();
    while (users > 0 && !g_users.compare_exchange_weak(users, users - 1)) {
    }
}

size_t vyrKlqDecoder_CalculateWorkSize(int32_t channels, int32_t spectrum_only) {
    if (channels < 1) {
        return 0;
    }
    const size_t per = (spectrum_only != 0 ? kSpectrumChannelWork : kFullChannelWork) + kFrameWorkPerChannel;
    return static_cast<size_t>(channels) * per + kBaseWork;
}

int32_t vyrKlqDecoder_Create(int32_t channels, int32_t spectrum_only, void* work, size_t work_size,
                             VyrKlqDecoder** out) {
    if (out == nullptr) {
        return VYRKLQDEC_NULL;
    }
    *out = nullptr;
    if (g_users.load() <= 0) {
        return VYRKLQDEC_NOT_INITIALIZED;
    }
    if (channels < 1 || channels > kVyrKlqMaxChannels) {
        return VYRKLQDEC_ROOM;
    }
    if (work == nullptr || work_size < vyrKlqDecoder_CalculateWorkSize(channels, spectrum_only)) {
        return VYRKLQDEC_WORK;
    }
    const auto start = reinterpret_cast<uintptr_t>(work);
    const uintptr_t end = start + work_size;
    const uintptr_t head = alignUp(start, 8);
    uintptr_t p = alignUp(head + sizeof(VyrKlqDecoder), 16);
    const uintptr_t channel_base = p;
    p += sizeof(Channel) * static_cast<size_t>(channels);
    p = alignUp(p, 16);
    const uintptr_t saved_base = p;
    if (spectrum_only == 0) {
        p += sizeof(float) * kN * static_cast<size_t>(channels);
    }
    const uintptr_t frame_base = p;
    const size_t frame_minimum = kFrameWorkPerChannel * static_cast<size_t>(channels) + kFrameMinimumExtra;
    if (frame_base > end || end - frame_base < frame_minimum) {
        return VYRKLQDEC_OVERRUN;
    }
    std::memset(work, 0, work_size);
    auto* d = new (reinterpret_cast<void*>(head)) VyrKlqDecoder{};
    d->max_channels = channels;
    d->has_transform = spectrum_only == 0;
    d->channel = reinterpret_cast<Channel*>(channel_base);
    for (int32_t c = 0; c < channels; ++c) {
        new (&d->channel[c]) Channel{};
    }
    d->saved = d->has_transform ? reinterpret_cast<float(*)[kN]>(saved_base) : nullptr;
    d->frame = reinterpret_cast<uint8_t*>(frame_base);
    d->frame_capacity = end - frame_base;
    vyrKlqDecoder_Reset(d);
    *out = d;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_Destroy(VyrKlqDecoder* d) {
    if (d == nullptr) {
        return VYRKLQDEC_NULL;
    }
    clearOverlap(d);
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_Reset(VyrKlqDecoder* d) {
    if (d == nullptr) {
        return VYRKLQDEC_NULL;
    }
    clearOverlap(d);
    d->header_taken = false;
    d->header = {};
    d->state = kStateNone;
    d->skip = 0;
    d->left = kUnlimited;
    d->noise_state = 1;
    d->table = nullptr;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_DecodeHeader(VyrKlqDecoder* d, const void* data1, size_t size1, const void* data2,
                                   size_t size2, size_t* consumed) {
    if (d == nullptr || consumed == nullptr) {
        return VYRKLQDEC_NULL;
    }
    *consumed = 0;
    const Pieces pieces = piecesOf(data1, size1, data2, size2);
    if (pieces.na == 0) {
        return VYRKLQDEC_MORE_DATA;
    }
    // Only the first piece is scanned for the next candidate.
    const Pieces first{pieces.a, pieces.na, nullptr, 0};
    if ((pieces.a[0] & 0x7F) != kSignatureLetter) {
        *consumed = skipTo(first, kSignatureLetter, 0x7F);
        return VYRKLQDEC_NOT_FOUND;
    }
    VyrKlqHeaderInfo h{};
    int32_t result = vyrKlqHeader_Parse(pieces.a, std::min(pieces.na, d->frame_capacity), &h);
    if (result == VYRKLQHEADER_NEED_MORE) {
        const size_t n = std::min(pieces.size(), d->frame_capacity);
        pieces.copy(d->frame, n);
        result = vyrKlqHeader_Parse(d->frame, n, &h);
        if (result == VYRKLQHEADER_NEED_MORE) {
            // A header larger than the frame buffer can never be taken by this instance.
            return n == d->frame_capacity ? VYRKLQDEC_LIMITS : VYRKLQDEC_MORE_DATA;
        }
    }
    if (result != VYRKLQHEADER_PARSED) {
        *consumed = skipTo(first, kSignatureLetter, 0x7F);
        return VYRKLQDEC_NOT_FOUND;
    }
    if (h.channels > d->max_channels || static_cast<size_t>(h.block_size) > d->frame_capacity ||
        h.min_resolution < 0 || h.max_resolution > kVyrKlqMaxResolution || h.cipher_type == VYRKLQ_CIPHER_KEYED) {
        return VYRKLQDEC_LIMITS;
    }
    d->header = h;
    d->header.comment = nullptr;  // points into the caller's bytes, which do not stay
    d->groups = vyrKlqFormat_GroupCount(h.total_bands, h.base_bands, h.stereo_bands, h.bands_per_group);
    uint8_t types[kVyrKlqMaxChannels];
    vyrKlqFormat_AssignChannelTypes(h.channels, h.track_count, h.channel_config, h.stereo_bands, types);
    for (int32_t c = 0; c < h.channels; ++c) {
        d->channel[c].type = types[c];
        d->channel[c].coded = vyrKlqFormat_CodedBands(types[c], h.base_bands, h.stereo_bands);
        std::fill(d->channel[c].intensity, d->channel[c].intensity + kVyrKlqSubframes, uint8_t{7});
    }
    d->table = h.cipher_type == VYRKLQ_CIPHER_TABLE ? type1Table() : nullptr;
    d->header_taken = true;
    d->state = kStateNone;
    *consumed = static_cast<size_t>(h.header_size);
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_SetFrame(VyrKlqDecoder* d, const void* data1, size_t size1, const void* data2, size_t size2,
                               size_t* consumed) {
    if (d == nullptr || consumed == nullptr) {
        return VYRKLQDEC_NULL;
    }
    *consumed = 0;
    if (!d->header_taken) {
        return VYRKLQDEC_NO_HEADER;
    }
    const Pieces p = piecesOf(data1, size1, data2, size2);
    const size_t total = p.size();
    if (total == 0) {
        return VYRKLQDEC_MORE_DATA;
    }
    if (p.at(0) != 0xFF) {
        *consumed = skipTo(p, 0xFF, 0xFF);
        return VYRKLQDEC_NOT_FOUND;
    }
    if (total < 2) {
        return VYRKLQDEC_MORE_DATA;
    }
    const auto block = static_cast<size_t>(d->header.block_size);
    size_t length = block;
    size_t start_bit = 16;
    const uint8_t second = p.at(1);
    if (second == 0xFE) {
        if (total < 4) {
            return VYRKLQDEC_MORE_DATA;
        }
        length = (size_t{p.at(2)} << 8) | p.at(3);
        start_bit = 32;
        // Shorter than the smallest block could never advance the caller.
        if (length > block || length < 8) {
            *consumed = skipTo(p, 0xFF, 0xFF);
            return VYRKLQDEC_NOT_FOUND;
        }
    } else if (second != 0xFF) {
        *consumed = skipTo(p, 0xFF, 0xFF);
        return VYRKLQDEC_NOT_FOUND;
    }
    if (total < 8 || total < length) {
        return VYRKLQDEC_MORE_DATA;
    }
    p.copy(d->frame, length);
    if (vyrKlqCrc16(0, d->frame, length) != 0) {
        *consumed = skipTo(p, 0xFF, 0xFF);
        return VYRKLQDEC_CRC;
    }
    if (d->table != nullptr) {
        for (size_t i = 0; i < length; ++i) {
            d->frame[i] = d->table[d->frame[i]];
        }
    }
    d->frame_length = length;
    d->bit_position = start_bit;
    d->state = kStateSide;
    *consumed = length;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_DecodeFloat(VyrKlqDecoder* d, float* const* outputs, int32_t count, int32_t room,
                                  int32_t* produced) {
    if (d == nullptr || outputs == nullptr || produced == nullptr) {
        return VYRKLQDEC_NULL;
    }
    *produced = 0;
    if (!d->header_taken) {
        return VYRKLQDEC_NO_HEADER;
    }
    if (count < d->header.channels || room < kVyrKlqSubframeSamples) {
        return VYRKLQDEC_ROOM;
    }
    for (int32_t c = 0; c < d->header.channels; ++c) {
        if (outputs[c] == nullptr) {
            return VYRKLQDEC_NULL;
        }
    }
    return give(d, outputs, produced);
}

int32_t vyrKlqDecoder_DecodeInt(VyrKlqDecoder* d, int32_t* const* outputs, int32_t count, int32_t room,
                                int32_t* produced) {
    if (outputs == nullptr) {
        return VYRKLQDEC_NULL;
    }
    float* floats[kVyrKlqMaxChannels];
    const int32_t n = std::min(count, kVyrKlqMaxChannels);
    for (int32_t c = 0; c < n; ++c) {
        floats[c] = reinterpret_cast<float*>(outputs[c]);
    }
    const int32_t result = vyrKlqDecoder_DecodeFloat(d, floats, count, room, produced);
    if (result == VYRKLQDEC_OK) {
        for (int32_t c = 0; c < d->header.channels; ++c) {
            for (int32_t i = 0; i < *produced; ++i) {
                float f;
                std::memcpy(&f, &outputs[c][i], sizeof f);
                const double scaled = static_cast<double>(f) * 32768.0;
                outputs[c][i] = static_cast<int32_t>(std::clamp(scaled, -2147483648.0, 2147483647.0));
            }
        }
    }
    return result;
}

int32_t vyrKlqDecoder_DecodeSpectrum(VyrKlqDecoder* d, int32_t* produced) {
    if (d == nullptr || produced == nullptr) {
        return VYRKLQDEC_NULL;
    }
    *produced = 0;
    if (!d->header_taken) {
        return VYRKLQDEC_NO_HEADER;
    }
    return give(d, nullptr, produced);
}

int32_t vyrKlqDecoder_GetSpectra(VyrKlqDecoder* d, const float** spectra, int32_t size, int32_t* channels,
                                 int32_t* total_bands) {
    if (d == nullptr || spectra == nullptr || channels == nullptr || total_bands == nullptr) {
        return VYRKLQDEC_NULL;
    }
    if (!d->header_taken) {
        return VYRKLQDEC_NO_HEADER;
    }
    if (size < d->header.channels) {
        return VYRKLQDEC_ROOM;
    }
    for (int32_t c = 0; c < d->header.channels; ++c) {
        spectra[c] = d->channel[c].value;
    }
    *channels = d->header.channels;
    *total_bands = d->header.total_bands;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_SetRange(VyrKlqDecoder* d, int64_t skip, int64_t length) {
    if (d == nullptr || skip < 0 || length < 0) {
        return VYRKLQDEC_NULL;
    }
    d->skip = skip;
    d->left = length;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_IsFrameNeeded(VyrKlqDecoder* d, int32_t* needed) {
    if (d == nullptr || needed == nullptr) {
        return VYRKLQDEC_NULL;
    }
    *needed = d->state == kStateNone || d->state == kStateDone ? 1 : 0;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_IsFinished(VyrKlqDecoder* d, int32_t* finished) {
    if (d == nullptr || finished == nullptr) {
        return VYRKLQDEC_NULL;
    }
    *finished = d->left <= 0 && d->state == kStateDone ? 1 : 0;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_SetKey(VyrKlqDecoder* d, uint32_t, uint32_t) {
    return d == nullptr ? VYRKLQDEC_NULL : VYRKLQDEC_KEY_UNSUPPORTED;
}

#define KLQ_GETTER_PROLOGUE(...)            \
    if (d == nullptr || __VA_ARGS__) {      \
        return VYRKLQDEC_NULL;              \
    }                                       \
    if (!d->header_taken) {                 \
        return VYRKLQDEC_NO_HEADER;         \
    }

int32_t vyrKlqDecoder_GetHeader(VyrKlqDecoder* d, VyrKlqHeaderInfo* header) {
    KLQ_GETTER_PROLOGUE(header == nullptr)
    *header = d->header;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_GetChannels(VyrKlqDecoder* d, int32_t* channels) {
    KLQ_GETTER_PROLOGUE(channels == nullptr)
    *channels = d->header.channels;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_GetSamplingRate(VyrKlqDecoder* d, int32_t* rate) {
    KLQ_GETTER_PROLOGUE(rate == nullptr)
    *rate = d->header.sampling_rate;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_GetBlockSize(VyrKlqDecoder* d, int32_t* block_size) {
    KLQ_GETTER_PROLOGUE(block_size == nullptr)
    *block_size = d->header.block_size;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_GetFrameInfo(VyrKlqDecoder* d, int32_t* frames, int32_t* delay, int32_t* padding) {
    KLQ_GETTER_PROLOGUE(frames == nullptr || delay == nullptr || padding == nullptr)
    *frames = d->header.frame_count;
    *delay = d->header.encoder_delay;
    *padding = d->header.end_padding;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_GetLoopInfo(VyrKlqDecoder* d, int32_t* start_frame, int32_t* start_offset,
                                  int32_t* end_frame, int32_t* end_padding) {
    KLQ_GETTER_PROLOGUE(start_frame == nullptr || start_offset == nullptr || end_frame == nullptr ||
                        end_padding == nullptr)
    *start_frame = d->header.loop_start_frame;
    *start_offset = d->header.loop_start_offset;
    *end_frame = d->header.loop_end_frame;
    *end_padding = d->header.loop_end_padding;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_GetHeaderSize(VyrKlqDecoder* d, int32_t* header_size) {
    KLQ_GETTER_PROLOGUE(header_size == nullptr)
    *header_size = d->header.header_size;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_GetTrackCount(VyrKlqDecoder* d, int32_t* tracks) {
    KLQ_GETTER_PROLOGUE(tracks == nullptr)
    *tracks = d->header.track_count;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_GetChannelConfig(VyrKlqDecoder* d, int32_t* configuration) {
    KLQ_GETTER_PROLOGUE(configuration == nullptr)
    *configuration = d->header.channel_config;
    return VYRKLQDEC_OK;
}

int32_t vyrKlqDecoder_GetVolume(VyrKlqDecoder* d, float* volume) {
    if (d == nullptr || volume == nullptr) {
        return VYRKLQDEC_NULL;
    }
    if (!d->header_taken) {
        *volume = -1.0f;
        return VYRKLQDEC_NO_HEADER;
    }
    const auto bits = static_cast<uint32_t>(d->header.volume);
    std::memcpy(volume, &bits, sizeof *volume);
    return VYRKLQDEC_OK;
}

const char* vyrKlqDecoder_GetVersionString() {
    return "\nKLQ Decoder (Float) Ver.3.10.00 Build:" __DATE__ " " __TIME__ "\n";
}
