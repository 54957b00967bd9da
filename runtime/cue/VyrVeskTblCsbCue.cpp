// Cue lookups of the cue-sheet table object: by id, name and index, cue rows and the cue-level answers
// of the loading and player interfaces.
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/cue/VyrVeskExCueMessages.h"
#include "runtime/cue/VyrVeskTblCsb.h"
#include "runtime/cue/VyrVeskTblCsbRows.h"

namespace {
constexpr uint32_t kReservedCueId = 0x7FFFFFFF;
}

int32_t VyrVeskTblCsb::FindCueIndexById(uint32_t id, uint16_t* index) const {
    if (index == nullptr) {
        return 0;
    }
    *index = 0xFFFF;
    const VyrVeskTblCsbSubTable& cues = tables_[VYRVESKCSB_CUE];
    if (!IsLoaded() || id == 0xFFFFFFFFu || cues.num_rows == 0) {
        return 0;
    }
    const int32_t row = cues.FindByUint32(0, id);
    if (row < 0 || row > 0xFFFE) {
        return 0;
    }
    *index = static_cast<uint16_t>(row);
    return 1;
}

int32_t VyrVeskTblCsb::FindCueIndexByIndex(uint32_t index, uint16_t* out) const {
    if (out == nullptr || !IsLoaded() || index >= static_cast<uint32_t>(GetNumCues())) {
        return 0;
    }
    *out = static_cast<uint16_t>(index);
    return 1;
}

int32_t VyrVeskTblCsb::FindCueIndexByName(const char* name, uint16_t* index) const {
    if (index == nullptr) {
        return 0;
    }
    *index = 0xFFFF;
    if (!IsLoaded() || name == nullptr) {
        return 0;
    }
    const VyrVeskTblCsbSubTable& names = tables_[VYRVESKCSB_CUE_NAME];
    if (tables_[VYRVESKCSB_CUE].num_rows > 0 && names.num_rows == 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QSK_NO_CUE_NAMES_BY_NAME, vyrErr_PointerParam(name_));
        return 0;
    }
    const uint32_t row = names.FindByString(0, name);
    if (row == 0xFFFFFFFFu) {
        return 0;
    }
    const uint16_t cue = names.U16(row, 1, 0xFFFF);
    if (cue >= tables_[VYRVESKCSB_CUE].num_rows) {
        return 0;  // a name pointing past the cue table finds nothing
    }
    *index = cue;
    return 1;
}

const char* VyrVeskTblCsb::GetCueNameByIndex(uint32_t index) const {
    if (!IsLoaded()) {
        return nullptr;
    }
    const VyrVeskTblCsbSubTable& names = tables_[VYRVESKCSB_CUE_NAME];
    if (tables_[VYRVESKCSB_CUE].num_rows > 0 && names.num_rows == 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QSK_NO_CUE_NAMES_BY_INDEX, vyrErr_PointerParam(name_));
        return nullptr;
    }
    for (uint32_t row = 0; row < names.num_rows; ++row) {
        if (names.U16(row, 1, 0xFFFF) == index) {
            return names.Str(row, 0);
        }
    }
    vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QSK_CUE_NOT_FOUND, index);
    return nullptr;
}

const char* VyrVeskTblCsb::GetCueNameById(uint32_t id) const {
    if (!IsLoaded()) {
        return nullptr;
    }
    if (tables_[VYRVESKCSB_CUE].num_rows > 0 && tables_[VYRVESKCSB_CUE_NAME].num_rows == 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QSK_NO_CUE_NAMES_BY_ID, vyrErr_PointerParam(name_));
        return nullptr;
    }
    uint16_t index = 0xFFFF;
    if (FindCueIndexById(id, &index) == 0) {
        return nullptr;
    }
    return GetCueNameByIndex(index);
}

int32_t VyrVeskTblCsb::GetCueIdByIndex(uint32_t index) const {
    VyrVeskTblCsbCueRow row{};
    return GetCueRow(index, &row) != 0 ? static_cast<int32_t>(row.id) : -1;
}

int32_t VyrVeskTblCsb::GetCueIdByName(const char* name) const {
    uint16_t index = 0xFFFF;
    return FindCueIndexByName(name, &index) != 0 ? GetCueIdByIndex(index) : -1;
}

uint16_t VyrVeskTblCsb::GetCueIndexById(uint32_t id) const {
    uint16_t index = 0xFFFF;
    FindCueIndexById(id, &index);
    return index;
}

uint16_t VyrVeskTblCsb::GetCueIndexByName(const char* name) const {
    uint16_t index = 0xFFFF;
    FindCueIndexByName(name, &index);
    return index;
}

int32_t VyrVeskTblCsb::GetCueRow(uint32_t index, VyrVeskTblCsbCueRow* row) const {
    const VyrVeskTblCsbSubTable& t = tables_[VYRVESKCSB_CUE];
    if (row == nullptr || !IsLoaded() || index >= static_cast<uint32_t>(GetNumCues())) {
        return 0;
    }
    const uint32_t n = t.NumColumns();
    *row = VyrVeskTblCsbCueRow{};
    row->id = t.U32(index, 0);
    row->reference_type = t.U8(index, 1);
    row->reference_index = t.U16(index, 2);
    row->user_data = t.Str(index, 3);
    row->work_size = t.U16(index, 4);
    if (n >= 8) {
        uint32_t size = 0;
        row->control_map = t.Data(index, 5, &size);
        row->num_control_maps = t.U8(index, 7);
        row->control_map_inline = false;
    } else {
        // Old tables keep a 4-entry map in the row's own storage of column 5.
        row->control_map = t.CellPointer(index, 5, 4);
        row->num_control_maps = row->control_map != nullptr ? 4 : 0;
        row->control_map_inline = true;
    }
    row->length = n > 6 ? t.U32(index, 6) : 0;
    row->header_visibility = n > 8 ? t.U8(index, 8) : 1;
    row->num_related_waveforms = n > 9 ? t.U16(index, 9) : 0;
    return 1;
}

int32_t VyrVeskTblCsb::GetCueTriskControlMapByIndex(uint32_t index, const void** map, int32_t* count,
                                                    bool* is_inline) const {
    VyrVeskTblCsbCueRow row{};
    if (GetCueRow(index, &row) == 0) {
        return 0;
    }
    if (map != nullptr) {
        *map = row.control_map;
    }
    if (count != nullptr) {
        *count = row.num_control_maps;
    }
    if (is_inline != nullptr) {
        *is_inline = row.control_map_inline;
    }
    return 1;
}

int32_t VyrVeskTblCsb::GetCueTriskControlMapById(uint32_t id, const void** map, int32_t* count, bool* is_inline) const {
    uint16_t index = 0xFFFF;
    return FindCueIndexById(id, &index) != 0 ? GetCueTriskControlMapByIndex(index, map, count, is_inline) : 0;
}

uint32_t VyrVeskTblCsb::GetCueLengthByIndex(uint32_t index) const {
    VyrVeskTblCsbCueRow row{};
    return GetCueRow(index, &row) != 0 ? row.length : 0;
}

uint32_t VyrVeskTblCsb::GetCueLengthById(uint32_t id) const {
    uint16_t index = 0xFFFF;
    return FindCueIndexById(id, &index) != 0 ? GetCueLengthByIndex(index) : 0;
}

uint32_t VyrVeskTblCsb::GetCueLengthByName(const char* name) const {
    uint16_t index = 0xFFFF;
    return FindCueIndexByName(name, &index) != 0 ? GetCueLengthByIndex(index) : 0;
}

const char* VyrVeskTblCsb::GetCueUserDataById(uint32_t id) const {
    uint16_t index = 0xFFFF;
    VyrVeskTblCsbCueRow row{};
    return FindCueIndexById(id, &index) != 0 && GetCueRow(index, &row) != 0 ? row.user_data : nullptr;
}

const char* VyrVeskTblCsb::GetCueUserDataByName(const char* name) const {
    uint16_t index = 0xFFFF;
    VyrVeskTblCsbCueRow row{};
    return FindCueIndexByName(name, &index) != 0 && GetCueRow(index, &row) != 0 ? row.user_data : nullptr;
}

int32_t VyrVeskTblCsb::IsWaveformCue(uint32_t index) const {
    VyrVeskTblCsbCueRow row{};
    return GetCueRow(index, &row) != 0 && row.reference_type == 1 ? 1 : 0;
}

int32_t VyrVeskTblCsb::HasParameterPalletByIndex(uint32_t index) const {
    VyrVeskTblCsbCueRow row{};
    if (GetCueRow(index, &row) == 0) {
        return 0;
    }
    switch (row.reference_type) {
    case 2: {
        VyrVeskCsbSynthRow synth{};
        return vyrVeskCsbSynth_GetRow(&tables_[VYRVESKCSB_SYNTH], row.reference_index, &synth, type_) != 0 &&
                       synth.parameter_pallet != -1
                   ? 1
                   : 0;
    }
    case 3: {
        VyrVeskCsbSequenceRow sequence{};
        return vyrVeskCsbSequence_GetRow(&tables_[VYRVESKCSB_SEQUENCE], row.reference_index, &sequence, type_,
                                         version_) != 0 &&
                       sequence.parameter_pallet != -1
                   ? 1
                   : 0;
    }
    case 8: {
        VyrVeskCsbBlockSequenceRow blocks{};
        return vyrVeskCsbBlockSequence_GetRow(&tables_[VYRVESKCSB_BLOCK_SEQUENCE], row.reference_index, &blocks, type_,
                                              version_) != 0 &&
                       blocks.parameter_pallet != -1
                   ? 1
                   : 0;
    }
    default:
        return 0;
    }
}

void VyrVeskTblCsb::ResetCueTypeState(uint32_t index) const {
    VyrVeskTblCsbCueRow row{};
    if (GetCueRow(index, &row) == 0) {
        return;
    }
    if (row.reference_type == 2) {
        vyrVeskCsbSynth_SetWork(&tables_[VYRVESKCSB_SYNTH], row.reference_index, 0xFFFF);
    } else if (row.reference_type == 3) {
        vyrVeskCsbSequence_SetWork(&tables_[VYRVESKCSB_SEQUENCE], row.reference_index, 0xFFFF);
    }
}

int32_t VyrVeskTblCsb::GetNumCues() const {
    const VyrVeskTblCsbSubTable& cues = tables_[VYRVESKCSB_CUE];
    if (type_ == 0 || type_ == 2 || type_ == 3) {
        return static_cast<int32_t>(cues.num_rows);
    }
    if (type_ != 1) {
        return 0;
    }
    // Preview data may end in reserved rows.
    for (uint32_t row = cues.num_rows; row > 0; --row) {
        if (cues.U32(row - 1, 0) != kReservedCueId) {
            return static_cast<int32_t>(row);
        }
    }
    return 0;
}

int32_t VyrVeskTblCsb::GetNumSequences() const {
    return IsLoaded() ? static_cast<int32_t>(tables_[VYRVESKCSB_SEQUENCE].num_rows) : 0;
}

int32_t VyrVeskTblCsb::ExistsCueById(uint32_t id) const {
    uint16_t index = 0xFFFF;
    return FindCueIndexById(id, &index);
}

int32_t VyrVeskTblCsb::ExistsCueByName(const char* name) const {
    uint16_t index = 0xFFFF;
    return FindCueIndexByName(name, &index);
}

void VyrVeskTblCsb::FindCueIdByReference(uint8_t type, uint16_t index, uint32_t* id) const {
    const VyrVeskTblCsbSubTable& cues = tables_[VYRVESKCSB_CUE];
    if (id == nullptr || !IsLoaded()) {
        return;
    }
    for (uint32_t row = 0; row < cues.num_rows; ++row) {
        if (cues.U8(row, 1) == type && cues.U16(row, 2) == index) {
            *id = cues.U32(row, 0);
            return;
        }
    }
}
