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

// Responses of y[n] = x[n] + c1 y[n-1] + c2 y[n-2] over a group of eight samples: h is the impulse
// response (the weight of input i in output i + n), ry1 and ry2 the responses to the latest sample
// before the group and to the one before it.
void computeResponses(int16_t c1_fixed, int16_t c2_fixed, float h[8], float ry1[8], float ry2[8]) {
    const float c1 = static_cast<float>(c1_fixed) / 4096.0f;
    const float c2 = static_cast<float>(c2_fixed) / 4096.0f;
    float h_prev2 = 0.0f, h_prev = 0.0f;
    float a_prev2 = 0.0f, a_prev = 1.0f, b_prev2 = 1.0f, b_prev = 0.0f;
    for (int j = 0; j < 8; ++j) {
        const float hj = (j == 0 ? 1.0f : 0.0f) + c1 * h_prev + c2 * h_prev2;
        const float a = c1 * a_prev + c2 * a_prev2;
        const float b = c1 * b_prev + c2 * b_prev2;
        h[j] = hj;
        ry1[j] = a;
        ry2[j] = b;
        h_prev2 = h_prev;
        h_prev = hj;
        a_prev2 = a_prev;
        a_prev = a;
        b_prev2 = b_prev;
        b_prev = b;
    }
}

// The inputs' share of a group's outputs for each code byte (before the scale). A group of eight
// samples has four code bytes p0..p3 (two inputs each); its first four outputs take
// near[p0] + next[p1], its last four far[p0] + farnext[p1] + near[p2] + next[p3]. Built per thread
// for the coefficients in use, so a decoder's own state stays small and decoding allocates nothing.
struct ResponseTables {
    int16_t c1 = 0, c2 = 0;
    bool built = false;
    Vec4 near[256];
    Vec4 next[256];
    Vec4 far[256];
    Vec4 far_next[256];
};

const ResponseTables& tablesFor(const VyrZqvDecoder* d) {
    thread_local ResponseTables tables;
    if (!tables.built || tables.c1 != d->c1 || tables.c2 != d->c2) {
        float h[8], unused1[8], unused2[8];
        computeResponses(d->c1, d->c2, h, unused1, unused2);
        // Weights of input i (0..3 of the group) in outputs from..from + 3.
        auto weights = [&](int i, int from) {
            Vec4 w;
            for (int j = 0; j < 4; ++j) {
                const int n = from + j - i;
                w[j] = n >= 0 ? h[n] : 0.0f;
            }
            return w;
        };
        for (int b = 0; b < 256; ++b) {
            const float* n = kNibbles.pair[b];
            tables.near[b] = weights(0, 0) * n[0] + weights(1, 0) * n[1];
            tables.next[b] = weights(2, 0) * n[0] + weights(3, 0) * n[1];
            tables.far[b] = weights(0, 4) * n[0] + weights(1, 4) * n[1];
            tables.far_next[b] = weights(2, 4) * n[0] + weights(3, 4) * n[1];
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
    float h[8];
    computeResponses(k.k1, k.k2, h, d->response_y1, d->response_y2);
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
    const Vec4 a_lo = load(d->response_y1), a_hi = load(d->response_y1 + 4);
    const Vec4 b_lo = load(d->response_y2), b_hi = load(d->response_y2 + 4);
    constexpr int32_t kGroups = kVyrZqvSamplesPerBlock / 8;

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
            // The inputs' share of every output needs no history: all groups first, side by side.
            float* out = outputs[c] + out_base;
            for (int32_t g = 0; g < kGroups; ++g) {
                const uint8_t* p = block + 2 + 4 * g;
                const Vec4 lo = (tables.near[p[0]] + tables.next[p[1]]) * s;
                const Vec4 hi = (tables.far[p[0]] + tables.far_next[p[1]] + tables.near[p[2]] + tables.next[p[3]]) * s;
                std::memcpy(out + 8 * g, &lo, sizeof lo);
                std::memcpy(out + 8 * g + 4, &hi, sizeof hi);
            }
        }
        // Then the history's share, eight samples a step. Each channel's chain depends on its own last
        // two samples only, so channels go two at a time to overlap their chains.
        int32_t c = 0;
        for (; c + 1 < channels; c += 2) {
            float* x = outputs[c] + out_base;
            float* y = outputs[c + 1] + out_base;
            float x1 = d->history[c][0], x2 = d->history[c][1];
            float y1 = d->history[c + 1][0], y2 = d->history[c + 1][1];
            for (int32_t g = 0; g < kGroups; ++g) {
                const Vec4 xl = load(x + 8 * g) + (a_lo * x1 + b_lo * x2);
                const Vec4 xh = load(x + 8 * g + 4) + (a_hi * x1 + b_hi * x2);
                const Vec4 yl = load(y + 8 * g) + (a_lo * y1 + b_lo * y2);
                const Vec4 yh = load(y + 8 * g + 4) + (a_hi * y1 + b_hi * y2);
                std::memcpy(x + 8 * g, &xl, sizeof xl);
                std::memcpy(x + 8 * g + 4, &xh, sizeof xh);
                std::memcpy(y + 8 * g, &yl, sizeof yl);
                std::memcpy(y + 8 * g + 4, &yh, sizeof yh);
                x1 = xh[3];
                x2 = xh[2];
                y1 = yh[3];
                y2 = yh[2];
            }
            d->history[c][0] = x1 + kHistoryBias;
            d->history[c][1] = x2 + kHistoryBias;
            d->history[c + 1][0] = y1 + kHistoryBias;
            d->history[c + 1][1] = y2 + kHistoryBias;
        }
        if (c < channels) {
            float* x = outputs[c] + out_base;
            float x1 = d->history[c][0], x2 = d->history[c][1];
            for (int32_t g = 0; g < kGroups; ++g) {
                const Vec4 xl = load(x + 8 * g) + (a_lo * x1 + b_lo * x2);
                const Vec4 xh = load(x + 8 * g + 4) + (a_hi * x1 + b_hi * x2);
                std::memcpy(x + 8 * g, &xl, sizeof xl);
                std::memcpy(x + 8 * g + 4, &xh, sizeof xh);
                x1 = xh[3];
                x2 = xh[2];
            }
            d->history[c][0] = x1 + kHistoryBias;
            d->history[c][1] = x2 + kHistoryBias;
        }
    }
    *consumed = done * frame_bytes;
    return done * kVyrZqvSamplesPerBlock;
}
