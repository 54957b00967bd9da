#include "runtime/fs/VyrFsIo.h"

#include <atomic>
#include <climits>
#include <cstring>

#include "runtime/fs/VyrFsHandlePool.h"
#include "runtime/fs/VyrFsReadDevice.h"
#include "runtime/fs/VyrFsReport.h"

using namespace vyrfs;

namespace {

bool g_initialized = false;
VyrFsHandlePool* g_pool = nullptr;
std::atomic<VyrFsSelectIoCbFunc> g_selector{nullptr};

constexpr char kMemoryPrefix[] = "VYRFSMEM:";
constexpr size_t kMemoryPrefixLength = 9;

}  // namespace

int32_t vyrFsIo_CalculateWorkSize(int32_t count) {
    if (count <= 0) {
        return 0;
    }
    return vyrFsHandlePool_CalculateWorkSize(VYRFSIO_POOL_ELEMENT_SIZE, count);
}

int32_t vyrFsIo_Initialize(int32_t count, void* work, int32_t workSize) {
    if (g_initialized) {
        reportError("E2008070901:VyrFsIo is initialized twice.");
        return kError;
    }
    g_initialized = true;
    if (work == nullptr || workSize == 0 || count <= 0) {
        return kOk;
    }
    if (workSize < vyrFsIo_CalculateWorkSize(count)) {
        reportGeneric("E2008070903", kMemory);
        vyrFsIo_Finalize();
        return kMemory;
    }
    std::memset(work, 0, static_cast<size_t>(workSize));
    g_pool = vyrFsHandlePool_Create(VYRFSIO_POOL_ELEMENT_SIZE, count, work, workSize);
    if (g_pool == nullptr) {
        reportError("E2012051501:Failed to initialize native file I/O.");
        vyrFsIo_Finalize();
        return kError;
    }
    return kOk;
}

int32_t vyrFsIo_Finalize() {
    if (!g_initialized) {
        reportError("E2008070902:VyrFsIo is finalized before initialization.");
        return kError;
    }
    if (g_pool != nullptr) {
        vyrFsHandlePool_Destroy(g_pool);
        g_pool = nullptr;
    }
    g_initialized = false;
    return kOk;
}

bool vyrFsIo_IsInitialized() {
    return g_initialized;
}

VyrFsIoFileHn vyrFsIo_AllocateFileHandle() {
    if (g_pool == nullptr) {
        return nullptr;
    }
    return static_cast<VyrFsIoFileHn>(vyrFsHandlePool_Allocate(g_pool));
}

void vyrFsIo_FreeFileHandle(VyrFsIoFileHn handle) {
    if (g_pool != nullptr && handle != nullptr && vyrFsHandlePool_Owns(g_pool, handle)) {
        vyrFsHandlePool_Free(g_pool, handle);
    }
}

void vyrFsIo_GetFileHandleUsage(int32_t* used, int32_t* peak, int32_t* capacity) {
    if (g_pool == nullptr) {
        if (used != nullptr)
            *used = 0;
        if (peak != nullptr)
            *peak = 0;
        if (capacity != nullptr)
            *capacity = 0;
        return;
    }
    vyrFsHandlePool_GetUsage(g_pool, used, peak, capacity);
}

void vyrFsIo_SetSelectIoCallback(VyrFsSelectIoCbFunc selector) {
    g_selector.store(selector);
}
VyrFsSelectIoCbFunc vyrFsIo_GetSelectIoCallback() {
    return g_selector.load();
}

int32_t vyrFsIo_SelectIo(const char* path, int32_t* deviceId, const VyrFsIoInterface** io) {
    if (path == nullptr || deviceId == nullptr || io == nullptr) {
        reportGeneric("E2012021701", kInvalidParameter);
        return kInvalidParameter;
    }
    *deviceId = -1;
    *io = nullptr;
    VyrFsSelectIoCbFunc selector = g_selector.load();
    if (selector != nullptr && std::strncmp(path, kMemoryPrefix, kMemoryPrefixLength) != 0) {
        const int32_t result = selector(path, deviceId, io);
        if (result != 0) {
            return result;
        }
    } else {
        if (std::strlen(path) > static_cast<size_t>(INT32_MAX)) {
            reportGeneric("E2012021701", kInvalidParameter);
            return kInvalidParameter;
        }
        if (vyrFsReadDevice_SelectByPath(path, deviceId, io) == 0) {
            reportGeneric("E2012021751", kInvalidParameter);
            return kError;
        }
    }
    if (*deviceId == -1) {
        reportError("E2008091601:Invalid device ID. (path = %s)", textArg(path));
        return kError;
    }
    if (*io == nullptr) {
        *deviceId = -1;
        reportError("E2008091602:Invalid I/O interface.");
        return kError;
    }
    return kOk;
}

int32_t vyrFsIo_CallExists(const VyrFsIoInterface* io, const char* path, int32_t* exists) {
    return (io == nullptr || io->Exists == nullptr) ? -1 : io->Exists(path, exists);
}
int32_t vyrFsIo_CallOpen(const VyrFsIoInterface* io, const char* path, int32_t mode, int32_t access,
                         VyrFsIoFileHn* handle) {
    return (io == nullptr || io->Open == nullptr) ? -1 : io->Open(path, mode, access, handle);
}
int32_t vyrFsIo_CallClose(const VyrFsIoInterface* io, VyrFsIoFileHn handle) {
    return (io == nullptr || io->Close == nullptr) ? -1 : io->Close(handle);
}
int32_t vyrFsIo_CallGetFileSize(const VyrFsIoInterface* io, VyrFsIoFileHn handle, int64_t* size) {
    return (io == nullptr || io->GetFileSize == nullptr) ? -1 : io->GetFileSize(handle, size);
}
int32_t vyrFsIo_CallRead(const VyrFsIoInterface* io, VyrFsIoFileHn handle, int64_t offset, int64_t size,
                         void* buffer, int64_t bufferSize) {
    return (io == nullptr || io->Read == nullptr) ? -1 : io->Read(handle, offset, size, buffer, bufferSize);
}
int32_t vyrFsIo_CallIsReadComplete(const VyrFsIoInterface* io, VyrFsIoFileHn handle, int32_t* complete) {
    if (io == nullptr || io->IsReadComplete == nullptr) {
        if (complete != nullptr) {
            *complete = 1;
        }
        return 0;
    }
    return io->IsReadComplete(handle, complete);
}
int32_t vyrFsIo_CallCancelRead(const VyrFsIoInterface* io, VyrFsIoFileHn handle) {
    return (io == nullptr || io->CancelRead == nullptr) ? -1 : io->CancelRead(handle);
}
int32_t vyrFsIo_CallGetReadSize(const VyrFsIoInterface* io, VyrFsIoFileHn handle, int64_t* size) {
    return (io == nullptr || io->GetReadSize == nullptr) ? -1 : io->GetReadSize(handle, size);
}
int32_t vyrFsIo_CallSetAddReadProgressCallback(const VyrFsIoInterface* io, VyrFsIoFileHn handle,
                                               VyrFsIoAddReadProgressCbFunc callback, void* user) {
    return (io == nullptr || io->SetAddReadProgressCallback == nullptr)
               ? -1
               : io->SetAddReadProgressCallback(handle, callback, user);
}
int32_t vyrFsIo_CallGetDeviceSchedulingMode(const VyrFsIoInterface* io, int32_t* mode) {
    return (io == nullptr || io->GetDeviceSchedulingMode == nullptr) ? 0 : io->GetDeviceSchedulingMode(mode);
}
