#include "runtime/codecs/VyrZqvDecoder.h"

#include "runtime/base/VyrErr.h"
#include "runtime/codecs/VyrZqvMessages.h"

#include <algorithm>
#include <cstring>

namespace {

typedef float Vec4 __attribute__((vector_size(16)));

// Every byte as its two signed 4-bit values, high nibble first.
struct NibbleTable {
    float pair[256][2];
    constexpr NibbleTable() : pair() {
        for (int b = 0; b < 256; ++b) {
            const int high = b >> 4;
            const int low = b & 0x0F;
            pair[b][0] = static_cast<float>(high >= 8 ? high - 16 : high);
            pair[b][1] = static_cast<float>(low >= 8 ? low - 16 : low);
        }
    }
};
constexpr NibbleTable kNibbles;

// A block's history moves up by this much, as the stream's decoders always have.
constexpr float kHistoryBias = 1.9074068e-6f;  // 32769 x 2^-34
constexpr float kScaleUnit = 1.0f / 32768.0f;

Vec4 load(const float* p) {
    Vec4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

}  // namespace

int32_t vyrZqvDecoder_SetChannelCount(VyrZqvDecoder* d, int32_t channels) {
    if (channels < 0 || channels > kVyrZqvMaxChannels) {
        return VYRERR_INVALID_PARAMETER;
    }
    d->num_channels = channels;
    return 0;
}

void vyrZqvDecoder_SetCoefficients(VyrZqvDecoder* d, uint32_t cutoff_hz, int32_t sampling_rate) {
    const VyrZqvCoefficients k = vyrZqvFormat_CalcCoefficients(cutoff_hz, sampling_rate);
    d->c1 = k.k1;
    d->c2 = k.k2;
    const float c1 = static_cast<float>(k.k1) / 4096.0f;
    const float c2 = static_cast<float>(k.k2) / 4096.0f;
    d->c1f = c1;
    d->c2f = c2;
    // Impulse response of y[n] = x[n] + c1 y[n-1] + c2 y[n-2] over four samples.
    const float h[4] = {1.0f, c1, c1 * c1 + c2, c1 * (c1 * c1 + c2) + c2 * c1};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            d->response_x[i][j] = j >= i ? h[j - i] : 0.0f;
        }
    }
    // Responses to a latest sample of 1 (a) and to a sample of 1 before it (b), with no input.
    float a_prev2 = 0.0f, a_prev = 1.0f, b_prev2 = 1.0f, b_prev = 0.0f;
    for (int j = 0; j < 4; ++j) {
        const float a = c1 * a_prev + c2 * a_prev2;
        const float b = c1 * b_prev + c2 * b_prev2;
        d->response_y1[j] = a;
        d->response_y2[j] = b;
        a_prev2 = a_prev;
        a_prev = a;
        b_prev2 = b_prev;
        b_prev = b;
    }
}

void vyrZqvDecoder_SetHistory(VyrZqvDecoder* d, int32_t channel, float most_recent, float previous) {
    if (channel >= 0 && channel < kVyrZqvMaxChannels) {
        d->history[channel][0] = most_recent;
        d->history[channel][1] = previous;
    }
}

void vyrZqvDecoder_SetKeyStream(VyrZqvDecoder* d, uint16_t state, uint16_t multiplier, uint16_t increment) {
    d->key_state = state & kVyrZqvKeyStateBits;
    d->key_multiplier = multiplier;
    d->key_increment = increment;
}

uint16_t vyrZqvDecoder_GetKeyStream(const VyrZqvDecoder* d) {
    return d->key_state;
}

int32_t vyrZqvDecoder_DecodeFloat(VyrZqvDecoder* d, int32_t wanted, const uint8_t* data, int32_t size,
                                  int32_t* consumed, int32_t channels, float* const* outputs, int32_t room) {
    *consumed = 0;
    if (channels != d->num_channels) {
        vyrErr_Notify2(VYRERR_LEVEL_ERROR, VYRMSG_CODEC_ZQV_CHANNEL_MISMATCH, static_cast<uint64_t>(channels),
                       static_cast<uint64_t>(d->num_channels));
        return 0;
    }
    if (channels <= 0 || size <= 0 || room < kVyrZqvSamplesPerBlock || wanted <= 0) {
        return 0;
    }
    const int32_t frame_bytes = channels * kVyrZqvBlockBytes;
    int32_t frames = size / frame_bytes;
    frames = std::min(frames, room / kVyrZqvSamplesPerBlock);
    frames = std::min(frames, static_cast<int32_t>((int64_t{wanted} + kVyrZqvSamplesPerBlock - 1) / kVyrZqvSamplesPerBlock));

    Vec4 rx[4];
    for (int i = 0; i < 4; ++i) {
        rx[i] = load(d->response_x[i]);
    }
    const Vec4 ry1 = load(d->response_y1);
    const Vec4 ry2 = load(d->response_y2);

    int32_t done = 0;
    for (; done < frames; ++done) {
        const uint8_t* frame = data + int64_t{done} * frame_bytes;
        bool end = false;
        for (int32_t c = 0; c < channels; ++c) {
            end = end || (vyrZqvFormat_Read16(frame + c * kVyrZqvBlockBytes) & kVyrZqvEndFlag) != 0;
        }
        if (end) {
            break;
        }
        float scale[kVyrZqvMaxChannels];
        float y1[kVyrZqvMaxChannels], y2[kVyrZqvMaxChannels];
        for (int32_t c = 0; c < channels; ++c) {
            const uint16_t word = vyrZqvFormat_Read16(frame + c * kVyrZqvBlockBytes);
            scale[c] = static_cast<float>(((word ^ d->key_state) & kVyrZqvScaleBits) + 1) * kScaleUnit;
            d->key_state = vyrZqvFormat_NextKeyState(d->key_state, d->key_multiplier, d->key_increment);
            y1[c] = d->history[c][0];
            y2[c] = d->history[c][1];
        }
        const int64_t out_base = int64_t{done} * kVyrZqvSamplesPerBlock;
        // Eight groups of four samples; the channels of a group are independent and run side by side.
        for (int32_t g = 0; g < kVyrZqvSamplesPerBlock / 4; ++g) {
            for (int32_t c = 0; c < channels; ++c) {
                const uint8_t* codes = frame + c * kVyrZqvBlockBytes + 2 + 2 * g;
                const float* p0 = kNibbles.pair[codes[0]];
                const float* p1 = kNibbles.pair[codes[1]];
                const float s = scale[c];
                const Vec4 out = rx[0] * (p0[0] * s) + rx[1] * (p0[1] * s) + rx[2] * (p1[0] * s) +
                                 rx[3] * (p1[1] * s) + ry1 * y1[c] + ry2 * y2[c];
                std::memcpy(outputs[c] + out_base + 4 * g, &out, sizeof out);
                y1[c] = out[3];
                y2[c] = out[2];
            }
        }
        for (int32_t c = 0; c < channels; ++c) {
            d->history[c][0] = y1[c] + kHistoryBias;
            d->history[c][1] = y2[c] + kHistoryBias;
        }
    }
    *consumed = done * frame_bytes;
    return done * kVyrZqvSamplesPerBlock;
}
