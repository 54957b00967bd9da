// Pacing of the timer-driven server thread: how long to sleep before the next server cycle so that
// cycles start once per period, carrying oversleep forward and giving the rest of the system a whole
// period after a run of late cycles. Pure arithmetic over millisecond times, so it can be checked
// without a clock.
#pragma once

#include <cstdint>

struct VyrSvmPacer {
    uint32_t last_wake_ms;  ///< time of the last wake-up
    float carried_ms;       ///< oversleep of the last wait, taken off the next one
    uint32_t late_count;    ///< late cycles in a row
};

/// Starts pacing at `now_ms`.
void vyrSvmPacer_Reset(VyrSvmPacer* pacer, uint32_t now_ms);

/// The sleep, in milliseconds, before the next cycle at time `now_ms` with period `period_ms`: the rest
/// of the period (at most 1000, rounded to nearest); when the cycle is late, 0 for up to five late
/// cycles in a row and then one whole period.
uint32_t vyrSvmPacer_Plan(VyrSvmPacer* pacer, float period_ms, uint32_t now_ms);

/// Records the wake-up at `now_ms` after a wait that began at `start_ms` and meant to sleep `slept_ms`.
void vyrSvmPacer_Finish(VyrSvmPacer* pacer, uint32_t start_ms, uint32_t now_ms, uint32_t slept_ms);
