// The file I/O interface through which every file access of the file system goes, the file-handle
// pool and the choice of device and interface for a path.
//
// Two implementations exist: the native one (`vyrFsIoWin_GetInterface`, on POSIX files here) and
// the memory-file one (`vyrFsIoMem_GetInterface`) for paths beginning with "VYRFSMEM:".
#pragma once

#include <cstddef>
#include <cstdint>

/// One open file of an interface. The native record is `VYRFSIO_HANDLE_SIZE` bytes; callers may
/// supply that much storage to `Open` instead of taking an element of the file-handle pool.
struct VyrFsIoFile;
typedef VyrFsIoFile* VyrFsIoFileHn;

constexpr int32_t VYRFSIO_HANDLE_SIZE = 560;
/// Bytes a pool reserves per handle: max(memory-file record, native record).
constexpr int32_t VYRFSIO_POOL_ELEMENT_SIZE = 560;

/// Open modes (argument 2 of `Open`).
enum : int32_t {
    VYRFSIO_OPEN_ALWAYS = 0,         ///< create when missing, keep contents
    VYRFSIO_CREATE_ALWAYS = 1,       ///< create or truncate
    VYRFSIO_CREATE_NEW = 2,          ///< fail when present
    VYRFSIO_OPEN_EXISTING = 3,       ///< fail when missing
    VYRFSIO_OPEN_ALWAYS_WRITER = 4,  ///< as 0
    VYRFSIO_TRUNCATE_EXISTING = 5,   ///< truncate, fail when missing
    VYRFSIO_OPEN_EXISTING_LOADER = 10,
};
/// Access values (argument 3 of `Open`); others give no access.
enum : int32_t { VYRFSIO_ACCESS_READ = 0, VYRFSIO_ACCESS_WRITE = 1, VYRFSIO_ACCESS_READWRITE = 2 };

typedef void (*VyrFsIoAddReadProgressCbFunc)(void* user, int64_t bytes);

/// The nineteen operations. Any slot may be null ("not supported"). All return 0 on success and
/// non-zero on failure; -2 from `Open` or `Remove` asks the writer to try again later. Reads and
/// writes complete inside the start call in both implementations.
struct VyrFsIoInterface {
    int32_t (*Exists)(const char* path, int32_t* exists);
    int32_t (*Remove)(const char* path);
    int32_t (*Rename)(const char* oldPath, const char* newPath);
    int32_t (*Open)(const char* path, int32_t mode, int32_t access, VyrFsIoFileHn* handle);
    int32_t (*Close)(VyrFsIoFileHn handle);
    int32_t (*GetFileSize)(VyrFsIoFileHn handle, int64_t* size);
    int32_t (*Read)(VyrFsIoFileHn handle, int64_t offset, int64_t size, void* buffer, int64_t bufferSize);
    int32_t (*IsReadComplete)(VyrFsIoFileHn handle, int32_t* complete);
    int32_t (*CancelRead)(VyrFsIoFileHn handle);
    int32_t (*GetReadSize)(VyrFsIoFileHn handle, int64_t* size);
    int32_t (*Write)(VyrFsIoFileHn handle, int64_t offset, int64_t size, const void* buffer,
                     int64_t bufferSize);
    int32_t (*IsWriteComplete)(VyrFsIoFileHn handle, int32_t* complete);
    int32_t (*CancelWrite)(VyrFsIoFileHn handle);
    int32_t (*GetWriteSize)(VyrFsIoFileHn handle, int64_t* size);
    int32_t (*Flush)(VyrFsIoFileHn handle);
    int32_t (*Resize)(VyrFsIoFileHn handle, int64_t size);
    int32_t (*GetNativeFileHandle)(VyrFsIoFileHn handle, intptr_t* nativeHandle);
    int32_t (*SetAddReadProgressCallback)(VyrFsIoFileHn handle, VyrFsIoAddReadProgressCbFunc callback,
                                          void* user);
    int32_t (*GetDeviceSchedulingMode)(int32_t* mode);
};

/// User selector: (path, out device id, out interface) -> 0 on success.
typedef int32_t (*VyrFsSelectIoCbFunc)(const char* path, int32_t* deviceId, const VyrFsIoInterface** io);

/// Work size of the file-handle pool for `count` handles (0 for none).
int32_t vyrFsIo_CalculateWorkSize(int32_t count);

/// Initialises the layer with a pool of `count` handles carved from `work` (null or 0 bytes: no
/// pool). Called once by the library initialisation; a second call reports E2008070901 and does
/// nothing. Returns 0, -1 (twice) or -3 (work too small, E2008070903, layer finalised).
int32_t vyrFsIo_Initialize(int32_t count, void* work, int32_t workSize);
/// Destroys the pool. Returns 0, or -1 with E2008070902 when not initialised.
int32_t vyrFsIo_Finalize();
bool vyrFsIo_IsInitialized();

/// Takes a zeroed pool element, or null when there is no pool or none is free. Any thread.
VyrFsIoFileHn vyrFsIo_AllocateFileHandle();
/// Returns `handle` to the pool when it is one of its elements; caller storage is left alone.
void vyrFsIo_FreeFileHandle(VyrFsIoFileHn handle);
/// Current, peak and capacity of the pool (each may be null; all 0 without a pool).
void vyrFsIo_GetFileHandleUsage(int32_t* used, int32_t* peak, int32_t* capacity);

/// Chooses the device id and interface for `path`: the user selector (not for memory-file paths),
/// else the read-device table. Returns 0; -2 for a path too long; -1 when nothing serves it
/// (E2012021751, E2008091601, E2008091602) or the user selector's non-zero result.
int32_t vyrFsIo_SelectIo(const char* path, int32_t* deviceId, const VyrFsIoInterface** io);
void vyrFsIo_SetSelectIoCallback(VyrFsSelectIoCbFunc selector);
VyrFsSelectIoCbFunc vyrFsIo_GetSelectIoCallback();

/// Callers of the interface: a null slot gives -1 (`IsReadComplete`/`IsWriteComplete` report
/// complete, `GetDeviceSchedulingMode` leaves the mode alone and gives 0).
int32_t vyrFsIo_CallExists(const VyrFsIoInterface* io, const char* path, int32_t* exists);
int32_t vyrFsIo_CallOpen(const VyrFsIoInterface* io, const char* path, int32_t mode, int32_t access,
                         VyrFsIoFileHn* handle);
int32_t vyrFsIo_CallClose(const VyrFsIoInterface* io, VyrFsIoFileHn handle);
int32_t vyrFsIo_CallGetFileSize(const VyrFsIoInterface* io, VyrFsIoFileHn handle, int64_t* size);
int32_t vyrFsIo_CallRead(const VyrFsIoInterface* io, VyrFsIoFileHn handle, int64_t offset, int64_t size,
                         void* buffer, int64_t bufferSize);
int32_t vyrFsIo_CallIsReadComplete(const VyrFsIoInterface* io, VyrFsIoFileHn handle, int32_t* complete);
int32_t vyrFsIo_CallCancelRead(const VyrFsIoInterface* io, VyrFsIoFileHn handle);
int32_t vyrFsIo_CallGetReadSize(const VyrFsIoInterface* io, VyrFsIoFileHn handle, int64_t* size);
int32_t vyrFsIo_CallSetAddReadProgressCallback(const VyrFsIoInterface* io, VyrFsIoFileHn handle,
                                               VyrFsIoAddReadProgressCbFunc callback, void* user);
int32_t vyrFsIo_CallGetDeviceSchedulingMode(const VyrFsIoInterface* io, int32_t* mode);

// ---- native interface (POSIX files standing in for the Windows file API) ----

/// The native table. Static; never null.
const VyrFsIoInterface* vyrFsIoWin_GetInterface();
/// 560: bytes of one native handle record.
int32_t vyrFsIoWin_GetHandleSize();
/// Maps the whole file named `path` read-only and gives its address (kept in the handle and
/// unmapped when the handle closes). Returns 0, or -1 with `*address` = -1.
int32_t vyrFsIoWin_GetMappedAddress(VyrFsIoFileHn handle, const char* path, intptr_t* address);
/// Sets `*value` to 0. Null arguments report E2015091134 and give -1.
int32_t vyrFsIoWin_QueryIdle(VyrFsIoFileHn handle, int32_t* value);
/// Kept for callers that switch path encodings; paths are always UTF-8 here, so it only records
/// the flag.
void vyrFsIoWin_SetUtf8Path(int32_t flag);

// ---- memory files ----

/// The memory-file table. Static; never null.
const VyrFsIoInterface* vyrFsIoMem_GetInterface();
/// Address encoded in a memory-file path. Returns 0, or -1 (E2012061201, E2010111552).
int32_t vyrFsIoMem_GetRomAddress(void* unused, const char* path, intptr_t* address);
