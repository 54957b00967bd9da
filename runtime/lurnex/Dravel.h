// Dravel: the byte-stream layer under the Lurnex wave-file library.
//
// One set of stream operations over two implementations: files (POSIX file descriptors standing
// in for Windows file handles; each stream buffers whole 1 MiB blocks and moves them on its own
// delegate thread, reading ahead and writing behind) and a caller's memory block. All file
// operations of the process are serialised by one process-wide mutex; memory streams take no lock.
//
// Ownership: DRAVEL_Open/Create/OpenMemory return a stream that the caller releases with
// DRAVEL_Close. A memory stream does not own its block. One stream is used by one thread at a time.
//
// Failures: reported through the Dravel error callback (module "DRAVEL", a negative code) and,
// for file-system errors, through the Lurnex error callback with a coded text. A failed read,
// write, seek or size change makes the stream's error flag stick: DRAVEL_Write, DRAVEL_GetError
// and DRAVEL_Close then answer -1 / 1, so a file that was not written completely is never
// reported as complete.
#pragma once

#include <cstdint>

typedef void (*DravelErrorCallback)(const char* module, int32_t code, void* user);

// The operations of one implementation, in this order. The memory table leaves the first three
// empty; the file table leaves open_memory empty.
struct DravelIoInterface {
    void (*initialize)(int32_t path_encoding);
    void* (*open)(const char* path);
    void* (*create)(const char* path);
    void* (*open_memory)(void* address, int64_t size);
    int32_t (*close)(void* impl);
    int64_t (*read)(void* impl, void* buffer, int64_t size);
    int32_t (*write)(void* impl, const void* buffer, int64_t size);
    int64_t (*seek)(void* impl, int64_t offset, int32_t origin);
    int64_t (*tell)(void* impl);
    int64_t (*get_size)(void* impl);
    int32_t (*set_size)(void* impl, int64_t size);
    int32_t (*get_error)(void* impl);
};

struct DravelStream {
    const DravelIoInterface* io;
    void* impl;
};

constexpr int64_t DRAVEL_BLOCK_SIZE = 1048576;

// Counts a user; path_encoding (may be null = 0): 0 system code page, 1 UTF-8 (validated).
// On this platform both pass the path bytes to the system unchanged. Returns 0.
int32_t DRAVEL_Initialize(const int32_t* path_encoding);
int32_t DRAVEL_Finalize(void* unused);
int32_t DRAVEL_SetErrorCallback(DravelErrorCallback callback, void* user);

// Opens an existing file for reading (first block read ahead at once); null on failure.
DravelStream* DRAVEL_Open(const char* path);
// Creates (or empties) a file for writing; null on failure.
DravelStream* DRAVEL_Create(const char* path);
// Reads and writes a caller's block of size bytes (also the capacity); null on failure.
DravelStream* DRAVEL_OpenMemory(void* address, int64_t size);
// Completes buffered writes, ends the delegate and frees the stream. 0, or -1 when any operation
// of the stream failed (the file content is then incomplete).
int32_t DRAVEL_Close(DravelStream* stream);
// File streams return size (bytes past the end of the file read as 0); memory streams the bytes
// that were left. -1 on a bad stream or a stream created for writing.
int64_t DRAVEL_Read(DravelStream* stream, void* buffer, int64_t size);
// 0, or -1 when the bytes could not be stored (memory block full, file write failed now or before).
int32_t DRAVEL_Write(DravelStream* stream, const void* buffer, int64_t size);
// origin 0 start, 1 current, 2 end; the new position or -1.
int64_t DRAVEL_Seek(DravelStream* stream, int64_t offset, int32_t origin);
int64_t DRAVEL_Tell(DravelStream* stream);
// The file's size as the system has it (bytes still buffered for writing are not counted: seek
// first), or the memory stream's size; -1 on failure.
int64_t DRAVEL_GetFileSize(DravelStream* stream);
// Cuts or extends the file (memory: at most the block's size). 0 or -1.
int32_t DRAVEL_SetFileSize(DravelStream* stream, int64_t size);
// 1 when an operation of the stream has failed since it was opened, 0 if not, -1 on a bad stream.
int32_t DRAVEL_GetError(DravelStream* stream);

// Implementation tables (internal to the layer; exposed for the stream functions).
const DravelIoInterface* dravelFileInterface();
const DravelIoInterface* dravelMemoryInterface();
// Calls the Dravel error callback, when one is set.
void dravelReport(int32_t code);
