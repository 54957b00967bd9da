#include "runtime/config/VyrVeskExQgnRegistration.h"

#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/config/VyrVeskConfigMessages.h"
#include "runtime/config/VyrVeskExDspBusSetting.h"
#include "runtime/config/VyrVeskExQgnBehaviour.h"
#include "runtime/config/VyrVeskExQgnRegistrationState.h"
#include "runtime/config/VyrVeskExVoiceLimitGroup.h"
#include "runtime/core/VyrVeskChannelConfig.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/cue/VyrVeskExCategory.h"
#include "runtime/cue/VyrVeskExOutputPort.h"
#include "runtime/effects/VyrVeskIrReverbImpulses.h"
#include "runtime/monitor/VyrVeskMonitor.h"
#include "runtime/oskel/VyrVeskExOskel.h"
#include "runtime/player/VyrVeskExPlayerServices.h"

namespace {

constexpr int32_t kStopBeforeRegister = 68;
constexpr int32_t kStopBeforeUnregister = 59;
constexpr uint8_t kLogCategoryApi = 5;
constexpr int32_t kMaxOutputPorts = 256;
constexpr int32_t kImpulseEntryBytes = 16;

int32_t g_state = VYRVESKQGN_STATE_NONE;
bool g_caller_work = false;
bool g_table_set = false;
int32_t g_bus_count = -1;
int32_t g_ambisonics_config = 0;
void* g_file_buffer = nullptr;

struct Work {
    bool initialized;
    void* own;
    void* output_port_works[kMaxOutputPorts];
    void* output_ports[kMaxOutputPorts];
    int32_t num_output_ports;
};
Work g_work = {};

// The bytes of a temporary table object are many; it lives for one call.
VyrVeskTblQgn g_probe;

void logCall(uint16_t command, const char* name, const char* format, const VyrVeskMonitorItem* items,
             uint32_t count, uint64_t a = 0, int64_t b = 0, uint64_t c = 0, int64_t d = 0) {
    vyrVeskMonitor_OutputLogText(VYRVESKMONITOR_TEXT_API_CALL, format, "API",
                                 static_cast<long long>(vyrVeskEx_GetTimeMicro()), 0LL, name,
                                 static_cast<unsigned>(a), static_cast<long long>(b), static_cast<unsigned>(c),
                                 static_cast<long long>(d));
    vyrVeskMonitor_SendLogPacket(VYRVESKMONITOR_PACKET_LOG, kLogCategoryApi, 0, command, items, count);
}

void destroyOutputPorts() {
    for (int32_t i = 0; i < g_work.num_output_ports; ++i) {
        if (g_work.output_ports[i] != nullptr) {
            vyrVeskExOutputPort_Destroy(g_work.output_ports[i]);
            g_work.output_ports[i] = nullptr;
        }
    }
}

// Impulse responses of the binary, handed to the IR reverb; false when their work block is short.
bool applyImpulses(const VyrVeskTblQgn* t) {
    const VyrVeskTblCsbSubTable& impulses = t->tables[VYRVESKQGN_IMPULSES];
    if (t->version < 0x01240000 || impulses.num_rows == 0) {
        return true;
    }
    uint32_t size = 0;
    void* block = const_cast<void*>(t->tables[VYRVESKQGN_IMPULSES_WORK].Data(0, 0, &size));
    const uintptr_t start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    const uint64_t needed = (aligned - start) + uint64_t{impulses.num_rows} * kImpulseEntryBytes;
    if (block == nullptr || needed > size ||
        vyrVeskTblQgn_OverlapsOtherCell(t, VYRVESKQGN_IMPULSES_WORK, aligned, start + needed)) {
        return false;
    }
    static_assert(sizeof(VyrVeskIrReverbImpulse) == kImpulseEntryBytes);
    auto* list = reinterpret_cast<VyrVeskIrReverbImpulse*>(aligned);
    for (uint32_t i = 0; i < impulses.num_rows; ++i) {
        list[i].value0 = impulses.U8(i, 1);
        list[i].value1 = impulses.U32(i, 2);
        list[i].data = impulses.Data(i, 4, nullptr);
    }
    vyrVeskIrReverb_SetImpulses(list, static_cast<int32_t>(impulses.num_rows));
    return true;
}

// Sets the library up from the registered table (voice-limit groups to HRTF data).
bool setUpLibrary() {
    VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    VyrVeskQgnVoiceLimits* limits = vyrVeskTblQgn_GetVoiceLimitGroupLimits(t);
    if (limits == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_INVALID_QGN);
        return false;
    }
    {
        VyrVeskExLockScope lock;
        if (vyrVeskExVoiceLimitGroup_SetInfo(limits->count, limits->limits) == 0) {
            return false;
        }
    }
    int32_t max_categories = 0;
    int32_t max_groups = 0;
    if (vyrVeskExCategory_GetLimits(&max_categories, &max_groups) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_LIBRARY_NOT_READY);
        return false;
    }
    const int32_t categories = vyrVeskTblQgn_GetNumCategories(t);
    const int32_t groups = vyrVeskTblQgn_GetNumCategoryGroups(t);
    if (categories > max_categories) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_TOO_MANY_CATEGORIES);
        return false;
    }
    if (groups > max_groups) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_TOO_MANY_GROUPS);
        return false;
    }
    vyrVeskExCategory_SetCounts(categories, groups);
    if (!applyImpulses(t)) {
        return false;
    }
    int32_t built = 0;
    {
        VyrVeskExLockScope lock;
        built = vyrVeskExCategory_Build();
        const VyrVeskTblCsbSubTable& ports = t->tables[VYRVESKQGN_OUTPUT_PORT_TABLE];
        for (int32_t i = 0; i < g_work.num_output_ports && static_cast<uint32_t>(i) < ports.num_rows; ++i) {
            const uint32_t row = static_cast<uint32_t>(i);
            const int32_t type = ports.U8(row, 1);
            const int32_t mono = type == 1 ? ports.U8(row, 2) : 0;
            const char* mixer = t->version >= 0x01330000 ? ports.Str(row, 3) : nullptr;
            if (mixer != nullptr && mixer[0] == '\0') {
                mixer = nullptr;
            }
            g_work.output_ports[i] =
                vyrVeskExOutputPort_Create(g_work.output_port_works[i], ports.Str(row, 0), type, mono, mixer);
        }
    }
    const VyrVeskTblCsbSubTable& configs = t->tables[VYRVESKQGN_CH_CONFIG_TABLE];
    for (uint32_t row = 0; row < configs.num_rows; ++row) {
        const int32_t channels = configs.U8(row, 0);
        const uint32_t config = configs.U32(row, 1);
        if (config == 0) {
            continue;
        }
        if (config >= 0x7F000001u && config <= 0x7F000007u) {
            g_ambisonics_config = 8 + static_cast<int32_t>(config - 0x7F000000u);
        } else if (channels <= 16) {
            vyrVesk_SetDefaultChannelConfig(channels, config);
        }
    }
    vyrVeskQgn_ActivateHrtf();
    return built != 0;
}

}  // namespace

// Applies a binary whose work is initialised; false after a report.
bool vyrVeskQgnState_ApplyBinary(void* data, int32_t size) {
    if (vyrVeskQgn_SetData(data, size) == 0) {
        return false;
    }
    g_table_set = true;
    if (!setUpLibrary()) {
        vyrVeskQgn_Release();
        g_table_set = false;
        return false;
    }
    vyrVeskExPlayer_ResetAllConfigurationSettings();
    if (vyrVeskExOskel_IsInitialized() == 0) {
        return true;
    }
    int32_t type = 0;
    const bool has_type = vyrVeskQgn_GetBinauralizerType(vyrVeskEx_GetRegisteredQgn(), &type) != 0;
    if (vyrVeskExOskel_IsRazivuVEnabled() != 0) {
        if (!has_type) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_BINAURAL_MISSING);
            vyrVeskEx_SetBinauralEnabled(0);
        } else if (type != 2) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_BINAURAL_MISMATCH);
            vyrVeskEx_SetBinauralEnabled(0);
        }
    } else if (has_type && type == 2) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_REG_BINAURAL_FALLBACK);
    }
    vyrVeskQgn_BuildRegistrationObjects();
    return true;
}

void vyrVeskQgnState_Set(int32_t state) {
    g_state = state;
}

bool vyrVeskQgnState_IsWorkInitialized() {
    return g_work.initialized;
}

void vyrVeskQgnState_SetFileBuffer(void* buffer) {
    g_file_buffer = buffer;
}

void vyrVeskQgnState_SetCallerWork() {
    g_caller_work = true;
}

void vyrVeskQgnState_TakeBusCount(int32_t buses) {
    if (g_bus_count == -1) {
        g_bus_count = buses;
    }
}

bool vyrVeskQgnState_CheckBuses(const VyrVeskExQgnInfo& info, const char* message, bool file) {
    if (info.num_buses <= g_bus_count) {
        return true;
    }
    if (vyrVesk_IsAllocatorRegistered() == 0 || g_caller_work) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, message);
        return false;
    }
    if (vyrVeskExOskel_IsInitialized() != 0) {
        g_bus_count = info.num_buses;
        vyrVeskExOskel_Rebuild(info.max_buses);
    } else if (file) {
        g_bus_count = info.num_buses;
    }
    return true;
}

// ---- work --------------------------------------------------------------------------------------------------

int32_t vyrVeskQgn_GetInfoOfData(void* data, int32_t size, VyrVeskExQgnInfo* info) {
    if (data == nullptr || size <= 0 || info == nullptr) {
        return 0;
    }
    if (vyrVeskTblQgn_Initialize(&g_probe, data, size) == 0) {
        return 0;
    }
    const int32_t ok = vyrVeskTblQgn_GetInfo(&g_probe, info);
    vyrVeskTblQgn_Clear(&g_probe);
    return ok;
}

int32_t vyrVeskQgn_CalculateWorkSize(const VyrVeskExQgnInfo* info) {
    if (info == nullptr) {
        return -1;
    }
    const int64_t size = int64_t{vyrVeskQgn_GetTableWorkSize()} +
                         vyrVeskExCategory_CalculateWorkSize(info->num_categories, info->num_categories,
                                                             info->categories_per_playback, info->num_duckos) +
                         int64_t{vyrVeskExOutputPort_CalculateWorkSize()} * info->num_output_ports;
    return size > INT32_MAX ? -1 : static_cast<int32_t>(size);
}

int32_t vyrVeskQgn_InitializeWork(const VyrVeskExQgnInfo* info, void* work, int32_t work_size) {
    if (g_work.initialized) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_WORK_TWICE);
        return 0;
    }
    const int32_t needed = vyrVeskQgn_CalculateWorkSize(info);
    if (work == nullptr && needed > 0) {
        g_work.own = vyrVesk_Malloc(static_cast<uint64_t>(needed));
        work = g_work.own;
        work_size = needed;
    }
    if (work == nullptr || needed < 0 || work_size < needed || info->num_output_ports > kMaxOutputPorts) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_REG_WORK_MEMORY, VYRERR_MEMORY_ALLOCATION);
        vyrVesk_Free(g_work.own);
        g_work.own = nullptr;
        return 0;
    }
    auto* base = static_cast<uint8_t*>(work);
    vyrVeskQgn_AttachWork(work);
    int32_t at = vyrVeskQgn_GetTableWorkSize();
    const int32_t category_size = vyrVeskExCategory_CalculateWorkSize(
        info->num_categories, info->num_categories, info->categories_per_playback, info->num_duckos);
    vyrVeskExCategory_InitializeWork(info->num_categories, info->num_categories, info->categories_per_playback,
                                     info->num_duckos, base + at, category_size);
    at += category_size;
    const int32_t port_size = vyrVeskExOutputPort_CalculateWorkSize();
    g_work.num_output_ports = info->num_output_ports;
    for (int32_t i = 0; i < info->num_output_ports; ++i) {
        g_work.output_port_works[i] = base + at;
        g_work.output_ports[i] = nullptr;
        at += port_size;
    }
    if (at > work_size) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_WORK_OVERFLOW);
        return 0;
    }
    g_work.initialized = true;
    return 1;
}

void vyrVeskQgn_FinalizeWork() {
    if (!g_work.initialized) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_WORK_NOT_INITIALIZED);
        return;
    }
    vyrVeskExCategory_ReleaseAll();
    vyrVeskQgn_DetachWork();
    vyrVeskQgn_ResetMixerCount();
    vyrVesk_Free(g_work.own);
    g_work = Work{};
}

// ---- unregistering -------------------------------------------------------------------------------------------

void vyrVeskQgn_Unregister() {
    if (vyrVeskEx_IsInitialized() == 0 || g_state == VYRVESKQGN_STATE_NONE) {
        return;
    }
    vyrVeskExPlayer_StopAllImmediately(kStopBeforeUnregister);
    vyrVeskExDspBusSetting_DetachAll();
    vyrVeskQgn_FreeKlqVoicePools();
    vyrVeskExOskelRack_DestroyRegistrationRacks();
    vyrVeskEx_ReleaseQgnHrtf();
    {
        VyrVeskExLockScope lock;
        vyrVeskExPlayer_ServerUpdateAll();
        vyrVeskExCategory_ReleaseAll();
        destroyOutputPorts();
        vyrVeskExVoiceLimitGroup_SetInfo(0, nullptr);
        if (g_table_set) {
            vyrVeskQgn_Release();
            g_table_set = false;
        }
        if (g_work.initialized) {
            vyrVeskQgn_FinalizeWork();
        }
    }
    vyrVeskIrReverb_SetImpulses(nullptr, 0);
    vyrVesk_Free(g_file_buffer);
    g_file_buffer = nullptr;
    g_state = VYRVESKQGN_STATE_NONE;
    vyrVeskQgnState_ForgetInitialBinary();
    vyrVeskExPlayer_ResetAllConfigurationSettings();
    g_ambisonics_config = 0;
}

// ---- registering --------------------------------------------------------------------------------------------

int32_t vyrVeskEx_RegisterQgnData(void* qgn_data, int32_t qgn_data_size, void* work, int32_t work_size) {
    const VyrVeskMonitorItem items[] = {
        {"qgn_data", &qgn_data}, {"qgn_data_size", &qgn_data_size}, {"work", &work}, {"work_size", &work_size}};
    logCall(38, "vyrVeskEx_RegisterQgnData", "%s, %lld, %lld, %s, 0x%08X, %d, 0x%08X, %d", items, 4,
            reinterpret_cast<uintptr_t>(qgn_data), qgn_data_size, reinterpret_cast<uintptr_t>(work), work_size);
    if (qgn_data == nullptr || qgn_data_size <= 3) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_REG_BAD_ARGUMENT, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    if (vyrVeskEx_IsInitialized() == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_NOT_INITIALIZED_DATA);
        return 0;
    }
    if (g_state == VYRVESKQGN_STATE_MEMORY || g_state == VYRVESKQGN_STATE_FILE || g_work.initialized) {
        g_state = VYRVESKQGN_STATE_UNDOING;
        vyrVeskQgn_Unregister();
    }
    vyrVeskExPlayer_StopAllImmediately(kStopBeforeRegister);
    if (std::memcmp(qgn_data, "@UTF", 4) != 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_INVALID_DATA);
        return 0;
    }
    VyrVeskExQgnInfo info = {};
    if (vyrVeskQgn_GetInfoOfData(qgn_data, qgn_data_size, &info) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_INFO_FAILED_DATA);
        return 0;
    }
    vyrVeskQgnState_TakeBusCount(info.num_buses);
    vyrVeskEx_SetCategoriesPerPlayback(info.categories_per_playback);
    // From here on a failure must undo what was built.
    g_state = VYRVESKQGN_STATE_UNDOING;
    if (work != nullptr) {
        if (work_size < vyrVeskQgn_CalculateWorkSize(&info)) {
            vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_REG_WORK_SMALL, VYRERR_MEMORY_ALLOCATION);
            g_state = VYRVESKQGN_STATE_NONE;
            return 0;
        }
        if (vyrVeskQgn_InitializeWork(&info, work, work_size) == 0) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_INIT_FAILED_CALLER);
            vyrVeskQgn_Unregister();
            return 0;
        }
        g_caller_work = true;
    } else {
        if (work_size != 0) {
            vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_REG_SIZE_WITHOUT_WORK, VYRERR_MEMORY_ALLOCATION);
            g_state = VYRVESKQGN_STATE_NONE;
            return 0;
        }
        if (vyrVeskQgn_InitializeWork(&info, nullptr, 0) == 0) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_INIT_FAILED_OWN);
            vyrVeskQgn_Unregister();
            return 0;
        }
    }
    const bool buses_ok = vyrVeskQgnState_CheckBuses(info, VYRMSG_REG_TOO_MANY_BUSES, false);
    if (!buses_ok || !vyrVeskQgnState_ApplyBinary(qgn_data, qgn_data_size)) {
        vyrVeskQgn_Unregister();
        return 0;
    }
    g_state = VYRVESKQGN_STATE_MEMORY;
    return 1;
}

void vyrVeskEx_UnregisterQgn() {
    logCall(41, "vyrVeskEx_UnregisterQgn", "%s, %lld, %lld, %s", nullptr, 0);
    vyrVeskQgn_Unregister();
}

int32_t vyrVeskEx_CalculateWorkSizeForRegisterQgnData(void* qgn_data, int32_t qgn_data_size) {
    if (qgn_data == nullptr || qgn_data_size == 0) {
        return -1;
    }
    VyrVeskExQgnInfo info = {};
    if (vyrVeskQgn_GetInfoOfData(qgn_data, qgn_data_size, &info) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_INFO_FAILED_SIZE);
        return -1;
    }
    return vyrVeskQgn_CalculateWorkSize(&info);
}

uint32_t vyrVeskEx_GetQgnVersionFromData(void* qgn_data, int32_t qgn_data_size, int32_t* ok) {
    return vyrVeskQgn_GetVersionOfData(qgn_data, qgn_data_size, ok);
}

int32_t vyrVeskEx_IsQgnRegistered(int32_t report) {
    if (g_state == VYRVESKQGN_STATE_MEMORY || g_state == VYRVESKQGN_STATE_FILE) {
        return 1;
    }
    if (report != 0 && g_state == VYRVESKQGN_STATE_NONE) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_NOT_REGISTERED);
    }
    return 0;
}

void vyrVeskEx_LowerVoiceLimitGroupLimit(int32_t index, int32_t limit) {
    if (vyrVeskEx_IsQgnRegistered(0) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_LOWER_NOT_REGISTERED);
        return;
    }
    if (vyrVeskTblQgn_GetVoiceLimitGroupLimits(vyrVeskEx_GetRegisteredQgn()) == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_LOWER_NO_GROUPS);
        return;
    }
    VyrVeskExLockScope lock;
    vyrVeskExVoiceLimitGroup_LowerLimit(index, limit);
}

int32_t vyrVeskEx_CalculateWorkSizeForRegisterQgnConfig() {
    vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_REG_CONFIG_SIZE_DEPRECATED);
    return -1;
}

void vyrVeskEx_RegisterQgnConfig() {
    vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_REG_CONFIG_DEPRECATED);
}

int32_t vyrVeskQgn_GetState() {
    return g_state;
}

void vyrVeskQgn_ResetState() {
    g_state = VYRVESKQGN_STATE_NONE;
}

int32_t vyrVeskQgn_GetBusCount() {
    return g_bus_count;
}

void vyrVeskQgn_ResetBusCount() {
    g_bus_count = -1;
    g_caller_work = false;
}

int32_t vyrVeskQgn_GetAmbisonicsChannelConfig() {
    return g_ambisonics_config;
}

void* vyrVeskQgn_GetOutputPort(int32_t index) {
    if (index < 0 || index >= g_work.num_output_ports) {
        return nullptr;
    }
    return g_work.output_ports[index];
}
