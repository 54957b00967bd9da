#include "runtime/cue/VyrVeskExPanMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/cue/VyrVeskExCueMessages.h"
#include "runtime/spatial/VyrPanning.h"

namespace {

constexpr float kDegToRad = 0.017453294f;      // single-precision π / 180
constexpr float kHalfDegToRad = 0.008726647f;  // single-precision π / 360
constexpr float kHalfPi = 1.5707964f;
constexpr float kG = 0.70710677f;
constexpr float kQ = 0.35355338f;
constexpr float kTiny = 1.17549435e-38f;
constexpr uint32_t kUnset = VYRVESKEX_PAN_UNSET;

float bitsToFloat(uint32_t bits) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// A raw parameter value as a float, unset reading as 0.
float valueOr0(const uint32_t* values, int32_t index) {
    if (values == nullptr || values[index] == kUnset) {
        return 0.0f;
    }
    return bitsToFloat(values[index]);
}

bool isUnsetFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits == kUnset;
}

void clearW(VyrVeskExPanMatrix* m) {
    std::memset(m->w, 0, sizeof m->w);
}

bool ambisonicConfig(uint32_t config) {
    return (config >> 24) == 0x7F;
}

int32_t ringCount(const VyrVeskExSpeakerLayout* layout) {
    int32_t n = 0;
    while (n < 16 && layout->entries[n].position >= 0) {
        ++n;
    }
    return n;
}

// The ring's angle of an entry in the angle array `f`.
float angleIn(const float* f, const VyrVeskExSpeakerLayout* layout, int32_t entry) {
    return f[layout->entries[entry].position];
}

// Gain of entry i for a source at x, with the ring's angles taken from `f`.
float speakerGain(const float* f, float x, const VyrVeskExSpeakerLayout* layout, int32_t i) {
    const int32_t n = ringCount(layout);
    const float b = angleIn(f, layout, i);
    float d = angleIn(f, layout, i == 0 ? n - 1 : i - 1);
    float e = angleIn(f, layout, i == n - 1 ? 0 : i + 1);
    if (b < d) {
        if (x > d) {
            x -= 360.0f;
        }
        d -= 360.0f;
    }
    if (b > e) {
        if (x < e) {
            x += 360.0f;
        }
        e += 360.0f;
    }
    float g = 0.0f;
    if (d < x && x <= b) {
        const float span = b - d != 0.0f ? b - d : 1e-6f;
        g = std::sin((x - d) / span * kHalfPi);
    } else if (b <= x && x < e) {
        const float span = e - b != 0.0f ? e - b : 1e-6f;
        g = std::cos((x - b) / span * kHalfPi);
    }
    return std::min(g, 1.0f) * layout->entries[i].gain;
}

void panPair(const float* f, const VyrVeskExSpeakerLayout* layout, float x, int32_t* channels, float* gains) {
    const int32_t n = ringCount(layout);
    int32_t k = 0;
    while (k < n && !(angleIn(f, layout, k) > x)) {
        ++k;
    }
    int32_t first;
    int32_t second;
    float d;
    float c;
    if (k == 0 || k == n) {
        first = n - 1;
        second = 0;
        d = angleIn(f, layout, first);
        c = angleIn(f, layout, second) + 360.0f;
        if (x < d) {
            x += 360.0f;
        }
    } else {
        first = k - 1;
        second = k;
        d = angleIn(f, layout, first);
        c = angleIn(f, layout, second);
    }
    const float theta = c - d < kTiny ? 0.0f : (x - d) / (c - d) * kHalfPi;
    channels[0] = layout->entries[first].output_channel;
    channels[1] = layout->entries[second].output_channel;
    gains[0] = std::cos(theta) * layout->entries[first].gain;
    gains[1] = std::sin(theta) * layout->entries[second].gain;
}

// Folds a wide or 3D result laid out in channel order into a smaller output.
void foldFloor(float* g, int32_t outputs) {
    if (outputs < 6) {
        g[0] += kG * g[4];
        g[1] += kG * g[5];
        g[4] = g[5] = 0.0f;
    }
    if (outputs < 2) {
        g[0] = kG * (g[0] + g[1]);
        g[1] = 0.0f;
    }
}

// The fold of the height path's result G of `nw` channels into the output.
void foldHeights(float* g, int32_t nw, int32_t outputs, int32_t type) {
    if (nw == 16) {
        if (type == 8) {
            return;
        }
        g[0] += kG * g[12];
        g[1] += kG * g[13];
        g[6] += kG * g[14];
        g[7] += kG * g[15];
        g[12] = g[13] = g[14] = g[15] = 0.0f;
        nw = 12;
    }
    if (nw == 12) {
        if (type == 7 || type == 8) {
            return;
        }
        if (type == 6) {
            g[8] = kG * (g[8] + g[10]);
            g[9] = kG * (g[9] + g[11]);
            g[10] = g[11] = 0.0f;
        } else if (type == 5) {
            const float old6 = g[6];
            const float old7 = g[7];
            g[6] = kG * (g[8] + g[10]);
            g[7] = kG * (g[9] + g[11]);
            g[8] = g[9] = g[10] = g[11] = 0.0f;
            g[4] += kG * old6;
            g[5] += kG * old7;
        } else {
            g[0] += kG * g[8];
            g[1] += kG * g[9];
            g[6] += kG * g[10];
            g[7] += kG * g[11];
            g[8] = g[9] = g[10] = g[11] = 0.0f;
            if (outputs < 8) {
                g[4] += kG * g[6];
                g[5] += kG * g[7];
                g[6] = g[7] = 0.0f;
            }
        }
    } else if (nw == 8 && outputs < 8) {
        g[0] += 0.5f * g[6];
        g[4] += 0.5f * g[6];
        g[1] += 0.5f * g[7];
        g[5] += 0.5f * g[7];
        g[6] = g[7] = 0.0f;
    }
    foldFloor(g, outputs);
}

struct PannerSetup {
    int32_t channels;
    int32_t panner_layout;
    int32_t wide_setup;
};

bool pannerSetupOf(int32_t id, PannerSetup* setup) {
    switch (id) {
        case 4:
            *setup = {8, 0, 5};
            return true;
        case 5:
            *setup = {8, 1, 6};
            return true;
        case 6:
            *setup = {12, 2, 7};
            return true;
        case 7:
            *setup = {12, 3, 8};
            return true;
        case 8:
            *setup = {16, 4, 9};
            return true;
        case 9:
            *setup = {16, 5, 10};
            return true;
        default:
            return false;
    }
}

// The angle array the pan uses: the ring's own, or with virtual speakers on a virtual array.
const float* angleArrayFor(const VyrVeskExSpeakerLayout* layout, int32_t type, int32_t inputs, int32_t outputs) {
    if (vyrVeskExPan_IsVirtualSpeakerEnabled() == 0) {
        return vyrVeskExPan_GetSpeakerAngleArray(layout->system);
    }
    if (type == 12) {
        type = outputs > 7 ? 2 : 0;
    }
    int32_t system = 0;
    if (type == 13) {
        system = outputs > 7 ? 1 : (inputs < 7 ? 0 : 1);
    } else if (type == 0 || type == 1) {
        system = inputs < 7 ? 0 : 1;
    } else if (type == 2 || type == 3) {
        system = 1;
    }
    return vyrVeskExPan_GetVirtualSpeakerAngleArray(system);
}

struct PanState {
    const VyrVeskExSpeakerLayout* layout;
    int32_t id;
    const float* f;
    float u;
    float v;
    float r;
    float spread;
    float wide;
    float volume;
    float angle;
    bool behind;
};

float baseAzimuth(const float* f, int32_t position) {
    // A back-centre channel starts from the centre's angle and is turned by 180 degrees.
    return position == VYRVESKEX_PAN_BACK_CENTER ? f[2] : f[position];
}

// Step 7: the height path for input channel j; adds into W[j].
void panHeight(VyrVeskExPanMatrix* m, const PanState& s, const PannerSetup& setup, const VyrVeskExPanInfo* info,
               int32_t position, float elevation, int32_t j) {
    const bool back_center = position == VYRVESKEX_PAN_BACK_CENTER;
    float theta = s.spread * baseAzimuth(s.f, position);
    float phi = elevation;
    if (s.behind) {
        theta += 180.0f;
        phi = -phi;
    }
    if (back_center) {
        theta += 180.0f;
        phi = -phi;
    }
    phi += info->pitch;
    const float a = s.angle * kDegToRad;
    const float t = theta * kDegToRad;
    const float p = phi * kDegToRad;
    const float x = std::cos(a) * std::sin(t) + std::sin(a) * std::cos(t) * std::cos(p);
    const float y = std::sin(p) * std::cos(t);
    const float z = std::cos(a) * std::cos(t) * std::cos(p) - std::sin(a) * std::sin(t);
    float g[16] = {};
    if (s.wide > 0.0f && vyrPanning_PanLayout(setup.wide_setup, a + t, p, g) != 0) {
        for (int32_t o = 0; o < setup.channels; ++o) {
            g[o] *= s.u * s.volume * s.wide;
        }
    } else {
        std::fill(g, g + 16, 0.0f);
    }
    const float k = s.u * s.volume * (1.0f - s.wide);
    int32_t ids[4];
    float gains[4];
    if (vyrPanning_PanTriplet(setup.panner_layout, x, y, z, ids, gains) != 0) {
        for (int q = 0; q < 4; ++q) {
            g[ids[q]] += k * gains[q];
        }
    } else if (setup.panner_layout <= 1) {
        for (int32_t o : {0, 1, 4, 5}) {
            g[o] += k * 0.5f;
        }
    } else {
        for (int32_t o : {0, 1, 4, 5, 6, 7}) {
            g[o] += k * 0.4082483f;
        }
    }
    foldHeights(g, setup.channels, m->num_outputs, m->output_type);
    for (int32_t o = 0; o < setup.channels; ++o) {
        m->w[j][o] += g[o];
    }
}

// The wide distribution of the angle-type-0 step at azimuth z (degrees), folded and added into W[j].
void addWide(VyrVeskExPanMatrix* m, const PanState& s, float z, int32_t j) {
    const int32_t setup = s.id == 1 ? 2 : s.id == 2 ? 3 : s.id == 3 ? 4 : 1;
    const int32_t channels = s.id == 2 || s.id == 3 ? 8 : 6;
    float g[16] = {};
    if (vyrPanning_PanLayout(setup, z * kDegToRad, 0.0f, g) == 0) {
        return;
    }
    for (int32_t o = 0; o < channels; ++o) {
        g[o] *= s.u * s.volume * s.wide;
    }
    if (channels == 8 && m->num_outputs < 8) {
        g[4] += kG * g[6];
        g[5] += kG * g[7];
        g[6] = g[7] = 0.0f;
    }
    foldFloor(g, m->num_outputs);
    for (int32_t o = 0; o < channels; ++o) {
        m->w[j][o] += g[o];
    }
}

}  // namespace

float vyrVeskExPan_NormalizeAngle(float angle) {
    float x = std::fmod(angle, 360.0f);
    if (x > 180.0f) {
        x -= 360.0f;
    } else if (x <= -180.0f) {
        x += 360.0f;
    }
    return x;
}

float vyrVeskExPan_GetSpeakerGain(float angle, const VyrVeskExSpeakerLayout* layout, int32_t entry) {
    return speakerGain(vyrVeskExPan_GetSpeakerAngleArray(layout->system), angle, layout, entry);
}

void vyrVeskExPan_PanPair(const VyrVeskExSpeakerLayout* layout, float angle, int32_t* channels, float* gains) {
    panPair(vyrVeskExPan_GetSpeakerAngleArray(layout->system), layout, angle, channels, gains);
}

void vyrVeskExPan_CalculatePanMatrix(VyrVeskExPanMatrix* matrix, const VyrVeskExPanInfo* info,
                                     const uint32_t* overrides) {
    const int32_t n = std::clamp(matrix->num_inputs, 0, 16);
    const int32_t m = std::clamp(matrix->num_outputs, 0, 16);
    const uint32_t config = vyrVeskExPan_GetInputChannelConfig(overrides, n);
    PanState s{};
    s.layout = vyrVeskExPan_SelectSpeakerLayout(n, config, m, matrix->output_type, info, &s.id);
    s.f = angleArrayFor(s.layout, info->speaker_type, n, m);
    s.u = std::min(std::fabs(info->interior_distance), 1.0f);
    s.spread = isUnsetFloat(info->spread) ? 1.0f : info->spread;
    s.wide = isUnsetFloat(info->wideness) || !(info->wideness > 0.0f) ? 0.0f : info->wideness;
    if (s.wide > 0.0f) {
        s.u *= 1.0f - s.wide * s.wide;
    }
    s.v = 1.0f - s.u;
    const int32_t ring = ringCount(s.layout);
    s.r = std::sqrt(1.0f / static_cast<float>(ring));
    s.volume = info->volume;
    s.angle = info->angle;
    s.behind = info->interior_distance < 0.0f;

    if (s.id == 11) {  // pass-through
        clearW(matrix);
        for (int32_t i = 0; i < 16; ++i) {
            matrix->w[i][i] = 1.0f;
        }
        return;
    }
    if (ambisonicConfig(config) || (matrix->output_type >= 9 && matrix->output_type <= 15)) {
        clearW(matrix);
        return;
    }
    int32_t map_length = 0;
    const int32_t* r = vyrVeskExPan_GetInputToSpeakerMap(n, config, &map_length);
    if (r == nullptr) {
        return;  // a count without a map pans no channel by angle
    }

    int32_t heights = 0;
    const float* elevations = vyrVeskExPan_GetHeightElevations(config, &heights);
    const bool height_config = heights > 0;
    if (s.u > 0.0f && info->angle_type == 0 && (s.layout->num_heights > 0 || height_config)) {
        PannerSetup setup{};
        if (!pannerSetupOf(s.id, &setup)) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_PAN_INVALID_SPEAKER_SETTING);
            clearW(matrix);
            return;
        }
        const int32_t first_height = n - heights;
        for (int32_t j = 0; j < n; ++j) {
            const bool height = j >= first_height && heights > 0;
            if (!height && r[j] == -1) {
                continue;
            }
            const int32_t position = height ? (j % 2 == 0 ? 0 : 1) : r[j];
            const float elevation = height ? s.spread * elevations[j - first_height] : 0.0f;
            panHeight(matrix, s, setup, info, position, elevation, j);
        }
        s.u = 0.0f;
    }

    switch (info->angle_type) {
        case 0:
            for (int32_t j = 0; j < n; ++j) {
                if (r[j] == -1) {
                    continue;
                }
                if (s.v > 0.0f) {
                    for (int32_t i = 0; i < ring; ++i) {
                        const VyrVeskExSpeakerEntry& e = s.layout->entries[i];
                        matrix->w[j][e.output_channel] += e.gain * s.r * s.volume * s.v;
                    }
                }
                if (s.u > 0.0f) {
                    float z = s.spread * baseAzimuth(s.f, r[j]) + s.angle;
                    z += s.behind ? 180.0f : 0.0f;
                    z += r[j] == VYRVESKEX_PAN_BACK_CENTER ? 180.0f : 0.0f;
                    z = vyrVeskExPan_NormalizeAngle(z);
                    int32_t channels[2];
                    float gains[2];
                    panPair(s.f, s.layout, z, channels, gains);
                    const float k = s.u * s.volume * (1.0f - s.wide);
                    matrix->w[j][channels[0]] += k * gains[0];
                    matrix->w[j][channels[1]] += k * gains[1];
                    if (s.wide > 0.0f) {
                        addWide(matrix, s, z, j);
                    }
                }
            }
            break;
        case 2:
        case 4:
            for (int32_t j = 0; j < n; ++j) {
                if (r[j] == -1) {
                    continue;
                }
                const float base = baseAzimuth(s.f, r[j]);
                const float aj = vyrVeskExPan_NormalizeAngle(
                    vyrVeskExPan_NormalizeAngle(base - s.angle) * s.spread + s.angle);
                float g_mix = 0.0f;
                if (info->angle_type == 4) {
                    const float delta = vyrVeskExPan_NormalizeAngle(aj - s.angle);
                    const float big_delta = std::fabs(vyrVeskExPan_NormalizeAngle(base - s.angle));
                    const float q = std::cos((big_delta / 2.0f - std::fabs(delta)) * kDegToRad);
                    g_mix = q > 0.0f ? std::cos(big_delta * kHalfDegToRad) / q : 1.0f;
                }
                for (int32_t i = 0; i < ring; ++i) {
                    const VyrVeskExSpeakerEntry& e = s.layout->entries[i];
                    const float gain = speakerGain(s.f, aj, s.layout, i);
                    matrix->w[j][e.output_channel] +=
                        info->angle_type == 2 ? (gain * s.u + s.v * s.r) * s.volume
                                              : ((1.0f - g_mix) * s.r + g_mix * gain) * s.volume;
                }
            }
            break;
        case 3: {
            float a_gain[16][16] = {};
            float b_gain[16] = {};
            float total = 0.0f;
            const float source = vyrVeskExPan_NormalizeAngle(s.angle);
            for (int32_t i = 0; i < ring; ++i) {
                b_gain[i] = speakerGain(s.f, source, s.layout, i);
            }
            for (int32_t j = 0; j < n; ++j) {
                if (r[j] == -1) {
                    continue;
                }
                for (int32_t i = 0; i < ring; ++i) {
                    a_gain[j][i] = speakerGain(s.f, baseAzimuth(s.f, r[j]), s.layout, i);
                    total += a_gain[j][i] * b_gain[i];
                }
            }
            const auto c = static_cast<float>(ring);
            float f_mix = 0.0f;
            float h_mix = 1.0f;
            if (s.spread >= 0.5f) {
                f_mix = 2.0f * s.spread - 1.0f;
                h_mix = (std::sqrt(c * c * (1.0f - f_mix * f_mix) + f_mix * f_mix * total * total) - f_mix * total) / c;
            }
            for (int32_t j = 0; j < n; ++j) {
                if (r[j] == -1) {
                    continue;
                }
                for (int32_t i = 0; i < ring; ++i) {
                    const VyrVeskExSpeakerEntry& e = s.layout->entries[i];
                    matrix->w[j][e.output_channel] +=
                        ((f_mix * a_gain[j][i] + h_mix * b_gain[i]) * s.u + s.v * s.r) * s.volume;
                }
            }
            break;
        }
        default: {
            const int32_t* to_input = vyrVeskExPan_GetSpeakerToInputMap(n);
            if (to_input == nullptr) {
                break;
            }
            const float a = vyrVeskExPan_NormalizeAngle(s.angle + (s.behind ? 180.0f : 0.0f));
            for (int32_t i = 0; i < ring; ++i) {
                const VyrVeskExSpeakerEntry& e = s.layout->entries[i];
                const int32_t x = e.output_channel < 8 ? to_input[e.output_channel] : -1;
                if (x != -1) {
                    matrix->w[x][e.output_channel] += (speakerGain(s.f, a, s.layout, i) * s.u + s.v * s.r) * s.volume;
                }
            }
            break;
        }
    }
}

void vyrVeskExPan_AddCenterLfeMixdown(VyrVeskExPanMatrix* matrix, const VyrVeskExPanInfo* info,
                                      const uint32_t* overrides) {
    const int32_t n = matrix->num_inputs;
    const int32_t outputs = matrix->num_outputs;
    const uint32_t config = vyrVeskExPan_GetInputChannelConfig(overrides, n);
    if ((matrix->output_type >= 16 && matrix->output_type <= 20) || ambisonicConfig(config)) {
        return;
    }
    const bool addends = n == 1 || n == 2 || n == 4;
    const float d = info->center_level + (addends ? info->center_addend : 0.0f);
    const float c = info->lfe_level + (addends ? info->lfe_addend : 0.0f);
    const float big_b = kG * d;
    const float big_e = kG * c;
    const float h = 0.5f * d;
    const float o = 0.5f * c;
    auto& w = matrix->w;
    auto square = [&](float v) {
        w[0][0] += v;
        w[0][1] += v;
        w[1][0] += v;
        w[1][1] += v;
    };
    // Which of the input's channels carries the centre (-1: none) and which the LFE.
    int32_t center = -1;
    int32_t lfe = -1;
    int32_t surround = -1;  // first surround input (a pair)
    int32_t backs = -1;     // first back input
    bool back_center = false;
    switch (n) {
        case 1:
            if (outputs == 1) {
                w[0][0] += d;
            } else if (outputs == 2) {
                w[0][0] += big_b;
                w[0][1] += big_b;
            } else {
                w[0][2] += d;
                if (outputs > 3) {
                    w[0][3] += c;
                }
            }
            return;
        case 2:
            if (outputs == 1) {
                w[0][0] += d;
            } else if (outputs == 2) {
                square(h);
            } else {
                w[0][2] += big_b;
                w[1][2] += big_b;
                if (outputs > 3) {
                    w[0][3] += big_e;
                    w[1][3] += big_e;
                }
            }
            return;
        case 3:
            if (config == 0x7) {
                center = 2;
            } else if (config == 0x103) {
                back_center = true;
            } else {
                return;
            }
            break;
        case 4:
            surround = 2;
            break;
        case 5:
            if (config == 0xC07) {
                center = 2;
            } else if (config == 0xC0B) {
                lfe = 2;
            } else {
                return;
            }
            surround = 3;
            break;
        case 6:
            if (vyrVeskExPan_GetChannelOrder(6) == 0) {
                center = 2;
                lfe = 3;
                surround = 4;
            } else {
                center = 1;
                lfe = 5;
                surround = 3;
            }
            break;
        case 7:
        case 8:
        case 10:
        case 12:
            center = 2;
            lfe = 3;
            surround = 4;
            backs = n == 7 ? 6 : -1;
            break;
        default:
            return;
    }
    // The front pair: L and R, except six channels in order 1 (L, C, R): inputs 0 and 2.
    const int32_t left = 0;
    const int32_t right = n == 6 && center == 1 ? 2 : 1;
    const bool eight = n == 8 || n == 10 || n == 12;
    if (outputs == 1) {
        if (center >= 0) {
            w[center][0] += 1.0f;
        }
        w[0][0] += d;
        return;
    }
    if (outputs == 2) {
        if (center >= 0) {
            w[center][0] += kG;
            w[center][1] += kG;
        }
        w[left][0] += h;
        w[left][1] += h;
        w[right][0] += h;
        w[right][1] += h;
        return;
    }
    // Centre column.
    if (center >= 0) {
        w[center][2] += 1.0f;
    }
    w[left][2] += big_b;
    w[right][2] += big_b;
    if (back_center) {
        w[2][2] += big_b;
    }
    if (surround >= 0) {
        w[surround][2] += h;
        w[surround + 1][2] += h;
    }
    if (backs >= 0) {
        w[backs][2] += h;
    }
    if (eight) {
        w[6][2] += kQ * d;
        w[7][2] += kQ * d;
    }
    if (outputs <= 3) {
        return;
    }
    // LFE column.
    if (lfe >= 0) {
        w[lfe][3] += 1.0f;
    }
    w[left][3] += big_e;
    w[right][3] += big_e;
    if (center >= 0 || back_center) {
        w[center >= 0 ? center : 2][3] += big_e;
    }
    if (surround >= 0) {
        w[surround][3] += o;
        w[surround + 1][3] += o;
    }
    if (backs >= 0) {
        w[backs][3] += o;
    }
    if (eight) {
        w[6][3] += kQ * c;
        w[7][3] += kQ * c;
    }
}

void vyrVeskExPan_CalculateDefaultMatrix(VyrVeskExPanMatrix* matrix) {
    if (matrix->num_inputs <= 0 || matrix->num_outputs <= 0) {
        return;
    }
    clearW(matrix);
    VyrVeskExPanInfo info{};
    info.interior_distance = 1.0f;
    info.volume = 1.0f;
    info.speaker_type = 12;
    info.spread = 1.0f;
    vyrVeskExPan_CalculatePanMatrix(matrix, &info, nullptr);
    if (matrix->num_inputs > 2) {
        if (matrix->num_outputs > 2) {
            matrix->w[2][2] = 1.0f;
            matrix->w[3][3] = 1.0f;
        } else {
            matrix->w[2][0] = kG;
            matrix->w[2][1] = kG;
        }
    }
}

int32_t vyrVeskExPan_CalculateChannelMatrix(const VyrVeskExPanParameters* parameters, const VyrVeskExPanInfo* info,
                                            void* sound_context, int32_t pan_flag, VyrVeskExPanMatrix* matrix) {
    if (matrix == nullptr) {
        return 0;
    }
    clearW(matrix);
    const int32_t n = std::clamp(matrix->num_inputs, 0, 16);
    const int32_t m = std::clamp(matrix->num_outputs, 0, 16);
    const uint32_t* overrides = parameters != nullptr ? parameters->channel_configs : nullptr;
    bool set = false;
    bool final_matrix = false;
    void* user = nullptr;
    const VyrVeskExPanCallback callback = vyrVeskExPan_GetPanCallback(&user);
    if (callback != nullptr && matrix->output_type != 0 && info != nullptr) {
        const VyrVeskExPanCallbackInfo record = {info->angle, info->pitch, info->interior_distance};
        const int32_t result = callback(user, n, vyrVeskExPan_GetInputChannelConfig(overrides, n), m,
                                        matrix->output_type, &record, sound_context, matrix->w);
        if (result == 0) {
            clearW(matrix);
        } else {
            set = true;
            final_matrix = result == 1;
        }
    }
    if (!final_matrix && parameters != nullptr) {
        bool explicit_matrix = false;
        for (int32_t chunk = 0; chunk < 32; ++chunk) {
            const uint32_t* values = parameters->send_levels[chunk];
            if (values == nullptr) {
                continue;
            }
            for (int32_t k = 0; k < 8; ++k) {
                if (values[k] != kUnset) {
                    const int32_t element = chunk * 8 + k;
                    matrix->w[element / 16][element % 16] = bitsToFloat(values[k]);
                    explicit_matrix = true;
                }
            }
        }
        if (explicit_matrix) {
            return 1;
        }
    }
    const bool has_dry = parameters != nullptr && (parameters->dry_levels != nullptr || parameters->dry_offsets != nullptr);
    if (!final_matrix && pan_flag == 1 && info != nullptr) {
        vyrVeskExPan_CalculatePanMatrix(matrix, info, overrides);
        if (!has_dry) {
            vyrVeskExPan_AddCenterLfeMixdown(matrix, info, overrides);
        }
        set = true;
    }
    if (!final_matrix && has_dry) {
        const int32_t* to_input = vyrVeskExPan_GetSpeakerToInputMap(n);
        for (int32_t o = 0; o < std::min(m, 8) && to_input != nullptr; ++o) {
            const float level = valueOr0(parameters->dry_levels, o);
            const float offset = valueOr0(parameters->dry_offsets, o);
            if (level == 0.0f && offset == 0.0f) {
                continue;
            }
            const int32_t x = to_input[o];
            if (x != -1) {
                matrix->w[x][o] += level + offset;
                set = true;
            }
        }
    }
    if (set) {
        return 1;
    }
    for (int32_t i = 0; i < std::min(n, m); ++i) {
        matrix->w[i][i] = 1.0f;
    }
    return 0;
}
