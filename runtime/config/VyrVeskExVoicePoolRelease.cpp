#include "runtime/config/VyrVeskExVoicePoolRelease.h"

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrThread.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/fs/VyrFsLibrary.h"
#include "runtime/monitor/VyrVeskMonitor.h"

namespace {

constexpr uint16_t kCommandFree = 24;
constexpr uint16_t kCommandFreeAll = 479;
constexpr uint32_t kStopRoundMs = 10;

}  // namespace

void vyrVeskVoicePool_FreeInternal(VyrVeskExVoicePoolHn pool) {
    if (pool == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, "E2010032901", VYRERR_INVALID_PARAMETER);
        return;
    }
    void* first = pool->own_block[0];
    void* second = pool->own_block[1];
    {
        VyrVeskExLockScope lock;
        vyrVeskVoicePool_Unlink(pool);
    }
    for (int32_t round = 0; round < kVyrVeskVoicePoolStopRounds; ++round) {
        {
            VyrVeskExLockScope lock;
            vyrVeskVoicePool_StopAllVoices(pool);
            if (vyrVeskVoicePool_AreAllVoicesIdle(pool) != 0) {
                break;
            }
        }
        // Outside the lock, so that the server can finish the voices.
        vyrFs_WakeServer();
        vyrVeskEx_ServerStep();
        vyrThread_Sleep(kStopRoundMs);
    }
    vyrVeskVoicePool_DestroyDecoders(pool);
    if (second != nullptr) {
        vyrVesk_Free(second);
    }
    if (first != nullptr) {
        vyrVesk_Free(first);
    }
}

void vyrVeskExVoicePool_Free(VyrVeskExVoicePoolHn pool) {
    vyrVeskMonitor_OutputLogText(VYRVESKMONITOR_TEXT_API_CALL, "%s, %lld, %lld, %s, 0x%08X", "API",
                                 static_cast<long long>(vyrVeskEx_GetTimeMicro()), 0LL, "vyrVeskExVoicePool_Free",
                                 static_cast<unsigned>(reinterpret_cast<uintptr_t>(pool)));
    const VyrVeskMonitorItem items[] = {{"VyrVeskExVoicePoolHn", &pool}};
    vyrVeskMonitor_SendLogPacket(VYRVESKMONITOR_PACKET_LOG, 5, 0, kCommandFree, items, 1);
    vyrVeskVoicePool_FreeInternal(pool);
}

void vyrVeskVoicePool_FreeAllExceptQgnOwned() {
    VyrVeskExVoicePoolHn pool = nullptr;
    {
        VyrVeskExLockScope lock;
        pool = vyrVeskVoicePool_GetFirst();
    }
    while (pool != nullptr) {
        VyrVeskExVoicePoolHn next = pool->next;  // read before the pool goes away
        if (pool->qgn_owned == 0) {
            vyrVeskVoicePool_FreeInternal(pool);
        }
        pool = next;
    }
}

void vyrVeskExVoicePool_FreeAll() {
    vyrVeskMonitor_SendLogPacket(VYRVESKMONITOR_PACKET_LOG, 5, 0, kCommandFreeAll, nullptr, 0);
    vyrVeskVoicePool_FreeAllExceptQgnOwned();
}

void vyrVeskVoicePool_SetQgnOwned(VyrVeskExVoicePoolHn pool) {
    if (pool == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, "E2023013101", VYRERR_INVALID_PARAMETER);
        return;
    }
    pool->qgn_owned = 1;
}

void vyrVeskExVoicePool_EnumerateVoicePools(VyrVeskExVoicePoolEnumCallback callback, void* user_data) {
    if (callback == nullptr) {
        return;
    }
    for (VyrVeskExVoicePoolHn pool = vyrVeskVoicePool_GetFirst(); pool != nullptr;) {
        callback(user_data, pool);
        // The callback may have changed the list: find the current pool again before moving on.
        VyrVeskExVoicePoolHn node = vyrVeskVoicePool_GetFirst();
        while (node != nullptr && node != pool) {
            node = node->next;
        }
        pool = node != nullptr ? node->next : nullptr;
    }
}

void vyrVeskVoicePool_GetNumUsedVoices(VyrVeskExVoicePoolHn pool, int32_t* used, int32_t* limit) {
    if (pool == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, "E2010032902", VYRERR_INVALID_PARAMETER);
        if (used != nullptr) {
            *used = 0;
        }
        if (limit != nullptr) {
            *limit = 0;
        }
        return;
    }
    if (used != nullptr) {
        *used = static_cast<int32_t>(pool->num_voices) - static_cast<int32_t>(pool->num_free_voices);
    }
    if (limit != nullptr) {
        *limit = pool->num_voices;
    }
}

VyrVeskVoicePoolVoice* vyrVeskVoicePool_GetVoice(VyrVeskExVoicePoolHn pool, int32_t index) {
    if (pool == nullptr || index < 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, "E2010091602", VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    if (index >= pool->num_voices || pool->voices == nullptr) {
        return nullptr;
    }
    return pool->voices[index];
}

int32_t vyrVeskVoicePool_GetIdentifierWord(VyrVeskExVoicePoolHn pool, uint64_t* word) {
    if (pool == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, "E2023102600", VYRERR_INVALID_PARAMETER);
        return 0;
    }
    if (word == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, "E2023102601", VYRERR_INVALID_PARAMETER);
        return 0;
    }
    *word = pool->identifier;
    return 1;
}

void vyrVeskVoicePool_SetIdentifierHigh(VyrVeskExVoicePoolHn pool, uint32_t value) {
    if (pool == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, "E2023051722", VYRERR_INVALID_PARAMETER);
        return;
    }
    pool->identifier = (pool->identifier & 0xFFFFFFFFull) | (static_cast<uint64_t>(value) << 32);
}
