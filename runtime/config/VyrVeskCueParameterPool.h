// The cue parameter pool: a fixed pool of parameter records into which the parameter commands of cues,
// synths and tracks are read before they take part in a playback (the cue playback calls a node a
// voice parameter node), and the reference-counted global default record that chains append when game
// variables drive values. The pool nests initialise/finalise calls. Under the library lock.
#pragma once

#include <cstdint>

#include "runtime/config/VyrVeskExParameter.h"

struct VyrVeskCueParameterPoolConfig {
    int32_t num_parameters;
    int32_t num_extra;  ///< added to num_parameters (the library passes max_virtual_voices)
    uint8_t categories;
    uint8_t max_trisks;
    uint8_t max_bus_sends;
};

/// One node: its 32-byte header, then the record's memory.
struct VyrVeskCueParameterNode {
    VyrVeskCueParameterNode* next;
    VyrVeskCueParameterNode* self;
    void* memory;
    VyrVeskExParameter* record;  ///< null while free
};

/// Work bytes: n × record size + n × 32 + 48, n = num_parameters + num_extra (defaults 64, 16, 4, 8, 8
/// for a null configuration).
int32_t vyrVeskCueParameterPool_CalculateWorkSize(const VyrVeskCueParameterPoolConfig* config);
/// Builds the pool in `work` (or, for null work and size 0, in memory of the registered allocator).
/// A second call only counts ("E2010022403:... initialized twice."); short or missing memory reports
/// "E2010022400" with the allocation text. 1 when the pool exists afterwards.
int32_t vyrVeskCueParameterPool_Initialize(const VyrVeskCueParameterPoolConfig* config, void* work, int32_t size);
/// Undoes one initialise; the last one warns when nodes are still taken and removes the pool.
void vyrVeskCueParameterPool_Finalize();
/// A node with a fresh record of kind 10, or null after
/// "W2010042801:VyrVeskCueParameterPool's config parameter 'num_parameters' is not enough.".
VyrVeskCueParameterNode* vyrVeskCueParameterPool_Get();
/// Destroys the node's record and returns the node.
void vyrVeskCueParameterPool_Release(VyrVeskCueParameterNode* node);
int32_t vyrVeskCueParameterPool_GetNumParameters();
int32_t vyrVeskCueParameterPool_GetNumFree();
/// The library option that lets a player's categories replace those of cue commands.
void vyrVeskCueParameterPool_SetCategoryOverrideByPlayer(int32_t flag);
int32_t vyrVeskCueParameterPool_GetCategoryOverrideByPlayer();

/// The global default record (kind 29, no TRISKs, categories or sends): the first acquire creates it,
/// the last release destroys it.
VyrVeskExParameter* vyrVeskExParameter_AcquireGlobalRecord();
void vyrVeskExParameter_ReleaseGlobalRecord();
/// The global record, null when nobody holds it.
VyrVeskExParameter* vyrVeskExParameter_GetGlobalRecord();
/// Marks the global record changed (a game variable was set), so every chain ending in it reports it.
void vyrVeskExParameter_MarkGlobalRecordChanged();
