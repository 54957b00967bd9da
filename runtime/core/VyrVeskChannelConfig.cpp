#include "runtime/core/VyrVeskChannelConfig.h"

#include <array>
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/core/VyrVeskCoreMessages.h"

namespace {

constexpr std::array<uint32_t, 16> kInitialLayouts = {
    0x4u, 0x3u, 0x7u, 0xC03u, 0xC07u, 0xC0Fu, 0xD0Fu, 0xC3Fu,
    0x7F000002u, 0xC0C3Fu, 0u, 0x33C3Fu, 0u, 0u, 0u, 0x3C33C3Fu,
};

// The order table holds one row per channel count n at byte n(n-1)/2; a first byte of 0xFF is unset.
constexpr size_t kOrderBytes = 136;

struct Registry {
    std::array<uint32_t, 16> layouts = kInitialLayouts;
    std::array<uint8_t, kOrderBytes> orders{};
    int32_t ambisonics_format = 0;
    Registry() { orders.fill(0xFF); }
};

Registry& registry() {
    static Registry r;
    return r;
}

size_t orderRow(int32_t count) {
    return static_cast<size_t>(count) * static_cast<size_t>(count - 1) / 2;
}

}  // namespace

void vyrVesk_ResetChannelConfigs() {
    registry() = Registry();
}

int32_t vyrVesk_IsChannelConfigSupported(int32_t channels, uint32_t mask) {
    switch (channels) {
    case 1: return mask == 0x4u;
    case 2: return mask == 0x3u;
    case 3: return mask == 0x7u || mask == 0x103u;
    case 4: return mask == 0xC03u || mask == 0x7F000001u;
    case 5: return mask == 0xC07u || mask == 0xC0Bu;
    case 6: return mask == 0xC0Fu;
    case 7: return mask == 0xD0Fu;
    case 8: return mask == 0xC3Fu || mask == 0xC0C0Fu;
    case 9: return mask == 0x7F000002u;
    case 10: return mask == 0xC0C3Fu;
    case 12: return mask == 0x33C3Fu;
    case 16: return mask == 0x7F000003u || mask == 0x3C33C3Fu;
    default: return 0;
    }
}

int32_t vyrVesk_SetDefaultChannelConfig(int32_t channels, uint32_t mask) {
    if (channels < 1 || channels > 16) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_CORE_DEFAULT_CHCONFIG_RANGE, VYRERR_INVALID_PARAMETER);
        return VYRERR_INVALID_PARAMETER;
    }
    if (vyrVesk_IsChannelConfigSupported(channels, mask) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CORE_DEFAULT_CHCONFIG_UNSUPPORTED);
        return VYRERR_INVALID_PARAMETER;
    }
    registry().layouts[static_cast<size_t>(channels - 1)] = mask;
    return VYRERR_NO_ERROR;
}

uint32_t vyrVesk_GetDefaultChannelConfig(int32_t channels) {
    if (channels < 1 || channels > 16) {
        return 0;
    }
    return registry().layouts[static_cast<size_t>(channels - 1)];
}

uint32_t vyrVesk_GetDefaultSpeakerLayout(int32_t channels) {
    switch (channels) {
    case 25: return kVyrVeskAmbisonicsBase + 4;
    case 36: return kVyrVeskAmbisonicsBase + 5;
    case 49: return kVyrVeskAmbisonicsBase + 6;
    case 64: return kVyrVeskAmbisonicsBase + 7;
    default: return vyrVesk_GetDefaultChannelConfig(channels);
    }
}

int32_t vyrVesk_SetChannelOrder(int32_t count, const int32_t* indexes) {
    if (count > 16) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_CORE_CHANNEL_ORDER_UNSUPPORTED);
        return 0;
    }
    if (count < 1 || indexes == nullptr) {
        return 0;
    }
    uint8_t* row = registry().orders.data() + orderRow(count);
    for (int32_t i = 0; i < count; ++i) {
        if (indexes[i] < 0 || indexes[i] >= count) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CORE_CHANNEL_ORDER_RANGE);
            std::memset(row, 0xFF, static_cast<size_t>(count));
            return 0;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        row[i] = static_cast<uint8_t>(indexes[i]);
    }
    return 1;
}

int32_t vyrVesk_GetChannelOrder(int32_t count, int32_t* out) {
    if (count < 1 || count > 16 || out == nullptr) {
        return 0;
    }
    const uint8_t* row = registry().orders.data() + orderRow(count);
    if (row[0] == 0xFF) {
        return 0;
    }
    for (int32_t i = 0; i < count; ++i) {
        out[i] = row[i];
    }
    return 1;
}

void vyrVesk_SetAmbisonicsFormat(int32_t format) {
    registry().ambisonics_format = format;
}

int32_t vyrVesk_GetAmbisonicsFormat() {
    return registry().ambisonics_format;
}
