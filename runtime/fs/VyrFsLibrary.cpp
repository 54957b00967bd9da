#include "runtime/fs/VyrFsLibrary.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <mutex>

#include "runtime/base/VyrFsHeap.h"
#include "runtime/base/VyrServerThread.h"
#include "runtime/base/VyrSvm.h"
#include "runtime/fs/VyrFsBinder.h"
#include "runtime/fs/VyrFsDecodeDevice.h"
#include "runtime/fs/VyrFsGroupLoader.h"
#include "runtime/fs/VyrFsInstaller.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/fs/VyrFsPath.h"
#include "runtime/fs/VyrFsReadLimiter.h"
#include "runtime/fs/VyrFsReport.h"
#include "runtime/fs/VyrFsStdio.h"
#include "runtime/fs/VyrFsWriter.h"

using namespace vyrfs;

namespace {

constexpr int32_t kMinMaxPath = 44;
constexpr int32_t kServerSlot = 5;
constexpr int32_t kGroupTextSize = 1040;
constexpr char kIdentification[] =
    "\nVYR File System(LE)/PCx64 Ver.2.88.13 Build:" __DATE__ " " __TIME__ "\n";
constexpr char kOnlyMultithread[] = "This function is available only on multithread framework.";
constexpr char kMemoryPrefix[] = "VYRFSMEM:";

// The pieces of the library's work area, in the order they are carved.
struct Layout {
    int32_t binders;
    int32_t loaders;
    int32_t groupLoaders;
    int32_t files;
    int32_t stdio;
    int32_t writers;
    int32_t installers;
    int32_t total;
};

struct State {
    bool initialized = false;
    std::atomic<int32_t> references{0};
    void* allocatedWork = nullptr;
    int32_t threadModel = 0;
    int32_t maxPath = 256;
    std::atomic<uint32_t> counter{0};
    std::atomic<int32_t> devicesBusy{0};
    std::atomic<int32_t> decodeBusy{0};
    bool serverRegistered = false;
    bool limiterInitialized = false;
};

State g_state;
const char* g_identification = nullptr;
int32_t g_bindFileMode = 1;
int32_t g_stackSize = 0;
std::mutex g_groupLock;
bool g_inGroup = false;
char g_groupName[kGroupTextSize];
char g_attributeName[kGroupTextSize];
VyrFsGroupCbFunc g_beginGroup = nullptr;
VyrFsGroupCbFunc g_endGroup = nullptr;

int32_t effectiveMaxPath(int32_t maxPath) {
    return maxPath < kMinMaxPath ? kMinMaxPath : maxPath;
}
int32_t roundUp8(int32_t v) {
    return (v + 7) & ~7;
}

bool hasThreads(int32_t model) {
    return model == VYRFS_THREAD_MODEL_MULTI || model == VYRFS_THREAD_MODEL_MULTI_WITH_SIGNAL;
}

int32_t checkConfig(const VyrFsConfig* c) {
    if (c->version != -1) {
        reportError(
            "E2020092402F:The linked library version is more recent than VYR File System header version. "
            "Please "
            "update VYR File System header.");
        return kError;
    }
    if (c->version_string == nullptr || std::strcmp(c->version_string, VYRFS_VERSION_STRING) != 0) {
        reportError(
            "E2013031201F:Mismatch between header version and linked library version. (Library version is "
            "%s, but "
            "the specified version is %s.)",
            textArg(VYRFS_VERSION_STRING),
            textArg(c->version_string != nullptr ? c->version_string : "(null)"));
        return kError;
    }
    const int32_t counts[] = {c->num_binders,    c->num_loaders, c->num_group_loaders, c->num_stdio_handles,
                              c->num_installers, c->max_binds,   c->max_files,         c->max_path};
    for (int32_t v : counts) {
        if (v < 0) {
            reportGeneric("E2008072811", kInvalidParameter);
            return kInvalidParameter;
        }
    }
    return kOk;
}

int32_t internalLoaderCount(const VyrFsConfig* c) {
    return vyrFsGroupLoader_CalculateNumNodes(c->num_group_loaders) + c->num_stdio_handles +
           c->num_installers + c->num_binders + 1;
}

int32_t installerKind(int32_t model) {
    if (hasThreads(model))
        return 0;
    return model == VYRFS_THREAD_MODEL_USER_MULTI ? 1 : 2;
}

int32_t computeLayout(const VyrFsConfig* c, Layout* layout) {
    const int32_t p = effectiveMaxPath(c->max_path);
    *layout = Layout{};
    layout->binders = roundUp8(vyrFsBinder_CalculateWorkSizeForModule(c->num_binders + c->max_binds, p));
    int32_t size = 0;
    int32_t r = vyrFsLoader_CalculateWorkSizeForSystem(c->num_loaders, internalLoaderCount(c), p, &size);
    if (r != kOk)
        return r;
    layout->loaders = roundUp8(size);
    r = vyrFsGroupLoader_CalculateWorkSize(c->num_group_loaders,
                                           vyrFsGroupLoader_CalculateNumNodes(c->num_group_loaders), &size);
    if (r != kOk)
        return r;
    layout->groupLoaders = roundUp8(size);
    layout->files = roundUp8(vyrFsIo_CalculateWorkSize(c->max_files + 1));
    r = vyrFsStdio_CalculateWorkSize(c->num_stdio_handles, &size);
    if (r != kOk)
        return r;
    layout->stdio = roundUp8(size);
    r = vyrFsWriter_CalculateWorkSize(c->num_stdio_handles + c->num_installers, p, &size);
    if (r != kOk)
        return r;
    layout->writers = roundUp8(size);
    VyrFsInstallerConfiguration installers{c->num_installers, p, installerKind(c->thread_model)};
    r = vyrFsInstaller_CalculateWorkSize(&installers, &size);
    if (r != kOk)
        return r;
    layout->installers = roundUp8(size);
    const int64_t total = static_cast<int64_t>(layout->binders) + layout->loaders + layout->groupLoaders +
                          layout->files + layout->stdio + layout->writers + layout->installers + 8;
    if (total > INT32_MAX) {
        reportGeneric("E2008072814", kMemory);
        return kMemory;
    }
    layout->total = static_cast<int32_t>(total);
    return kOk;
}

void* heapAllocate(void*, uint32_t size) {
    return vyrFs_Allocate(size);
}
void heapFree(void*, void* pointer) {
    vyrFs_Free(pointer);
}

// Loaders and stdio handles that wait keep the file system moving through this.
void serverForWaiters() {
    if (g_state.initialized && hasThreads(g_state.threadModel)) {
        vyrFsReadDevice_ExecuteAll();
        vyrFsDecodeDevice_Execute();
        vyrSvm_Execute();
    } else {
        vyrFs_ExecuteMain();
    }
}

// Undoes whatever initialisation reached, in the finalisation order.
void tearDown() {
    if (vyrFsInstaller_IsInitialized() != 0)
        vyrFsInstaller_Finalize();
    vyrFsStdio_CloseAll();
    vyrFsLoader_DestroyAll();
    vyrFsLoader_DestroyAllInternal();
    if (g_state.serverRegistered) {
        vyrSvm_RegisterServerFunction(nullptr, kServerSlot);
        vyrSvm_Finalize();
        g_state.serverRegistered = false;
    }
    if (vyrFsWriter_IsInitialized() != 0) {
        vyrFsWriter_DestroyAll();
        vyrFsWriter_Finalize();
    }
    if (vyrFsStdio_IsInitialized() != 0)
        vyrFsStdio_Finalize();
    if (vyrFsBinder_IsModuleInitialized() != 0)
        vyrFsBinder_FinalizeModule();
    if (vyrFsGroupLoader_IsInitialized() != 0)
        vyrFsGroupLoader_Finalize();
    if (vyrFsLoader_IsInitialized() != 0)
        vyrFsLoader_Finalize();
    if (vyrFsIo_IsInitialized())
        vyrFsIo_Finalize();
    if (vyrFsDecodeDevice_IsInitialized() != 0)
        vyrFsDecodeDevice_Finalize();
    if (vyrFsReadDevice_IsInitialized() != 0)
        vyrFsReadDevice_Finalize();
    if (g_state.limiterInitialized) {
        vyrFsReadLimiter_Finalize();
        g_state.limiterInitialized = false;
    }
    vyrFsLoader_SetServerFunction(nullptr);
    if (g_state.allocatedWork != nullptr) {
        vyrFs_Free(g_state.allocatedWork);
        g_state.allocatedWork = nullptr;
    }
    vyrFsGroupLoader_SetLibraryInitialized(0);
    g_state.initialized = false;
}

bool initializedOrReport(const char* code) {
    if (!g_state.initialized) {
        reportGeneric(code, kNotInitialized);
        return false;
    }
    return true;
}

int32_t noThread(const char* text) {
    reportError(text, textArg(kOnlyMultithread));
    return kError;
}

VyrFsDevice* threadedDevice(int32_t id) {
    if (vyrFsReadDevice_IsCreated(id) == 0)
        return nullptr;
    VyrFsDevice* device = vyrFsReadDevice_GetDevice(id);
    return vyrFsDevice_HasThread(device) != 0 ? device : nullptr;
}

}  // namespace

void vyrFs_SetDefaultConfig(VyrFsConfig* config) {
    if (config == nullptr)
        return;
    config->thread_model = VYRFS_THREAD_MODEL_MULTI;
    config->num_binders = 16;
    config->num_loaders = 16;
    config->num_group_loaders = 2;
    config->num_stdio_handles = 16;
    config->num_installers = 0;
    config->max_binds = 16;
    config->max_files = 16;
    config->max_path = 256;
    config->version = -1;
    config->version_string = VYRFS_VERSION_STRING;
    config->enable_crc_check = 0;
}

int32_t vyrFs_CalculateWorkSizeForLibrary(const VyrFsConfig* config, int32_t* size) {
    if (size == nullptr) {
        reportGeneric("E2009070701", kInvalidParameter);
        return kInvalidParameter;
    }
    VyrFsConfig defaults;
    vyrFs_SetDefaultConfig(&defaults);
    const VyrFsConfig* c = config != nullptr ? config : &defaults;
    const int32_t checked = checkConfig(c);
    if (checked != kOk)
        return checked;
    Layout layout;
    const int32_t r = computeLayout(c, &layout);
    if (r != kOk)
        return r;
    *size = layout.total;
    return kOk;
}

int32_t vyrFs_InitializeLibrary(const VyrFsConfig* config, void* work, int32_t workSize) {
    g_identification = kIdentification;
    VyrFsConfig defaults;
    vyrFs_SetDefaultConfig(&defaults);
    VyrFsConfig c = config != nullptr ? *config : defaults;
    int32_t r = checkConfig(&c);
    if (r != kOk)
        return r;
    if (c.max_path == 0) {
        reportWarning("W2008091620:max_path of VyrFsConfig should be more than 0.");
    }
    c.max_path = effectiveMaxPath(c.max_path);
    if (g_state.initialized) {
        reportError("E2008072813:vyrFs_Initialize function has been called twice.");
        return kError;
    }
    g_state.initialized = true;
    g_state.threadModel = c.thread_model;
    g_state.maxPath = c.max_path;
    vyrFsGroupLoader_SetLibraryInitialized(1);
    Layout layout;
    r = computeLayout(&c, &layout);
    if (r != kOk) {
        tearDown();
        return r;
    }
    if (work == nullptr && workSize == 0) {
        work = vyrFs_Allocate(static_cast<uint64_t>(layout.total));
        if (work == nullptr) {
            reportGeneric("E2009071602", kMemory);
            tearDown();
            return kMemory;
        }
        g_state.allocatedWork = work;
        workSize = layout.total;
    } else if (work == nullptr || workSize < layout.total) {
        reportError("E2009071603:Insufficient buffer size.");
        tearDown();
        return kMemory;
    }
    // The modules are carved from the 8-aligned start of the work area.
    auto* cursor = reinterpret_cast<unsigned char*>((reinterpret_cast<uintptr_t>(work) + 7) & ~uintptr_t{7});
    const int32_t threadFlag = hasThreads(c.thread_model) ? 1 : 0;
    vyrFsReadDevice_SetThreadStackSize(g_stackSize);
    if ((r = vyrFsReadDevice_Initialize(threadFlag)) != kOk ||
        (r = vyrFsDecodeDevice_Initialize(threadFlag)) != kOk) {
        tearDown();
        return r;
    }
    vyrFsReadLimiter_Initialize();
    g_state.limiterInitialized = true;
    auto take = [&cursor](int32_t bytes) {
        unsigned char* piece = bytes > 0 ? cursor : nullptr;
        cursor += bytes;
        return piece;
    };
    unsigned char* binderWork = take(layout.binders);
    unsigned char* loaderWork = take(layout.loaders);
    unsigned char* groupWork = take(layout.groupLoaders);
    unsigned char* fileWork = take(layout.files);
    unsigned char* stdioWork = take(layout.stdio);
    unsigned char* writerWork = take(layout.writers);
    unsigned char* installerWork = take(layout.installers);
    VyrFsInstallerConfiguration installers{c.num_installers, c.max_path, installerKind(c.thread_model)};
    if ((r = vyrFsIo_Initialize(c.max_files + 1, fileWork, layout.files)) != kOk ||
        (r = vyrFsLoader_Initialize(c.num_loaders, internalLoaderCount(&c), c.max_path, loaderWork,
                                    layout.loaders)) != kOk ||
        (r = vyrFsGroupLoader_Initialize(c.num_group_loaders,
                                         vyrFsGroupLoader_CalculateNumNodes(c.num_group_loaders), groupWork,
                                         layout.groupLoaders)) != kOk ||
        (r = vyrFsBinder_InitializeModule(c.num_binders, c.max_binds, c.max_path, binderWork,
                                          layout.binders)) != kOk) {
        tearDown();
        return r;
    }
    if (vyrFs_GetAllocator() != nullptr && vyrFs_GetAllocator()->alloc_func != nullptr) {
        vyrFsBinder_SetUserHeapFunctions(heapAllocate, heapFree, nullptr);
    }
    vyrFsBinder_SetBindFileMode(g_bindFileMode);
    if ((r = vyrFsStdio_Initialize(c.num_stdio_handles, stdioWork, layout.stdio)) != kOk ||
        (r = vyrFsWriter_Initialize(c.num_stdio_handles + c.num_installers, c.max_path, writerWork,
                                    layout.writers)) != kOk ||
        (r = vyrFsInstaller_Initialize(&installers, installerWork, layout.installers)) != kOk) {
        tearDown();
        return r;
    }
    VyrSvmConfig server{};
    if (c.thread_model == VYRFS_THREAD_MODEL_MULTI) {
        server = VyrSvmConfig{VYRSVM_THREAD_MODEL_OWN_THREAD, VYRSVM_DRIVE_TIMER};
    } else if (c.thread_model == VYRFS_THREAD_MODEL_MULTI_WITH_SIGNAL) {
        server = VyrSvmConfig{VYRSVM_THREAD_MODEL_OWN_THREAD, VYRSVM_DRIVE_EVENT};
    } else {
        server = VyrSvmConfig{VYRSVM_THREAD_MODEL_NONE, VYRSVM_DRIVE_TIMER};
    }
    const int32_t wasInitialized = vyrSvm_IsInitialized();
    vyrSvm_Initialize(&server);
    if (vyrSvm_IsInitialized() == 0 ||
        (wasInitialized != 0 && vyrSvm_GetThreadModel() != server.thread_model)) {
        if (vyrSvm_IsInitialized() != 0 && wasInitialized == 0) {
            vyrSvm_Finalize();
        }
        tearDown();
        return kError;
    }
    vyrSvm_RegisterServerFunction(vyrFs_ExecuteMain, kServerSlot);
    g_state.serverRegistered = true;
    vyrFsLoader_SetServerFunction(serverForWaiters);
    g_state.counter.store(0);
    return kOk;
}

int32_t vyrFs_FinalizeLibrary() {
    if (!g_state.initialized) {
        reportError(
            "E2008072816:vyrFs_FinalizeLibrary function has been called before vyrFs_InitializeLibrary "
            "function.");
        return kError;
    }
    if (g_state.references.load() > 0) {
        reportError("E2011102801:VYR File System Library still used from other libraries.");
        return kError;
    }
    tearDown();
    vyrFs_SetUserMallocFunction(nullptr, nullptr);
    vyrFs_SetUserFreeFunction(nullptr, nullptr);
    return kOk;
}

int32_t vyrFs_IsInitialized() {
    return g_state.initialized ? 1 : 0;
}
const char* vyrFs_GetVersionString() {
    return VYRFS_VERSION_STRING;
}
const char* vyrFs_GetIdentificationText() {
    return g_identification != nullptr ? g_identification : kIdentification;
}

void vyrFs_AddLibraryReference() {
    g_state.references.fetch_add(1);
}

void vyrFs_RemoveLibraryReference() {
    int32_t current = g_state.references.load();
    while (current > 0 && !g_state.references.compare_exchange_weak(current, current - 1)) {
    }
    if (current <= 0) {
        reportError("E2011102800:Reference counter has been already 0.");
    }
}

int32_t vyrFs_SetBindFileMode(int32_t mode) {
    if (g_state.initialized) {
        reportError("E2014071423:The function must be called BEFORE the initialization.");
        return kError;
    }
    g_bindFileMode = mode == 0 ? 1 : mode;
    return kOk;
}

int32_t vyrFs_GetBindFileMode() {
    return g_bindFileMode;
}

int32_t vyrFs_SetMaxPath(const VyrFsConfig* config) {
    VyrFsConfig defaults;
    vyrFs_SetDefaultConfig(&defaults);
    const int32_t path = effectiveMaxPath((config != nullptr ? config : &defaults)->max_path);
    const int32_t a = vyrFsBinder_SetMaxPath(path);
    const int32_t b = vyrFsLoader_SetMaxPath(path);
    return (a == kOk && b == kOk) ? kOk : kError;
}

int32_t vyrFs_SetPathSlashMode(int32_t mode) {
    if (mode != 0 && mode != 1)
        return kError;
    vyrFsPath_SetKeepSlash(mode);
    return kOk;
}

int32_t vyrFs_SetDeviceEnabled(int32_t deviceId, int32_t flag) {
    if (deviceId < 0 || deviceId >= VYRFS_MAX_READ_DEVICES) {
        reportGeneric("E2020031770", kInvalidParameter);
        return kInvalidParameter;
    }
    vyrFsReadDevice_SetDeviceEnabled(deviceId, flag);
    return kOk;
}

int32_t vyrFs_SetOpenRetryMode(int32_t mode) {
    if (mode != 0 && mode != -1) {
        reportGeneric("E2008080401", kInvalidParameter);
        return kInvalidParameter;
    }
    vyrFsLoader_SetOpenRetryMode(mode);
    return kOk;
}

int32_t vyrFs_SetReadRetryMode(int32_t mode) {
    if (mode != 0 && mode != -1) {
        reportGeneric("E2008080402", kInvalidParameter);
        return kInvalidParameter;
    }
    vyrFsLoader_SetReadRetryMode(mode);
    return kOk;
}

int32_t vyrFs_SetReadLimit(int32_t channel, int32_t value) {
    const int32_t r = vyrFsReadLimiter_SetLimit(channel, value);
    if (r != kOk)
        reportGeneric("E2012030107", r);
    return r;
}

int32_t vyrFs_SetReadUnit(int32_t channel, int32_t value) {
    const int32_t r = vyrFsReadLimiter_SetUnit(channel, value);
    if (r != kOk)
        reportGeneric("E2012030108", r);
    return r;
}

int32_t vyrFs_SetSelectIoCallback(VyrFsSelectIoCbFunc callback) {
    vyrFsIo_SetSelectIoCallback(callback);
    return kOk;
}

int32_t vyrFs_SetFileAccessThreadStackSize(int32_t size) {
    if (g_state.initialized) {
        reportError("E2020021821:vyrFs_SetFileAccessThreadStackSize must call before initialization.");
        return kError;
    }
    if (size < 0) {
        reportGeneric("E2020021822", kInvalidParameter);
        return kError;
    }
    g_stackSize = size;
    return kOk;
}

int32_t vyrFs_SetMemoryFileSyncLoadSize(int64_t size) {
    vyrFsLoader_SetMemoryLoadSyncThreshold(size);
    return kOk;
}

int32_t vyrFs_SetStdioPreloadMode(int32_t flag) {
    vyrFsStdio_SetPreloadMode(flag);
    return kOk;
}

int32_t vyrFs_GetNumUsedBinders(int32_t* used, int32_t* peak, int32_t* limit) {
    vyrFsBinder_GetUsage(used, peak, limit, nullptr, nullptr, nullptr);
    return kOk;
}

int32_t vyrFs_GetNumUsedBinds(int32_t* used, int32_t* peak, int32_t* limit) {
    vyrFsBinder_GetUsage(nullptr, nullptr, nullptr, used, peak, limit);
    return kOk;
}

int32_t vyrFs_GetNumUsedLoaders(int32_t* used, int32_t* peak, int32_t* limit) {
    vyrFsLoader_GetNumUsedLoaders(used, peak, limit);
    return kOk;
}

int32_t vyrFs_GetNumUsedGroupLoaders(int32_t* used, int32_t* peak, int32_t* limit) {
    int32_t u = 0, p = 0, l = 0;
    if (vyrFsGroupLoader_GetNumUsedGroupLoaders(&u, &p, &l) != kOk)
        u = p = l = 0;
    if (used != nullptr)
        *used = u;
    if (peak != nullptr)
        *peak = p;
    if (limit != nullptr)
        *limit = l;
    return kOk;
}

int32_t vyrFs_GetNumUsedStdioHandles(int32_t* used, int32_t* peak, int32_t* limit) {
    vyrFsStdio_GetNumUsedHandles(used, peak, limit);
    return kOk;
}

int32_t vyrFs_GetNumUsedInstallers(int32_t* used, int32_t* peak, int32_t* limit) {
    int32_t u = 0, p = 0, l = 0;
    if (vyrFsInstaller_GetNumUsedInstallers(&u, &p, &l) != kOk)
        u = p = l = 0;
    if (used != nullptr)
        *used = u;
    if (peak != nullptr)
        *peak = p;
    if (limit != nullptr)
        *limit = l;
    return kOk;
}

int32_t vyrFs_GetNumUsedFiles(int32_t* used, int32_t* peak, int32_t* limit) {
    vyrFsIo_GetFileHandleUsage(used, peak, limit);
    return kOk;
}

int32_t vyrFs_NotImplemented() {
    reportGeneric("E2008091911", kNotImplemented);
    return kError;
}

// ---------------------------------------------------------------- threads

int32_t vyrFs_GetServerThreadPriority(int32_t* priority) {
    if (!initializedOrReport("E2011051311"))
        return kNotInitialized;
    VyrServerThreadHn thread = vyrSvm_GetServerThread();
    if (thread == nullptr)
        return noThread("E2011051312:%s");
    if (priority == nullptr) {
        reportGeneric("E2011051330", kInvalidParameter);
        return kInvalidParameter;
    }
    *priority = vyrServerThread_GetPriority(thread);
    return kOk;
}

int32_t vyrFs_SetServerThreadPriority(int32_t priority) {
    if (!initializedOrReport("E2011051309"))
        return kNotInitialized;
    VyrServerThreadHn thread = vyrSvm_GetServerThread();
    if (thread == nullptr)
        return noThread("E2011051310:%s");
    vyrServerThread_SetPriority(thread, priority);
    return kOk;
}

int32_t vyrFs_SetServerThreadAffinityMask(uint32_t mask) {
    if (!initializedOrReport("E2013092746"))
        return kNotInitialized;
    VyrServerThreadHn thread = vyrSvm_GetServerThread();
    if (thread == nullptr)
        return noThread("E2013090321:%s");
    vyrServerThread_SetAffinityMask(thread, mask);
    return kOk;
}

int32_t vyrFs_GetFileAccessThreadPriority(int32_t* priority) {
    if (!initializedOrReport("E2011010501"))
        return kNotInitialized;
    if (vyrFsReadDevice_IsCreated(0) == 0)
        return noThread("E2011010550:%s");
    VyrFsDevice* device = threadedDevice(0);
    if (device == nullptr)
        return noThread("E2011010503:%s");
    if (priority == nullptr) {
        reportGeneric("E2011051331", kInvalidParameter);
        return kInvalidParameter;
    }
    *priority = vyrFsDevice_GetThreadPriority(device);
    return kOk;
}

int32_t vyrFs_SetFileAccessThreadPriority(int32_t priority) {
    if (!initializedOrReport("E2010122781"))
        return kNotInitialized;
    vyrFsReadDevice_ForEach(
        [](int32_t, VyrFsDevice* d, void* user) {
            vyrFsDevice_SetThreadPriority(d, *static_cast<int32_t*>(user));
        },
        &priority);
    return kOk;
}

int32_t vyrFs_SetFileAccessThreadAffinityMask(uint32_t mask) {
    if (!initializedOrReport("E2013090322"))
        return kNotInitialized;
    uint64_t wide = mask;
    vyrFsReadDevice_ForEach(
        [](int32_t, VyrFsDevice* d, void* user) {
            vyrFsDevice_SetThreadAffinity(d, *static_cast<uint64_t*>(user));
        },
        &wide);
    return kOk;
}

int32_t vyrFs_GetMemoryFileSystemThreadPriority(int32_t* priority) {
    if (!initializedOrReport("E2011010504"))
        return kNotInitialized;
    if (vyrFsReadDevice_IsCreated(VYRFS_MEMORY_DEVICE_ID) == 0)
        return noThread("E2011010505:%s");
    VyrFsDevice* device = threadedDevice(VYRFS_MEMORY_DEVICE_ID);
    if (device == nullptr)
        return noThread("E2011010506:%s");
    if (priority == nullptr) {
        reportGeneric("E2011051332", kInvalidParameter);
        return kInvalidParameter;
    }
    *priority = vyrFsDevice_GetThreadPriority(device);
    return kOk;
}

int32_t vyrFs_SetMemoryFileSystemThreadPriority(int32_t priority) {
    if (!initializedOrReport("E2010122782"))
        return kNotInitialized;
    VyrFsDevice* device = threadedDevice(VYRFS_MEMORY_DEVICE_ID);
    if (device == nullptr)
        return noThread("E201008288B:%s");
    vyrFsDevice_SetThreadPriority(device, priority);
    return kOk;
}

int32_t vyrFs_SetMemoryFileSystemThreadAffinityMask(uint32_t mask) {
    if (!initializedOrReport("E2013090323"))
        return kNotInitialized;
    VyrFsDevice* device = threadedDevice(VYRFS_MEMORY_DEVICE_ID);
    if (device == nullptr)
        return noThread("E2013090324:%s");
    vyrFsDevice_SetThreadAffinity(device, mask);
    return kOk;
}

int32_t vyrFs_GetDataDecompressionThreadPriority(int32_t* priority) {
    if (!initializedOrReport("E2011010507"))
        return kNotInitialized;
    VyrFsDevice* device = vyrFsDecodeDevice_GetDevice(0);
    if (device == nullptr)
        return noThread("E2011010508:%s");
    if (vyrFsDevice_HasThread(device) == 0)
        return noThread("E2011010509:%s");
    if (priority == nullptr) {
        reportGeneric("E2011051333", kInvalidParameter);
        return kInvalidParameter;
    }
    *priority = vyrFsDevice_GetThreadPriority(device);
    return kOk;
}

int32_t vyrFs_SetDataDecompressionThreadPriority(int32_t priority) {
    if (!initializedOrReport("E2010122783"))
        return kNotInitialized;
    VyrFsDevice* device = vyrFsDecodeDevice_GetDevice(0);
    if (device == nullptr || vyrFsDevice_HasThread(device) == 0)
        return noThread("E201008288C:%s");
    vyrFsDevice_SetThreadPriority(device, priority);
    return kOk;
}

int32_t vyrFs_SetDataDecompressionThreadAffinityMask(uint32_t mask) {
    if (!initializedOrReport("E2013090325"))
        return kNotInitialized;
    VyrFsDevice* device = vyrFsDecodeDevice_GetDevice(0);
    if (device == nullptr || vyrFsDevice_HasThread(device) == 0)
        return noThread("E2013090326:%s");
    vyrFsDevice_SetThreadAffinity(device, mask);
    return kOk;
}

// ---------------------------------------------------------------- groups

int32_t vyrFs_BeginGroup(const char* groupName, const char* attributeName) {
    VyrFsGroupCbFunc callback;
    {
        std::lock_guard<std::mutex> guard(g_groupLock);
        if (g_inGroup) {
            reportError("E2008092501:vyrFs_BeginGroup has been called before vyrFs_EndGroup.");
            return kError;
        }
        std::strncpy(g_groupName, groupName != nullptr ? groupName : "", kGroupTextSize - 1);
        g_groupName[kGroupTextSize - 1] = '\0';
        std::strncpy(g_attributeName, attributeName != nullptr ? attributeName : "", kGroupTextSize - 1);
        g_attributeName[kGroupTextSize - 1] = '\0';
        g_inGroup = true;
        callback = g_beginGroup;
    }
    if (callback != nullptr)
        callback(g_groupName, g_attributeName);
    return kOk;
}

int32_t vyrFs_EndGroup() {
    VyrFsGroupCbFunc callback;
    {
        std::lock_guard<std::mutex> guard(g_groupLock);
        if (!g_inGroup) {
            reportError("E2008092502:vyrFs_EndGroup has been called before vyrFs_BeginGroup.");
            return kError;
        }
        callback = g_endGroup;
    }
    if (callback != nullptr)
        callback(g_groupName, g_attributeName);
    std::lock_guard<std::mutex> guard(g_groupLock);
    g_groupName[0] = '\0';
    g_attributeName[0] = '\0';
    g_inGroup = false;
    return kOk;
}

void vyrFs_SetBeginGroupCallback(VyrFsGroupCbFunc callback) {
    g_beginGroup = callback;
}
void vyrFs_SetEndGroupCallback(VyrFsGroupCbFunc callback) {
    g_endGroup = callback;
}

// ---------------------------------------------------------------- server step

void vyrFs_ExecuteMain() {
    const uint32_t count = g_state.counter.fetch_add(1) + 1;
    vyrFsGroupLoader_ResetPreparingCount(nullptr);
    // The periodic binder work: frees binds unbound asynchronously and moves file-list binds on.
    vyrFsBinder_ExecuteCleanup();
    if (!hasThreads(g_state.threadModel)) {
        if (g_state.devicesBusy.exchange(1) == 0) {
            vyrFsReadLimiter_Update();
            vyrFsLoader_ResetReadCount();
            vyrFsReadDevice_ExecuteAll();
            g_state.devicesBusy.store(0);
        }
        vyrFs_ExecuteDataDecompression();
        return;
    }
    if (g_state.devicesBusy.exchange(1) == 0) {
        vyrFsReadLimiter_Update();
        vyrFsLoader_ResetReadCount();
        g_state.devicesBusy.store(0);
    }
    if (count % 64 == 0) {
        vyrFsReadDevice_ExecuteAll();
    } else if (count % 64 == 32) {
        vyrFs_ExecuteDataDecompression();
    }
}

void vyrFs_ExecuteFileAccess() {
    if (g_state.devicesBusy.exchange(1) == 0) {
        vyrFsReadLimiter_Update();
        vyrFsLoader_ResetReadCount();
        vyrFsReadDevice_ExecuteAll();
        g_state.devicesBusy.store(0);
    }
}

void vyrFs_ExecuteDataDecompression() {
    if (g_state.decodeBusy.exchange(1) == 0) {
        vyrFsDecodeDevice_Execute();
        g_state.decodeBusy.store(0);
    }
}

void vyrFs_WakeServer() {
    vyrSvm_Execute();
}

// ---------------------------------------------------------------- memory-file paths

int32_t vyrFs_MakeMemoryFilePath(uint64_t address, int64_t size, char* buffer, int32_t length) {
    if (size < 0 || buffer == nullptr) {
        reportGeneric("E2010111691", kInvalidParameter);
        return kInvalidParameter;
    }
    if (length <= 43) {
        reportError("E2010111602:Length of path is insufficient.");
        return kInvalidParameter;
    }
    std::memcpy(buffer, "VYRFSMEM:/", 10);
    vyrFsPath_FormatHex16(address, buffer + 10);
    buffer[26] = '.';
    vyrFsPath_FormatHex16(static_cast<uint64_t>(size), buffer + 27);
    buffer[43] = '\0';
    return kOk;
}

int32_t vyrFs_IsMemoryFilePath(const char* path, int32_t length) {
    return (path != nullptr && length >= 44 && std::strncmp(path, kMemoryPrefix, 9) == 0) ? 1 : 0;
}

int32_t vyrFs_ParseMemoryFilePath(const char* path, int32_t length, uint64_t* address, int64_t* size) {
    if (vyrFs_IsMemoryFilePath(path, length) == 0) {
        reportError("E2011051108:Invalid memory file path.");
        return kInvalidParameter;
    }
    if (address == nullptr || size == nullptr) {
        reportGeneric("E2011051110", kInvalidParameter);
        return kInvalidParameter;
    }
    const int32_t real = static_cast<int32_t>(strnlen(path, static_cast<size_t>(length)));
    int32_t digits = 0;
    const uint64_t a = vyrFsPath_ParseHex(path + 10, static_cast<size_t>(real - 10), &digits);
    if (digits == 0) {
        reportError("E2011051111:Invalid memory address.");
        return kInvalidParameter;
    }
    const int32_t sizeStart = 10 + digits + 1;
    int32_t sizeDigits = 0;
    const uint64_t s =
        sizeStart < real
            ? vyrFsPath_ParseHex(path + sizeStart, static_cast<size_t>(real - sizeStart), &sizeDigits)
            : 0;
    if (sizeDigits == 0 || static_cast<int64_t>(s) < 0) {
        reportError("E2011051112:Invalid memory size.");
        return kInvalidParameter;
    }
    *address = a;
    *size = static_cast<int64_t>(s);
    return kOk;
}
