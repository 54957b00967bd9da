#include "runtime/cue/VyrVeskOskelEffect.h"

#include <atomic>
#include <cstring>

#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrErr.h"
#include "runtime/cue/VyrVeskExCueMessages.h"

namespace {

constexpr char kVst2Bridge[] = "VYRKIT/VST2_4BridgeForPreviewer";
constexpr char kVst3Bridge[] = "VYRKIT/VST3BridgeForPreviewer";

struct Registry {
    const VyrVeskExOskelZulvInterface* entries[VYRVESKOSKEL_EFFECT_REGISTRY_SIZE];
    int32_t count;
    std::atomic<int32_t> initialized;
    VyrCsHn lock;
    alignas(8) unsigned char lock_work[VYRCS_WORK_SIZE];
};
Registry g_registry{};

// The built-in modules of the effect library and the previewer's bridges, in registration order, as
// they come to exist in this build; none of the effect modules is built yet.
constexpr const VyrVeskExOskelZulvInterfaceWithVersion* kBuiltIns[] = {nullptr};

uint64_t text(const char* s) {
    return vyrErr_PointerParam(s);
}

const char* nameOf(const VyrVeskExOskelZulvInterface* functions) {
    return functions != nullptr && functions->GetName != nullptr ? functions->GetName(nullptr) : nullptr;
}

// Index of the entry named `name`, or -1.
int32_t find(const char* name) {
    if (name == nullptr || name[0] == '\0') {
        return -1;
    }
    for (int32_t i = 0; i < VYRVESKOSKEL_EFFECT_REGISTRY_SIZE; ++i) {
        const char* entry = nameOf(g_registry.entries[i]);
        if (entry != nullptr && std::strcmp(entry, name) == 0) {
            return i;
        }
    }
    return -1;
}

bool slotUsable(const VyrVeskOskelEffectSlot* slot, const char* code) {
    if (slot == nullptr || slot->functions == nullptr || slot->instance == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, code, VYRERR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

}  // namespace

void vyrVeskOskelEffect_InitializeRegistry() {
    if (g_registry.initialized.load() != 0) {
        return;
    }
    vyrZulvEffect_StoreVersionText();
    g_registry.lock = vyrCs_Create(g_registry.lock_work, sizeof g_registry.lock_work);
    std::memset(g_registry.entries, 0, sizeof g_registry.entries);
    g_registry.count = 0;
    for (const VyrVeskExOskelZulvInterfaceWithVersion* builtin : kBuiltIns) {
        if (builtin != nullptr && builtin->functions != nullptr) {
            g_registry.entries[g_registry.count++] = builtin->functions;
        }
    }
    g_registry.initialized.store(1);
}

void vyrVeskOskelEffect_FinalizeRegistry() {
    if (g_registry.initialized.load() == 0) {
        return;
    }
    {
        VyrCsScope guard(g_registry.lock);
        std::memset(g_registry.entries, 0, sizeof g_registry.entries);
        g_registry.count = 0;
    }
    vyrCs_Destroy(g_registry.lock);
    g_registry.lock = nullptr;
    g_registry.initialized.store(0);
}

int32_t vyrVeskOskelEffect_RegisterInterface(const VyrVeskExOskelZulvInterfaceWithVersion* record) {
    if (record == nullptr || record->functions == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_REGISTER_NULL, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    if (g_registry.initialized.load() == 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_REGISTER_NOT_SET_UP, VYRERR_NOT_INITIALIZED);
        return 0;
    }
    if (record->version != VYRZULV_EFFECT_INTERFACE_VERSION) {
        vyrErr_Notify2(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_REGISTER_VERSION, record->version,
                       VYRZULV_EFFECT_INTERFACE_VERSION);
        return 0;
    }
    VyrCsScope guard(g_registry.lock);
    if (g_registry.count >= VYRVESKOSKEL_EFFECT_REGISTRY_SIZE) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_REGISTER_FULL, VYRVESKOSKEL_MAX_USER_EFFECTS);
        return 0;
    }
    const char* name = nameOf(record->functions);
    if (find(name) >= 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_REGISTER_DUPLICATE, text(name));
        return 0;
    }
    for (const VyrVeskExOskelZulvInterface*& entry : g_registry.entries) {
        if (entry == nullptr) {
            entry = record->functions;
            ++g_registry.count;
            return 1;
        }
    }
    return 0;
}

void vyrVeskOskelEffect_UnregisterInterface(const VyrVeskExOskelZulvInterfaceWithVersion* record) {
    if (record == nullptr || record->functions == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_UNREGISTER_NULL, VYRERR_INVALID_PARAMETER);
        return;
    }
    if (g_registry.initialized.load() == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_UNREGISTER_FINALIZED);
        return;
    }
    vyrVeskOskelEffect_UnregisterByName(nameOf(record->functions));
}

void vyrVeskOskelEffect_UnregisterByName(const char* name) {
    if (g_registry.initialized.load() == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_UNREGISTER_FINALIZED);
        return;
    }
    if (name == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_UNREGISTER_NULL_NAME, VYRERR_INVALID_PARAMETER);
        return;
    }
    VyrCsScope guard(g_registry.lock);
    const int32_t index = find(name);
    if (index < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_NAME_NOT_FOUND, text(name));
        return;
    }
    g_registry.entries[index] = nullptr;
    --g_registry.count;
}

const VyrVeskExOskelZulvInterface* vyrVeskOskelEffect_FindInterface(const char* name) {
    vyrVeskOskelEffect_InitializeRegistry();
    const int32_t index = find(name);
    return index >= 0 ? g_registry.entries[index] : nullptr;
}

int32_t vyrVeskOskelEffect_FindIndex(const char* name) {
    vyrVeskOskelEffect_InitializeRegistry();
    if (g_registry.count == 0) {
        return -1;
    }
    const int32_t index = find(name);
    return index >= 0 ? index : -2;
}

int32_t vyrVeskOskelEffect_GetNumInterfaces() {
    return g_registry.count;
}

const char* vyrVeskOskelEffect_GetInterfaceName(const VyrVeskExOskelZulvInterface* functions) {
    return nameOf(functions);
}

const char* vyrVeskOskelEffect_GetPluginInterfaceName(int32_t plugin_type, const char* name) {
    switch (plugin_type) {
        case VYRVESKOSKEL_PLUGIN_EFFECT:
            return name;
        case VYRVESKOSKEL_PLUGIN_VST2:
            return kVst2Bridge;
        case VYRVESKOSKEL_PLUGIN_VST3:
            return kVst3Bridge;
        default:
            return nullptr;
    }
}

int32_t vyrVeskOskelEffect_CalculateWorkSize(const VyrVeskExOskelZulvInterface* functions,
                                             const VyrVeskOskelEffectConfig* config) {
    if (functions == nullptr || config == nullptr || functions->CalculateWorkSize == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_WORK_SIZE_ARGS, VYRERR_INVALID_PARAMETER);
        return -1;
    }
    const int32_t size = functions->CalculateWorkSize(config);
    if (size < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_WORK_SIZE_FAILED, text(nameOf(functions)));
        return -1;
    }
    return size;
}

int32_t vyrVeskOskelEffect_CalculateWorkSizeByName(const char* name, const VyrVeskOskelEffectConfig* config) {
    const VyrVeskExOskelZulvInterface* functions = vyrVeskOskelEffect_FindInterface(name);
    if (functions == nullptr) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_BY_NAME_NOT_FOUND, text(name));
        return -1;
    }
    return vyrVeskOskelEffect_CalculateWorkSize(functions, config);
}

VyrZulvEffectHn vyrVeskOskelEffect_Create(const VyrVeskExOskelZulvInterface* functions,
                                          const VyrVeskOskelEffectConfig* config, void* work, int32_t work_size) {
    if (functions == nullptr || config == nullptr || work == nullptr || work_size < 0 || functions->Create == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_CREATE_ARGS, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    VyrZulvEffectHn instance = functions->Create(config, work, work_size);
    if (instance == nullptr) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_CREATE_FAILED, text(nameOf(functions)));
    }
    return instance;
}

void vyrVeskOskelEffect_Destroy(VyrVeskOskelEffectSlot* slot) {
    if (slotUsable(slot, VYRMSG_EFFECT_DESTROY)) {
        slot->functions->Destroy(slot->instance);
        slot->instance = nullptr;
    }
}

void vyrVeskOskelEffect_Reset(VyrVeskOskelEffectSlot* slot) {
    if (slotUsable(slot, VYRMSG_EFFECT_RESET)) {
        slot->functions->Reset(slot->instance);
    }
}

int32_t vyrVeskOskelEffect_Process(VyrVeskOskelEffectSlot* slot, float* const* input, float* const* output,
                                   uint32_t samples, int32_t input_silent) {
    if (!slotUsable(slot, VYRMSG_EFFECT_PROCESS) || input == nullptr || output == nullptr) {
        return 1;
    }
    int32_t status = 1;
    slot->functions->Process(slot->instance, input, output, samples, input_silent, &status);
    return status;
}

void vyrVeskOskelEffect_SetParameter(VyrVeskOskelEffectSlot* slot, uint32_t index, float value) {
    if (slotUsable(slot, VYRMSG_EFFECT_SET_PARAMETER)) {
        slot->functions->SetParameter(slot->instance, index, value);
    }
}

float vyrVeskOskelEffect_GetParameter(VyrVeskOskelEffectSlot* slot, uint32_t index) {
    return slotUsable(slot, VYRMSG_EFFECT_GET_PARAMETER) ? slot->functions->GetParameter(slot->instance, index) : 0.0f;
}

void vyrVeskOskelEffect_UpdateParameters(VyrVeskOskelEffectSlot* slot) {
    if (slotUsable(slot, VYRMSG_EFFECT_UPDATE)) {
        slot->functions->UpdateParameters(slot->instance);
    }
}

void vyrVeskOskelEffect_GetChannelCounts(VyrVeskOskelEffectSlot* slot, int32_t* inputs, int32_t* outputs) {
    if (slotUsable(slot, VYRMSG_EFFECT_CHANNELS)) {
        slot->functions->GetNumChannels(slot->instance, inputs, outputs);
    }
}

const char* vyrVeskOskelEffect_GetName(const VyrVeskOskelEffectSlot* slot) {
    if (slot == nullptr || slot->functions == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_NAME_NO_INTERFACE, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    if (slot->name == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_EFFECT_INVALID_NAME);
        return nullptr;
    }
    return slot->name;
}
