#include "runtime/cue/VyrVeskTblCsbRows.h"

#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrUtfLayout.h"
#include "runtime/cue/VyrVeskExCueMessages.h"

namespace {

int32_t indexOf(const VyrVeskTblCsbSubTable* t, uint32_t row, uint32_t column) {
    return static_cast<int32_t>(vyrUtfTable_GetIndex(t, row, column));
}

VyrVeskCsbBlock block(const VyrVeskTblCsbSubTable* t, uint32_t row, uint32_t column) {
    VyrVeskCsbBlock b = {nullptr, 0};
    b.data = t->Data(row, column, &b.size);
    if (b.data == nullptr) {
        b.size = 0;
    }
    return b;
}

// A u16 array cell: pointer and entry count.
const uint8_t* u16Array(const VyrVeskTblCsbSubTable* t, uint32_t row, uint32_t column, int32_t* count) {
    const VyrVeskCsbBlock b = block(t, row, column);
    *count = static_cast<int32_t>(b.size / 2);
    return static_cast<const uint8_t*>(b.data);
}

float ratioOf(uint16_t value) {
    return value == 0 ? 1.0f : static_cast<float>(value) * 0.01f;
}

}  // namespace

// ---- synths ---------------------------------------------------------------------------------------------

int32_t vyrVeskCsbSynth_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbSynthRow* out, uint8_t layout) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    *out = VyrVeskCsbSynthRow{};
    const uint32_t n = t->NumColumns();
    out->type = t->U8(row, 0);
    out->voice_limit_group_name = t->Str(row, 1);
    out->command_index = indexOf(t, row, 2);
    const VyrVeskCsbBlock items = block(t, row, 3);
    out->reference_items = static_cast<const uint8_t*>(items.data);
    out->num_reference_items = static_cast<int32_t>(items.size / (out->type == 2 ? 8 : 4));
    out->local_trisks = u16Array(t, row, 4, &out->num_local_trisks);
    out->global_trisk_start = t->U16(row, 5);
    out->global_trisk_count = t->U16(row, 6);
    out->work1 = t->U16(row, 7, 0xFFFF);
    out->work2 = t->U16(row, 8, 0xFFFF);
    out->parameter_pallet = -1;
    out->action_track_start = 0xFFFF;
    out->num_action_tracks = 0;
    bool values = false;
    bool pallet = false;
    bool actions = false;
    if (layout == 0) {
        values = n >= 10;
        pallet = n > 10;
        actions = n >= 13;
    } else {
        values = n >= 11 && n != 13;
        pallet = n == 12 || n == 14;
        actions = n == 14;
        if (n >= 10 && n <= 14 && n != 13) {
            out->guid = block(t, row, n - 1);
        }
    }
    if (values) {
        out->track_values = block(t, row, 9);
    }
    if (pallet) {
        out->parameter_pallet = indexOf(t, row, 10);
    }
    if (actions) {
        out->action_track_start = t->U16(row, 11);
        out->num_action_tracks = t->U16(row, 12);
    }
    return 1;
}

bool vyrVeskCsbSynth_SetWork(const VyrVeskTblCsbSubTable* t, uint32_t row, uint16_t value) {
    return t != nullptr && t->WriteU16(row, 7, value);
}

// ---- sequences ------------------------------------------------------------------------------------------

namespace {

// The history work column (u16 entries) of sequences and block sequences from 1.42.00.
void readHistory(const VyrVeskTblCsbSubTable* t, uint32_t row, uint32_t version, uint8_t** history, int32_t* count,
                 bool warn_constant) {
    *history = nullptr;
    *count = 0;
    if (version < 0x01420000 || !t->HasColumn(13)) {
        return;
    }
    const VyrVeskCsbBlock b = block(t, row, 13);
    if (t->IsConstantColumn(13)) {
        if (warn_constant && b.size != 0) {
            vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_QSK_INVALID_DATA);
        }
        return;
    }
    *history = static_cast<uint8_t*>(const_cast<void*>(b.data));
    *count = static_cast<int32_t>(b.size / 2);
}

// Columns 10 to 12 of sequences and block sequences: track values, type and the type-state work.
void readWorkColumns(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbBlock* track_values, uint8_t* type,
                     uint16_t* work) {
    *track_values = block(t, row, 10);
    *type = t->U8(row, 11);
    *work = t->U16(row, 12, 0xFFFF);
}

}  // namespace

int32_t vyrVeskCsbSequence_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbSequenceRow* out,
                                  uint8_t layout, uint32_t version) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    *out = VyrVeskCsbSequenceRow{};
    const uint32_t n = t->NumColumns();
    out->playback_ratio = ratioOf(t->U16(row, 0));
    out->num_tracks = t->U16(row, 1);
    out->track_index = u16Array(t, row, 2, &out->num_track_index);
    out->command_index = indexOf(t, row, 3);
    out->parameter_pallet = -1;
    out->action_track_start = 0xFFFF;
    out->work = 0xFFFF;
    out->instrument_track_start = 0xFFFF;
    out->midi_track_start = 0xFFFF;
    out->watch_action_start = 0xFFFF;
    out->stop_action_start = 0xFFFF;
    if (n > 6) {
        out->local_trisks = u16Array(t, row, 4, &out->num_local_trisks);
        out->global_trisk_start = t->U16(row, 5);
        out->global_trisk_count = t->U16(row, 6);
    }
    bool pallet = false;
    bool actions = false;
    bool work = false;
    bool instruments = false;
    bool midi_and_more = false;
    bool watch = false;
    bool stop = false;
    if (layout == 0) {
        pallet = n > 7;
        actions = n > 9;
        work = n > 13;
        instruments = n > 15;
        midi_and_more = n > 17;
        watch = n >= 20;
        stop = n > 21;
    } else {
        pallet = n == 13 || n == 15 || n == 19 || n == 21 || n == 23;
        actions = n == 15 || n == 19 || n == 21 || n == 23;
        work = n == 19 || n == 21 || n == 23;
        instruments = n == 21 || n == 23;
        midi_and_more = watch = stop = n == 23;
        if (pallet) {
            out->guid = block(t, row, n - 1);
        }
    }
    if (pallet) {
        out->parameter_pallet = indexOf(t, row, 7);
    }
    if (actions) {
        out->action_track_start = t->U16(row, 8);
        out->num_action_tracks = t->U16(row, 9);
    }
    if (work) {
        readWorkColumns(t, row, &out->track_values, &out->type, &out->work);
        readHistory(t, row, version, &out->history, &out->num_history, true);
    }
    if (instruments) {
        out->instrument_track_start = t->U16(row, 14);
        out->num_instrument_tracks = t->U16(row, 15);
    }
    if (midi_and_more) {
        out->midi_track_start = t->U16(row, 16);
        out->num_midi_tracks = t->U16(row, 17);
    }
    if (watch) {
        out->watch_action_start = t->U16(row, 18);
        out->num_watch_actions = t->U16(row, 19);
    }
    if (stop) {
        out->stop_action_start = t->U16(row, 20);
        out->num_stop_actions = t->U16(row, 21);
    }
    return 1;
}

bool vyrVeskCsbSequence_SetWork(const VyrVeskTblCsbSubTable* t, uint32_t row, uint16_t value) {
    return t != nullptr && t->WriteU16(row, 12, value);
}

int32_t vyrVeskCsbBlockSequence_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbBlockSequenceRow* out,
                                       uint8_t layout, uint32_t version) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    *out = VyrVeskCsbBlockSequenceRow{};
    const uint32_t n = t->NumColumns();
    out->playback_ratio = ratioOf(t->U16(row, 0));
    out->num_tracks = t->U16(row, 1);
    out->track_index = u16Array(t, row, 2, &out->num_track_index);
    out->command_index = indexOf(t, row, 3);
    out->num_blocks = t->U16(row, 4);
    out->block_index = u16Array(t, row, 5, &out->num_block_index);
    out->parameter_pallet = -1;
    out->work = 0xFFFF;
    out->watch_action_start = 0xFFFF;
    out->stop_action_start = 0xFFFF;
    bool trisks = false;
    bool pallet = false;
    bool work = false;
    bool watch = false;
    bool stop = false;
    if (layout == 0) {
        trisks = n > 8;
        pallet = n > 9;
        work = n > 13;
        watch = n > 15;
        stop = n >= 18;
    } else {
        trisks = n == 10 || n == 13 || n == 17 || n == 19;
        pallet = n == 13 || n == 17 || n == 19;
        work = n == 17 || n == 19;
        watch = stop = n == 19;
        if (trisks) {
            out->guid = block(t, row, n - 1);
        }
    }
    if (trisks) {
        out->local_trisks = u16Array(t, row, 6, &out->num_local_trisks);
        out->global_trisk_start = t->U16(row, 7);
        out->global_trisk_count = t->U16(row, 8);
    }
    if (pallet) {
        out->parameter_pallet = indexOf(t, row, 9);
    }
    if (work) {
        readWorkColumns(t, row, &out->track_values, &out->type, &out->work);
        if (layout == 0 || n == 19) {
            readHistory(t, row, version, &out->history, &out->num_history, false);
        }
    }
    if (watch) {
        out->watch_action_start = t->U16(row, 14);
        out->num_watch_actions = t->U16(row, 15);
    }
    if (stop) {
        out->stop_action_start = t->U16(row, 16);
        out->num_stop_actions = t->U16(row, 17);
    }
    return 1;
}

bool vyrVeskCsbBlockSequence_SetWork(const VyrVeskTblCsbSubTable* t, uint32_t row, uint16_t value) {
    return t != nullptr && t->WriteU16(row, 12, value);
}

// ---- blocks and tracks ----------------------------------------------------------------------------------

int32_t vyrVeskCsbBlock_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbBlockRow* out, uint8_t layout) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    *out = VyrVeskCsbBlockRow{};
    const uint32_t n = t->NumColumns();
    out->num_tracks = t->U16(row, 0);
    out->track_index = u16Array(t, row, 1, &out->num_track_index);
    out->dummy = indexOf(t, row, 2);
    out->playback_type = t->U8(row, 3);
    out->num_loops = t->U16(row, 4);
    out->transition_timing = t->U8(row, 5);
    out->transition_timing_value = t->U16(row, 6);
    out->jump_previous_behavior = t->U8(row, 7);
    out->jump_destination = t->U8(row, 8);
    out->name = t->U16(row, 9);
    out->length = t->U32(row, 10);
    out->start_position = t->U32(row, 11);
    out->action_track_start = 0xFFFF;
    out->last_transition_block = 0xFFFF;
    bool trisks = false;
    bool actions = false;
    bool destinations = false;
    bool mode = false;
    bool us = false;
    bool no_transition = false;
    if (layout == 0) {
        trisks = n > 11;
        actions = n > 14;
        destinations = n > 15;
        mode = n >= 20;
        us = n > 20;
        no_transition = n >= 23;
    } else {
        trisks = n == 14 || n == 16 || n == 20 || n == 21 || n == 23 || n == 25;
        actions = n == 16 || n == 20 || n == 21 || n == 23 || n == 25;
        destinations = n == 20 || n == 21 || n == 23 || n == 25;
        mode = n == 21 || n == 23 || n == 25;
        us = n == 23 || n == 25;
        no_transition = n == 25;
        if (n > 0) {
            out->guid = block(t, row, n - 1);
        }
    }
    if (trisks) {
        out->trisks = u16Array(t, row, 12, &out->num_trisks);
    }
    if (actions) {
        out->action_track_start = t->U16(row, 13);
        out->num_action_tracks = t->U16(row, 14);
    }
    if (destinations) {
        out->num_destination_blocks = t->U16(row, 15);
        out->destination_blocks = block(t, row, 16);
        out->destination_block_values = block(t, row, 17);
        out->last_transition_block = t->U16(row, 18, 0xFFFF);
    }
    if (mode) {
        out->transition_mode = t->U8(row, 19);
    }
    if (us) {
        out->length_us = t->U16(row, 20);
        out->start_position_us = t->U16(row, 21);
    }
    if (no_transition) {
        out->num_no_transition_blocks = t->U16(row, 22);
        out->no_transition_blocks = block(t, row, 23);
    }
    return 1;
}

bool vyrVeskCsbBlock_SetLastTransition(const VyrVeskTblCsbSubTable* t, uint32_t row, uint16_t value) {
    return t != nullptr && t->WriteU16(row, 18, value);
}

int32_t vyrVeskCsbTrack_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbTrackRow* out, uint8_t layout) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    *out = VyrVeskCsbTrackRow{};
    const uint32_t n = t->NumColumns();
    out->event_index = indexOf(t, row, 0);
    out->command_index = indexOf(t, row, 1);
    out->local_trisks = u16Array(t, row, 2, &out->num_local_trisks);
    out->global_trisk_start = t->U16(row, 3);
    out->global_trisk_count = t->U16(row, 4);
    out->parameter_pallet = -1;
    out->target_id = -1;
    out->target_track_no = 0xFFFF;
    bool pallet = false;
    bool targets = false;
    if (layout == 0) {
        pallet = targets = n >= 6;
    } else {
        pallet = n == 7 || n == 13 || n == 14 || n == 15;
        targets = n == 13 || n == 14 || n == 15;
        if (pallet) {
            out->guid = block(t, row, n - 1);
        }
    }
    if (pallet) {
        out->parameter_pallet = indexOf(t, row, 5);
    }
    if (targets) {
        // The target columns as far as the table has them.
        out->target_type = t->U8(row, 6);
        out->target_name = t->Str(row, 7);
        out->target_id = t->HasColumn(8) ? static_cast<int32_t>(t->U32(row, 8)) : -1;
        out->target_qsk_name = t->Str(row, 9);
        out->scope = t->U8(row, 10);
        out->target_track_no = t->U16(row, 11, 0xFFFF);
    }
    return 1;
}

// ---- command tables -------------------------------------------------------------------------------------

VyrVeskCsbBlock vyrVeskCsbCommand_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row) {
    if (t == nullptr) {
        return VyrVeskCsbBlock{nullptr, 0};
    }
    return block(t, row, 0);
}

VyrVeskCsbBlock vyrVeskCsbCommand_Set(const VyrVeskTblCsbSubTable* t, uint32_t row, const void* bytes, uint32_t size) {
    const VyrVeskCsbBlock b = vyrVeskCsbCommand_GetRow(t, row);
    if (b.data != nullptr && bytes != nullptr && size == b.size) {
        std::memcpy(const_cast<void*>(b.data), bytes, size);
    }
    return b;
}

// ---- waveforms ------------------------------------------------------------------------------------------

int32_t vyrVeskCsbWaveform_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbWaveformRow* out,
                                  uint32_t version) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    *out = VyrVeskCsbWaveformRow{};
    const uint32_t n = t->NumColumns();
    const uint8_t encode = t->U8(row, 1);
    switch (encode) {
    case 14:
        out->codec = 0;
        out->variant = 2;
        break;
    case 15:
        out->codec = 0;
        out->variant = 1;
        break;
    case 16:
        out->codec = 2;
        out->variant = 2;
        break;
    case 17:
        out->codec = 2;
        out->variant = 1;
        break;
    default:
        out->codec = encode;
        out->variant = 0;
        break;
    }
    out->streaming = t->U8(row, 2);
    out->num_channels = t->U8(row, 3);
    out->loop_flag = t->U8(row, 4);
    out->sampling_rate = version >= 0x01410000 ? t->U32(row, 5) : t->U16(row, 5);
    out->num_samples = t->U32(row, 6);
    out->memory_id = 0xFFFF;
    out->stream_id = 0xFFFF;
    out->extension_index = 0xFFFF;
    out->lips_morph_index = -1;
    if (t->HasColumn(7)) {
        if ((t->reader.types[7] & kVyrUtfFlagTypeMask) == VYRUTF_TYPE_DATA) {
            out->extension_data = block(t, row, 7);
        } else {
            out->extension_index = t->U16(row, 7, 0xFFFF);
        }
    }
    const uint8_t streaming = out->streaming;
    if (n <= 9) {
        const uint16_t id = t->U16(row, 0, 0xFFFF);
        if (streaming == 0) {
            out->memory_id = id;
        } else if (streaming == 1) {
            out->stream_id = id;
        }
        if (n == 9) {
            out->stream_port = t->U16(row, 8);
        }
    } else {
        out->stream_port = t->U16(row, 8);
        if (streaming == 0 || streaming == 2) {
            out->memory_id = t->U16(row, 0, 0xFFFF);
        }
        if (streaming == 1 || streaming == 2) {
            out->stream_id = t->U16(row, 9, 0xFFFF);
        }
        if (n >= 11) {
            const uint16_t lips = t->U16(row, 10, 0xFFFF);
            out->lips_morph_index = lips == 0xFFFF ? -1 : lips;
        }
        if (n >= 12) {
            out->ch_config = t->U32(row, 11);
        }
        if (n >= 13) {
            out->hrtf_type = t->U8(row, 12);
        }
    }
    return 1;
}

// ---- small tables ---------------------------------------------------------------------------------------

const char* vyrVeskCsbString_Get(const VyrVeskTblCsbSubTable* t, int32_t row) {
    if (t == nullptr || row < 0) {
        return nullptr;
    }
    return t->Str(static_cast<uint32_t>(row), 0);
}

uint32_t vyrVeskCsbString_Find(const VyrVeskTblCsbSubTable* t, const char* text) {
    if (t == nullptr || t->num_rows == 0) {
        return 0xFFFF;
    }
    const uint32_t row = t->FindByString(0, text);
    return row == 0xFFFFFFFFu ? 0xFFFF : row;
}

int32_t vyrVeskCsbOutsideLink_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbOutsideLinkRow* out) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    out->id = static_cast<int32_t>(t->U32(row, 0, 0xFFFFFFFFu));
    out->string_index = t->U16(row, 1, 0xFFFF);
    out->qsk_name_string_index = t->NumColumns() == 3 ? static_cast<int32_t>(t->U16(row, 2)) : -1;
    return 1;
}

int32_t vyrVeskCsbBeatSync_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbBeatSyncRow* out,
                                  uint32_t version) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return -1;
    }
    *out = VyrVeskCsbBeatSyncRow{};
    out->bpm = t->F32(row, 0);
    out->num_beats = t->U32(row, 1);
    out->beat_denominator = t->U32(row, 2);
    out->sync_beat_flags = t->U32(row, 3);
    if (version >= 0x01400000) {
        out->start_time_us = t->U64(row, 7);
        out->end_time_us = t->U64(row, 8);
    } else {
        const uint32_t rate = t->U32(row, 4);
        const float per_sample = rate != 0 ? 1.0f / static_cast<float>(rate) : 0.0f;
        out->start_time_us = static_cast<uint64_t>(static_cast<float>(t->U32(row, 5)) * per_sample * 1000000.0f);
        out->end_time_us = static_cast<uint64_t>(static_cast<float>(t->U32(row, 6)) * per_sample * 1000000.0f);
    }
    out->num_wait_start_actions = version >= 0x01410200 ? t->U32(row, 9, 1) : 1;
    out->enable_callback = version >= 0x01410300 ? t->U8(row, 10, 1) : 1;
    out->label = version >= 0x01410400 ? t->U16(row, 11, 0xFFFF) : 0xFFFF;
    return out->label;
}

int32_t vyrVeskCsbActionTrack_GetRow(const VyrVeskTblCsbSubTable* t, uint32_t row, VyrVeskCsbActionTrackRow* out,
                                     uint32_t version) {
    if (t == nullptr || out == nullptr || row >= t->num_rows) {
        return 0;
    }
    *out = VyrVeskCsbActionTrackRow{};
    const uint32_t n = t->NumColumns();
    out->target_id = -1;
    out->target_track_no = 0xFFFF;
    out->beat_sync_label = 0xFFFF;
    const bool guid_last = n > 0 && (t->reader.types[n - 1] & kVyrUtfFlagTypeMask) == VYRUTF_TYPE_DATA &&
                           n != 3;  // a trailing data column is the Guid of the preview layout
    if (n > (guid_last ? 7u : 6u)) {
        out->event_index = indexOf(t, row, 0);
        out->command_index = indexOf(t, row, 1);
        out->local_trisks = u16Array(t, row, 2, &out->num_local_trisks);
        out->global_trisk_start = t->U16(row, 3);
        out->global_trisk_count = t->U16(row, 4);
        out->parameter_pallet = indexOf(t, row, 5);
        out->target_type = t->U8(row, 6);
        out->target_name = t->Str(row, 7);
        out->target_id = t->HasColumn(8) ? static_cast<int32_t>(t->U32(row, 8)) : -1;
        out->target_qsk_name = t->Str(row, 9);
        out->scope = t->U8(row, 10);
        out->target_track_no = t->U16(row, 11, 0xFFFF);
        if (version >= 0x01410400) {
            out->beat_sync_label = t->U16(row, 12, 0xFFFF);
        }
        if (version >= 0x01430000) {
            out->target_identification_condition = t->U8(row, 13);
        }
    } else {
        out->target_type = t->U8(row, 0);
        out->target_name = t->Str(row, 1);
        out->target_id = t->HasColumn(2) ? static_cast<int32_t>(t->U32(row, 2)) : -1;
        out->target_qsk_name = t->Str(row, 3);
        out->command_index = indexOf(t, row, 4);
        out->scope = t->U8(row, 5);
        out->event_index = -1;
        out->parameter_pallet = -1;
        out->global_trisk_start = 0xFFFF;
    }
    if (guid_last) {
        out->guid = block(t, row, n - 1);
    }
    return 1;
}
