// Small helpers of the runtime API: curve values, the bus-format checks of the rack API and the default
// callbacks of an interface table. Pure functions; any thread.
#pragma once

#include <cstdint>

/// The curve functions of the base layer (x clamped to [0, 1], the strength to [0, 2], with reports).
float vyrVeskEx_CalculateCurveValue(int32_t curve_type, float x);
float vyrVeskEx_CalculateCurveValueWithStrength(int32_t curve_type, float x, float strength);

/// The channel configuration itself for 1 to 19, else 0.
int32_t vyrVeskExOskel_ValidateBusFormat(int32_t channel_config);

/// A rack bus's output code from the output type, the channel configuration and two flags: base 1 for
/// configuration 1, 0x00010004 for 9 to 15, 0x00030004 for 16 to 19, else 4 with `flag` set and 1
/// without; then output type 1 base, 2 0x00020004, 3 3, 4 (global ? 1 : 0), 5 (global ? base : 0),
/// 6 (global ? 0x00020004 : 0), others 0.
uint32_t vyrVeskExOskel_GetBusOutputCode(int32_t output_type, int32_t channel_config, int32_t flag, int32_t global_flag);

/// Default entries of an interface table: two answering 0, two answering 1.
int32_t vyrVeskEx_DefaultCallbackZero(void* object);
int32_t vyrVeskEx_DefaultCallbackZeroWithValue(void* object, int32_t value);
int32_t vyrVeskEx_DefaultCallbackOne(void* object);
int32_t vyrVeskEx_DefaultCallbackOneWithValue(void* object, int32_t value);
