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
