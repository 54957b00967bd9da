// Native file I/O on POSIX files (open/pread/pwrite/fsync/ftruncate/renameat2, mmap), standing in
// for the Windows file API. Paths are UTF-8 and go to the system unchanged.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsIoRecord.h"
#include "runtime/fs/VyrFsReport.h"

using namespace vyrfs;

namespace {

std::atomic<int32_t> g_utf8Path{0};

// Longest path the directory walk copies (bytes, terminator included).
constexpr size_t kDirectoryCopySize = 1041;

void resetRecord(VyrFsIoFile* file) {
    file->map = nullptr;
    file->fd = -1;
    file->size = -1;
    file->lastRead = -1;
    file->lastWrite = -1;
    file->mapped = -1;
}

bool flagsForMode(int32_t mode, int* flags) {
    switch (mode) {
        case 0:
        case 4:
            *flags = O_CREAT;
            return true;
        case 1:
            *flags = O_CREAT | O_TRUNC;
            return true;
        case 2:
            *flags = O_CREAT | O_EXCL;
            return true;
        case 3:
        case 10:
            *flags = 0;
            return true;
        case 5:
            *flags = O_TRUNC;
            return true;
        default:
            return false;
    }
}

int flagsForAccess(int32_t access) {
    switch (access) {
        case VYRFSIO_ACCESS_READ:
            return O_RDONLY;
        case VYRFSIO_ACCESS_WRITE:
            return O_WRONLY;
        case VYRFSIO_ACCESS_READWRITE:
            return O_RDWR;
        default:
            return O_PATH;  // opens without read or write access
    }
}

int openSystem(const char* path, int32_t mode, int32_t access) {
    int modeFlags = 0;
    if (!flagsForMode(mode, &modeFlags)) {
        errno = EINVAL;
        return -1;
    }
    int accessFlags = flagsForAccess(access);
    if (accessFlags == O_PATH && modeFlags != 0) {
        errno = EINVAL;  // cannot create or truncate without access
        return -1;
    }
    const int fd = ::open(path, accessFlags | modeFlags | O_CLOEXEC, 0666);
    if (fd >= 0 && accessFlags != O_PATH) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    return fd;
}

// Creates every missing directory along "/" of the path. A path longer than the walk's copy is
// refused rather than cut.
int createDirectories(const char* path) {
    const size_t length = std::strlen(path);
    if (length + 1 > kDirectoryCopySize) {
        return -1;
    }
    char copy[kDirectoryCopySize];
    std::memcpy(copy, path, length + 1);
    for (size_t i = 1; i < length; ++i) {
        if (copy[i] != '/' || copy[i - 1] == '/' || copy[i - 1] == ':') {
            continue;
        }
        copy[i] = '\0';
        struct stat st;
        if (::stat(copy, &st) != 0) {
            if (::mkdir(copy, 0777) != 0 && errno != EEXIST) {
                return -1;
            }
        }
        copy[i] = '/';
    }
    return 0;
}

int32_t nativeExists(const char* path, int32_t* exists) {
    if (path == nullptr || exists == nullptr) {
        reportGeneric("E2015091137", kInvalidParameter);
        return -1;
    }
    struct stat st;
    *exists = (::stat(path, &st) == 0 && !S_ISDIR(st.st_mode)) ? 1 : 0;
    return 0;
}

int32_t nativeRemove(const char* path) {
    if (path == nullptr) {
        reportGeneric("E2008091021", kInvalidParameter);
        return -1;
    }
    if (::unlink(path) != 0) {
        reportWarning("W2008091031:Can not delete file. (err = %d, path = %s)", intArg(errno), textArg(path));
        return -1;
    }
    return 0;
}

// Moves without replacing an existing target: renameat2 with RENAME_NOREPLACE, or link and
// unlink on file systems that lack it.
int renameNoReplace(const char* oldPath, const char* newPath) {
    if (::renameat2(AT_FDCWD, oldPath, AT_FDCWD, newPath, RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return -1;
    }
    if (::link(oldPath, newPath) != 0) {
        return -1;
    }
    if (::unlink(oldPath) != 0) {
        const int saved = errno;
        ::unlink(newPath);
        errno = saved;
        return -1;
    }
    return 0;
}

int32_t nativeRename(const char* oldPath, const char* newPath) {
    if (oldPath == nullptr || newPath == nullptr) {
        reportGeneric("E2008091022", kInvalidParameter);
        return -1;
    }
    if (renameNoReplace(oldPath, newPath) != 0) {
        reportWarning("W2015091155:Can not rename file. (err = %d, old_path = %s, new_path = %s)",
                      intArg(errno), textArg(oldPath));
        return -1;
    }
    return 0;
}

int32_t nativeClose(VyrFsIoFileHn handle);

void releaseRecord(VyrFsIoFile* file, bool fromPool) {
    if (fromPool) {
        vyrFsIo_FreeFileHandle(file);
    }
}

int32_t nativeOpen(const char* path, int32_t mode, int32_t access, VyrFsIoFileHn* handle) {
    if (path == nullptr || handle == nullptr) {
        reportGeneric("E2015091138", kInvalidParameter);
        return -1;
    }
    VyrFsIoFile* file = *handle;
    const bool fromPool = (file == nullptr);
    *handle = nullptr;
    if (fromPool) {
        file = vyrFsIo_AllocateFileHandle();
        if (file == nullptr) {
            reportError("E2008070911:Can not allocate file handle. (Increase max_files of VyrFsConfig.)");
            return -1;
        }
    }
    resetRecord(file);
    int fd = openSystem(path, mode, access);
    if (fd < 0 && access != VYRFSIO_ACCESS_READ) {
        if (createDirectories(path) == 0) {
            fd = openSystem(path, mode, access);
        }
    }
    if (fd < 0) {
        reportWarning("W2007060101:Can not open file. (err = %d, path = %s)", intArg(errno), textArg(path));
        releaseRecord(file, fromPool);
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        reportError("E2015091623:Can not get file size. (err = %d)", intArg(errno));
        ::close(fd);
        releaseRecord(file, fromPool);
        return -1;
    }
    file->fd = fd;
    file->size = st.st_size;
    *handle = file;
    return 0;
}

int32_t nativeClose(VyrFsIoFileHn handle) {
    if (handle == nullptr) {
        return 0;
    }
    if (handle->map != nullptr) {
        vyrFsMap_Destroy(handle->map);
        handle->map = nullptr;
        handle->mapped = -1;
    }
    if (handle->fd >= 0) {
        ::close(static_cast<int>(handle->fd));
        handle->fd = -1;
    }
    vyrFsIo_FreeFileHandle(handle);
    return 0;
}

int32_t nativeGetFileSize(VyrFsIoFileHn handle, int64_t* size) {
    if (handle == nullptr || size == nullptr) {
        return -1;
    }
    *size = handle->size;
    return 0;
}

int32_t nativeRead(VyrFsIoFileHn handle, int64_t offset, int64_t size, void* buffer, int64_t bufferSize) {
    if (handle == nullptr) {
        return -1;
    }
    handle->lastRead = 0;
    if (size > bufferSize) {
        size = bufferSize;
    }
    if (size > handle->size - offset) {
        size = handle->size - offset;
    }
    if (size <= 0) {
        return 0;
    }
    if (buffer == nullptr || offset < 0) {
        handle->lastRead = -1;
        return -1;
    }
    int64_t done = 0;
    auto* out = static_cast<unsigned char*>(buffer);
    while (done < size) {
        const ssize_t n = ::pread(static_cast<int>(handle->fd), out + done, static_cast<size_t>(size - done),
                                  static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            reportWarning("W2007060103:Reading error occurred. (err = %d)", intArg(errno));
            handle->lastRead = -1;
            return -1;
        }
        if (n == 0) {
            break;  // the file shrank under us: report what arrived
        }
        done += n;
    }
    handle->lastRead = done;
    return 0;
}

int32_t nativeIsComplete(VyrFsIoFileHn handle, int32_t* complete) {
    if (handle == nullptr || complete == nullptr) {
        return -1;
    }
    *complete = 1;
    return 0;
}

int32_t nativeGetReadSize(VyrFsIoFileHn handle, int64_t* size) {
    if (handle == nullptr || size == nullptr) {
        return -1;
    }
    *size = handle->lastRead;
    return 0;
}

int32_t nativeWrite(VyrFsIoFileHn handle, int64_t offset, int64_t size, const void* buffer,
                    int64_t bufferSize) {
    if (handle == nullptr) {
        return -1;
    }
    handle->lastWrite = 0;
    if (size > bufferSize) {
        size = bufferSize;
    }
    if (size <= 0) {
        return 0;
    }
    if (buffer == nullptr || offset < 0) {
        handle->lastWrite = -1;
        return -1;
    }
    int64_t done = 0;
    const auto* in = static_cast<const unsigned char*>(buffer);
    while (done < size) {
        const ssize_t n = ::pwrite(static_cast<int>(handle->fd), in + done, static_cast<size_t>(size - done),
                                   static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            reportWarning("W2007060104:Writing error occurred. (err = %d)", intArg(errno));
            handle->lastWrite = -1;
            return -1;
        }
        done += n;
    }
    handle->lastWrite = done;
    if (offset + done > handle->size) {
        handle->size = offset + done;
    }
    return 0;
}

int32_t nativeGetWriteSize(VyrFsIoFileHn handle, int64_t* size) {
    if (handle == nullptr || size == nullptr) {
        return -1;
    }
    *size = handle->lastWrite;
    return 0;
}

int32_t nativeFlush(VyrFsIoFileHn handle) {
    if (handle == nullptr) {
        return -1;
    }
    if (::fsync(static_cast<int>(handle->fd)) != 0) {
        reportError("E2015091129:Failed to flush file buffers. (err = %d)", intArg(errno));
        return -1;
    }
    return 0;
}

int32_t nativeResize(VyrFsIoFileHn handle, int64_t size) {
    if (handle == nullptr) {
        return -1;
    }
    if (size < 0 || ::ftruncate(static_cast<int>(handle->fd), static_cast<off_t>(size)) != 0) {
        reportError("E2015091130:Can not resize file. (err = %d)", intArg(size < 0 ? EINVAL : errno));
        return -1;
    }
    handle->size = size;
    return 0;
}

int32_t nativeGetNativeFileHandle(VyrFsIoFileHn handle, intptr_t* nativeHandle) {
    if (handle == nullptr) {
        return -1;
    }
    if (nativeHandle != nullptr) {
        *nativeHandle = static_cast<intptr_t>(handle->fd);
    }
    return 0;
}

int32_t nativeGetDeviceSchedulingMode(int32_t* mode) {
    if (mode != nullptr) {
        *mode = 0;
    }
    return 0;
}

const VyrFsIoInterface kNative = {
    nativeExists,
    nativeRemove,
    nativeRename,
    nativeOpen,
    nativeClose,
    nativeGetFileSize,
    nativeRead,
    nativeIsComplete,
    nullptr,
    nativeGetReadSize,
    nativeWrite,
    nativeIsComplete,
    nullptr,
    nativeGetWriteSize,
    nativeFlush,
    nativeResize,
    nativeGetNativeFileHandle,
    nullptr,
    nativeGetDeviceSchedulingMode,
};

}  // namespace

const VyrFsIoInterface* vyrFsIoWin_GetInterface() {
    return &kNative;
}

int32_t vyrFsIoWin_GetHandleSize() {
    return VYRFSIO_HANDLE_SIZE;
}

void vyrFsIoWin_SetUtf8Path(int32_t flag) {
    g_utf8Path.store(flag != 0 ? 1 : 0);
}

int32_t vyrFsIoWin_QueryIdle(VyrFsIoFileHn handle, int32_t* value) {
    if (handle == nullptr || value == nullptr) {
        reportGeneric("E2015091134", kInvalidParameter);
        return -1;
    }
    *value = 0;
    return 0;
}

int32_t vyrFsIoWin_GetMappedAddress(VyrFsIoFileHn handle, const char* path, intptr_t* address) {
    if (handle == nullptr || path == nullptr || address == nullptr) {
        reportGeneric("E2015091134", kInvalidParameter);
        return -1;
    }
    if (handle->map != nullptr && handle->mapped != -1) {
        *address = handle->mapped;
        return 0;
    }
    *address = -1;
    if (vyrFsMap_CalculateWorkSize() > static_cast<int32_t>(sizeof(handle->mapWork))) {
        reportError("E2015091147:too small vyrFsMap work.");
        return -1;
    }
    VyrFsMapHn map = vyrFsMap_Create(handle->mapWork, sizeof(handle->mapWork));
    if (map == nullptr) {
        reportError("E2015091148:vyrFsMap_Create return NULL.");
        return -1;
    }
    if (vyrFsMap_MapFile(map, path) == 0) {
        reportError("E2012031583:vyrFsMap_MapFile return FALSE.");
        vyrFsMap_Destroy(map);
        return -1;
    }
    void* view = vyrFsMap_GetAddress(map);
    if (view == nullptr) {
        reportError("E2015091150:vyrFsMap_GetAddress return 0.");
        vyrFsMap_Destroy(map);
        return -1;
    }
    handle->map = map;
    handle->mapped = reinterpret_cast<intptr_t>(view);
    *address = handle->mapped;
    return 0;
}
