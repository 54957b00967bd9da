// The signal path of one Klq frame: transform, intensity and mid/side coding, scale factors, high-band
// scales, the noise-level and boundary searches against the frame's bit budget, quantisation and the
// frame writer.
#include "encoders/klq/KlqEncoderState.h"
#include "runtime/codecs/format/VyrBitWriter.h"
#include "runtime/codecs/format/VyrCrc16.h"
#include "runtime/codecs/format/VyrKlqCodes.h"
#include "runtime/codecs/format/VyrKlqTransform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kN = kVyrKlqBands;
constexpr int32_t kS = kVyrKlqSubframes;
constexpr float kSqrtHalf = 0.70710677f;
constexpr float kSqrtTwo = 1.41421356f;
constexpr float kMagnitudeScale = 16777216.0f;  // 2^24: intensity sums are taken in integers
constexpr uint16_t kUnknownCost = 0xFFFF;
constexpr uint32_t kFixedBits = 32;  // sync, noise level and boundary
constexpr uint32_t kCrcBits = 16;

// Index of the scale step for a peak: the number of steps not above it, at most 63.
uint8_t scaleIndex(float peak) {
    const float* end = kVyrKlqScaleStep + kVyrKlqMaxScale + 1;
    const auto n = static_cast<int32_t>(std::upper_bound(kVyrKlqScaleStep, end, peak) - kVyrKlqScaleStep);
    return static_cast<uint8_t>(std::min(n, kVyrKlqMaxScale));
}

int32_t quantise(float v, int32_t levels) {
    const float t = std::max(0.0f, v + 1.0f) / (2.0f / static_cast<float>(levels));
    const int32_t q = std::min(static_cast<int32_t>(t), levels - 1);
    return q - (levels - 1) / 2;
}

void transform(KlqChannel& ch) {
    for (int32_t s = 0; s < kS; ++s) {
        const float* in = ch.input + s * kN;
        vyrKlqTransform_Forward(ch.history, in, ch.spectra + s * kN);
        std::memcpy(ch.history, in, sizeof ch.history);
    }
}

// Intensity coding of a stereo pair above the base bands: the primary keeps the pair's dominant
// combination, the secondary only its share per subframe.
void intensity(KlqChannel& p, KlqChannel& sec, int32_t base, int32_t total) {
    for (int32_t s = 0; s < kS; ++s) {
        float* a = p.spectra + s * kN;
        float* b = sec.spectra + s * kN;
        int64_t g = 0, d = 0, f = 0;
        for (int32_t j = base; j < total; ++j) {
            g += static_cast<int64_t>(std::fabs(a[j]) * kMagnitudeScale);
            d += static_cast<int64_t>(std::fabs(b[j]) * kMagnitudeScale);
            f += static_cast<int64_t>(std::fabs(a[j] + b[j]) * kMagnitudeScale);
        }
        const int64_t sum = d + g;
        const float h = sum < 1 ? 1.0f : 2.0f * static_cast<float>(g) / static_cast<float>(sum);
        float gain = 1.0f;
        if (f >= 1 && sum >= f) {
            gain = std::min(static_cast<float>(sum) / static_cast<float>(f), kSqrtTwo);
        }
        int32_t value = 0;
        if (d != 0 || g != 0) {
            value = kVyrKlqIntensitySteps;
            for (int32_t k = 0; k < kVyrKlqIntensitySteps; ++k) {
                if (h > kVyrKlqIntensityThreshold[k]) {
                    value = k;
                    break;
                }
            }
            if (value == kVyrKlqIntensitySteps && g >= 1) {
                value = kVyrKlqIntensitySteps - 1;
            }
            if (value == 0 && d > 0) {
                value = 1;
            }
        }
        sec.intensity[s] = static_cast<uint8_t>(value);
        for (int32_t j = base; j < total; ++j) {
            const float m = (a[j] + b[j]) * 0.5f;
            const float v = (a[j] - b[j]) * 0.5f * kSqrtHalf;
            a[j] = gain * (v * v > m * m ? v : m);
            b[j] = 0.0f;
        }
    }
}

struct Frame {
    KlqEncoder* e;
    int32_t channels;

    bool fits(int32_t noise, int32_t boundary, uint32_t budget, uint32_t* bits) {
        uint32_t total = kFixedBits;
        for (int32_t c = 0; c < channels; ++c) {
            KlqChannel& ch = e->channel[c];
            total += ch.side_bits;
            for (int32_t j = 0; j < ch.coded; ++j) {
                total += cost(ch, j, resolution(ch.scale[j], j, noise, boundary));
            }
        }
        total = (total + 7) / 8 * 8 + kCrcBits;
        if (bits != nullptr) {
            *bits = total;
        }
        return total <= budget;
    }

    int32_t resolution(int32_t scale, int32_t band, int32_t noise, int32_t boundary) const {
        if (scale == 0) {
            return 0;
        }
        const int32_t x = noise - 5 * scale / 2 + (band >= boundary ? 1 : 0);
        return std::clamp(vyrKlqFormat_ResolutionAt(x), e->min_resolution, e->max_resolution);
    }

    static uint32_t cost(KlqChannel& ch, int32_t band, int32_t r) {
        if (r == 0) {
            return 0;
        }
        uint16_t& cached = ch.cost[band][r];
        if (cached == kUnknownCost) {
            const int32_t levels = vyrKlqFormat_Levels(r);
            uint32_t bits = 0;
            for (int32_t s = 0; s < kS; ++s) {
                bits += vyrKlqCodes_ValueBits(r, quantise(ch.normalised[s * kN + band], levels));
            }
            cached = static_cast<uint16_t>(bits);
        }
        return cached;
    }

    // The smallest level in [lo, hi] whose frame fits, by halving; false when even hi does not fit.
    bool searchNoise(int32_t lo, int32_t hi, uint32_t budget, int32_t* found) {
        if (!fits(hi, 0, budget, nullptr)) {
            return false;
        }
        if (fits(lo, 0, budget, nullptr)) {
            *found = lo;
            return true;
        }
        while (hi - lo > 1) {
            const int32_t mid = (lo + hi) / 2;
            if (fits(mid, 0, budget, nullptr)) {
                hi = mid;
            } else {
                lo = mid;
            }
        }
        *found = hi;
        return true;
    }
};

void analyse(KlqEncoder* e) {
    const int32_t channels = e->channels;
    const int32_t total = e->total_bands, base = e->base_bands, stereo = e->stereo_bands;
    const int32_t first_hfr = base + stereo;
    for (int32_t c = 0; c < channels; ++c) {
        transform(e->channel[c]);
    }
    if (stereo > 0) {
        for (int32_t c = 0; c + 1 < channels; ++c) {
            if (e->channel[c].type == VYRKLQ_CHANNEL_PRIMARY) {
                intensity(e->channel[c], e->channel[c + 1], base, total);
            }
        }
    }
    for (int32_t c = 0; c < channels; ++c) {
        KlqChannel& ch = e->channel[c];
        if (ch.type == VYRKLQ_CHANNEL_SECONDARY) {
            continue;
        }
        for (int32_t g = 0; g < e->groups; ++g) {
            const int32_t from = first_hfr + g * e->per_group;
            const int32_t to = std::min(from + e->per_group, total);
            double energy = 0.0;
            for (int32_t s = 0; s < kS; ++s) {
                for (int32_t j = from; j < to; ++j) {
                    const double x = ch.spectra[s * kN + j];
                    energy += x * x;
                }
            }
            const int32_t count = (to - from) * kS;
            ch.hfr_rms[g] = count > 0 ? static_cast<float>(std::sqrt(energy / count)) : 0.0f;
        }
    }
    if (e->ms_stereo != 0 && stereo > 0) {
        for (int32_t c = 0; c + 1 < channels; ++c) {
            if (e->channel[c].type != VYRKLQ_CHANNEL_PRIMARY) {
                continue;
            }
            float* p = e->channel[c].spectra;
            float* q = e->channel[c + 1].spectra;
            for (int32_t s = 0; s < kS; ++s) {
                for (int32_t j = 0; j < base; ++j) {
                    const float a = p[s * kN + j], b = q[s * kN + j];
                    p[s * kN + j] = (a + b) * kSqrtHalf;
                    q[s * kN + j] = (a - b) * kSqrtHalf;
                }
            }
        }
    }
    for (int32_t c = 0; c < channels; ++c) {
        KlqChannel& ch = e->channel[c];
        const int32_t bands = ch.type == VYRKLQ_CHANNEL_SECONDARY ? base : total;
        std::memset(ch.scale, 0, sizeof ch.scale);
        std::memset(ch.normalised, 0, sizeof ch.normalised);
        for (int32_t j = 0; j < bands; ++j) {
            float peak = 0.0f;
            for (int32_t s = 0; s < kS; ++s) {
                peak = std::max(peak, std::fabs(ch.spectra[s * kN + j]));
            }
            const uint8_t sf = scaleIndex(peak);
            ch.scale[j] = sf;
            if (sf == 0) {
                continue;
            }
            const float step = kVyrKlqScaleStep[sf];
            for (int32_t s = 0; s < kS; ++s) {
                float v = ch.spectra[s * kN + j] / step;
                if (sf == kVyrKlqMaxScale) {
                    v = std::clamp(v, -1.0f, 1.0f);
                }
                ch.normalised[s * kN + j] = v;
            }
        }
        int32_t n = 0;
        for (int32_t j = 0; j < ch.coded; ++j) {
            ch.values[n++] = ch.scale[j];
        }
        if (ch.type != VYRKLQ_CHANNEL_SECONDARY && e->groups > 0) {
            float target[kKlqMaxHfrGroups] = {}, source[kKlqMaxHfrGroups] = {};
            vyrKlqFormat_WalkHighBands(first_hfr, total, e->groups, e->per_group, 3,
                                       [&](int32_t g, int32_t j, int32_t i) {
                                           for (int32_t s = 0; s < kS; ++s) {
                                               const float t = ch.normalised[s * kN + j];
                                               const float q = ch.normalised[s * kN + i];
                                               target[g] += t * t;
                                               source[g] += q * q;
                                           }
                                       });
            for (int32_t g = 0; g < e->groups; ++g) {
                float level = ch.hfr_rms[g];
                if (target[g] > 0.0f && source[g] > 0.0f) {
                    level *= std::min(std::sqrt(target[g] / source[g]), kSqrtTwo);
                }
                ch.hfr_scale[g] = scaleIndex(level);
                ch.values[n++] = ch.hfr_scale[g];
            }
        }
        ch.value_count = n;
        ch.scale_width = vyrKlqCodes_ChooseScaleWidth(ch.values, n, &ch.side_bits);
        if (ch.type == VYRKLQ_CHANNEL_SECONDARY) {
            uint32_t bits = 0;
            ch.intensity_mode = vyrKlqCodes_ChooseIntensityMode(ch.intensity, &bits);
            ch.side_bits += bits;
        }
        std::memset(ch.cost, 0xFF, sizeof ch.cost);
    }
}

void finish(KlqEncoder* e, uint8_t* out) {
    const auto size = static_cast<size_t>(e->frame_size);
    if (e->cipher_table != nullptr) {
        for (size_t i = 2; i + 2 < size; ++i) {
            out[i] = e->cipher_table[out[i]];
        }
    }
    const uint16_t crc = vyrKlqCrc16(0, out, size - 2);
    out[size - 2] = static_cast<uint8_t>(crc >> 8);
    out[size - 1] = static_cast<uint8_t>(crc);
}

void writeSync(uint8_t* out, size_t size) {
    std::memset(out, 0, size);
    out[0] = 0xFF;
    out[1] = 0xFF;
}

}  // namespace

int32_t klqEncodeFrame(KlqEncoder* e, uint8_t* out, size_t) {
    analyse(e);
    const int32_t channels = e->channels;
    bool silent = true;
    for (int32_t c = 0; c < channels; ++c) {
        silent = silent && e->channel[c].scale_width == 0;
    }
    if (silent) {
        e->noise = 0;
        e->boundary = 0;
        e->previous_noise = 0;
        if (out != nullptr) {
            // E(0) = 0: the silent frame is the same with or without the substitution.
            writeSync(out, static_cast<size_t>(e->frame_size));
            const uint16_t crc = vyrKlqCrc16(0, out, static_cast<size_t>(e->frame_size) - 2);
            out[e->frame_size - 2] = static_cast<uint8_t>(crc >> 8);
            out[e->frame_size - 1] = static_cast<uint8_t>(crc);
        }
        return VYRKLQENC_OK;
    }

    Frame frame{e, channels};
    const auto budget = static_cast<uint32_t>(e->frame_size) * 8;
    const int32_t c0 = e->previous_noise;
    const int32_t lo = c0 * 19 / 20;
    const int32_t hi = std::min(c0 * 21 / 20, kVyrKlqMaxNoiseLevel);
    int32_t noise = 0;
    if (frame.searchNoise(lo, hi, budget, &noise)) {
        if (noise == lo && lo > 0) {
            frame.searchNoise(0, lo, budget, &noise);
        }
    } else if (!frame.searchNoise(hi, kVyrKlqMaxNoiseLevel, budget, &noise)) {
        return VYRKLQENC_FRAME;
    }
    int32_t boundary = 0;
    if (noise >= 1) {
        if (frame.fits(noise, kVyrKlqMaxBoundary, budget, nullptr)) {
            boundary = kVyrKlqMaxBoundary;
        } else if (frame.fits(noise, 0, budget, nullptr)) {
            int32_t b_lo = 0, b_hi = kVyrKlqMaxBoundary;
            while (b_hi - b_lo > 1) {
                const int32_t mid = (b_lo + b_hi) / 2;
                if (frame.fits(noise, mid, budget, nullptr)) {
                    b_lo = mid;
                } else {
                    b_hi = mid;
                }
            }
            boundary = b_lo;
        }
    }
    uint32_t counted = 0;
    frame.fits(noise, boundary, budget, &counted);
    e->noise = noise;
    e->boundary = boundary;
    e->previous_noise = noise;

    for (int32_t c = 0; c < channels; ++c) {
        KlqChannel& ch = e->channel[c];
        for (int32_t j = 0; j < kN; ++j) {
            ch.resolution[j] = static_cast<uint8_t>(j < ch.coded ? frame.resolution(ch.scale[j], j, noise, boundary) : 0);
        }
    }
    if (out == nullptr) {
        return VYRKLQENC_OK;
    }

    const auto size = static_cast<size_t>(e->frame_size);
    writeSync(out, size);
    VyrBitWriter w(out, size - 2, 16);
    w.Write(static_cast<uint32_t>(noise), kVyrKlqNoiseLevelBits);
    w.Write(static_cast<uint32_t>(boundary), kVyrKlqBoundaryBits);
    for (int32_t c = 0; c < channels; ++c) {
        KlqChannel& ch = e->channel[c];
        vyrKlqCodes_WriteScaleBlock(w, ch.values, ch.value_count, ch.scale_width);
        if (ch.type == VYRKLQ_CHANNEL_SECONDARY) {
            vyrKlqCodes_WriteIntensityBlock(w, ch.intensity, ch.intensity_mode);
        }
    }
    for (int32_t s = 0; s < kS; ++s) {
        for (int32_t c = 0; c < channels; ++c) {
            KlqChannel& ch = e->channel[c];
            for (int32_t j = 0; j < ch.coded; ++j) {
                const int32_t r = ch.resolution[j];
                if (r != 0) {
                    vyrKlqCodes_WriteValue(w, r, quantise(ch.normalised[s * kN + j], vyrKlqFormat_Levels(r)));
                }
            }
        }
    }
    if (w.overflow || static_cast<uint32_t>(w.BytesUsed()) * 8 + kCrcBits != counted) {
        return VYRKLQENC_FRAME;
    }
    finish(e, out);
    return VYRKLQENC_OK;
}
