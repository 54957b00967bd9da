// Time and floating-point mode of the runtime. The counter is the monotonic clock (counts of
// nanoseconds), standing in for the Windows high-resolution performance counter.
#pragma once

#include <cstdint>

/// Counts up the timer's reference count; the first call reads the counter frequency. Any thread.
void vyrTimer_Initialize();
/// Counts the reference down (never below 0).
void vyrTimer_Finalize();
/// Milliseconds of the monotonic counter (counter × 1000 / frequency, without overflow).
int64_t vyrTimer_GetTimeMilli();
/// Microseconds of the monotonic counter.
int64_t vyrTimer_GetTimeMicro();
/// The raw 64-bit counter.
int64_t vyrTimer_GetCount();
/// Counter counts per second.
int64_t vyrTimer_GetFrequency();
/// later − earlier in counts.
int64_t vyrTimer_GetCountDifference(int64_t earlier, int64_t later);
/// later − earlier for 32-bit counter values (wrapping).
uint32_t vyrTimer_GetCountDifference32(uint32_t earlier, uint32_t later);
/// Version text of the timer module, "1.4.19".
const char* vyrTimer_GetVersionText();

/// Reference count of the raw counter's users; no other effect.
void vyrCounter_Initialize();
void vyrCounter_Finalize();

/// Stores the calling thread's floating-point control and status word in *saved, then switches on
/// flush-to-zero and, where the processor has SSE3, denormals-are-zero. Pair with vyrFpu_Restore on the
/// same thread.
void vyrFpu_EnterFlushToZero(uint32_t* saved);
/// Loads the control and status word stored by vyrFpu_EnterFlushToZero.
void vyrFpu_Restore(const uint32_t* saved);
