// The small ordered lists of a parameter record: bus sends (kept sorted), category groups, attached
// tweens, selector labels and running parameter ramps, with their limits and messages, the merge of two
// bus-send lists, and the record's scalar setters. Under the library lock; nothing allocates.
#pragma once

#include <cstdint>

#include "runtime/config/VyrVeskExParameter.h"

/// Modes of adding to a category-group list.
enum : int32_t {
    VYRVESKEX_CATEGORY_GROUP_REPLACE = 0,
    VYRVESKEX_CATEGORY_GROUP_KEEP = 1,
    VYRVESKEX_CATEGORY_GROUP_ERROR = 2,
};

/// Sets (or creates, sorted) the send of `bus_index` (0xFFFF: the unbound send of `key`): the level
/// (or, with `multiply`, the level times the old one) when `set_level`, the offset when `set_offset`.
/// A full list: "E2014080131:Failed to add BusSend. The maximum size of BusSend is %d.(...)" and 0.
int32_t vyrVeskExParameter_SetBusSend(VyrVeskExParameter* record, int32_t bus_index, uint32_t key, bool set_level,
                                      bool multiply, float level, bool set_offset, float offset);
int32_t vyrVeskExParameter_SetBusSendLevel(VyrVeskExParameter* record, int32_t bus_index, float level, uint32_t key);
int32_t vyrVeskExParameter_SetBusSendOffset(VyrVeskExParameter* record, int32_t bus_index, float offset);
/// The send of a bus (bound sends only), or null.
const VyrVeskExBusSend* vyrVeskExParameter_FindBusSend(const VyrVeskExParameter* record, int32_t bus_index);
/// A copy of the send at `position`; false out of range.
bool vyrVeskExParameter_GetBusSend(const VyrVeskExParameter* record, int32_t position, VyrVeskExBusSend* send);
int32_t vyrVeskExParameter_GetNumBusSends(const VyrVeskExParameter* record);
void vyrVeskExParameter_ClearBusSends(VyrVeskExParameter* record);
/// Merges the source's sends into the destination's (levels and offsets multiply where both set one).
/// An overflow reports one of E2014080431/32/33 and leaves the destination unchanged; false then.
bool vyrVeskExParameter_MergeBusSends(VyrVeskExParameter* destination, const VyrVeskExParameter* source);
/// The cue whose name the bus-send merge overflow prints (null: none). Set by cue preparation.
void vyrVeskExParameter_SetPreparingCueName(const char* name);

/// Adds (group, category) to a list of `capacity` entries holding `*count` (mode as above). 1 on success.
int32_t vyrVeskExCategoryGroupList_Add(uint32_t* list, int32_t capacity, int32_t* count, int32_t category_index,
                                       int32_t group, int32_t mode);
/// Adds a category group to a record in error mode; marks it changed when the count grew.
int32_t vyrVeskExParameter_AddCategoryGroup(VyrVeskExParameter* record, int32_t category_index, int32_t group);
void vyrVeskExParameter_ClearCategoryGroups(VyrVeskExParameter* record);

/// Attaches a tween (a user of it); an attached one succeeds unchanged; a ninth reports
/// "E2013102360:Failed to add Tween. The maximum size of Tweens is 8." and gives 0.
int32_t vyrVeskExParameter_AttachTween(VyrVeskExParameter* record, VyrVeskExTweenHn tween);
void vyrVeskExParameter_DetachAllTweens(VyrVeskExParameter* record);

/// Selector-label slots: `label` −1 empties the selector's slot.
void vyrVeskExParameter_SetSelectorLabel(VyrVeskExParameter* record, int32_t selector, int32_t label);
/// Whether a slot holds the selector of `selector_label` (−1: always true).
bool vyrVeskExParameter_HasSelector(const VyrVeskExParameter* record, int32_t selector_label);
void vyrVeskExParameter_SetRecordSelectorLabel(VyrVeskExParameter* record, int32_t value);

/// Ramps: from the record's current value of `id` (stored when unset) to `target` over `time_ms`.
/// 1 when the ramp layer started one.
int32_t vyrVeskExParameter_StartRamp(VyrVeskExParameter* record, int32_t id, float target, float time_ms,
                                     int32_t curve_type, float curve_strength);
/// By velocity (units per second): below 0.0001 reports "E2013102477:Velocity must be higher than +0.".
int32_t vyrVeskExParameter_StartRampByVelocity(VyrVeskExParameter* record, int32_t id, float target, float velocity,
                                               int32_t curve_type, float curve_strength, int32_t bus_index);
/// The time in ms that a ramp by velocity takes (|target − current| / velocity × 1000), −1 for a
/// velocity below 0.0001.
float vyrVeskExParameter_RampTimeForVelocity(float current, float target, float velocity);
int32_t vyrVeskExParameter_GetRampState(const VyrVeskExParameter* record, int32_t id);
void vyrVeskExParameter_SetRampState(VyrVeskExParameter* record, int32_t id, int32_t state);

// Scalar setters: each stores only a different value, then marks the record changed.
void vyrVeskExParameter_SetVolumeFactor(VyrVeskExParameter* record, float factor);
void vyrVeskExParameter_SetAdditive(VyrVeskExParameter* record, int32_t value);
void vyrVeskExParameter_SetStartPosition(VyrVeskExParameter* record, int64_t position, int32_t offset);
void vyrVeskExParameter_SetFirstSetValue(VyrVeskExParameter* record, int64_t value);
void vyrVeskExParameter_SetU8Value(VyrVeskExParameter* record, uint8_t value);
void vyrVeskExParameter_SetOwner(VyrVeskExParameter* record, VyrVeskExParameter* owner);
void vyrVeskExParameter_SetParent(VyrVeskExParameter* record, VyrVeskExParameter* parent);
void vyrVeskExParameter_Set3d(VyrVeskExParameter* record, void* source, void* listener);
void vyrVeskExParameter_SetOutputPort(VyrVeskExParameter* record, void* port);
/// Both change flags to 1.
void vyrVeskExParameter_MarkChanged(VyrVeskExParameter* record);
/// Id 314 unset with its flag cleared; ids 315 and 316 likewise; the first-set value to −1.
void vyrVeskExParameter_ResetTimeValue(VyrVeskExParameter* record);
void vyrVeskExParameter_ResetPlaybackIdValues(VyrVeskExParameter* record);
void vyrVeskExParameter_ResetFirstSetValue(VyrVeskExParameter* record);
/// Returns the filter-override group to its pool (marks changed).
void vyrVeskExParameter_RemoveFilterOverride(VyrVeskExParameter* record);
/// Returns the send-level chunks and clears their flag.
void vyrVeskExParameter_FreeSendLevelChunks(VyrVeskExParameter* record);
