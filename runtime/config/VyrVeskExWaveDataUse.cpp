#include "runtime/config/VyrVeskExWaveDataUse.h"

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrSvm.h"
#include "runtime/base/VyrThread.h"
#include "runtime/config/VyrVeskConfigMessages.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/streaming/VyrVeskQdpMessages.h"

#include <cstdio>

namespace {

const VyrVeskExPlayerAccess kPool = {
    vyrVeskPlayerPool_ForEach,      vyrVeskPlayer_GetStatus,   vyrVeskPlayer_GetDataHandle,
    vyrVeskPlayer_GetDataId,        vyrVeskPlayer_GetMemorySources, vyrVeskPlayer_RequestStop,
    vyrVeskPlayer_StopVoice,        vyrVeskPlayer_Reset,       vyrVeskPlayer_GetDiagnostics,
};
const VyrVeskExPlayerAccess* g_access = &kPool;

// What one scan looks for.
struct Request {
    const void* handle;
    const uint8_t* start;
    uint64_t size;
    int32_t id;
    int32_t stop;
    bool found;
};

bool isActive(VyrVeskPlayerHn player) {
    const uint16_t status = g_access->GetStatus(player);
    return status == VYRVESKPLAYER_STATUS_PREP || status == VYRVESKPLAYER_STATUS_PLAYING;
}

// Runs one walk over every low-level player under the library lock.
bool scan(Request* request, VyrVeskPlayerPoolFunc visit) {
    request->found = false;
    vyrVeskEx_LockInternal();
    g_access->ForEach(request, visit);
    vyrVeskEx_UnlockInternal();
    return request->found;
}

void visitHandle(void* user, VyrVeskPlayerHn player) {
    auto* request = static_cast<Request*>(user);
    if (!isActive(player) || g_access->GetDataHandle(player) != request->handle) {
        return;
    }
    request->found = true;
    if (request->stop != 0) {
        g_access->RequestStop(player, VYRVESKEX_STOP_REASON_DATA_IN_USE, 0);
        g_access->StopVoice(player, VYRVESKEX_STOP_REASON_DATA_VOICE);
    }
}

void visitMemory(void* user, VyrVeskPlayerHn player) {
    auto* request = static_cast<Request*>(user);
    const void* starts[2] = {nullptr, nullptr};
    uint64_t sizes[2] = {0, 0};
    if (!isActive(player) || g_access->GetMemorySources(player, starts, sizes) == 0) {
        return;
    }
    if (request->size == 0) {
        return;  // an empty range holds no byte
    }
    const auto first = reinterpret_cast<uintptr_t>(request->start);
    const uintptr_t last = request->size > UINTPTR_MAX - first ? UINTPTR_MAX : first + request->size;
    for (int i = 0; i < 2; ++i) {
        if (starts[i] == nullptr || sizes[i] == 0) {
            continue;
        }
        const auto begin = reinterpret_cast<uintptr_t>(starts[i]);
        // Half-open ranges: touching at an end is no overlap.
        if (begin < last && first < begin + sizes[i]) {
            request->found = true;
        }
    }
}

void visitId(void* user, VyrVeskPlayerHn player) {
    auto* request = static_cast<Request*>(user);
    if (!isActive(player) || g_access->GetDataId(player) != request->id) {
        return;
    }
    request->found = true;
    if (request->stop != 0) {
        g_access->StopVoice(player, VYRVESKEX_STOP_REASON_DATA_ID_VOICE);
    }
}

void visitForceStop(void* user, VyrVeskPlayerHn player) {
    auto* request = static_cast<Request*>(user);
    if (!isActive(player) || g_access->GetDataHandle(player) != request->handle) {
        return;
    }
    VyrVeskPlayerDiagnostics d{};
    g_access->GetDiagnostics(player, &d);
    // The report has more values than the error channel carries: format it here.
    char text[320];
    std::snprintf(text, sizeof text, VYRMSG_WAVEUSE_CANNOT_STOP, static_cast<void*>(player), d.status, d.internal_status, d.is_paused, d.stop_request,
                  d.streamer_status, d.voice_status);
    vyrErr_Notify0(VYRERR_LEVEL_ERROR, text);
    g_access->Reset(player);
    request->found = true;
}

}  // namespace

void vyrVeskEx_SetPlayerAccess(const VyrVeskExPlayerAccess* access) { g_access = access != nullptr ? access : &kPool; }

bool vyrVeskEx_IsDataHandleInUse(const void* handle, int32_t stop) {
    Request request{handle, nullptr, 0, 0, stop, false};
    return scan(&request, visitHandle);
}

bool vyrVeskEx_IsMemoryInUse(const void* start, uint64_t size) {
    Request request{nullptr, static_cast<const uint8_t*>(start), size, 0, 0, false};
    return scan(&request, visitMemory);
}

bool vyrVeskEx_IsDataIdInUse(int32_t id, int32_t stop) {
    Request request{nullptr, nullptr, 0, id, stop, false};
    return scan(&request, visitId);
}

void vyrVeskEx_ForceStopDataHandleUsers(const void* handle) {
    Request request{handle, nullptr, 0, 0, 1, false};
    scan(&request, visitForceStop);
}

void vyrVeskQdp_WaitUntilUnused(VyrVeskQdpHn qdp) {
    if (qdp == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_WAIT_NULL, -2);
        return;
    }
    for (uint32_t round = 0; vyrVeskEx_IsDataHandleInUse(qdp, 1); ++round) {
        vyrSvm_Execute();
        vyrVeskEx_ServerStep();
        vyrThread_Sleep(10);
        if (round % kVyrVeskExForceStopRounds == kVyrVeskExForceStopRounds - 1) {
            vyrVeskEx_ForceStopDataHandleUsers(qdp);
        }
    }
}

void vyrVeskQdp_Release(VyrVeskQdpHn qdp) {
    if (qdp == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_RELEASE_NULL, -2);
        return;
    }
    vyrVeskQdp_WaitUntilUnused(qdp);
    vyrVeskQdp_Destroy(qdp);
}

int32_t vyrVeskQdp_IsReadyToRelease(VyrVeskQdpHn qdp) {
    if (qdp == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_READY_NULL, -2);
        return 0;
    }
    return vyrVeskEx_IsDataHandleInUse(qdp, 0) ? 0 : 1;
}

int32_t vyrVeskQdp_RequestRelease(VyrVeskQdpHn qdp) {
    if (qdp == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_REQUEST_RELEASE_NULL, -2);
        return 1;
    }
    return vyrVeskEx_IsDataHandleInUse(qdp, 1) ? 0 : 1;
}

int32_t vyrVeskQdp_GetKind(VyrVeskQdpHn qdp) {
    if (qdp == nullptr || qdp->vtbl == nullptr || qdp->vtbl->GetKind == nullptr) {
        return 2;
    }
    return qdp->vtbl->GetKind(qdp);
}

int32_t vyrVeskQdp_GetStatus(VyrVeskQdpHn qdp) {
    if (qdp == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_STATUS_NULL, -2);
        return VYRVESKQDP_STATUS_ERROR;
    }
    return qdp->vtbl->GetStatus(qdp);
}

int32_t vyrVeskQdp_GetContentById(VyrVeskQdpHn qdp, int32_t id, const void** address, uint32_t* size) {
    if (qdp == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_CONTENT_NULL, -2);
        return 0;
    }
    return qdp->vtbl->GetContentById != nullptr ? qdp->vtbl->GetContentById(qdp, id, address, size) : 0;
}

int32_t vyrVeskQdp_GetIdByIndex(VyrVeskQdpHn qdp, int32_t index) {
    if (qdp == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_ID_BY_INDEX_NULL_HANDLE, -2);
        return -1;
    }
    return qdp->vtbl->GetIdByIndex(qdp, index);
}

int32_t vyrVeskQdp_GetStreamInfo(VyrVeskQdpHn qdp, int32_t id, int64_t* offset, int32_t* size) {
    if (qdp == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QDP_STREAM_INFO_NULL_HANDLE, -2);
        return 0;
    }
    if (qdp->vtbl->GetStreamInfo == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QDP_STREAM_INFO_KIND);
        return 0;
    }
    return qdp->vtbl->GetStreamInfo(qdp, id, offset, size);
}
