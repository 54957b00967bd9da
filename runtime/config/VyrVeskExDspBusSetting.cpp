// Stand-in until DSP bus settings are built: nothing is attached, so nothing is detached, and an
// attach is refused.
#include "runtime/config/VyrVeskExDspBusSetting.h"

void vyrVeskExDspBusSetting_DetachAll() {}

int32_t vyrVeskExDspBusSetting_AttachByName(int32_t, const char*) {
    return 0;
}
