#include "runtime/codecs/VyrVeskCodecZqv.h"

#include "runtime/base/VyrErr.h"
#include "runtime/codecs/VyrZqvMessages.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// The key stream every unkeyed stream starts with: state 0, increment 0, so it stays 0 and leaves the
// scale words as they are.
constexpr VyrZqvKeyTriple kBuiltInKey = {0, 1, 0};

std::atomic<uint64_t> g_default_key{0};

enum SavedStep : int32_t { kNothingSaved = 0, kKeySaved = 1, kAllSaved = 2 };

struct ZqvCodec {
    VyrZqvDecoder* decoder;
    uint8_t* frame_buffer;  // one frame assembled from both pieces
    int32_t instance_channels;
    VyrZqvHeaderInfo header;  // num_channels 0: no header taken
    int32_t position;
    int32_t header_bytes_left;
    int32_t loop_enabled;
    uint16_t saved_key_state;
    int32_t saved_step;
    float saved_history[kVyrZqvMaxChannels][2];
    int32_t start_sample;
    int32_t loop_disabled;
    VyrZqvKeyTriple key;
};

constexpr size_t kStateBytes = (sizeof(ZqvCodec) + 15) / 16 * 16;
// State at the 8-aligned work start, the decoder at the next 16-byte boundary, then the frame buffer.
static_assert(8 + kStateBytes + 16 + sizeof(VyrZqvDecoder) <= VYRVESK_CODEC_ZQV_BASE_WORK_SIZE,
              "the Zqv work size holds the plug-in state and the decoder");

uint8_t* alignUp(void* p, uintptr_t alignment) {
    const auto address = reinterpret_cast<uintptr_t>(p);
    return reinterpret_cast<uint8_t*>((address + alignment - 1) / alignment * alignment);
}

bool hasLoop(const VyrZqvHeaderInfo& h) {
    return h.loop_count == 1 && h.loop_end_sample > h.loop_start_sample && h.loop_start_sample >= 0;
}

int32_t getVersionString(const char** version) {
    if (version == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    *version = VYRVESK_CODEC_ZQV_VERSION;
    return 0;
}

int32_t analyzeHeader(const void* data, int32_t size, const void*, const void*, VyrVeskCodecFormat* format,
                      int32_t* header_size) {
    VyrZqvHeaderInfo h{};
    const int32_t offset = vyrZqvHeader_Parse(data, size, &h);
    if (header_size != nullptr) {
        *header_size = offset;
    }
    if (offset == 0) {
        return VYRERR_INVALID_PARAMETER;
    }
    if (format == nullptr) {
        return 0;
    }
    format->format = VYRVESK_CODEC_FORMAT_ZQV;
    format->numChannels = h.num_channels;
    format->samplingRate = h.sampling_rate;
    format->numSamples = h.num_samples;
    format->headerSize = offset;
    format->dataOffset = offset;
    format->dataRequestable = 1;
    const int64_t rate = int64_t{h.num_channels} * h.sampling_rate * 9 / 2;
    format->dataRate = static_cast<int32_t>(std::min<int64_t>(rate, INT32_MAX));
    if (h.loop_count == 1) {
        format->loopFlag = -1;
        format->loopStartOffset = h.loop_start_byte;
        format->loopEndOffset = h.loop_end_byte;
        format->loopStartSample = h.loop_start_sample;
        format->loopEndSample = h.loop_end_sample;
    }
    format->blockSize = h.num_channels * kVyrZqvBlockBytes;
    format->samplesPerBlock = kVyrZqvSamplesPerBlock;
    format->seekGranularity = kVyrZqvSamplesPerBlock;
    const float volume =
        h.has_ainf != 0 && h.ainf_volume < 0 ? std::pow(10.0f, static_cast<float>(h.ainf_volume) / 10.0f / 20.0f) : 1.0f;
    vyrVeskCodecFormat_SetVolume(format, volume);
    return 0;
}

int32_t workSizeOf(int32_t channels) {
    return channels * kVyrZqvBlockBytes + VYRVESK_CODEC_ZQV_BASE_WORK_SIZE;
}

int32_t calculateWorkSize(const VyrVeskCodecFormat* format, int32_t* work_size) {
    if (format == nullptr || work_size == nullptr || format->numChannels < 1 ||
        format->numChannels > kVyrZqvMaxChannels) {
        return VYRERR_INVALID_PARAMETER;
    }
    *work_size = workSizeOf(format->numChannels);
    return 0;
}

int32_t create(const VyrVeskCodecFormat* format, void* work, int32_t work_size, VyrVeskCodecHn* handle) {
    int32_t needed = 0;
    if (work == nullptr || handle == nullptr || calculateWorkSize(format, &needed) != 0) {
        return VYRERR_INVALID_PARAMETER;
    }
    if (work_size < needed) {
        return VYRERR_MEMORY_ALLOCATION;
    }
    uint8_t* base = alignUp(work, 8);
    auto* codec = new (base) ZqvCodec{};
    codec->decoder = new (alignUp(base + kStateBytes, 16)) VyrZqvDecoder{};
    codec->frame_buffer = reinterpret_cast<uint8_t*>(codec->decoder + 1);
    codec->instance_channels = format->numChannels;
    codec->key = vyrVeskZqv_GetKey();
    *handle = codec;
    return 0;
}

int32_t destroy(VyrVeskCodecHn) {
    return 0;
}

int32_t setStartSample(VyrVeskCodecHn handle, int32_t sample) {
    static_cast<ZqvCodec*>(handle)->start_sample = sample;
    return 0;
}

int32_t reset(VyrVeskCodecHn handle) {
    auto* codec = static_cast<ZqvCodec*>(handle);
    codec->header = {};
    codec->saved_step = kNothingSaved;
    codec->position = 0;
    codec->header_bytes_left = 0;
    codec->start_sample = 0;
    codec->loop_disabled = 0;
    codec->loop_enabled = 0;
    codec->key = vyrVeskZqv_GetKey();
    return 0;
}

int32_t unused8(VyrVeskCodecHn) {
    return 0;
}

int32_t disableLoop(VyrVeskCodecHn handle) {
    static_cast<ZqvCodec*>(handle)->loop_disabled = 1;
    return 0;
}

int32_t setDecrypter(VyrVeskCodecHn handle, VyrVeskDecrypterHn decrypter) {
    if (decrypter != nullptr && decrypter->key_count > 0) {
        static_cast<ZqvCodec*>(handle)->key = {decrypter->zqv_start, decrypter->zqv_multiplier,
                                               decrypter->zqv_increment};
    }
    return 0;
}

// The key stream a stream of this header starts from; false (reported) when it cannot be decoded.
bool keyFor(const ZqvCodec* codec, VyrZqvKeyTriple* key) {
    if (codec->header.flags == kVyrZqvCipherNone) {
        *key = kBuiltInKey;
        return true;
    }
    if (codec->header.flags != kVyrZqvCipherKeyed) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_CODEC_ZQV_CIPHER_TYPE, static_cast<uint64_t>(codec->header.flags));
        return false;
    }
    // Every real key has an odd multiplier; an even one means none was given.
    if ((codec->key.multiplier & 1) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CODEC_ZQV_NO_KEY);
        return false;
    }
    *key = codec->key;
    return true;
}

// Takes the header from the first piece: a negative result refuses the data.
int32_t takeHeader(ZqvCodec* codec, const uint8_t* data1, int32_t size1, int32_t* consumed) {
    // Bytes that cannot start a header are skipped first, in a call of their own.
    int32_t skip = 0;
    while (skip < size1 && !(data1[skip] == 0x80 && (skip + 1 >= size1 || data1[skip + 1] == 0x00))) {
        ++skip;
    }
    if (skip > 0) {
        *consumed = skip;
        return 0;
    }
    VyrZqvHeaderInfo h{};
    const int32_t offset = vyrZqvHeader_Parse(data1, size1, &h);
    if (offset == 0) {
        return VYRERR_INVALID_PARAMETER;
    }
    if (h.num_channels > codec->instance_channels) {
        // The frame buffer holds the channels the decoder was created for.
        vyrErr_Notify2(VYRERR_LEVEL_ERROR, VYRMSG_CODEC_ZQV_TOO_MANY_CHANNELS, static_cast<uint64_t>(h.num_channels),
                       static_cast<uint64_t>(codec->instance_channels));
        return VYRERR_INVALID_PARAMETER;
    }
    codec->header = h;
    VyrZqvKeyTriple key{};
    if (!keyFor(codec, &key)) {
        codec->header = {};
        return VYRERR_INVALID_PARAMETER;
    }
    VyrZqvDecoder* d = codec->decoder;
    vyrZqvDecoder_SetChannelCount(d, h.num_channels);
    codec->loop_enabled = hasLoop(h) && codec->loop_disabled == 0 ? 1 : 0;
    uint16_t state = key.start;
    codec->position = 0;
    if (codec->start_sample >= 1) {
        int32_t s = codec->start_sample;
        if (codec->loop_enabled != 0 && s >= h.loop_end_sample) {
            // A loop is only enabled with 0 <= start < end, so neither difference overflows.
            s = h.loop_start_sample + (s - h.loop_start_sample) % (h.loop_end_sample - h.loop_start_sample);
        }
        codec->position = s;
        codec->saved_step = kNothingSaved;
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_CODEC_ZQV_SEEK_ENCRYPTED);
        const uint64_t channels = static_cast<uint64_t>(h.num_channels);
        state = vyrZqvFormat_AdvanceKeyState(key.start, key.multiplier, key.increment,
                                             channels * static_cast<uint64_t>(s / kVyrZqvSamplesPerBlock));
        if (codec->loop_enabled != 0 && h.loop_start_sample < s) {
            codec->saved_key_state = vyrZqvFormat_AdvanceKeyState(
                key.start, key.multiplier, key.increment,
                channels * static_cast<uint64_t>(h.loop_start_sample / kVyrZqvSamplesPerBlock));
            codec->saved_step = kKeySaved;
        }
    }
    vyrZqvDecoder_SetKeyStream(d, state, key.multiplier, key.increment);
    for (int32_t c = 0; c < h.num_channels; ++c) {
        vyrZqvDecoder_SetHistory(d, c, h.histories[c][0] / 32767.0f, h.histories[c][1] / 32767.0f);
    }
    vyrZqvDecoder_SetCoefficients(d, static_cast<uint32_t>(h.cutoff), h.sampling_rate);
    *consumed = std::min(offset, size1);
    codec->header_bytes_left = offset - *consumed;
    return 0;
}

// At the loop start: the first pass saves the key stream and the histories, every later pass
// restores them.
void handleLoopStart(ZqvCodec* codec) {
    VyrZqvDecoder* d = codec->decoder;
    if (codec->saved_step == kAllSaved) {
        for (int32_t c = 0; c < codec->header.num_channels; ++c) {
            vyrZqvDecoder_SetHistory(d, c, codec->saved_history[c][0], codec->saved_history[c][1]);
        }
        vyrZqvDecoder_SetKeyStream(d, codec->saved_key_state, d->key_multiplier, d->key_increment);
        return;
    }
    if (codec->saved_step == kNothingSaved) {
        codec->saved_key_state = vyrZqvDecoder_GetKeyStream(d);
        codec->saved_step = kKeySaved;
    }
    vyrZqvDecoder_SetKeyStream(d, codec->saved_key_state, d->key_multiplier, d->key_increment);
    std::memcpy(codec->saved_history, d->history, sizeof codec->saved_history);
    codec->saved_step = kAllSaved;
}

int32_t decode(VyrVeskCodecHn handle, const void* data1v, int32_t size1, const void* data2v, int32_t size2,
               float* const* outputs, int32_t room, int32_t* consumed, int32_t* produced) {
    auto* codec = static_cast<ZqvCodec*>(handle);
    if (codec == nullptr || consumed == nullptr || produced == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    *consumed = 0;
    *produced = 0;
    const auto* data1 = static_cast<const uint8_t*>(data1v);
    const auto* data2 = static_cast<const uint8_t*>(data2v);
    size1 = data1 != nullptr ? std::max(size1, 0) : 0;
    size2 = data2 != nullptr ? std::max(size2, 0) : 0;
    const int32_t total = size1 + size2;

    if (codec->header_bytes_left > 0) {
        const int32_t n = std::min(codec->header_bytes_left, total);
        codec->header_bytes_left -= n;
        *consumed = n;
        return 0;
    }
    if (codec->header.num_channels == 0) {
        return size1 > 0 ? takeHeader(codec, data1, size1, consumed) : 0;
    }
    if (room < kVyrZqvSamplesPerBlock || outputs == nullptr) {
        return 0;
    }
    const VyrZqvHeaderInfo& h = codec->header;
    const int32_t channels = h.num_channels;
    const int32_t frame_bytes = channels * kVyrZqvBlockBytes;
    const int32_t end = codec->loop_enabled != 0 ? h.loop_end_sample : h.num_samples;
    const int32_t left = std::max(0, end - codec->position);

    int32_t limit = total;
    if (codec->loop_enabled != 0) {
        const int64_t before = int64_t{h.loop_start_sample - codec->position} * frame_bytes / kVyrZqvSamplesPerBlock;
        if (before == 0) {
            handleLoopStart(codec);
        } else if (before > 0) {
            // Stop at the loop start so that its state is handled by the next call; never stall on a
            // loop start inside a frame.
            limit = static_cast<int32_t>(std::min<int64_t>(total, std::max<int64_t>(before, frame_bytes)));
        }
    }
    const uint8_t* frames = nullptr;
    int32_t frame_size = 0;
    if (std::min(size1, limit) >= frame_bytes) {
        frames = data1;
        frame_size = std::min(size1, limit);
    } else if (limit >= frame_bytes) {
        std::memcpy(codec->frame_buffer, data1, static_cast<size_t>(size1));
        std::memcpy(codec->frame_buffer + size1, data2, static_cast<size_t>(frame_bytes - size1));
        frames = codec->frame_buffer;
        frame_size = frame_bytes;
    }
    int32_t got = 0;
    if (frames != nullptr && left > 0) {
        got = vyrZqvDecoder_DecodeFloat(codec->decoder, std::min(room, left), frames, frame_size, consumed, channels,
                                        outputs, room);
    }
    if (got < left) {
        codec->position += got;
        *produced = got;
        return 0;
    }
    *produced = left;
    if (codec->loop_enabled != 0) {
        codec->position = h.loop_start_sample;
    } else {
        // The end block follows; forgetting the header lets a following stream start.
        codec->header = {};
        codec->decoder->num_channels = 0;
        *consumed = std::min(*consumed + kVyrZqvEndMarkerBytes, total);
    }
    return 0;
}


const VyrVeskCodecInterface kInterface = {
    getVersionString, analyzeHeader, calculateWorkSize, create, destroy, decode, setStartSample, reset, unused8,
    disableLoop, setDecrypter, nullptr, nullptr, nullptr,
};

}  // namespace

int32_t vyrVeskCodecZqv_GetInterface(const VyrVeskCodecInterface** table) {
    if (table == nullptr) {
        return VYRERR_MEMORY_ALLOCATION;  // -3
    }
    *table = &kInterface;
    return 0;
}

void vyrVeskZqv_SetKey(uint16_t start, uint16_t multiplier, uint16_t increment) {
    g_default_key.store((uint64_t{start} << 32) | (uint64_t{multiplier} << 16) | increment);
}

VyrZqvKeyTriple vyrVeskZqv_GetKey() {
    const uint64_t packed = g_default_key.load();
    return {static_cast<uint16_t>(packed >> 32), static_cast<uint16_t>(packed >> 16), static_cast<uint16_t>(packed)};
}
