#include "runtime/cue/VyrVeskTblQgnRows.h"

#include "runtime/base/VyrErr.h"

int32_t vyrVeskQgn_MapTriskControlId(uint32_t stored, uint32_t version) {
    if (version < 0x01270000) {
        if (version < 0x00810000) {
            if (stored > 9999) {
                stored -= 10000;
            }
        } else if (stored >= 1000) {
            stored -= 1000;
        }
    }
    return static_cast<int32_t>(stored + 0x10000);
}

int32_t vyrVeskQgnCategory_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnCategoryRow* out) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    *out = VyrVeskQgnCategoryRow{};
    const uint32_t n = t->NumColumns();
    out->id = t->U32(row, 0);
    out->group = t->U16(row, 1);
    out->command_index = n >= 3 ? static_cast<int32_t>(vyrUtfTable_GetIndex(t, row, 2)) : -1;
    if (n >= 4) {
        out->trisk_control_map = t->Data(row, 3, nullptr);
        out->num_trisk_control_maps = t->U8(row, 4);
        out->trisks = t->Data(row, 5, &out->trisks_size);
    } else {
        out->num_trisk_control_maps = 4;
        out->map_inline = true;
    }
    out->parameter_pallet = n >= 7 ? static_cast<int32_t>(vyrUtfTable_GetIndex(t, row, 6)) : -1;
    return 1;
}

int32_t vyrVeskQgnDucko_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnDuckoRow* out,
                               uint32_t version) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    *out = VyrVeskQgnDuckoRow{};
    const uint32_t n = t->NumColumns();
    out->source = t->U16(row, 0);
    out->destination = t->U16(row, 1);
    out->decrement_time = t->U16(row, 2);
    out->increment_time = t->U16(row, 3);
    out->level = t->F32(row, 4);
    out->start_curve_strength = 1.0f;
    out->end_curve_strength = 1.0f;
    if (n > 5) {
        out->hold_type = t->U8(row, 5);
        out->hold_time = t->U16(row, 6);
    }
    if (n > 7) {
        out->count_pausing_cue = t->U8(row, 7);
    }
    if (n > 8) {
        const uint16_t id = t->U16(row, 8);
        out->parameter_id = id != 0 ? vyrVeskQgn_MapTriskControlId(id, version) : 0;
    }
    if (n > 12) {
        out->start_curve_type = t->U8(row, 9);
        out->start_curve_strength = static_cast<float>(t->U8(row, 10)) * 0.01f;
        out->end_curve_type = t->U8(row, 11);
        out->end_curve_strength = static_cast<float>(t->U8(row, 12)) * 0.01f;
    }
    if (n > 13) {
        out->name = t->Str(row, 13);
    }
    if (n == 15) {
        out->target_type = t->U8(row, 14);
    }
    return 1;
}

int32_t vyrVeskQgnSelector_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnSelectorRow* out) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    out->name = t->Str(row, 0);
    out->num_labels = t->U16(row, 1);
    out->label_start = t->U16(row, 2);
    out->global_label = t->NumColumns() >= 4 ? t->U16(row, 3) : 0xFFFF;
    return 1;
}

void vyrVeskQgnSelector_SetGlobalLabel(const VyrVeskTblCsbSubTable* t, uint32_t row, uint16_t value) {
    if (t == nullptr || row >= t->num_rows || t->NumColumns() < 4) {
        return;
    }
    if (t->IsConstantColumn(3)) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, "E2019040803:The value can not be recorded because the QGN format is invalid.");
        return;
    }
    t->WriteU16(row, 3, value);
}

int32_t vyrVeskQgnRegistrationOption_Get(const VyrVeskTblCsbSubTable* t, VyrVeskQgnRegistrationOption* out) {
    if (out == nullptr) {
        return 0;
    }
    *out = VyrVeskQgnRegistrationOption{};
    out->klqmx_omit_flag = 1;
    if (t == nullptr || t->num_rows == 0) {
        return 0;
    }
    out->max_virtual_voices = t->U32(0, 0);
    out->max_parameter_blocks = t->U32(0, 1);
    out->max_sequences = t->U32(0, 2);
    out->max_tracks = t->U32(0, 3);
    out->max_track_items = t->U32(0, 4);
    out->max_pitch = t->F32(0, 5);
    out->max_faders = t->U32(0, 6);
    out->klqmx_omit_flag = t->U8(0, 7, 1);
    out->klqmx_num_mixers = t->U32(0, 8);
    out->klqmx_max_voices = t->U32(0, 9);
    out->klqmx_max_input_channels = t->U32(0, 10);
    out->klqmx_max_sampling_rate = t->U32(0, 11);
    out->klqmx_output_channels = t->U32(0, 12);
    out->klqmx_output_sampling_rate = t->U32(0, 13);
    out->default_dsp_bus_setting_name = t->NumColumns() > 14 ? t->Str(0, 14) : nullptr;
    out->max_ambisonics_ch_config = t->NumColumns() == 16 ? t->U32(0, 15) : 0;
    return 1;
}

int32_t vyrVeskQgnOutputPort_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnOutputPortRow* out,
                                    uint32_t version) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    out->name = t->Str(row, 0);
    out->type = t->U8(row, 1);
    out->monaural_mix = t->U8(row, 2);
    out->default_mixer_name = version >= 0x01330000 ? t->Str(row, 3) : nullptr;
    if (out->default_mixer_name != nullptr && out->default_mixer_name[0] == '\0') {
        out->default_mixer_name = nullptr;
    }
    return 1;
}

int32_t vyrVeskQgnHrtf_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnHrtfRow* out) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    out->id = t->U32(row, 0);
    out->name = t->Str(row, 1);
    out->encrypted_size = t->U32(row, 2);
    out->decrypted_size = t->U32(row, 3);
    out->internal_qdp_id = t->U16(row, 4);
    return 1;
}

// ---- DSP bus settings ------------------------------------------------------------------------------------------

namespace {

// Expands (start, count) into a list of `size` rows: start, start + 1, ..., then 0xFFFF. A count beyond the
// list is cut to it: the binary cannot make the list longer than its storage.
int32_t expand(uint16_t* list, int32_t size, uint16_t start, int32_t count) {
    const int32_t n = count < 0 ? 0 : (count > size ? size : count);
    for (int32_t i = 0; i < size; ++i) {
        list[i] = i < n ? static_cast<uint16_t>(start + i) : 0xFFFF;
    }
    return n;
}

constexpr const char* kDefaultBusNames[16] = {"BUS0", "BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6", "BUS7",
                                              "MasterOut", "BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6", "BUS7"};

constexpr const char* kBuiltInEffects[20] = {"",
                                             "VYRKIT/Reverb",
                                             "VYRKIT/Echo",
                                             "VYRKIT/Biquad",
                                             "VYRKIT/Bandpass",
                                             "VYRKIT/Compressor",
                                             "VYRKIT/Delay",
                                             "VYRKIT/PitchShifter",
                                             "VYRKIT/3BandsEQ",
                                             "VYRKIT/Chorus",
                                             "VYRKIT/Flanger",
                                             "VYRKIT/Distortion",
                                             "VYRKIT/AmplitudeAnalyzer",
                                             "VYRKIT/Ambiplex",
                                             "VYRKIT/I3DL2Reverb",
                                             "VYRKIT/MultiTapDelay",
                                             "VYRKIT/Limiter",
                                             "VYRKIT/Matrix",
                                             "VYRKIT/32BandsEQ",
                                             "VYRKIT/BusBufferPool"};

}  // namespace

int32_t vyrVeskQgnDspSetting_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnDspSettingRow* out,
                                    uint32_t version) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    const uint32_t n = t->NumColumns();
    out->name = t->Str(row, 0);
    out->num_buses = expand(out->buses, kVyrVeskQgnBusListSize, t->U16(row, 1), t->U8(row, 2));
    out->num_extend_buses = expand(out->extend_buses, kVyrVeskQgnBusListSize, t->U16(row, 3),
                                   n >= 4 ? t->U8(row, 4) : 0);
    out->snapshot_start = -1;
    out->num_snapshots = 0;
    if (n >= 6) {
        const uint16_t start = t->U16(row, 5);
        const uint16_t count = t->U16(row, 6);
        // The first snapshot row is the setting itself.
        out->snapshot_start = count != 0 ? start + 1 : start;
        out->num_snapshots = count != 0 ? count - 1 : 0;
    }
    out->snapshot_work_size = n >= 8 ? t->U16(row, 7) : 0;
    out->num_mixer_trisks = n >= 9 ? t->U16(row, 8) : 0;
    out->mixer_trisk_start = n >= 9 ? t->U16(row, 9) : -1;
    out->sampling_rate = version >= 0x01340000 ? static_cast<int32_t>(t->U32(row, 10, 0xFFFFFFFFu)) : -1;
    return 1;
}

int32_t vyrVeskQgnSnapshot_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnSnapshotRow* out) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    out->name = t->Str(row, 0);
    out->num_buses = expand(out->buses, kVyrVeskQgnBusListSize, t->U16(row, 1), t->U8(row, 2));
    out->num_extend_buses = expand(out->extend_buses, kVyrVeskQgnBusListSize, t->U16(row, 3), t->U8(row, 4));
    return 1;
}

int32_t vyrVeskQgnBus_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnBusRow* out, uint32_t version,
                             const VyrVeskTblCsbSubTable* bus_names) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    const uint32_t n = t->NumColumns();
    out->bus_no = t->U16(row, 0);
    out->volume = t->F32(row, 1);
    out->pan3d_volume = t->F32(row, 2);
    out->pan3d_angle = t->F32(row, 3);
    out->pan3d_distance = t->F32(row, 4);
    out->num_fx = expand(out->fx, kVyrVeskQgnFxListSize, t->U16(row, 5), t->U8(row, 6));
    out->num_links = expand(out->links, kVyrVeskQgnBusListSize, t->U16(row, 7), t->U8(row, 8));
    out->backup_offset = n >= 10 ? t->U16(row, 9) : -1;
    out->name = nullptr;
    if (version >= 0x01090000 && bus_names != nullptr && bus_names->num_rows > 0) {
        out->name = bus_names->Str(t->U16(row, 10), 0);
    } else if (out->bus_no < 16) {
        out->name = kDefaultBusNames[out->bus_no];
    }
    out->bus_format = 0;
    out->output_type = 0;
    out->output_options = 0;
    if (version >= 0x01340000) {
        out->bus_format = t->U8(row, 11);
        out->output_type = t->U8(row, 12);
        out->output_options = t->U32(row, 13);
    } else if (out->bus_no == 0) {
        out->output_type = 1;
    }
    out->fallback_name_index = version >= 0x01360000 ? t->U16(row, 14) : -1;
    out->mute = version >= 0x01370000 ? t->U8(row, 15) : 0;
    return 1;
}

const char* vyrVeskQgn_GetBuiltInEffectName(uint8_t fx_type) {
    return fx_type < 20 ? kBuiltInEffects[fx_type] : "";
}

int32_t vyrVeskQgnDspFx_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnDspFxRow* out) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    *out = VyrVeskQgnDspFxRow{};
    const uint32_t n = t->NumColumns();
    const uint8_t packed = t->U8(row, 0);
    out->parameters = t->Data(row, 1, &out->parameters_size);
    out->fx_type = packed;
    if (n == 10) {
        out->plugin_type = t->U8(row, 9);
    }
    if (n == 9 || n == 10) {
        out->name = t->Str(row, 4);
        out->num_config_parameters = t->U16(row, 5);
        out->config_parameters = t->Data(row, 6, &out->config_parameters_size);
        out->num_parameters = t->U16(row, 7);
        out->bypass = t->U8(row, 8);
        out->renderer_type = t->U8(row, 3);
    } else if (n == 4) {
        out->renderer_type = t->U8(row, 3);
    } else {
        // Old tables pack the renderer type into the effect type.
        if (packed < 64) {
            out->renderer_type = 0;
        } else if (packed < 80) {
            out->renderer_type = 1;
            out->fx_type = static_cast<uint8_t>(packed - 64);
        } else if (packed < 96) {
            out->renderer_type = 3;
            out->fx_type = static_cast<uint8_t>(packed - 80);
        } else if (packed < 112) {
            out->renderer_type = 4;
            out->fx_type = static_cast<uint8_t>(packed - 96);
        } else if (packed <= 114) {
            out->renderer_type = 5;
            out->fx_type = static_cast<uint8_t>(packed - 112);
        } else {
            return 0;
        }
    }
    if ((out->name == nullptr || out->name[0] == '\0') && out->renderer_type == 0) {
        out->name = vyrVeskQgn_GetBuiltInEffectName(out->fx_type);
    }
    return 1;
}

int32_t vyrVeskQgnBusLink_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskQgnBusLinkRow* out) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    const uint32_t n = t->NumColumns();
    out->type = t->U8(row, 0);
    out->send_level = t->F32(row, 1);
    out->send_bus_no = t->U16(row, 2);
    out->backup_offset = n >= 4 ? t->U16(row, 3) : -1;
    out->bus_name_index = n == 5 ? t->U16(row, 4) : out->send_bus_no;
    return 1;
}
