#include "runtime/streaming/VyrVeskQdp.h"

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrSvm.h"
#include "runtime/base/VyrThread.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/fs/VyrFsLibrary.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/streaming/VyrQzn2Toc.h"
#include "runtime/streaming/VyrVeskQdpMemory.h"
#include "runtime/streaming/VyrVeskQdpMessages.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Load states of a streamed handle; the public status maps them through 0, 1, 1, 2, 3.
enum : int32_t {
    kIdle = 0,
    kLoadingHeader = 1,
    kWaitingForBinding = 2,
    kComplete = 3,
    kError = 4,
};

struct StreamImpl {
    VyrFsBinderHn givenBinder;
    char* name;
    int32_t nameCapacity;
    int32_t state;
    uint8_t* header;  // 4-aligned
    int32_t headerCapacity;
    int32_t headerLoaded;  // bytes of the table of contents present
    VyrFsBinderHn fileBinder;
    uint32_t bindId;
    int32_t ownBinding;  // 1 when the handle bound the file itself
    void* binderArea;
    int32_t binderAreaSize;
    VyrFsBinderHn ownBinder;
    void* loaderArea;
    int32_t loaderAreaSize;
    VyrFsLoaderHn loader;
    void* grownHeader;
    int32_t errorCode;
    uint64_t fileSize;  // contents must end inside it (all bits when unknown)
};

struct StreamHandle {
    VyrVeskQdpObj head;
    StreamImpl impl;
};
static_assert(sizeof(StreamHandle) <= kVyrVeskQdpHandleSize);

std::atomic<int32_t> g_lastLoadError{0};

StreamImpl* implOf(VyrVeskQdpHn qdp) { return static_cast<StreamImpl*>(qdp->impl); }

VyrQzn2Toc tocOf(const StreamImpl* impl) {
    return VyrQzn2Toc{impl->header, static_cast<uint64_t>(impl->headerLoaded > 0 ? impl->headerLoaded : 0)};
}

int32_t publicStatus(int32_t state) {
    static constexpr int32_t kMap[] = {VYRVESKQDP_STATUS_STOP, VYRVESKQDP_STATUS_LOADING,
                                       VYRVESKQDP_STATUS_LOADING, VYRVESKQDP_STATUS_COMPLETE,
                                       VYRVESKQDP_STATUS_ERROR};
    return state >= 0 && state <= kError ? kMap[state] : VYRVESKQDP_STATUS_ERROR;
}

void releaseLoader(StreamImpl* impl) {
    if (impl->loader != nullptr) {
        vyrFsLoader_Destroy(impl->loader);
        impl->loader = nullptr;
    }
}

bool startHeaderLoad(StreamImpl* impl) {
    if (impl->loader == nullptr &&
        vyrFsLoader_CreateWithWork(&impl->loader, impl->loaderArea, impl->loaderAreaSize) != 0) {
        impl->loader = nullptr;
        return false;
    }
    impl->headerLoaded = 0;
    return vyrFsLoader_Load(impl->loader, impl->fileBinder, impl->name, 0, impl->headerCapacity, impl->header,
                            impl->headerCapacity) == 0;
}

// Size of the bank's file, which every content must end inside; all bits when the file system cannot say.
uint64_t fileSizeOf(const StreamImpl* impl) {
    int64_t size = -1;
    if (impl->fileBinder != nullptr && vyrFsBinder_GetFileSize(impl->fileBinder, impl->name, &size) == 0 && size >= 0) {
        return static_cast<uint64_t>(size);
    }
    return UINT64_MAX;
}

// The header is in: check it, grow the buffer when the table of contents did not fit.
void finishHeaderLoad(VyrVeskQdpHn qdp, StreamImpl* impl) {
    int64_t loaded = 0;
    vyrFsLoader_GetLoadSize(impl->loader, &loaded);
    impl->headerLoaded = static_cast<int32_t>(loaded < 0 ? 0 : loaded > impl->headerCapacity ? impl->headerCapacity : loaded);
    impl->fileSize = fileSizeOf(impl);
    const VyrQzn2Toc toc = tocOf(impl);
    const int64_t header_size = vyrQzn2Toc_GetHeaderSize(&toc);
    // A read that stopped short of the buffer met the file's end: a header beyond it never arrives.
    const bool file_ended = impl->headerLoaded < impl->headerCapacity;
    if (header_size < 0 || static_cast<uint64_t>(header_size) > impl->fileSize ||
        (file_ended && header_size > impl->headerLoaded)) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDP_ILLEGAL_FILE);
        releaseLoader(impl);
        impl->state = kError;
        return;
    }
    if (header_size <= impl->headerLoaded) {
        releaseLoader(impl);
        impl->state = kComplete;
        return;
    }
    // A caller's area cannot grow; a header that big (checked against the file above) needs our own.
    if (qdp->owns_work == 0 || header_size > INT32_MAX - 8) {
        releaseLoader(impl);
        impl->state = kError;
        return;
    }
    vyrVesk_Free(impl->grownHeader);
    const int64_t capacity = (header_size + 3) / 4 * 4;
    impl->grownHeader = vyrVesk_Malloc(static_cast<uint64_t>(capacity) + 4);
    if (impl->grownHeader == nullptr) {
        releaseLoader(impl);
        impl->state = kError;
        return;
    }
    impl->header = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(impl->grownHeader) + 3) & ~uintptr_t{3});
    impl->headerCapacity = static_cast<int32_t>(capacity);
    if (!startHeaderLoad(impl)) {
        releaseLoader(impl);
        impl->state = kError;
    }
}

// ---- operations of the streamed kind ----

int32_t getKind(VyrVeskQdpHn) { return VYRVESKQDP_KIND_STREAM; }
int32_t isArchiveOfFiles(VyrVeskQdpHn) { return 0; }

int32_t getStatus(VyrVeskQdpHn qdp) {
    StreamImpl* impl = implOf(qdp);
    switch (impl->state) {
        case kIdle:
            impl->state = kError;
            break;
        case kWaitingForBinding: {
            if (impl->ownBinding != 0) {
                int32_t status = VYRFS_BIND_STATUS_INVALID;
                vyrFsBinder_GetStatus(impl->bindId, &status);
                if (status == VYRFS_BIND_STATUS_BINDING || status == VYRFS_BIND_STATUS_UNBINDING) {
                    break;
                }
                if (status != VYRFS_BIND_STATUS_COMPLETE ||
                    vyrFsBinder_GetHandle(impl->bindId, &impl->fileBinder) != 0) {
                    impl->errorCode = status;
                    impl->state = kError;
                    break;
                }
            }
            impl->state = startHeaderLoad(impl) ? kLoadingHeader : kError;
            if (impl->state == kError) {
                releaseLoader(impl);
            }
            break;
        }
        case kLoadingHeader: {
            VyrFsLoaderStatus status = VYRFS_LOADER_STATUS_ERROR;
            vyrFsLoader_GetStatus(impl->loader, &status);
            if (status == VYRFS_LOADER_STATUS_COMPLETE) {
                finishHeaderLoad(qdp, impl);
            } else if (status != VYRFS_LOADER_STATUS_LOADING) {
                if (status == VYRFS_LOADER_STATUS_ERROR) {
                    int32_t kind = 0;
                    int32_t io = 0;
                    vyrFsLoader_GetIoError(impl->loader, &kind, &io);
                    impl->errorCode = kind != 0 ? kind : -1;
                }
                releaseLoader(impl);
                impl->state = kError;
            }
            break;
        }
        default:
            break;
    }
    return publicStatus(impl->state);
}

// The loaded table of contents; false after `message` while the load is not complete.
bool loadedToc(const StreamImpl* impl, const char* message, VyrQzn2Toc* toc) {
    if (impl->state != kComplete) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, message);
        return false;
    }
    *toc = tocOf(impl);
    return true;
}

int32_t getNumContents(VyrVeskQdpHn qdp) {
    VyrQzn2Toc toc{};
    return loadedToc(implOf(qdp), VYRMSG_QDP_LOAD_TOC_FIRST, &toc) ? vyrVeskQdp_CountContents(&toc) : 0;
}

VyrFsBinderHn getBinder(VyrVeskQdpHn qdp, uint32_t* bind_id) {
    StreamImpl* impl = implOf(qdp);
    if (bind_id != nullptr) {
        *bind_id = impl->bindId;
    }
    return impl->fileBinder;
}

uint16_t getKeyModifier(VyrVeskQdpHn qdp) {
    VyrQzn2Toc toc{};
    return loadedToc(implOf(qdp), VYRMSG_QDP_LOAD_TOC_FIRST_KEY, &toc) ? vyrQzn2Toc_GetKeyModifier(&toc) : 0;
}

void destroy(VyrVeskQdpHn qdp) {
    StreamImpl* impl = implOf(qdp);
    releaseLoader(impl);
    if (impl->ownBinding != 0 && impl->bindId != 0) {
        int32_t status = VYRFS_BIND_STATUS_INVALID;
        auto step = [] {
            vyrSvm_Execute();
            vyrFs_ExecuteMain();
            vyrVeskEx_ServerStep();
        };
        // A binding still being made cannot be removed: let it finish first.
        for (vyrFsBinder_GetStatus(impl->bindId, &status);
             status == VYRFS_BIND_STATUS_BINDING || status == VYRFS_BIND_STATUS_UNBINDING;
             vyrFsBinder_GetStatus(impl->bindId, &status)) {
            step();
            vyrThread_Sleep(10);
        }
        if (status != VYRFS_BIND_STATUS_REMOVED) {
            vyrFsBinder_Unbind(impl->bindId);
            for (vyrFsBinder_GetStatus(impl->bindId, &status);
                 status != VYRFS_BIND_STATUS_REMOVED && status != VYRFS_BIND_STATUS_ERROR &&
                 status != VYRFS_BIND_STATUS_INVALID;
                 vyrFsBinder_GetStatus(impl->bindId, &status)) {
                step();
                vyrThread_Sleep(10);
            }
        }
    }
    if (impl->ownBinder != nullptr) {
        vyrFsBinder_Destroy(impl->ownBinder);
        impl->ownBinder = nullptr;
    }
    vyrVesk_Free(impl->grownHeader);
    impl->grownHeader = nullptr;
    if (qdp->owns_work != 0) {
        vyrVesk_Free(qdp->work);
    }
}

int32_t getStreamInfo(VyrVeskQdpHn qdp, int32_t id, int64_t* offset, int32_t* size);
int32_t getIdByIndex(VyrVeskQdpHn qdp, int32_t index);
int32_t getErrorCode(VyrVeskQdpHn qdp);

const VyrVeskQdpInterface kStreamInterface = {
    getKind,   isArchiveOfFiles, destroy,       getStatus,    getNumContents, getBinder,
    getStreamInfo, nullptr,       getIdByIndex, getErrorCode, getKeyModifier,
};

// A streamed handle, or false after `null_code` (invalid parameter) or `kind_message`.
bool checkedStream(VyrVeskQdpHn qdp, const char* null_code, const char* kind_message) {
    if (qdp == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, null_code, -2);
        return false;
    }
    if (qdp->vtbl != &kStreamInterface) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, kind_message);
        return false;
    }
    return true;
}

int32_t getStreamInfo(VyrVeskQdpHn qdp, int32_t id, int64_t* offset, int32_t* size) {
    if (offset != nullptr) {
        *offset = -1;
    }
    if (size != nullptr) {
        *size = 0;
    }
    if (!checkedStream(qdp, VYRMSG_QDP_STREAM_INFO_NULL, VYRMSG_QDP_STREAM_INFO_KIND)) {
        return 0;
    }
    const StreamImpl* impl = implOf(qdp);
    const VyrQzn2Toc toc = tocOf(impl);
    const int32_t index = vyrQzn2Toc_FindIndex(&toc, id);
    uint64_t start = 0;
    uint32_t content_size = 0;
    // A content must lie in the file and its size fit the 32-bit answer.
    if (index < 0 ||
        vyrQzn2Toc_GetContent(&toc, static_cast<uint32_t>(index), impl->fileSize, &start, &content_size) == 0 ||
        start > INT64_MAX || content_size > INT32_MAX) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDP_ID_OUT_OF_RANGE);
        return 0;
    }
    if (offset != nullptr) {
        *offset = static_cast<int64_t>(start);
    }
    if (size != nullptr) {
        *size = static_cast<int32_t>(content_size);
    }
    return 1;
}

int32_t getIdByIndex(VyrVeskQdpHn qdp, int32_t index) {
    if (!checkedStream(qdp, VYRMSG_QDP_ID_BY_INDEX_NULL, VYRMSG_QDP_ID_BY_INDEX_KIND)) {
        return -1;
    }
    const VyrQzn2Toc toc = tocOf(implOf(qdp));
    return vyrVeskQdp_IdAtIndex(&toc, index, VYRMSG_QDP_INDEX_OUT_OF_RANGE, VYRMSG_QDP_INDEX_BAD_HEADER);
}

int32_t getErrorCode(VyrVeskQdpHn qdp) {
    if (!checkedStream(qdp, VYRMSG_QDP_ERROR_CODE_NULL, VYRMSG_QDP_ERROR_CODE_KIND)) {
        return -1;
    }
    return implOf(qdp)->errorCode;
}

// ---- work sizes ----

int32_t align8(int64_t value) { return static_cast<int32_t>((value + 7) / 8 * 8); }

struct StreamSizes {
    int32_t maxPath;
    int32_t binderCreate;  // the handle's own binder
    int32_t binderBind;    // binding one file into it
    int32_t loader;
};

bool streamSizes(StreamSizes* sizes) {
    if (vyrFs_IsInitialized() == 0 && vyrFsBinder_IsModuleInitialized() == 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_FS_NOT_READY, -6);
        return false;
    }
    sizes->maxPath = vyrFsLoader_GetMaxPath();
    if (sizes->maxPath <= 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_FS_PATH_LENGTH, -6);
        return false;
    }
    if (vyrFsBinder_CalculateWorkSizeForCreateWithWork(&sizes->binderCreate) != 0 ||
        vyrFsBinder_GetWorkSizeForBindFiles(nullptr, "x", &sizes->binderBind) != 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_FS_BINDER_SIZE, -6);
        return false;
    }
    if (vyrFsLoader_CalculateWorkSize(&sizes->loader) != 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_FS_LOADER_SIZE, -6);
        return false;
    }
    return true;
}

int64_t binderAreaSize(const StreamSizes& s) { return align8(s.binderCreate) + align8(s.binderBind); }

int64_t streamWorkSize(const StreamSizes& s) {
    // 8 bytes of slack let a caller's area start anywhere.
    return kVyrVeskQdpHandleSize + align8(s.maxPath) + binderAreaSize(s) + align8(s.loader) +
           kVyrVeskQdpFirstReadRoom + 8;
}

// Binds the bank's file: through the caller's binder when it holds the file (not through a directory
// bind), else in a binder of the handle's own.
bool bindFile(StreamImpl* impl) {
    if (impl->givenBinder != nullptr) {
        auto* info = new (std::nothrow) VyrFsBinderFileInfo{};
        int32_t found = 0;
        bool reuse = false;
        if (info != nullptr && vyrFsBinder_Find(impl->givenBinder, impl->name, info, &found) == 0 && found != 0 &&
            info->binder != nullptr) {
            int32_t information[2] = {0, 0};
            vyrFsBinder_GetBinderInformation(info->binder, information);
            if (information[0] != VYRFS_BIND_KIND_DIRECTORY) {
                impl->fileBinder = info->binder;
                impl->bindId = vyrFsBinder_GetBindId(info->binder);
                reuse = true;
            } else if (std::strlen(info->path) < static_cast<size_t>(impl->nameCapacity)) {
                // Found through a folder: bind the file the folder resolved it to.
                std::memcpy(impl->name, info->path, std::strlen(info->path) + 1);
            }
        }
        delete info;
        if (reuse) {
            return true;
        }
    }
    auto* area = static_cast<uint8_t*>(impl->binderArea);
    int32_t create_size = 0;
    vyrFsBinder_CalculateWorkSizeForCreateWithWork(&create_size);
    create_size = align8(create_size);
    if (vyrFsBinder_CreateWithWork(&impl->ownBinder, area, create_size) != 0) {
        impl->ownBinder = nullptr;
        return false;
    }
    if (vyrFsBinder_BindFile(impl->ownBinder, impl->givenBinder, impl->name, area + create_size,
                             impl->binderAreaSize - create_size, &impl->bindId) != 0) {
        vyrFsBinder_Destroy(impl->ownBinder);
        impl->ownBinder = nullptr;
        return false;
    }
    impl->ownBinding = 1;
    return true;
}

VyrVeskQdpHn createStream(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size) {
    StreamSizes sizes{};
    if (!streamSizes(&sizes)) {
        return nullptr;
    }
    if (std::strlen(path) >= static_cast<size_t>(sizes.maxPath)) {
        // A cut path would name another file.
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_FS_PATH_LENGTH, -2);
        return nullptr;
    }
    const int64_t needed = streamWorkSize(sizes);
    if (needed > INT32_MAX) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_SIZE_OVERFLOW, -3);
        return nullptr;
    }
    bool owned = false;
    if (work == nullptr && work_size == 0) {
        work = vyrVesk_Malloc(static_cast<uint64_t>(needed));
        if (work == nullptr) {
            vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_ALLOC_FAILED, -3);
            return nullptr;
        }
        work_size = static_cast<int32_t>(needed);
        owned = true;
    } else if (work == nullptr || work_size < needed) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_WORK_SHORT, -3);
        return nullptr;
    }
    std::memset(work, 0, static_cast<size_t>(work_size));
    auto* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(work) + 7) & ~uintptr_t{7});
    uint8_t* end = static_cast<uint8_t*>(work) + work_size;
    auto* handle = new (base) StreamHandle{};
    StreamImpl* impl = &handle->impl;
    handle->head.vtbl = &kStreamInterface;
    handle->head.impl = impl;
    handle->head.work = work;
    handle->head.work_size = work_size;
    handle->head.owns_work = owned ? 1 : 0;
    impl->givenBinder = binder;
    impl->name = reinterpret_cast<char*>(base + kVyrVeskQdpHandleSize);
    impl->nameCapacity = sizes.maxPath;
    std::snprintf(impl->name, static_cast<size_t>(sizes.maxPath), "%s", path);
    // The binder and loader areas sit at the end; the header buffer takes what lies between.
    impl->loaderAreaSize = align8(sizes.loader);
    impl->loaderArea = reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(end - impl->loaderAreaSize) & ~uintptr_t{7});
    impl->binderAreaSize = static_cast<int32_t>(binderAreaSize(sizes));
    impl->binderArea = static_cast<uint8_t*>(impl->loaderArea) - impl->binderAreaSize;
    impl->header = base + kVyrVeskQdpHandleSize + align8(sizes.maxPath);
    impl->headerCapacity = static_cast<int32_t>(static_cast<uint8_t*>(impl->binderArea) - impl->header) / 4 * 4;
    impl->fileSize = UINT64_MAX;
    if (!bindFile(impl)) {
        if (owned) {
            vyrVesk_Free(work);
        }
        return nullptr;
    }
    impl->state = kWaitingForBinding;
    return &handle->head;
}

bool isTooLong(const char* path) { return std::strlen(path) >= static_cast<size_t>(INT32_MAX); }

}  // namespace

int32_t vyrVeskQdp_GetHandleSize() { return kVyrVeskQdpHandleSize; }

int32_t vyrVeskQdp_IdAtIndex(const VyrQzn2Toc* toc, int32_t index, const char* out_of_range, const char* bad_header) {
    if (index < 0 || static_cast<uint32_t>(index) >= vyrQzn2Toc_GetNumContents(toc)) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, out_of_range);
        return -1;
    }
    const int64_t id = vyrQzn2Toc_GetId(toc, static_cast<uint32_t>(index));
    if (id < 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, bad_header);
        return -1;
    }
    return static_cast<int32_t>(id);
}

int32_t vyrVeskQdp_CountContents(const VyrQzn2Toc* toc) {
    const uint32_t count = vyrQzn2Toc_GetNumContents(toc);
    if (count >= 0x10000) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QDP_TOO_MANY_CONTENTS, count);
        return 0;
    }
    return static_cast<int32_t>(count);
}

int32_t vyrVeskQdp_CalculateWorkSize() {
    StreamSizes sizes{};
    if (!streamSizes(&sizes)) {
        return -1;
    }
    const int64_t size = streamWorkSize(sizes);
    return size > INT32_MAX ? -1 : static_cast<int32_t>(size);
}

int32_t vyrVeskQdp_CalculateWorkSizeById(int32_t id) {
    if (id < 0 || id >= 0x10000) {
        return -1;
    }
    const int32_t size = vyrVeskQdp_CalculateWorkSize();
    if (size < 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_WORK_SIZE_BY_ID, -6);
    }
    return size;
}

int32_t vyrVeskQdp_CalculateBinderWorkSize() {
    StreamSizes sizes{};
    return streamSizes(&sizes) ? static_cast<int32_t>(binderAreaSize(sizes)) : -1;
}

VyrVeskQdpHn vyrVeskQdp_CreateFromFile(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size) {
    if (path == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_STREAM_INFO_NULL, -2);
        return nullptr;
    }
    if (isTooLong(path)) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QDP_PATH_RANGE, vyrErr_PointerParam(path));
        return nullptr;
    }
    const auto length = static_cast<int32_t>(std::strlen(path) + 1);  // the terminator counts
    if (vyrFs_IsMemoryFilePath(path, length) != 0) {
        uint64_t address = 0;
        int64_t size = 0;
        if (vyrFs_ParseMemoryFilePath(path, length, &address, &size) != 0 || address == 0) {
            vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDPMEM_INVALID_IMAGE, -2);
            return nullptr;
        }
        // The application named its own memory: the image is checked like any other.
        return vyrVeskQdpMemory_CreateChecked(reinterpret_cast<const void*>(static_cast<uintptr_t>(address)), size,
                                              work, work_size);
    }
    return createStream(binder, path, work, work_size);
}

VyrVeskQdpHn vyrVeskQdp_CreateFromFileById(VyrFsBinderHn binder, int32_t id, void* work, int32_t work_size) {
    char path[16];
    std::snprintf(path, sizeof path, "ID=%d", static_cast<int32_t>(static_cast<uint16_t>(id)));
    return vyrVeskQdp_CreateFromFile(binder, path, work, work_size);
}

VyrVeskQdpHn vyrVeskQdp_CreateFromQskHeader(const void* header, int32_t header_size, VyrFsBinderHn binder,
                                            const char* path, void* work, int32_t work_size, void* binder_work,
                                            int32_t binder_work_size) {
    const VyrQzn2Toc toc{static_cast<const uint8_t*>(header),
                         static_cast<uint64_t>(header != nullptr && header_size > 0 ? header_size : 0)};
    if (vyrQzn2Toc_IsValid(&toc) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDP_NOT_QZN2);
        return nullptr;
    }
    if (vyrQzn2Toc_IsComplete(&toc) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDP_HEADER_SHORT);
        return nullptr;
    }
    if (path == nullptr || isTooLong(path)) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDP_CREATE_IN_QSK);
        return nullptr;
    }
    // A streamed bank is a file: a memory-file path here would let file data point at memory.
    if (std::strncmp(path, "VYRFSMEM:", 9) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDP_MEMORY_PATH_REFUSED);
        return nullptr;
    }
    StreamSizes sizes{};
    if (!streamSizes(&sizes)) {
        return nullptr;
    }
    const int64_t path_bytes = static_cast<int64_t>(std::strlen(path)) + 1;
    if (work == nullptr || work_size < kVyrVeskQdpHandleSize + 8 + path_bytes || binder_work == nullptr ||
        binder_work_size < binderAreaSize(sizes)) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, work == nullptr ? VYRMSG_QDP_SIZE_WITHOUT_AREA : VYRMSG_QDP_AREA_SMALL,
                             -2);
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDP_CREATE_IN_QSK);
        return nullptr;
    }
    std::memset(work, 0, static_cast<size_t>(work_size));
    auto* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(work) + 7) & ~uintptr_t{7});
    auto* handle = new (base) StreamHandle{};
    StreamImpl* impl = &handle->impl;
    handle->head.vtbl = &kStreamInterface;
    handle->head.impl = impl;
    handle->head.work = work;
    handle->head.work_size = work_size;
    impl->givenBinder = binder;
    // The path is kept in the handle's own work: the caller's text need not outlive the call.
    impl->name = reinterpret_cast<char*>(base + kVyrVeskQdpHandleSize);
    impl->nameCapacity = static_cast<int32_t>(path_bytes);
    std::memcpy(impl->name, path, static_cast<size_t>(path_bytes));
    impl->header = const_cast<uint8_t*>(toc.bytes);
    impl->headerCapacity = header_size;
    impl->headerLoaded = header_size;
    impl->binderArea = reinterpret_cast<void*>((reinterpret_cast<uintptr_t>(binder_work) + 7) & ~uintptr_t{7});
    impl->binderAreaSize = binder_work_size - static_cast<int32_t>(static_cast<uint8_t*>(impl->binderArea) -
                                                                   static_cast<uint8_t*>(binder_work));
    impl->fileSize = UINT64_MAX;
    if (impl->binderAreaSize < binderAreaSize(sizes) || !bindFile(impl)) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDP_CREATE_IN_QSK);
        return nullptr;
    }
    impl->state = kWaitingForBinding;
    VyrVeskQdpHn qdp = &handle->head;
    if (impl->ownBinding != 0) {
        for (;;) {
            vyrSvm_Execute();
            vyrFs_ExecuteMain();
            int32_t status = VYRFS_BIND_STATUS_INVALID;
            vyrFsBinder_GetStatus(impl->bindId, &status);
            if (status == VYRFS_BIND_STATUS_COMPLETE) {
                break;
            }
            if (status != VYRFS_BIND_STATUS_BINDING && status != VYRFS_BIND_STATUS_UNBINDING) {
                destroy(qdp);
                vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDP_CREATE_IN_QSK);
                return nullptr;
            }
            vyrThread_Sleep(1);
        }
        if (vyrFsBinder_GetHandle(impl->bindId, &impl->fileBinder) != 0) {
            destroy(qdp);
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDP_CREATE_IN_QSK);
            return nullptr;
        }
    }
    // Contents must end inside the bound file when its size is known.
    impl->fileSize = fileSizeOf(impl);
    impl->state = kComplete;
    return qdp;
}

VyrVeskQdpHn vyrVeskQdp_LoadTocFile(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size) {
    g_lastLoadError.store(0);
    VyrVeskQdpHn qdp = vyrVeskQdp_CreateFromFile(binder, path, work, work_size);
    if (qdp == nullptr) {
        return nullptr;
    }
    for (;;) {
        const int32_t status = qdp->vtbl->GetStatus(qdp);
        if (status == VYRVESKQDP_STATUS_COMPLETE) {
            return qdp;
        }
        if (status == VYRVESKQDP_STATUS_ERROR || status == VYRVESKQDP_STATUS_STOP) {
            g_lastLoadError.store(qdp->vtbl->GetErrorCode != nullptr ? qdp->vtbl->GetErrorCode(qdp) : -1);
            vyrVeskQdp_Destroy(qdp);
            return nullptr;
        }
        vyrSvm_Execute();
        vyrFs_ExecuteMain();
        vyrVeskEx_ServerStep();
        vyrThread_Sleep(10);
    }
}

VyrVeskQdpHn vyrVeskQdp_LoadTocFileById(VyrFsBinderHn binder, int32_t id, void* work, int32_t work_size) {
    char path[16];
    std::snprintf(path, sizeof path, "ID=%d", static_cast<int32_t>(static_cast<uint16_t>(id)));
    return vyrVeskQdp_LoadTocFile(binder, path, work, work_size);
}

int32_t vyrVeskQdp_GetLastLoadError() { return g_lastLoadError.load(); }

void vyrVeskQdp_Destroy(VyrVeskQdpHn qdp) {
    if (qdp != nullptr && qdp->vtbl != nullptr && qdp->vtbl->Destroy != nullptr) {
        qdp->vtbl->Destroy(qdp);
    }
}
