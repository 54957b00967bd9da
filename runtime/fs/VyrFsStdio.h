// Stdio handles: a blocking, C-library-like file interface on top of loaders and writers. Every call
// that waits keeps the file system moving (server step or server wake), so the handles also work
// in the thread models without threads.
#pragma once

#include <cstdint>

#include "runtime/fs/VyrFsBinder.h"

struct VyrFsStdio;
typedef VyrFsStdio* VyrFsStdioHn;

/// Pool work for `count` handles. 0, or -2 (E2008090131).
int32_t vyrFsStdio_CalculateWorkSize(int32_t count, int32_t* size);
/// 0, -1 (twice: E2016111827), -2 (E2008090132) or -3 (E2016111824).
int32_t vyrFsStdio_Initialize(int32_t count, void* work, int32_t workSize);
/// 0, or -1 before initialisation (E2008071745).
int32_t vyrFsStdio_Finalize();
int32_t vyrFsStdio_IsInitialized();
/// Closes every open handle.
void vyrFsStdio_CloseAll();
void vyrFsStdio_GetNumUsedHandles(int32_t* used, int32_t* peak, int32_t* capacity);
/// Preload mode: 1 makes a handle opened for reading load 0 bytes with close-after on at once.
void vyrFsStdio_SetPreloadMode(int32_t flag);

/// Opens `path` (looked up in `binder`) for reading (mode "r...") or writing ("w..."); null
/// otherwise or on failure. Waits for the open.
VyrFsStdioHn vyrFsStdio_OpenFile(VyrFsBinderHn binder, const char* path, const char* mode);
int32_t vyrFsStdio_CloseFile(VyrFsStdioHn handle);
int64_t vyrFsStdio_GetFileSize(VyrFsStdioHn handle);
/// Reads up to `size` bytes (at most `bufferSize`) at the current position. Bytes read, or -1.
int64_t vyrFsStdio_ReadFile(VyrFsStdioHn handle, int64_t size, void* buffer, int64_t bufferSize);
/// Starts a read without waiting (not with a read buffer). 0 or -1.
int32_t vyrFsStdio_StartRead(VyrFsStdioHn handle, int64_t size, void* buffer, int64_t bufferSize);
/// Status of a started read (3 and -1 when none runs); on completion the position advances.
int32_t vyrFsStdio_GetReadStatus(VyrFsStdioHn handle, int32_t* status, int64_t* size);
/// Origin 0 start, 1 current, 2 end; below 0 counts as 0. 0, or -1.
int32_t vyrFsStdio_SeekFile(VyrFsStdioHn handle, int64_t offset, int32_t origin);
int64_t vyrFsStdio_TellFile(VyrFsStdioHn handle);
/// Read-ahead buffer (null switches buffering off). The caller owns it while it is set.
int32_t vyrFsStdio_SetReadBuffer(VyrFsStdioHn handle, void* buffer, int32_t size);
int32_t vyrFsStdio_SetPriority(VyrFsStdioHn handle, int32_t priority);
/// Writes `size` bytes at the write position and waits. Bytes written, or -1.
int64_t vyrFsStdio_WriteFile(VyrFsStdioHn handle, int64_t size, const void* buffer, int64_t bufferSize);
/// Deletes the file and waits; `*result` 1 when deleted, else 2.
int32_t vyrFsStdio_RemoveFile(VyrFsBinderHn binder, const char* path, int32_t* result);
