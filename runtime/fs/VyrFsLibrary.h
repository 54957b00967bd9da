// The file system library as a whole: its configuration, the work area in which it initialises its
// modules, reference counting by other libraries, groups of loads, memory-file paths, settings to
// make before initialisation, thread settings and the server step.
#pragma once

#include <cstdint>

#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsReadDevice.h"

/// Thread models: 0 and 3 create device threads and a server thread (timer-driven at 60 Hz, or
/// signal-driven); 1 and 2 have no threads: the application calls `vyrFs_ExecuteMain`.
enum : int32_t {
    VYRFS_THREAD_MODEL_MULTI = 0,
    VYRFS_THREAD_MODEL_USER_MULTI = 1,
    VYRFS_THREAD_MODEL_SINGLE = 2,
    VYRFS_THREAD_MODEL_MULTI_WITH_SIGNAL = 3,
};

/// The library's version text.
#define VYRFS_VERSION_STRING "2.88.13"

/// Library configuration; `vyrFs_SetDefaultConfig` fills the defaults used for a null pointer.
struct VyrFsConfig {
    int32_t thread_model;
    int32_t num_binders;
    int32_t num_loaders;
    int32_t num_group_loaders;
    int32_t num_stdio_handles;
    int32_t num_installers;
    int32_t max_binds;
    int32_t max_files;
    int32_t max_path;
    int32_t version;
    const char* version_string;
    int32_t enable_crc_check;
};

typedef void (*VyrFsGroupCbFunc)(const char* groupName, const char* attributeName);

/// Fills `config` with the defaults (thread model 0, 16 binders, loaders, stdio handles, binds and
/// files, 2 group loaders, no installers, max_path 256, version -1, "2.88.13").
void vyrFs_SetDefaultConfig(VyrFsConfig* config);

/// Work size of the library for `config` (null: defaults). 0, or the failed check's code.
int32_t vyrFs_CalculateWorkSizeForLibrary(const VyrFsConfig* config, int32_t* size);
/// Initialises every module in `work` (null work and size 0: from the file system's allocator).
/// 0 or a negative code; on failure nothing stays initialised. One thread, nothing else running.
int32_t vyrFs_InitializeLibrary(const VyrFsConfig* config, void* work, int32_t workSize);
/// 0, or -1 (not initialised: E2008072816; still referenced: E2011102801).
int32_t vyrFs_FinalizeLibrary();
int32_t vyrFs_IsInitialized();
const char* vyrFs_GetVersionString();
/// The identification text stored at initialisation.
const char* vyrFs_GetIdentificationText();
void vyrFs_AddLibraryReference();
void vyrFs_RemoveLibraryReference();

/// Settings. Those that shape initialisation (bind file mode, stack size, max path) are refused with
/// -1 after `vyrFs_InitializeLibrary`; bad values give -2 with their code. Main thread, before use.
int32_t vyrFs_SetBindFileMode(int32_t mode);
int32_t vyrFs_GetBindFileMode();
int32_t vyrFs_SetMaxPath(const VyrFsConfig* config);
int32_t vyrFs_SetPathSlashMode(int32_t mode);
int32_t vyrFs_SetDeviceEnabled(int32_t deviceId, int32_t flag);
int32_t vyrFs_SetOpenRetryMode(int32_t mode);
int32_t vyrFs_SetReadRetryMode(int32_t mode);
int32_t vyrFs_SetReadLimit(int32_t channel, int32_t value);
int32_t vyrFs_SetReadUnit(int32_t channel, int32_t value);
int32_t vyrFs_SetSelectIoCallback(VyrFsSelectIoCbFunc callback);
int32_t vyrFs_SetFileAccessThreadStackSize(int32_t size);
int32_t vyrFs_SetMemoryFileSyncLoadSize(int64_t size);
int32_t vyrFs_SetStdioPreloadMode(int32_t flag);

/// Current, peak and limit of a resource (each output may be null). Always 0.
int32_t vyrFs_GetNumUsedBinders(int32_t* used, int32_t* peak, int32_t* limit);
int32_t vyrFs_GetNumUsedBinds(int32_t* used, int32_t* peak, int32_t* limit);
int32_t vyrFs_GetNumUsedLoaders(int32_t* used, int32_t* peak, int32_t* limit);
int32_t vyrFs_GetNumUsedGroupLoaders(int32_t* used, int32_t* peak, int32_t* limit);
int32_t vyrFs_GetNumUsedStdioHandles(int32_t* used, int32_t* peak, int32_t* limit);
int32_t vyrFs_GetNumUsedInstallers(int32_t* used, int32_t* peak, int32_t* limit);
int32_t vyrFs_GetNumUsedFiles(int32_t* used, int32_t* peak, int32_t* limit);
int32_t vyrFs_NotImplemented();

/// Thread settings: -6 before initialisation, -1 (with "...only on multithread framework.") when
/// the thread does not exist in the thread model, -2 for a null output; else 0.
int32_t vyrFs_GetServerThreadPriority(int32_t* priority);
int32_t vyrFs_SetServerThreadPriority(int32_t priority);
int32_t vyrFs_SetServerThreadAffinityMask(uint32_t mask);
int32_t vyrFs_GetFileAccessThreadPriority(int32_t* priority);
int32_t vyrFs_SetFileAccessThreadPriority(int32_t priority);
int32_t vyrFs_SetFileAccessThreadAffinityMask(uint32_t mask);
int32_t vyrFs_GetMemoryFileSystemThreadPriority(int32_t* priority);
int32_t vyrFs_SetMemoryFileSystemThreadPriority(int32_t priority);
int32_t vyrFs_SetMemoryFileSystemThreadAffinityMask(uint32_t mask);
int32_t vyrFs_GetDataDecompressionThreadPriority(int32_t* priority);
int32_t vyrFs_SetDataDecompressionThreadPriority(int32_t priority);
int32_t vyrFs_SetDataDecompressionThreadAffinityMask(uint32_t mask);

/// Groups of loads, one level deep: begin reports E2008092501 inside a group, end E2008092502
/// outside one (both -1); the callbacks get the group and attribute names. Any thread.
int32_t vyrFs_BeginGroup(const char* groupName, const char* attributeName);
int32_t vyrFs_EndGroup();
void vyrFs_SetBeginGroupCallback(VyrFsGroupCbFunc callback);
void vyrFs_SetEndGroupCallback(VyrFsGroupCbFunc callback);

/// The server step: limiter update, read count reset, devices and decode device (see the models).
void vyrFs_ExecuteMain();
void vyrFs_ExecuteFileAccess();
void vyrFs_ExecuteDataDecompression();
/// Wakes the server thread (or runs the server once without one).
void vyrFs_WakeServer();

/// "VYRFSMEM:/" + 16 hex digits of the address + "." + 16 hex digits of the size (43 characters).
int32_t vyrFs_MakeMemoryFilePath(uint64_t address, int64_t size, char* buffer, int32_t length);
int32_t vyrFs_IsMemoryFilePath(const char* path, int32_t length);
int32_t vyrFs_ParseMemoryFilePath(const char* path, int32_t length, uint64_t* address, int64_t* size);
