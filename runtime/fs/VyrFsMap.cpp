#include "runtime/fs/VyrFsMap.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/fs/VyrFsReport.h"

using namespace vyrfs;

struct VyrFsMap {
    int64_t fd;  // -1 when none
    void* view;  // null when none
    int64_t size;
};
static_assert(sizeof(VyrFsMap) + 31 <= 64, "map object must fit its work at any alignment");

int32_t vyrFsMap_CalculateWorkSize() {
    return 64;
}

VyrFsMapHn vyrFsMap_Create(void* work, int32_t workSize) {
    if (work == nullptr) {
        reportGeneric("E2011091310", kInvalidParameter);
        return nullptr;
    }
    if (workSize < vyrFsMap_CalculateWorkSize()) {
        reportGeneric("E2011091311", kInvalidParameter);
        return nullptr;
    }
    const uintptr_t aligned = (reinterpret_cast<uintptr_t>(work) + 31) & ~static_cast<uintptr_t>(31);
    auto* map = reinterpret_cast<VyrFsMap*>(aligned);
    map->fd = -1;
    map->view = nullptr;
    map->size = 0;
    return map;
}

int32_t vyrFsMap_MapFile(VyrFsMapHn map, const char* path) {
    if (map == nullptr) {
        reportGeneric("E2011091313", kInvalidParameter);
        return 0;
    }
    if (path == nullptr) {
        reportGeneric("E2011091314", kInvalidParameter);
        return 0;
    }
    vyrFsMap_UnmapFile(map);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reportError("E2011091315:Failed in CreateFile() err = %d.", intArg(errno));
        return 0;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) {
        // An empty file has nothing to map, as with the system mapping it stands in for.
        ::close(fd);
        reportError("E2011091316:Failed in CreateFileMapping().");
        return 0;
    }
    void* view = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
    if (view == MAP_FAILED) {
        ::close(fd);
        reportError("E2011091317:Failed in MapViewOfFile().");
        return 0;
    }
    map->fd = fd;
    map->view = view;
    map->size = st.st_size;
    return 1;
}

void* vyrFsMap_GetAddress(VyrFsMapHn map) {
    if (map == nullptr) {
        reportGeneric("E2015060223", kInvalidParameter);
        return nullptr;
    }
    return map->view;
}

int64_t vyrFsMap_GetFileSize(VyrFsMapHn map) {
    if (map == nullptr) {
        reportGeneric("E2011091320", kInvalidParameter);
        return -1;
    }
    return map->size;
}

void vyrFsMap_UnmapFile(VyrFsMapHn map) {
    if (map == nullptr) {
        reportGeneric("E2011091318", kInvalidParameter);
        return;
    }
    if (map->view != nullptr) {
        ::munmap(map->view, static_cast<size_t>(map->size));
        map->view = nullptr;
    }
    if (map->fd >= 0) {
        ::close(static_cast<int>(map->fd));
        map->fd = -1;
    }
    map->size = 0;
}

void vyrFsMap_Destroy(VyrFsMapHn map) {
    if (map == nullptr) {
        reportGeneric("E2011091312", kInvalidParameter);
        return;
    }
    vyrFsMap_UnmapFile(map);
}
