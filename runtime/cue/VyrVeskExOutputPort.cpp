// Stand-in until output ports are built: the port is its work slice.
#include "runtime/cue/VyrVeskExOutputPort.h"

int32_t vyrVeskExOutputPort_CalculateWorkSize() {
    return 8;
}

void* vyrVeskExOutputPort_Create(void* work, const char*, int32_t, int32_t, const char*) {
    return work;
}

void vyrVeskExOutputPort_Destroy(void*) {}
