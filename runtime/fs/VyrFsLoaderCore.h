// The state machine of one load: open, read in units, close, then optionally decrypt, check the
// CRC and decompress in place. Stepped by a device, one blocking call per step at most.
#pragma once

#include <atomic>
#include <cstdint>

#include "runtime/fs/VyrFsDecoder.h"
#include "runtime/fs/VyrFsIo.h"

/// Core states.
enum : int32_t {
    VYRFS_CORE_IDLE = 0,
    VYRFS_CORE_OPEN = 1,
    VYRFS_CORE_READ = 2,
    VYRFS_CORE_CLOSE = 3,
    VYRFS_CORE_DECRYPT = 4,
    VYRFS_CORE_CRC = 5,
    VYRFS_CORE_DECOMPRESS = 6,
    VYRFS_CORE_COMPLETE = 7,
    VYRFS_CORE_ERROR = 8,
};

/// Error kinds (with state 8).
enum : int32_t {
    VYRFS_CORE_ERROR_NONE = 0,
    VYRFS_CORE_ERROR_NOT_EXIST = 1,
    VYRFS_CORE_ERROR_OPEN = 2,
    VYRFS_CORE_ERROR_READ = 3,
    VYRFS_CORE_ERROR_DECRYPT = 5,
    VYRFS_CORE_ERROR_CRC = 6,
    VYRFS_CORE_ERROR_DECOMPRESS = 7,
};

/// Core events: 1 opening, 2 opened, 3 read starting (position, size), 4 read ended (position,
/// bytes), 5 closing, 6 closed.
typedef void (*VyrFsLoaderCoreEventFunc)(void* user, int32_t event, int64_t position, int64_t size);
/// Decryption of the loaded bytes in place; non-zero means failure.
typedef int32_t (*VyrFsDecryptFunc)(void* user, void* data, int64_t size);

constexpr int32_t VYRFS_DEFAULT_READ_UNIT = 4194304;

struct VyrFsLoaderCore {
    int32_t state;
    int32_t errorKind;
    int32_t ioError;
    int32_t readInFlight;
    int32_t stopRequest;
    int32_t readError;
    int32_t openedByCore;
    const VyrFsIoInterface* io;
    VyrFsIoFileHn file;
    VyrFsDecoder* decoder;
    const char* path;
    int64_t fileSize;
    int64_t loadOffset;
    int32_t requestedSize;
    void* buffer;
    int32_t bufferSize;
    int64_t knownDecodedSize;
    int32_t bytesRead;
    std::atomic<int32_t> progress;
    int32_t loadedSize;
    int32_t inFlightSize;
    int32_t readUnit;
    int32_t readChannel;
    int32_t openMode;
    int32_t priority;
    int32_t closeAfter;
    int32_t existenceCheck;
    int32_t crcFlag;
    uint32_t expectedCrc;
    int32_t decompress;
    VyrFsLoaderCoreEventFunc eventCallback;
    void* eventUser;
    VyrFsDecryptFunc decrypt;
    void* decryptUser;
    void* storage;  // caller storage the core opens files into, or null (pool)
};

/// Clears a core (read channel 0, read unit the process default).
void vyrFsLoaderCore_Initialize(VyrFsLoaderCore* core);
/// Starts a load. 0, or -1 (busy: E2008071102; buffer smaller than the size: E2008072901;
/// negative position: E2010051301).
int32_t vyrFsLoaderCore_Start(VyrFsLoaderCore* core, const VyrFsIoInterface* io, VyrFsIoFileHn file,
                              int32_t closeAfter, int32_t crcFlag, uint32_t expectedCrc, int32_t decompress,
                              VyrFsDecoder* decoder, const char* path, int32_t existenceCheck,
                              int64_t position, int32_t requestedSize, void* buffer, int32_t bufferSize,
                              int64_t knownDecodedSize);
/// Back to the open state for a retry at another path, handle or position.
void vyrFsLoaderCore_Restart(VyrFsLoaderCore* core, const char* path, VyrFsIoFileHn file, int64_t position);
/// One step of the state machine (device thread).
void vyrFsLoaderCore_Step(VyrFsLoaderCore* core);
void vyrFsLoaderCore_RequestStop(VyrFsLoaderCore* core);
void vyrFsLoaderCore_ApplyStop(VyrFsLoaderCore* core);
/// Warns W2008072401 when still in use and steps it to the idle state.
void vyrFsLoaderCore_Destroy(VyrFsLoaderCore* core);

/// Process-wide: reads are held back while the hold is on.
void vyrFsLoader_SetIoHold(int32_t hold);
/// Reads allowed per server interval (negative values give -1; default 2147483647).
int32_t vyrFsLoader_SetMaxReadsPerServer(int32_t count);
/// Resets the per-interval read count (server step).
void vyrFsLoader_ResetReadCount();
/// Default read unit of new cores (values above 2147483647 count as that).
void vyrFsLoader_SetDefaultReadUnitSize(int64_t size);
int32_t vyrFsLoader_GetDefaultReadUnitSize();
