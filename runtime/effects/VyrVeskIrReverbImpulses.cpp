#include "runtime/effects/VyrVeskIrReverbImpulses.h"

namespace {
const VyrVeskIrReverbImpulse* g_list = nullptr;
int32_t g_count = 0;
}  // namespace

int32_t vyrVeskIrReverb_SetImpulses(const VyrVeskIrReverbImpulse* list, int32_t count) {
    if (list == nullptr || count <= 0) {
        g_list = nullptr;
        g_count = 0;
    } else {
        g_list = list;
        g_count = count;
    }
    return 1;
}

const VyrVeskIrReverbImpulse* vyrVeskIrReverb_GetImpulses(int32_t* count) {
    if (count != nullptr) {
        *count = g_count;
    }
    return g_list;
}
