// The WAVE plug-in: little-endian RIFF chunks, unsigned 8-bit samples, integer or IEEE float samples
// (also through WAVE_FORMAT_EXTENSIBLE), the first "smpl" loop.
#include "runtime/codecs/VyrVeskCodecWave.h"

#include <algorithm>
#include <cstring>

#include "runtime/codecs/VyrPcmCodecCore.h"
#include "runtime/codecs/VyrVeskCodecMessages.h"

namespace {

constexpr char kVersion[] = "WAVE Codec Ver.0.94.00";
constexpr int32_t kWorkSize = 40;
constexpr uint32_t kTagPcm = 1;
constexpr uint32_t kTagFloat = 3;
constexpr uint32_t kTagExtensible = 0xFFFE;

bool tagIs(const uint8_t* p, const char (&tag)[5]) {
    return std::memcmp(p, tag, 4) == 0;
}

// "fmt ": tag, channels, rate, block alignment, bits, and the extensible fields when present.
void readFormat(const uint8_t* body, uint32_t size, VyrPcmFileInfo* info) {
    if (size < 16) {
        return;  // too short to describe anything: the walk's checks then fail
    }
    info->format_tag = vyrPcm_Le16(body);
    info->channels = vyrPcm_Le16(body + 2);
    info->sampling_rate = vyrPcm_Le32(body + 4);
    info->block_align = vyrPcm_Le16(body + 12);
    info->bits = vyrPcm_Le16(body + 14);
    if (info->format_tag == kTagExtensible && size >= 28 && vyrPcm_Le16(body + 16) != 0) {
        info->valid_bits = vyrPcm_Le16(body + 18);
        info->channel_mask = vyrPcm_Le32(body + 20);
        info->sub_format = vyrPcm_Le32(body + 24);
    }
}

// "smpl": the first loop, whose end is its last sample.
void readSampler(const uint8_t* body, uint32_t size, VyrPcmFileInfo* info) {
    if (size < 32 || vyrPcm_Le32(body + 28) == 0 || size < 52) {
        return;
    }
    const int64_t start = vyrPcm_Le32(body + 44);
    const int64_t end = vyrPcm_Le32(body + 48);
    info->loop_start = start;
    info->loop_length = end - start + 1;
}

int32_t dataChunk(const uint8_t*, int64_t, int64_t body, uint32_t chunk, VyrPcmFileInfo* info) {
    info->data_offset = body;
    info->data_size = chunk;
    return 1;
}

void otherChunk(const uint8_t* tag, const uint8_t* body, uint32_t chunk, VyrPcmFileInfo* info) {
    if (tagIs(tag, "fmt ")) {
        readFormat(body, chunk, info);
    } else if (tagIs(tag, "fact")) {
        info->fact_samples = chunk >= 4 ? vyrPcm_Le32(body) : 0;
    } else if (tagIs(tag, "smpl")) {
        readSampler(body, chunk, info);
    }
}

constexpr VyrPcmChunkLayout kLayout = {"RIFF", "WAVE", "data", false, dataChunk, otherChunk};

int32_t walk(const uint8_t* data, int64_t size, VyrPcmFileInfo* info) {
    if (vyrPcmCodec_WalkChunks(&kLayout, data, size, info) == 0) {
        return 0;
    }
    if (info->format_tag == 0 || info->channels == 0 || info->sampling_rate == 0) {
        return 0;
    }
    if (info->format_tag != kTagPcm && info->format_tag != kTagFloat && info->format_tag != kTagExtensible) {
        return 0;
    }
    vyrPcmFileInfo_HoldDataToContainer(info);
    vyrPcmFileInfo_FinishLoop(info, int64_t{info->channels} * (info->bits / 8));
    return 1;
}

int32_t sampleFormat(const VyrPcmFileInfo* info) {
    const uint32_t tag = info->format_tag == kTagExtensible ? info->sub_format : info->format_tag;
    return tag == kTagPcm ? VYRPCM_SAMPLE_INTEGER : tag == kTagFloat ? VYRPCM_SAMPLE_FLOAT : 0;
}

constexpr VyrPcmCodecTraits kTraits = {
    kVersion,
    kWorkSize,
    VYRVESK_CODEC_FORMAT_WAVE,
    'R',
    43,
    1024,
    false,
    true,
    walk,
    sampleFormat,
    VYRMSG_CODEC_WAVE_CANNOT_ANALYZE,
    VYRMSG_CODEC_WAVE_ANALYZE_FAILED,
    VYRMSG_CODEC_WAVE_SKIP_FAILED,
    VYRMSG_CODEC_WAVE_FORMAT_TYPE,
    VYRMSG_CODEC_WAVE_NOT_SUPPORTED,
};

}  // namespace

int32_t vyrVeskCodecWave_GetInterface(const VyrVeskCodecInterface** table) {
    return vyrPcmCodec_GiveTable(&VyrPcmCodecTable<kTraits>::kInterface, table);
}
