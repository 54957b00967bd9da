#include "runtime/base/VyrVeskHeader.h"

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWaveHeader.h"

#include <atomic>
#include <cstring>

namespace {

// The WAVE decoder is built in; the codec layer installs Zqv and Klq (and may replace WAVE).
std::atomic<VyrVeskHeaderDecodeFunc> g_decoders[VYRVESKHEADER_NUM_KINDS] = {nullptr, nullptr,
                                                                            vyrVeskWaveHeader_Decode};

// Which decoder the first bytes ask for; -1 for none.
int32_t kindOf(const uint8_t* p) {
    if (p[0] == kVyrVeskHeaderZqvFirstByte) {
        return p[1] == 0 ? VYRVESKHEADER_KIND_ZQV : -1;
    }
    if ((p[0] & 0x7F) == kVyrVeskHeaderKlqSignature[0] && (p[1] & 0x7F) == kVyrVeskHeaderKlqSignature[1] &&
        (p[2] & 0x7F) == kVyrVeskHeaderKlqSignature[2] && p[3] == 0) {
        return VYRVESKHEADER_KIND_KLQ;
    }
    if (std::memcmp(p, kVyrVeskHeaderRiffSignature, sizeof kVyrVeskHeaderRiffSignature) == 0) {
        return VYRVESKHEADER_KIND_WAVE;
    }
    return -1;
}

}  // namespace

void vyrVeskHeader_SetDecoder(VyrVeskHeaderKind kind, VyrVeskHeaderDecodeFunc decoder) {
    if (kind < 0 || kind >= VYRVESKHEADER_NUM_KINDS) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_VESKHEADER_BAD_KIND, VYRERR_INVALID_PARAMETER);
        return;
    }
    g_decoders[kind].store(decoder);
}

int32_t vyrVeskHeader_Decode(const void* data, int64_t size, VyrVeskHeaderInfo* header) {
    if (data == nullptr || size <= 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_VESKHEADER_INVALID_PARAMETER,
                             VYRERR_INVALID_PARAMETER);
        return 0;
    }
    if (size < kVyrVeskHeaderMinimumSize) {
        return 0;
    }
    const int32_t kind = kindOf(static_cast<const uint8_t*>(data));
    if (kind < 0) {
        return 0;
    }
    const VyrVeskHeaderDecodeFunc decode = g_decoders[kind].load();
    if (decode == nullptr) {
        return 0;
    }
    VyrVeskHeaderInfo local{};
    VyrVeskHeaderInfo* target = header != nullptr ? header : &local;
    *target = {};
    return decode(data, size, target) == 0 ? 1 : 0;
}

int32_t vyrVeskHeader_GetFormatInfo(const void* data, int64_t size, VyrVeskHeaderFormatInfo* info) {
    VyrVeskHeaderFormatInfo local{};
    VyrVeskHeaderFormatInfo* out = info != nullptr ? info : &local;
    *out = {};
    VyrVeskHeaderInfo header{};
    if (vyrVeskHeader_Decode(data, size, &header) == 0) {
        return 0;
    }
    out->format = header.format;
    out->sampling_rate = header.sampling_rate;
    out->num_samples = header.num_samples;
    out->loop_start = header.loop_start;
    out->loop_length = header.loop_end - header.loop_start;
    out->header_size = header.header_size;
    return 1;
}

int64_t vyrVeskHeader_GetByteOffsetOfTime(const void* data, int64_t size, int64_t time_ms) {
    VyrVeskHeaderInfo header{};
    if (vyrVeskHeader_Decode(data, size, &header) == 0) {
        return -1;
    }
    // A header without a block structure cannot be cut at a block boundary.
    if (header.samples_per_block <= 0 || header.block_size <= 0) {
        return -1;
    }
    // In 128 bits, so that no time overflows on the way; an offset beyond 64 bits has no answer.
    __int128 samples = 0;
    if (time_ms > 0 && header.sampling_rate > 0) {
        samples = static_cast<__int128>(time_ms) * header.sampling_rate / 1000;
    }
    const __int128 blocks = (samples + header.samples_per_block - 1) / header.samples_per_block;
    const __int128 offset = blocks * header.block_size + header.header_size;
    return offset > INT64_MAX ? -1 : static_cast<int64_t>(offset);
}
