// Internal: the records behind a VyrFsIoFileHn.
#pragma once

#include <cstdint>

#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsMap.h"

/// Native record (POSIX file descriptor standing in for the Windows file handle).
struct VyrFsIoFile {
    int64_t fd;         // -1 when closed
    int64_t size;       // raised by Write to the largest end written
    int64_t lastRead;   // bytes of the last Read, -1 after a failed one
    int64_t lastWrite;  // bytes of the last Write, -1 after a failed one
    intptr_t mapped;    // address of the mapped view, -1 when not mapped
    alignas(8) unsigned char mapWork[512];
    VyrFsMapHn map;  // null when not mapped
};
static_assert(sizeof(VyrFsIoFile) == VYRFSIO_HANDLE_SIZE, "native handle record is 560 bytes");

/// Memory-file record: the first 24 bytes of the same storage.
struct VyrFsIoMemFile {
    intptr_t base;
    int64_t size;
    int64_t lastRead;
};
static_assert(sizeof(VyrFsIoMemFile) == 24, "memory-file record is 24 bytes");
