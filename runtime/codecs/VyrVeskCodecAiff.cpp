// The AIFF plug-in: big-endian FORM/AIFF chunks, signed 8-bit samples, integer samples only, the
// sustain loop given by two markers.
#include "runtime/codecs/VyrVeskCodecWave.h"

#include <algorithm>
#include <cstring>

#include "runtime/codecs/VyrPcmCodecCore.h"
#include "runtime/codecs/VyrVeskCodecMessages.h"

namespace {

constexpr char kVersion[] = "AIFF Codec Ver.0.81.00";
constexpr int32_t kWorkSize = 36;

bool tagIs(const uint8_t* p, const char (&tag)[5]) {
    return std::memcmp(p, tag, 4) == 0;
}

// An 80-bit IEEE 754 extended value truncated to an integer; 0 for negative, tiny or huge values (a
// sampling rate of 0 fails the walk).
uint32_t readExtendedRate(const uint8_t* p) {
    const uint32_t sign_exponent = vyrPcm_Be16(p);
    const uint64_t mantissa = (uint64_t{vyrPcm_Be32(p + 2)} << 32) | vyrPcm_Be32(p + 6);
    const int32_t exponent = static_cast<int32_t>(sign_exponent & 0x7FFF) - 16383;
    if ((sign_exponent & 0x8000) != 0 || exponent < 0 || exponent > 30) {
        return 0;
    }
    return static_cast<uint32_t>(mantissa >> (63 - exponent));
}

// "COMM": channels, frame count, bits, rate.
void readCommon(const uint8_t* body, uint32_t size, VyrPcmFileInfo* info) {
    if (size < 18) {
        return;
    }
    info->channels = vyrPcm_Be16(body);
    info->fact_samples = vyrPcm_Be32(body + 2);
    info->bits = vyrPcm_Be16(body + 6);
    info->sampling_rate = readExtendedRate(body + 8);
}

// "INST": the sustain loop's play mode and marker ids.
void readInstrument(const uint8_t* body, uint32_t size, VyrPcmFileInfo* info) {
    if (size < 14) {
        return;
    }
    info->play_mode = static_cast<int16_t>(vyrPcm_Be16(body + 8));
    info->begin_marker = static_cast<int16_t>(vyrPcm_Be16(body + 10));
    info->end_marker = static_cast<int16_t>(vyrPcm_Be16(body + 12));
}

// Finds the sustain loop's two markers in the kept "MARK" body: 1 when both are there with begin <
// end, else 0.
int32_t readLoopMarkers(VyrPcmFileInfo* info) {
    const uint8_t* p = info->marker_data;
    const int64_t size = info->marker_size;
    if (p == nullptr || size < 2) {
        return 0;
    }
    const uint32_t count = vyrPcm_Be16(p);
    int64_t pos = 2;
    int64_t begin = -1;
    int64_t end = -1;
    for (uint32_t i = 0; i < count && size - pos >= 8; ++i) {
        const int32_t id = static_cast<int16_t>(vyrPcm_Be16(p + pos));
        const int64_t position = vyrPcm_Be32(p + pos + 2);
        if (id == info->begin_marker) {
            begin = position;
        }
        if (id == info->end_marker) {
            end = position;
        }
        const int64_t entry = 2 + 4 + 1 + p[pos + 6];
        pos += (entry + 1) & ~int64_t{1};
    }
    if (begin < 0 || end < 0 || begin >= end) {
        return 0;
    }
    info->loop_start = begin;
    info->loop_length = end - begin;
    return 1;
}

// "SSND": the 32-bit offset to the first sample must leave the chunk's own 8 bytes of offset and block
// size.
int32_t soundChunk(const uint8_t* data, int64_t size, int64_t body, uint32_t chunk, VyrPcmFileInfo* info) {
    if (size - body < 4) {
        return 0;
    }
    const int64_t offset = vyrPcm_Be32(data + body);
    if (offset + 8 > chunk) {
        return -1;
    }
    info->data_offset = body + 8 + offset;
    info->data_size = chunk - offset - 8;
    return 1;
}

void otherChunk(const uint8_t* tag, const uint8_t* body, uint32_t chunk, VyrPcmFileInfo* info) {
    if (tagIs(tag, "COMM")) {
        readCommon(body, chunk, info);
    } else if (tagIs(tag, "MARK")) {
        info->marker_data = body;
        info->marker_size = chunk;
    } else if (tagIs(tag, "INST")) {
        readInstrument(body, chunk, info);
    }
}

constexpr VyrPcmChunkLayout kLayout = {"FORM", "AIFF", "SSND", true, soundChunk, otherChunk};

int32_t walk(const uint8_t* data, int64_t size, VyrPcmFileInfo* info) {
    if (vyrPcmCodec_WalkChunks(&kLayout, data, size, info) == 0) {
        return 0;
    }
    if (info->sampling_rate == 0 || info->channels == 0) {
        return 0;
    }
    if (info->play_mode != 0 && readLoopMarkers(info) == 0) {
        return 0;
    }
    vyrPcmFileInfo_HoldDataToContainer(info);
    vyrPcmFileInfo_FinishLoop(info, int64_t{info->channels} * (info->bits / 8));
    return 1;
}

int32_t sampleFormat(const VyrPcmFileInfo*) {
    return VYRPCM_SAMPLE_INTEGER;
}

constexpr VyrPcmCodecTraits kTraits = {
    kVersion,
    kWorkSize,
    VYRVESK_CODEC_FORMAT_AIFF,
    'F',
    53,
    64,
    true,
    false,
    walk,
    sampleFormat,
    VYRMSG_CODEC_AIFF_CANNOT_ANALYZE,
    VYRMSG_CODEC_AIFF_ANALYZE_FAILED,
    VYRMSG_CODEC_AIFF_SKIP_FAILED,
    nullptr,
    VYRMSG_CODEC_AIFF_NOT_SUPPORTED,
};

}  // namespace

int32_t vyrVeskCodecAiff_GetInterface(const VyrVeskCodecInterface** table) {
    return vyrPcmCodec_GiveTable(&VyrPcmCodecTable<kTraits>::kInterface, table);
}
