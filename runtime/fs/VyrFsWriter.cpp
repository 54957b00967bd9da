#include "runtime/fs/VyrFsWriter.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <new>

#include "runtime/fs/VyrFsDevice.h"
#include "runtime/fs/VyrFsHandlePool.h"
#include "runtime/fs/VyrFsPath.h"
#include "runtime/fs/VyrFsReadDevice.h"
#include "runtime/fs/VyrFsReport.h"
#include "runtime/fs/VyrFsSync.h"

using namespace vyrfs;

namespace {

enum : int32_t {
    kCoreIdle = 0,
    kCoreOpen = 1,
    kCoreWrite = 2,
    kCoreWritten = 3,
    kCoreClose = 4,
    kCoreRename = 5,
    kCoreComplete = 6,
    kCoreError = 7,
};

struct WriterCore {
    const VyrFsIoInterface* io;
    VyrFsIoFileHn file;
    int32_t state;
    const char* path;
    const char* renameTarget;
    int64_t position;
    int64_t size;
    const void* buffer;
    int64_t bufferSize;
    int64_t writeUnit;
    int64_t written;
    int64_t reported;
    int64_t inFlightSize;
    int32_t inFlight;
    int32_t error;
    int32_t stopRequest;
    int32_t requireExisting;
    int32_t deleteMode;
    int32_t flush;
    int32_t close;
};

}  // namespace

struct VyrFsWriter {
    char* pathBuffer;
    int32_t pathLength;
    VyrFsRequest request;
    WriterCore core;
    VyrFsDevice* device;
    std::atomic<int32_t> status;
    int32_t deviceId;
    const VyrFsIoInterface* io;
    int32_t priority;
    std::atomic<int32_t> apiLock;
    std::atomic<int32_t> stepLock;
    int32_t requireExisting;
    int32_t deleteMode;
    int32_t flush;
    int32_t closeFile;
    std::atomic<int32_t> stopFlag;
    const char* renameTarget;
    VyrFsWriterWriteEndCbFunc writeEnd;
    void* writeEndUser;
    VyrFsWriterWriteEndCbFunc writeEndThisWrite;
    void* writeEndUserThisWrite;
    VyrFsIoFileHn file;
};
// Each writer takes at least 280 bytes of its work memory, the figure the work sizes are reckoned with;
// this layout keeps 64-bit sizes and atomics, so it takes more where it needs more.
constexpr int32_t kWriterObjectSize =
    static_cast<int32_t>((sizeof(VyrFsWriter) > 280 ? sizeof(VyrFsWriter) : 280) + 7) & ~7;

namespace {

bool g_initialized = false;
VyrFsHandlePool* g_pool = nullptr;
int32_t g_pathLength = 256;

int32_t roundUp8(int32_t v) {
    return (v + 7) & ~7;
}

class ApiLock {
public:
    explicit ApiLock(VyrFsWriter* writer) : writer_(writer), held_(writer->apiLock.exchange(1) == 0) {}
    ~ApiLock() {
        if (held_)
            writer_->apiLock.store(0);
    }
    bool held() const { return held_; }

private:
    VyrFsWriter* writer_;
    bool held_;
};

int32_t threadUnsafe(const char* code) {
    reportGeneric(code, kThreadUnsafe);
    return kThreadUnsafe;
}

void applyStop(WriterCore* core) {
    switch (core->state) {
        case kCoreOpen:
        case kCoreRename:
        case kCoreError:
            core->state = kCoreIdle;
            break;
        case kCoreComplete:
            core->state = kCoreIdle;
            core->reported = 0;
            break;
        case kCoreWritten:
            core->state = kCoreClose;
            break;
        case kCoreWrite:
            if (core->inFlight == 0) {
                core->state = kCoreClose;
            }
            break;
        default:
            break;
    }
}

void writeStep(WriterCore* core) {
    if (core->inFlight == 0) {
        if (core->stopRequest != 0) {
            return;
        }
        int64_t size = core->size - core->written;
        if (size > core->writeUnit)
            size = core->writeUnit;
        if (size <= 0) {
            core->state = kCoreWritten;
            return;
        }
        const int32_t result =
            core->io->Write == nullptr
                ? -1
                : core->io->Write(core->file, core->position + core->written, size,
                                  static_cast<const unsigned char*>(core->buffer) + core->written,
                                  core->bufferSize - core->written);
        if (result != 0) {
            core->error = 1;
            core->state = kCoreClose;
            return;
        }
        core->inFlight = 1;
        core->inFlightSize = size;
    }
    int32_t done = 1;
    if (core->io->IsWriteComplete != nullptr && core->io->IsWriteComplete(core->file, &done) != 0) {
        core->error = 1;
        core->inFlight = 0;
        core->state = kCoreClose;
        return;
    }
    if (done == 0) {
        return;
    }
    core->inFlight = 0;
    int64_t bytes = -1;
    if (core->io->GetWriteSize == nullptr || core->io->GetWriteSize(core->file, &bytes) != 0 || bytes < 0) {
        core->error = 1;
        core->state = kCoreClose;
        return;
    }
    core->written += bytes;
    if (core->written >= core->size || core->written >= core->bufferSize) {
        core->state = kCoreWritten;
    } else if (bytes == 0) {
        // A write that moves nothing would repeat forever.
        core->error = 1;
        core->state = kCoreClose;
    }
}

void coreStep(WriterCore* core) {
    if (core->stopRequest != 0) {
        applyStop(core);
    }
    if (core->state == kCoreOpen) {
        if (core->file != nullptr) {
            core->state = kCoreWrite;
        } else {
            int32_t exists = 1;
            if (core->requireExisting != 0 &&
                (vyrFsIo_CallExists(core->io, core->path, &exists) != 0 || exists == 0)) {
                core->state = kCoreError;
            } else if (core->deleteMode != 0) {
                const int32_t result = core->io->Remove == nullptr ? -1 : core->io->Remove(core->path);
                if (result == -2) {
                    sleepMilliseconds(10);
                } else {
                    core->state = result == 0 ? kCoreComplete : kCoreError;
                }
            } else {
                VyrFsIoFileHn file = nullptr;
                const int32_t result = vyrFsIo_CallOpen(core->io, core->path, VYRFSIO_OPEN_ALWAYS_WRITER,
                                                        VYRFSIO_ACCESS_WRITE, &file);
                if (result == -2) {
                    sleepMilliseconds(10);
                } else if (result != 0 || file == nullptr) {
                    core->state = kCoreError;
                } else {
                    core->file = file;
                    core->state = kCoreWrite;
                }
            }
        }
    }
    if (core->state == kCoreWrite) {
        writeStep(core);
    }
    if (core->state == kCoreWritten) {
        if (core->flush != 0) {
            if (core->io->Flush == nullptr || core->io->Flush(core->file) != 0) {
                core->error = 1;
            }
            core->state = kCoreClose;
        } else {
            core->state = kCoreClose;
        }
    }
    if (core->state == kCoreClose) {
        int32_t closeFailed = 0;
        if (core->close != 0 && core->file != nullptr) {
            closeFailed = vyrFsIo_CallClose(core->io, core->file) != 0 ? 1 : 0;
            core->file = nullptr;
        }
        core->state = (core->error != 0 || closeFailed != 0) ? kCoreError : kCoreRename;
    }
    if (core->state == kCoreRename) {
        int32_t failed = core->error;
        if (failed == 0 && core->close != 0 && core->renameTarget != nullptr &&
            core->renameTarget[0] != '\0') {
            int32_t exists = 0;
            if (vyrFsIo_CallExists(core->io, core->renameTarget, &exists) == 0 && exists != 0) {
                if (core->io->Remove == nullptr || core->io->Remove(core->renameTarget) != 0) {
                    failed = 1;
                }
            }
            if (failed == 0 &&
                (core->io->Rename == nullptr || core->io->Rename(core->path, core->renameTarget) != 0)) {
                failed = 1;
            }
        }
        if (failed != 0) {
            core->state = kCoreError;
        } else {
            core->reported = core->written;
            core->state = kCoreComplete;
        }
    }
    if (core->stopRequest != 0) {
        applyStop(core);
    }
}

int32_t requestStep(void* argument) {
    auto* writer = static_cast<VyrFsWriter*>(argument);
    if (writer->status.load() != VYRFS_WRITER_STATUS_WRITING) {
        return VYRFS_STEP_DONE;
    }
    if (writer->stepLock.exchange(1) != 0) {
        return VYRFS_STEP_AGAIN;
    }
    coreStep(&writer->core);
    int32_t status = VYRFS_WRITER_STATUS_WRITING;
    int32_t result = VYRFS_STEP_AGAIN;
    int32_t state = writer->core.state;
    if (state < kCoreIdle || state > kCoreError) {
        reportError("E2008090317:Invalid writer status.");
        state = kCoreError;
    }
    switch (state) {
        case kCoreIdle:
            status = VYRFS_WRITER_STATUS_STOP;
            writer->file = writer->core.file;
            result = VYRFS_STEP_DONE;
            break;
        case kCoreWrite:
            result = writer->core.inFlight != 0 ? VYRFS_STEP_KEEP : VYRFS_STEP_AGAIN;
            break;
        case kCoreComplete:
            status = VYRFS_WRITER_STATUS_COMPLETE;
            writer->file = writer->core.file;
            result = VYRFS_STEP_DONE;
            break;
        case kCoreError:
            status = VYRFS_WRITER_STATUS_ERROR;
            writer->file = writer->core.file;
            result = VYRFS_STEP_DONE;
            break;
        default:
            break;
    }
    VyrFsWriterWriteEndCbFunc callback = writer->writeEndThisWrite;
    void* user = writer->writeEndUserThisWrite;
    writer->status.store(status);
    if (status != VYRFS_WRITER_STATUS_WRITING) {
        if (status == VYRFS_WRITER_STATUS_ERROR) {
            reportWarning("W2018102997:Failed to write '%s'.", textArg(writer->pathBuffer));
        }
        if (callback != nullptr) {
            callback(user, writer);
        }
    }
    writer->stepLock.store(0);
    return result;
}

int32_t startWriteLocked(VyrFsWriter* writer, int64_t offset, int64_t size, const void* buffer,
                         int64_t bufferSize) {
    writer->writeEndThisWrite = writer->writeEnd;
    writer->writeEndUserThisWrite = writer->writeEndUser;
    if (writer->status.load() == VYRFS_WRITER_STATUS_WRITING) {
        reportError("E2008090314:Write function has been called though previous request remains.");
        return kError;
    }
    if (offset < 0 || size < 0 || bufferSize < 0) {
        reportGeneric("E2008090315", kInvalidParameter);
        return kError;
    }
    writer->status.store(VYRFS_WRITER_STATUS_STOP);
    writer->stopFlag.store(0);
    int32_t deviceId = -1;
    const VyrFsIoInterface* io = nullptr;
    if (vyrFsIo_SelectIo(writer->pathBuffer, &deviceId, &io) != 0) {
        reportError("E2012061401:Faild to select write I/O.");
        writer->status.store(VYRFS_WRITER_STATUS_ERROR);
        return kError;
    }
    if (deviceId < 0 || deviceId >= VYRFS_MAX_READ_DEVICES) {
        reportError("E2008090316:Can not identify device. (File path might be incorrect.)");
        writer->status.store(VYRFS_WRITER_STATUS_ERROR);
        return kError;
    }
    writer->deviceId = deviceId;
    writer->io = io;
    writer->device = vyrFsReadDevice_GetDevice(deviceId);
    if (writer->device == nullptr) {
        writer->status.store(VYRFS_WRITER_STATUS_ERROR);
        return kError;
    }
    WriterCore* core = &writer->core;
    if (core->state != kCoreIdle && core->state != kCoreComplete && core->state != kCoreError) {
        reportError("E2008090102:Write function has been called though previous I/O requests remain.");
        return kError;
    }
    if (bufferSize < size) {
        reportError("E2008090103:Buffer size is smaller than write size.");
        return kError;
    }
    core->io = io;
    core->file = writer->file;
    core->deleteMode = writer->deleteMode;
    core->flush = writer->flush;
    core->close = writer->closeFile;
    core->path = writer->pathBuffer;
    core->renameTarget = writer->renameTarget;
    core->requireExisting = writer->requireExisting;
    core->position = offset;
    core->size = size;
    core->buffer = buffer;
    core->bufferSize = bufferSize;
    core->written = 0;
    core->reported = 0;
    core->error = 0;
    core->inFlight = 0;
    core->stopRequest = 0;
    core->state = kCoreOpen;
    writer->request.priority = writer->priority;
    writer->status.store(VYRFS_WRITER_STATUS_WRITING);
    return kOk;
}

int32_t setFileLocked(VyrFsWriter* writer, const char* path) {
    if (writer->status.load() == VYRFS_WRITER_STATUS_WRITING) {
        reportError("E2008071784:Can not execute this function while writing.");
        return kError;
    }
    // A file kept open for the previous path is closed before the path changes.
    if (writer->file != nullptr && writer->io != nullptr) {
        vyrFsIo_CallClose(writer->io, writer->file);
    }
    writer->file = nullptr;
    writer->core.file = nullptr;
    writer->io = nullptr;
    writer->deviceId = -1;
    if (vyrFsPath_Copy(writer->pathBuffer, static_cast<size_t>(writer->pathLength), path) == nullptr) {
        writer->pathBuffer[0] = '\0';
        reportError("E2008092452:Can not store path. (Increase max_path of VyrFsConfig.)");
        writer->status.store(VYRFS_WRITER_STATUS_ERROR);
        return kError;
    }
    writer->status.store(VYRFS_WRITER_STATUS_STOP);
    writer->stopFlag.store(0);
    return kOk;
}

void dispatch(VyrFsWriter* writer, int32_t result) {
    if (writer->status.load() == VYRFS_WRITER_STATUS_WRITING) {
        vyrFsDevice_AddRequest(writer->device, &writer->request);
        return;
    }
    if (result != kOk) {
        if (writer->status.load() == VYRFS_WRITER_STATUS_ERROR) {
            reportWarning("W2018102996:Failed to write '%s'.", textArg(writer->pathBuffer));
        }
        if (writer->writeEndThisWrite != nullptr) {
            writer->writeEndThisWrite(writer->writeEndUserThisWrite, writer);
        }
    }
}

void destroyEach(void*, void* element) {
    vyrFsWriter_Destroy(static_cast<VyrFsWriter*>(element));
}

}  // namespace

int32_t vyrFsWriter_CalculateWorkSize(int32_t count, int32_t pathLength, int32_t* size) {
    if (size == nullptr || count < 0 || pathLength < 0) {
        reportGeneric("E2008090301", kInvalidParameter);
        return kInvalidParameter;
    }
    *size =
        count == 0 ? 0 : vyrFsHandlePool_CalculateWorkSize(roundUp8(pathLength) + kWriterObjectSize, count);
    return kOk;
}

int32_t vyrFsWriter_Initialize(int32_t count, int32_t pathLength, void* work, int32_t workSize) {
    if (count < 0 || pathLength < 0 || workSize < 0 || (work == nullptr && workSize > 0)) {
        reportGeneric("E2008090302", kInvalidParameter);
        return kInvalidParameter;
    }
    if (g_initialized) {
        reportError("E2008090303:VyrFsWriter is initialized twice.");
        return kError;
    }
    g_initialized = true;
    g_pathLength = pathLength > 0 ? pathLength : 1;
    if (workSize == 0 || count == 0) {
        return kOk;
    }
    int32_t need = 0;
    vyrFsWriter_CalculateWorkSize(count, g_pathLength, &need);
    if (workSize < need) {
        reportGeneric("E2008090304", kMemory);
        vyrFsWriter_Finalize();
        return kError;
    }
    g_pool = vyrFsHandlePool_Create(roundUp8(g_pathLength) + kWriterObjectSize, count, work, workSize);
    if (g_pool == nullptr) {
        vyrFsWriter_Finalize();
        return kError;
    }
    return kOk;
}

int32_t vyrFsWriter_Finalize() {
    if (!g_initialized) {
        reportError("E2008090305:VyrFsWriter is finalized before initialization.");
        return kError;
    }
    if (g_pool != nullptr) {
        vyrFsHandlePool_Destroy(g_pool);
        g_pool = nullptr;
    }
    g_initialized = false;
    return kOk;
}

int32_t vyrFsWriter_IsInitialized() {
    return g_initialized ? 1 : 0;
}

void vyrFsWriter_GetNumUsedWriters(int32_t* used, int32_t* peak, int32_t* capacity) {
    vyrFsHandlePool_GetUsage(g_pool, used, peak, capacity);
}

int32_t vyrFsWriter_Create(VyrFsWriterHn* writer) {
    if (writer == nullptr) {
        reportGeneric("E2008090306", kInvalidParameter);
        return kInvalidParameter;
    }
    *writer = nullptr;
    if (!g_initialized) {
        reportError("E2008102821:vyrFsWriter_Create has been called before the library initialization.");
        return kError;
    }
    void* element = vyrFsHandlePool_Allocate(g_pool);
    if (element == nullptr) {
        reportError("E2008090307:Can not allocate writer handle. (Increase num_installers of VyrFsConfig.)");
        return kError;
    }
    auto* created = new (element) VyrFsWriter();
    created->pathBuffer = static_cast<char*>(element) + kWriterObjectSize;
    created->pathLength = g_pathLength;
    created->pathBuffer[0] = '\0';
    created->deviceId = -1;
    created->closeFile = 1;
    created->core.writeUnit = VYRFS_DEFAULT_WRITE_UNIT;
    vyrFsRequest_Initialize(&created->request, 0, requestStep, created);
    *writer = created;
    return kOk;
}

int32_t vyrFsWriter_Destroy(VyrFsWriterHn writer) {
    if (writer == nullptr) {
        reportGeneric("E2008090309", kInvalidParameter);
        return kInvalidParameter;
    }
    while (writer->status.load() == VYRFS_WRITER_STATUS_WRITING) {
        vyrFsWriter_Stop(writer);
        vyrFsWriter_ExecuteMain();
        sleepMilliseconds(10);
    }
    while (writer->stepLock.load() != 0) {
        sleepMilliseconds(10);
    }
    if (writer->core.file != nullptr || writer->file != nullptr) {
        // Whatever the close flag says, a destroyed writer leaves no file open behind it.
        VyrFsIoFileHn file = writer->core.file != nullptr ? writer->core.file : writer->file;
        vyrFsIo_CallClose(writer->core.io != nullptr ? writer->core.io : writer->io, file);
        writer->core.file = nullptr;
        writer->file = nullptr;
    }
    if (writer->core.state >= kCoreOpen && writer->core.state <= kCoreRename) {
        reportWarning("W2008090201:VyrFsWriterCore is destroyed though it is still used.");
        while (writer->core.state != kCoreIdle) {
            writer->core.stopRequest = 1;
            coreStep(&writer->core);
        }
    }
    writer->~VyrFsWriter();
    vyrFsHandlePool_Free(g_pool, writer);
    return kOk;
}

void vyrFsWriter_DestroyAll() {
    vyrFsHandlePool_ForEach(g_pool, destroyEach, nullptr);
}

int32_t vyrFsWriter_SetFile(VyrFsWriterHn writer, void*, const char* path) {
    if (writer == nullptr || path == nullptr) {
        reportGeneric("E2009012911", kInvalidParameter);
        return kInvalidParameter;
    }
    ApiLock lock(writer);
    if (!lock.held()) {
        return threadUnsafe("E2008071737");
    }
    return setFileLocked(writer, path);
}

int32_t vyrFsWriter_Write(VyrFsWriterHn writer, int64_t offset, int64_t size, const void* buffer,
                          int64_t bufferSize) {
    if (writer == nullptr) {
        reportGeneric("E2009012914", kInvalidParameter);
        return kInvalidParameter;
    }
    int32_t result;
    {
        ApiLock lock(writer);
        if (!lock.held()) {
            return threadUnsafe("E2008071738");
        }
        result = startWriteLocked(writer, offset, size, buffer, bufferSize);
    }
    dispatch(writer, result);
    return result;
}

int32_t vyrFsWriter_WriteFile(VyrFsWriterHn writer, void* ignored, const char* path, int64_t offset,
                              int64_t size, const void* buffer, int64_t bufferSize) {
    if (writer == nullptr || path == nullptr) {
        reportGeneric("E2009040623", kInvalidParameter);
        return kInvalidParameter;
    }
    const int32_t set = vyrFsWriter_SetFile(writer, ignored, path);
    if (set != kOk) {
        return set;
    }
    return vyrFsWriter_Write(writer, offset, size, buffer, bufferSize);
}

int32_t vyrFsWriter_Stop(VyrFsWriterHn writer) {
    if (writer == nullptr) {
        reportGeneric("E2008090318", kInvalidParameter);
        return kInvalidParameter;
    }
    ApiLock lock(writer);
    if (!lock.held()) {
        return threadUnsafe("E2008090319");
    }
    if (writer->status.load() == VYRFS_WRITER_STATUS_WRITING) {
        writer->core.stopRequest = 1;
        writer->stopFlag.store(1);
        vyrFsDevice_SetRequestPriority(writer->device, nullptr, &writer->request, INT32_MAX);
    } else {
        writer->stopFlag.store(1);
        writer->status.store(VYRFS_WRITER_STATUS_STOP);
    }
    return kOk;
}

int32_t vyrFsWriter_WaitForEnd(VyrFsWriterHn writer, VyrFsWriterStatus* status) {
    if (writer == nullptr) {
        reportGeneric("E2008090320", kInvalidParameter);
        return kInvalidParameter;
    }
    while (writer->status.load() == VYRFS_WRITER_STATUS_WRITING) {
        vyrFsWriter_ExecuteMain();
        sleepMilliseconds(1);
    }
    return vyrFsWriter_GetStatus(writer, status);
}

#define VYRFS_WRITER_FLAG_SETTER(name, field, code)    \
    int32_t name(VyrFsWriterHn writer, int32_t flag) { \
        if (writer == nullptr) {                       \
            reportGeneric(code, kInvalidParameter);    \
            return kInvalidParameter;                  \
        }                                              \
        writer->field = flag != 0 ? 1 : 0;             \
        return kOk;                                    \
    }
VYRFS_WRITER_FLAG_SETTER(vyrFsWriter_SetRequireExisting, requireExisting, "E2008090323")
VYRFS_WRITER_FLAG_SETTER(vyrFsWriter_SetDeleteMode, deleteMode, "E2011030902")
VYRFS_WRITER_FLAG_SETTER(vyrFsWriter_SetFlush, flush, "E2008090350")
VYRFS_WRITER_FLAG_SETTER(vyrFsWriter_SetCloseFile, closeFile, "E2008090322")
#undef VYRFS_WRITER_FLAG_SETTER

int32_t vyrFsWriter_SetPriority(VyrFsWriterHn writer, int32_t priority) {
    if (writer == nullptr) {
        reportGeneric("E2008090325", kInvalidParameter);
        return kInvalidParameter;
    }
    writer->priority = priority;
    if (writer->stopFlag.load() == 0) {
        vyrFsDevice_SetRequestPriority(writer->device, nullptr, &writer->request, priority);
    }
    return kOk;
}

int32_t vyrFsWriter_SetRenameTarget(VyrFsWriterHn writer, char* target, int32_t length) {
    if (writer == nullptr) {
        reportGeneric("E2012062801", kInvalidParameter);
        return kInvalidParameter;
    }
    if (target == nullptr) {
        writer->renameTarget = nullptr;
        return kOk;
    }
    if (length <= 0 || vyrFsPath_Copy(target, static_cast<size_t>(length), target) == nullptr) {
        reportGeneric("E2012062801", kInvalidParameter);
        return kInvalidParameter;
    }
    writer->renameTarget = target;
    return kOk;
}

int32_t vyrFsWriter_SetWriteEndCallback(VyrFsWriterHn writer, VyrFsWriterWriteEndCbFunc callback,
                                        void* user) {
    if (writer == nullptr) {
        reportGeneric("E2008090310", kInvalidParameter);
        return kInvalidParameter;
    }
    writer->writeEnd = callback;
    writer->writeEndUser = user;
    return kOk;
}

int32_t vyrFsWriter_SetWriteUnitSize(VyrFsWriterHn writer, int64_t size) {
    if (writer == nullptr || size <= 0) {
        reportGeneric("E2008090326", kInvalidParameter);
        return kInvalidParameter;
    }
    writer->core.writeUnit = size;
    return kOk;
}

int32_t vyrFsWriter_GetStatus(VyrFsWriterHn writer, VyrFsWriterStatus* status) {
    if (writer == nullptr || status == nullptr) {
        if (status != nullptr) {
            *status = VYRFS_WRITER_STATUS_ERROR;
        }
        reportGeneric("E2008090320", kInvalidParameter);
        return kInvalidParameter;
    }
    int32_t value = writer->status.load();
    if ((value == VYRFS_WRITER_STATUS_COMPLETE || value == VYRFS_WRITER_STATUS_ERROR) &&
        writer->stopFlag.load() != 0) {
        value = VYRFS_WRITER_STATUS_STOP;
    }
    *status = value;
    return kOk;
}

int32_t vyrFsWriter_GetWriteSize(VyrFsWriterHn writer, int64_t* size) {
    if (writer == nullptr || size == nullptr) {
        reportGeneric("E2008090321", kInvalidParameter);
        return kInvalidParameter;
    }
    *size = writer->status.load() == VYRFS_WRITER_STATUS_STOP ? 0 : writer->core.reported;
    return kOk;
}

int32_t vyrFsWriter_GetFileSize(VyrFsWriterHn writer, int64_t* size) {
    if (writer == nullptr || size == nullptr) {
        reportGeneric("E2009012924", kInvalidParameter);
        return kInvalidParameter;
    }
    ApiLock lock(writer);
    if (!lock.held()) {
        return threadUnsafe("E2008012925");
    }
    VyrFsIoFileHn file = writer->core.file != nullptr ? writer->core.file : writer->file;
    if (file == nullptr || vyrFsIo_CallGetFileSize(writer->io, file, size) != 0) {
        *size = -1;
        return kError;
    }
    return kOk;
}

int32_t vyrFsWriter_GetFileHandle(VyrFsWriterHn writer, VyrFsIoFileHn* file) {
    if (writer == nullptr || file == nullptr) {
        reportGeneric("E2008090324", kInvalidParameter);
        return kInvalidParameter;
    }
    *file = writer->core.file != nullptr ? writer->core.file : writer->file;
    return kOk;
}

void vyrFsWriter_ExecuteMain() {
    vyrFsReadDevice_ExecuteAll();
}

int32_t vyrFsWriter_CheckHandle(VyrFsWriterHn writer) {
    if (writer == nullptr) {
        reportGeneric("E2009012913", kInvalidParameter);
        return kInvalidParameter;
    }
    return kOk;
}
