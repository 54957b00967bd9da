#include "runtime/base/VyrSvmPacer.h"

void vyrSvmPacer_Reset(VyrSvmPacer* pacer, uint32_t now_ms) {
    pacer->last_wake_ms = now_ms;
    pacer->carried_ms = 0.0f;
    pacer->late_count = 0;
}

uint32_t vyrSvmPacer_Plan(VyrSvmPacer* pacer, float period_ms, uint32_t now_ms) {
    const uint32_t elapsed = now_ms - pacer->last_wake_ms;
    const float remaining = period_ms - static_cast<float>(elapsed) - pacer->carried_ms;
    if (remaining <= 0.0f) {
        if (pacer->late_count <= 4) {
            ++pacer->late_count;
            return 0;
        }
        pacer->late_count = 0;
        return static_cast<uint32_t>(period_ms + 0.5f);
    }
    pacer->late_count = 0;
    const float wanted = remaining < 1000.0f ? remaining : 1000.0f;
    return static_cast<uint32_t>(wanted + 0.5f);
}

void vyrSvmPacer_Finish(VyrSvmPacer* pacer, uint32_t start_ms, uint32_t now_ms, uint32_t slept_ms) {
    pacer->last_wake_ms = now_ms;
    pacer->carried_ms = static_cast<float>(now_ms - start_ms) - static_cast<float>(slept_ms);
}
