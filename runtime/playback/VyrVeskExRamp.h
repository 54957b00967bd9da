// Parameter ramps as the parameter records use them: each record keeps a list of running ramps, each
// moving one parameter or control id from a start value to a target over a time with curve settings.
//
// The ramp engine is not part of this build yet: a ramp does not start (vyrVeskExRamp_Start answers 0,
// the record keeps its current value), lists stay empty and no record has running ramps.
#pragma once

#include <cstdint>

struct VyrVeskExParameter;

/// The ramps of one record; zero-initialised when empty.
struct VyrVeskExRampList {
    void* head;
    int32_t count;
};

/// Ramp states.
enum : int32_t {
    VYRVESKEXRAMP_STATE_NONE = 0,
    VYRVESKEXRAMP_STATE_RUNNING = 1,
    VYRVESKEXRAMP_STATE_HELD = 2,
};

/// Adds a ramp for `id` animating target - start from `now_ms` over `time_ms`. 1 when started.
int32_t vyrVeskExRamp_Start(VyrVeskExRampList* list, uint32_t id, uint64_t now_ms, uint32_t start_bits,
                            uint32_t target_bits, float time_ms, int32_t curve_type, float curve_strength,
                            int32_t flag_a, int32_t flag_b, uint32_t bus_key);
void vyrVeskExRamp_CopyList(VyrVeskExRampList* destination, const VyrVeskExRampList* source);
void vyrVeskExRamp_Remove(VyrVeskExRampList* list, uint32_t id);
void vyrVeskExRamp_ClearList(VyrVeskExRampList* list);
/// Advances the list's ramps and writes their values into the record.
void vyrVeskExRamp_Update(VyrVeskExRampList* list, VyrVeskExParameter* record, uint64_t now_ms, uint64_t elapsed_ms);
/// The state of the ramp of `id` in the list.
int32_t vyrVeskExRamp_GetState(const VyrVeskExRampList* list, uint32_t id);
void vyrVeskExRamp_SetState(VyrVeskExRampList* list, uint32_t id, int32_t state);
/// Number of records with running ramps.
int32_t vyrVeskExRamp_GetNumActive();
