// Writer handles: write a region of a caller buffer into a file without blocking the caller, on the
// read device that serves the path. A writer can also delete a file, flush before closing, and
// rename the file to a target once it is closed.
#pragma once

#include <cstdint>

#include "runtime/fs/VyrFsIo.h"

typedef int32_t VyrFsWriterStatus;
enum : int32_t {
    VYRFS_WRITER_STATUS_STOP = 0,
    VYRFS_WRITER_STATUS_WRITING = 1,
    VYRFS_WRITER_STATUS_COMPLETE = 2,
    VYRFS_WRITER_STATUS_ERROR = 3,
};

struct VyrFsWriter;
typedef VyrFsWriter* VyrFsWriterHn;
typedef void (*VyrFsWriterWriteEndCbFunc)(void* user, VyrFsWriterHn writer);

constexpr int64_t VYRFS_DEFAULT_WRITE_UNIT = 1048576;

/// Pool work for `count` writers with path length `pathLength`. 0, or -2 (E2008090301).
int32_t vyrFsWriter_CalculateWorkSize(int32_t count, int32_t pathLength, int32_t* size);
/// Builds the pool. 0, -1 (twice: E2008090303; work too small: E2008090304) or -2 (E2008090302).
int32_t vyrFsWriter_Initialize(int32_t count, int32_t pathLength, void* work, int32_t workSize);
/// 0, or -1 before initialisation (E2008090305).
int32_t vyrFsWriter_Finalize();
int32_t vyrFsWriter_IsInitialized();
/// Pool usage (each may be null).
void vyrFsWriter_GetNumUsedWriters(int32_t* used, int32_t* peak, int32_t* capacity);

/// A writer of the pool (close-after-write on). 0, -1, -2 or -3; `*writer` null on failure.
int32_t vyrFsWriter_Create(VyrFsWriterHn* writer);
/// Stops it (waiting for its device), closes a file it still holds and frees it.
int32_t vyrFsWriter_Destroy(VyrFsWriterHn writer);
void vyrFsWriter_DestroyAll();

/// Sets the path (the second argument is ignored). -1 while writing.
int32_t vyrFsWriter_SetFile(VyrFsWriterHn writer, void* ignored, const char* path);
/// Starts writing `size` bytes of `buffer` at `offset`. 0 when started; negative on refusal.
int32_t vyrFsWriter_Write(VyrFsWriterHn writer, int64_t offset, int64_t size, const void* buffer,
                          int64_t bufferSize);
int32_t vyrFsWriter_WriteFile(VyrFsWriterHn writer, void* ignored, const char* path, int64_t offset,
                              int64_t size, const void* buffer, int64_t bufferSize);
int32_t vyrFsWriter_Stop(VyrFsWriterHn writer);
/// Polls every 1 ms (running the devices between polls) until the status is not 1.
int32_t vyrFsWriter_WaitForEnd(VyrFsWriterHn writer, VyrFsWriterStatus* status);

/// Settings: 0, or -2 for a null writer; they take effect at the next write. Any thread.
int32_t vyrFsWriter_SetRequireExisting(VyrFsWriterHn writer, int32_t flag);
int32_t vyrFsWriter_SetDeleteMode(VyrFsWriterHn writer, int32_t flag);
int32_t vyrFsWriter_SetFlush(VyrFsWriterHn writer, int32_t flag);
int32_t vyrFsWriter_SetCloseFile(VyrFsWriterHn writer, int32_t flag);
int32_t vyrFsWriter_SetPriority(VyrFsWriterHn writer, int32_t priority);
/// Rename target after a successful close. The text (of `length` bytes with its terminator) is
/// converted in place and must outlive the writes; null clears.
int32_t vyrFsWriter_SetRenameTarget(VyrFsWriterHn writer, char* target, int32_t length);
int32_t vyrFsWriter_SetWriteEndCallback(VyrFsWriterHn writer, VyrFsWriterWriteEndCbFunc callback, void* user);
int32_t vyrFsWriter_SetWriteUnitSize(VyrFsWriterHn writer, int64_t size);

/// Queries: 0, or -2 for a null writer or output (the status then reads 3). Any thread.
int32_t vyrFsWriter_GetStatus(VyrFsWriterHn writer, VyrFsWriterStatus* status);
/// 0 in status 0, else the size reported at completion.
int32_t vyrFsWriter_GetWriteSize(VyrFsWriterHn writer, int64_t* size);
int32_t vyrFsWriter_GetFileSize(VyrFsWriterHn writer, int64_t* size);
int32_t vyrFsWriter_GetFileHandle(VyrFsWriterHn writer, VyrFsIoFileHn* file);
/// Runs every read device once.
void vyrFsWriter_ExecuteMain();
/// 0 for a writer, -2 (E2009012913) for null.
int32_t vyrFsWriter_CheckHandle(VyrFsWriterHn writer);
