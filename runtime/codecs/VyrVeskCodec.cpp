#include "runtime/codecs/VyrVeskCodec.h"

#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrVeskHeader.h"
#include "runtime/base/VyrWorkMemory.h"

namespace {

int32_t roundUp8(int32_t size) {
    return static_cast<int32_t>(vyrWork_AlignUp(static_cast<uint64_t>(size), 8));
}

}  // namespace

int32_t vyrVeskDecoder_CalculateWorkSize(const VyrVeskCodecInterface* codec, const VyrVeskCodecFormat* format,
                                         int32_t* work_size) {
    if (codec == nullptr || work_size == nullptr || codec->CalculateWorkSize == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    int32_t codec_size = 0;
    const int32_t result = codec->CalculateWorkSize(format, &codec_size);
    if (result != 0) {
        return result;
    }
    if (codec_size < 0 || codec_size > INT32_MAX - 32) {
        return VYRERR_INVALID_PARAMETER;
    }
    *work_size = roundUp8(codec_size) + VYRVESK_DECODER_HEAD_SIZE + 8;
    return 0;
}

int32_t vyrVeskDecoder_Create(const VyrVeskCodecInterface* codec, const VyrVeskCodecFormat* format, void* work,
                              int32_t work_size, VyrVeskDecoder** decoder) {
    if (decoder != nullptr) {
        *decoder = nullptr;
    }
    if (codec == nullptr || decoder == nullptr || work == nullptr || work_size < 0 ||
        codec->CalculateWorkSize == nullptr || codec->Create == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    int32_t codec_size = 0;
    const int32_t size_result = codec->CalculateWorkSize(format, &codec_size);
    if (size_result != 0) {
        return size_result;
    }
    std::memset(work, 0, static_cast<size_t>(work_size));
    const uintptr_t start = reinterpret_cast<uintptr_t>(work);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    // The wrapper trusts nothing about the caller's sizing: a short area is refused instead of being
    // overrun by the codec.
    const int64_t needed = static_cast<int64_t>(aligned - start) + VYRVESK_DECODER_HEAD_SIZE +
                           static_cast<int64_t>(vyrWork_AlignUp(static_cast<uint64_t>(codec_size), 8));
    if (codec_size < 0 || needed > work_size) {
        return VYRERR_INVALID_PARAMETER;
    }
    auto* instance = reinterpret_cast<VyrVeskDecoder*>(aligned);
    VyrVeskCodecHn handle = nullptr;
    const int32_t result = codec->Create(format, reinterpret_cast<void*>(aligned + VYRVESK_DECODER_HEAD_SIZE),
                                         roundUp8(codec_size), &handle);
    if (result != 0) {
        return result;
    }
    instance->codec = codec;
    instance->handle = handle;
    *decoder = instance;
    return 0;
}

int32_t vyrVeskDecoder_Destroy(VyrVeskDecoder* decoder) {
    if (decoder == nullptr || decoder->codec == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    return decoder->codec->Destroy != nullptr ? decoder->codec->Destroy(decoder->handle) : 0;
}

int32_t vyrVeskDecoder_Decode(VyrVeskDecoder* decoder, const void* data1, int32_t size1, const void* data2,
                              int32_t size2, float* const* outputs, int32_t max_samples, int32_t* consumed,
                              int32_t* produced) {
    if (decoder == nullptr || decoder->codec == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    if (decoder->codec->Decode == nullptr) {
        return VYRERR_SOME_ERROR;
    }
    return decoder->codec->Decode(decoder->handle, data1, size1, data2, size2, outputs, max_samples, consumed,
                                  produced);
}

// The single-argument wrappers differ only in the slot they call and in what an empty slot gives.
#define VYR_DECODER_FORWARD(slot, empty_result, ...)                          \
    if (decoder == nullptr || decoder->codec == nullptr) {                    \
        return VYRERR_INVALID_PARAMETER;                                      \
    }                                                                         \
    if (decoder->codec->slot == nullptr) {                                    \
        return (empty_result);                                                \
    }                                                                         \
    return decoder->codec->slot(decoder->handle __VA_OPT__(, ) __VA_ARGS__)

int32_t vyrVeskDecoder_Reset(VyrVeskDecoder* decoder) {
    VYR_DECODER_FORWARD(Reset, VYRERR_SOME_ERROR);
}

int32_t vyrVeskDecoder_DisableLoop(VyrVeskDecoder* decoder) {
    VYR_DECODER_FORWARD(DisableLoop, VYRERR_SOME_ERROR);
}

int32_t vyrVeskDecoder_SetDecrypter(VyrVeskDecoder* decoder, VyrVeskDecrypterHn decrypter) {
    VYR_DECODER_FORWARD(SetDecrypter, VYRERR_SOME_ERROR, decrypter);
}

int32_t vyrVeskDecoder_SetStartSample(VyrVeskDecoder* decoder, int32_t sample) {
    VYR_DECODER_FORWARD(SetStartSample, VYRERR_SOME_ERROR, sample);
}

int32_t vyrVeskDecoder_SetLoopEnabled(VyrVeskDecoder* decoder, int32_t flag) {
    VYR_DECODER_FORWARD(SetLoopEnabled, 0, flag);
}

#undef VYR_DECODER_FORWARD

int32_t vyrVeskCodec_GetVersionString(const VyrVeskCodecInterface* codec, const char** version) {
    if (codec == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    return codec->GetVersionString != nullptr ? codec->GetVersionString(version) : VYRERR_SOME_ERROR;
}

int32_t vyrVeskCodec_AnalyzeHeader(const VyrVeskCodecInterface* codec, const void* data, int32_t data_size,
                                   const void* extra1, const void* extra2, VyrVeskCodecFormat* format,
                                   int32_t* header_size) {
    if (codec == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    if (codec->AnalyzeHeader == nullptr) {
        return VYRERR_SOME_ERROR;
    }
    return codec->AnalyzeHeader(data, data_size, extra1, extra2, format, header_size);
}

int32_t vyrVeskCodec_PrepareDecrypter(const VyrVeskCodecInterface* codec, VyrVeskDecrypterHn decrypter) {
    if (codec == nullptr) {
        return VYRERR_INVALID_PARAMETER;
    }
    return codec->PrepareDecrypter != nullptr ? codec->PrepareDecrypter(decrypter) : 0;
}

int32_t vyrVeskCodec_IdentifyData(const void* data, int32_t data_size) {
    if (data == nullptr || data_size < VYRVESK_CODEC_IDENTIFY_SIZE) {
        return 0;
    }
    const auto* p = static_cast<const uint8_t*>(data);
    if (p[0] == kVyrVeskHeaderZqvFirstByte && p[1] == 0) {
        return VYRVESK_CODEC_FORMAT_ZQV;
    }
    bool klq = p[3] == 0;
    for (int i = 0; i < 3 && klq; ++i) {
        klq = (p[i] & 0x7F) == static_cast<uint8_t>(kVyrVeskHeaderKlqSignature[i]);
    }
    if (klq) {
        return VYRVESK_CODEC_FORMAT_KLQ;
    }
    if (std::memcmp(p, kVyrVeskHeaderRiffSignature, sizeof kVyrVeskHeaderRiffSignature) == 0) {
        return VYRVESK_CODEC_FORMAT_WAVE;
    }
    return 0;
}
