// The low-level player pool as the wave-data use checks see it: a walk over every low-level player, and
// the state a check reads from one player or asks of it.
//
// The low-level players are not part of this build yet: the pool does not exist and a walk visits
// nothing, so the per-player calls below are never reached.
#pragma once

#include <cstdint>

struct VyrVeskPlayerObj;
typedef VyrVeskPlayerObj* VyrVeskPlayerHn;

/// Low-level player statuses (the upper 16 bits of its state word); 1 and 2 count as active.
enum : uint16_t {
    VYRVESKPLAYER_STATUS_STOP = 0,
    VYRVESKPLAYER_STATUS_PREP = 1,
    VYRVESKPLAYER_STATUS_PLAYING = 2,
    VYRVESKPLAYER_STATUS_PLAYEND = 3,
    VYRVESKPLAYER_STATUS_ERROR = 4,
};

/// Called once per low-level player with the caller's request record.
typedef void (*VyrVeskPlayerPoolFunc)(void* request, VyrVeskPlayerHn player);

/// Calls `func(request, player)` for every low-level player of the pool; no effect when the pool does
/// not exist. Under the library lock.
void vyrVeskPlayerPool_ForEach(void* request, VyrVeskPlayerPoolFunc func);

/// Status of a low-level player (4 for null).
uint16_t vyrVeskPlayer_GetStatus(VyrVeskPlayerHn player);
/// The data handle (wave bank or file) the player reads, or null.
const void* vyrVeskPlayer_GetDataHandle(VyrVeskPlayerHn player);
/// The data id the player plays (-1 when none).
int32_t vyrVeskPlayer_GetDataId(VyrVeskPlayerHn player);
/// For a player that plays from memory: its two source buffers (start, size; empty ones are null, 0)
/// and 1; 0 for other players.
int32_t vyrVeskPlayer_GetMemorySources(VyrVeskPlayerHn player, const void* starts[2], uint64_t sizes[2]);
/// Asks the player to stop in the next server cycle with `reason`.
void vyrVeskPlayer_RequestStop(VyrVeskPlayerHn player, int32_t reason, int32_t flag);
/// Stops the player's voice with `reason`.
void vyrVeskPlayer_StopVoice(VyrVeskPlayerHn player, int32_t reason);
/// Forces the player back to its initial state.
void vyrVeskPlayer_Reset(VyrVeskPlayerHn player);

/// State read-outs for the force-stop report.
struct VyrVeskPlayerDiagnostics {
    int32_t status;
    uint32_t internal_status;
    int32_t is_paused;
    int32_t stop_request;
    int32_t streamer_status;
    int32_t voice_status;
};
void vyrVeskPlayer_GetDiagnostics(VyrVeskPlayerHn player, VyrVeskPlayerDiagnostics* out);
