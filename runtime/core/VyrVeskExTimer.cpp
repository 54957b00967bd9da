#include "runtime/core/VyrVeskExTimer.h"

#include "runtime/base/VyrErr.h"

namespace {
constexpr float kLowestFrequency = 14.0f;  // slower passes would starve the voices' buffers
float g_frequency = 60.0f;
}  // namespace

int vyrVeskExTimer_SetServerFrequency(float frequency) {
    if (!(frequency >= kLowestFrequency)) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, "E2011112201", VYRERR_INVALID_PARAMETER);
        return 0;
    }
    g_frequency = frequency;
    return 1;
}

float vyrVeskExTimer_GetServerFrequency() {
    return g_frequency;
}
