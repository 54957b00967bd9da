// Player-layer services that the configuration and cue-table code calls: walks over every player of
// the library, and the QSK loading callbacks that the cue-sheet table object invokes.
//
// Players are not part of this build yet: the walks find no player and do nothing.
#pragma once

#include <cstdint>

/// Stops every playback of every player at once, handing `reason` to the stop callbacks (68 before a
/// configuration binary is registered, 59 before it is unregistered). Under the library lock.
void vyrVeskExPlayer_StopAllImmediately(int32_t reason);

/// Clears the configuration-dependent settings of every player (TRISK control values, bus sends,
/// categories, TRISK indexes, selector labels). Under the library lock.
void vyrVeskExPlayer_ResetAllConfigurationSettings();

/// One update pass over all players, stopping those that must stop. Under the library lock.
void vyrVeskExPlayer_ServerUpdateAll();

/// Called with (user object, cue-sheet name) for cue-sheet data whose header type is 2 (in-game preview
/// data).
typedef void (*VyrVeskExQskDetectionCallback)(void* user, const char* cuesheet_name);

/// Installs (null removes) the in-game preview detection callback. Any thread; the pair is read under
/// the library lock when a cue sheet is set.
void vyrVeskExQsk_SetDetectionInGamePreviewDataCallback(VyrVeskExQskDetectionCallback callback, void* user);
/// The installed callback and its user object (null when none); either out pointer may be null.
void vyrVeskExQsk_GetDetectionInGamePreviewDataCallback(VyrVeskExQskDetectionCallback* callback, void** user);
