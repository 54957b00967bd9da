// Loader handles: load a region of a file into a caller buffer without blocking the caller. The
// caller names the file, starts a load, then polls the status, waits, or gets a load-end callback.
#pragma once

#include <cstdint>

#include "runtime/fs/VyrFsBinder.h"
#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsLoaderCore.h"

/// Loader statuses.
typedef int32_t VyrFsLoaderStatus;
enum : int32_t {
    VYRFS_LOADER_STATUS_STOP = 0,
    VYRFS_LOADER_STATUS_LOADING = 1,
    VYRFS_LOADER_STATUS_COMPLETE = 2,
    VYRFS_LOADER_STATUS_ERROR = 3,
};

struct VyrFsLoader;
typedef VyrFsLoader* VyrFsLoaderHn;

typedef void (*VyrFsLoaderLoadEndCbFunc)(void* user, VyrFsLoaderHn loader);
/// I/O events: 1 open-only load, 2 load, 3 close-only load, 4 opening, 5 opened, 6 read starting,
/// 7 read ended, 8 closing, 9 closed.
typedef void (*VyrFsLoaderIoEventCbFunc)(void* user, int32_t priority, int32_t event, int32_t fileId,
                                         const char* givenPath, int64_t offset, int64_t size,
                                         const char* actualPath, int64_t filePosition, VyrFsBinderHn binder,
                                         int32_t deviceId);
typedef void* (*VyrFsLoaderAllocFunc)(void* user, int32_t size);
typedef void (*VyrFsLoaderFreeFunc)(void* user, void* memory);

// ---- module ----

/// Work of both pools for `numLoaders` and `numInternal` loaders with path length `maxPath`.
/// 0, or -2 (E2012060603 null out; E2008071721 negative values).
int32_t vyrFsLoader_CalculateWorkSizeForSystem(int32_t numLoaders, int32_t numInternal, int32_t maxPath,
                                               int32_t* size);
/// Builds the two pools in `work` (0 bytes: no pools; creation then uses the allocator).
/// 0, -1 (twice, E2008071723), -2 or -3 (E2008071724).
int32_t vyrFsLoader_Initialize(int32_t numLoaders, int32_t numInternal, int32_t maxPath, void* work,
                               int32_t workSize);
/// Destroys the pools. 0, or -1 (E2008071795).
int32_t vyrFsLoader_Finalize();
int32_t vyrFsLoader_IsInitialized();
/// Loader path length, before initialisation only (E2023071010 and -1 afterwards).
int32_t vyrFsLoader_SetMaxPath(int32_t length);
/// -6 before initialisation (E2011021005), else the path length.
int32_t vyrFsLoader_GetMaxPath();
/// Bytes of caller memory for `vyrFsLoader_CreateWithWork`.
int32_t vyrFsLoader_CalculateWorkSize(int32_t* size);
void vyrFsLoader_SetAllocator(VyrFsLoaderAllocFunc alloc, VyrFsLoaderFreeFunc free, void* user);
void vyrFsLoader_SetIoEventCallback(VyrFsLoaderIoEventCbFunc callback, void* user);
/// 0 off, -1 on; other values are ignored.
void vyrFsLoader_SetOpenRetryMode(int32_t mode);
void vyrFsLoader_SetReadRetryMode(int32_t mode);
int32_t vyrFsLoader_GetOpenRetryMode();
int32_t vyrFsLoader_GetReadRetryMode();
/// Memory-file loads of at most this many bytes run on the calling thread.
void vyrFsLoader_SetMemoryLoadSyncThreshold(int64_t size);
/// Used, peak and capacity of the pools (each may be null).
void vyrFsLoader_GetNumUsedLoaders(int32_t* used, int32_t* peak, int32_t* capacity);
void vyrFsLoader_GetNumUsedInternalLoaders(int32_t* used, int32_t* peak, int32_t* capacity);
/// Runs the file system's server once (devices, decode device) on the calling thread.
void vyrFsLoader_ExecuteMain();
/// The function `vyrFsLoader_ExecuteMain` calls; the library sets it (default: every device once).
void vyrFsLoader_SetServerFunction(void (*server)());

// ---- creation ----

/// A loader of the normal pool, else of the allocator. 0, -1 or -2; `*loader` null on failure.
int32_t vyrFsLoader_Create(VyrFsLoaderHn* loader);
/// A loader of the internal pool (file system's own users), else of the allocator.
int32_t vyrFsLoader_CreateInternal(VyrFsLoaderHn* loader);
/// A loader in caller memory (`vyrFsLoader_CalculateWorkSize` bytes), or with null work and size
/// 0 or less, in memory of the allocator.
int32_t vyrFsLoader_CreateWithWork(VyrFsLoaderHn* loader, void* work, int32_t workSize);
/// Stops (waiting for the device) and frees the loader. 0, -2 or -6.
int32_t vyrFsLoader_Destroy(VyrFsLoaderHn loader);
void vyrFsLoader_DestroyAll();
void vyrFsLoader_DestroyAllInternal();

// ---- file ----
// Each first forgets the previous file (refused with -1 while loading), then looks the path up in
// the binder (null: the path as given) and chooses the device; 0, or negative with status 3.

int32_t vyrFsLoader_SetFile(VyrFsLoaderHn loader, VyrFsBinderHn binder, const char* path);
int32_t vyrFsLoader_SetFileWithHandle(VyrFsLoaderHn loader, const char* path, VyrFsIoFileHn file);
int32_t vyrFsLoader_SetFileById(VyrFsLoaderHn loader, VyrFsBinderHn binder, int32_t id);
int32_t vyrFsLoader_ClearFile(VyrFsLoaderHn loader);

// ---- loading ----

/// Sets the file and starts loading `size` bytes at `offset` into `buffer`. 0 when started or
/// ended at once; negative on refusal (status then reads 3 where the failure concerns the file).
int32_t vyrFsLoader_Load(VyrFsLoaderHn loader, VyrFsBinderHn binder, const char* path, int64_t offset,
                         int64_t size, void* buffer, int64_t bufferSize);
int32_t vyrFsLoader_Load32(VyrFsLoaderHn loader, VyrFsBinderHn binder, const char* path, int32_t offset,
                           int32_t size, void* buffer, int32_t bufferSize);
int32_t vyrFsLoader_LoadWithFileHandle(VyrFsLoaderHn loader, VyrFsIoFileHn file, const char* path,
                                       int64_t offset, int64_t size, void* buffer, int64_t bufferSize);
int32_t vyrFsLoader_LoadById(VyrFsLoaderHn loader, VyrFsBinderHn binder, int32_t id, int64_t offset,
                             int64_t size, void* buffer, int64_t bufferSize);
int32_t vyrFsLoader_LoadRange(VyrFsLoaderHn loader, int64_t offset, int64_t size, void* buffer,
                              int64_t bufferSize);
int32_t vyrFsLoader_LoadRange32(VyrFsLoaderHn loader, int32_t offset, int32_t size, void* buffer,
                                int32_t bufferSize);
int32_t vyrFsLoader_Stop(VyrFsLoaderHn loader);
/// Stops and, unless a device is stepping it right now, finishes the stop on the calling thread.
/// 1 when stopped, 0 when a device holds it.
int32_t vyrFsLoader_StopSync(VyrFsLoaderHn loader);
/// Waits until the status is not 1 and gives it. Without device threads it runs the server pass after
/// pass while they move loads on (and waits 1 ms after a pass that changed nothing); with device threads
/// it sleeps until the load ends, running the server every 1 ms meanwhile.
int32_t vyrFsLoader_WaitForEnd(VyrFsLoaderHn loader, VyrFsLoaderStatus* status);

// ---- settings ----
// Each returns 0, or -2 for a null loader (with the call's own code). They take effect at the next
// load (the priority also re-orders a queued load at once). Any thread, one call per loader at a time.

int32_t vyrFsLoader_SetPriority(VyrFsLoaderHn loader, int32_t priority);
int32_t vyrFsLoader_SetReadUnitSize(VyrFsLoaderHn loader, int64_t size);
int32_t vyrFsLoader_SetReadChannel(VyrFsLoaderHn loader, int32_t channel);
int32_t vyrFsLoader_SetOpenMode(VyrFsLoaderHn loader, int32_t mode);
int32_t vyrFsLoader_SetCrcCheck(VyrFsLoaderHn loader, int32_t flag);
int32_t vyrFsLoader_SetExistenceCheck(VyrFsLoaderHn loader, int32_t flag);
int32_t vyrFsLoader_SetCloseFile(VyrFsLoaderHn loader, int32_t flag);
int32_t vyrFsLoader_SetReadBeyondContent(VyrFsLoaderHn loader, int32_t flag);
int32_t vyrFsLoader_SetDecryptCallback(VyrFsLoaderHn loader, VyrFsDecryptFunc callback, void* user);
int32_t vyrFsLoader_SetLoadEndCallback(VyrFsLoaderHn loader, VyrFsLoaderLoadEndCbFunc callback, void* user);
/// Storage (560 bytes) the loader opens its files into instead of the file-handle pool.
int32_t vyrFsLoader_SetFileHandleStorage(VyrFsLoaderHn loader, void* storage);

// ---- queries ----
// Each returns 0, or -2 for a null loader or output; outputs belong to the caller. Any thread.

int32_t vyrFsLoader_GetStatus(VyrFsLoaderHn loader, VyrFsLoaderStatus* status);
int32_t vyrFsLoader_GetLoadSize(VyrFsLoaderHn loader, int64_t* size);
int32_t vyrFsLoader_GetLoadSize32(VyrFsLoaderHn loader, int32_t* size);
int32_t vyrFsLoader_GetFileSize(VyrFsLoaderHn loader, int64_t* size);
/// The open file the loader keeps (close-after off), or null. The caller takes it over.
int32_t vyrFsLoader_GetFileHandle(VyrFsLoaderHn loader, VyrFsIoFileHn* file);
/// Error kind and I/O error value of the last failed load.
int32_t vyrFsLoader_GetIoError(VyrFsLoaderHn loader, int32_t* errorKind, int32_t* ioError);
int32_t vyrFsLoader_GetPriority(VyrFsLoaderHn loader, int32_t* priority);
int32_t vyrFsLoader_GetProgress(VyrFsLoaderHn loader, int32_t* bytesRead, int32_t* coreState);
int32_t vyrFsLoader_GetRetryCount(VyrFsLoaderHn loader, int32_t* count);
