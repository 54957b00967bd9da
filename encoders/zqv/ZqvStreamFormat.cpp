// The bytes of a Zqv stream as the encoder writes them: data offset, loop layout, header, end marker.
#include "encoders/zqv/ZqvEncoder.h"

#include <algorithm>
#include <cstring>

namespace {

// Header bytes before the history area and the "(c)VYR" signature that ends the header.
constexpr int32_t kFixedHeaderBytes = 4 + 28;
constexpr int32_t kSignatureBytes = static_cast<int32_t>(sizeof kVyrZqvCopyright);

int32_t channelGrowth(int32_t channels) {
    return 4 * std::max(0, channels - 2);
}

}  // namespace

int32_t vyrZqvEnc_CalcDataOffset(bool loop_present) {
    const int32_t bytes = kFixedHeaderBytes + (loop_present ? kVyrZqvLoopSectionBytes : 0) + kSignatureBytes;
    return (bytes + 3) / 4 * 4 - 4;
}

ZqvLoopLayout vyrZqvEnc_CalcLoopLayout(int32_t channels, int32_t loop_start, int32_t loop_end) {
    const int64_t alignment = channels == 1 ? 64 : 32;
    const int64_t lead_in = (alignment - loop_start % alignment) % alignment;
    const int64_t frame_bytes = int64_t{channels} * kVyrZqvBlockBytes;
    const int64_t start_frame = (lead_in + loop_start) / kVyrZqvSamplesPerBlock;
    // The header grows by zero padding until the loop start frame begins on a 2048-byte boundary.
    const int64_t minimum = vyrZqvEnc_CalcDataOffset(true) + 4 + channelGrowth(channels);
    const int64_t data_start =
        minimum + (kVyrZqvLoopAlignBytes - (minimum + start_frame * frame_bytes) % kVyrZqvLoopAlignBytes) %
                      kVyrZqvLoopAlignBytes;
    const int64_t end_frame = (lead_in + int64_t{loop_end} + kVyrZqvSamplesPerBlock - 1) / kVyrZqvSamplesPerBlock;
    ZqvLoopLayout layout{};
    layout.lead_in = static_cast<int32_t>(lead_in);
    layout.signature_offset = static_cast<int32_t>(data_start - 4 - channelGrowth(channels));
    layout.loop_start_byte = static_cast<int32_t>(data_start + start_frame * frame_bytes);
    layout.loop_end_byte = static_cast<int32_t>(data_start + end_frame * frame_bytes);
    return layout;
}

int32_t vyrZqvEnc_BuildHeader(const ZqvEncoder* e, uint8_t* out, int32_t out_size) {
    const int32_t size = e->signature_offset + 4;
    if (size > out_size || size < vyrZqvFormat_HistoryEnd(e->channel_count) + kSignatureBytes) {
        return 0;
    }
    std::memset(out, 0, static_cast<size_t>(size));
    vyrZqvFormat_Write16(out + VYRZQV_OFFSET_SIGNATURE, kVyrZqvSignatureWord);
    vyrZqvFormat_Write16(out + VYRZQV_OFFSET_DATA_OFFSET, static_cast<uint16_t>(e->signature_offset));
    out[VYRZQV_OFFSET_ENCODING_TYPE] = static_cast<uint8_t>(e->encoding_type);
    out[VYRZQV_OFFSET_BLOCK_SIZE] = static_cast<uint8_t>(e->block_size);
    out[VYRZQV_OFFSET_BITS] = static_cast<uint8_t>(e->bits_per_sample);
    out[VYRZQV_OFFSET_CHANNELS] = static_cast<uint8_t>(e->channel_count);
    vyrZqvFormat_Write32(out + VYRZQV_OFFSET_SAMPLING_RATE, static_cast<uint32_t>(e->sampling_rate));
    vyrZqvFormat_Write32(out + VYRZQV_OFFSET_NUM_SAMPLES, static_cast<uint32_t>(e->header_total_samples));
    vyrZqvFormat_Write16(out + VYRZQV_OFFSET_CUTOFF, e->cutoff);
    out[VYRZQV_OFFSET_VERSION] = kVyrZqvHeaderVersion;
    out[VYRZQV_OFFSET_CIPHER] = static_cast<uint8_t>(e->cipher.cipher_type);
    for (int32_t c = 0; c < e->channel_count; ++c) {
        uint8_t* pair = out + VYRZQV_OFFSET_HISTORIES + 4 * c;
        vyrZqvFormat_Write16(pair, static_cast<uint16_t>(e->first_samples[c][0]));
        vyrZqvFormat_Write16(pair + 2, static_cast<uint16_t>(e->first_samples[c][1]));
    }
    if (e->loop_count == 1) {
        uint8_t* loop = out + vyrZqvFormat_HistoryEnd(e->channel_count);
        if (loop + kVyrZqvLoopSectionBytes > out + size - kSignatureBytes) {
            return 0;
        }
        vyrZqvFormat_Write16(loop + VYRZQV_LOOP_LEAD_IN, static_cast<uint16_t>(e->lead_in));
        vyrZqvFormat_Write16(loop + VYRZQV_LOOP_COUNT, 1);
        vyrZqvFormat_Write16(loop + VYRZQV_LOOP_INDEX, 0);
        vyrZqvFormat_Write16(loop + VYRZQV_LOOP_TYPE, 1);
        vyrZqvFormat_Write32(loop + VYRZQV_LOOP_START_SAMPLE, static_cast<uint32_t>(e->loop_start_sample));
        vyrZqvFormat_Write32(loop + VYRZQV_LOOP_START_BYTE, static_cast<uint32_t>(e->loop_start_byte));
        vyrZqvFormat_Write32(loop + VYRZQV_LOOP_END_SAMPLE, static_cast<uint32_t>(e->loop_end_sample));
        vyrZqvFormat_Write32(loop + VYRZQV_LOOP_END_BYTE, static_cast<uint32_t>(e->loop_end_byte));
    }
    std::memcpy(out + size - kSignatureBytes, kVyrZqvCopyright, kSignatureBytes);
    return size;
}

int32_t vyrZqvEnc_CalcEndMarkerSize(bool loop_present, uint32_t bytes_before) {
    if (!loop_present) {
        return kVyrZqvEndMarkerBytes;
    }
    const uint64_t end = uint64_t{bytes_before} + kVyrZqvEndMarkerBytes;
    const uint64_t padded = (end + kVyrZqvLoopAlignBytes - 1) / kVyrZqvLoopAlignBytes * kVyrZqvLoopAlignBytes;
    return static_cast<int32_t>(padded - bytes_before);
}
