// Stand-in until the low-level players are built: the pool does not exist, so a walk visits nothing and
// no player handle can reach the accessors below.
#include "runtime/voice/VyrVeskPlayerPool.h"

#include <cstring>

void vyrVeskPlayerPool_ForEach(void*, VyrVeskPlayerPoolFunc) {}

uint16_t vyrVeskPlayer_GetStatus(VyrVeskPlayerHn) {
    return VYRVESKPLAYER_STATUS_ERROR;
}

const void* vyrVeskPlayer_GetDataHandle(VyrVeskPlayerHn) {
    return nullptr;
}

int32_t vyrVeskPlayer_GetDataId(VyrVeskPlayerHn) {
    return -1;
}

int32_t vyrVeskPlayer_GetMemorySources(VyrVeskPlayerHn, const void* starts[2], uint64_t sizes[2]) {
    starts[0] = starts[1] = nullptr;
    sizes[0] = sizes[1] = 0;
    return 0;
}

void vyrVeskPlayer_RequestStop(VyrVeskPlayerHn, int32_t, int32_t) {}

void vyrVeskPlayer_StopVoice(VyrVeskPlayerHn, int32_t) {}

void vyrVeskPlayer_Reset(VyrVeskPlayerHn) {}

void vyrVeskPlayer_GetDiagnostics(VyrVeskPlayerHn, VyrVeskPlayerDiagnostics* out) {
    if (out != nullptr) {
        std::memset(out, 0, sizeof(*out));
    }
}
