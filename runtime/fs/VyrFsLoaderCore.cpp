#include "runtime/fs/VyrFsLoaderCore.h"

#include <climits>
#include <cstring>

#include "runtime/fs/VyrFsReadLimiter.h"
#include "runtime/fs/VyrFsReport.h"

using namespace vyrfs;

namespace {

std::atomic<int32_t> g_ioHold{0};
std::atomic<int32_t> g_readCount{0};
std::atomic<int32_t> g_maxReads{INT32_MAX};
std::atomic<int32_t> g_defaultReadUnit{VYRFS_DEFAULT_READ_UNIT};

void notify(VyrFsLoaderCore* core, int32_t event, int64_t position, int64_t size) {
    if (core->eventCallback != nullptr) {
        core->eventCallback(core->eventUser, event, position, size);
    }
}

void closeFile(VyrFsLoaderCore* core) {
    if (core->file != nullptr) {
        notify(core, 5, 0, 0);
        vyrFsIo_CallClose(core->io, core->file);
        notify(core, 6, 0, 0);
    }
    core->file = nullptr;
    core->openedByCore = 0;
}

void fail(VyrFsLoaderCore* core, int32_t kind) {
    core->state = VYRFS_CORE_ERROR;
    core->errorKind = kind;
}

int32_t computeLoadedSize(const VyrFsLoaderCore* core) {
    int64_t size = core->bytesRead;
    if (core->requestedSize < size)
        size = core->requestedSize;
    if (core->bufferSize < size)
        size = core->bufferSize;
    int64_t remaining = core->fileSize - core->loadOffset;
    if (remaining > INT32_MAX)
        remaining = INT32_MAX;
    if (remaining < size)
        size = remaining;
    return size < 0 ? 0 : static_cast<int32_t>(size);
}

void complete(VyrFsLoaderCore* core) {
    core->loadedSize = computeLoadedSize(core);
    core->state = VYRFS_CORE_COMPLETE;
}

void addProgress(void* user, int64_t bytes) {
    auto* core = static_cast<VyrFsLoaderCore*>(user);
    core->progress.fetch_add(static_cast<int32_t>(bytes));
}

// Returns 1 to continue in the same step.
int32_t openStep(VyrFsLoaderCore* core) {
    if (core->file != nullptr) {
        vyrFsIo_CallGetFileSize(core->io, core->file, &core->fileSize);
        core->state = VYRFS_CORE_READ;
        return 1;
    }
    if (g_ioHold.load() != 0) {
        return 0;
    }
    if (core->existenceCheck != 0) {
        int32_t exists = 0;
        if (vyrFsIo_CallExists(core->io, core->path, &exists) != 0 || exists == 0) {
            fail(core, VYRFS_CORE_ERROR_NOT_EXIST);
            return 0;
        }
    }
    notify(core, 1, 0, 0);
    VyrFsIoFileHn file = static_cast<VyrFsIoFileHn>(core->storage);
    const int32_t mode = core->openMode == 1 ? VYRFSIO_OPEN_EXISTING_LOADER : VYRFSIO_OPEN_EXISTING;
    const int32_t result = vyrFsIo_CallOpen(core->io, core->path, mode, VYRFSIO_ACCESS_READ, &file);
    notify(core, 2, 0, 0);
    if (result != 0 || file == nullptr) {
        core->file = nullptr;
        core->ioError = result != 0 ? result : -1;
        fail(core, VYRFS_CORE_ERROR_OPEN);
        return 0;
    }
    core->file = file;
    core->openedByCore = 1;
    core->fileSize = 0;
    vyrFsIo_CallGetFileSize(core->io, core->file, &core->fileSize);
    core->state = VYRFS_CORE_READ;
    return 0;
}

void readFailure(VyrFsLoaderCore* core, int32_t result) {
    core->ioError = result;
    core->readError = 1;
    core->readInFlight = 0;
    core->state = VYRFS_CORE_CLOSE;
}

int32_t readStep(VyrFsLoaderCore* core) {
    const int64_t position = core->loadOffset + core->bytesRead;
    if (core->readInFlight == 0) {
        if (core->stopRequest != 0) {
            return core->state == VYRFS_CORE_CLOSE ? 1 : 0;
        }
        int64_t size = static_cast<int64_t>(core->requestedSize) - core->bytesRead;
        if (size > core->readUnit)
            size = core->readUnit;
        if (size > core->fileSize - position)
            size = core->fileSize - position;
        if (size > INT32_MAX)
            size = INT32_MAX;
        if (size <= 0) {
            core->state = VYRFS_CORE_CLOSE;
            return 1;
        }
        if (g_ioHold.load() != 0 || g_readCount.load() >= g_maxReads.load()) {
            return 0;
        }
        g_readCount.fetch_add(1);
        size = vyrFsReadLimiter_Take(core->readChannel, static_cast<int32_t>(size));
        notify(core, 3, position, size);
        vyrFsIo_CallSetAddReadProgressCallback(core->io, core->file, addProgress, core);
        core->inFlightSize = static_cast<int32_t>(size);
        const int32_t result = vyrFsIo_CallRead(core->io, core->file, position, size,
                                                static_cast<unsigned char*>(core->buffer) + core->bytesRead,
                                                static_cast<int64_t>(core->bufferSize) - core->bytesRead);
        if (result != 0) {
            readFailure(core, result);
            return 0;
        }
        core->readInFlight = 1;
    }
    int32_t done = 0;
    int32_t result = vyrFsIo_CallIsReadComplete(core->io, core->file, &done);
    if (result != 0) {
        readFailure(core, result);
        return 0;
    }
    if (done != 0) {
        core->readInFlight = 0;
        int64_t bytes = 0;
        result = vyrFsIo_CallGetReadSize(core->io, core->file, &bytes);
        if (result != 0 || bytes < 0) {
            readFailure(core, result != 0 ? result : -1);
            return 0;
        }
        // A read never lands beyond the room it was given.
        const int64_t room = static_cast<int64_t>(core->bufferSize) - core->bytesRead;
        if (bytes > room) {
            bytes = room;
        }
        notify(core, 4, position, bytes);
        core->bytesRead += static_cast<int32_t>(bytes);
        core->progress.store(core->bytesRead);
        if (core->bytesRead >= core->requestedSize || core->bytesRead >= core->bufferSize ||
            core->loadOffset + core->bytesRead >= core->fileSize) {
            core->state = VYRFS_CORE_CLOSE;
        }
    }
    return core->state == VYRFS_CORE_CLOSE ? 1 : 0;
}

void closeStep(VyrFsLoaderCore* core) {
    if (core->closeAfter != 0 || (core->openedByCore != 0 && core->readError != 0)) {
        closeFile(core);
    }
    if (core->readError != 0) {
        fail(core, VYRFS_CORE_ERROR_READ);
    } else if (core->decrypt != nullptr) {
        core->state = VYRFS_CORE_DECRYPT;
    } else if (core->crcFlag != 0) {
        core->state = VYRFS_CORE_CRC;
    } else if (core->decompress != 0) {
        core->state = VYRFS_CORE_DECOMPRESS;
    } else {
        complete(core);
    }
}

void decompressStep(VyrFsLoaderCore* core) {
    VyrFsDecoder* decoder = core->decoder;
    if (decoder == nullptr || decoder->ops == nullptr) {
        fail(core, VYRFS_CORE_ERROR_DECOMPRESS);
        return;
    }
    const int32_t kind = decoder->ops->GetKind != nullptr ? decoder->ops->GetKind(decoder) : 0;
    int64_t size = -1;
    if ((kind == 129 || kind == 130) && core->knownDecodedSize > 0) {
        size = core->knownDecodedSize;
    } else if (decoder->ops->GetDecodedSize != nullptr) {
        decoder->ops->GetDecodedSize(decoder, core->buffer, core->bytesRead, &size);
    }
    if (size <= 0) {
        reportError("E2008090501:Failed to get compressed data size.");
        fail(core, VYRFS_CORE_ERROR_DECOMPRESS);
        return;
    }
    if (static_cast<int64_t>(core->bufferSize) < size) {
        reportError("E2008082710:Buffer size is insufficient to decompress data.");
        fail(core, VYRFS_CORE_ERROR_DECOMPRESS);
        return;
    }
    const int64_t produced =
        decoder->ops->Decode != nullptr
            ? decoder->ops->Decode(decoder, core->buffer, core->bytesRead, core->buffer, size)
            : 0;
    if (produced != size) {
        reportError("E2008090502:Decoded size is incorrect.");
        fail(core, VYRFS_CORE_ERROR_DECOMPRESS);
        return;
    }
    core->loadedSize = static_cast<int32_t>(size);
    core->state = VYRFS_CORE_COMPLETE;
}

void afterCheck(VyrFsLoaderCore* core, bool decompressNext) {
    if (decompressNext) {
        core->state = VYRFS_CORE_DECOMPRESS;
        decompressStep(core);
    } else {
        complete(core);
    }
}

}  // namespace

void vyrFsLoaderCore_Initialize(VyrFsLoaderCore* core) {
    std::memset(static_cast<void*>(core), 0, sizeof(*core));
    core->progress.store(0);
    core->readChannel = 0;
    core->readUnit = g_defaultReadUnit.load();
}

int32_t vyrFsLoaderCore_Start(VyrFsLoaderCore* core, const VyrFsIoInterface* io, VyrFsIoFileHn file,
                              int32_t closeAfter, int32_t crcFlag, uint32_t expectedCrc, int32_t decompress,
                              VyrFsDecoder* decoder, const char* path, int32_t existenceCheck,
                              int64_t position, int32_t requestedSize, void* buffer, int32_t bufferSize,
                              int64_t knownDecodedSize) {
    if (core->state != VYRFS_CORE_IDLE && core->state != VYRFS_CORE_COMPLETE &&
        core->state != VYRFS_CORE_ERROR) {
        reportError("E2008071102:Load function has been called though previous I/O requests remain.");
        return kError;
    }
    if (bufferSize < requestedSize) {
        reportError("E2008072901:Buffer size is smaller than read size.");
        return kError;
    }
    if (position < 0) {
        reportError("E2010051301:Invalid load offset.");
        return kError;
    }
    core->io = io;
    core->file = file;
    core->closeAfter = closeAfter;
    core->crcFlag = crcFlag;
    core->expectedCrc = expectedCrc;
    core->decompress = decompress;
    core->decoder = decoder;
    core->path = path;
    core->existenceCheck = existenceCheck;
    core->loadOffset = position;
    core->requestedSize = requestedSize;
    core->buffer = buffer;
    core->bufferSize = bufferSize;
    core->knownDecodedSize = knownDecodedSize;
    core->stopRequest = 0;
    core->bytesRead = 0;
    core->loadedSize = 0;
    core->readInFlight = 0;
    core->readError = 0;
    core->errorKind = VYRFS_CORE_ERROR_NONE;
    core->ioError = 0;
    core->progress.store(0);
    if (file == nullptr) {
        core->openedByCore = 0;
    }
    if (requestedSize <= 0 || bufferSize <= 0) {
        if (file != nullptr && closeAfter != 0) {
            closeFile(core);
            core->state = VYRFS_CORE_COMPLETE;
        } else if (file != nullptr || closeAfter != 0) {
            core->state = VYRFS_CORE_COMPLETE;
        } else {
            core->state = VYRFS_CORE_OPEN;
        }
        return kOk;
    }
    core->state = VYRFS_CORE_OPEN;
    return kOk;
}

void vyrFsLoaderCore_Restart(VyrFsLoaderCore* core, const char* path, VyrFsIoFileHn file, int64_t position) {
    core->path = path;
    core->file = file;
    core->loadOffset = position;
    core->bytesRead = 0;
    core->progress.store(0);
    core->loadedSize = 0;
    core->readInFlight = 0;
    core->readError = 0;
    core->errorKind = VYRFS_CORE_ERROR_NONE;
    core->ioError = 0;
    core->openedByCore = 0;
    core->state = VYRFS_CORE_OPEN;
}

void vyrFsLoaderCore_RequestStop(VyrFsLoaderCore* core) {
    core->stopRequest = 1;
    if (core->state == VYRFS_CORE_READ && core->file != nullptr) {
        vyrFsIo_CallCancelRead(core->io, core->file);
    }
}

void vyrFsLoaderCore_ApplyStop(VyrFsLoaderCore* core) {
    switch (core->state) {
        case VYRFS_CORE_IDLE:
            return;
        case VYRFS_CORE_READ:
            if (core->readInFlight == 0) {
                core->state = VYRFS_CORE_CLOSE;
            }
            return;
        case VYRFS_CORE_CLOSE:
            if (core->closeAfter != 0 || core->openedByCore != 0) {
                closeFile(core);
            }
            core->file = nullptr;
            core->state = VYRFS_CORE_IDLE;
            return;
        default:
            core->readInFlight = 0;
            if (core->state == VYRFS_CORE_COMPLETE) {
                core->loadedSize = 0;
            }
            core->state = VYRFS_CORE_IDLE;
            return;
    }
}

void vyrFsLoaderCore_Step(VyrFsLoaderCore* core) {
    if (core->stopRequest != 0) {
        vyrFsLoaderCore_ApplyStop(core);
    }
    if (core->state == VYRFS_CORE_OPEN) {
        if (openStep(core) == 1 && core->state == VYRFS_CORE_READ) {
            if (readStep(core) == 1 && core->state == VYRFS_CORE_CLOSE) {
                closeStep(core);
            }
        }
    } else if (core->state == VYRFS_CORE_READ) {
        if (readStep(core) == 1 && core->state == VYRFS_CORE_CLOSE) {
            closeStep(core);
        }
    } else if (core->state == VYRFS_CORE_CLOSE) {
        closeStep(core);
    } else if (core->state == VYRFS_CORE_DECRYPT) {
        if (core->decrypt != nullptr &&
            core->decrypt(core->decryptUser, core->buffer, core->bytesRead) != 0) {
            reportError("E2015042403:Decryption failure.");
            fail(core, VYRFS_CORE_ERROR_DECRYPT);
        } else if (core->crcFlag != 0) {
            core->state = VYRFS_CORE_CRC;
        } else if (core->decompress != 0) {
            core->state = VYRFS_CORE_DECOMPRESS;
        } else {
            complete(core);
        }
    } else if (core->state == VYRFS_CORE_CRC) {
        uint32_t h = static_cast<uint32_t>(core->bytesRead);
        const auto* bytes = static_cast<const unsigned char*>(core->buffer);
        for (int32_t i = 0; i < core->bytesRead; ++i) {
            h = h * 769u + bytes[i];
        }
        if (h == 0) {
            h = 1;
        }
        if (~h != core->expectedCrc) {
            reportWarning("W2009040601:CRC check failure.");
            fail(core, VYRFS_CORE_ERROR_CRC);
        } else {
            afterCheck(core, core->decompress != 0);
        }
    } else if (core->state == VYRFS_CORE_DECOMPRESS) {
        decompressStep(core);
    }
    if (core->stopRequest != 0) {
        vyrFsLoaderCore_ApplyStop(core);
    }
}

void vyrFsLoaderCore_Destroy(VyrFsLoaderCore* core) {
    if (core->state >= VYRFS_CORE_OPEN && core->state <= VYRFS_CORE_DECOMPRESS) {
        reportWarning("W2008072401:VyrFsLoaderCore is destroyed though it is still used.");
        while (core->state != VYRFS_CORE_IDLE) {
            vyrFsLoaderCore_RequestStop(core);
            vyrFsLoaderCore_Step(core);
        }
    }
}

void vyrFsLoader_SetIoHold(int32_t hold) {
    g_ioHold.store(hold != 0 ? 1 : 0);
}

int32_t vyrFsLoader_SetMaxReadsPerServer(int32_t count) {
    if (count < 0) {
        return kError;
    }
    g_maxReads.store(count);
    return kOk;
}

void vyrFsLoader_ResetReadCount() {
    g_readCount.store(0);
}

void vyrFsLoader_SetDefaultReadUnitSize(int64_t size) {
    if (size <= 0) {
        return;
    }
    g_defaultReadUnit.store(size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size));
}

int32_t vyrFsLoader_GetDefaultReadUnitSize() {
    return g_defaultReadUnit.load();
}
