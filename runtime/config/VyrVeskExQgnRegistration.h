// Registration of the configuration binary (QGN): a game registers one binary, bytes it holds in memory,
// with the runtime. Registration reads and checks the binary, lays out the work the binary needs (the
// table object, the category and DUCKO work, one work per output port), sets the library up from it
// (voice-limit groups, categories, impulse responses, output ports, default channel configurations,
// HRTF data), checks the binaural renderer against it and builds the racks and voice pools it asks for.
// Registering again first unregisters; every failure leaves nothing registered. Registration runs on
// the caller's thread and takes the library lock around the hand-overs and the tear-down.
#pragma once

#include <cstdint>

#include "runtime/cue/VyrVeskTblQgn.h"
#include "runtime/core/VyrVeskExConfig.h"
#include "runtime/fs/VyrFsBinder.h"

/// Registration states.
enum : int32_t {
    VYRVESKQGN_STATE_NONE = 0,
    VYRVESKQGN_STATE_MEMORY = 1,
    VYRVESKQGN_STATE_FILE = 2,
    VYRVESKQGN_STATE_UNDOING = 3,
};

/// Registers the binary at `qgn_data` (writable, kept in place while registered) in `work` (at least
/// the work size), or for null work and size 0 in memory of the registered allocator. 1 on success.
int32_t vyrVeskEx_RegisterQgnData(void* qgn_data, int32_t qgn_data_size, void* work, int32_t work_size);
/// Registers the binary in a file of `binder` (path, or "ID=%d" for an id): the file is read into `work`
/// (or, for null work and size 0, a buffer of the registered allocator kept until unregistering) at its
/// first 2048-byte boundary, the registration's work behind it. 1 on success.
int32_t vyrVeskEx_RegisterQgnFile(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size);
int32_t vyrVeskEx_RegisterQgnFileById(VyrFsBinderHn binder, int32_t id, void* work, int32_t work_size);
/// Work bytes for a file registration: the file rounded up to 2048 plus 2048, plus the larger of the
/// loader's work and the binary's work. −1 after "E2010052671:Cannot open QGN file. (path = %s)", 0 when
/// the file cannot be read in advance for lack of memory.
int32_t vyrVeskEx_CalculateWorkSizeForRegisterQgnFile(VyrFsBinderHn binder, const char* path);
int32_t vyrVeskEx_CalculateWorkSizeForRegisterQgnFileById(VyrFsBinderHn binder, int32_t id);
/// Work bytes for registering the registered binary again from a file; −1 when nothing is registered.
int32_t vyrVeskEx_CalculateWorkSizeForReregisterQgn();
/// Format version of a file (0xFFFFFFFF and *ok 0 when it cannot be read).
uint32_t vyrVeskEx_GetQgnVersionFromFile(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size,
                                         int32_t* ok);
/// Unregisters the binary (logs even when nothing is registered).
void vyrVeskEx_UnregisterQgn();
/// Work bytes for registering the binary; −1 for no data, or after "E2018011005:Failed to get qgn info."
/// when it cannot be read. Builds the voice-limit cache inside the caller's bytes.
int32_t vyrVeskEx_CalculateWorkSizeForRegisterQgnData(void* qgn_data, int32_t qgn_data_size);
/// Format version of a binary in memory.
uint32_t vyrVeskEx_GetQgnVersionFromData(void* qgn_data, int32_t qgn_data_size, int32_t* ok);
/// 1 while a binary is registered (state 1 or 2); else 0, with "E2010091600:QGN is not registered."
/// when `report` is set and nothing is registered.
int32_t vyrVeskEx_IsQgnRegistered(int32_t report);
/// Lowers the limit of voice-limit group `index` to `limit` when smaller.
void vyrVeskEx_LowerVoiceLimitGroupLimit(int32_t index, int32_t limit);
/// Deprecated entry points: they only warn (and the size answers −1).
int32_t vyrVeskEx_CalculateWorkSizeForRegisterQgnConfig();
void vyrVeskEx_RegisterQgnConfig();

// ---- internal ------------------------------------------------------------------------------------------

/// Reads a binary's summary through a temporary table object over the bytes. 1 or 0.
int32_t vyrVeskQgn_GetInfoOfData(void* data, int32_t size, VyrVeskExQgnInfo* info);
/// Work bytes of a registration: table object + category and DUCKO work + one output-port work per port.
int32_t vyrVeskQgn_CalculateWorkSize(const VyrVeskExQgnInfo* info);
/// Lays the work out (allocating it for null work). 1 or 0 with a report.
int32_t vyrVeskQgn_InitializeWork(const VyrVeskExQgnInfo* info, void* work, int32_t work_size);
void vyrVeskQgn_FinalizeWork();
/// Undoes a registration (only while the library is initialised and the state is not 0).
void vyrVeskQgn_Unregister();
/// The registration state.
int32_t vyrVeskQgn_GetState();
void vyrVeskQgn_ResetState();
/// The bus count the renderer was built with (−1 before the first registration) and its reset at
/// library finalisation (also clears the caller-work flag).
int32_t vyrVeskQgn_GetBusCount();
void vyrVeskQgn_ResetBusCount();
/// The ambisonics channel configuration the binary's channel configurations chose (0, 9 to 15).
int32_t vyrVeskQgn_GetAmbisonicsChannelConfig();
/// Loads a file binary into `work` as a file registration does: the bytes at the first 2048-byte boundary,
/// the work behind them. 1 or 0.
int32_t vyrVeskQgn_LoadFile(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size, void** data,
                            int32_t* size, void** remaining, int32_t* remaining_size);
/// The binary the initialisation configuration names (memory, file by id or by path), loaded once (later
/// calls reuse it); the state is back to 0 afterwards. 1 or 0.
int32_t vyrVeskQgn_LoadForInitialization(const VyrVeskExQgnLocationInfo* source, void** data, int32_t* size);
/// At the end of the library's initialisation: lays the work out with a runtime allocation and applies
/// the loaded binary (state 1), or undoes it. 1 or 0.
int32_t vyrVeskQgn_CompleteInitialRegistration();

/// The output-port object made for row `index` of the registered binary, or null.
void* vyrVeskQgn_GetOutputPort(int32_t index);
