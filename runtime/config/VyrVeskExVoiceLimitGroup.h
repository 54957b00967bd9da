// Voice-limit groups as configuration registration sets them up: the number of groups and their limits
// (the array lives in the registered configuration binary's work block).
//
// Voice allocation is not part of this build yet: the groups only keep what they are given.
#pragma once

#include <cstdint>

/// Hands over the groups: `count` limits in `limits` (kept, not copied; null with a count of 0 sets no
/// groups). More groups than `max_voice_limit_groups`: "E2010022701:Too many groups. (Increase
/// max_voice_limit_groups of VyrVeskExConfig.)" and 0; a null array with a count: "E2010022702" with the
/// invalid-parameter text and 0. 1 on success. Under the library lock.
int32_t vyrVeskExVoiceLimitGroup_SetInfo(int32_t count, int32_t* limits);
/// Number of groups set.
int32_t vyrVeskExVoiceLimitGroup_GetCount();
/// The limit of group `index`, -1 for an index out of range.
int32_t vyrVeskExVoiceLimitGroup_GetLimit(int32_t index);
/// Lowers the limit of group `index` to `limit` when it is smaller. Under the library lock.
void vyrVeskExVoiceLimitGroup_LowerLimit(int32_t index, int32_t limit);
