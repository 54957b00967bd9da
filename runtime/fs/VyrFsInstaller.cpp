#include "runtime/fs/VyrFsInstaller.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrEvent.h"
#include "runtime/base/VyrFsHeap.h"
#include "runtime/base/VyrServerThread.h"
#include "runtime/base/VyrThread.h"
#include "runtime/fs/VyrFsHandlePool.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/fs/VyrFsReport.h"
#include "runtime/fs/VyrFsSync.h"
#include "runtime/fs/VyrFsWriter.h"

using namespace vyrfs;

namespace {

enum Side : int32_t {
    kIdle = 0,
    kOpening = 1,
    kCopying = 2,
    kStopping = 3,
    kClosing = 4,
    kDone = 5,
    kFailed = 6
};

constexpr int32_t kObjectSize = 176;
constexpr int32_t kLockSize = 72;
constexpr int32_t kTmpSuffixLength = 4;  // ".tmp"

}  // namespace

struct VyrFsInstaller {
    VyrCsHn lock;
    VyrFsLoaderHn loader;
    VyrFsWriterHn writer;
    std::atomic<int32_t> status;
    int32_t errorSide;
    char* path;  // destination, also the writer's rename target
    int32_t pathLength;
    unsigned char* buffer;
    int32_t bufferAllocated;
    int32_t bufferSize;
    int32_t loadPosition;
    int64_t loaded;
    int32_t loadState;
    int32_t writePosition;
    int64_t written;
    int32_t writeState;
    int64_t fileSize;
    std::atomic<float> progress;
    std::atomic<int32_t> stopRequest;
    alignas(8) unsigned char lockWork[kLockSize];
};

namespace {

struct Control {
    VyrCsHn lock = nullptr;
    VyrFsHandlePool* pool = nullptr;
    VyrServerThreadHn thread = nullptr;
    VyrEventHn wake = nullptr;
    int32_t pathLength = 0;
    int32_t kind = 1;
    alignas(8) unsigned char lockWork[VYRCS_WORK_SIZE];
    alignas(8) unsigned char wakeWork[VYREVENT_WORK_SIZE];
    alignas(8) unsigned char threadWork[VYRSERVERTHREAD_WORK_SIZE];
};

bool g_initialized = false;
Control* g_control = nullptr;
alignas(16) unsigned char g_controlStorage[sizeof(Control)];

int32_t roundUp8(int32_t v) {
    return (v + 7) & ~7;
}
int32_t elementSize(int32_t pathLength) {
    const int32_t object = sizeof(VyrFsInstaller) > static_cast<size_t>(kObjectSize)
                               ? static_cast<int32_t>((sizeof(VyrFsInstaller) + 7) & ~size_t{7})
                               : kObjectSize;
    return roundUp8(pathLength) + object;
}
int32_t objectSize() {
    return elementSize(0);
}

class Locked {
public:
    explicit Locked(VyrCsHn cs) : cs_(cs) {
        if (cs_ != nullptr)
            vyrCs_Enter(cs_);
    }
    ~Locked() {
        if (cs_ != nullptr)
            vyrCs_Leave(cs_);
    }

private:
    VyrCsHn cs_;
};

void wakeInstallers() {
    if (g_control != nullptr && g_control->wake != nullptr) {
        vyrEvent_Signal(g_control->wake);
    }
}

void onLoadEnd(void*, VyrFsLoaderHn) {
    wakeInstallers();
}
void onWriteEnd(void*, VyrFsWriterHn) {
    wakeInstallers();
}

VyrFsLoaderStatus loaderStatus(VyrFsInstaller* inst) {
    VyrFsLoaderStatus status = VYRFS_LOADER_STATUS_ERROR;
    vyrFsLoader_GetStatus(inst->loader, &status);
    return status;
}

VyrFsWriterStatus writerStatus(VyrFsInstaller* inst) {
    VyrFsWriterStatus status = VYRFS_WRITER_STATUS_ERROR;
    vyrFsWriter_GetStatus(inst->writer, &status);
    return status;
}

// `seen` is the loader status this pass acted on, not a fresh look: a device thread may end the
// load in between, and a fresh look would then ask for the chunk whose size this pass has not
// counted yet, loading it twice. The ended load is counted on the next pass.
void issueLoads(VyrFsInstaller* inst, VyrFsLoaderStatus seen) {
    const int32_t half = inst->bufferSize / 2;
    if (seen == VYRFS_LOADER_STATUS_LOADING || inst->loaded >= inst->fileSize) {
        return;
    }
    if (half < inst->loaded - inst->written) {
        return;  // never more than one half ahead of the writer
    }
    int32_t room = inst->bufferSize - inst->loadPosition;
    if (room > half)
        room = half;
    if (vyrFsLoader_LoadRange(inst->loader, inst->loaded, room, inst->buffer + inst->loadPosition, room) !=
        0) {
        inst->loadState = kFailed;
    }
}

void closeSource(VyrFsInstaller* inst) {
    vyrFsLoader_SetCloseFile(inst->loader, 1);
    char dummy = 0;
    inst->loadState = vyrFsLoader_LoadRange(inst->loader, 0, 0, &dummy, 0) == 0 ? kClosing : kFailed;
}

// One pass of the loader side; true when its state changed.
bool runLoaderSide(VyrFsInstaller* inst) {
    const int32_t before = inst->loadState;
    const VyrFsLoaderStatus status = loaderStatus(inst);
    if (inst->stopRequest.load() != 0) {
        switch (inst->loadState) {
            case kOpening:
            case kCopying:
            case kFailed:
                vyrFsLoader_Stop(inst->loader);
                inst->loadState = kStopping;
                break;
            case kStopping: {
                if (status == VYRFS_LOADER_STATUS_LOADING)
                    break;
                VyrFsIoFileHn file = nullptr;
                vyrFsLoader_GetFileHandle(inst->loader, &file);
                if (file != nullptr) {
                    closeSource(inst);
                } else {
                    inst->loadState = kIdle;
                }
                break;
            }
            case kClosing:
                if (status != VYRFS_LOADER_STATUS_LOADING)
                    inst->loadState = kIdle;
                break;
            case kDone:
                inst->loadState = kIdle;
                break;
            default:
                break;
        }
        return inst->loadState != before;
    }
    if (status == VYRFS_LOADER_STATUS_ERROR && inst->loadState != kIdle) {
        inst->loadState = kFailed;
        return inst->loadState != before;
    }
    switch (inst->loadState) {
        case kIdle: {
            char dummy = 0;
            inst->loadState = vyrFsLoader_LoadRange(inst->loader, 0, 0, &dummy, 0) == 0 ? kOpening : kFailed;
            break;
        }
        case kOpening:
            if (status == VYRFS_LOADER_STATUS_COMPLETE) {
                vyrFsLoader_Stop(inst->loader);
                int64_t size = -1;
                if (vyrFsLoader_GetFileSize(inst->loader, &size) != 0 || size < 0) {
                    inst->loadState = kFailed;
                    break;
                }
                inst->fileSize = size;
                inst->loadState = kCopying;
                if (inst->fileSize == 0) {
                    closeSource(inst);  // nothing to load
                    break;
                }
                issueLoads(inst, VYRFS_LOADER_STATUS_STOP);
            }
            break;
        case kCopying: {
            VyrFsLoaderStatus seen = status;
            if (status == VYRFS_LOADER_STATUS_COMPLETE) {
                int64_t got = 0;
                vyrFsLoader_GetLoadSize(inst->loader, &got);
                if (got <= 0) {
                    inst->loadState = kFailed;  // the source ended before its size
                    break;
                }
                inst->loadPosition += static_cast<int32_t>(got);
                inst->loaded += got;
                if (inst->loadPosition >= inst->bufferSize) {
                    inst->loadPosition = 0;
                }
                if (inst->loaded < inst->fileSize) {
                    vyrFsLoader_Stop(inst->loader);
                    seen = VYRFS_LOADER_STATUS_STOP;
                } else {
                    closeSource(inst);
                    break;
                }
            }
            if (inst->loadState == kCopying) {
                issueLoads(inst, seen);
            }
            break;
        }
        case kClosing:
            if (status == VYRFS_LOADER_STATUS_COMPLETE)
                inst->loadState = kDone;
            break;
        default:
            break;
    }
    return inst->loadState != before;
}

void finishWriting(VyrFsInstaller* inst) {
    vyrFsWriter_SetCloseFile(inst->writer, 1);
    vyrFsWriter_SetFlush(inst->writer, 1);
    inst->writeState =
        vyrFsWriter_Write(inst->writer, inst->written, 0, nullptr, 0) == 0 ? kClosing : kFailed;
}

// Like issueLoads, decides on the writer status this pass acted on, so that a write ending in
// between is counted before the same bytes would be written again.
void issueWrites(VyrFsInstaller* inst, VyrFsWriterStatus seen) {
    if (seen == VYRFS_WRITER_STATUS_WRITING) {
        return;
    }
    if (inst->fileSize >= 0 && inst->written >= inst->fileSize) {
        finishWriting(inst);
        return;
    }
    if (inst->loaded <= inst->written) {
        return;
    }
    int64_t size = inst->loaded - inst->written;
    const int32_t room = inst->bufferSize - inst->writePosition;
    if (size > room)
        size = room;  // the rest wraps to the buffer's start
    if (vyrFsWriter_Write(inst->writer, inst->written, size, inst->buffer + inst->writePosition, size) != 0) {
        inst->writeState = kFailed;
    }
}

bool runWriterSide(VyrFsInstaller* inst) {
    const int32_t before = inst->writeState;
    const VyrFsWriterStatus status = writerStatus(inst);
    if (inst->stopRequest.load() != 0) {
        switch (inst->writeState) {
            case kOpening:
            case kCopying:
            case kFailed:
                vyrFsWriter_SetRenameTarget(inst->writer, nullptr, 0);
                vyrFsWriter_Stop(inst->writer);
                inst->writeState = kStopping;
                break;
            case kStopping: {
                if (status == VYRFS_WRITER_STATUS_WRITING)
                    break;
                VyrFsIoFileHn file = nullptr;
                vyrFsWriter_GetFileHandle(inst->writer, &file);
                if (file != nullptr) {
                    vyrFsWriter_SetCloseFile(inst->writer, 1);
                    inst->writeState =
                        vyrFsWriter_Write(inst->writer, inst->written, 0, nullptr, 0) == 0 ? kClosing : kIdle;
                } else {
                    inst->writeState = kIdle;
                }
                break;
            }
            case kClosing:
                if (status != VYRFS_WRITER_STATUS_WRITING)
                    inst->writeState = kIdle;
                break;
            case kDone:
                inst->writeState = kIdle;
                break;
            default:
                break;
        }
        return inst->writeState != before;
    }
    if (status == VYRFS_WRITER_STATUS_ERROR && inst->writeState != kIdle) {
        inst->writeState = kFailed;
        return inst->writeState != before;
    }
    switch (inst->writeState) {
        case kIdle:
            inst->writeState = vyrFsWriter_Write(inst->writer, 0, 0, nullptr, 0) == 0 ? kOpening : kFailed;
            break;
        case kOpening:
            if (status == VYRFS_WRITER_STATUS_COMPLETE) {
                vyrFsWriter_Stop(inst->writer);
                inst->writeState = kCopying;
                issueWrites(inst, VYRFS_WRITER_STATUS_STOP);
            }
            break;
        case kCopying: {
            VyrFsWriterStatus seen = status;
            if (status == VYRFS_WRITER_STATUS_COMPLETE) {
                int64_t got = 0;
                vyrFsWriter_GetWriteSize(inst->writer, &got);
                inst->writePosition += static_cast<int32_t>(got);
                inst->written += got;
                if (inst->writePosition >= inst->bufferSize) {
                    inst->writePosition = 0;
                }
                vyrFsWriter_Stop(inst->writer);
                seen = VYRFS_WRITER_STATUS_STOP;
            }
            if (inst->writeState == kCopying) {
                issueWrites(inst, seen);
            }
            break;
        }
        case kClosing:
            if (status == VYRFS_WRITER_STATUS_COMPLETE)
                inst->writeState = kDone;
            break;
        default:
            break;
    }
    return inst->writeState != before;
}

bool runInstaller(VyrFsInstaller* inst) {
    Locked lock(inst->lock);
    const int32_t status = inst->status.load();
    if (status != VYRFS_INSTALLER_STATUS_BUSY && status != VYRFS_INSTALLER_STATUS_ERROR) {
        return false;
    }
    bool changed = runLoaderSide(inst);
    changed = runWriterSide(inst) || changed;
    if (inst->stopRequest.load() != 0) {
        if (inst->loadState == kIdle && inst->writeState == kIdle) {
            inst->status.store(VYRFS_INSTALLER_STATUS_STOP);
            inst->stopRequest.store(0);
            changed = true;
        }
    } else if (inst->loadState == kFailed) {
        inst->status.store(VYRFS_INSTALLER_STATUS_ERROR);
        inst->errorSide = 1;
    } else if (inst->writeState == kFailed) {
        inst->status.store(VYRFS_INSTALLER_STATUS_ERROR);
        inst->errorSide = 2;
    } else if (inst->loadState == kDone && inst->writeState == kDone) {
        inst->status.store(VYRFS_INSTALLER_STATUS_COMPLETE);
        changed = true;
    }
    if (inst->fileSize > 0) {
        inst->progress.store(
            static_cast<float>(static_cast<double>(inst->written) / static_cast<double>(inst->fileSize)));
    } else if (inst->fileSize == 0 && inst->writeState == kDone) {
        inst->progress.store(1.0f);
    }
    return changed;
}

struct PassResult {
    bool changed = false;
};

void runEach(void* user, void* element) {
    auto* result = static_cast<PassResult*>(user);
    result->changed = runInstaller(static_cast<VyrFsInstaller*>(element)) || result->changed;
}

bool runPass() {
    if (g_control == nullptr) {
        return false;
    }
    Locked lock(g_control->lock);
    PassResult result;
    vyrFsHandlePool_ForEach(g_control->pool, runEach, &result);
    return result.changed;
}

int32_t threadExecute(void*) {
    return runPass() ? 1 : 0;
}
void threadWait(void*) {
    vyrEvent_WaitInfinite(g_control->wake);
}
int32_t threadWake(void*) {
    return vyrEvent_Signal(g_control->wake);
}

void destroyEach(void*, void* element) {
    vyrFsInstaller_Destroy(static_cast<VyrFsInstaller*>(element));
}

void trigger() {
    if (g_control == nullptr) {
        return;
    }
    if (g_control->kind == 0) {
        wakeInstallers();
    } else {
        runPass();
    }
}

}  // namespace

int32_t vyrFsInstaller_CalculateWorkSize(const VyrFsInstallerConfiguration* config, int32_t* size) {
    if (config == nullptr || size == nullptr || config->max_installer < 0 || config->max_path < 0) {
        reportGeneric("E2008091051", kInvalidParameter);
        return kInvalidParameter;
    }
    if (config->execution_kind < 0 || config->execution_kind > 2) {
        reportGeneric("E2008091052", kInvalidParameter);
        return kInvalidParameter;
    }
    if (config->max_installer == 0) {
        *size = 0;
        return kOk;
    }
    *size = vyrFsHandlePool_CalculateWorkSize(elementSize(config->max_path), config->max_installer);
    return kOk;
}

int32_t vyrFsInstaller_Initialize(const VyrFsInstallerConfiguration* config, void* work, int32_t workSize) {
    int32_t need = 0;
    const int32_t checked = vyrFsInstaller_CalculateWorkSize(config, &need);
    if (checked != kOk) {
        return checked;
    }
    if (g_initialized) {
        reportError("E2008091055:VyrFsInstaller is initialized twice.");
        return kError;
    }
    g_initialized = true;
    if (config->max_installer == 0) {
        return kOk;
    }
    if (work == nullptr || workSize < need) {
        reportGeneric("E2008091054", kInvalidParameter);
        vyrFsInstaller_Finalize();
        return kInvalidParameter;
    }
    g_control = new (g_controlStorage) Control();
    g_control->kind = config->execution_kind;
    g_control->pathLength = config->max_path;
    g_control->lock = vyrCs_Create(g_control->lockWork, sizeof(g_control->lockWork));
    g_control->pool =
        vyrFsHandlePool_Create(elementSize(config->max_path), config->max_installer, work, workSize);
    if (g_control->lock == nullptr || g_control->pool == nullptr) {
        vyrFsInstaller_Finalize();
        return kError;
    }
    if (g_control->kind == 0) {
        g_control->wake = vyrEvent_Create(g_control->wakeWork, sizeof(g_control->wakeWork));
        VyrServerThreadConfig thread{};
        thread.execute_func = threadExecute;
        thread.wait_func = threadWait;
        thread.wake_func = threadWake;
        thread.name = "VYR FS Installer";
        thread.priority = kPriorityAboveNormal;
        g_control->thread =
            g_control->wake != nullptr
                ? vyrServerThread_Create(g_control->threadWork, sizeof(g_control->threadWork), &thread)
                : nullptr;
        if (g_control->thread == nullptr) {
            vyrFsInstaller_Finalize();
            return kError;
        }
    }
    return kOk;
}

int32_t vyrFsInstaller_Finalize() {
    if (!g_initialized) {
        reportError("E2008091251:VyrFsInstaller is not initialized.");
        return kError;
    }
    if (g_control != nullptr) {
        vyrFsHandlePool_ForEach(g_control->pool, destroyEach, nullptr);
        if (g_control->thread != nullptr) {
            vyrServerThread_Destroy(g_control->thread);
        }
        if (g_control->wake != nullptr) {
            vyrEvent_Destroy(g_control->wake);
        }
        vyrFsHandlePool_Destroy(g_control->pool);
        if (g_control->lock != nullptr) {
            vyrCs_Destroy(g_control->lock);
        }
        g_control->~Control();
        g_control = nullptr;
    }
    g_initialized = false;
    return kOk;
}

int32_t vyrFsInstaller_Create(VyrFsInstallerHn* installer, int32_t reserved) {
    if (installer == nullptr || reserved != 0) {
        reportGeneric("E2008091057", kInvalidParameter);
        return kInvalidParameter;
    }
    *installer = nullptr;
    if (g_control == nullptr) {
        reportError("E2008091152:VyrFsInstaller is not initialized.");
        return kError;
    }
    Locked lock(g_control->lock);
    void* element = vyrFsHandlePool_Allocate(g_control->pool);
    VyrFsInstaller* inst = element != nullptr ? new (element) VyrFsInstaller() : nullptr;
    bool ok = inst != nullptr;
    if (ok) {
        inst->lock = vyrCs_Create(inst->lockWork, sizeof(inst->lockWork));
        inst->path = static_cast<char*>(element) + objectSize();
        inst->pathLength = g_control->pathLength;
        ok = inst->lock != nullptr && vyrFsLoader_CreateInternal(&inst->loader) == 0 &&
             vyrFsWriter_Create(&inst->writer) == 0;
    }
    if (ok) {
        vyrFsLoader_SetOpenMode(inst->loader, 1);
    } else {
        if (inst != nullptr) {
            if (inst->writer != nullptr)
                vyrFsWriter_Destroy(inst->writer);
            if (inst->loader != nullptr)
                vyrFsLoader_Destroy(inst->loader);
            if (inst->lock != nullptr)
                vyrCs_Destroy(inst->lock);
            inst->~VyrFsInstaller();
            vyrFsHandlePool_Free(g_control->pool, element);
        }
        reportError(
            "E2008091153:Can not allocate installer handle. (Increase max_installer of "
            "VyrFsInstallerConfiguration.)");
        return kError;
    }
    *installer = inst;
    return kOk;
}

int32_t vyrFsInstaller_Destroy(VyrFsInstallerHn installer) {
    if (!g_initialized) {
        reportGeneric("E2012060503", kNotInitialized);
        return kNotInitialized;
    }
    if (installer == nullptr) {
        reportGeneric("E2008091154", kInvalidParameter);
        return kInvalidParameter;
    }
    if (g_control == nullptr) {
        reportError("E2008091155:VyrFsInstaller is not initialized.");
        return kError;
    }
    while (installer->status.load() != VYRFS_INSTALLER_STATUS_STOP) {
        vyrFsInstaller_Stop(installer);
        if (g_control->kind == 0) {
            wakeInstallers();
        } else {
            runPass();
        }
        vyrFsLoader_ExecuteMain();
        sleepMilliseconds(10);
    }
    Locked lock(g_control->lock);
    if (installer->bufferAllocated != 0) {
        vyrFs_Free(installer->buffer);
    }
    vyrFsWriter_Destroy(installer->writer);
    vyrFsLoader_Destroy(installer->loader);
    vyrCs_Destroy(installer->lock);
    installer->~VyrFsInstaller();
    vyrFsHandlePool_Free(g_control->pool, installer);
    return kOk;
}

int32_t vyrFsInstaller_Copy(VyrFsInstallerHn installer, VyrFsBinderHn binder, const char* source,
                            const char* destination, void* buffer, int32_t bufferSize) {
    if (installer == nullptr) {
        reportGeneric("E2013042610", kInvalidParameter);
        return kInvalidParameter;
    }
    Locked lock(installer->lock);
    if (source == nullptr || destination == nullptr) {
        reportGeneric("E2008091156", kInvalidParameter);
        installer->status.store(VYRFS_INSTALLER_STATUS_ERROR);
        return kInvalidParameter;
    }
    if (static_cast<int64_t>(std::strlen(destination)) + kTmpSuffixLength >= installer->pathLength) {
        reportError("E2014060350:Can not store path. (Increase max_path of VyrFsConfig.)");
        installer->status.store(VYRFS_INSTALLER_STATUS_ERROR);
        return kError;
    }
    if (bufferSize % 2 != 0) {
        reportError("E2008091752:buffer_size must be multiples of 2.");
        installer->status.store(VYRFS_INSTALLER_STATUS_ERROR);
        return kInvalidParameter;
    }
    const int32_t status = installer->status.load();
    if (status == VYRFS_INSTALLER_STATUS_BUSY || status == VYRFS_INSTALLER_STATUS_ERROR) {
        reportError("E2008091160:vyrFsInstaller is BUSY or ERROR.");
        return kError;
    }
    if (buffer != nullptr) {
        if (bufferSize <= 0) {
            reportGeneric("E2012062201", kInvalidParameter);
            installer->status.store(VYRFS_INSTALLER_STATUS_ERROR);
            return kInvalidParameter;
        }
        if (installer->bufferAllocated != 0) {
            vyrFs_Free(installer->buffer);
            installer->bufferAllocated = 0;
        }
        installer->buffer = static_cast<unsigned char*>(buffer);
        installer->bufferSize = bufferSize;
    } else {
        if (bufferSize != 0) {
            reportGeneric("E2012062201", kInvalidParameter);
            installer->status.store(VYRFS_INSTALLER_STATUS_ERROR);
            return kInvalidParameter;
        }
        if (installer->bufferAllocated == 0) {
            installer->buffer =
                static_cast<unsigned char*>(vyrFs_Allocate(VYRFS_INSTALLER_DEFAULT_BUFFER_SIZE));
            if (installer->buffer == nullptr) {
                reportGeneric("E2012062200", kMemory);
                installer->status.store(VYRFS_INSTALLER_STATUS_ERROR);
                return kMemory;
            }
            installer->bufferAllocated = 1;
            installer->bufferSize = VYRFS_INSTALLER_DEFAULT_BUFFER_SIZE;
        }
    }
    installer->loadState = kIdle;
    installer->writeState = kIdle;
    vyrFsLoader_SetLoadEndCallback(installer->loader, onLoadEnd, nullptr);
    vyrFsLoader_SetCloseFile(installer->loader, 0);
    int32_t result = vyrFsLoader_SetFile(installer->loader, binder, source);
    if (result != kOk) {
        installer->status.store(VYRFS_INSTALLER_STATUS_ERROR);
        installer->loadState = kFailed;
        installer->errorSide = 1;
        return result;
    }
    vyrFsWriter_SetWriteEndCallback(installer->writer, onWriteEnd, nullptr);
    vyrFsWriter_SetCloseFile(installer->writer, 0);
    vyrFsWriter_SetFlush(installer->writer, 0);
    vyrFsWriter_SetRequireExisting(installer->writer, 0);
    char temporary[1100];
    const int written = std::snprintf(temporary, sizeof(temporary), "%s.tmp", destination);
    result = (written < 0 || written >= static_cast<int>(sizeof(temporary)))
                 ? kError
                 : vyrFsWriter_SetFile(installer->writer, nullptr, temporary);
    if (result == kOk) {
        std::memcpy(installer->path, destination, std::strlen(destination) + 1);
        result = vyrFsWriter_SetRenameTarget(installer->writer, installer->path, installer->pathLength);
    }
    if (result != kOk) {
        installer->status.store(VYRFS_INSTALLER_STATUS_ERROR);
        installer->writeState = kFailed;
        installer->errorSide = 2;
        return result;
    }
    installer->loadPosition = installer->writePosition = 0;
    installer->loaded = installer->written = 0;
    installer->fileSize = -1;
    installer->errorSide = 0;
    installer->progress.store(0.0f);
    installer->stopRequest.store(0);
    installer->status.store(VYRFS_INSTALLER_STATUS_BUSY);
    trigger();
    return kOk;
}

int32_t vyrFsInstaller_Stop(VyrFsInstallerHn installer) {
    if (installer == nullptr) {
        reportGeneric("E2008091157", kInvalidParameter);
        return kInvalidParameter;
    }
    {
        Locked lock(installer->lock);
        const int32_t status = installer->status.load();
        if (status == VYRFS_INSTALLER_STATUS_COMPLETE || status == VYRFS_INSTALLER_STATUS_STOP) {
            installer->status.store(VYRFS_INSTALLER_STATUS_STOP);
            return kOk;
        }
        installer->stopRequest.store(1);
    }
    trigger();
    return kOk;
}

int32_t vyrFsInstaller_GetStatus(VyrFsInstallerHn installer, VyrFsInstallerStatus* status) {
    if (installer == nullptr || status == nullptr) {
        reportGeneric("E2008091158", kInvalidParameter);
        return kInvalidParameter;
    }
    *status = installer->status.load();
    return kOk;
}

int32_t vyrFsInstaller_GetProgress(VyrFsInstallerHn installer, float* progress) {
    if (installer == nullptr || progress == nullptr) {
        reportGeneric("E2008091159", kInvalidParameter);
        return kInvalidParameter;
    }
    *progress = installer->progress.load();
    return kOk;
}

int32_t vyrFsInstaller_GetErrorSide(VyrFsInstallerHn installer, int32_t* side) {
    if (installer == nullptr || side == nullptr) {
        return kInvalidParameter;
    }
    *side = installer->errorSide;
    return kOk;
}

int32_t vyrFsInstaller_GetNumUsedInstallers(int32_t* used, int32_t* peak, int32_t* capacity) {
    if (g_control == nullptr) {
        reportError("E2008121102:VyrFsInstaller is not initialized.");
        return kError;
    }
    vyrFsHandlePool_GetUsage(g_control->pool, used, peak, capacity);
    return kOk;
}

static int32_t clampPriority(int32_t priority) {
    return (priority >= -2 && priority <= 2) ? priority : 0;
}

int32_t vyrFsInstaller_SetLoaderPriority(VyrFsInstallerHn installer, int32_t priority) {
    if (installer == nullptr) {
        reportGeneric("E2008091650", kInvalidParameter);
        return kInvalidParameter;
    }
    Locked lock(installer->lock);
    return vyrFsLoader_SetPriority(installer->loader, clampPriority(priority));
}

int32_t vyrFsInstaller_SetWriterPriority(VyrFsInstallerHn installer, int32_t priority) {
    if (installer == nullptr) {
        reportGeneric("E2008091651", kInvalidParameter);
        return kInvalidParameter;
    }
    Locked lock(installer->lock);
    return vyrFsWriter_SetPriority(installer->writer, clampPriority(priority));
}

int32_t vyrFsInstaller_ExecuteMain() {
    if (g_control == nullptr) {
        reportError("E2008091250:VyrFsInstaller is not initialized.");
        return kError;
    }
    trigger();
    return kOk;
}

int32_t vyrFsInstaller_IsInitialized() {
    return g_initialized ? 1 : 0;
}
