// Installers: copy one file found through a binder to a local path, streaming it through an
// internal loader into a buffer used in two halves and from there through a writer into
// "<destination>.tmp", renamed to the destination once everything is written, flushed and closed.
#pragma once

#include <cstdint>

#include "runtime/fs/VyrFsBinder.h"

typedef int32_t VyrFsInstallerStatus;
enum : int32_t {
    VYRFS_INSTALLER_STATUS_STOP = 0,
    VYRFS_INSTALLER_STATUS_BUSY = 1,
    VYRFS_INSTALLER_STATUS_COMPLETE = 2,
    VYRFS_INSTALLER_STATUS_ERROR = 3,
};

/// Execution kinds: 0 a thread of its own; 1 the user executes (with locks); 2 the user executes
/// (without concurrent callers).
struct VyrFsInstallerConfiguration {
    int32_t max_installer;
    int32_t max_path;
    int32_t execution_kind;
};

struct VyrFsInstaller;
typedef VyrFsInstaller* VyrFsInstallerHn;

constexpr int32_t VYRFS_INSTALLER_DEFAULT_BUFFER_SIZE = 262144;

/// Work for the configuration. 0, or -2 (E2008091051 negative count, E2008091052 unknown kind).
int32_t vyrFsInstaller_CalculateWorkSize(const VyrFsInstallerConfiguration* config, int32_t* size);
/// 0, -1 (twice: E2008091055) or -2 (work too small: E2008091054).
int32_t vyrFsInstaller_Initialize(const VyrFsInstallerConfiguration* config, void* work, int32_t workSize);
/// Destroys every installer and the thread. 0, or -1 (E2008091251).
int32_t vyrFsInstaller_Finalize();
int32_t vyrFsInstaller_IsInitialized();

/// An installer with its internal loader and writer. `reserved` must be 0.
int32_t vyrFsInstaller_Create(VyrFsInstallerHn* installer, int32_t reserved);
/// Stops (waiting until stopped), releases its buffer, loader and writer.
int32_t vyrFsInstaller_Destroy(VyrFsInstallerHn installer);
/// Starts copying `source` (looked up in `binder`) to `destination`. The buffer (even size) is the
/// caller's, or with null and size 0, 262144 bytes from the file system's allocator.
int32_t vyrFsInstaller_Copy(VyrFsInstallerHn installer, VyrFsBinderHn binder, const char* source,
                            const char* destination, void* buffer, int32_t bufferSize);
int32_t vyrFsInstaller_Stop(VyrFsInstallerHn installer);
int32_t vyrFsInstaller_GetStatus(VyrFsInstallerHn installer, VyrFsInstallerStatus* status);
/// Bytes written divided by the file size (0 before the size is known).
int32_t vyrFsInstaller_GetProgress(VyrFsInstallerHn installer, float* progress);
/// 0 none, 1 loader, 2 writer.
int32_t vyrFsInstaller_GetErrorSide(VyrFsInstallerHn installer, int32_t* side);
int32_t vyrFsInstaller_GetNumUsedInstallers(int32_t* used, int32_t* peak, int32_t* capacity);
/// -2..2 pass, other values become 0.
int32_t vyrFsInstaller_SetLoaderPriority(VyrFsInstallerHn installer, int32_t priority);
int32_t vyrFsInstaller_SetWriterPriority(VyrFsInstallerHn installer, int32_t priority);
/// Kind 0 wakes the installer thread; kinds 1 and 2 run every installer once here.
int32_t vyrFsInstaller_ExecuteMain();
