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

inline constexpr int32_t kVyrVeskQgnBusListSize = 64;  ///< bus and send lists of settings and buses
inline constexpr int32_t kVyrVeskQgnFxListSize = 8;    ///< effect list of a bus

/// A DSP bus setting; the lists hold row numbers, then 0xFFFF. Counts beyond a list's size are cut to it.
struct VyrVeskQgnDspSettingRow {
    const char* name;
    uint16_t buses[kVyrVeskQgnBusListSize];
    int32_t num_buses;
    uint16_t extend_buses[kVyrVeskQgnBusListSize];
    int32_t num_extend_buses;
    int32_t snapshot_start;
    int32_t num_snapshots;
    uint16_t snapshot_work_size;
    uint16_t num_mixer_trisks;
    int32_t mixer_trisk_start;
    int32_t sampling_rate;
};

struct VyrVeskQgnSnapshotRow {
    const char* name;
    uint16_t buses[kVyrVeskQgnBusListSize];
    int32_t num_buses;
    uint16_t extend_buses[kVyrVeskQgnBusListSize];
    int32_t num_extend_buses;
};

struct VyrVeskQgnBusRow {
    uint16_t bus_no;
    float volume;
    float pan3d_volume;
    float pan3d_angle;
    float pan3d_distance;
    uint16_t fx[kVyrVeskQgnFxListSize];
    int32_t num_fx;
    uint16_t links[kVyrVeskQgnBusListSize];
    int32_t num_links;
    int32_t backup_offset;
    const char* name;  ///< null for bus numbers without a default name
    uint8_t bus_format;
    uint8_t output_type;
    uint32_t output_options;
    int32_t fallback_name_index;
    uint8_t mute;
};

struct VyrVeskQgnDspFxRow {
    uint8_t fx_type;
    uint8_t renderer_type;
    const void* parameters;
    uint32_t parameters_size;
    uint8_t plugin_type;
    const char* name;
    uint16_t num_config_parameters;
    const void* config_parameters;
    uint32_t config_parameters_size;
    uint16_t num_parameters;
    uint8_t bypass;
};

struct VyrVeskQgnBusLinkRow {
    uint8_t type;
    float send_level;
    uint16_t send_bus_no;
    int32_t backup_offset;
    uint16_t bus_name_index;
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

int32_t vyrVeskQgnDspSetting_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnDspSettingRow* out,
                                    uint32_t version);
int32_t vyrVeskQgnSnapshot_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnSnapshotRow* out);
/// A bus row; its name from `bus_names` (the bus-name table) from 1.09.00 when that has rows.
int32_t vyrVeskQgnBus_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnBusRow* out, uint32_t version,
                             const VyrVeskTblCsbSubTable* bus_names);
/// An effect row; 0 for a row beyond the table or an old packed type above 114.
int32_t vyrVeskQgnDspFx_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnDspFxRow* out);
int32_t vyrVeskQgnBusLink_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnBusLinkRow* out);
/// The built-in effect name of an effect type (renderer type 0), "" for 0 and unknown types.
const char* vyrVeskQgn_GetBuiltInEffectName(uint8_t fx_type);
