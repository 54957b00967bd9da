// The VeskEx library configuration record. The caller owns it; a null record means all defaults.
#pragma once

#include <cstdint>

struct VyrFsConfig;
struct VyrVeskExRngInterface;

/// Where a configuration binary to register at initialisation comes from.
struct VyrVeskExQgnLocationInfo {
    int32_t type;  ///< 1 file by path, 2 file by id, 3 data in memory
    void* binder;  ///< VyrFsBinderHn for the file kinds
    const char* path;
    int32_t id;
    const void* buffer;
    int32_t size;
};

struct VyrVeskExConfig {
    uint32_t thread_model;
    float server_frequency;
    int32_t parameter_update_interval;
    uint32_t enable_sound_disabled_mode;
    int32_t max_virtual_voices;
    int32_t max_parameter_blocks;
    int32_t max_voice_limit_groups;
    int32_t max_categories;
    uint8_t max_trisks;
    uint8_t max_bus_sends;
    int32_t categories_per_playback;
    int32_t max_sequences;
    uint32_t max_tracks;
    uint32_t max_track_items;
    uint32_t max_trisk_auto_modulations;
    float max_pitch;
    int32_t max_faders;
    uint32_t coordinate_system;
    uint32_t enable_auto_matching_in_pan_type_auto;
    uint32_t enable_category_override_by_ex_player;
    float sequence_prepare_ratio;
    const VyrVeskExRngInterface* rng_if;
    const VyrFsConfig* fs_config;
    const VyrVeskExQgnLocationInfo* qgn_info;
    uint64_t context;
    uint32_t version;
    uint32_t version_ex;
    const char* version_string;
    const char* version_ex_string;
};

/// Fills `config` with the defaults (thread model 0, 60 Hz, 16 virtual voices, 1024 parameter blocks,
/// 16 voice-limit groups, 16 categories, 8 TRISKs, 8 bus sends, 4 categories per playback, ...).
void vyrVeskEx_SetDefaultConfig(VyrVeskExConfig* config);
