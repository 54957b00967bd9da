// Internal: sleeps, the millisecond clock and thread priority numbers of the file system.
#pragma once

#include <cstdint>

namespace vyrfs {

/// Sleeps the calling thread.
void sleepMilliseconds(int64_t milliseconds);
/// Monotonic milliseconds (CLOCK_MONOTONIC).
int64_t nowMilliseconds();

/// Thread priorities of the runtime (the base layer maps them onto what the process may set).
enum : int32_t {
    kPriorityLowest = -2,
    kPriorityBelowNormal = -1,
    kPriorityNormal = 0,
    kPriorityAboveNormal = 1,
    kPriorityHighest = 2,
};

}  // namespace vyrfs
