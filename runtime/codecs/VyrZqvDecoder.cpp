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

// The inputs' share of four outputs for each code byte: the first byte of a group holds inputs 0 and
// 1, the second inputs 2 and 3 (before the scale). Built per thread for the coefficients in use, so
// a decoder's own state stays small and nothing is allocated while decoding.
struct ResponseTables {
    int16_t c1 = 0, c2 = 0;
    bool built = false;
    Vec4 first[256];
    Vec4 second[256];
};

// Responses of y[n] = x[n] + c1 y[n-1] + c2 y[n-2] over four samples: to each input (rx[i][j], the
// weight of input i in output j) and to the two samples before the group.
void computeResponses(int16_t c1_fixed, int16_t c2_fixed, float rx[4][4], float ry1[4], float ry2[4]) {
    const float c1 = static_cast<float>(c1_fixed) / 4096.0f;
    const float c2 = static_cast<float>(c2_fixed) / 4096.0f;
    const float h[4] = {1.0f, c1, c1 * c1 + c2, c1 * (c1 * c1 + c2) + c2 * c1};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            rx[i][j] = j >= i ? h[j - i] : 0.0f;
        }
    }
    float a_prev2 = 0.0f, a_prev = 1.0f, b_prev2 = 1.0f, b_prev = 0.0f;
    for (int j = 0; j < 4; ++j) {
        const float a = c1 * a_prev + c2 * a_prev2;
        const float b = c1 * b_prev + c2 * b_prev2;
        ry1[j] = a;
        ry2[j] = b;
        a_prev2 = a_prev;
        a_prev = a;
        b_prev2 = b_prev;
        b_prev = b;
    }
}

const ResponseTables& tablesFor(const VyrZqvDecoder* d) {
    thread_local ResponseTables tables;
    if (!tables.built || tables.c1 != d->c1 || tables.c2 != d->c2) {
        float weights[4][4], unused1[4], unused2[4];
        computeResponses(d->c1, d->c2, weights, unused1, unused2);
        Vec4 rx[4];
        for (int i = 0; i < 4; ++i) {
            rx[i] = load(weights[i]);
        }
        for (int b = 0; b < 256; ++b) {
            const float* n = kNibbles.pair[b];
            tables.first[b] = rx[0] * n[0] + rx[1] * n[1];
            tables.second[b] = rx[2] * n[0] + rx[3] * n[1];
        }
        tables.c1 = d->c1;
        tables.c2 = d->c2;
        tables.built = true;
    }
    return tables;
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
    computeResponses(k.k1, k.k2, d->response_x, d->response_y1, d->response_y2);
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

    const ResponseTables& tables = tablesFor(d);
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
        const int64_t out_base = int64_t{done} * kVyrZqvSamplesPerBlock;
        for (int32_t c = 0; c < channels; ++c) {
            const uint8_t* block = frame + c * kVyrZqvBlockBytes;
            const uint16_t word = vyrZqvFormat_Read16(block);
            const float s = static_cast<float>(((word ^ d->key_state) & kVyrZqvScaleBits) + 1) * kScaleUnit;
            d->key_state = vyrZqvFormat_NextKeyState(d->key_state, d->key_multiplier, d->key_increment);
            // The inputs' share of every output needs no history: all eight groups first, side by side.
            float* out = outputs[c] + out_base;
            for (int32_t g = 0; g < kVyrZqvSamplesPerBlock / 4; ++g) {
                const Vec4 part = (tables.first[block[2 + 2 * g]] + tables.second[block[3 + 2 * g]]) * s;
                std::memcpy(out + 4 * g, &part, sizeof part);
            }
        }
        // Then the history's share, four samples a step. Each channel's chain depends on its own last
        // two samples only, so channels go two at a time to overlap their chains.
        int32_t c = 0;
        for (; c + 1 < channels; c += 2) {
            float* a = outputs[c] + out_base;
            float* b = outputs[c + 1] + out_base;
            float a1 = d->history[c][0], a2 = d->history[c][1];
            float b1 = d->history[c + 1][0], b2 = d->history[c + 1][1];
            for (int32_t g = 0; g < kVyrZqvSamplesPerBlock / 4; ++g) {
                const Vec4 va = load(a + 4 * g) + ry1 * a1 + ry2 * a2;
                const Vec4 vb = load(b + 4 * g) + ry1 * b1 + ry2 * b2;
                std::memcpy(a + 4 * g, &va, sizeof va);
                std::memcpy(b + 4 * g, &vb, sizeof vb);
                a1 = va[3];
                a2 = va[2];
                b1 = vb[3];
                b2 = vb[2];
            }
            d->history[c][0] = a1 + kHistoryBias;
            d->history[c][1] = a2 + kHistoryBias;
            d->history[c + 1][0] = b1 + kHistoryBias;
            d->history[c + 1][1] = b2 + kHistoryBias;
        }
        if (c < channels) {
            float* out = outputs[c] + out_base;
            float y1 = d->history[c][0], y2 = d->history[c][1];
            for (int32_t g = 0; g < kVyrZqvSamplesPerBlock / 4; ++g) {
                const Vec4 v = load(out + 4 * g) + ry1 * y1 + ry2 * y2;
                std::memcpy(out + 4 * g, &v, sizeof v);
                y1 = v[3];
                y2 = v[2];
            }
            d->history[c][0] = y1 + kHistoryBias;
            d->history[c][1] = y2 + kHistoryBias;
        }
    }
    *consumed = done * frame_bytes;
    return done * kVyrZqvSamplesPerBlock;
}
