#include "runtime/voices/VyrVeskVoicePool.h"

#include "runtime/base/VyrErr.h"

namespace {

// Code completed with the not-implemented text: no voice layer in this build.
constexpr char kNoVoicePools[] = "E2026080100";

VyrVeskExVoicePool* g_first = nullptr;

}  // namespace

VyrVeskExVoicePoolHn vyrVeskVoicePool_GetFirst() {
    return g_first;
}

void vyrVeskVoicePool_Link(VyrVeskExVoicePoolHn pool) {
    if (pool == nullptr) {
        return;
    }
    pool->next = nullptr;
    VyrVeskExVoicePool** link = &g_first;
    while (*link != nullptr) {
        link = &(*link)->next;
    }
    *link = pool;
}

int32_t vyrVeskVoicePool_Unlink(VyrVeskExVoicePoolHn pool) {
    for (VyrVeskExVoicePool** link = &g_first; *link != nullptr; link = &(*link)->next) {
        if (*link == pool) {
            *link = pool->next;
            pool->next = nullptr;
            return 1;
        }
    }
    return 0;
}

// The empty case of the voice layer: voices never play, so there is nothing to stop or destroy.
void vyrVeskVoicePool_StopAllVoices(VyrVeskExVoicePoolHn) {}

int32_t vyrVeskVoicePool_AreAllVoicesIdle(VyrVeskExVoicePoolHn) {
    return 1;
}

void vyrVeskVoicePool_DestroyDecoders(VyrVeskExVoicePoolHn) {}

VyrVeskExVoicePoolHn vyrVeskExVoicePool_AllocateKlqVoicePoolInternal(const VyrVeskExKlqVoicePoolConfig*, void*,
                                                                     int32_t) {
    vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, kNoVoicePools, VYRERR_NOT_IMPLEMENTED);
    return nullptr;
}
