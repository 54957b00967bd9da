#include "runtime/cue/VyrVeskExPanSpeakers.h"

#include <cstring>

#include "runtime/core/VyrVeskChannelConfig.h"

namespace {

constexpr float kG = 0.70710677f;
constexpr float kQ = 0.35355338f;

constexpr float kDefaultAngles[2][16] = {
    {-30.0f, 30.0f, 0.0f, 0.0f, -120.0f, 120.0f},
    {-30.0f, 30.0f, 0.0f, 0.0f, -110.0f, 110.0f, -150.0f, 150.0f},
};

struct PanSettings {
    float angles[2][16];
    float virtual_angles[2][16];
    int32_t virtual_enabled;
    int32_t default_type;
    VyrVeskExPanCallback callback;
    void* callback_user;
};

PanSettings g_settings = [] {
    PanSettings s{};
    std::memcpy(s.angles, kDefaultAngles, sizeof kDefaultAngles);
    std::memcpy(s.virtual_angles, kDefaultAngles, sizeof kDefaultAngles);
    s.default_type = 12;
    return s;
}();

enum Position : int32_t { L = 0, R = 1, C = 2, LFE = 3, LS = 4, RS = 5, LB = 6, RB = 7 };
constexpr VyrVeskExSpeakerEntry kEnd = {-1, -1, 0.0f};

// The sixteen rings (ring order from -180 to +180 with the default angles).
constexpr VyrVeskExSpeakerLayout kLayouts[VYRVESKEX_PAN_NUM_LAYOUTS] = {
    {4, 0, 0, {{LS, 4, 1}, {L, 0, 1}, {R, 1, 1}, {RS, 5, 1}, kEnd}},
    {4, 0, 0, {{LS, 0, kG}, {L, 0, 1}, {R, 1, 1}, {RS, 1, kG}, kEnd}},
    {4, 0, 0, {{LS, 0, 0.5f}, {L, 0, kG}, {R, 0, kG}, {RS, 0, 0.5f}, kEnd}},
    {5, 0, 0, {{LS, 4, 1}, {L, 0, 1}, {C, 2, 1}, {R, 1, 1}, {RS, 5, 1}, kEnd}},
    {6, 0, 1, {{LB, 6, 1}, {LS, 4, 1}, {L, 0, 1}, {R, 1, 1}, {RS, 5, 1}, {RB, 7, 1}, kEnd}},
    {6, 0, 1, {{LB, 4, kG}, {LS, 4, 1}, {L, 0, 1}, {R, 1, 1}, {RS, 5, 1}, {RB, 5, kG}, kEnd}},
    {6, 0, 1, {{LB, 0, 0.5f}, {LS, 0, kG}, {L, 0, 1}, {R, 1, 1}, {RS, 1, kG}, {RB, 1, 0.5f}, kEnd}},
    {6, 0, 1, {{LB, 0, kQ}, {LS, 0, 0.5f}, {L, 0, kG}, {R, 0, kG}, {RS, 0, 0.5f}, {RB, 0, kQ}, kEnd}},
    {7, 0, 1, {{LB, 6, 1}, {LS, 4, 1}, {L, 0, 1}, {C, 2, 1}, {R, 1, 1}, {RS, 5, 1}, {RB, 7, 1}, kEnd}},
    {7, 0, 1, {{LB, 4, kG}, {LS, 4, 1}, {L, 0, 1}, {C, 2, 1}, {R, 1, 1}, {RS, 5, 1}, {RB, 5, kG}, kEnd}},
    {4, 2, 0, {{LS, 4, 1}, {L, 0, 1}, {R, 1, 1}, {RS, 5, 1}, kEnd}},
    {5, 2, 0, {{LS, 4, 1}, {L, 0, 1}, {C, 2, 1}, {R, 1, 1}, {RS, 5, 1}, kEnd}},
    {6, 4, 1, {{LB, 6, 1}, {LS, 4, 1}, {L, 0, 1}, {R, 1, 1}, {RS, 5, 1}, {RB, 7, 1}, kEnd}},
    {7, 4, 1, {{LB, 6, 1}, {LS, 4, 1}, {L, 0, 1}, {C, 2, 1}, {R, 1, 1}, {RS, 5, 1}, {RB, 7, 1}, kEnd}},
    {6, 8, 1, {{LB, 6, 1}, {LS, 4, 1}, {L, 0, 1}, {R, 1, 1}, {RS, 5, 1}, {RB, 7, 1}, kEnd}},
    {7, 8, 1, {{LB, 6, 1}, {LS, 4, 1}, {L, 0, 1}, {C, 2, 1}, {R, 1, 1}, {RS, 5, 1}, {RB, 7, 1}, kEnd}},
};

constexpr float kTwoHeights[] = {80.0f, 80.0f};
constexpr float kManyHeights[] = {45.0f, 45.0f, 135.0f, 135.0f, -45.0f, -45.0f, -135.0f, -135.0f};

// Input-to-speaker maps.
constexpr int32_t kIn1[] = {C};
constexpr int32_t kIn2[] = {L, R};
constexpr int32_t kIn3Center[] = {L, R, C};
constexpr int32_t kIn3Back[] = {L, R, VYRVESKEX_PAN_BACK_CENTER};
constexpr int32_t kIn4[] = {L, R, LS, RS};
constexpr int32_t kIn5[] = {L, R, -1, LS, RS};
constexpr int32_t kIn6Order0[] = {L, R, -1, -1, LS, RS};
constexpr int32_t kIn6Order1[] = {L, -1, R, LS, RS, -1};
constexpr int32_t kIn7[] = {L, R, -1, -1, LS, RS, VYRVESKEX_PAN_BACK_CENTER};
constexpr int32_t kIn8[] = {L, R, -1, -1, LS, RS, LB, RB, -1, -1, -1, -1};

// Speaker-to-input maps by count and channel order.
constexpr int32_t kOut1[8] = {0, 0, 0, 0, 0, 0, 0, 0};
constexpr int32_t kOut2[8] = {0, 1, -1, -1, 0, 1, 0, 1};
constexpr int32_t kOut4[8] = {0, 1, -1, -1, 2, 3, -1, -1};
constexpr int32_t kOut5Order0[8] = {0, 1, 2, -1, 3, 4, -1, -1};
constexpr int32_t kOut5Order1[8] = {0, 1, -1, 2, 3, 4, -1, -1};
constexpr int32_t kOut6Order0[8] = {0, 1, 2, 3, 4, 5, -1, -1};
constexpr int32_t kOut6Order1[8] = {0, 2, 1, 5, 3, 4, -1, -1};
constexpr int32_t kOut8[8] = {0, 1, 2, 3, 4, 5, 6, 7};

constexpr uint32_t kMask7_1 = 0xC3F;
constexpr uint32_t kMask5_1_2 = 0xC0C0F;
constexpr uint32_t kMask7_1_2 = 0xC0C3F;
constexpr uint32_t kMask7_1_4 = 0x33C3F;
constexpr uint32_t kMask7_1_4_4 = 0x3C33C3F;

const VyrVeskExSpeakerLayout* ring(int32_t index, int32_t id, int32_t* layout_id) {
    *layout_id = id;
    return &kLayouts[index];
}

// The four-speaker rule (id 0).
const VyrVeskExSpeakerLayout* fourSpeakerRule(int32_t a, int32_t c, int32_t* id) {
    if (c < 2) {
        return ring(a < 8 ? 2 : 7, 0, id);
    }
    if (c < 4) {
        return ring(a < 8 ? 1 : 6, 0, id);
    }
    if (a < 8) {
        return ring(a == 3 && c > 5 ? 3 : 0, 0, id);
    }
    return ring(5, 0, id);
}

// The five-speaker rule (id 1).
const VyrVeskExSpeakerLayout* fiveSpeakerRule(int32_t a, int32_t c, int32_t* id) {
    if (c >= 6) {
        return ring(a < 8 ? 3 : 9, 1, id);
    }
    if (c < 4) {
        const VyrVeskExSpeakerLayout* l = fourSpeakerRule(a, c, id);
        *id = 1;
        return l;
    }
    return ring(0, 1, id);
}

bool isSevenOneOrMore(uint32_t k, int32_t t) {
    return k == kMask7_1 || k == kMask7_1_4 || k == kMask7_1_2 || k == kMask7_1_4_4 || t == 4 || t == 6 || t == 7 ||
           t == 8;
}

}  // namespace

void vyrVeskExPan_Initialize() {
    std::memcpy(g_settings.angles, kDefaultAngles, sizeof kDefaultAngles);
    std::memcpy(g_settings.virtual_angles, kDefaultAngles, sizeof kDefaultAngles);
    g_settings.virtual_enabled = 0;
    g_settings.default_type = 12;
    g_settings.callback = nullptr;
    g_settings.callback_user = nullptr;
}

void vyrVeskExPan_Finalize() {}

void vyrVeskExPan_SetSpeakerAngleArray(int32_t system, const float* angles) {
    if (system == 0 || system == 1) {
        std::memcpy(g_settings.angles[system], angles != nullptr ? angles : kDefaultAngles[system], sizeof(float) * 16);
    }
}

void vyrVeskExPan_SetVirtualSpeakerAngleArray(int32_t system, const float* angles) {
    if (system == 0 || system == 1) {
        std::memcpy(g_settings.virtual_angles[system], angles != nullptr ? angles : kDefaultAngles[system],
                    sizeof(float) * 16);
    }
}

void vyrVeskExPan_SetSpeakerAngles(float l, float r, float ls, float rs) {
    g_settings.angles[0][L] = l;
    g_settings.angles[0][R] = r;
    g_settings.angles[0][LS] = ls;
    g_settings.angles[0][RS] = rs;
}

const float* vyrVeskExPan_GetSpeakerAngleArray(int32_t system) {
    return system == 0 || system == 1 ? g_settings.angles[system] : nullptr;
}

const float* vyrVeskExPan_GetVirtualSpeakerAngleArray(int32_t system) {
    return system == 0 || system == 1 ? g_settings.virtual_angles[system] : nullptr;
}

void vyrVeskExPan_SetVirtualSpeakerEnabled(int32_t on) {
    g_settings.virtual_enabled = on;
}

int32_t vyrVeskExPan_IsVirtualSpeakerEnabled() {
    return g_settings.virtual_enabled;
}

void vyrVeskExPan_SetDefaultPanSpeakerType(int32_t type) {
    g_settings.default_type = type;
}

int32_t vyrVeskExPan_GetDefaultPanSpeakerType() {
    return g_settings.default_type;
}

void vyrVeskExPan_SetPanCallback(VyrVeskExPanCallback callback, void* user) {
    g_settings.callback = callback;
    g_settings.callback_user = user;
}

VyrVeskExPanCallback vyrVeskExPan_GetPanCallback(void** user) {
    if (user != nullptr) {
        *user = g_settings.callback_user;
    }
    return g_settings.callback;
}

const VyrVeskExSpeakerLayout* vyrVeskExPan_GetSpeakerLayout(int32_t index) {
    return index >= 0 && index < VYRVESKEX_PAN_NUM_LAYOUTS ? &kLayouts[index] : nullptr;
}

float vyrVeskExPan_GetEntryAngle(const VyrVeskExSpeakerLayout* layout, int32_t entry) {
    return g_settings.angles[layout->system][layout->entries[entry].position];
}

uint32_t vyrVeskExPan_GetInputChannelConfig(const uint32_t* overrides, int32_t input_channels) {
    if (overrides != nullptr && input_channels >= 1 && input_channels <= 16 &&
        overrides[input_channels - 1] != VYRVESKEX_PAN_UNSET) {
        return overrides[input_channels - 1];
    }
    return vyrVesk_GetDefaultChannelConfig(input_channels);
}

const int32_t* vyrVeskExPan_GetInputToSpeakerMap(int32_t input_channels, uint32_t config, int32_t* length) {
    const int32_t* map = nullptr;
    int32_t n = input_channels;
    switch (input_channels) {
        case 1:
            map = kIn1;
            break;
        case 2:
            map = kIn2;
            break;
        case 3:
            map = config == 0x103 ? kIn3Back : config == 0x7 ? kIn3Center : nullptr;
            break;
        case 4:
            map = kIn4;
            break;
        case 5:
            map = kIn5;
            break;
        case 6: {
            const int32_t order = vyrVeskExPan_GetChannelOrder(6);
            map = order == 0 ? kIn6Order0 : kIn6Order1;
            break;
        }
        case 7:
            map = kIn7;
            break;
        case 8:
        case 10:
        case 12:
            map = kIn8;
            break;
        default:
            break;
    }
    if (length != nullptr) {
        *length = map != nullptr ? n : 0;
    }
    return map;
}

const int32_t* vyrVeskExPan_GetSpeakerToInputMap(int32_t input_channels) {
    const int32_t order = vyrVeskExPan_GetChannelOrder(input_channels);
    switch (input_channels) {
        case 1:
            return kOut1;
        case 2:
            return kOut2;
        case 4:
            return kOut4;
        case 5:
            return order == 0 ? kOut5Order0 : kOut5Order1;
        case 6:
            return order == 0 ? kOut6Order0 : kOut6Order1;
        case 8:
            return kOut8;
        default:
            return nullptr;
    }
}

int32_t vyrVeskExPan_GetChannelOrder(int32_t input_channels) {
    int32_t order[16];
    if (input_channels < 1 || input_channels > 16 || vyrVesk_GetChannelOrder(input_channels, order) == 0) {
        return 0;
    }
    for (int32_t i = 0; i < input_channels; ++i) {
        if (order[i] != i) {
            return 1;
        }
    }
    return 0;
}

const VyrVeskExSpeakerLayout* vyrVeskExPan_SelectSpeakerLayout(int32_t input_channels, uint32_t input_config,
                                                               int32_t output_channels, int32_t output_type,
                                                               const VyrVeskExPanInfo* info, int32_t* layout_id) {
    int32_t local_id = 0;
    int32_t* id = layout_id != nullptr ? layout_id : &local_id;
    if (output_type >= 16 && output_type <= 19) {
        return ring(1, 10, id);
    }
    if (output_type == 20) {
        return ring(1, 11, id);
    }
    const int32_t a = input_channels;
    const int32_t c = output_channels;
    const int32_t t = output_type;
    const uint32_t k = input_config;
    const int32_t s = info != nullptr ? info->speaker_type : g_settings.default_type;
    const bool height4 = k == kMask7_1_4 || k == kMask7_1_2 || t == 6 || t == 7;
    const bool height2 = k == kMask5_1_2 || t == 5;
    const bool height8 = k == kMask7_1_4_4 || t == 8;
    switch (s) {
        case 0:
            return fourSpeakerRule(a, c, id);
        case 1:
            return fiveSpeakerRule(a, c, id);
        case 2:
            return c >= 8 ? ring(4, 2, id) : c >= 4 ? ring(5, 2, id) : c < 2 ? ring(7, 2, id) : ring(6, 2, id);
        case 3:
            return c >= 8   ? ring(8, 3, id)
                   : c >= 6 ? ring(9, 3, id)
                   : c >= 4 ? ring(5, 3, id)
                   : c < 2  ? ring(7, 3, id)
                            : ring(6, 3, id);
        case 4:
            return isSevenOneOrMore(k, t) ? ring(12, 6, id) : ring(10, 4, id);
        case 5:
            return isSevenOneOrMore(k, t) ? ring(13, 7, id) : ring(11, 5, id);
        case 6:
            return ring(12, 6, id);
        case 7:
            return ring(13, 7, id);
        case 8:
            return ring(14, 8, id);
        case 9:
            return ring(15, 9, id);
        case 12:
            if (height8) {
                return ring(14, 8, id);
            }
            if (height4) {
                return ring(12, 6, id);
            }
            if (height2) {
                return isSevenOneOrMore(k, t) ? ring(12, 6, id) : ring(10, 4, id);
            }
            return c < 8 ? fourSpeakerRule(a, c, id) : c < 12 ? ring(4, 2, id) : ring(12, 6, id);
        case 13:
            if (height8) {
                return ring(15, 9, id);
            }
            if (height4) {
                return ring(13, 7, id);
            }
            if (height2) {
                return isSevenOneOrMore(k, t) ? ring(13, 7, id) : ring(11, 5, id);
            }
            return c < 8 ? fiveSpeakerRule(a, c, id) : c < 12 ? ring(8, 3, id) : ring(13, 7, id);
        default:
            return ring(1, s, id);
    }
}

const float* vyrVeskExPan_GetHeightElevations(uint32_t input_config, int32_t* count) {
    int32_t n = 0;
    const float* table = nullptr;
    if (input_config == kMask7_1_4) {
        n = 4;
        table = kManyHeights;
    } else if (input_config == kMask5_1_2 || input_config == kMask7_1_2) {
        n = 2;
        table = kTwoHeights;
    } else if (input_config == kMask7_1_4_4) {
        n = 8;
        table = kManyHeights;
    }
    if (count != nullptr) {
        *count = n;
    }
    return table;
}
