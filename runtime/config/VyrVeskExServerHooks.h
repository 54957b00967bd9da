// Small hooks of the library core that live beside the configuration code: the hand-over of the
// configured server frequency to the server timer, and two helpers of the monitor instance (its capture
// record and the size of its packet buffers).
#pragma once

#include <cstdint>

/// Hands `frequency` (the configuration's server_frequency) to the server timer, which refuses values
/// below 14 ("E2011112201") and keeps the previous one.
void vyrVeskEx_ApplyServerFrequency(float frequency);

/// The monitor's capture record: a first member the clear leaves alone, four 64-bit words, two 64-bit
/// members.
struct VyrVeskMonitorCaptureRecord {
    void* owner;
    uint64_t words[4];
    uint64_t first_time;
    uint64_t last_time;
};

/// Zeroes everything but the first member; returns the record. Called when the monitor is built.
VyrVeskMonitorCaptureRecord* vyrVeskMonitor_ClearCaptureRecord(VyrVeskMonitorCaptureRecord* record);
/// Nothing to release; called when the monitor is destroyed.
void vyrVeskMonitor_ReleaseCaptureRecord(VyrVeskMonitorCaptureRecord* record);
/// Work bytes of the monitor's two packet buffers: twice a ring of `size` bytes with a `size` / 2
/// margin and 32-byte alignment.
uint32_t vyrVeskMonitor_CalculatePacketBufferWorkSize(uint32_t size);
