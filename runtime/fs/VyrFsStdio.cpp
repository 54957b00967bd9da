#include "runtime/fs/VyrFsStdio.h"

#include <atomic>
#include <cstring>
#include <new>

#include "runtime/fs/VyrFsHandlePool.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/fs/VyrFsReport.h"
#include "runtime/fs/VyrFsSync.h"
#include "runtime/fs/VyrFsWriter.h"

using namespace vyrfs;

struct VyrFsStdio {
    VyrFsLoaderHn loader;
    VyrFsWriterHn writer;
    int64_t fileSize;
    unsigned char* readBuffer;
    int32_t readBufferSize;
    int32_t held;
    int32_t readPosition;
    int64_t start;  // file position of the buffer's start, or the write position
    int32_t asyncRead;
    int64_t largestWrite;
};

namespace {

bool g_initialized = false;
VyrFsHandlePool* g_pool = nullptr;
std::atomic<int32_t> g_preload{0};

// Keeps the file system moving while a call waits: the server step without a server thread, a
// wake with one (the library decides which through the loaders' server function).
void keepMoving() {
    vyrFsLoader_ExecuteMain();
}

VyrFsLoaderStatus waitLoader(VyrFsLoaderHn loader) {
    VyrFsLoaderStatus status = VYRFS_LOADER_STATUS_ERROR;
    vyrFsLoader_GetStatus(loader, &status);
    while (status == VYRFS_LOADER_STATUS_LOADING) {
        keepMoving();
        vyrFsLoader_GetStatus(loader, &status);
        if (status == VYRFS_LOADER_STATUS_LOADING) {
            sleepMilliseconds(1);
        }
    }
    return status;
}

VyrFsWriterStatus waitWriter(VyrFsWriterHn writer) {
    VyrFsWriterStatus status = VYRFS_WRITER_STATUS_ERROR;
    vyrFsWriter_GetStatus(writer, &status);
    while (status == VYRFS_WRITER_STATUS_WRITING) {
        keepMoving();
        vyrFsWriter_GetStatus(writer, &status);
        if (status == VYRFS_WRITER_STATUS_WRITING) {
            sleepMilliseconds(1);
        }
    }
    return status;
}

void release(VyrFsStdio* handle) {
    if (handle->loader != nullptr) {
        vyrFsLoader_SetCloseFile(handle->loader, 1);
        vyrFsLoader_Destroy(handle->loader);
    }
    if (handle->writer != nullptr) {
        vyrFsWriter_Destroy(handle->writer);
    }
    handle->~VyrFsStdio();
    vyrFsHandlePool_Free(g_pool, handle);
}

// Loads `size` bytes at `position` into `target` and waits. Bytes loaded, or -1.
int64_t loadAt(VyrFsStdio* handle, int64_t position, int64_t size, void* target) {
    if (size <= 0) {
        return 0;
    }
    if (vyrFsLoader_LoadRange(handle->loader, position, size, target, size) != 0) {
        return -1;
    }
    if (waitLoader(handle->loader) != VYRFS_LOADER_STATUS_COMPLETE) {
        return -1;
    }
    int64_t loaded = 0;
    vyrFsLoader_GetLoadSize(handle->loader, &loaded);
    return loaded;
}

void closeEach(void*, void* element) {
    vyrFsStdio_CloseFile(static_cast<VyrFsStdio*>(element));
}

}  // namespace

int32_t vyrFsStdio_CalculateWorkSize(int32_t count, int32_t* size) {
    if (size == nullptr || count < 0) {
        reportGeneric("E2008090131", kInvalidParameter);
        return kInvalidParameter;
    }
    *size =
        count == 0 ? 0 : vyrFsHandlePool_CalculateWorkSize(static_cast<int32_t>(sizeof(VyrFsStdio)), count);
    return kOk;
}

int32_t vyrFsStdio_Initialize(int32_t count, void* work, int32_t workSize) {
    if (count < 0 || (work == nullptr && workSize != 0)) {
        reportGeneric("E2008090132", kInvalidParameter);
        return kInvalidParameter;
    }
    if (g_initialized) {
        reportError("E2016111827:VyrFsStdio is initialized twice.");
        return kError;
    }
    if (workSize == 0 || count == 0) {
        g_initialized = true;
        return kOk;
    }
    int32_t need = 0;
    vyrFsStdio_CalculateWorkSize(count, &need);
    if (workSize < need) {
        reportGeneric("E2016111824", kMemory);
        return kMemory;
    }
    g_pool = vyrFsHandlePool_Create(static_cast<int32_t>(sizeof(VyrFsStdio)), count, work, workSize);
    if (g_pool == nullptr) {
        return kMemory;
    }
    g_initialized = true;
    return kOk;
}

int32_t vyrFsStdio_Finalize() {
    if (!g_initialized) {
        reportError("E2008071745:VyrFsStdio is finalized before initialization.");
        return kError;
    }
    vyrFsStdio_CloseAll();
    if (g_pool != nullptr) {
        vyrFsHandlePool_Destroy(g_pool);
        g_pool = nullptr;
    }
    g_initialized = false;
    return kOk;
}

void vyrFsStdio_CloseAll() {
    vyrFsHandlePool_ForEach(g_pool, closeEach, nullptr);
}

void vyrFsStdio_GetNumUsedHandles(int32_t* used, int32_t* peak, int32_t* capacity) {
    vyrFsHandlePool_GetUsage(g_pool, used, peak, capacity);
}

void vyrFsStdio_SetPreloadMode(int32_t flag) {
    g_preload.store(flag != 0 ? 1 : 0);
}

VyrFsStdioHn vyrFsStdio_OpenFile(VyrFsBinderHn binder, const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr) {
        reportGeneric("E2009010802", kInvalidParameter);
        return nullptr;
    }
    const bool reading = mode[0] == 'r';
    const bool writing = mode[0] == 'w';
    if (!reading && !writing) {
        return nullptr;
    }
    void* element = vyrFsHandlePool_Allocate(g_pool);
    if (element == nullptr) {
        reportError(
            "E2008090105:Can not allocate Stdio handle. (Increase num_stdio_handles of VyrFsConfig.)");
        return nullptr;
    }
    auto* handle = new (element) VyrFsStdio();
    char dummy = 0;
    bool ok;
    if (reading) {
        ok = vyrFsLoader_CreateInternal(&handle->loader) == 0 &&
             vyrFsLoader_SetCloseFile(handle->loader, 0) == 0 &&
             vyrFsLoader_SetFile(handle->loader, binder, path) == 0 &&
             vyrFsLoader_LoadRange(handle->loader, 0, 0, &dummy, 0) == 0 &&
             waitLoader(handle->loader) == VYRFS_LOADER_STATUS_COMPLETE &&
             vyrFsLoader_GetFileSize(handle->loader, &handle->fileSize) == 0;
        if (ok && g_preload.load() != 0) {
            ok = vyrFsLoader_SetCloseFile(handle->loader, 1) == 0 &&
                 vyrFsLoader_LoadRange(handle->loader, 0, 0, &dummy, 0) == 0 &&
                 waitLoader(handle->loader) == VYRFS_LOADER_STATUS_COMPLETE;
        }
    } else {
        char resolved[VYRFS_BINDER_PATH_LENGTH];
        const char* actual = vyrFsBinder_ResolvePlainPath(binder, path, resolved, sizeof(resolved));
        ok = actual != nullptr && vyrFsWriter_Create(&handle->writer) == 0 &&
             vyrFsWriter_SetCloseFile(handle->writer, 0) == 0 &&
             vyrFsWriter_SetFile(handle->writer, nullptr, actual) == 0 &&
             vyrFsWriter_Write(handle->writer, 0, 0, nullptr, 0) == 0 &&
             waitWriter(handle->writer) == VYRFS_WRITER_STATUS_COMPLETE;
        if (ok) {
            vyrFsWriter_GetFileSize(handle->writer, &handle->fileSize);
        }
    }
    if (!ok) {
        release(handle);
        return nullptr;
    }
    return handle;
}

int32_t vyrFsStdio_CloseFile(VyrFsStdioHn handle) {
    if (handle == nullptr) {
        reportGeneric("E2008090106", kInvalidParameter);
        return kInvalidParameter;
    }
    if (handle->writer != nullptr) {
        // The writer keeps the file open between writes: an empty write with close on closes it.
        vyrFsWriter_SetCloseFile(handle->writer, 1);
        if (vyrFsWriter_Write(handle->writer, handle->start, 0, nullptr, 0) == 0) {
            waitWriter(handle->writer);
        }
    }
    if (handle->loader != nullptr) {
        vyrFsLoader_StopSync(handle->loader);
        waitLoader(handle->loader);
    }
    release(handle);
    return kOk;
}

int64_t vyrFsStdio_GetFileSize(VyrFsStdioHn handle) {
    if (handle == nullptr) {
        reportGeneric("E2008100701", kInvalidParameter);
        return -1;
    }
    return handle->writer != nullptr && handle->largestWrite > handle->fileSize ? handle->largestWrite
                                                                                : handle->fileSize;
}

int64_t vyrFsStdio_ReadFile(VyrFsStdioHn handle, int64_t size, void* buffer, int64_t bufferSize) {
    if (handle == nullptr) {
        reportGeneric("E2008100705", kInvalidParameter);
        return -1;
    }
    if (handle->loader == nullptr || buffer == nullptr || size < 0 || bufferSize < 0) {
        return -1;
    }
    if (size > bufferSize) {
        size = bufferSize;
    }
    auto* out = static_cast<unsigned char*>(buffer);
    if (handle->readBuffer == nullptr) {
        const int64_t loaded = loadAt(handle, handle->start, size, out);
        if (loaded < 0) {
            return -1;
        }
        handle->start += loaded;
        return loaded;
    }
    int64_t available = handle->held - handle->readPosition;
    const int64_t fileLeft = handle->fileSize - (handle->start + handle->readPosition);
    if (available > fileLeft)
        available = fileLeft;
    if (available < 0)
        available = 0;
    int64_t delivered = available < size ? available : size;
    std::memcpy(out, handle->readBuffer + handle->readPosition, static_cast<size_t>(delivered));
    handle->readPosition += static_cast<int32_t>(delivered);
    if (delivered == size) {
        return delivered;
    }
    handle->start += handle->readPosition;
    handle->held = 0;
    handle->readPosition = 0;
    const int64_t rest = size - delivered;
    if (rest < handle->readBufferSize) {
        int64_t fill = handle->fileSize - handle->start;
        if (fill > handle->readBufferSize)
            fill = handle->readBufferSize;
        const int64_t loaded = loadAt(handle, handle->start, fill, handle->readBuffer);
        if (loaded < 0) {
            return delivered > 0 ? delivered : -1;
        }
        handle->held = static_cast<int32_t>(loaded);
        const int64_t take = rest < loaded ? rest : loaded;
        std::memcpy(out + delivered, handle->readBuffer, static_cast<size_t>(take));
        handle->readPosition = static_cast<int32_t>(take);
        return delivered + take;
    }
    const int64_t loaded = loadAt(handle, handle->start, rest, out + delivered);
    if (loaded < 0) {
        return delivered > 0 ? delivered : -1;
    }
    handle->start += loaded;
    return delivered + loaded;
}

int32_t vyrFsStdio_StartRead(VyrFsStdioHn handle, int64_t size, void* buffer, int64_t bufferSize) {
    if (handle == nullptr) {
        reportGeneric("E2008100706", kInvalidParameter);
        return kInvalidParameter;
    }
    if (handle->loader == nullptr || handle->readBuffer != nullptr || handle->asyncRead != 0) {
        return kError;
    }
    if (vyrFsLoader_LoadRange(handle->loader, handle->start, size, buffer, bufferSize) != 0) {
        return kError;
    }
    handle->asyncRead = 1;
    return kOk;
}

int32_t vyrFsStdio_GetReadStatus(VyrFsStdioHn handle, int32_t* status, int64_t* size) {
    if (handle == nullptr || status == nullptr || size == nullptr) {
        reportGeneric("E2008100707", kInvalidParameter);
        return kInvalidParameter;
    }
    if (handle->asyncRead == 0) {
        *status = VYRFS_LOADER_STATUS_ERROR;
        *size = -1;
        return kOk;
    }
    VyrFsLoaderStatus loaderStatus = VYRFS_LOADER_STATUS_ERROR;
    vyrFsLoader_GetStatus(handle->loader, &loaderStatus);
    *status = loaderStatus;
    *size = -1;
    if (loaderStatus == VYRFS_LOADER_STATUS_COMPLETE) {
        vyrFsLoader_GetLoadSize(handle->loader, size);
        handle->start += *size;
        handle->asyncRead = 0;
    } else if (loaderStatus != VYRFS_LOADER_STATUS_LOADING) {
        handle->asyncRead = 0;
    }
    return kOk;
}

int32_t vyrFsStdio_SeekFile(VyrFsStdioHn handle, int64_t offset, int32_t origin) {
    if (handle == nullptr) {
        reportGeneric("E2008100703", kInvalidParameter);
        return kError;
    }
    int64_t target = offset;
    if (origin == 1) {
        target += handle->start + handle->readPosition;
    } else if (origin == 2) {
        target += vyrFsStdio_GetFileSize(handle);
    } else if (origin != 0) {
        return kError;
    }
    if (target < 0) {
        target = 0;
    }
    if (handle->readBuffer != nullptr && target >= handle->start && target < handle->start + handle->held) {
        handle->readPosition = static_cast<int32_t>(target - handle->start);
        return kOk;
    }
    handle->held = 0;
    handle->readPosition = 0;
    handle->start = target;
    return kOk;
}

int64_t vyrFsStdio_TellFile(VyrFsStdioHn handle) {
    if (handle == nullptr) {
        reportGeneric("E2008100702", kInvalidParameter);
        return -1;
    }
    return handle->start + handle->readPosition;
}

int32_t vyrFsStdio_SetReadBuffer(VyrFsStdioHn handle, void* buffer, int32_t size) {
    if (handle == nullptr) {
        reportGeneric("E2008100704", kInvalidParameter);
        return kInvalidParameter;
    }
    handle->start += handle->readPosition;
    handle->readPosition = 0;
    handle->held = 0;
    if (buffer == nullptr || size <= 0) {
        handle->readBuffer = nullptr;
        handle->readBufferSize = 0;
    } else {
        handle->readBuffer = static_cast<unsigned char*>(buffer);
        handle->readBufferSize = size;
    }
    return kOk;
}

int32_t vyrFsStdio_SetPriority(VyrFsStdioHn handle, int32_t priority) {
    if (handle == nullptr) {
        reportGeneric("E2008111701", kInvalidParameter);
        return kInvalidParameter;
    }
    if (handle->loader != nullptr) {
        return vyrFsLoader_SetPriority(handle->loader, priority);
    }
    return vyrFsWriter_SetPriority(handle->writer, priority);
}

int64_t vyrFsStdio_WriteFile(VyrFsStdioHn handle, int64_t size, const void* buffer, int64_t bufferSize) {
    if (handle == nullptr) {
        reportGeneric("E2008110401", kInvalidParameter);
        return -1;
    }
    if (handle->writer == nullptr) {
        return -1;
    }
    if (vyrFsWriter_Write(handle->writer, handle->start, size, buffer, bufferSize) != 0) {
        return -1;
    }
    if (waitWriter(handle->writer) != VYRFS_WRITER_STATUS_COMPLETE) {
        vyrFsWriter_Stop(handle->writer);
        waitWriter(handle->writer);
        return -1;
    }
    int64_t written = 0;
    vyrFsWriter_GetWriteSize(handle->writer, &written);
    handle->start += written;
    if (handle->start > handle->largestWrite) {
        handle->largestWrite = handle->start;
    }
    return written;
}

int32_t vyrFsStdio_RemoveFile(VyrFsBinderHn binder, const char* path, int32_t* result) {
    if (path == nullptr) {
        reportGeneric("E2016021922", kInvalidParameter);
        return kInvalidParameter;
    }
    char resolved[VYRFS_BINDER_PATH_LENGTH];
    const char* actual = vyrFsBinder_ResolvePlainPath(binder, path, resolved, sizeof(resolved));
    VyrFsWriterHn writer = nullptr;
    int32_t outcome = 2;
    if (actual != nullptr && vyrFsWriter_Create(&writer) == 0) {
        vyrFsWriter_SetDeleteMode(writer, 1);
        if (vyrFsWriter_WriteFile(writer, nullptr, actual, 0, 0, nullptr, 0) == 0 &&
            waitWriter(writer) == VYRFS_WRITER_STATUS_COMPLETE) {
            outcome = 1;
        }
        vyrFsWriter_Destroy(writer);
    }
    if (result != nullptr) {
        *result = outcome;
    }
    return outcome == 1 ? kOk : kError;
}

int32_t vyrFsStdio_IsInitialized() {
    return g_initialized ? 1 : 0;
}
