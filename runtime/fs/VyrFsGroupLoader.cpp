#include "runtime/fs/VyrFsGroupLoader.h"

#include <atomic>
#include <climits>
#include <cstring>

#include "runtime/fs/VyrFsHandlePool.h"
#include "runtime/fs/VyrFsReport.h"

using namespace vyrfs;

namespace {

constexpr int32_t kHandleSize = 904;
constexpr int32_t kNodeSize = 24;
constexpr int32_t kDefaultLoadersPerGroupLoader = 8;

struct System {
    int32_t handles = 0;
    int32_t nodes = 0;
    VyrFsHandlePool* handlePool = nullptr;
    VyrFsHandlePool* nodePool = nullptr;
    int32_t limitForAll = 0;
    int32_t preparingForAll = 0;
};

bool g_initialized = false;
bool g_libraryInitialized = false;
System g_system;
bool g_haveSystem = false;
std::atomic<int32_t> g_useLoadedFlag{1};
int32_t g_numLoadersForGroupLoaders = 0;
int32_t g_loadersPerGroupLoader = kDefaultLoadersPerGroupLoader;

// Handles can only come from the pool; nothing in this build creates one (see the header), so
// every handle argument is checked against the pool.
bool isHandle(VyrFsGroupLoaderHn handle) {
    return handle != nullptr && g_haveSystem && vyrFsHandlePool_Owns(g_system.handlePool, handle) != 0;
}

int32_t invalid(const char* code) {
    reportGeneric(code, kInvalidParameter);
    return kInvalidParameter;
}

}  // namespace

int32_t vyrFsGroupLoader_SetNumLoadersForGroupLoaders(int32_t count) {
    if (g_libraryInitialized) {
        reportError("E2012121801:VYR File System has already been initialized.");
        return kError;
    }
    g_numLoadersForGroupLoaders = count;
    return kOk;
}

int32_t vyrFsGroupLoader_SetNumLoadersPerGroupLoader(int32_t count) {
    if (g_libraryInitialized) {
        reportError("E2012121802:VYR File System has already been initialized.");
        return kError;
    }
    g_loadersPerGroupLoader = count <= 0 ? kDefaultLoadersPerGroupLoader : count;
    return kOk;
}

int32_t vyrFsGroupLoader_GetNumLoadersPerGroupLoader() {
    return g_loadersPerGroupLoader;
}

int32_t vyrFsGroupLoader_CalculateNumNodes(int32_t numGroupLoaders) {
    if (g_numLoadersForGroupLoaders > 0) {
        return g_numLoadersForGroupLoaders;
    }
    return numGroupLoaders > 0 ? numGroupLoaders * g_loadersPerGroupLoader : 0;
}

void vyrFsGroupLoader_SetLibraryInitialized(int32_t flag) {
    g_libraryInitialized = flag != 0;
}

int32_t vyrFsGroupLoader_CalculateWorkSize(int32_t handles, int32_t nodes, int32_t* size) {
    if (size == nullptr || handles < 0 || nodes < 0) {
        return invalid("E2008082624");
    }
    *size = (handles > 0 ? vyrFsHandlePool_CalculateWorkSize(kHandleSize, handles) : 0) +
            (nodes > 0 ? vyrFsHandlePool_CalculateWorkSize(kNodeSize, nodes) : 0);
    return kOk;
}

int32_t vyrFsGroupLoader_Initialize(int32_t handles, int32_t nodes, void* work, int32_t workSize) {
    if (g_initialized) {
        reportError("E2008121502:VyrFsGroupLoader is initialized twice.");
        return kError;
    }
    if (handles == 0) {
        g_initialized = true;
        return kOk;
    }
    if (handles < 0 || nodes < 0) {
        reportError("E2008082624:VyrFsGroupLoader can not create(invalied max_h, max_loader).");
        return kError;
    }
    int32_t need = 0;
    vyrFsGroupLoader_CalculateWorkSize(handles, nodes, &need);
    if (work == nullptr || workSize < need) {
        reportError("E2008082625:Not enough memory for create VyrFsGroupLoader.");
        return kError;
    }
    g_system = System{};
    g_system.handles = handles;
    g_system.nodes = nodes;
    const int32_t handleBytes = vyrFsHandlePool_CalculateWorkSize(kHandleSize, handles);
    g_system.handlePool = vyrFsHandlePool_Create(kHandleSize, handles, work, handleBytes);
    if (nodes > 0) {
        g_system.nodePool = vyrFsHandlePool_Create(
            kNodeSize, nodes, static_cast<unsigned char*>(work) + handleBytes, workSize - handleBytes);
    }
    if (g_system.handlePool == nullptr || (nodes > 0 && g_system.nodePool == nullptr)) {
        reportError("E2008082625:Not enough memory for create VyrFsGroupLoader.");
        vyrFsHandlePool_Destroy(g_system.handlePool);
        vyrFsHandlePool_Destroy(g_system.nodePool);
        return kError;
    }
    g_useLoadedFlag.store(1);
    g_haveSystem = true;
    g_initialized = true;
    return kOk;
}

int32_t vyrFsGroupLoader_Finalize() {
    if (!g_initialized) {
        reportError("E2008121503:VyrFsGroupLoader is finalized before initialization.");
        return kError;
    }
    if (g_haveSystem) {
        vyrFsHandlePool_Destroy(g_system.nodePool);
        vyrFsHandlePool_Destroy(g_system.handlePool);
        g_system = System{};
        g_haveSystem = false;
    }
    g_initialized = false;
    return kOk;
}

void vyrFsGroupLoader_DestroyAll() {}

int32_t vyrFsGroupLoader_GetNumUsedGroupLoaders(int32_t* used, int32_t* peak, int32_t* capacity) {
    if (!g_haveSystem) {
        reportError("E2008121103:VyrFsGroupLoader System is not initialized.");
        return kError;
    }
    vyrFsHandlePool_GetUsage(g_system.handlePool, used, peak, capacity);
    return kOk;
}

int32_t vyrFsGroupLoader_Create(VyrFsBinderHn binder, const char* /*groupName*/, void* /*ignored*/,
                                VyrFsGroupLoaderHn* out) {
    if (!g_haveSystem) {
        reportError("E2008121000:VyrFsGroupLoader System is not initialized.");
        return kError;
    }
    if (binder == nullptr || out == nullptr) {
        return invalid("E2008072321");
    }
    *out = nullptr;
    // A group lives in a QRV archive's table; without a QRV reader no binder holds one.
    void* element = vyrFsHandlePool_Allocate(g_system.handlePool);
    if (element == nullptr) {
        reportError(
            "E2008070933:Can not allocate group loader handle. (Increase num_group_loaders of VyrFsConfig.)");
        return kError;
    }
    vyrFsHandlePool_Free(g_system.handlePool, element);
    reportError("E2012121082:Binder has no QRV info.");
    return kError;
}

int32_t vyrFsGroupLoader_CreateFromBinderHn(VyrFsBinderHn binder, const char* groupName, void* ignored,
                                            VyrFsGroupLoaderHn* out) {
    if (binder == nullptr) {
        reportError("E2012100361:invalid parameter(bndrhn:NULL).");
        return kInvalidParameter;
    }
    if (groupName == nullptr) {
        reportError("E2012100302:invalid parameter(groupname:NULL).");
        return kInvalidParameter;
    }
    if (groupName[0] == '\0') {
        reportError("E2012100303:invalid parameter(*groupname:\\0).");
        return kInvalidParameter;
    }
    if (out == nullptr) {
        reportError("E2012100304:invalid parameter(grouploaderhn:NULL).");
        return kInvalidParameter;
    }
    *out = nullptr;
    (void)ignored;
    reportError("E2012091102:vyrFsGroupLoader_CreateFromBinderHn Can't find groupname(%s).",
                textArg(groupName));
    return kInvalidParameter;
}

int32_t vyrFsGroupLoader_Destroy(VyrFsGroupLoaderHn handle) {
    return isHandle(handle) ? kOk : invalid("E2008072311");
}

int32_t vyrFsGroupLoader_LoadBulk(VyrFsGroupLoaderHn handle, void*, int64_t, GroupFileInfo*, int32_t) {
    return isHandle(handle) ? kError : invalid("E2008072382");
}

int32_t vyrFsGroupLoader_GetStatus(VyrFsGroupLoaderHn handle, int32_t* status) {
    if (status != nullptr) {
        *status = 3;
    }
    if (!isHandle(handle) || status == nullptr) {
        reportError("E2008072370:Invalid VyrFsGroupLoaderHn.");
        return kInvalidParameter;
    }
    return kOk;
}

int32_t vyrFsGroupLoader_Stop(VyrFsGroupLoaderHn handle) {
    if (!isHandle(handle)) {
        reportError("E2009021801:Invalid VyrFsGroupLoaderHn.");
        return kInvalidParameter;
    }
    return kOk;
}

int32_t vyrFsGroupLoader_SetLoadFileCallback(VyrFsGroupLoaderHn handle, VyrFsGroupLoaderLoadFileCbFunc,
                                             void*) {
    return isHandle(handle) ? kOk : invalid("E20080731f1");
}

int32_t vyrFsGroupLoader_SetPriority(VyrFsGroupLoaderHn handle, int32_t) {
    return isHandle(handle) ? kOk : invalid("E2009042801");
}

int32_t vyrFsGroupLoader_GetPriority(VyrFsGroupLoaderHn handle, int32_t* priority) {
    return (isHandle(handle) && priority != nullptr) ? kOk : invalid("E2009042800");
}

int32_t vyrFsGroupLoader_SetReadChannel(VyrFsGroupLoaderHn handle, int32_t channel) {
    if (!isHandle(handle)) {
        return invalid("E2012030213");
    }
    return (channel == 0 || channel == 1) ? kOk : invalid("E2012030214");
}

int32_t vyrFsGroupLoader_SetReadUnitSize(VyrFsGroupLoaderHn handle, int32_t size) {
    if (!isHandle(handle)) {
        return invalid("E2012041102");
    }
    return size > 0 ? kOk : invalid("E2012041103");
}

int32_t vyrFsGroupLoader_SetMaxLoaders(VyrFsGroupLoaderHn handle, int32_t) {
    return isHandle(handle) ? kOk : invalid("E2012121804");
}

int32_t vyrFsGroupLoader_LimitNumPreparingFiles(VyrFsGroupLoaderHn handle, int32_t filesPerServer) {
    if (filesPerServer < 0) {
        reportError("E2012100305:invalid parameter(nfile_per_server:%d).", intArg(filesPerServer));
        return kInvalidParameter;
    }
    if (!g_haveSystem) {
        reportError("E2012100306:VyrFsGroupLoader System is not initialized.");
        return kError;
    }
    if (handle == nullptr) {
        g_system.limitForAll = filesPerServer;
        return kOk;
    }
    if (!isHandle(handle)) {
        reportError("E2012100307:invalid parameter(grouploaderhn:%p).",
                    static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle)));
        return kInvalidParameter;
    }
    return kOk;
}

int32_t vyrFsGroupLoader_SetUseLoadedFlag(int32_t flag) {
    if (!g_haveSystem) {
        return kError;
    }
    g_useLoadedFlag.store(flag != 0 ? 1 : 0);
    return kOk;
}

int32_t vyrFsGroupLoader_IsLoaded(const GroupFileInfo* info, int32_t* loaded) {
    if (g_useLoadedFlag.load() == 0) {
        reportError("E2014091701:UseLoadedFlag is FALSE, IsLoaded() cannot used.");
        return kError;
    }
    if (info == nullptr || loaded == nullptr) {
        return invalid("E2008091710");
    }
    *loaded = (info->id_and_flags & VYRFS_GROUP_FILE_LOADED) != 0 ? 1 : 0;
    return kOk;
}

int32_t vyrFsGroupLoader_IsWaitingToPrepare(VyrFsGroupLoaderHn handle, int32_t* waiting) {
    if (!isHandle(handle) || waiting == nullptr) {
        return invalid("E2012100308");
    }
    *waiting = 0;
    return kOk;
}

int32_t vyrFsGroupLoader_GetNumLoadedFiles(VyrFsGroupLoaderHn handle, int32_t* count) {
    if (!isHandle(handle) || count == nullptr) {
        return invalid("E2008072380");
    }
    *count = 0;
    return kOk;
}

int32_t vyrFsGroupLoader_GetTotalGroupDataSize(VyrFsGroupLoaderHn handle, int64_t* size) {
    if (!isHandle(handle) || size == nullptr) {
        return invalid("E2008072330");
    }
    *size = 0;
    return kOk;
}

VyrFsBinderHn vyrFsGroupLoader_GetBinder(VyrFsGroupLoaderHn handle) {
    if (!isHandle(handle)) {
        invalid("E2011112840");
    }
    return nullptr;
}

void vyrFsGroupLoader_ResetPreparingCount(VyrFsGroupLoaderHn handle) {
    if (handle == nullptr && g_haveSystem) {
        g_system.preparingForAll = 0;
    }
}

int32_t vyrFsGroupLoader_IsInitialized() {
    return g_initialized ? 1 : 0;
}

int32_t vyrFsGroupLoader_GetGroupFileInfos(VyrFsGroupLoaderHn handle, GroupFileInfo* buffer, int32_t count) {
    if (!isHandle(handle) || buffer == nullptr || count < 0) {
        return invalid("E2008072381");
    }
    return kError;
}

int32_t vyrFsGroupLoader_GetGroupFileInfoById(VyrFsGroupLoaderHn handle, int32_t id, GroupFileInfo* out) {
    if (!isHandle(handle) || out == nullptr || id < 0) {
        return invalid("E20080731f0");
    }
    reportError("E2009080411:No GroupFileInfo(s).");
    return kError;
}

int32_t vyrFsGroupLoader_GetGroupFileInfoIndexById(VyrFsGroupLoaderHn handle, int32_t id, int32_t* index) {
    if (!isHandle(handle) || index == nullptr || id < 0) {
        return invalid("E2009080310");
    }
    *index = -1;
    return kError;
}

int32_t vyrFsGroupLoader_GetGroupFileInfoByName(VyrFsGroupLoaderHn handle, const char* name,
                                                GroupFileInfo* out) {
    if (!isHandle(handle) || name == nullptr || out == nullptr) {
        return invalid("E20080723e0");
    }
    return kError;
}
