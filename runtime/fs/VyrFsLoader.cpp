#include "runtime/fs/VyrFsLoader.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>

#include "runtime/fs/VyrFsDecodeDevice.h"
#include "runtime/fs/VyrFsHandlePool.h"
#include "runtime/fs/VyrFsPath.h"
#include "runtime/fs/VyrFsReadDevice.h"
#include "runtime/fs/VyrFsReport.h"
#include "runtime/fs/VyrFsSync.h"

using namespace vyrfs;

namespace {

enum Owner : int32_t { kOwnerCaller = 0, kOwnerNormalPool = 1, kOwnerInternalPool = 2, kOwnerAllocator = 3 };

constexpr int32_t kLoaderObjectSize = 512;
constexpr int32_t kHandleStorageSize = VYRFSIO_POOL_ELEMENT_SIZE;  // max(24, 560)
constexpr int32_t kDefaultPathLength = 256;

}  // namespace

struct VyrFsLoader {
    int32_t owner;
    void* allocatedMemory;
    char* pathBuffer;
    int32_t pathLength;
    std::atomic<int32_t> status;
    VyrFsRequest request;
    VyrFsLoaderCore core;
    VyrFsDevice* fileDevice;
    VyrFsDevice* decodeDevice;
    int32_t deviceId;
    const VyrFsIoInterface* io;
    int32_t priority;
    std::atomic<int32_t> apiLock;
    std::atomic<int32_t> stepLock;
    int32_t binderHandle;
    int32_t readBeyond;
    int32_t existenceCheck;
    int32_t closeFile;
    int32_t crcCheck;
    std::atomic<int32_t> stopFlag;
    VyrFsLoaderLoadEndCbFunc loadEnd;
    void* loadEndUser;
    VyrFsLoaderLoadEndCbFunc loadEndThisLoad;
    void* loadEndUserThisLoad;
    VyrFsDecryptFunc decrypt;
    void* decryptUser;
    // the current file
    VyrFsBinderHn binder;
    int32_t fileId;
    int64_t contentOffset;
    int64_t storedSize;
    int64_t decodedSize;
    int32_t compressed;
    uint32_t crc;
    int32_t decoderKind;
    VyrFsIoFileHn fileHandle;
    int64_t loadOffset;
    int32_t retryCount;
    int32_t hasFile;
    int32_t ownsMemoryHandle;  // a memory file opened at set-file time, not yet closed
};
static_assert(sizeof(VyrFsLoader) <= kLoaderObjectSize, "loader object must fit its 512 bytes");

namespace {

bool g_initialized = false;
int32_t g_pathLength = kDefaultPathLength;
VyrFsHandlePool* g_normalPool = nullptr;
VyrFsHandlePool* g_internalPool = nullptr;
VyrFsLoaderAllocFunc g_alloc = nullptr;
VyrFsLoaderFreeFunc g_free = nullptr;
void* g_allocUser = nullptr;
std::atomic<VyrFsLoaderIoEventCbFunc> g_ioEvent{nullptr};
void* g_ioEventUser = nullptr;
std::atomic<int32_t> g_openRetry{0};
std::atomic<int32_t> g_readRetry{0};
std::atomic<int64_t> g_syncThreshold{0};
void (*g_server)() = nullptr;

// Loads that end wake the threads waiting for them (vyrFsLoader_WaitForEnd) at once.
struct EndSignal {
    std::mutex lock;
    std::condition_variable ended;
    std::atomic<int32_t> waiters{0};
};
EndSignal g_end;
// Request steps that moved a load on (opened, read, closed, decoded, ended). A waiter that drives
// the devices itself runs the next server pass at once as long as the passes get somewhere.
std::atomic<uint32_t> g_productiveSteps{0};

int32_t roundUp8(int32_t v) {
    return (v + 7) & ~7;
}
int32_t poolElementSize(int32_t pathLength) {
    return kLoaderObjectSize + roundUp8(pathLength);
}

// RAII holder of a loader's API try-lock.
class ApiLock {
public:
    explicit ApiLock(VyrFsLoader* loader) : loader_(loader), held_(loader->apiLock.exchange(1) == 0) {}
    ~ApiLock() {
        if (held_) {
            loader_->apiLock.store(0);
        }
    }
    bool held() const { return held_; }

private:
    VyrFsLoader* loader_;
    bool held_;
};

int32_t threadUnsafe(const char* code) {
    reportGeneric(code, kThreadUnsafe);
    return kThreadUnsafe;
}

void ioEvent(VyrFsLoader* loader, int32_t event, int64_t offset, int64_t size) {
    VyrFsLoaderIoEventCbFunc callback = g_ioEvent.load();
    if (callback == nullptr) {
        return;
    }
    callback(g_ioEventUser, loader->priority, event, loader->fileId, loader->pathBuffer, offset, size,
             loader->pathBuffer,
             loader->contentOffset + loader->loadOffset + (event == 6 || event == 7 ? offset : 0),
             loader->binder, loader->deviceId);
}

void coreEvent(void* user, int32_t event, int64_t position, int64_t size) {
    auto* loader = static_cast<VyrFsLoader*>(user);
    if (g_ioEvent.load() == nullptr) {
        return;
    }
    if (event == 3 || event == 4) {
        ioEvent(loader, event + 3, position - loader->contentOffset, size);
    } else {
        ioEvent(loader, event + 3, 0, 0);
    }
}

int32_t requestStep(void* argument);

// Called after a load's status left "loading".
void signalEnd() {
    if (g_end.waiters.load() == 0) {
        return;
    }
    std::lock_guard<std::mutex> guard(g_end.lock);
    g_end.ended.notify_all();
}

// Returns when the loader's status is no longer "loading", or after the timeout.
void waitForEndSignal(VyrFsLoader* loader, std::chrono::microseconds timeout) {
    g_end.waiters.fetch_add(1);
    {
        std::unique_lock<std::mutex> guard(g_end.lock);
        g_end.ended.wait_for(guard, timeout,
                             [loader] { return loader->status.load() != VYRFS_LOADER_STATUS_LOADING; });
    }
    g_end.waiters.fetch_sub(1);
}

void setUp(VyrFsLoader* loader, int32_t owner, char* pathBuffer, void* storage) {
    new (loader) VyrFsLoader();
    loader->owner = owner;
    loader->pathBuffer = pathBuffer;
    loader->pathLength = g_pathLength;
    loader->pathBuffer[0] = '\0';
    loader->status.store(VYRFS_LOADER_STATUS_STOP);
    vyrFsLoaderCore_Initialize(&loader->core);
    loader->core.storage = storage;
    loader->core.eventCallback = coreEvent;
    loader->core.eventUser = loader;
    loader->closeFile = 1;
    loader->crcCheck = 1;
    loader->fileId = -1;
    loader->storedSize = -1;
    loader->decodedSize = -1;
    loader->deviceId = -1;
    vyrFsRequest_Initialize(&loader->request, 0, requestStep, loader);
}

// Builds a loader in `memory` laid out as [file-handle storage][loader][path buffer].
VyrFsLoader* placeInMemory(void* memory, int32_t owner) {
    const uintptr_t base = (reinterpret_cast<uintptr_t>(memory) + 7) & ~static_cast<uintptr_t>(7);
    auto* storage = reinterpret_cast<unsigned char*>(base);
    std::memset(storage, 0,
                static_cast<size_t>(kHandleStorageSize + kLoaderObjectSize + roundUp8(g_pathLength)));
    auto* loader = reinterpret_cast<VyrFsLoader*>(storage + kHandleStorageSize);
    setUp(loader, owner, reinterpret_cast<char*>(storage + kHandleStorageSize + kLoaderObjectSize), storage);
    return loader;
}

int32_t createFromPool(VyrFsLoaderHn* out, VyrFsHandlePool* pool, int32_t owner, const char* failure) {
    if (out == nullptr) {
        reportGeneric("E2008071796", kInvalidParameter);
        return kInvalidParameter;
    }
    *out = nullptr;
    if (!g_initialized) {
        reportError("E2008102820:vyrFsLoader_Create has been called before the library initialization.");
        return kError;
    }
    void* element = pool != nullptr ? vyrFsHandlePool_Allocate(pool) : nullptr;
    if (element != nullptr) {
        auto* loader = static_cast<VyrFsLoader*>(element);
        setUp(loader, owner, static_cast<char*>(element) + kLoaderObjectSize, nullptr);
        *out = loader;
        return kOk;
    }
    int32_t size = 0;
    vyrFsLoader_CalculateWorkSize(&size);
    void* memory = g_alloc != nullptr ? g_alloc(g_allocUser, size) : nullptr;
    if (memory == nullptr) {
        reportError(failure);
        return kError;
    }
    VyrFsLoader* loader = placeInMemory(memory, kOwnerAllocator);
    loader->allocatedMemory = memory;
    *out = loader;
    return kOk;
}

void clearFileFields(VyrFsLoader* loader) {
    loader->binder = nullptr;
    loader->fileId = -1;
    loader->contentOffset = 0;
    loader->storedSize = -1;
    loader->decodedSize = -1;
    loader->compressed = 0;
    loader->crc = 0;
    loader->decoderKind = 0;
    loader->fileHandle = nullptr;
    loader->binderHandle = 0;
    loader->fileDevice = nullptr;
    loader->decodeDevice = nullptr;
    loader->deviceId = -1;
    loader->io = nullptr;
    loader->hasFile = 0;
    loader->pathBuffer[0] = '\0';
}

// Chooses the device and interface for the actual path. 0 or a negative result.
int32_t selectDevice(VyrFsLoader* loader) {
    int32_t deviceId = -1;
    const VyrFsIoInterface* io = nullptr;
    if (vyrFsIo_SelectIo(loader->pathBuffer, &deviceId, &io) != 0) {
        reportError("E2012061402:Faild to select read I/O.");
        loader->status.store(VYRFS_LOADER_STATUS_ERROR);
        return kError;
    }
    loader->deviceId = deviceId;
    loader->io = io;
    if (deviceId == VYRFS_MEMORY_DEVICE_ID && loader->fileHandle == nullptr && loader->core.file == nullptr) {
        VyrFsIoFileHn file = static_cast<VyrFsIoFileHn>(loader->core.storage);
        if (vyrFsIo_CallOpen(io, loader->pathBuffer, VYRFSIO_OPEN_EXISTING, VYRFSIO_ACCESS_READ, &file) !=
                0 ||
            file == nullptr) {
            reportError("E2010111603:Failed to allocate memory I/O handle.");
            return kMemory;
        }
        loader->fileHandle = file;
        loader->ownsMemoryHandle = 1;
    }
    if (deviceId < 0 || deviceId >= VYRFS_MAX_READ_DEVICES) {
        loader->status.store(VYRFS_LOADER_STATUS_ERROR);
        return kError;
    }
    loader->fileDevice = vyrFsReadDevice_GetDevice(deviceId);
    loader->decodeDevice = vyrFsDecodeDevice_GetDevice(0);
    return kOk;
}

// Clears the previous file. -1 while loading.
int32_t clearFile(VyrFsLoader* loader) {
    if (loader->status.load() == VYRFS_LOADER_STATUS_LOADING) {
        reportError("E2017100627:Can not execute this function while loading.");
        return kError;
    }
    // A file the loader opened itself and still keeps for the next load is closed when the file
    // changes; handles given by the caller or the binder stay theirs.
    if (loader->binderHandle == 0) {
        VyrFsIoFileHn open = loader->core.file != nullptr ? loader->core.file : loader->fileHandle;
        if (open != nullptr && loader->io != nullptr &&
            (loader->core.openedByCore != 0 || loader->ownsMemoryHandle != 0)) {
            vyrFsIo_CallClose(loader->io, open);
        }
    }
    loader->ownsMemoryHandle = 0;
    loader->core.file = nullptr;
    loader->core.openedByCore = 0;
    clearFileFields(loader);
    return kOk;
}

int32_t setFileLocked(VyrFsLoader* loader, VyrFsBinderHn binder, const char* path, int32_t id,
                      VyrFsIoFileHn handle) {
    const int32_t cleared = clearFile(loader);
    if (cleared != kOk) {
        return cleared;
    }
    loader->binder = binder;
    loader->fileId = id;
    loader->fileHandle = handle;
    loader->status.store(VYRFS_LOADER_STATUS_STOP);
    loader->stopFlag.store(0);
    bool havePath = false;
    if (binder != nullptr && path != nullptr) {
        if (id >= 0) {
            reportError("E2010122401:Specified name or ID is invalid.");
            loader->status.store(VYRFS_LOADER_STATUS_ERROR);
            return kError;
        }
        VyrFsBinderFileInfo info;
        int32_t found = 0;
        vyrFsBinder_Find(binder, path, &info, &found);
        if (found != 0) {
            havePath = vyrFsPath_Copy(loader->pathBuffer, static_cast<size_t>(loader->pathLength),
                                      info.path) != nullptr;
            loader->contentOffset = info.offset;
            loader->storedSize = info.size;
            loader->decodedSize = info.decoded_size;
            loader->compressed = info.compressed;
            loader->crc = info.crc;
            loader->decoderKind = info.decoder_kind;
            if (info.handle != nullptr && handle == nullptr) {
                loader->fileHandle = info.handle;
                loader->binderHandle = 1;
            }
        } else {
            if (vyrFsBinder_IsEmptyRootBinder(binder) == 0) {
                reportWarning("W2008082701:Specified file was not found in the binder. (path = %s)",
                              textArg(path));
            }
            char resolved[VYRFS_BINDER_PATH_LENGTH];
            const char* actual = vyrFsBinder_ResolvePlainPath(binder, path, resolved, sizeof(resolved));
            havePath = actual != nullptr &&
                       vyrFsPath_Copy(loader->pathBuffer, static_cast<size_t>(loader->pathLength), actual) !=
                           nullptr;
        }
    } else if (binder != nullptr) {
        VyrFsBinderFileInfo info;
        int32_t found = 0;
        if (id >= 0) {
            vyrFsBinder_FindById(binder, id, &info, &found);
        } else {
            reportError("E2010122401:Specified name or ID is invalid.");
            loader->status.store(VYRFS_LOADER_STATUS_ERROR);
            return kError;
        }
        if (found == 0) {
            reportError("E2008082702:Specified file ID was not found in the binder. (ID = %d)", intArg(id));
            loader->status.store(VYRFS_LOADER_STATUS_ERROR);
            return kError;
        }
        havePath =
            vyrFsPath_Copy(loader->pathBuffer, static_cast<size_t>(loader->pathLength), info.path) != nullptr;
    } else if (path != nullptr) {
        havePath =
            vyrFsPath_Copy(loader->pathBuffer, static_cast<size_t>(loader->pathLength), path) != nullptr;
    }
    if (!havePath) {
        loader->pathBuffer[0] = '\0';
        reportError("E2008092451:Can not store path. (Increase max_path of VyrFsConfig.)");
        loader->status.store(VYRFS_LOADER_STATUS_ERROR);
        return kError;
    }
    const int32_t selected = selectDevice(loader);
    if (selected != kOk) {
        return selected;
    }
    loader->hasFile = 1;
    return kOk;
}

void endAtOnce(VyrFsLoader* loader) {
    if (loader->status.load() == VYRFS_LOADER_STATUS_ERROR) {
        reportWarning("W2018102998:Failed to load '%s'.", textArg(loader->pathBuffer));
    }
    if (loader->loadEndThisLoad != nullptr) {
        loader->loadEndThisLoad(loader->loadEndUserThisLoad, loader);
    }
}

// Common part of the load calls; the API try-lock is held. Returns the result and whether the
// request must be queued.
int32_t startLoadLocked(VyrFsLoader* loader, int64_t offset, int64_t size, void* buffer, int64_t bufferSize) {
    loader->decryptUser = loader->decryptUser;
    loader->loadEndThisLoad = loader->loadEnd;
    loader->loadEndUserThisLoad = loader->loadEndUser;
    if (loader->status.load() == VYRFS_LOADER_STATUS_LOADING) {
        reportError("E2008071750:Load function has been called though previous request remains.");
        return kError;
    }
    if (size < 0 || bufferSize < 0) {
        reportGeneric("E2008080181", kInvalidParameter);
        return kInvalidParameter;
    }
    if (loader->hasFile == 0) {
        reportError("E2009102210:Target device is NULL.");
        loader->status.store(VYRFS_LOADER_STATUS_ERROR);
        return kError;
    }
    const bool compressed = loader->decodedSize >= 0 && loader->decodedSize <= 4294967295LL &&
                            loader->decodedSize != loader->storedSize;
    int32_t crcFlag = 0;
    if (loader->crc != 0 && offset == 0 && size != 0 && loader->crcCheck != 0) {
        const int64_t reference = loader->decodedSize >= 0 ? loader->decodedSize : loader->storedSize;
        crcFlag = (size >= reference && bufferSize >= reference) ? 1 : 0;
    }
    int32_t decompress = 0;
    VyrFsDecoder* decoder = nullptr;
    if (compressed) {
        if (offset != 0) {
            reportError("E2008082703:Can not load compressed data from nonzero offset.");
            loader->status.store(VYRFS_LOADER_STATUS_ERROR);
            return kError;
        }
        if (size > 0 && size < loader->decodedSize) {
            reportError("E2008090510:Can not load a part of compressed data. Load whole of data at a time.");
            loader->status.store(VYRFS_LOADER_STATUS_ERROR);
            return kError;
        }
        if (bufferSize > 0 && bufferSize < loader->decodedSize) {
            reportError("E2008090511:Buffer size is insufficient to decompress data.");
            loader->status.store(VYRFS_LOADER_STATUS_ERROR);
            return kError;
        }
        if (size != 0 && bufferSize != 0) {
            decompress = 1;
            decoder = vyrFsDecodeDevice_GetDecoder(0, loader->decoderKind);
            if (decoder == nullptr) {
                // Nothing could decode what would be read: stop before reading.
                reportError("E2009102210:Target device is NULL.");
                loader->status.store(VYRFS_LOADER_STATUS_ERROR);
                return kError;
            }
        }
    }
    if (loader->fileDevice == nullptr || (decompress != 0 && loader->decodeDevice == nullptr)) {
        reportError("E2009102210:Target device is NULL.");
        loader->status.store(VYRFS_LOADER_STATUS_ERROR);
        return kError;
    }
    if (loader->readBeyond == 0 && loader->storedSize >= 0) {
        const int64_t left = loader->storedSize - offset;
        if (size > left) {
            size = left < 0 ? 0 : left;
        }
    }
    if (compressed && decompress != 0 && loader->storedSize >= 0) {
        size = loader->storedSize;  // the compressed bytes are what is read
    }
    loader->status.store(VYRFS_LOADER_STATUS_STOP);
    loader->stopFlag.store(0);
    const int32_t closeAfter = loader->binderHandle != 0 ? 0 : loader->closeFile;
    loader->loadOffset = offset;
    ioEvent(loader, size > 0 ? 2 : (closeAfter != 0 ? 3 : 1), offset, size);
    loader->core.decrypt = loader->decrypt;
    loader->core.decryptUser = loader->decryptUser;
    loader->retryCount = 0;
    VyrFsIoFileHn handle = loader->core.file != nullptr ? loader->core.file : loader->fileHandle;
    const int32_t started = vyrFsLoaderCore_Start(
        &loader->core, loader->io, handle, closeAfter, crcFlag, loader->crc, decompress, decoder,
        loader->pathBuffer, loader->existenceCheck, loader->contentOffset + offset,
        static_cast<int32_t>(size), buffer, static_cast<int32_t>(bufferSize), loader->decodedSize);
    if (started != kOk) {
        loader->status.store(VYRFS_LOADER_STATUS_ERROR);
        return started;
    }
    if (loader->core.state == VYRFS_CORE_COMPLETE) {
        loader->fileHandle = loader->core.file;
        loader->status.store(VYRFS_LOADER_STATUS_COMPLETE);
    } else {
        loader->request.priority = loader->priority;
        loader->status.store(VYRFS_LOADER_STATUS_LOADING);
    }
    return kOk;
}

// After the API try-lock is released: run or queue the load, or end it.
void dispatch(VyrFsLoader* loader, int64_t size) {
    const int32_t status = loader->status.load();
    if (status == VYRFS_LOADER_STATUS_LOADING) {
        if (loader->deviceId == VYRFS_MEMORY_DEVICE_ID && size <= g_syncThreshold.load()) {
            while (loader->status.load() == VYRFS_LOADER_STATUS_LOADING) {
                if (requestStep(loader) == VYRFS_STEP_DONE &&
                    loader->status.load() == VYRFS_LOADER_STATUS_LOADING) {
                    // handed to another device (decode): let it finish there
                    return;
                }
            }
            return;
        }
        vyrFsDevice_AddRequest(loader->fileDevice, &loader->request);
        return;
    }
    endAtOnce(loader);
}

int32_t loadCommon(VyrFsLoader* loader, bool setFile, VyrFsBinderHn binder, const char* path, int32_t id,
                   VyrFsIoFileHn handle, int64_t offset, int64_t size, void* buffer, int64_t bufferSize,
                   const char* busyCode) {
    int32_t result;
    {
        ApiLock lock(loader);
        if (!lock.held()) {
            return threadUnsafe(busyCode);
        }
        if (setFile) {
            if (loader->status.load() == VYRFS_LOADER_STATUS_LOADING) {
                reportError("E2008071750:Load function has been called though previous request remains.");
                return kError;
            }
            result = setFileLocked(loader, binder, path, id, handle);
            if (result != kOk) {
                return result;
            }
        }
        result = startLoadLocked(loader, offset, size, buffer, bufferSize);
        if (result != kOk) {
            return result;
        }
    }
    dispatch(loader, size);
    return kOk;
}

bool tryRetry(VyrFsLoader* loader) {
    const int32_t kind = loader->core.errorKind;
    const int32_t ioError = loader->core.ioError;
    const bool retryAnyway = ioError == -2;
    bool retry = false;
    if (kind == VYRFS_CORE_ERROR_OPEN) {
        retry = g_openRetry.load() != 0 || retryAnyway;
    } else if (kind == VYRFS_CORE_ERROR_READ) {
        retry = g_readRetry.load() != 0 || retryAnyway;
    } else if (kind == VYRFS_CORE_ERROR_CRC) {
        retry = retryAnyway;
    }
    if (!retry || loader->stopFlag.load() != 0) {
        return false;
    }
    VyrFsIoFileHn handle = loader->binderHandle != 0 ? loader->fileHandle : loader->core.file;
    vyrFsLoaderCore_Restart(&loader->core, loader->pathBuffer, handle,
                            loader->contentOffset + loader->loadOffset);
    ++loader->retryCount;
    sleepMilliseconds(10);
    return true;
}

int32_t requestStep(void* argument) {
    auto* loader = static_cast<VyrFsLoader*>(argument);
    if (loader->status.load() != VYRFS_LOADER_STATUS_LOADING) {
        return VYRFS_STEP_DONE;
    }
    if (loader->stepLock.exchange(1) != 0) {
        sleepMilliseconds(1);
        return VYRFS_STEP_AGAIN;
    }
    const int32_t stateBefore = loader->core.state;
    const int32_t bytesBefore = loader->core.bytesRead;
    const int32_t inFlightBefore = loader->core.readInFlight;
    vyrFsLoaderCore_Step(&loader->core);
    if (loader->core.state != stateBefore || loader->core.bytesRead != bytesBefore ||
        loader->core.readInFlight != inFlightBefore) {
        g_productiveSteps.fetch_add(1, std::memory_order_relaxed);
    }
    int32_t result = VYRFS_STEP_AGAIN;
    int32_t status = VYRFS_LOADER_STATUS_LOADING;
    bool toDecode = false;
    bool retry = false;
    bool ended = false;
    int32_t state = loader->core.state;
    if (state < VYRFS_CORE_IDLE || state > VYRFS_CORE_ERROR) {
        reportError("E2008071741:Invalid loader status.");
        state = VYRFS_CORE_ERROR;
    }
    switch (state) {
        case VYRFS_CORE_IDLE:
            status = VYRFS_LOADER_STATUS_STOP;
            loader->fileHandle = loader->core.file;
            ended = true;
            break;
        case VYRFS_CORE_OPEN:
        case VYRFS_CORE_CLOSE:
            result = VYRFS_STEP_AGAIN;
            break;
        case VYRFS_CORE_READ:
            result = loader->core.readInFlight != 0 ? VYRFS_STEP_KEEP : VYRFS_STEP_AGAIN;
            break;
        case VYRFS_CORE_DECRYPT:
        case VYRFS_CORE_CRC:
        case VYRFS_CORE_DECOMPRESS:
            toDecode = loader->decodeDevice != nullptr;
            if (!toDecode) {
                result = VYRFS_STEP_AGAIN;  // no decode device: finish here
            }
            break;
        case VYRFS_CORE_COMPLETE:
            status = VYRFS_LOADER_STATUS_COMPLETE;
            loader->fileHandle = loader->core.file;
            ended = true;
            break;
        default:
            if (tryRetry(loader)) {
                retry = true;
            } else {
                status = VYRFS_LOADER_STATUS_ERROR;
                loader->fileHandle = loader->core.file;
                ended = true;
            }
            break;
    }
    if (toDecode || retry || ended) {
        result = VYRFS_STEP_DONE;
    }
    const int32_t errorKind = loader->core.errorKind;
    VyrFsLoaderLoadEndCbFunc loadEnd = loader->loadEndThisLoad;
    void* loadEndUser = loader->loadEndUserThisLoad;
    loader->status.store(status);
    if (toDecode) {
        vyrFsDevice_AddRequest(loader->decodeDevice, &loader->request);
    } else if (retry) {
        vyrFsDevice_AddRequest(loader->fileDevice, &loader->request);
    } else if (ended) {
        signalEnd();
        if (status == VYRFS_LOADER_STATUS_ERROR && errorKind == VYRFS_CORE_ERROR_READ) {
            reportWarning("W2018102999:Failed to load '%s'.", textArg(loader->pathBuffer));
        }
        if (loadEnd != nullptr) {
            loadEnd(loadEndUser, loader);
        }
    }
    loader->stepLock.store(0);
    return result;
}

void defaultServer() {
    vyrFsReadDevice_ExecuteAll();
    vyrFsDecodeDevice_Execute();
}

void destroyEach(void* /*user*/, void* element) {
    vyrFsLoader_Destroy(static_cast<VyrFsLoader*>(element));
}

}  // namespace

// ---------------------------------------------------------------- module

int32_t vyrFsLoader_CalculateWorkSizeForSystem(int32_t numLoaders, int32_t numInternal, int32_t maxPath,
                                               int32_t* size) {
    if (size == nullptr) {
        reportGeneric("E2012060603", kInvalidParameter);
        return kInvalidParameter;
    }
    if (numLoaders < 0 || numInternal < 0 || maxPath < 0) {
        reportGeneric("E2008071721", kInvalidParameter);
        return kInvalidParameter;
    }
    const int32_t element = poolElementSize(maxPath);
    *size = vyrFsHandlePool_CalculateWorkSize(element, numLoaders) +
            vyrFsHandlePool_CalculateWorkSize(element, numInternal);
    return kOk;
}

int32_t vyrFsLoader_Initialize(int32_t numLoaders, int32_t numInternal, int32_t maxPath, void* work,
                               int32_t workSize) {
    if (numLoaders < 0 || numInternal < 0 || maxPath < 0) {
        reportGeneric("E2008071722", kInvalidParameter);
        return kInvalidParameter;
    }
    if (g_initialized) {
        reportError("E2008071723:VyrFsLoader is initialized twice.");
        return kError;
    }
    if (workSize < 0) {
        reportGeneric("E2010042701", kInvalidParameter);
        return kInvalidParameter;
    }
    if (maxPath > 0) {
        g_pathLength = maxPath;
    }
    g_initialized = true;
    if (workSize == 0 || work == nullptr) {
        return kOk;
    }
    int32_t need = 0;
    vyrFsLoader_CalculateWorkSizeForSystem(numLoaders, numInternal, g_pathLength, &need);
    if (workSize < need) {
        reportGeneric("E2008071724", kMemory);
        vyrFsLoader_Finalize();
        return kMemory;
    }
    std::memset(work, 0, static_cast<size_t>(workSize));
    const int32_t element = poolElementSize(g_pathLength);
    auto* cursor = static_cast<unsigned char*>(work);
    const int32_t normalSize = vyrFsHandlePool_CalculateWorkSize(element, numLoaders);
    if (numLoaders > 0) {
        g_normalPool = vyrFsHandlePool_Create(element, numLoaders, cursor, normalSize);
        if (g_normalPool == nullptr) {
            vyrFsLoader_Finalize();
            return kMemory;
        }
    }
    if (numInternal > 0) {
        g_internalPool = vyrFsHandlePool_Create(element, numInternal, cursor + normalSize,
                                                vyrFsHandlePool_CalculateWorkSize(element, numInternal));
        if (g_internalPool == nullptr) {
            vyrFsLoader_Finalize();
            return kMemory;
        }
    }
    return kOk;
}

int32_t vyrFsLoader_Finalize() {
    if (!g_initialized) {
        reportError("E2008071795:VyrFsLoader is finalized before initialization.");
        return kError;
    }
    if (g_internalPool != nullptr) {
        vyrFsHandlePool_Destroy(g_internalPool);
        g_internalPool = nullptr;
    }
    if (g_normalPool != nullptr) {
        vyrFsHandlePool_Destroy(g_normalPool);
        g_normalPool = nullptr;
    }
    g_initialized = false;
    return kOk;
}

int32_t vyrFsLoader_IsInitialized() {
    return g_initialized ? 1 : 0;
}

int32_t vyrFsLoader_SetMaxPath(int32_t length) {
    if (g_initialized) {
        reportError("E2023071010:This function is available before library initialization.");
        return kError;
    }
    g_pathLength = length < 1 ? 1 : length;
    return kOk;
}

int32_t vyrFsLoader_GetMaxPath() {
    if (!g_initialized) {
        reportGeneric("E2011021005", kNotInitialized);
        return kNotInitialized;
    }
    return g_pathLength;
}

int32_t vyrFsLoader_CalculateWorkSize(int32_t* size) {
    if (size == nullptr) {
        reportGeneric("E2023070301", kInvalidParameter);
        return kInvalidParameter;
    }
    *size = kHandleStorageSize + roundUp8(g_pathLength) + kLoaderObjectSize + 8;
    return kOk;
}

void vyrFsLoader_SetAllocator(VyrFsLoaderAllocFunc alloc, VyrFsLoaderFreeFunc free, void* user) {
    g_alloc = alloc;
    g_free = free;
    g_allocUser = user;
}

void vyrFsLoader_SetIoEventCallback(VyrFsLoaderIoEventCbFunc callback, void* user) {
    g_ioEventUser = user;
    g_ioEvent.store(callback);
}

void vyrFsLoader_SetOpenRetryMode(int32_t mode) {
    if (mode == 0 || mode == -1) {
        g_openRetry.store(mode);
    }
}
void vyrFsLoader_SetReadRetryMode(int32_t mode) {
    if (mode == 0 || mode == -1) {
        g_readRetry.store(mode);
    }
}
int32_t vyrFsLoader_GetOpenRetryMode() {
    return g_openRetry.load();
}
int32_t vyrFsLoader_GetReadRetryMode() {
    return g_readRetry.load();
}
void vyrFsLoader_SetMemoryLoadSyncThreshold(int64_t size) {
    g_syncThreshold.store(size);
}

void vyrFsLoader_GetNumUsedLoaders(int32_t* used, int32_t* peak, int32_t* capacity) {
    if (g_normalPool != nullptr) {
        vyrFsHandlePool_GetUsage(g_normalPool, used, peak, capacity);
        return;
    }
    if (used != nullptr)
        *used = 0;
    if (peak != nullptr)
        *peak = 0;
    if (capacity != nullptr)
        *capacity = 0;
}

void vyrFsLoader_GetNumUsedInternalLoaders(int32_t* used, int32_t* peak, int32_t* capacity) {
    if (g_internalPool != nullptr) {
        vyrFsHandlePool_GetUsage(g_internalPool, used, peak, capacity);
        return;
    }
    if (used != nullptr)
        *used = 0;
    if (peak != nullptr)
        *peak = 0;
    if (capacity != nullptr)
        *capacity = 0;
}

void vyrFsLoader_SetServerFunction(void (*server)()) {
    g_server = server;
}

void vyrFsLoader_ExecuteMain() {
    if (g_server != nullptr) {
        g_server();
    } else {
        defaultServer();
    }
}

// ---------------------------------------------------------------- creation

int32_t vyrFsLoader_Create(VyrFsLoaderHn* loader) {
    return createFromPool(
        loader, g_normalPool, kOwnerNormalPool,
        "E2008070931:Can not allocate loader handle. (Increase num_loaders of VyrFsConfig.)");
}

int32_t vyrFsLoader_CreateInternal(VyrFsLoaderHn* loader) {
    return createFromPool(loader, g_internalPool, kOwnerInternalPool,
                          "E2023070701:Can not allocate internal loader handle.");
}

int32_t vyrFsLoader_CreateWithWork(VyrFsLoaderHn* loader, void* work, int32_t workSize) {
    if (loader == nullptr || (work == nullptr && workSize > 0)) {
        reportGeneric("E2023070302", kInvalidParameter);
        return kInvalidParameter;
    }
    *loader = nullptr;
    int32_t need = 0;
    vyrFsLoader_CalculateWorkSize(&need);
    if (work != nullptr) {
        if (workSize < need) {
            reportGeneric("E2023070702", kMemory);
            return kError;
        }
        *loader = placeInMemory(work, kOwnerCaller);
        return kOk;
    }
    void* memory = g_alloc != nullptr ? g_alloc(g_allocUser, need) : nullptr;
    if (memory == nullptr) {
        reportGeneric("E2023070702", kMemory);
        return kError;
    }
    VyrFsLoader* created = placeInMemory(memory, kOwnerAllocator);
    created->allocatedMemory = memory;
    *loader = created;
    return kOk;
}

int32_t vyrFsLoader_Destroy(VyrFsLoaderHn loader) {
    if (!g_initialized) {
        reportGeneric("E2012060501", kNotInitialized);
        return kNotInitialized;
    }
    if (loader == nullptr) {
        reportGeneric("E2008071727", kInvalidParameter);
        return kInvalidParameter;
    }
    while (loader->status.load() == VYRFS_LOADER_STATUS_LOADING) {
        vyrFsLoader_Stop(loader);
        vyrFsLoader_ExecuteMain();
        sleepMilliseconds(10);
    }
    while (loader->stepLock.load() != 0) {
        sleepMilliseconds(10);
    }
    if (loader->binderHandle == 0 && loader->closeFile != 0 && loader->core.file != nullptr) {
        char dummy = 0;
        loader->core.closeAfter = 1;
        if (vyrFsLoaderCore_Start(&loader->core, loader->io, loader->core.file, 1, 0, 0, 0, nullptr,
                                  loader->pathBuffer, 0, 0, 0, &dummy, 0, -1) == kOk) {
            loader->core.file = nullptr;
        }
    }
    if (loader->ownsMemoryHandle != 0 && loader->core.file == nullptr && loader->fileHandle != nullptr) {
        vyrFsIo_CallClose(loader->io, loader->fileHandle);  // opened at set-file time, never loaded
        loader->fileHandle = nullptr;
    }
    vyrFsLoaderCore_Destroy(&loader->core);
    const int32_t owner = loader->owner;
    void* memory = loader->allocatedMemory;
    loader->~VyrFsLoader();
    if (owner == kOwnerAllocator) {
        if (g_free != nullptr) {
            g_free(g_allocUser, memory);
        }
    } else if (owner == kOwnerNormalPool) {
        vyrFsHandlePool_Free(g_normalPool, loader);
    } else if (owner == kOwnerInternalPool) {
        vyrFsHandlePool_Free(g_internalPool, loader);
    }
    return kOk;
}

void vyrFsLoader_DestroyAll() {
    vyrFsHandlePool_ForEach(g_normalPool, destroyEach, nullptr);
}
void vyrFsLoader_DestroyAllInternal() {
    vyrFsHandlePool_ForEach(g_internalPool, destroyEach, nullptr);
}

// ---------------------------------------------------------------- file

int32_t vyrFsLoader_SetFile(VyrFsLoaderHn loader, VyrFsBinderHn binder, const char* path) {
    if (loader == nullptr || path == nullptr) {
        reportGeneric("E2009012901", kInvalidParameter);
        return kInvalidParameter;
    }
    ApiLock lock(loader);
    if (!lock.held()) {
        return threadUnsafe("E2008071787");
    }
    return setFileLocked(loader, binder, path, -1, nullptr);
}

int32_t vyrFsLoader_SetFileWithHandle(VyrFsLoaderHn loader, const char* path, VyrFsIoFileHn file) {
    if (loader == nullptr || path == nullptr) {
        reportGeneric("E2010051201", kInvalidParameter);
        return kInvalidParameter;
    }
    ApiLock lock(loader);
    if (!lock.held()) {
        return threadUnsafe("E2008071787");
    }
    return setFileLocked(loader, nullptr, path, -1, file);
}

int32_t vyrFsLoader_SetFileById(VyrFsLoaderHn loader, VyrFsBinderHn binder, int32_t id) {
    if (loader == nullptr || binder == nullptr) {
        reportGeneric("E2009012902", kInvalidParameter);
        return kInvalidParameter;
    }
    ApiLock lock(loader);
    if (!lock.held()) {
        return threadUnsafe("E2008071787");
    }
    return setFileLocked(loader, binder, nullptr, id, nullptr);
}

int32_t vyrFsLoader_ClearFile(VyrFsLoaderHn loader) {
    if (loader == nullptr) {
        reportGeneric("E2009012903", kInvalidParameter);
        return kInvalidParameter;
    }
    ApiLock lock(loader);
    if (!lock.held()) {
        return threadUnsafe("E2017092610");
    }
    return clearFile(loader);
}

// ---------------------------------------------------------------- loading

int32_t vyrFsLoader_Load(VyrFsLoaderHn loader, VyrFsBinderHn binder, const char* path, int64_t offset,
                         int64_t size, void* buffer, int64_t bufferSize) {
    if (loader == nullptr || path == nullptr || offset < 0) {
        reportGeneric("E2008071728", kInvalidParameter);
        return kInvalidParameter;
    }
    if (size > INT32_MAX || bufferSize > INT32_MAX) {
        reportError("E2009051110:Can not load over 2GB size at a time.");
        return kInvalidParameter;
    }
    return loadCommon(loader, true, binder, path, -1, nullptr, offset, size, buffer, bufferSize,
                      "E2008071788");
}

int32_t vyrFsLoader_Load32(VyrFsLoaderHn loader, VyrFsBinderHn binder, const char* path, int32_t offset,
                           int32_t size, void* buffer, int32_t bufferSize) {
    if (loader == nullptr || path == nullptr || offset < 0) {
        reportGeneric("E2009071701", kInvalidParameter);
        return kInvalidParameter;
    }
    return loadCommon(loader, true, binder, path, -1, nullptr, offset, size, buffer, bufferSize,
                      "E2008071788");
}

int32_t vyrFsLoader_LoadWithFileHandle(VyrFsLoaderHn loader, VyrFsIoFileHn file, const char* path,
                                       int64_t offset, int64_t size, void* buffer, int64_t bufferSize) {
    if (loader == nullptr || path == nullptr || offset < 0) {
        reportGeneric("E2008080110", kInvalidParameter);
        return kInvalidParameter;
    }
    if (size > INT32_MAX || bufferSize > INT32_MAX) {
        reportError("E2009051110:Can not load over 2GB size at a time.");
        return kInvalidParameter;
    }
    return loadCommon(loader, true, nullptr, path, -1, file, offset, size, buffer, bufferSize, "E2008071788");
}

int32_t vyrFsLoader_LoadById(VyrFsLoaderHn loader, VyrFsBinderHn binder, int32_t id, int64_t offset,
                             int64_t size, void* buffer, int64_t bufferSize) {
    if (loader == nullptr || binder == nullptr || offset < 0) {
        reportGeneric("E2008073110", kInvalidParameter);
        return kInvalidParameter;
    }
    if (size > INT32_MAX || bufferSize > INT32_MAX) {
        reportError("E2009051110:Can not load over 2GB size at a time.");
        return kInvalidParameter;
    }
    return loadCommon(loader, true, binder, nullptr, id, nullptr, offset, size, buffer, bufferSize,
                      "E2008071788");
}

int32_t vyrFsLoader_LoadRange(VyrFsLoaderHn loader, int64_t offset, int64_t size, void* buffer,
                              int64_t bufferSize) {
    if (loader == nullptr || offset < 0) {
        reportGeneric("E2009012904", kInvalidParameter);
        return kInvalidParameter;
    }
    if (size > INT32_MAX || bufferSize > INT32_MAX) {
        reportError("E2009051110:Can not load over 2GB size at a time.");
        return kInvalidParameter;
    }
    return loadCommon(loader, false, nullptr, nullptr, -1, nullptr, offset, size, buffer, bufferSize,
                      "E2008071788");
}

int32_t vyrFsLoader_LoadRange32(VyrFsLoaderHn loader, int32_t offset, int32_t size, void* buffer,
                                int32_t bufferSize) {
    if (loader == nullptr || offset < 0) {
        reportGeneric("E2010120824", kInvalidParameter);
        return kInvalidParameter;
    }
    return loadCommon(loader, false, nullptr, nullptr, -1, nullptr, offset, size, buffer, bufferSize,
                      "E2008071788");
}

int32_t vyrFsLoader_Stop(VyrFsLoaderHn loader) {
    if (loader == nullptr) {
        reportGeneric("E2008071729", kInvalidParameter);
        return kInvalidParameter;
    }
    ApiLock lock(loader);
    if (!lock.held()) {
        return threadUnsafe("E2008071736");
    }
    if (loader->status.load() == VYRFS_LOADER_STATUS_LOADING) {
        vyrFsLoaderCore_RequestStop(&loader->core);
        loader->stopFlag.store(1);
        vyrFsDevice_SetRequestPriority(loader->fileDevice, loader->decodeDevice, &loader->request, INT32_MAX);
    } else {
        loader->stopFlag.store(1);
        loader->status.store(VYRFS_LOADER_STATUS_STOP);
    }
    return kOk;
}

int32_t vyrFsLoader_StopSync(VyrFsLoaderHn loader) {
    const int32_t stopped = vyrFsLoader_Stop(loader);
    if (stopped != kOk) {
        return stopped;
    }
    if (loader->status.load() != VYRFS_LOADER_STATUS_LOADING) {
        return 1;
    }
    if (vyrFsDevice_RemoveRequest(loader->fileDevice, &loader->request) == 0 &&
        vyrFsDevice_RemoveRequest(loader->decodeDevice, &loader->request) == 0) {
        return 0;
    }
    while (loader->status.load() == VYRFS_LOADER_STATUS_LOADING) {
        requestStep(loader);
    }
    return 1;
}

int32_t vyrFsLoader_WaitForEnd(VyrFsLoaderHn loader, VyrFsLoaderStatus* status) {
    if (loader == nullptr) {
        reportGeneric("E2008071730", kInvalidParameter);
        return kInvalidParameter;
    }
    // Without device threads this thread moves the load itself: it runs pass after pass while they
    // get somewhere, and waits (1 ms at most) only after a pass that changed nothing, as under a read
    // hold or a bandwidth limit. With device threads it sleeps until the load ends and runs the
    // server every millisecond meanwhile. (A 1 ms sleep after every pass made a threadless load of
    // 256 KiB units some fifteen times slower than reading the file.)
    const bool drivesItself =
        vyrFsDevice_HasThread(loader->fileDevice) == 0 && vyrFsDevice_HasThread(loader->decodeDevice) == 0;
    while (loader->status.load() == VYRFS_LOADER_STATUS_LOADING) {
        const uint32_t before = g_productiveSteps.load(std::memory_order_relaxed);
        vyrFsLoader_ExecuteMain();
        if (loader->status.load() != VYRFS_LOADER_STATUS_LOADING) {
            break;
        }
        if (drivesItself && g_productiveSteps.load(std::memory_order_relaxed) != before) {
            continue;
        }
        waitForEndSignal(loader, std::chrono::milliseconds(1));
    }
    return vyrFsLoader_GetStatus(loader, status);
}

// ---------------------------------------------------------------- settings

int32_t vyrFsLoader_SetPriority(VyrFsLoaderHn loader, int32_t priority) {
    if (loader == nullptr) {
        reportGeneric("E2008073101", kInvalidParameter);
        return kInvalidParameter;
    }
    loader->priority = priority;
    if (loader->stopFlag.load() == 0) {
        vyrFsDevice_SetRequestPriority(loader->fileDevice, loader->decodeDevice, &loader->request, priority);
    }
    return kOk;
}

int32_t vyrFsLoader_SetReadUnitSize(VyrFsLoaderHn loader, int64_t size) {
    if (loader == nullptr || size <= 0) {
        reportGeneric("E2008071810", kInvalidParameter);
        return kInvalidParameter;
    }
    loader->core.readUnit = size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
    return kOk;
}

int32_t vyrFsLoader_SetReadChannel(VyrFsLoaderHn loader, int32_t channel) {
    if (loader == nullptr) {
        reportGeneric("E2012030210", kInvalidParameter);
        return kInvalidParameter;
    }
    if (channel < 0 || channel >= 2) {
        reportGeneric("E2012030211", kInvalidParameter);
        return kInvalidParameter;
    }
    loader->core.readChannel = channel;
    return kOk;
}

int32_t vyrFsLoader_SetOpenMode(VyrFsLoaderHn loader, int32_t mode) {
    if (loader == nullptr) {
        reportGeneric("E2009102900", kInvalidParameter);
        return kInvalidParameter;
    }
    loader->core.openMode = mode;
    return kOk;
}

#define VYRFS_LOADER_FLAG_SETTER(name, field, code)    \
    int32_t name(VyrFsLoaderHn loader, int32_t flag) { \
        if (loader == nullptr) {                       \
            reportGeneric(code, kInvalidParameter);    \
            return kInvalidParameter;                  \
        }                                              \
        loader->field = flag != 0 ? 1 : 0;             \
        return kOk;                                    \
    }
VYRFS_LOADER_FLAG_SETTER(vyrFsLoader_SetCrcCheck, crcCheck, "E2008060401")
VYRFS_LOADER_FLAG_SETTER(vyrFsLoader_SetExistenceCheck, existenceCheck, "E2008081972")
VYRFS_LOADER_FLAG_SETTER(vyrFsLoader_SetCloseFile, closeFile, "E2008072301")
VYRFS_LOADER_FLAG_SETTER(vyrFsLoader_SetReadBeyondContent, readBeyond, "E2008081973")
#undef VYRFS_LOADER_FLAG_SETTER

int32_t vyrFsLoader_SetDecryptCallback(VyrFsLoaderHn loader, VyrFsDecryptFunc callback, void* user) {
    if (loader == nullptr) {
        reportGeneric("E2015042401", kInvalidParameter);
        return kInvalidParameter;
    }
    ApiLock lock(loader);
    if (!lock.held()) {
        return threadUnsafe("E2015042402");
    }
    loader->decrypt = callback;
    loader->decryptUser = user;
    return kOk;
}

int32_t vyrFsLoader_SetLoadEndCallback(VyrFsLoaderHn loader, VyrFsLoaderLoadEndCbFunc callback, void* user) {
    if (loader == nullptr) {
        reportGeneric("E2008072802", kInvalidParameter);
        return kInvalidParameter;
    }
    ApiLock lock(loader);
    if (!lock.held()) {
        return threadUnsafe("E2010120825");
    }
    loader->loadEnd = callback;
    loader->loadEndUser = user;
    return kOk;
}

int32_t vyrFsLoader_SetFileHandleStorage(VyrFsLoaderHn loader, void* storage) {
    if (loader == nullptr) {
        reportGeneric("E2024091101", kInvalidParameter);
        return kInvalidParameter;
    }
    loader->core.storage = storage;
    return kOk;
}

// ---------------------------------------------------------------- queries

int32_t vyrFsLoader_GetStatus(VyrFsLoaderHn loader, VyrFsLoaderStatus* status) {
    if (loader == nullptr || status == nullptr) {
        if (status != nullptr) {
            *status = VYRFS_LOADER_STATUS_ERROR;
        }
        reportGeneric("E2008071730", kInvalidParameter);
        return kInvalidParameter;
    }
    int32_t value = loader->status.load();
    if ((value == VYRFS_LOADER_STATUS_COMPLETE || value == VYRFS_LOADER_STATUS_ERROR) &&
        loader->stopFlag.load() != 0) {
        value = VYRFS_LOADER_STATUS_STOP;
    }
    *status = value;
    return kOk;
}

int32_t vyrFsLoader_GetLoadSize(VyrFsLoaderHn loader, int64_t* size) {
    if (loader == nullptr || size == nullptr) {
        if (size != nullptr) {
            *size = -1;
        }
        reportGeneric("E2008071870", kInvalidParameter);
        return kInvalidParameter;
    }
    *size = loader->core.loadedSize;
    return kOk;
}

int32_t vyrFsLoader_GetLoadSize32(VyrFsLoaderHn loader, int32_t* size) {
    int64_t value = -1;
    const int32_t result = vyrFsLoader_GetLoadSize(loader, size != nullptr ? &value : nullptr);
    if (size != nullptr) {
        *size = static_cast<int32_t>(value);
    }
    return result;
}

int32_t vyrFsLoader_GetFileSize(VyrFsLoaderHn loader, int64_t* size) {
    if (loader == nullptr || size == nullptr) {
        reportGeneric("E2009012994", kInvalidParameter);
        return kInvalidParameter;
    }
    ApiLock lock(loader);
    if (!lock.held()) {
        return threadUnsafe("E2008012995");
    }
    if (loader->decodedSize > 0) {
        *size = loader->decodedSize;
        return kOk;
    }
    VyrFsIoFileHn open = loader->core.file != nullptr ? loader->core.file : loader->fileHandle;
    if (open == nullptr || vyrFsIo_CallGetFileSize(loader->io, open, size) != 0) {
        *size = -1;
        return kError;
    }
    return kOk;
}

int32_t vyrFsLoader_GetFileHandle(VyrFsLoaderHn loader, VyrFsIoFileHn* file) {
    if (loader == nullptr) {
        reportGeneric("E2008071811", kInvalidParameter);
        return kInvalidParameter;
    }
    if (file == nullptr) {
        reportGeneric("E2018080201", kInvalidParameter);
        return kInvalidParameter;
    }
    *file = loader->core.file != nullptr ? loader->core.file : loader->fileHandle;
    return kOk;
}

int32_t vyrFsLoader_GetIoError(VyrFsLoaderHn loader, int32_t* errorKind, int32_t* ioError) {
    if (loader == nullptr) {
        reportGeneric("E2013030101", kInvalidParameter);
        return kInvalidParameter;
    }
    if (errorKind != nullptr)
        *errorKind = loader->core.errorKind;
    if (ioError != nullptr)
        *ioError = loader->core.ioError;
    return kOk;
}

int32_t vyrFsLoader_GetPriority(VyrFsLoaderHn loader, int32_t* priority) {
    if (loader == nullptr || priority == nullptr) {
        reportGeneric("E2008091001", kInvalidParameter);
        return kInvalidParameter;
    }
    *priority = loader->priority;
    return kOk;
}

int32_t vyrFsLoader_GetProgress(VyrFsLoaderHn loader, int32_t* bytesRead, int32_t* coreState) {
    if (loader == nullptr) {
        reportGeneric("E2014121023", kInvalidParameter);
        return kInvalidParameter;
    }
    if (bytesRead != nullptr)
        *bytesRead = loader->core.progress.load();
    if (coreState != nullptr)
        *coreState = loader->core.state;
    return kOk;
}

int32_t vyrFsLoader_GetRetryCount(VyrFsLoaderHn loader, int32_t* count) {
    if (loader == nullptr || count == nullptr) {
        return kInvalidParameter;
    }
    *count = loader->retryCount;
    return kOk;
}
