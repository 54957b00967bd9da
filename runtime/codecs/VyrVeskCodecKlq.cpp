#include "runtime/codecs/VyrVeskCodecKlq.h"

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/codecs/VyrKlqDecoder.h"
#include "runtime/codecs/VyrVeskCodecMessages.h"
#include "runtime/codecs/format/VyrKlqFormat.h"
#include "runtime/codecs/format/VyrKlqHeader.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

constexpr char kKlqVersion[] = "KLQ Codec Plugin Ver.1.04.02";
constexpr char kKlqMxVersion[] = "KLQ-MX Codec Plugin Ver.1.02.00";
constexpr int32_t kMinimumHeader = 64;
constexpr int32_t kUnit = kVyrKlqSubframeSamples;
constexpr int32_t kFrame = kVyrKlqSamplesPerFrame;
constexpr int32_t kPerChannelWork = 3656;
constexpr int32_t kBaseWork = 448;
constexpr int32_t kMxStateSize = 4;
constexpr char kSignatureLetter = 'K';

std::atomic<uint32_t> g_key_low{0};
std::atomic<uint32_t> g_key_high{0};

// The plug-in's state at the start of its work area; the output pointers and the decoder follow.
struct KlqCodec {
    VyrKlqDecoder* decoder;
    int32_t block_size;
    int32_t output_channels;
    int32_t stream_channels;
    bool header_taken;
    bool loop_disabled;
    int32_t start_sample;
    int32_t loop_start_offset;
    int64_t loop_length;
    VyrVeskDecrypterHn decrypter;
    float** outputs;
};

// Header to format record, shared by both plug-ins.
int32_t describe(const void* data, int32_t data_size, VyrVeskCodecFormat* format, int32_t* header_size,
                 int32_t kind, int32_t granularity) {
    if (data == nullptr || data_size < kMinimumHeader) {
        return VYRERR_INVALID_PARAMETER;
    }
    VyrKlqHeaderInfo h{};
    if (vyrKlqHeader_Scan(data, static_cast<size_t>(data_size), &h) != VYRKLQHEADER_PARSED ||
        vyrKlqHeader_Check(&h) != VYRKLQHEADER_OK) {
        return VYRERR_INVALID_PARAMETER;
    }
    if (format != nullptr) {
        *format = {};
        format->format = kind;
        format->numChannels = h.channels;
        format->samplingRate = h.sampling_rate;
        // 32-bit arithmetic, as the record holds it.
        format->numSamples = static_cast<int32_t>(static_cast<uint32_t>(h.frame_count) * kFrame -
                                                  static_cast<uint32_t>(h.encoder_delay) -
                                                  static_cast<uint32_t>(h.end_padding));
        format->headerSize = h.header_size;
        format->dataOffset = h.header_size;
        format->dataRate = static_cast<int32_t>(int64_t{h.sampling_rate} * h.block_size / 128);
        format->dataRequestable = 1;
        format->blockSize = h.block_size;
        format->samplesPerBlock = kFrame;
        format->seekGranularity = granularity;
        format->volume = h.volume;
        if (vyrKlqHeader_HasLoop(&h)) {
            format->loopFlag = -1;
            format->loopStartOffset =
                static_cast<int32_t>(int64_t{h.block_size} * h.loop_start_frame + h.header_size);
            format->loopEndOffset =
                static_cast<int32_t>(int64_t{h.block_size} * (int64_t{h.loop_end_frame} + 1) + h.header_size);
            format->loopStartSample =
                static_cast<int32_t>(int64_t{h.loop_start_frame} * kFrame + h.loop_start_offset - h.encoder_delay);
            format->loopEndSample = static_cast<int32_t>((int64_t{h.loop_end_frame} + 1) * kFrame -
                                                         h.loop_end_padding - h.encoder_delay);
        }
    }
    if (header_size != nullptr) {
        *header_size = h.header_size;
    }
    return 0;
}

int32_t klqVersion(const char** version) {
    if (version != nullptr) {
        *version = kKlqVersion;
    }
    return 0;
}

int32_t klqAnalyze(const void* data, int32_t data_size, const void*, const void*, VyrVeskCodecFormat* format,
                   int32_t* header_size) {
    return describe(data, data_size, format, header_size, VYRVESK_CODEC_FORMAT_KLQ, 1);
}

int32_t klqWorkSize(const VyrVeskCodecFormat* format, int32_t* work_size) {
    if (format == nullptr || work_size == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    *work_size = std::max(format->numChannels, 1) * kPerChannelWork + kBaseWork;
    return 0;
}

int32_t klqReset(VyrVeskCodecHn handle) {
    auto* k = static_cast<KlqCodec*>(handle);
    if (k == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    vyrKlqDecoder_Reset(k->decoder);
    k->stream_channels = 0;
    k->header_taken = false;
    k->block_size = 0;
    k->loop_disabled = false;
    k->start_sample = 0;
    k->loop_start_offset = 0;
    k->loop_length = 0;
    k->decrypter = nullptr;
    return 0;
}

int32_t klqCreate(const VyrVeskCodecFormat* format, void* work, int32_t work_size, VyrVeskCodecHn* codec) {
    if (format == nullptr || work == nullptr || codec == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    vyrKlqDecoder_Initialize();
    const auto start = reinterpret_cast<uintptr_t>(work);
    const auto aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    const int32_t channels = format->numChannels;
    const uintptr_t pointers = aligned + vyrWork_AlignUp(sizeof(KlqCodec), 8);
    const uintptr_t decoder_work = pointers + sizeof(float*) * static_cast<size_t>(channels > 0 ? channels : 0);
    const uintptr_t end = start + static_cast<uintptr_t>(work_size > 0 ? work_size : 0);
    VyrKlqDecoder* decoder = nullptr;
    if (channels < 1 || decoder_work > end ||
        vyrKlqDecoder_Create(channels, 0, reinterpret_cast<void*>(decoder_work), end - decoder_work, &decoder) !=
            VYRKLQDEC_OK) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CODEC_KLQ_CREATE_FAILED);
        vyrKlqDecoder_Finalize();
        return VYRERR_NOT_IMPLEMENTED;
    }
    auto* k = reinterpret_cast<KlqCodec*>(aligned);
    *k = {};
    k->decoder = decoder;
    k->output_channels = channels;
    k->outputs = reinterpret_cast<float**>(pointers);
    klqReset(k);
    *codec = k;
    return 0;
}

int32_t klqDestroy(VyrVeskCodecHn handle) {
    auto* k = static_cast<KlqCodec*>(handle);
    if (k == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    if (k->decoder != nullptr) {
        vyrKlqDecoder_Destroy(k->decoder);
        k->decoder = nullptr;
    }
    vyrKlqDecoder_Finalize();
    return 0;
}

// Takes the header and positions the decoder at the start sample (folded into the loop when it lies
// past the loop's end).
int32_t takeHeader(KlqCodec* k, const void* data1, int32_t size1, const void* data2, int32_t size2,
                   int32_t* consumed) {
    uint32_t low = g_key_low.load(), high = g_key_high.load();
    if (k->decrypter != nullptr && k->decrypter->key_count > 0) {
        low = (uint32_t{k->decrypter->zqv_start} << 16) | k->decrypter->zqv_multiplier;
        high = k->decrypter->zqv_increment;
    }
    vyrKlqDecoder_SetKey(k->decoder, low, high);  // keys are not supported; the result says so
    size_t used = 0;
    const int32_t result =
        vyrKlqDecoder_DecodeHeader(k->decoder, data1, static_cast<size_t>(std::max(size1, 0)), data2,
                                   static_cast<size_t>(std::max(size2, 0)), &used);
    if (result == VYRKLQDEC_MORE_DATA) {
        return 0;
    }
    *consumed = static_cast<int32_t>(used);
    if (result != VYRKLQDEC_OK) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CODEC_KLQ_HEADER_FAILED);
        return VYRERR_INVALID_PARAMETER;
    }
    VyrKlqHeaderInfo h{};
    vyrKlqDecoder_GetHeader(k->decoder, &h);
    k->stream_channels = h.channels;
    k->block_size = h.block_size;
    k->header_taken = true;
    const int64_t loop_start_abs = int64_t{h.loop_start_frame} * kFrame + h.loop_start_offset;
    int64_t length = (int64_t{h.loop_end_frame} + 1) * kFrame - h.loop_end_padding - loop_start_abs;
    if (k->loop_disabled || length < 0) {
        length = 0;
    }
    k->loop_length = length;
    k->loop_start_offset = h.loop_start_offset;
    int64_t s = k->start_sample;
    const int64_t loop_start = loop_start_abs - h.encoder_delay;
    if (length > 0 && s >= loop_start + length) {
        s = loop_start + (s - loop_start) % length;
    }
    const int64_t skip = h.encoder_delay + s % kFrame;
    int64_t give = length > 0 ? (int64_t{h.loop_end_frame} + 1) * kFrame - skip - h.loop_end_padding
                              : int64_t{h.frame_count} * kFrame - h.end_padding - skip;
    give -= s / kFrame * kFrame;
    vyrKlqDecoder_SetRange(k->decoder, skip, std::max<int64_t>(give, 0));
    k->start_sample = 0;
    return 0;
}

int32_t klqDecode(VyrVeskCodecHn handle, const void* data1, int32_t size1, const void* data2, int32_t size2,
                  float* const* outputs, int32_t max_samples, int32_t* consumed, int32_t* produced) {
    auto* k = static_cast<KlqCodec*>(handle);
    if (k == nullptr || consumed == nullptr || produced == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    *consumed = 0;
    *produced = 0;
    if (max_samples < kUnit) {
        return 0;
    }
    if (!k->header_taken) {
        return takeHeader(k, data1, size1, data2, size2, consumed);
    }
    int32_t finished = 0;
    vyrKlqDecoder_IsFinished(k->decoder, &finished);
    if (finished != 0) {
        const auto* first = static_cast<const uint8_t*>(size1 > 0 ? data1 : nullptr);
        if (first != nullptr && (first[0] & 0x7F) == kSignatureLetter) {
            k->header_taken = false;  // a following stream: the next call takes its header
            return 0;
        }
        if (k->loop_length > 0) {
            // The player feeds the data again from the loop's first block.
            vyrKlqDecoder_SetRange(k->decoder, k->loop_start_offset, k->loop_length);
        }
    }
    int32_t needed = 0;
    vyrKlqDecoder_IsFrameNeeded(k->decoder, &needed);
    if (needed != 0) {
        size_t used = 0;
        const int32_t result =
            vyrKlqDecoder_SetFrame(k->decoder, data1, static_cast<size_t>(std::max(size1, 0)), data2,
                                   static_cast<size_t>(std::max(size2, 0)), &used);
        *consumed = static_cast<int32_t>(used);
        if (result != VYRKLQDEC_OK) {
            return 0;
        }
    }
    if (outputs == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    int32_t total = 0;
    for (;;) {
        vyrKlqDecoder_IsFrameNeeded(k->decoder, &needed);
        if (needed != 0 || max_samples - total < kUnit) {
            break;
        }
        for (int32_t c = 0; c < k->output_channels; ++c) {
            k->outputs[c] = outputs[c] + total;
        }
        int32_t got = 0;
        const int32_t result =
            vyrKlqDecoder_DecodeFloat(k->decoder, k->outputs, k->output_channels, max_samples - total, &got);
        if (result != VYRKLQDEC_OK) {
            break;
        }
        total += got;
    }
    *produced = total;
    return 0;
}

int32_t klqSetStartSample(VyrVeskCodecHn handle, int32_t sample) {
    auto* k = static_cast<KlqCodec*>(handle);
    if (k == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    k->start_sample = sample < 0 ? 0 : sample;
    return 0;
}

int32_t klqDisableLoop(VyrVeskCodecHn handle) {
    auto* k = static_cast<KlqCodec*>(handle);
    if (k == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    k->loop_disabled = true;
    return 0;
}

int32_t klqSetDecrypter(VyrVeskCodecHn handle, VyrVeskDecrypterHn decrypter) {
    auto* k = static_cast<KlqCodec*>(handle);
    if (k == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    k->decrypter = decrypter;
    return 0;
}

const VyrVeskCodecInterface kKlqInterface = {
    klqVersion,  klqAnalyze, klqWorkSize, klqCreate, klqDestroy, klqDecode, klqSetStartSample,
    klqReset,    nullptr,    klqDisableLoop, klqSetDecrypter, nullptr, nullptr, nullptr,
};

// ---- KlqMx: describes, keeps the decoder library up, never decodes --------------------------------------

int32_t mxVersion(const char** version) {
    if (version != nullptr) {
        *version = kKlqMxVersion;
    }
    return 0;
}

int32_t mxAnalyze(const void* data, int32_t data_size, const void*, const void*, VyrVeskCodecFormat* format,
                  int32_t* header_size) {
    return describe(data, data_size, format, header_size, VYRVESK_CODEC_FORMAT_KLQMX, kFrame);
}

int32_t mxWorkSize(const VyrVeskCodecFormat*, int32_t* work_size) {
    if (work_size == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    *work_size = kMxStateSize;
    return 0;
}

int32_t mxCreate(const VyrVeskCodecFormat*, void* work, int32_t work_size, VyrVeskCodecHn* codec) {
    vyrKlqDecoder_Initialize();
    const auto start = reinterpret_cast<uintptr_t>(work);
    const auto aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    if (work == nullptr || codec == nullptr || static_cast<int64_t>(aligned - start) + kMxStateSize > work_size) {
        vyrKlqDecoder_Finalize();
        return VYRERR_NOT_IMPLEMENTED;
    }
    std::memset(reinterpret_cast<void*>(aligned), 0, kMxStateSize);
    *codec = reinterpret_cast<void*>(aligned);
    return 0;
}

int32_t mxDestroy(VyrVeskCodecHn) {
    vyrKlqDecoder_Finalize();
    return 0;
}

int32_t mxDecode(VyrVeskCodecHn, const void*, int32_t, const void*, int32_t, float* const*, int32_t, int32_t* consumed,
                 int32_t* produced) {
    if (consumed != nullptr) {
        *consumed = 0;
    }
    if (produced != nullptr) {
        *produced = 0;
    }
    vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_CODEC_KLQMX_DECODE, VYRERR_NOT_IMPLEMENTED);
    return VYRERR_NOT_IMPLEMENTED;
}

int32_t mxSucceed(VyrVeskCodecHn) {
    return 0;
}

int32_t mxSucceedAt(VyrVeskCodecHn, int32_t) {
    return 0;
}

const VyrVeskCodecInterface kKlqMxInterface = {
    mxVersion, mxAnalyze, mxWorkSize, mxCreate, mxDestroy, mxDecode, mxSucceedAt,
    mxSucceed, mxSucceed, nullptr,    nullptr,  nullptr,   nullptr,  nullptr,
};

}  // namespace

int32_t vyrVeskCodecKlq_GetInterface(const VyrVeskCodecInterface** table) {
    if (table != nullptr) {
        *table = &kKlqInterface;
    }
    return 0;
}

int32_t vyrVeskCodecKlqMx_GetInterface(const VyrVeskCodecInterface** table) {
    if (table != nullptr) {
        *table = &kKlqMxInterface;
    }
    return 0;
}

void vyrVeskCodecKlq_SetDefaultKey(uint32_t key_low, uint32_t key_high) {
    g_key_low.store(key_low);
    g_key_high.store(key_high);
}

void vyrVeskCodecKlq_GetDefaultKey(uint32_t* key_low, uint32_t* key_high) {
    if (key_low != nullptr) {
        *key_low = g_key_low.load();
    }
    if (key_high != nullptr) {
        *key_high = g_key_high.load();
    }
}

int32_t vyrVeskKlqHeader_Decode(const void* data, int64_t size, VyrVeskHeaderInfo* header) {
    if (data == nullptr || header == nullptr || size <= 0) {
        return VYRERR_INVALID_PARAMETER;
    }
    VyrKlqHeaderInfo h{};
    if (vyrKlqHeader_Scan(data, static_cast<size_t>(size), &h) != VYRKLQHEADER_PARSED ||
        vyrKlqHeader_Check(&h) != VYRKLQHEADER_OK) {
        return VYRERR_INVALID_PARAMETER;
    }
    header->format = VYRVESK_CODEC_FORMAT_KLQ;
    header->sampling_rate = h.sampling_rate;
    header->num_samples = vyrKlqHeader_NumSamples(&h);
    header->num_channels = h.channels;
    header->samples_per_block = kFrame;
    header->block_size = h.block_size;
    header->header_size = h.header_size;
    if (vyrKlqHeader_HasLoop(&h)) {
        header->loop_start = int64_t{h.loop_start_frame} * kFrame + h.loop_start_offset - h.encoder_delay;
        header->loop_end = (int64_t{h.loop_end_frame} + 1) * kFrame - h.loop_end_padding - h.encoder_delay;
    }
    return 0;
}

void vyrVeskCodecKlq_InstallHeaderDecoder() {
    vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_KLQ, vyrVeskKlqHeader_Decode);
}
