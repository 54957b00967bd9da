// Stand-in until the ramp engine is built: ramps never start, so every list stays empty.
#include "runtime/playback/VyrVeskExRamp.h"

int32_t vyrVeskExRamp_Start(VyrVeskExRampList*, uint32_t, uint64_t, uint32_t, uint32_t, float, int32_t, float,
                            int32_t, int32_t, uint32_t) {
    return 0;
}

void vyrVeskExRamp_CopyList(VyrVeskExRampList* destination, const VyrVeskExRampList* source) {
    if (destination != nullptr && source != nullptr) {
        *destination = *source;
    }
}

void vyrVeskExRamp_Remove(VyrVeskExRampList*, uint32_t) {}

void vyrVeskExRamp_ClearList(VyrVeskExRampList* list) {
    if (list != nullptr) {
        list->head = nullptr;
        list->count = 0;
    }
}

void vyrVeskExRamp_Update(VyrVeskExRampList*, VyrVeskExParameter*, uint64_t, uint64_t) {}

int32_t vyrVeskExRamp_GetState(const VyrVeskExRampList*, uint32_t) {
    return VYRVESKEXRAMP_STATE_NONE;
}

void vyrVeskExRamp_SetState(VyrVeskExRampList*, uint32_t, int32_t) {}

int32_t vyrVeskExRamp_GetNumActive() {
    return 0;
}
