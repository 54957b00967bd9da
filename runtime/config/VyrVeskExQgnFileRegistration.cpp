// Registration of a configuration binary from a file: the file is read into the work (or a buffer of the
// registered allocator) at its first 2048-byte boundary, and the registration's own work follows it.
#include <cstdio>
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/config/VyrVeskConfigMessages.h"
#include "runtime/config/VyrVeskExQgnRegistration.h"
#include "runtime/config/VyrVeskExQgnRegistrationState.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/cue/VyrVeskExCategory.h"
#include "runtime/fs/VyrFsLibrary.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/monitor/VyrVeskMonitor.h"
#include "runtime/oskel/VyrVeskExOskel.h"
#include "runtime/player/VyrVeskExPlayerServices.h"

namespace {

constexpr int32_t kFileAlignment = 2048;
constexpr int32_t kStopBeforeRegister = 68;

int64_t fileTerm(int64_t size) {
    return ((size + kFileAlignment - 1) / kFileAlignment) * kFileAlignment + kFileAlignment;
}

int32_t loaderWorkSize() {
    int32_t size = 0;
    vyrFsLoader_CalculateWorkSize(&size);
    return size;
}

void idPath(int32_t id, char (&path)[16]) {
    std::snprintf(path, sizeof(path), "ID=%u", static_cast<unsigned>(static_cast<uint16_t>(id)));
}

}  // namespace

int64_t vyrVeskQgn_ReadFile(VyrFsBinderHn binder, const char* path, void* loader_work, int32_t loader_size,
                            void* buffer, int64_t buffer_size) {
    VyrFsLoaderHn loader = nullptr;
    if (vyrFsLoader_CreateWithWork(&loader, loader_work, loader_size) != 0 || loader == nullptr) {
        return -1;
    }
    int64_t loaded = -1;
    if (vyrFsLoader_Load(loader, binder, path, 0, buffer_size, buffer, buffer_size) == 0) {
        VyrFsLoaderStatus status = VYRFS_LOADER_STATUS_LOADING;
        vyrFsLoader_WaitForEnd(loader, &status);
        if (status == VYRFS_LOADER_STATUS_COMPLETE) {
            vyrFsLoader_GetLoadSize(loader, &loaded);
        }
    }
    vyrFsLoader_Destroy(loader);
    return loaded;
}

int32_t vyrVeskEx_CalculateWorkSizeForRegisterQgnFile(VyrFsBinderHn binder, const char* path) {
    int64_t size = 0;
    if (path == nullptr || vyrFsBinder_GetFileSize(binder, path, &size) != 0 || size <= 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_REG_CANNOT_OPEN, vyrErr_PointerParam(path != nullptr ? path : "NULL"));
        return -1;
    }
    const int64_t term = fileTerm(size);
    const int32_t loader_size = loaderWorkSize();
    int64_t binary = 0;
    if (vyrVesk_IsAllocatorRegistered() != 0) {
        void* buffer = vyrVesk_Malloc(static_cast<uint64_t>(term));
        if (buffer == nullptr) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_FILE_BUFFER);
            return 0;
        }
        void* loader_work = vyrVesk_Malloc(static_cast<uint64_t>(loader_size));
        if (loader_work == nullptr) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_FILE_LOADER);
            vyrVesk_Free(buffer);
            return 0;
        }
        const int64_t loaded = vyrVeskQgn_ReadFile(binder, path, loader_work, loader_size, buffer, term);
        VyrVeskExQgnInfo info = {};
        const bool read = loaded > 0 && vyrVeskQgn_GetInfoOfData(buffer, static_cast<int32_t>(loaded), &info) != 0;
        vyrVesk_Free(loader_work);
        vyrVesk_Free(buffer);
        if (!read) {
            return 0;
        }
        binary = vyrVeskQgn_CalculateWorkSize(&info);
    } else {
        // The file cannot be read in advance: estimate the binary's work from the library's limits.
        const VyrVeskExConfig* c = vyrVeskEx_GetConfig();
        binary = int64_t{vyrVeskQgn_GetTableWorkSize()} +
                 vyrVeskExCategory_CalculateWorkSize(c->max_categories, c->max_categories, c->categories_per_playback,
                                                     c->max_categories);
    }
    const int64_t total = (binary > loader_size ? binary : loader_size) + term;
    return total > INT32_MAX ? 0 : static_cast<int32_t>(total);
}

int32_t vyrVeskEx_CalculateWorkSizeForRegisterQgnFileById(VyrFsBinderHn binder, int32_t id) {
    char path[16];
    idPath(id, path);
    return vyrVeskEx_CalculateWorkSizeForRegisterQgnFile(binder, path);
}

int32_t vyrVeskEx_CalculateWorkSizeForReregisterQgn() {
    const VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    if (vyrVeskEx_IsQgnRegistered(0) == 0 || t == nullptr || t->data == nullptr) {
        return -1;
    }
    VyrVeskExQgnInfo info = {};
    vyrVeskTblQgn_GetInfo(t, &info);
    const int64_t total = int64_t{vyrVeskQgn_CalculateWorkSize(&info)} + fileTerm(t->size);
    return total > INT32_MAX ? -1 : static_cast<int32_t>(total);
}

namespace {

int32_t registerFile(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size) {
    if (vyrVeskEx_IsInitialized() == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_NOT_INITIALIZED_FILE);
        return 0;
    }
    if (vyrVeskEx_IsQgnRegistered(0) != 0 || vyrVeskQgnState_IsWorkInitialized()) {
        vyrVeskQgnState_Set(VYRVESKQGN_STATE_UNDOING);
        vyrVeskQgn_Unregister();
    }
    vyrVeskExPlayer_StopAllImmediately(kStopBeforeRegister);
    if (work == nullptr && work_size != 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_REG_FILE_NULL_WORK, VYRERR_MEMORY_ALLOCATION);
        return 0;
    }
    const int32_t needed = vyrVeskEx_CalculateWorkSizeForRegisterQgnFile(binder, path);
    if (needed <= 0) {
        return 0;
    }
    const bool caller = work != nullptr;
    if (caller && work_size < needed) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_REG_FILE_WORK_SMALL, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    if (!caller) {
        work = vyrVesk_Malloc(static_cast<uint64_t>(needed));
        work_size = needed;
        if (work == nullptr) {
            vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_REG_FILE_NO_MEMORY, VYRERR_MEMORY_ALLOCATION);
            return 0;
        }
        vyrVeskQgnState_SetFileBuffer(work);
    }
    // From here on a failure must undo what was built (and free the file buffer).
    vyrVeskQgnState_Set(VYRVESKQGN_STATE_UNDOING);
    const int32_t loader_size = loaderWorkSize();
    auto* base = static_cast<uint8_t*>(work);
    auto* file = reinterpret_cast<uint8_t*>(vyrWork_AlignUp(reinterpret_cast<uintptr_t>(base), kFileAlignment));
    const int64_t room = int64_t{work_size} - loader_size - kFileAlignment;
    const int64_t loaded = room > 0 ? vyrVeskQgn_ReadFile(binder, path, base + work_size - loader_size, loader_size,
                                                          file, room)
                                    : -1;
    if (loaded <= 0) {
        vyrVeskQgn_Unregister();
        return 0;
    }
    VyrVeskExQgnInfo info = {};
    if (vyrVeskQgn_GetInfoOfData(file, static_cast<int32_t>(loaded), &info) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_INFO_FAILED_FILE);
        vyrVeskQgn_Unregister();
        return 0;
    }
    vyrVeskQgnState_TakeBusCount(info.num_buses);
    vyrVeskEx_SetCategoriesPerPlayback(info.categories_per_playback);
    uint8_t* rest = file + loaded;
    const int64_t rest_size = (base + work_size) - rest;
    const int32_t table_size = vyrVeskQgn_CalculateWorkSize(&info);
    if (caller && table_size > rest_size) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_REG_FILE_TABLE_BEYOND, VYRERR_MEMORY_ALLOCATION);
        vyrVeskQgn_Unregister();
        return 0;
    }
    if (vyrVeskQgn_InitializeWork(&info, rest, static_cast<int32_t>(rest_size)) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, caller ? VYRMSG_REG_INIT_FAILED_FILE_CALLER : VYRMSG_REG_INIT_FAILED_FILE_OWN);
        vyrVeskQgn_Unregister();
        return 0;
    }
    if (caller) {
        vyrVeskQgnState_SetCallerWork();
    }
    if (!vyrVeskQgnState_CheckBuses(info, VYRMSG_REG_TOO_MANY_BUSES_FILE, true) ||
        !vyrVeskQgnState_ApplyBinary(file, static_cast<int32_t>(loaded))) {
        vyrVeskQgn_Unregister();
        return 0;
    }
    vyrVeskQgnState_Set(VYRVESKQGN_STATE_FILE);
    return 1;
}

}  // namespace

int32_t vyrVeskEx_RegisterQgnFile(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size) {
    const VyrVeskMonitorItem items[] = {
        {"VyrFsBinderHn", &binder}, {"path", path}, {"work", &work}, {"work_size", &work_size}};
    vyrVeskMonitor_OutputLogText(VYRVESKMONITOR_TEXT_API_CALL, "%s, %lld, %lld, %s, 0x%08X, %s, 0x%08X, %d", "API",
                                 static_cast<long long>(vyrVeskEx_GetTimeMicro()), 0LL, "vyrVeskEx_RegisterQgnFile",
                                 static_cast<unsigned>(reinterpret_cast<uintptr_t>(binder)),
                                 path != nullptr ? path : "NULL", static_cast<unsigned>(reinterpret_cast<uintptr_t>(work)),
                                 work_size);
    vyrVeskMonitor_SendLogPacket(VYRVESKMONITOR_PACKET_LOG, 5, 0, 39, items, 4);
    return registerFile(binder, path, work, work_size);
}

int32_t vyrVeskEx_RegisterQgnFileById(VyrFsBinderHn binder, int32_t id, void* work, int32_t work_size) {
    const VyrVeskMonitorItem items[] = {{"VyrFsBinderHn", &binder}, {"id", &id}, {"work", &work}, {"work_size", &work_size}};
    vyrVeskMonitor_OutputLogText(VYRVESKMONITOR_TEXT_API_CALL, "%s, %lld, %lld, %s, 0x%08X, %d, 0x%08X, %d", "API",
                                 static_cast<long long>(vyrVeskEx_GetTimeMicro()), 0LL, "vyrVeskEx_RegisterQgnFileById",
                                 static_cast<unsigned>(reinterpret_cast<uintptr_t>(binder)), id,
                                 static_cast<unsigned>(reinterpret_cast<uintptr_t>(work)), work_size);
    vyrVeskMonitor_SendLogPacket(VYRVESKMONITOR_PACKET_LOG, 5, 0, 40, items, 4);
    char path[16];
    idPath(id, path);
    return registerFile(binder, path, work, work_size);
}

uint32_t vyrVeskEx_GetQgnVersionFromFile(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size,
                                         int32_t* ok) {
    if (ok != nullptr) {
        *ok = 0;
    }
    const int32_t needed = vyrVeskEx_CalculateWorkSizeForRegisterQgnFile(binder, path);
    if (needed < 0) {
        return 0xFFFFFFFFu;
    }
    void* own = nullptr;
    if (work == nullptr || work_size < needed) {
        own = vyrVesk_Malloc(static_cast<uint64_t>(needed));
        if (own == nullptr) {
            vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_REG_VERSION_FILE_MEMORY, VYRERR_MEMORY_ALLOCATION);
            return 0xFFFFFFFFu;
        }
        work = own;
        work_size = needed;
    }
    const int32_t loader_size = loaderWorkSize();
    auto* base = static_cast<uint8_t*>(work);
    auto* file = reinterpret_cast<uint8_t*>(
        vyrWork_AlignUp(reinterpret_cast<uintptr_t>(base + loader_size), kFileAlignment));
    const int64_t room = (base + work_size) - file;
    const int64_t loaded = room > 0 ? vyrVeskQgn_ReadFile(binder, path, base, loader_size, file, room) : -1;
    uint32_t version = 0xFFFFFFFFu;
    if (loaded > 0) {
        version = vyrVeskQgn_GetVersionOfData(file, static_cast<int32_t>(loaded), ok);
    }
    vyrVesk_Free(own);
    return version;
}

// ---- registration named by the initialisation configuration ----------------------------------------------

namespace {

struct InitialBinary {
    void* data;
    int32_t size;
    int32_t state;  // the state it will register with: 1 memory, 2 file
    void* own;      // the buffer loaded for a file
};
InitialBinary g_initial = {};

}  // namespace

int32_t vyrVeskQgn_LoadFile(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size, void** data,
                            int32_t* size, void** remaining, int32_t* remaining_size) {
    const int32_t loader_size = loaderWorkSize();
    if (work == nullptr || work_size <= loader_size + kFileAlignment) {
        return 0;
    }
    auto* base = static_cast<uint8_t*>(work);
    auto* file = reinterpret_cast<uint8_t*>(vyrWork_AlignUp(reinterpret_cast<uintptr_t>(base), kFileAlignment));
    const int64_t loaded = vyrVeskQgn_ReadFile(binder, path, base + work_size - loader_size, loader_size, file,
                                               int64_t{work_size} - loader_size - kFileAlignment);
    if (loaded <= 0) {
        return 0;
    }
    *data = file;
    *size = static_cast<int32_t>(loaded);
    *remaining = file + loaded;
    *remaining_size = static_cast<int32_t>((base + work_size) - (file + loaded));
    return 1;
}

int32_t vyrVeskQgn_LoadForInitialization(const VyrVeskExQgnLocationInfo* source, void** data, int32_t* size) {
    if (g_initial.data == nullptr) {
        if (source == nullptr) {
            return 0;
        }
        if (source->type == 3) {
            g_initial = InitialBinary{const_cast<void*>(source->buffer), source->size, VYRVESKQGN_STATE_MEMORY, nullptr};
        } else {
            if (vyrFs_IsInitialized() == 0) {
                vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_REG_FS_NOT_INITIALIZED);
                return 0;
            }
            char id_path[16];
            const char* path = source->path;
            if (source->type == 2) {
                idPath(source->id, id_path);
                path = id_path;
            }
            auto* binder = static_cast<VyrFsBinderHn>(source->binder);
            const int32_t needed = vyrVeskEx_CalculateWorkSizeForRegisterQgnFile(binder, path);
            void* own = needed > 0 ? vyrVesk_Malloc(static_cast<uint64_t>(needed)) : nullptr;
            void* file = nullptr;
            int32_t file_size = 0;
            void* rest = nullptr;
            int32_t rest_size = 0;
            if (own == nullptr || vyrVeskQgn_LoadFile(binder, path, own, needed, &file, &file_size, &rest, &rest_size) == 0) {
                vyrVesk_Free(own);
                return 0;
            }
            g_initial = InitialBinary{file, file_size, VYRVESKQGN_STATE_FILE, own};
        }
    }
    vyrVeskQgnState_Set(VYRVESKQGN_STATE_NONE);
    *data = g_initial.data;
    *size = g_initial.size;
    return 1;
}

int32_t vyrVeskQgn_CompleteInitialRegistration() {
    if (g_initial.data == nullptr || vyrVesk_IsAllocatorRegistered() == 0) {
        return 0;
    }
    VyrVeskExQgnInfo info = {};
    vyrVeskQgnState_Set(VYRVESKQGN_STATE_UNDOING);
    if (g_initial.own != nullptr) {
        vyrVeskQgnState_SetFileBuffer(g_initial.own);  // freed with the registration, also when it fails
    }
    if (vyrVeskQgn_GetInfoOfData(g_initial.data, g_initial.size, &info) == 0 ||
        vyrVeskQgn_InitializeWork(&info, nullptr, 0) == 0) {
        vyrVeskQgn_Unregister();
        return 0;
    }
    vyrVeskQgnState_TakeBusCount(info.num_buses);
    if (!vyrVeskQgnState_ApplyBinary(g_initial.data, g_initial.size)) {
        vyrVeskQgn_Unregister();
        return 0;
    }
    vyrVeskQgnState_Set(VYRVESKQGN_STATE_MEMORY);
    return 1;
}

void vyrVeskQgnState_ForgetInitialBinary() {
    g_initial = InitialBinary{};
}
