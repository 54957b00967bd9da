// Memory files: paths "VYRFSMEM:" + one separator + hexadecimal address + one character +
// hexadecimal size name a block of the process's memory, served by copying.
#include <climits>
#include <cstring>

#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsIoRecord.h"
#include "runtime/fs/VyrFsPath.h"
#include "runtime/fs/VyrFsReport.h"

using namespace vyrfs;

namespace {

constexpr size_t kAddressStart = 10;  // after "VYRFSMEM:" and one separator

VyrFsIoMemFile* memRecord(VyrFsIoFileHn handle) {
    return reinterpret_cast<VyrFsIoMemFile*>(handle);
}

int32_t memExists(const char* path, int32_t* exists) {
    if (path == nullptr || exists == nullptr) {
        return -1;
    }
    *exists = 1;
    return 0;
}

int32_t memOpen(const char* path, int32_t /*mode*/, int32_t /*access*/, VyrFsIoFileHn* handle) {
    if (path == nullptr || handle == nullptr) {
        reportGeneric("E2010111501", kInvalidParameter);
        return -1;
    }
    const size_t length = std::strlen(path);
    if (length > static_cast<size_t>(INT32_MAX)) {
        reportError("E2012060602:Memory file path is out of singned 32 bit range.(path=%s)", textArg(path));
        return -1;
    }
    int32_t digits = 0;
    const uint64_t address = length > kAddressStart
                                 ? vyrFsPath_ParseHex(path + kAddressStart, length - kAddressStart, &digits)
                                 : 0;
    if (address == 0) {
        reportError("E2010111522:Invalid memory address.");
        return -1;
    }
    const size_t sizeStart = kAddressStart + static_cast<size_t>(digits) + 1;
    int32_t sizeDigits = 0;
    const uint64_t size =
        sizeStart < length ? vyrFsPath_ParseHex(path + sizeStart, length - sizeStart, &sizeDigits) : 0;
    if (sizeDigits == 0 || static_cast<int64_t>(size) < 0) {
        reportError("E2010111523:Invalid memory size.");
        return -1;
    }
    VyrFsIoFileHn file = *handle;
    if (file == nullptr) {
        file = vyrFsIo_AllocateFileHandle();
        if (file == nullptr) {
            reportError("E2010111502:Can not allocate file handle. (Increase max_files of VyrFsConfig.)");
            return -1;
        }
    }
    VyrFsIoMemFile* record = memRecord(file);
    record->base = static_cast<intptr_t>(address);
    record->size = static_cast<int64_t>(size);
    record->lastRead = 0;
    *handle = file;
    return 0;
}

int32_t memClose(VyrFsIoFileHn handle) {
    if (handle != nullptr) {
        vyrFsIo_FreeFileHandle(handle);
    }
    return 0;
}

int32_t memGetFileSize(VyrFsIoFileHn handle, int64_t* size) {
    if (handle == nullptr || size == nullptr) {
        return -1;
    }
    *size = memRecord(handle)->size;
    return 0;
}

int32_t memRead(VyrFsIoFileHn handle, int64_t offset, int64_t size, void* buffer, int64_t bufferSize) {
    if (handle == nullptr) {
        return -1;
    }
    VyrFsIoMemFile* record = memRecord(handle);
    record->lastRead = 0;
    if (size > bufferSize) {
        size = bufferSize;
    }
    if (size > record->size - offset) {
        size = record->size - offset;
    }
    if (size <= 0) {
        return 0;
    }
    if (buffer == nullptr || offset < 0) {
        record->lastRead = -1;
        return -1;
    }
    std::memmove(buffer, reinterpret_cast<const unsigned char*>(record->base) + offset,
                 static_cast<size_t>(size));
    record->lastRead = size;
    return 0;
}

int32_t memIsReadComplete(VyrFsIoFileHn handle, int32_t* complete) {
    if (handle == nullptr || complete == nullptr) {
        return -1;
    }
    *complete = 1;
    return 0;
}

int32_t memGetReadSize(VyrFsIoFileHn handle, int64_t* size) {
    if (handle == nullptr || size == nullptr) {
        return -1;
    }
    *size = memRecord(handle)->lastRead;
    return 0;
}

const VyrFsIoInterface kMemoryInterface = {
    memExists,         nullptr, nullptr,        memOpen, memClose, memGetFileSize, memRead,
    memIsReadComplete, nullptr, memGetReadSize, nullptr, nullptr,  nullptr,        nullptr,
    nullptr,           nullptr, nullptr,        nullptr, nullptr,
};

}  // namespace

const VyrFsIoInterface* vyrFsIoMem_GetInterface() {
    return &kMemoryInterface;
}

int32_t vyrFsIoMem_GetRomAddress(void* /*unused*/, const char* path, intptr_t* address) {
    if (path == nullptr || address == nullptr) {
        reportError("E2010111552:vyrFsIoMem_GetRomAddress. ");
        return -1;
    }
    const size_t length = std::strlen(path);
    if (length > static_cast<size_t>(INT32_MAX)) {
        reportError("E2012061201:Path length is out of signed int 32 bit range.");
        return -1;
    }
    const uint64_t value = length > kAddressStart
                               ? vyrFsPath_ParseHex(path + kAddressStart, length - kAddressStart, nullptr)
                               : 0;
    if (value == 0) {
        reportError("E2010111552:vyrFsIoMem_GetRomAddress. ");
        return -1;
    }
    *address = static_cast<intptr_t>(value);
    return 0;
}
