// Read bandwidth limiter: two channels whose reads share a byte budget refilled by the server step.
#pragma once

#include <cstdint>

/// Nested; the first call sets every channel unlimited (unit 512) and the frequency to 60.
void vyrFsReadLimiter_Initialize();
void vyrFsReadLimiter_Finalize();
/// The part of `size` the channel may read now (0 when its budget is spent). Without
/// initialisation, or for an unlimited channel, `size` itself. Any thread.
int32_t vyrFsReadLimiter_Take(int32_t channel, int32_t size);
/// Refills the budgets for the time since the last update (server step).
void vyrFsReadLimiter_Update();
/// Bytes per nominal frame (2147483647 = unlimited; rounded up to the unit). 0 or -2.
int32_t vyrFsReadLimiter_SetLimit(int32_t channel, int32_t bytes);
/// 0 or -2.
int32_t vyrFsReadLimiter_SetUnit(int32_t channel, int32_t bytes);
void vyrFsReadLimiter_SetFrequency(int32_t frequency);
/// Not implemented: reports E2012121106 and returns -5.
int32_t vyrFsReadLimiter_SetMode(int32_t channel, int32_t mode);
/// Current budget of a channel (for tests and diagnostics); -1 for a bad channel.
int32_t vyrFsReadLimiter_GetBudget(int32_t channel);
