// Rows of the playback-structure sub-tables of a cue sheet: synths, sequences, block sequences, blocks,
// tracks, command tables, waveforms, string values, outside links, beat-sync infos, action tracks and
// global TRISK references. Each reader takes the sub-table record, a row and an output record, reads
// the image in place with the defaults for shorter tables and older cue sheets, and answers 0 for a row
// beyond the table. `layout` is the header Type: non-zero selects the preview layouts, which end in a
// Guid column and are told apart by column count.
#pragma once

#include <cstdint>

#include "runtime/cue/VyrVeskTblCsbSubTable.h"

/// A data cell: pointer into the image and its byte size.
struct VyrVeskCsbBlock {
    const void* data;
    uint32_t size;
};

struct VyrVeskCsbSynthRow {
    uint8_t type;
    const char* voice_limit_group_name;
    int32_t command_index;
    const uint8_t* reference_items;  ///< {u16 kind, u16 index} big-endian
    int32_t num_reference_items;
    const uint8_t* local_trisks;  ///< u16 TRISK indexes
    int32_t num_local_trisks;
    uint16_t global_trisk_start;
    uint16_t global_trisk_count;
    uint16_t work1;
    uint16_t work2;
    VyrVeskCsbBlock track_values;
    int32_t parameter_pallet;
    uint16_t action_track_start;
    uint16_t num_action_tracks;
    VyrVeskCsbBlock guid;
};

struct VyrVeskCsbSequenceRow {
    float playback_ratio;
    uint16_t num_tracks;
    const uint8_t* track_index;  ///< u16 track rows
    int32_t num_track_index;
    int32_t command_index;
    const uint8_t* local_trisks;
    int32_t num_local_trisks;
    uint16_t global_trisk_start;
    uint16_t global_trisk_count;
    int32_t parameter_pallet;
    uint16_t action_track_start;
    uint16_t num_action_tracks;
    VyrVeskCsbBlock track_values;
    uint8_t type;
    uint16_t work;
    uint8_t* history;  ///< work area of u16 entries
    int32_t num_history;
    uint16_t instrument_track_start;
    uint16_t num_instrument_tracks;
    uint16_t midi_track_start;
    uint16_t num_midi_tracks;
    uint16_t watch_action_start;
    uint16_t num_watch_actions;
    uint16_t stop_action_start;
    uint16_t num_stop_actions;
    VyrVeskCsbBlock guid;
};

struct VyrVeskCsbBlockSequenceRow {
    float playback_ratio;
    uint16_t num_tracks;
    const uint8_t* track_index;
    int32_t num_track_index;
    int32_t command_index;
    uint16_t num_blocks;
    const uint8_t* block_index;  ///< u16 block rows
    int32_t num_block_index;
    const uint8_t* local_trisks;
    int32_t num_local_trisks;
    uint16_t global_trisk_start;
    uint16_t global_trisk_count;
    int32_t parameter_pallet;
    VyrVeskCsbBlock track_values;
    uint8_t type;
    uint16_t work;
    uint8_t* history;
    int32_t num_history;
    uint16_t watch_action_start;
    uint16_t num_watch_actions;
    uint16_t stop_action_start;
    uint16_t num_stop_actions;
    VyrVeskCsbBlock guid;
};

struct VyrVeskCsbBlockRow {
    uint16_t num_tracks;
    const uint8_t* track_index;
    int32_t num_track_index;
    int32_t dummy;
    uint8_t playback_type;
    uint16_t num_loops;
    uint8_t transition_timing;
    uint16_t transition_timing_value;
    uint8_t jump_previous_behavior;
    uint8_t jump_destination;
    uint16_t name;
    uint32_t length;
    uint32_t start_position;
    const uint8_t* trisks;
    int32_t num_trisks;
    uint16_t action_track_start;
    uint16_t num_action_tracks;
    uint16_t num_destination_blocks;
    VyrVeskCsbBlock destination_blocks;
    VyrVeskCsbBlock destination_block_values;
    uint16_t last_transition_block;
    uint8_t transition_mode;
    uint16_t length_us;
    uint16_t start_position_us;
    uint16_t num_no_transition_blocks;
    VyrVeskCsbBlock no_transition_blocks;
    VyrVeskCsbBlock guid;
};

struct VyrVeskCsbTrackRow {
    int32_t event_index;
    int32_t command_index;
    const uint8_t* local_trisks;
    int32_t num_local_trisks;
    uint16_t global_trisk_start;
    uint16_t global_trisk_count;
    int32_t parameter_pallet;
    uint8_t target_type;
    const char* target_name;
    int32_t target_id;
    const char* target_qsk_name;
    uint8_t scope;
    uint16_t target_track_no;
    VyrVeskCsbBlock guid;
};

struct VyrVeskCsbWaveformRow {
    uint16_t memory_id;
    uint8_t codec;
    uint8_t variant;
    uint8_t streaming;
    uint8_t num_channels;
    uint8_t loop_flag;
    uint32_t sampling_rate;
    uint32_t num_samples;
    uint16_t extension_index;
    VyrVeskCsbBlock extension_data;
    uint16_t stream_port;
    uint16_t stream_id;
    int32_t lips_morph_index;
    uint32_t ch_config;
    uint8_t hrtf_type;
};

struct VyrVeskCsbOutsideLinkRow {
    int32_t id;
    uint16_t string_index;
    int32_t qsk_name_string_index;
};

struct VyrVeskCsbBeatSyncRow {
    float bpm;
    uint32_t num_beats;
    uint32_t beat_denominator;
    uint32_t sync_beat_flags;
    uint64_t start_time_us;
    uint64_t end_time_us;
    uint32_t num_wait_start_actions;
    uint8_t enable_callback;
    uint16_t label;
};

struct VyrVeskCsbActionTrackRow {
    int32_t event_index;
    int32_t command_index;
    const uint8_t* local_trisks;
    int32_t num_local_trisks;
    uint16_t global_trisk_start;
    uint16_t global_trisk_count;
    int32_t parameter_pallet;
    uint8_t target_type;
    const char* target_name;
    int32_t target_id;
    const char* target_qsk_name;
    uint8_t scope;
    uint16_t target_track_no;
    uint16_t beat_sync_label;
    uint8_t target_identification_condition;
    VyrVeskCsbBlock guid;
};

int32_t vyrVeskCsbSynth_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbSynthRow* out, uint8_t layout);
bool vyrVeskCsbSynth_SetWork(const VyrVeskTblCsbSubTable* t, uint32_t row, uint16_t value);
int32_t vyrVeskCsbSequence_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbSequenceRow* out,
                                  uint8_t layout, uint32_t version);
bool vyrVeskCsbSequence_SetWork(const VyrVeskTblCsbSubTable* t, uint32_t row, uint16_t value);
int32_t vyrVeskCsbBlockSequence_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbBlockSequenceRow* out,
                                       uint8_t layout, uint32_t version);
bool vyrVeskCsbBlockSequence_SetWork(const VyrVeskTblCsbSubTable* t, uint32_t row, uint16_t value);
int32_t vyrVeskCsbBlock_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbBlockRow* out, uint8_t layout);
bool vyrVeskCsbBlock_SetLastTransition(const VyrVeskTblCsbSubTable* t, uint32_t row, uint16_t value);
int32_t vyrVeskCsbTrack_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbTrackRow* out, uint8_t layout);
/// The command bytes of a command-table row (null and 0 beyond the table).
VyrVeskCsbBlock vyrVeskCsbCommand_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row);
/// Copies `size` bytes over the row's block only when the sizes are equal; returns the block.
VyrVeskCsbBlock vyrVeskCsbCommand_Set(const VyrVeskTblCsbSubTable* t, uint32_t row, const void* bytes, uint32_t size);
int32_t vyrVeskCsbWaveform_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbWaveformRow* out,
                                  uint32_t version);
/// A string-value row's text (none for row −1 or beyond the table).
const char* vyrVeskCsbString_Get(const VyrVeskTblCsbSubTable* t, int32_t row);
/// The row of a text, 0xFFFF when there is none.
uint32_t vyrVeskCsbString_Find(const VyrVeskTblCsbSubTable* t, const char* text);
int32_t vyrVeskCsbOutsideLink_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbOutsideLinkRow* out);
/// Reads a beat-sync row; returns its label (0xFFFF before 1.41.04), or −1 beyond the table.
int32_t vyrVeskCsbBeatSync_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbBeatSyncRow* out,
                                  uint32_t version);
int32_t vyrVeskCsbActionTrack_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbActionTrackRow* out,
                                     uint32_t version);
