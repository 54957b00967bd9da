// Rows of the configuration binary's sub-tables: how one row of each is read by schema position, with
// the defaults of shorter tables and older binaries, and the work columns the runtime writes back.
// Every reader takes the sub-table record, a row and an output record; 0 for a row beyond the table.
#pragma once

#include <cstdint>

#include "runtime/cue/VyrVeskTblCsbSubTable.h"

struct VyrVeskQgnCategoryRow {
    uint32_t id;
    uint16_t group;
    int32_t command_index;
    const void* trisk_control_map;
    uint8_t num_trisk_control_maps;
    bool map_inline;
    const void* trisks;
    uint32_t trisks_size;
    int32_t parameter_pallet;
};

struct VyrVeskQgnDuckoRow {
    uint16_t source;
    uint16_t destination;
    uint16_t decrement_time;
    uint16_t increment_time;
    float level;
    uint8_t hold_type;
    uint16_t hold_time;
    uint8_t count_pausing_cue;
    int32_t parameter_id;  ///< mapped TRISK control id
    uint8_t start_curve_type;
    float start_curve_strength;
    uint8_t end_curve_type;
    float end_curve_strength;
    const char* name;
    uint8_t target_type;
};

struct VyrVeskQgnSelectorRow {
    const char* name;
    uint16_t num_labels;
    uint16_t label_start;
    uint16_t global_label;  ///< 0xFFFF with fewer than 4 columns
};

struct VyrVeskQgnRegistrationOption {
    uint32_t max_virtual_voices;
    uint32_t max_parameter_blocks;
    uint32_t max_sequences;
    uint32_t max_tracks;
    uint32_t max_track_items;
    float max_pitch;
    uint32_t max_faders;
    uint8_t klqmx_omit_flag;
    uint32_t klqmx_num_mixers;
    uint32_t klqmx_max_voices;
    uint32_t klqmx_max_input_channels;
    uint32_t klqmx_max_sampling_rate;
    uint32_t klqmx_output_channels;
    uint32_t klqmx_output_sampling_rate;
    const char* default_dsp_bus_setting_name;
    uint32_t max_ambisonics_ch_config;
};

struct VyrVeskQgnOutputPortRow {
    const char* name;
    uint8_t type;
    uint8_t monaural_mix;
    const char* default_mixer_name;  ///< null when none
};

struct VyrVeskQgnHrtfRow {
    uint32_t id;
    const char* name;
    uint32_t encrypted_size;
    uint32_t decrypted_size;
    uint16_t internal_qdp_id;
};

/// A stored TRISK control id as the version maps it (old ids lose their offset, then 0x10000 is added).
int32_t vyrVeskQgn_MapTriskControlId(uint32_t stored, uint32_t version);

int32_t vyrVeskQgnCategory_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnCategoryRow* out);
int32_t vyrVeskQgnDucko_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnDuckoRow* out,
                               uint32_t version);
int32_t vyrVeskQgnSelector_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnSelectorRow* out);
/// Writes a selector's global label: nothing beyond the table or with fewer than 4 columns;
/// "E2019040803:The value can not be recorded because the QGN format is invalid." for a constant column.
void vyrVeskQgnSelector_SetGlobalLabel(const VyrVeskTblCsbSubTable* t, uint32_t row, uint16_t value);
/// Row 0 of RegistrationOption (zero record but KlqmxOmitFlag 1 without rows).
int32_t vyrVeskQgnRegistrationOption_Get(const VyrVeskTblCsbSubTable* t, VyrVeskQgnRegistrationOption* out);
int32_t vyrVeskQgnOutputPort_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnOutputPortRow* out,
                                    uint32_t version);
int32_t vyrVeskQgnHrtf_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnHrtfRow* out);
