#include "runtime/codecs/VyrPcmCodecCore.h"

#include <algorithm>
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWorkMemory.h"

namespace {

constexpr int32_t kMaxAssembledFrame = 1024;  // the larger of the two codecs' assembly sizes
constexpr int32_t kZeroSampleSize = -4;         // AnalyzeHeader's answer to a depth below 8 bits

int32_t clampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

// Bytes per sample and per frame of a walked file; frame 0 when the depth is below 8 bits.
int64_t bytesPerSample(const VyrPcmFileInfo& info) {
    return info.bits / 8;
}

// Whether the decoder can take this file: frames no larger than it assembles across two pieces.
bool frameFits(const VyrPcmCodecTraits* traits, int64_t bytes_per_frame) {
    return bytes_per_frame <= traits->max_frame_bytes;
}

void clearState(VyrPcmCodecState* state) {
    std::memset(state, 0, sizeof *state);
}

int32_t refuse(VyrPcmCodecState* state, const char* text) {
    clearState(state);
    vyrErr_Notify0(VYRERR_LEVEL_ERROR, text);
    return VYRERR_INVALID_PARAMETER;
}

// Step 1 of Decode: find and take a header at the start of the first piece.
int32_t takeHeader(const VyrPcmCodecTraits* traits, VyrPcmCodecState* state, const uint8_t* data1, int32_t size1,
                   int32_t size2, int32_t* consumed) {
    if (data1 == nullptr || size1 <= 0) {
        return 0;
    }
    const auto* letter = static_cast<const uint8_t*>(std::memchr(data1, traits->first_letter, size1));
    const int32_t skip = letter == nullptr ? size1 : static_cast<int32_t>(letter - data1);
    if (skip > 0) {
        *consumed = skip;
        return 0;
    }
    if (size1 <= traits->min_header_bytes) {
        return refuse(state, traits->cannot_analyze);
    }
    VyrPcmFileInfo info;
    if (traits->walk(data1, size1, &info) == 0) {
        return refuse(state, traits->analyze_failed);
    }
    const int32_t sample_format = traits->sample_format(&info);
    if (sample_format == 0) {
        return refuse(state, traits->format_refused);
    }
    const int64_t frame = bytesPerSample(info) * info.channels;
    // A frame of zero bytes would leave nothing to count frames by, and a frame larger than the
    // assembly buffer could not be put together across two pieces.
    if (frame == 0 || !frameFits(traits, frame)) {
        return refuse(state, traits->not_supported);
    }
    if (info.data_offset > int64_t{size1} + std::max(size2, 0)) {
        return refuse(state, traits->skip_failed);
    }
    state->channels = static_cast<int32_t>(info.channels);
    state->bits = static_cast<int32_t>(info.bits);
    state->bytes_per_frame = static_cast<int32_t>(frame);
    state->frames_left = static_cast<uint32_t>(info.data_size / frame);
    state->bytes_after_data = static_cast<uint32_t>(
        std::clamp<int64_t>(info.total_size - info.data_size - info.data_offset, 0, UINT32_MAX));
    state->loop_flag = info.loop_length > 0 ? 1 : 0;
    state->sample_format = sample_format;
    *consumed = static_cast<int32_t>(info.data_offset);
    return 0;
}

inline int32_t readS16(const uint8_t* p, bool big_endian) {
    return static_cast<int16_t>(big_endian ? vyrPcm_Be16(p) : vyrPcm_Le16(p));
}

inline int32_t readS24High(const uint8_t* p, bool big_endian) {
    const uint32_t v = big_endian ? (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8)
                                  : (uint32_t{p[2]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[0]} << 8);
    return static_cast<int32_t>(v);
}

inline int32_t readS32(const uint8_t* p, bool big_endian) {
    return static_cast<int32_t>(big_endian ? vyrPcm_Be32(p) : vyrPcm_Le32(p));
}

// One loop per channel and sample size, so that the inner loop carries no switch.
template <int32_t Bytes, typename Read>
void convertChannels(const uint8_t* src, int32_t channels, int32_t frames, float* const* outputs, Read read) {
    const int32_t stride = channels * Bytes;
    for (int32_t c = 0; c < channels; ++c) {
        float* out = outputs[c];
        if (out == nullptr) {
            continue;
        }
        const uint8_t* p = src + c * Bytes;
        for (int32_t k = 0; k < frames; ++k, p += stride) {
            out[k] = read(p);
        }
    }
}

}  // namespace

int32_t vyrPcmCodec_Convert(const VyrPcmCodecTraits* traits, int32_t sample_format, const uint8_t* src,
                            int32_t channels, int32_t bytes_per_sample, int32_t frames, float* const* outputs) {
    constexpr float k7 = 1.0f / 128.0f;
    constexpr float k15 = 1.0f / 32768.0f;
    constexpr float k31 = 1.0f / 2147483648.0f;
    const bool be = traits->big_endian;
    switch (bytes_per_sample) {
        case 1:
            if (traits->unsigned_8bit) {
                convertChannels<1>(src, channels, frames, outputs,
                                   [](const uint8_t* p) { return static_cast<float>(int32_t{p[0]} - 128) * k7; });
            } else {
                convertChannels<1>(src, channels, frames, outputs,
                                   [](const uint8_t* p) { return static_cast<float>(int8_t(p[0])) * k7; });
            }
            return 0;
        case 2:
            convertChannels<2>(src, channels, frames, outputs,
                               [be](const uint8_t* p) { return static_cast<float>(readS16(p, be)) * k15; });
            return 0;
        case 3:
            convertChannels<3>(src, channels, frames, outputs,
                               [be](const uint8_t* p) { return static_cast<float>(readS24High(p, be)) * k31; });
            return 0;
        case 4:
            if (sample_format == VYRPCM_SAMPLE_FLOAT) {
                convertChannels<4>(src, channels, frames, outputs, [be](const uint8_t* p) {
                    const uint32_t bits = be ? vyrPcm_Be32(p) : vyrPcm_Le32(p);
                    float value;
                    std::memcpy(&value, &bits, sizeof value);
                    return value;
                });
            } else {
                convertChannels<4>(src, channels, frames, outputs,
                                   [be](const uint8_t* p) { return static_cast<float>(readS32(p, be)) * k31; });
            }
            return 0;
        default:
            return VYRERR_SOME_ERROR;
    }
}

void vyrPcmFileInfo_FinishLoop(VyrPcmFileInfo* info, int64_t bytes_per_frame) {
    if (info->loop_length <= 0 || bytes_per_frame <= 0 || info->loop_start < 0) {
        info->loop_start = 0;
        info->loop_length = 0;
        return;
    }
    // A loop that reaches past the data would send the player to read past the waveform.
    const int64_t frames = info->data_size / bytes_per_frame;
    const int64_t end = std::min(info->loop_start + info->loop_length, frames);
    if (end <= info->loop_start) {
        info->loop_start = 0;
        info->loop_length = 0;
        return;
    }
    info->loop_length = end - info->loop_start;
    info->loop_start_byte = info->loop_start * bytes_per_frame + info->data_offset;
    info->loop_byte_length = info->loop_length * bytes_per_frame;
}

int32_t vyrPcmCodec_WalkChunks(const VyrPcmChunkLayout* layout, const uint8_t* data, int64_t size,
                               VyrPcmFileInfo* info) {
    *info = {};
    int64_t pos = 0;
    for (;;) {
        pos = (pos + 1) & ~int64_t{1};
        if (size - pos < 8) {
            return 1;
        }
        const uint8_t* tag = data + pos;
        const uint32_t chunk = layout->big_endian ? vyrPcm_Be32(tag + 4) : vyrPcm_Le32(tag + 4);
        const int64_t body = pos + 8;
        if (std::memcmp(tag, layout->container, 4) == 0) {
            if (size - body < 4 || std::memcmp(data + body, layout->form, 4) != 0) {
                return 0;
            }
            info->total_size = int64_t{chunk} + 8;
            // Whatever follows the container (a next file in the same stream) is not this file's.
            size = std::min(size, pos + info->total_size);
            pos = body + 4;
            continue;
        }
        if (std::memcmp(tag, layout->sound, 4) == 0) {
            const int32_t next = layout->sound_chunk(data, size, body, chunk, info);
            if (next <= 0) {
                return next == 0 ? 1 : 0;
            }
        } else if (body + chunk > size) {
            return 1;
        } else {
            layout->other_chunk(tag, data + body, chunk, info);
        }
        pos = body + chunk;
    }
}

void vyrPcmFileInfo_HoldDataToContainer(VyrPcmFileInfo* info) {
    if (info->total_size > 0) {
        info->data_size = std::clamp<int64_t>(info->total_size - info->data_offset, 0, info->data_size);
    }
}

int32_t vyrPcmCodec_AnalyzeHeader(const VyrPcmCodecTraits* traits, const void* data, int32_t data_size,
                                  VyrVeskCodecFormat* format, int32_t* header_size) {
    if (data == nullptr || data_size <= 0 || format == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    VyrPcmFileInfo info;
    if (traits->walk(static_cast<const uint8_t*>(data), data_size, &info) == 0) {
        return VYRERR_INVALID_PARAMETER;
    }
    const int64_t bytes = bytesPerSample(info);
    if (bytes == 0) {
        return kZeroSampleSize;
    }
    const int64_t frame = bytes * info.channels;
    if (!frameFits(traits, frame)) {
        return VYRERR_INVALID_PARAMETER;
    }
    format->format = traits->format_kind;
    format->numChannels = static_cast<int32_t>(info.channels);
    format->samplingRate = clampToInt32(info.sampling_rate);
    format->numSamples = clampToInt32(info.data_size / frame);
    format->headerSize = clampToInt32(info.data_offset);
    format->dataOffset = format->headerSize;
    format->dataRate = clampToInt32(int64_t{info.sampling_rate} * frame);
    format->blockSize = static_cast<int32_t>(frame);
    format->samplesPerBlock = 1;
    format->seekGranularity = 1;
    format->dataRequestable = 1;
    if (info.loop_length > 0) {
        format->loopFlag = -1;
        format->loopStartSample = clampToInt32(info.loop_start);
        format->loopEndSample = clampToInt32(info.loop_start + info.loop_length);
        format->loopStartOffset = clampToInt32(info.loop_start_byte);
        format->loopEndOffset = clampToInt32(info.loop_start_byte + info.loop_byte_length);
    }
    if (header_size != nullptr) {
        *header_size = format->headerSize;
    }
    return 0;
}

int32_t vyrPcmCodec_Create(void* work, int32_t work_size, VyrVeskCodecHn* codec) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(work);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    if (work == nullptr || codec == nullptr ||
        static_cast<int64_t>(aligned - start) + static_cast<int64_t>(sizeof(VyrPcmCodecState)) > work_size) {
        return VYRERR_INVALID_PARAMETER;
    }
    auto* state = reinterpret_cast<VyrPcmCodecState*>(aligned);
    clearState(state);
    *codec = state;
    return 0;
}

int32_t vyrPcmCodec_Decode(const VyrPcmCodecTraits* traits, VyrPcmCodecState* state, const uint8_t* data1,
                           int32_t size1, const uint8_t* data2, int32_t size2, float* const* outputs,
                           int32_t max_samples, int32_t* consumed, int32_t* produced) {
    if (state == nullptr || consumed == nullptr || produced == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    *consumed = 0;
    *produced = 0;
    if (data1 == nullptr) {
        size1 = 0;
    }
    if (data2 == nullptr || size2 < 0) {
        size2 = 0;
    }
    if (state->channels == 0) {
        return takeHeader(traits, state, data1, size1, size2, consumed);
    }
    const int64_t frames_to_go = int64_t{state->frames_left} - state->start_sample;
    if (frames_to_go <= 0) {
        // The data is over: take the bytes after it, then be ready for a following file's header.
        const int64_t given = int64_t{std::max(size1, 0)} + size2;
        const auto take = static_cast<uint32_t>(std::min<int64_t>(state->bytes_after_data, given));
        state->bytes_after_data -= take;
        *consumed = static_cast<int32_t>(take);
        if (state->bytes_after_data == 0) {
            clearState(state);
        }
        return 0;
    }
    if (outputs == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    const int32_t frame = state->bytes_per_frame;
    const uint8_t* src = data1;
    int64_t available = std::max(size1, 0);
    // A frame split between the two pieces is put together here; the header step refused frames
    // larger than the codec's assembly size.
    alignas(8) uint8_t assembled[kMaxAssembledFrame];
    if (available < frame && available + size2 >= frame && frame <= traits->max_frame_bytes) {
        std::memcpy(assembled, data1, static_cast<size_t>(available));
        std::memcpy(assembled + available, data2, static_cast<size_t>(frame - available));
        src = assembled;
        available = frame;
    }
    const int64_t n = std::min({available / frame, int64_t{std::max(max_samples, 0)}, frames_to_go});
    if (n <= 0) {
        return 0;
    }
    const int32_t bytes_per_sample = state->bits / 8;
    if (vyrPcmCodec_Convert(traits, state->sample_format, src, state->channels, bytes_per_sample,
                            static_cast<int32_t>(n), outputs) != 0) {
        return refuse(state, traits->not_supported);
    }
    if (state->loop_flag == 0) {
        state->frames_left -= static_cast<uint32_t>(n);
    }
    *consumed = static_cast<int32_t>(n * frame);
    *produced = static_cast<int32_t>(n);
    return 0;
}

int32_t vyrPcmCodec_Destroy(VyrVeskCodecHn) {
    return 0;
}

int32_t vyrPcmCodec_SetStartSample(VyrVeskCodecHn codec, int32_t sample) {
    if (codec == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    static_cast<VyrPcmCodecState*>(codec)->start_sample = std::max(sample, 0);
    return 0;
}

int32_t vyrPcmCodec_Reset(VyrVeskCodecHn codec) {
    if (codec == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    clearState(static_cast<VyrPcmCodecState*>(codec));
    return 0;
}

int32_t vyrPcmCodec_SetLoopEnabled(VyrVeskCodecHn codec, int32_t flag) {
    if (codec == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    static_cast<VyrPcmCodecState*>(codec)->loop_flag = flag != 0 ? 1 : 0;
    return 0;
}

int32_t vyrPcmCodec_GiveTable(const VyrVeskCodecInterface* table, const VyrVeskCodecInterface** out) {
    if (out == nullptr) {
        return VYRERR_MEMORY_ALLOCATION;
    }
    *out = table;
    return 0;
}
