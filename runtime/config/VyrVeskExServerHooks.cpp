#include "runtime/config/VyrVeskExServerHooks.h"

#include "runtime/base/VyrJorvRbf.h"
#include "runtime/core/VyrVeskExTimer.h"

void vyrVeskEx_ApplyServerFrequency(float frequency) {
    vyrVeskExTimer_SetServerFrequency(frequency);
}

VyrVeskMonitorCaptureRecord* vyrVeskMonitor_ClearCaptureRecord(VyrVeskMonitorCaptureRecord* record) {
    if (record == nullptr) {
        return nullptr;
    }
    for (uint64_t& word : record->words) {
        word = 0;
    }
    record->first_time = 0;
    record->last_time = 0;
    return record;
}

void vyrVeskMonitor_ReleaseCaptureRecord(VyrVeskMonitorCaptureRecord*) {}

uint32_t vyrVeskMonitor_CalculatePacketBufferWorkSize(uint32_t size) {
    // The packet buffers are shared by the threads that build packets and the send thread: own lock.
    const VyrJorvRbfConfig config = {1, size, size / 2, 32, "monitor packets"};
    return 2 * vyrJorvRbf_CalculateWorkSize(&config);
}
