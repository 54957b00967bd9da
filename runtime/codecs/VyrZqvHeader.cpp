#include "runtime/codecs/VyrZqvHeader.h"

#include "runtime/codecs/VyrVeskCodec.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kMinimumBytes = 16;
constexpr int32_t kMaximumSignatureBytes = 32768;
constexpr int32_t kAinfBytes = 32;  // tag, size, 16 bytes of data, volume and two values

int32_t headerLength(const uint8_t* p) {
    return vyrZqvFormat_Read16(p + VYRZQV_OFFSET_DATA_OFFSET);
}

// The bytes of the header that may be read: those given and those the header says it has.
int32_t readable(const uint8_t* p, int32_t size) {
    return std::min(size, headerLength(p) + 4);
}

int32_t loopBlockOffset(const VyrZqvHeaderInfo* info) {
    return info->version == kVyrZqvHeaderVersion ? vyrZqvFormat_HistoryEnd(info->num_channels) : VYRZQV_OFFSET_LOOP_V3;
}

}  // namespace

void vyrZqvHeader_GetVersion(const uint8_t* p, int32_t size, VyrZqvHeaderInfo* info) {
    if (size >= 20 && headerLength(p) >= 16) {
        info->version = p[VYRZQV_OFFSET_VERSION];
        info->flags = p[VYRZQV_OFFSET_CIPHER];
    }
}

void vyrZqvHeader_GetFormat(const uint8_t* p, int32_t size, VyrZqvHeaderInfo* info) {
    if (size < kMinimumBytes) {
        return;
    }
    info->encoding_type = p[VYRZQV_OFFSET_ENCODING_TYPE];
    info->block_size = p[VYRZQV_OFFSET_BLOCK_SIZE];
    info->bits_per_sample = p[VYRZQV_OFFSET_BITS];
    info->num_channels = p[VYRZQV_OFFSET_CHANNELS];
    info->sampling_rate = static_cast<int32_t>(vyrZqvFormat_Read32(p + VYRZQV_OFFSET_SAMPLING_RATE));
    info->num_samples = static_cast<int32_t>(vyrZqvFormat_Read32(p + VYRZQV_OFFSET_NUM_SAMPLES));
}

void vyrZqvHeader_GetCutoff(const uint8_t* p, int32_t size, VyrZqvHeaderInfo* info) {
    if (size > 17 && headerLength(p) >= 14) {
        info->cutoff = vyrZqvFormat_Read16(p + VYRZQV_OFFSET_CUTOFF);
    }
}

void vyrZqvHeader_GetHistories(const uint8_t* p, int32_t size, VyrZqvHeaderInfo* info) {
    if (info->version != kVyrZqvHeaderVersion || headerLength(p) < 28) {
        return;
    }
    const int32_t limit = readable(p, size);
    for (int32_t c = 0; c < std::min(info->num_channels, kVyrZqvMaxChannels); ++c) {
        const int32_t at = VYRZQV_OFFSET_HISTORIES + 4 * c;
        if (at + 4 > limit) {
            break;
        }
        info->histories[c][0] = static_cast<int16_t>(vyrZqvFormat_Read16(p + at));
        info->histories[c][1] = static_cast<int16_t>(vyrZqvFormat_Read16(p + at + 2));
    }
}

int32_t vyrZqvHeader_GetLoop(const uint8_t* p, int32_t size, VyrZqvHeaderInfo* info) {
    const int32_t at = loopBlockOffset(info);
    const int32_t limit = readable(p, size);
    if (at + 4 > limit) {
        return at + kVyrZqvLoopSectionBytes;
    }
    const uint8_t* loop = p + at;
    const int32_t count = vyrZqvFormat_Read16(loop + VYRZQV_LOOP_COUNT);
    if (count == 1 && at + kVyrZqvLoopSectionBytes <= limit) {
        info->loop_count = 1;
        info->loop_alignment = static_cast<int16_t>(vyrZqvFormat_Read16(loop + VYRZQV_LOOP_LEAD_IN));
        info->loop_flag = vyrZqvFormat_Read16(loop + VYRZQV_LOOP_TYPE);
        info->loop_start_sample = static_cast<int32_t>(vyrZqvFormat_Read32(loop + VYRZQV_LOOP_START_SAMPLE));
        info->loop_start_byte = static_cast<int32_t>(vyrZqvFormat_Read32(loop + VYRZQV_LOOP_START_BYTE));
        info->loop_end_sample = static_cast<int32_t>(vyrZqvFormat_Read32(loop + VYRZQV_LOOP_END_SAMPLE));
        info->loop_end_byte = static_cast<int32_t>(vyrZqvFormat_Read32(loop + VYRZQV_LOOP_END_BYTE));
    }
    // Without a loop the chunk follows the loop count.
    return at + (count == 0 ? 4 : kVyrZqvLoopSectionBytes);
}

void vyrZqvHeader_GetAinf(const uint8_t* p, int32_t size, int32_t offset, VyrZqvHeaderInfo* info) {
    if (offset < 0 || offset + kAinfBytes > readable(p, size) || std::memcmp(p + offset, "AINF", 4) != 0) {
        return;
    }
    info->has_ainf = 1;
    info->ainf_volume = static_cast<int16_t>(vyrZqvFormat_Read16(p + offset + 24));
    info->ainf_values[0] = static_cast<int16_t>(vyrZqvFormat_Read16(p + offset + 28));
    info->ainf_values[1] = static_cast<int16_t>(vyrZqvFormat_Read16(p + offset + 30));
}

int32_t vyrZqvHeader_HasSignature(const void* data, int32_t size) {
    if (data == nullptr || size < kMinimumBytes || size > kMaximumSignatureBytes) {
        return 0;
    }
    const auto* p = static_cast<const uint8_t*>(data);
    if (vyrZqvFormat_Read16(p) != kVyrZqvSignatureWord) {
        return 0;
    }
    const int32_t offset = headerLength(p) + 4;
    const auto n = static_cast<int32_t>(sizeof kVyrZqvCopyright);
    return offset >= n && size >= offset && std::memcmp(p + offset - n, kVyrZqvCopyright, n) == 0 ? 1 : 0;
}

int32_t vyrZqvHeader_Parse(const void* data, int32_t size, VyrZqvHeaderInfo* info) {
    VyrZqvHeaderInfo local{};
    VyrZqvHeaderInfo* out = info != nullptr ? info : &local;
    *out = {};
    const auto* p = static_cast<const uint8_t*>(data);
    if (p == nullptr || size < kMinimumBytes || vyrZqvFormat_Read16(p) != kVyrZqvSignatureWord) {
        return 0;
    }
    out->data_offset = headerLength(p) + 4;
    vyrZqvHeader_GetFormat(p, size, out);
    // A stream without channels or rate cannot be decoded; the decoder holds eight channels at most.
    if (out->num_channels < 1 || out->num_channels > kVyrZqvMaxChannels || out->sampling_rate <= 0 ||
        out->num_samples < 0) {
        *out = {};
        return 0;
    }
    vyrZqvHeader_GetVersion(p, size, out);
    vyrZqvHeader_GetCutoff(p, size, out);
    vyrZqvHeader_GetHistories(p, size, out);
    const int32_t ainf = vyrZqvHeader_GetLoop(p, size, out);
    vyrZqvHeader_GetAinf(p, size, ainf, out);
    return out->data_offset;
}

int32_t vyrZqvHeader_DecodeForProbe(const void* data, int64_t size, VyrVeskHeaderInfo* header) {
    VyrZqvHeaderInfo info{};
    const auto bytes = static_cast<int32_t>(std::min<int64_t>(size, INT32_MAX));
    if (vyrZqvHeader_Parse(data, bytes, &info) == 0) {
        return -1;
    }
    header->format = VYRVESK_CODEC_FORMAT_ZQV;
    header->sampling_rate = info.sampling_rate;
    header->num_samples = info.num_samples;
    header->num_channels = info.num_channels;
    header->samples_per_block = kVyrZqvSamplesPerBlock;
    header->block_size = info.num_channels * kVyrZqvBlockBytes;
    header->header_size = info.data_offset;
    if (info.loop_count == 1) {
        header->loop_start = info.loop_start_sample;
        header->loop_end = info.loop_end_sample;
    }
    return 0;
}

void vyrZqvHeader_InstallProbeDecoder() {
    vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_ZQV, vyrZqvHeader_DecodeForProbe);
}
