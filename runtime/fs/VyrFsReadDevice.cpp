#include "runtime/fs/VyrFsReadDevice.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "runtime/fs/VyrFsReport.h"
#include "runtime/fs/VyrFsSync.h"

using namespace vyrfs;

namespace {

struct Entry {
    VyrFsDevice* device;
    VyrFsDeviceSelectFunc selector;
    const VyrFsIoInterface* io;
    VyrFsDeviceSelectHookFunc hook;
};

// Static storage of the devices that initialisation attaches itself.
struct alignas(16) DeviceStorage {
    unsigned char bytes[1024];
};

std::mutex g_tableLock;
Entry g_table[VYRFS_MAX_READ_DEVICES];
DeviceStorage g_storage[VYRFS_MAX_READ_DEVICES];
int32_t g_enabled[VYRFS_MAX_READ_DEVICES] = {1, 1, 1, 1, 1, 1, 1, 1};
bool g_initialized = false;
int32_t g_threadFlag = 0;
int32_t g_threadPriority = 0;
bool g_threadPrioritySet = false;
int32_t g_stackSize = 0;

VyrFsDeviceInfo g_deviceInfo[VYRFS_MAX_READ_DEVICES] = {
    {{1, 1, 1, 1, 1, 1, 1, 1}}, {{0, 0, 0, 1, 1, 1, 1, 1}}, {{0, 0, 0, 1, 1, 1, 1, 1}},
    {{0, 0, 0, 1, 1, 1, 1, 1}}, {{0, 0, 0, 1, 1, 1, 1, 1}}, {{0, 0, 0, 1, 1, 1, 1, 1}},
    {{0, 0, 0, 1, 1, 1, 1, 1}}, {{1, 1, 1, 1, 1, 1, 1, 1}},
};

constexpr char kMemoryPrefix[] = "VYRFSMEM:";

int32_t acceptAll(const char* /*path*/, int32_t* accept) {
    *accept = 1;
    return 0;
}

int32_t acceptMemoryFile(const char* path, int32_t* accept) {
    *accept =
        (path != nullptr && std::strlen(path) >= 13 && std::strncmp(path, kMemoryPrefix, 9) == 0) ? 1 : 0;
    return 0;
}

}  // namespace

int32_t vyrFs_SetDeviceInfo(int32_t deviceId, const VyrFsDeviceInfo* info) {
    if (deviceId < 0 || deviceId >= VYRFS_MAX_READ_DEVICES || info == nullptr) {
        reportGeneric("E2008091871", kInvalidParameter);
        return kInvalidParameter;
    }
    g_deviceInfo[deviceId] = *info;
    return kOk;
}

int32_t vyrFs_GetDeviceInfo(int32_t deviceId, VyrFsDeviceInfo* info) {
    if (deviceId < 0 || deviceId >= VYRFS_MAX_READ_DEVICES || info == nullptr) {
        reportGeneric("E2008091870", kInvalidParameter);
        return kInvalidParameter;
    }
    *info = g_deviceInfo[deviceId];
    return kOk;
}

void vyrFsReadDevice_SetDeviceEnabled(int32_t deviceId, int32_t flag) {
    if (g_initialized) {
        reportError(
            "E2020031780:vyrFsReadDevice_SetDeviceEnabled function must be called before "
            "vyrFsReadDevice_Initialize function.");
        return;
    }
    if (deviceId >= 0 && deviceId < VYRFS_MAX_READ_DEVICES) {
        g_enabled[deviceId] = flag != 0 ? 1 : 0;
    }
}

void vyrFsReadDevice_SetThreadPriority(int32_t priority) {
    g_threadPriority = priority;
    g_threadPrioritySet = true;
}

void vyrFsReadDevice_SetThreadStackSize(int32_t size) {
    g_stackSize = size;
}

int32_t vyrFsReadDevice_IsInitialized() {
    return g_initialized ? 1 : 0;
}

VyrFsDevice* vyrFsReadDevice_Create(int32_t id, int32_t threadFlag, void* work, int32_t workSize) {
    if (id < 0 || id >= VYRFS_MAX_READ_DEVICES) {
        reportError("E2012042505:Device ID %d is out of range.(0-%d)", intArg(id),
                    intArg(VYRFS_MAX_READ_DEVICES - 1));
        return nullptr;
    }
    if (vyrFsReadDevice_IsCreated(id) != 0) {
        reportError("E2012042504:Device %d is already created.", intArg(id));
        return nullptr;
    }
    if (work == nullptr || workSize < vyrFsDevice_CalculateWorkSize()) {
        reportGeneric("E2012051008", kMemory);
        return nullptr;
    }
    char name[32];
    if (id == VYRFS_MEMORY_DEVICE_ID) {
        std::snprintf(name, sizeof(name), "%s", "VYR FS Memory File System");
    } else {
        std::snprintf(name, sizeof(name), "%s %d", "VYR FS File Access", id);
    }
    VyrFsDeviceConfig config{};
    config.thread_flag = threadFlag;
    config.thread_name = name;
    config.stack_size = g_stackSize;
    config.priority = id == VYRFS_MEMORY_DEVICE_ID
                          ? kPriorityLowest
                          : (g_threadPrioritySet ? g_threadPriority : kPriorityHighest);
    config.affinity_mask = 0;
    VyrFsDevice* device = vyrFsDevice_Create(&config, work, workSize);
    if (device == nullptr) {
        reportError("E2008071739:Failed to create read device.");
        return nullptr;
    }
    vyrFsDevice_SetThreadPriority(device, id == VYRFS_MEMORY_DEVICE_ID ? kPriorityLowest : kPriorityHighest);
    return device;
}

int32_t vyrFsReadDevice_CalculateWorkSize(const VyrFsDeviceAttachInfo* info, int32_t* size) {
    if (info == nullptr || size == nullptr) {
        reportGeneric("E2012051507", kInvalidParameter);
        return kInvalidParameter;
    }
    if (info->device_id < 0 || info->device_id >= VYRFS_MAX_READ_DEVICES) {
        reportGeneric("E2012051001", kInvalidParameter);
        return kError;
    }
    *size = vyrFsDevice_CalculateWorkSize();
    return kOk;
}

int32_t vyrFsReadDevice_Attach(const VyrFsDeviceAttachInfo* info, void* work, int32_t workSize) {
    if (!g_initialized) {
        reportGeneric("E2012051025", kNotInitialized);
        return kNotInitialized;
    }
    if (info == nullptr) {
        reportGeneric("E2012051507", kInvalidParameter);
        return kError;
    }
    if (info->device_id < 0 || info->device_id >= VYRFS_MAX_READ_DEVICES) {
        reportGeneric("E2012051001", kInvalidParameter);
        return kError;
    }
    if (info->device_info == nullptr) {
        reportGeneric("E2012051002", kInvalidParameter);
        return kError;
    }
    if (info->selector == nullptr) {
        reportGeneric("E2012051003", kInvalidParameter);
        return kError;
    }
    if (info->io == nullptr) {
        reportGeneric("E2012051004", kInvalidParameter);
        return kError;
    }
    if (work == nullptr || workSize < vyrFsDevice_CalculateWorkSize()) {
        reportGeneric("E2012041901", kInvalidParameter);
        return kError;
    }
    const int32_t id = info->device_id;
    if (vyrFsReadDevice_IsCreated(id) != 0) {
        reportError("E2012041906:I/O device (Device ID %d) is already attached.", intArg(id));
        return kError;
    }
    VyrFsDevice* device = vyrFsReadDevice_Create(id, g_threadFlag, work, workSize);
    if (device == nullptr) {
        reportError("E2012041902:Failed to create I/O device.");
        reportError("E2012051006:Failed to attach I/O device.");
        return kError;
    }
    int32_t mode = 0;
    vyrFsIo_CallGetDeviceSchedulingMode(info->io, &mode);
    vyrFsDevice_SetSchedulingMode(device, mode);
    {
        std::lock_guard<std::mutex> guard(g_tableLock);
        g_table[id] = Entry{device, info->selector, info->io, nullptr};
    }
    if (vyrFs_SetDeviceInfo(id, info->device_info) != kOk) {
        {
            std::lock_guard<std::mutex> guard(g_tableLock);
            g_table[id] = Entry{};
        }
        vyrFsDevice_Destroy(device);
        reportError("E2012051007:Failed to attach I/O device.");
        return kError;
    }
    return kOk;
}

int32_t vyrFsReadDevice_Initialize(int32_t threadFlag) {
    g_threadFlag = threadFlag;
    g_initialized = true;
    {
        std::lock_guard<std::mutex> guard(g_tableLock);
        for (Entry& e : g_table) {
            e = Entry{};
        }
    }
    int32_t attached = 0;
    for (const int32_t id : {0, VYRFS_MEMORY_DEVICE_ID}) {
        if (g_enabled[id] == 0) {
            break;
        }
        VyrFsDeviceInfo deviceInfo;
        vyrFs_GetDeviceInfo(id, &deviceInfo);
        VyrFsDeviceAttachInfo info{};
        info.device_id = id;
        info.device_info = &deviceInfo;
        if (id == VYRFS_MEMORY_DEVICE_ID) {
            info.selector = acceptMemoryFile;
            info.io = vyrFsIoMem_GetInterface();
        } else {
            info.selector = acceptAll;
            info.io = vyrFsIoWin_GetInterface();
        }
        if (vyrFsReadDevice_Attach(&info, g_storage[id].bytes, sizeof(g_storage[id].bytes)) != kOk) {
            vyrFsReadDevice_Finalize();
            return kError;
        }
        ++attached;
    }
    if (attached == 0) {
        reportError("E2020031990:No devices have been initialized.");
        g_initialized = false;
        return kError;
    }
    return kOk;
}

void vyrFsReadDevice_Finalize() {
    for (int32_t id = VYRFS_MAX_READ_DEVICES - 1; id >= 0; --id) {
        VyrFsDevice* device;
        {
            std::lock_guard<std::mutex> guard(g_tableLock);
            device = g_table[id].device;
            g_table[id] = Entry{};
        }
        if (device != nullptr) {
            vyrFsDevice_Destroy(device);
        }
    }
    g_initialized = false;
}

int32_t vyrFsReadDevice_Destroy(int32_t id) {
    if (id < 0 || id >= VYRFS_MAX_READ_DEVICES) {
        reportError("E2012051027:Device ID %d is out of range.(0-%d)", intArg(id),
                    intArg(VYRFS_MAX_READ_DEVICES - 1));
        return kInvalidParameter;
    }
    VyrFsDevice* device;
    {
        std::lock_guard<std::mutex> guard(g_tableLock);
        device = g_table[id].device;
        g_table[id] = Entry{};
    }
    if (device != nullptr) {
        vyrFsDevice_Destroy(device);
    }
    return kOk;
}

VyrFsDevice* vyrFsReadDevice_GetDevice(int32_t id) {
    if (id < 0 || id >= VYRFS_MAX_READ_DEVICES) {
        reportGeneric("E2008072803", kInvalidParameter);
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(g_tableLock);
    if (g_table[id].device == nullptr) {
        reportGeneric("E2012051421", kNotInitialized);
        return nullptr;
    }
    return g_table[id].device;
}

int32_t vyrFsReadDevice_IsCreated(int32_t id) {
    if (id < 0 || id >= VYRFS_MAX_READ_DEVICES) {
        reportError("E2012042515:Device %d is over specific.(0-%d)", intArg(id),
                    intArg(VYRFS_MAX_READ_DEVICES - 1));
        return 0;
    }
    std::lock_guard<std::mutex> guard(g_tableLock);
    return g_table[id].device != nullptr ? 1 : 0;
}

int32_t vyrFsReadDevice_SelectByPath(const char* path, int32_t* deviceId, const VyrFsIoInterface** io) {
    if (path == nullptr || deviceId == nullptr || io == nullptr) {
        return 0;
    }
    Entry chosen{};
    int32_t chosenId = -1;
    {
        std::lock_guard<std::mutex> guard(g_tableLock);
        for (int32_t id = VYRFS_MAX_READ_DEVICES - 1; id >= 0; --id) {
            const Entry& e = g_table[id];
            if (e.device == nullptr || e.selector == nullptr) {
                continue;
            }
            int32_t accept = 0;
            if (e.selector(path, &accept) == 0 && accept != 0) {
                chosen = e;
                chosenId = id;
                break;
            }
        }
        if (chosenId < 0 && g_table[0].device != nullptr) {
            chosen = g_table[0];
            chosenId = 0;
        }
    }
    if (chosenId < 0) {
        return 0;
    }
    *deviceId = chosenId;
    *io = chosen.io;
    if (chosen.hook != nullptr) {
        int32_t hookId = chosenId;
        const VyrFsIoInterface* hookIo = nullptr;
        if (chosen.hook(path, &hookId, &hookIo) == 0) {
            *deviceId = (hookId < 0 || hookId >= VYRFS_MAX_READ_DEVICES) ? chosenId : hookId;
            *io = hookIo != nullptr ? hookIo : chosen.io;
        }
    }
    return 1;
}

int32_t vyrFsReadDevice_SetSelectHook(int32_t id, VyrFsDeviceSelectHookFunc hook) {
    if (id < 0 || id >= VYRFS_MAX_READ_DEVICES || hook == nullptr) {
        reportGeneric("E2012061351", kInvalidParameter);
        return kInvalidParameter;
    }
    std::lock_guard<std::mutex> guard(g_tableLock);
    if (g_table[id].device == nullptr) {
        return kNotInitialized;
    }
    g_table[id].hook = hook;
    return kOk;
}

void vyrFsReadDevice_ForEach(void (*function)(int32_t id, VyrFsDevice* device, void* user), void* user) {
    if (function == nullptr) {
        return;
    }
    for (int32_t id = 0; id < VYRFS_MAX_READ_DEVICES; ++id) {
        VyrFsDevice* device;
        {
            std::lock_guard<std::mutex> guard(g_tableLock);
            device = g_table[id].device;
        }
        if (device != nullptr) {
            function(id, device, user);
        }
    }
}

void vyrFsReadDevice_ExecuteAll() {
    vyrFsReadDevice_ForEach([](int32_t, VyrFsDevice* d, void*) { vyrFsDevice_Execute(d); }, nullptr);
}

void vyrFsReadDevice_SuspendAll() {
    vyrFsReadDevice_ForEach([](int32_t, VyrFsDevice* d, void*) { vyrFsDevice_Suspend(d); }, nullptr);
}

void vyrFsReadDevice_ResumeAll() {
    vyrFsReadDevice_ForEach([](int32_t, VyrFsDevice* d, void*) { vyrFsDevice_Resume(d); }, nullptr);
}

int32_t vyrFsReadDevice_IsAllSuspended() {
    struct Count {
        int32_t existing = 0;
        int32_t paused = 0;
    } count;
    vyrFsReadDevice_ForEach(
        [](int32_t, VyrFsDevice* d, void* user) {
            auto* c = static_cast<Count*>(user);
            ++c->existing;
            c->paused += vyrFsDevice_IsPaused(d) != 0 ? 1 : 0;
        },
        &count);
    return (count.existing > 0 && count.existing == count.paused) ? 1 : 0;
}

int32_t vyrFsReadDevice_IsAnySuspended() {
    int32_t paused = 0;
    vyrFsReadDevice_ForEach(
        [](int32_t, VyrFsDevice* d, void* user) { *static_cast<int32_t*>(user) += vyrFsDevice_IsPaused(d); },
        &paused);
    return paused > 0 ? 1 : 0;
}
