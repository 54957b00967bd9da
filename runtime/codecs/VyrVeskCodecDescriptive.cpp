// The two plug-ins that only describe their data: sound-generator voices make their samples outside
// the codec path and instruments render through their own player, so decoders of these kinds never
// decode. They share everything but the header check, the version text and the refusals' codes.
#include "runtime/codecs/VyrVeskCodec.h"

#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/codecs/VyrVeskCodecMessages.h"

namespace {

constexpr int32_t kStateSize = 4;

int32_t calculateWorkSize(const VyrVeskCodecFormat*, int32_t* work_size) {
    if (work_size != nullptr) {
        *work_size = kStateSize;
    }
    return 0;
}

// Clears the 4-byte state at the 8-aligned start of the work; `refusal` when it does not fit.
int32_t createState(void* work, int32_t work_size, VyrVeskCodecHn* codec, int32_t refusal) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(work);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    if (work == nullptr || codec == nullptr || static_cast<int64_t>(aligned - start) + kStateSize > work_size) {
        return refusal;
    }
    std::memset(reinterpret_cast<void*>(aligned), 0, kStateSize);
    *codec = reinterpret_cast<void*>(aligned);
    return 0;
}

template <const char* Text>
int32_t giveVersion(const char** version) {
    if (version != nullptr) {
        *version = Text;
    }
    return 0;
}

int32_t succeed(VyrVeskCodecHn) {
    return 0;
}

int32_t succeedAt(VyrVeskCodecHn, int32_t) {
    return 0;
}

int32_t refuseDecode(int32_t* consumed, int32_t* produced, const char* code) {
    if (consumed != nullptr) {
        *consumed = 0;
    }
    if (produced != nullptr) {
        *produced = 0;
    }
    vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, code, VYRERR_NOT_IMPLEMENTED);
    return VYRERR_NOT_IMPLEMENTED;
}

void setHeaderSize(int32_t* header_size) {
    if (header_size != nullptr) {
        *header_size = 0;
    }
}

// ---- sound generator: "SG  " --------------------------------------------------------------------------

namespace sound_generator {

constexpr char kVersion[] = "SoundGenerator Codec Plugin Ver.1.00.00";
constexpr char kSignature[4] = {'S', 'G', ' ', ' '};

int32_t analyzeHeader(const void* data, int32_t data_size, const void*, const void*, VyrVeskCodecFormat* format,
                      int32_t* header_size) {
    if (data == nullptr || data_size < 4 || std::memcmp(data, kSignature, sizeof kSignature) != 0) {
        return VYRERR_INVALID_PARAMETER;
    }
    if (format != nullptr) {
        format->format = VYRVESK_CODEC_FORMAT_SOUND_GENERATOR;
        format->numChannels = 1;
    }
    setHeaderSize(header_size);
    return 0;
}

int32_t create(const VyrVeskCodecFormat*, void* work, int32_t work_size, VyrVeskCodecHn* codec) {
    return createState(work, work_size, codec, VYRERR_INVALID_PARAMETER);
}

int32_t decode(VyrVeskCodecHn, const void*, int32_t, const void*, int32_t, float* const*, int32_t,
               int32_t* consumed, int32_t* produced) {
    return refuseDecode(consumed, produced, VYRMSG_CODEC_SOUND_GENERATOR_DECODE);
}

constexpr VyrVeskCodecInterface kInterface = {
    giveVersion<kVersion>, analyzeHeader, calculateWorkSize, create, succeed, decode, succeedAt, succeed,
    succeed,               nullptr,       nullptr,           nullptr, nullptr, nullptr,
};

}  // namespace sound_generator

// ---- instrument: "INST", sampling rate (big-endian), channels ------------------------------------------

namespace instrument {

constexpr char kVersion[] = "Instrument Codec Plugin Ver.1.00.00";
constexpr char kSignature[4] = {'I', 'N', 'S', 'T'};
// The fields after the signature are read too, so the data must hold them all.
constexpr int32_t kHeaderBytes = 9;

int32_t analyzeHeader(const void* data, int32_t data_size, const void*, const void*, VyrVeskCodecFormat* format,
                      int32_t* header_size) {
    if (data == nullptr || data_size < kHeaderBytes || std::memcmp(data, kSignature, sizeof kSignature) != 0) {
        return VYRERR_INVALID_PARAMETER;
    }
    const auto* p = static_cast<const uint8_t*>(data);
    if (format != nullptr) {
        format->format = VYRVESK_CODEC_FORMAT_INSTRUMENT;
        format->samplingRate = static_cast<int32_t>((uint32_t{p[4]} << 24) | (uint32_t{p[5]} << 16) |
                                                    (uint32_t{p[6]} << 8) | uint32_t{p[7]});
        format->numChannels = p[8];
        format->samplesPerBlock = 1;
        format->seekGranularity = 1;
    }
    setHeaderSize(header_size);
    return 0;
}

int32_t create(const VyrVeskCodecFormat*, void* work, int32_t work_size, VyrVeskCodecHn* codec) {
    return createState(work, work_size, codec, VYRERR_NOT_IMPLEMENTED);
}

int32_t decode(VyrVeskCodecHn, const void*, int32_t, const void*, int32_t, float* const*, int32_t,
               int32_t* consumed, int32_t* produced) {
    return refuseDecode(consumed, produced, VYRMSG_CODEC_INSTRUMENT_DECODE);
}

constexpr VyrVeskCodecInterface kInterface = {
    giveVersion<kVersion>, analyzeHeader, calculateWorkSize, create, succeed, decode, succeedAt, succeed,
    succeed,               nullptr,       nullptr,           nullptr, nullptr, nullptr,
};

}  // namespace instrument

// Null out place: the same answer as the Zqv plug-in's.
int32_t giveTable(const VyrVeskCodecInterface* table, const VyrVeskCodecInterface** out) {
    if (out == nullptr) {
        return VYRERR_MEMORY_ALLOCATION;
    }
    *out = table;
    return 0;
}

}  // namespace

int32_t vyrVeskCodecSoundGenerator_GetInterface(const VyrVeskCodecInterface** table) {
    return giveTable(&sound_generator::kInterface, table);
}

int32_t vyrVeskCodecInstrument_GetInterface(const VyrVeskCodecInterface** table) {
    return giveTable(&instrument::kInterface, table);
}
