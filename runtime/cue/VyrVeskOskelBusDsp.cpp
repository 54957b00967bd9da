// The effects of one bus: sizing, attaching and detaching the effects a DSP bus setting names, and the
// by-name accessors the rack API uses.
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/cue/VyrVeskExCueMessages.h"
#include "runtime/cue/VyrVeskOskelBus.h"

namespace {

VyrVeskOskelEffectConfig effectConfig(const VyrVeskOskelAttachConfig* attach, int32_t i, int32_t bus_type) {
    const int32_t channels = vyrVeskChannelConfig_GetNumChannels(bus_type);
    VyrVeskOskelEffectConfig config{};
    config.num_input_channels = static_cast<uint32_t>(channels > 0 ? channels : 0);
    config.num_output_channels = config.num_input_channels;
    config.sampling_rate = attach->sampling_rate;
    config.max_num_samples = VYRVESKOSKEL_EFFECT_MAX_SAMPLES;
    config.num_specific_values = static_cast<uint32_t>(attach->num_parameters[i] > 0 ? attach->num_parameters[i] : 0);
    config.specific_values = attach->parameters[i];
    config.name = attach->name[i];
    // Object-based and invalid types have no speaker mask; the effect then sees 0 without a report.
    config.channel_layout = (bus_type >= 1 && bus_type <= 15) || bus_type == 20
                                ? vyrVeskChannelConfig_GetSpeakerMask(bus_type)
                                : 0u;
    return config;
}

int32_t effectCount(const VyrVeskOskelAttachConfig* attach) {
    return attach->num_effects < 0 ? 0
           : attach->num_effects > VYRVESKOSKEL_BUS_MAX_EFFECTS ? VYRVESKOSKEL_BUS_MAX_EFFECTS
                                                                : attach->num_effects;
}

}  // namespace

int32_t vyrVeskOskelBus_CalculateDspWorkSize(const VyrVeskOskelAttachConfig* attach, int32_t bus_type) {
    if (attach == nullptr) {
        return 0;
    }
    int32_t total = 0;
    for (int32_t i = 0; i < effectCount(attach); ++i) {
        if (attach->name[i] == nullptr && attach->plugin_type[i] == 0) {
            continue;
        }
        const char* name = vyrVeskOskelEffect_GetPluginInterfaceName(attach->plugin_type[i], attach->name[i]);
        if (name == nullptr) {
            vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUS_DSP_SIZE_NO_INTERFACE_NAME,
                           static_cast<uint32_t>(attach->plugin_type[i]));
            continue;
        }
        if (vyrVeskOskelEffect_FindInterface(name) == nullptr) {
            vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUS_DSP_SIZE_NOT_REGISTERED, vyrErr_PointerParam(name));
            continue;
        }
        const VyrVeskOskelEffectConfig config = effectConfig(attach, i, bus_type);
        const int32_t size = vyrVeskOskelEffect_CalculateWorkSizeByName(name, &config);
        if (size < 0) {
            vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUS_DSP_SIZE_FAILED, vyrErr_PointerParam(name));
            continue;
        }
        total += size;
    }
    return total;
}

void vyrVeskOskelBus_AttachDsp(VyrVeskOskelBus* bus, const VyrVeskOskelAttachConfig* attach, void* work,
                               int32_t work_size) {
    if (attach == nullptr) {
        return;
    }
    const int32_t bus_type = bus != nullptr ? bus->channel_config : 1;
    auto* cursor = static_cast<unsigned char*>(work);
    int32_t left = work_size;
    for (int32_t i = 0; i < effectCount(attach); ++i) {
        const char* name = vyrVeskOskelEffect_GetPluginInterfaceName(attach->plugin_type[i], attach->name[i]);
        if (name == nullptr) {
            vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUS_ATTACH_NO_INTERFACE_NAME,
                           static_cast<uint32_t>(attach->plugin_type[i]));
            continue;
        }
        const VyrVeskOskelEffectConfig config = effectConfig(attach, i, bus_type);
        const VyrVeskExOskelZulvInterface* functions = vyrVeskOskelEffect_FindInterface(name);
        const int32_t size = functions != nullptr ? vyrVeskOskelEffect_CalculateWorkSize(functions, &config) : -1;
        if (functions != nullptr && size < 0) {
            vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUS_ATTACH_SIZE_FAILED, vyrErr_PointerParam(name));
            continue;
        }
        if (functions == nullptr) {
            vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUS_ATTACH_NOT_FOUND, vyrErr_PointerParam(name));
            continue;
        }
        // The effects share the caller's area in turn; one that does not fit is not created.
        VyrZulvEffectHn instance =
            cursor != nullptr && size <= left ? vyrVeskOskelEffect_Create(functions, &config, cursor, size) : nullptr;
        if (instance == nullptr) {
            vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUS_ATTACH_CREATE_FAILED, vyrErr_PointerParam(name));
            continue;
        }
        functions->Reset(instance);
        if (bus != nullptr) {
            bus->effects[i] = {functions, instance, attach->name[i]};
            bus->bypass[i] = static_cast<uint8_t>(attach->bypass[i] & 0xFFu);
        }
        cursor += size;
        left -= size;
    }
    if (bus != nullptr) {
        bus->num_effects = effectCount(attach);
    }
}

void vyrVeskOskelBus_DetachDsp(VyrVeskOskelBus* bus) {
    if (bus == nullptr) {
        return;
    }
    for (VyrVeskOskelEffectSlot& slot : bus->effects) {
        if (slot.functions != nullptr && slot.instance != nullptr) {
            vyrVeskOskelEffect_Destroy(&slot);
        }
        slot = {};
    }
    std::memset(bus->bypass, 0, sizeof bus->bypass);
    bus->num_effects = 0;
}

int32_t vyrVeskOskelBus_FindEffect(VyrVeskOskelBus* bus, const char* name) {
    if (bus == nullptr || name == nullptr) {
        return -1;
    }
    for (int32_t i = 0; i < VYRVESKOSKEL_BUS_MAX_EFFECTS; ++i) {
        const VyrVeskOskelEffectSlot& slot = bus->effects[i];
        if (slot.functions != nullptr && slot.instance != nullptr && slot.name != nullptr &&
            std::strcmp(slot.name, name) == 0) {
            return i;
        }
    }
    return -1;
}

VyrVeskOskelEffectSlot* vyrVeskOskelBus_GetEffect(VyrVeskOskelBus* bus, const char* name) {
    const int32_t i = vyrVeskOskelBus_FindEffect(bus, name);
    return i >= 0 ? &bus->effects[i] : nullptr;
}

int32_t vyrVeskOskelBus_GetEffectBypass(VyrVeskOskelBus* bus, const char* name, int32_t* bypass) {
    const int32_t i = vyrVeskOskelBus_FindEffect(bus, name);
    if (i < 0) {
        return 0;
    }
    if (bypass != nullptr) {
        *bypass = bus->bypass[i];
    }
    return 1;
}

int32_t vyrVeskOskelBus_GetEffectParameter(VyrVeskOskelBus* bus, const char* name, uint32_t index, float* value) {
    VyrVeskOskelEffectSlot* slot = vyrVeskOskelBus_GetEffect(bus, name);
    if (slot == nullptr) {
        return 0;
    }
    if (value != nullptr) {
        *value = vyrVeskOskelEffect_GetParameter(slot, index);
    }
    return 1;
}

int32_t vyrVeskOskelBus_SetEffectBypass(VyrVeskOskelBus* bus, const char* name, uint32_t flag) {
    const int32_t i = vyrVeskOskelBus_FindEffect(bus, name);
    if (i < 0) {
        return 0;
    }
    const auto on = static_cast<uint8_t>(flag & 0xFFu);
    if (on != 0 && bus->bypass[i] == 0) {
        vyrVeskOskelEffect_Reset(&bus->effects[i]);
    }
    bus->bypass[i] = on;
    return 1;
}
