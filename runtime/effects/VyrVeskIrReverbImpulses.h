// The impulse-response list of the IR reverb: configuration registration hands over the impulses that a
// configuration binary carries; the reverb keeps the list (it does not copy the impulses, which stay in
// the registered binary) until it is cleared.
#pragma once

#include <cstdint>

/// One impulse response as registration describes it.
struct VyrVeskIrReverbImpulse {
    uint32_t value0;  ///< the impulse's first 32-bit value
    uint32_t value1;  ///< the impulse's second 32-bit value
    const void* data;
};

/// Keeps the list (pointer and count; null and 0 clear it). Returns 1. Under the library lock.
int32_t vyrVeskIrReverb_SetImpulses(const VyrVeskIrReverbImpulse* list, int32_t count);
/// The kept list and its count (null and 0 when none).
const VyrVeskIrReverbImpulse* vyrVeskIrReverb_GetImpulses(int32_t* count);
