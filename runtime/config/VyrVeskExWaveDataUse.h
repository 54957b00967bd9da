// Wave-data use checks: wave banks, memory buffers and files may be released only when no low-level
// player still reads from them. The scans walk every low-level player under the library lock; the
// waiting release of a wave bank drives the server itself between its 10 ms sleeps, so it completes in
// every thread model. Also the null-checked calls of a wave bank's interface.
#pragma once

#include "runtime/streaming/VyrVeskQdp.h"
#include "runtime/voice/VyrVeskPlayerPool.h"

#include <cstdint>

/// Stop reasons handed to the players.
enum : int32_t {
    VYRVESKEX_STOP_REASON_DATA_IN_USE = 14,   // stop request to a player that reads the data handle
    VYRVESKEX_STOP_REASON_DATA_VOICE = 7,     // its voice
    VYRVESKEX_STOP_REASON_DATA_ID_VOICE = 8,  // the voice of a player playing the data id
};

/// Rounds of vyrVeskQdp_WaitUntilUnused between two forced stops of the remaining users.
inline constexpr uint32_t kVyrVeskExForceStopRounds = 3000;

/// True when an active player (status 1 or 2) reads `handle`; with `stop`, each user is asked to stop
/// (stop request, reason 14) and its voice stopped (reason 7).
bool vyrVeskEx_IsDataHandleInUse(const void* handle, int32_t stop);
/// True when an active player that plays from memory has a source buffer overlapping [start, start + size).
bool vyrVeskEx_IsMemoryInUse(const void* start, uint64_t size);
/// True when an active player plays data id `id`; with `stop` its voice is stopped (reason 8).
bool vyrVeskEx_IsDataIdInUse(int32_t id, int32_t stop);
/// Reports "E2011080599: Cannot stop voice. (...)" with the state of every active player that still uses
/// `handle` and resets it.
void vyrVeskEx_ForceStopDataHandleUsers(const void* handle);

/// Waits until no player uses the bank, then destroys it. "E2011051801" for null.
void vyrVeskQdp_Release(VyrVeskQdpHn qdp);
/// Waits while players use the bank (asking them to stop), running the server once and sleeping 10 ms a
/// round; every 3000th round force-stops the users. No time limit. "E2009102004" for null. Application
/// threads only (never the server or audio thread, which the wait needs).
void vyrVeskQdp_WaitUntilUnused(VyrVeskQdpHn qdp);
/// 1 when no active player uses the bank (nobody is asked to stop); "E2011082601" and 0 for null.
int32_t vyrVeskQdp_IsReadyToRelease(VyrVeskQdpHn qdp);
/// 1 when no user was found; users found are asked to stop. "E2010092401" and 1 for null.
int32_t vyrVeskQdp_RequestRelease(VyrVeskQdpHn qdp);
/// Kind through the interface (1 memory); 2 for null or a handle without interface.
int32_t vyrVeskQdp_GetKind(VyrVeskQdpHn qdp);
/// Status through the interface; "E2009102001" and 3 for null.
int32_t vyrVeskQdp_GetStatus(VyrVeskQdpHn qdp);

// Null-checked interface calls: a null handle reports its code with the invalid-parameter text; a kind that
// does not serve the operation gives the failure value.
/// Address and size of a content by id; 1 when found; "E2017090422" and 0 for null.
int32_t vyrVeskQdp_GetContentById(VyrVeskQdpHn qdp, int32_t id, const void** address, uint32_t* size);
/// Id of the content at `index`; "E2015051514" and -1 for null.
int32_t vyrVeskQdp_GetIdByIndex(VyrVeskQdpHn qdp, int32_t index);
/// Offset in the file and size of a content by id; 1 when found; "E2010100701" and 0 for null.
int32_t vyrVeskQdp_GetStreamInfo(VyrVeskQdpHn qdp, int32_t id, int64_t* offset, int32_t* size);

/// The calls the scans make on the player pool; the runtime's pool by default. A test installs its own
/// players here (null restores the default). Not thread-safe: set it while nothing scans.
struct VyrVeskExPlayerAccess {
    void (*ForEach)(void* request, VyrVeskPlayerPoolFunc func);
    uint16_t (*GetStatus)(VyrVeskPlayerHn player);
    const void* (*GetDataHandle)(VyrVeskPlayerHn player);
    int32_t (*GetDataId)(VyrVeskPlayerHn player);
    int32_t (*GetMemorySources)(VyrVeskPlayerHn player, const void* starts[2], uint64_t sizes[2]);
    void (*RequestStop)(VyrVeskPlayerHn player, int32_t reason, int32_t flag);
    void (*StopVoice)(VyrVeskPlayerHn player, int32_t reason);
    void (*Reset)(VyrVeskPlayerHn player);
    void (*GetDiagnostics)(VyrVeskPlayerHn player, VyrVeskPlayerDiagnostics* out);
};
void vyrVeskEx_SetPlayerAccess(const VyrVeskExPlayerAccess* access);
