// Release of voice pools, one by one or all at once (leaving the pools a configuration registration
// owns), and small accessors of pools: enumeration, used voices, a voice by index, the identifier word.
// Freeing runs on the caller's thread and takes the library lock only for the list change and each stop
// round, so the server can finish the voices between rounds.
#pragma once

#include <cstdint>

#include "runtime/voices/VyrVeskVoicePool.h"

/// Logs command 24 and frees the pool (stops its voices, waits at most about 30 s for them to become
/// idle, destroys their decoders, frees the pool's own memory).
void vyrVeskExVoicePool_Free(VyrVeskExVoicePoolHn pool);
/// The free itself, without logging; a null pool reports "E2010032901" (invalid parameter).
void vyrVeskVoicePool_FreeInternal(VyrVeskExVoicePoolHn pool);
/// Logs command 479 and frees every pool the registration does not own.
void vyrVeskExVoicePool_FreeAll();
/// The same without logging (also at library finalisation).
void vyrVeskVoicePool_FreeAllExceptQgnOwned();
/// Marks a pool as owned by the registration; null: "E2023013101" (invalid parameter).
void vyrVeskVoicePool_SetQgnOwned(VyrVeskExVoicePoolHn pool);

typedef void (*VyrVeskExVoicePoolEnumCallback)(void* user_data, VyrVeskExVoicePoolHn pool);
/// Calls back for every pool; the next pool is found after the callback returns.
void vyrVeskExVoicePool_EnumerateVoicePools(VyrVeskExVoicePoolEnumCallback callback, void* user_data);
/// Used voices and the limit; null pool: "E2010032902" and both 0.
void vyrVeskVoicePool_GetNumUsedVoices(VyrVeskExVoicePoolHn pool, int32_t* used, int32_t* limit);
/// Voice `index`, null beyond the pool; null pool or negative index: "E2010091602".
VyrVeskVoicePoolVoice* vyrVeskVoicePool_GetVoice(VyrVeskExVoicePoolHn pool, int32_t index);
/// 1 and the 64-bit identifier word; null pool "E2023102600", null output "E2023102601", 0.
int32_t vyrVeskVoicePool_GetIdentifierWord(VyrVeskExVoicePoolHn pool, uint64_t* word);
/// Puts `value` in the high half of the identifier word; null pool: "E2023051722".
void vyrVeskVoicePool_SetIdentifierHigh(VyrVeskExVoicePoolHn pool, uint32_t value);

/// Rounds of the stop loop before freeing gives up (10 ms each).
inline constexpr int32_t kVyrVeskVoicePoolStopRounds = 3000;
