#include "runtime/codecs/format/VyrKlqHeader.h"

#include "runtime/codecs/format/VyrCrc16.h"
#include "runtime/codecs/format/VyrKlqFormat.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kSignature[4] = {'K', 'L', 'Q', 0};
constexpr char kTagFmt[4] = {'f', 'm', 't', 0};
constexpr char kTagComp[4] = {'c', 'o', 'm', 'p'};
constexpr char kTagShort[4] = {'d', 'e', 'c', 0};
constexpr char kTagAth[4] = {'a', 't', 'h', 0};
constexpr char kTagLoop[4] = {'l', 'o', 'o', 'p'};
constexpr char kTagCiph[4] = {'c', 'i', 'p', 'h'};
constexpr char kTagRva[4] = {'r', 'v', 'a', 0};
constexpr char kTagComm[4] = {'c', 'o', 'm', 'm'};
constexpr char kTagPad[4] = {'p', 'a', 'd', 0};
constexpr int32_t kCompSize = 16;
constexpr int32_t kShortSize = 12;
constexpr int32_t kAthSize = 6;
constexpr int32_t kCiphSize = 6;
constexpr int32_t kRvaSize = 8;
constexpr int32_t kPadTagSize = 4;
constexpr int32_t kCrcSize = 2;
constexpr int32_t kMaxRate = 0x7FFFFF;
constexpr int32_t kMinBlock = 8;
constexpr int32_t kMaxBlock = 0xFFFF;
constexpr uint32_t kOneFloatBits = 0x3F800000;

uint32_t be16(const uint8_t* p) {
    return (uint32_t{p[0]} << 8) | p[1];
}
uint32_t be24(const uint8_t* p) {
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}
uint32_t be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
void put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
void put24(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 16);
    put16(p + 1, v);
}
void put32(uint8_t* p, uint32_t v) {
    put16(p, v >> 16);
    put16(p + 2, v);
}

// Tags compare on the low 7 bits of each byte.
bool tagIs(const uint8_t* p, const char (&tag)[4]) {
    for (int i = 0; i < 4; ++i) {
        if ((p[i] & 0x7F) != static_cast<uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}

// A keyed stream's tags carry bit 7 on every letter; zero bytes stay zero.
void putTag(uint8_t* p, const char (&tag)[4], bool high) {
    for (int i = 0; i < 4; ++i) {
        const auto c = static_cast<uint8_t>(tag[i]);
        p[i] = static_cast<uint8_t>(high && c != 0 ? c | 0x80 : c);
    }
}

}  // namespace

int32_t vyrKlqHeader_Check(const VyrKlqHeaderInfo* h) {
    if (h->channels <= 0 || h->channels < h->track_count) {
        return VYRKLQHEADER_BAD_CHANNELS;
    }
    if (h->sampling_rate < 1 || h->sampling_rate > kMaxRate) {
        return VYRKLQHEADER_BAD_RATE;
    }
    if (h->block_size < kMinBlock || h->block_size > kMaxBlock) {
        return VYRKLQHEADER_BAD_BLOCK;
    }
    if (h->min_resolution < 0 || h->max_resolution >= 32 || h->max_resolution < h->min_resolution) {
        return VYRKLQHEADER_BAD_RESOLUTION;
    }
    if (h->frame_count < 0) {
        return VYRKLQHEADER_BAD_FRAMES;
    }
    if (h->loop_start_frame < 0 || h->loop_end_frame < 0 || h->loop_end_frame < h->loop_start_frame ||
        (h->frame_count > 0 && h->loop_end_frame >= h->frame_count)) {
        return VYRKLQHEADER_BAD_LOOP;
    }
    if (h->cipher_type != VYRKLQ_CIPHER_NONE && h->cipher_type != VYRKLQ_CIPHER_TABLE &&
        h->cipher_type != VYRKLQ_CIPHER_KEYED) {
        return VYRKLQHEADER_BAD_CIPHER;
    }
    // A frame holds 128 bands and 128 scale factors per channel: the coded bands and the high-band group
    // scales after them must fit, or a decoder would index past its channel arrays.
    if (h->total_bands < 0 || h->base_bands < 0 || h->stereo_bands < 0 || h->bands_per_group < 0 ||
        h->total_bands > kVyrKlqBands || h->base_bands + h->stereo_bands > h->total_bands) {
        return VYRKLQHEADER_BAD_BANDS;
    }
    const int32_t groups =
        vyrKlqFormat_GroupCount(h->total_bands, h->base_bands, h->stereo_bands, h->bands_per_group);
    if (h->base_bands + h->stereo_bands + groups > kVyrKlqBands) {
        return VYRKLQHEADER_BAD_BANDS;
    }
    return VYRKLQHEADER_OK;
}

int32_t vyrKlqHeader_Scan(const void* data, size_t size, VyrKlqHeaderInfo* info) {
    *info = {};
    info->loop_end_padding = kVyrKlqSamplesPerFrame;
    info->volume = static_cast<int32_t>(kOneFloatBits);
    const auto* p = static_cast<const uint8_t*>(data);
    if (p == nullptr || size < static_cast<size_t>(kVyrKlqHeaderCompOffset + kShortSize) ||
        !tagIs(p, kSignature) || !tagIs(p + kVyrKlqHeaderFmtOffset, kTagFmt)) {
        return VYRKLQHEADER_NOT_HEADER;
    }
    info->version_major = p[4];
    info->version_minor = p[5];
    const auto header_size = static_cast<int32_t>(be16(p + 6));
    info->header_size = header_size;
    info->channels = p[12];
    info->sampling_rate = static_cast<int32_t>(be24(p + 13));
    info->frame_count = static_cast<int32_t>(be32(p + 16));
    info->encoder_delay = static_cast<int32_t>(be16(p + 20));
    info->end_padding = static_cast<int32_t>(be16(p + 22));

    // Chunks must end before the CRC and inside the bytes given.
    const int32_t end = static_cast<int32_t>(std::min<size_t>(size, static_cast<size_t>(header_size > kCrcSize ? header_size - kCrcSize : 0)));
    const uint8_t* c = p + kVyrKlqHeaderCompOffset;
    int32_t pos;
    if (tagIs(c, kTagComp) && kVyrKlqHeaderCompOffset + kCompSize <= static_cast<int32_t>(size)) {
        info->block_size = static_cast<int32_t>(be16(c + 4));
        info->min_resolution = c[6];
        info->max_resolution = c[7];
        info->track_count = c[8];
        info->channel_config = c[9];
        info->total_bands = c[10];
        info->base_bands = c[11];
        info->stereo_bands = c[12];
        info->bands_per_group = c[13];
        info->ms_flag = c[14];
        pos = kVyrKlqHeaderCompOffset + kCompSize;
    } else if (tagIs(c, kTagShort)) {
        info->block_size = static_cast<int32_t>(be16(c + 4));
        info->min_resolution = c[6];
        info->max_resolution = c[7];
        info->total_bands = c[8] + 1;
        const int32_t base = c[9] + 1;
        info->track_count = c[10] >> 4;
        info->channel_config = c[10] & 0x0F;
        if (c[11] != 0) {
            info->base_bands = base;
            info->stereo_bands = info->total_bands - base;
        } else {
            info->base_bands = info->total_bands;
        }
        pos = kVyrKlqHeaderCompOffset + kShortSize;
    } else {
        return VYRKLQHEADER_NOT_HEADER;
    }
    if (info->track_count == 0) {
        info->track_count = 1;
    }

    auto chunkAt = [&](const char (&tag)[4], int32_t length) {
        return pos + length <= end && tagIs(p + pos, tag);
    };
    if (chunkAt(kTagAth, kAthSize)) {
        pos += kAthSize;
    }
    if (chunkAt(kTagLoop, kVyrKlqLoopChunkSize)) {
        info->loop_start_frame = static_cast<int32_t>(be32(p + pos + 4));
        info->loop_end_frame = static_cast<int32_t>(be32(p + pos + 8));
        info->loop_start_offset = static_cast<int32_t>(be16(p + pos + 12));
        info->loop_end_padding = static_cast<int32_t>(be16(p + pos + 14));
        pos += kVyrKlqLoopChunkSize;
    }
    if (chunkAt(kTagCiph, kCiphSize)) {
        info->cipher_type = static_cast<int32_t>(be16(p + pos + 4));
        pos += kCiphSize;
    }
    if (chunkAt(kTagRva, kRvaSize)) {
        info->volume = static_cast<int32_t>(be32(p + pos + 4));
        pos += kRvaSize;
    }
    if (chunkAt(kTagComm, 5)) {
        const int32_t length = p[pos + 4];
        if (pos + 5 + length <= end) {
            info->comment = reinterpret_cast<const char*>(p + pos + 5);
            info->comment_length = length;
        }
    }
    return VYRKLQHEADER_PARSED;
}

int32_t vyrKlqHeader_Parse(const void* data, size_t size, VyrKlqHeaderInfo* info) {
    *info = {};
    const auto* p = static_cast<const uint8_t*>(data);
    if (p == nullptr || size < 8) {
        return VYRKLQHEADER_NEED_MORE;
    }
    if (!tagIs(p, kSignature)) {
        return VYRKLQHEADER_NOT_HEADER;
    }
    const int32_t version = static_cast<int32_t>(be16(p + 4));
    if (version < kVyrKlqHeaderMinVersion || version > kVyrKlqHeaderMaxVersion) {
        info->version_major = p[4];
        info->version_minor = p[5];
        return VYRKLQHEADER_BAD_VERSION;
    }
    const auto header_size = static_cast<int32_t>(be16(p + 6));
    if (size < static_cast<size_t>(header_size)) {
        info->header_size = header_size;
        return VYRKLQHEADER_NEED_MORE;
    }
    // The fixed part and the short coding chunk must fit before the CRC.
    if (header_size < kVyrKlqHeaderCompOffset + kShortSize + kCrcSize ||
        vyrKlqCrc16(0, p, static_cast<size_t>(header_size)) != 0) {
        return VYRKLQHEADER_NOT_HEADER;
    }
    if (vyrKlqHeader_Scan(p, static_cast<size_t>(header_size), info) != VYRKLQHEADER_PARSED) {
        return VYRKLQHEADER_NOT_HEADER;
    }
    return vyrKlqHeader_Check(info) == VYRKLQHEADER_OK ? VYRKLQHEADER_PARSED : VYRKLQHEADER_NOT_HEADER;
}

bool vyrKlqHeader_HasLoop(const VyrKlqHeaderInfo* h) {
    const int64_t length = (int64_t{h->loop_end_frame} - h->loop_start_frame + 1) * kVyrKlqSamplesPerFrame -
                           h->loop_start_offset - h->loop_end_padding;
    return length > 0;
}

int64_t vyrKlqHeader_NumSamples(const VyrKlqHeaderInfo* h) {
    return int64_t{h->frame_count} * kVyrKlqSamplesPerFrame - h->encoder_delay - h->end_padding;
}

int32_t vyrKlqHeader_Write(const VyrKlqHeaderInfo* h, uint8_t* out, size_t out_size) {
    const int32_t check = vyrKlqHeader_Check(h);
    if (check != VYRKLQHEADER_OK) {
        return check;
    }
    const bool loop = vyrKlqHeader_HasLoop(h);
    const int32_t needed = kVyrKlqHeaderChunksOffset + (loop ? kVyrKlqLoopChunkSize : 0) + kCiphSize +
                           kPadTagSize + kCrcSize;
    if (h->header_size < needed || h->header_size > 0xFFFF || out_size < static_cast<size_t>(h->header_size)) {
        return -1;
    }
    const bool high = h->cipher_type > VYRKLQ_CIPHER_TABLE;
    std::memset(out, 0, static_cast<size_t>(h->header_size));
    putTag(out, kSignature, high);
    out[4] = 3;
    out[5] = 0;
    put16(out + 6, static_cast<uint32_t>(h->header_size));
    putTag(out + 8, kTagFmt, high);
    out[12] = static_cast<uint8_t>(h->channels);
    put24(out + 13, static_cast<uint32_t>(h->sampling_rate));
    put32(out + 16, static_cast<uint32_t>(h->frame_count));
    put16(out + 20, static_cast<uint32_t>(h->encoder_delay));
    put16(out + 22, static_cast<uint32_t>(h->end_padding));
    uint8_t* c = out + kVyrKlqHeaderCompOffset;
    putTag(c, kTagComp, high);
    put16(c + 4, static_cast<uint32_t>(h->block_size));
    c[6] = static_cast<uint8_t>(h->min_resolution);
    c[7] = static_cast<uint8_t>(h->max_resolution);
    c[8] = static_cast<uint8_t>(h->track_count);
    c[9] = static_cast<uint8_t>(h->channel_config);
    c[10] = static_cast<uint8_t>(h->total_bands);
    c[11] = static_cast<uint8_t>(h->base_bands);
    c[12] = static_cast<uint8_t>(h->stereo_bands);
    c[13] = static_cast<uint8_t>(h->bands_per_group);
    c[14] = static_cast<uint8_t>(h->ms_flag != 0 && h->stereo_bands != 0 ? 1 : 0);
    uint8_t* q = out + kVyrKlqHeaderChunksOffset;
    if (loop) {
        putTag(q, kTagLoop, high);
        put32(q + 4, static_cast<uint32_t>(h->loop_start_frame));
        put32(q + 8, static_cast<uint32_t>(h->loop_end_frame));
        put16(q + 12, static_cast<uint32_t>(h->loop_start_offset));
        put16(q + 14, static_cast<uint32_t>(h->loop_end_padding));
        q += kVyrKlqLoopChunkSize;
    }
    putTag(q, kTagCiph, high);
    put16(q + 4, static_cast<uint32_t>(h->cipher_type));
    q += kCiphSize;
    putTag(q, kTagPad, high);
    const auto body = static_cast<size_t>(h->header_size - kCrcSize);
    put16(out + body, vyrKlqCrc16(0, out, body));
    return 0;
}
