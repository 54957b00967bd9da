#include "runtime/streaming/VyrVeskQdpMemory.h"

#include "runtime/base/VyrErr.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/streaming/VyrQzn2Toc.h"
#include "runtime/streaming/VyrVeskQdpMessages.h"

#include <cstring>
#include <new>

namespace {

struct MemoryImpl {
    VyrQzn2Toc toc;  // the whole image: the header accessors read it, contents must lie inside it
};

struct MemoryHandle {
    VyrVeskQdpObj head;
    MemoryImpl impl;
};
static_assert(sizeof(MemoryHandle) <= kVyrVeskQdpMemoryHandleSize);

const VyrQzn2Toc* tocOf(VyrVeskQdpHn qdp) { return &static_cast<MemoryImpl*>(qdp->impl)->toc; }

int32_t getKind(VyrVeskQdpHn) { return VYRVESKQDP_KIND_MEMORY; }
int32_t isArchiveOfFiles(VyrVeskQdpHn) { return 0; }
int32_t getStatus(VyrVeskQdpHn) { return VYRVESKQDP_STATUS_COMPLETE; }

void destroy(VyrVeskQdpHn qdp) {
    if (qdp != nullptr && qdp->owns_work != 0) {
        vyrVesk_Free(qdp->work);
    }
}

const VyrVeskQdpInterface kMemoryInterface = {
    getKind,
    isArchiveOfFiles,
    destroy,
    getStatus,
    vyrVeskQdpMemory_GetNumContents,
    nullptr,
    nullptr,
    vyrVeskQdpMemory_GetContentById,
    vyrVeskQdpMemory_GetIdByIndex,
    nullptr,
    vyrVeskQdpMemory_GetKeyModifier,
};

}  // namespace

VyrVeskQdpHn vyrVeskQdpMemory_CreateChecked(const void* image, int64_t image_size, void* area, int32_t area_size) {
    if (image == nullptr || image_size <= 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDPMEM_INVALID_IMAGE, -2);
        return nullptr;
    }
    const VyrQzn2Toc toc{static_cast<const uint8_t*>(image), static_cast<uint64_t>(image_size)};
    if (vyrQzn2Toc_Check(&toc, toc.size) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDPMEM_ILLEGAL_FILE);
        return nullptr;
    }
    return vyrVeskQdpMemory_Create(image, image_size, area, area_size);
}

VyrVeskQdpHn vyrVeskQdpMemory_Create(const void* image, int64_t image_size, void* area, int32_t area_size) {
    bool owned = false;
    if (area == nullptr && area_size == 0) {
        area = vyrVesk_Malloc(kVyrVeskQdpMemoryHandleSize);
        if (area == nullptr) {
            vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDPMEM_ALLOC_FAILED, -3);
            return nullptr;
        }
        area_size = kVyrVeskQdpMemoryHandleSize;
        owned = true;
    }
    if (area_size < kVyrVeskQdpMemoryHandleSize) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDPMEM_AREA_SMALL, -2);
        return nullptr;
    }
    if (area == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDPMEM_SIZE_WITHOUT_AREA, -2);
        return nullptr;
    }
    std::memset(area, 0, static_cast<size_t>(area_size));
    // The handle holds pointers: place it at the area's first 8-byte boundary.
    const uintptr_t start = (reinterpret_cast<uintptr_t>(area) + 7) & ~uintptr_t{7};
    if (start + sizeof(MemoryHandle) > reinterpret_cast<uintptr_t>(area) + static_cast<uintptr_t>(area_size)) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDPMEM_AREA_UNALIGNED, -3);
        if (owned) {
            vyrVesk_Free(area);
        }
        return nullptr;
    }
    auto* handle = new (reinterpret_cast<void*>(start)) MemoryHandle{};
    handle->impl.toc = VyrQzn2Toc{static_cast<const uint8_t*>(image), image_size > 0 ? static_cast<uint64_t>(image_size) : 0};
    handle->head.vtbl = &kMemoryInterface;
    handle->head.impl = &handle->impl;
    handle->head.work = area;
    handle->head.work_size = area_size;
    handle->head.owns_work = owned ? 1 : 0;
    return &handle->head;
}

int32_t vyrVeskQdpMemory_GetNumContents(VyrVeskQdpHn qdp) {
    if (qdp == nullptr) {
        return 0;
    }
    return vyrVeskQdp_CountContents(tocOf(qdp));
}

int32_t vyrVeskQdpMemory_GetContentById(VyrVeskQdpHn qdp, int32_t id, const void** address, uint32_t* size) {
    if (qdp == nullptr) {
        return 0;
    }
    const VyrQzn2Toc* toc = tocOf(qdp);
    const int32_t index = vyrQzn2Toc_FindIndex(toc, id);
    uint64_t start = 0;
    uint32_t content_size = 0;
    if (index < 0 || vyrQzn2Toc_GetContent(toc, static_cast<uint32_t>(index), toc->size, &start, &content_size) == 0) {
        return 0;
    }
    if (address != nullptr) {
        *address = toc->bytes + start;
    }
    if (size != nullptr) {
        *size = content_size;
    }
    return 1;
}

int32_t vyrVeskQdpMemory_GetIdByIndex(VyrVeskQdpHn qdp, int32_t index) {
    if (qdp == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDPMEM_ID_BY_INDEX_NULL, -2);
        return -1;
    }
    return vyrVeskQdp_IdAtIndex(tocOf(qdp), index, VYRMSG_QDPMEM_INDEX_OUT_OF_RANGE, VYRMSG_QDPMEM_INDEX_BAD_HEADER);
}

uint16_t vyrVeskQdpMemory_GetKeyModifier(VyrVeskQdpHn qdp) {
    return qdp != nullptr ? vyrQzn2Toc_GetKeyModifier(tocOf(qdp)) : 0;
}
