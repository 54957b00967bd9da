#include "runtime/cue/VyrVeskQgnLookup.h"

#include <bit>
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/config/VyrVeskExQgnRegistration.h"
#include "runtime/cue/VyrVeskExCategory.h"
#include "runtime/cue/VyrVeskExCueMessages.h"
#include "runtime/monitor/VyrVeskMonitor.h"

namespace {

constexpr uint32_t kMiss = 0xFFFFFFFFu;

// The guard for lookups given a table: the registered-table texts for null or unset.
const VyrVeskTblQgn* guarded(const VyrVeskTblQgn* table) {
    if (table == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_QGN_NO_TABLE);
        return nullptr;
    }
    if (table->data == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_QGN_NOT_SET);
        return nullptr;
    }
    return table;
}

const VyrVeskTblCsbSubTable& sub(const VyrVeskTblQgn* t, uint32_t column) {
    return t->tables[column];
}

void announce(uint16_t command, const VyrVeskMonitorItem* items, uint32_t count) {
    vyrVeskMonitor_SendLogPacket(VYRVESKMONITOR_PACKET_LOG, 8, 0, command, items, count);
}

}  // namespace

// ---- TRISK controls ---------------------------------------------------------------------------------------

int32_t vyrVeskQgn_GetTriskControlIdByName(const VyrVeskTblQgn* table, const char* name) {
    const VyrVeskTblQgn* t = guarded(table);
    if (t == nullptr || name == nullptr) {
        return -1;
    }
    const VyrVeskTblCsbSubTable& names = sub(t, VYRVESKQGN_TRISK_CONTROL_NAME_TABLE);
    const uint32_t row = names.FindByString(0, name);
    return row == kMiss ? -1 : vyrVeskQgn_MapTriskControlId(names.U16(row, 1), t->version);
}

namespace {
int32_t controlAt(const VyrVeskTblQgn* table, uint32_t column, int32_t index, const char** name, int32_t* id) {
    const VyrVeskTblQgn* t = guarded(table);
    if (t == nullptr || index < 0 || static_cast<uint32_t>(index) >= sub(t, column).num_rows) {
        return 0;
    }
    const VyrVeskTblCsbSubTable& controls = sub(t, column);
    if (name != nullptr) {
        *name = controls.Str(static_cast<uint32_t>(index), 0);
    }
    if (id != nullptr) {
        *id = vyrVeskQgn_MapTriskControlId(controls.U16(static_cast<uint32_t>(index), 1), t->version);
    }
    return 1;
}
}  // namespace

int32_t vyrVeskQgn_GetTriskControlByIndex(const VyrVeskTblQgn* table, int32_t index, const char** name, int32_t* id) {
    return controlAt(table, VYRVESKQGN_TRISK_CONTROL_NAME_TABLE, index, name, id);
}

int32_t vyrVeskQgn_GetTriskControlByIdIndex(const VyrVeskTblQgn* table, int32_t index, const char** name,
                                            int32_t* id) {
    return controlAt(table, VYRVESKQGN_TRISK_CONTROL_ID_TABLE, index, name, id);
}

const char* vyrVeskQgn_GetTriskControlName(const VyrVeskTblQgn* table, int32_t mapped_id) {
    const VyrVeskTblQgn* t = guarded(table);
    if (t == nullptr) {
        return nullptr;
    }
    const VyrVeskTblCsbSubTable& names = sub(t, VYRVESKQGN_TRISK_CONTROL_NAME_TABLE);
    for (uint32_t row = 0; row < names.num_rows; ++row) {
        if (vyrVeskQgn_MapTriskControlId(names.U16(row, 1), t->version) == mapped_id) {
            return names.Str(row, 0);
        }
    }
    return nullptr;
}

uint16_t vyrVeskQgn_GetGlobalTriskIndex(const VyrVeskTblQgn* table, const char* name) {
    const VyrVeskTblQgn* t = guarded(table);
    if (t == nullptr || name == nullptr) {
        return 0xFFFF;
    }
    const VyrVeskTblCsbSubTable& names = sub(t, VYRVESKQGN_GLOBAL_TRISK_NAME_TABLE);
    const uint32_t row = names.FindByString(0, name);
    return row == kMiss ? 0xFFFF : names.U16(row, 1, 0xFFFF);
}

const char* vyrVeskQgn_GetGlobalTriskName(int32_t index) {
    const VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    if (t == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_GLOBAL_TRISK_NO_TABLE);
        return nullptr;
    }
    const VyrVeskTblCsbSubTable& names = sub(t, VYRVESKQGN_GLOBAL_TRISK_NAME_TABLE);
    const uint32_t rows = sub(t, VYRVESKQGN_GLOBAL_TRISK_TABLE).num_rows;
    for (uint32_t row = 0; row < rows && row < names.num_rows; ++row) {
        if (names.U16(row, 1, 0xFFFF) == index) {
            return names.Str(row, 0);
        }
    }
    return nullptr;
}

// ---- categories ---------------------------------------------------------------------------------------------

uint16_t vyrVeskQgn_GetCategoryIndexById(uint32_t id) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    if (t == nullptr) {
        return 0xFFFF;
    }
    const int32_t row = sub(t, VYRVESKQGN_CATEGORY_TABLE).FindByUint32(0, id);
    if (row < 0 || row > 0xFFFE) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_QGN_CATEGORY_ID_MISSING, id);
        return 0xFFFF;
    }
    return static_cast<uint16_t>(row);
}

uint16_t vyrVeskQgn_GetCategoryIndexByName(const char* name) {
    if (name == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_WARNING, VYRMSG_QGN_CATEGORY_NAME_NULL, VYRERR_INVALID_PARAMETER);
        return 0xFFFF;
    }
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    if (t == nullptr) {
        return 0xFFFF;
    }
    const VyrVeskTblCsbSubTable& names = sub(t, VYRVESKQGN_CATEGORY_NAME_TABLE);
    const uint32_t row = names.FindByString(0, name);
    const uint16_t index = row == kMiss ? 0xFFFF : names.U16(row, 1, 0xFFFF);
    if (index == 0xFFFF || index >= sub(t, VYRVESKQGN_CATEGORY_TABLE).num_rows) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_QGN_CATEGORY_NAME_MISSING, vyrErr_PointerParam(name));
        return 0xFFFF;
    }
    return index;
}

int32_t vyrVeskQgn_GetCategoryRow(int32_t index, VyrVeskQgnCategoryRow* row) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    return t != nullptr && index >= 0
               ? vyrVeskQgnCategory_GetRow(&sub(t, VYRVESKQGN_CATEGORY_TABLE), static_cast<uint32_t>(index), row)
               : 0;
}

int32_t vyrVeskQgn_GetCategoryInfo(int32_t index, VyrVeskExCategoryInfo* info) {
    if (info == nullptr) {
        return 0;
    }
    info->cue_limit = -1;
    info->volume = 1.0f;
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    VyrVeskQgnCategoryRow row = {};
    if (t == nullptr || index < 0 ||
        vyrVeskQgnCategory_GetRow(&sub(t, VYRVESKQGN_CATEGORY_TABLE), static_cast<uint32_t>(index), &row) == 0) {
        return 0;
    }
    const VyrVeskTblCsbSubTable& names = sub(t, VYRVESKQGN_CATEGORY_NAME_TABLE);
    const uint32_t rows = sub(t, VYRVESKQGN_CATEGORY_TABLE).num_rows;
    const char* name = "";
    for (uint32_t r = 0; r < rows && r < names.num_rows; ++r) {
        const char* n = names.Str(r, 0);
        name = n != nullptr ? n : "";
        if (names.U16(r, 1, 0xFFFF) == index) {
            break;
        }
    }
    info->group_no = row.group;
    info->id = row.id;
    info->name = name;
    return 1;
}

int32_t vyrVeskQgn_GetChConfig(int32_t index, int32_t* channels, uint32_t* config) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    if (t == nullptr || index < 0 || static_cast<uint32_t>(index) >= sub(t, VYRVESKQGN_CH_CONFIG_TABLE).num_rows) {
        return 0;
    }
    const VyrVeskTblCsbSubTable& c = sub(t, VYRVESKQGN_CH_CONFIG_TABLE);
    if (channels != nullptr) {
        *channels = c.U8(static_cast<uint32_t>(index), 0);
    }
    if (config != nullptr) {
        *config = c.U32(static_cast<uint32_t>(index), 1);
    }
    return 1;
}

int32_t vyrVeskQgn_GetDucko(int32_t index, VyrVeskQgnDuckoRow* row) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    return t != nullptr && index >= 0 ? vyrVeskQgnDucko_GetRow(&sub(t, VYRVESKQGN_DUCKO_TABLE),
                                                               static_cast<uint32_t>(index), row, t->version)
                                      : 0;
}

// ---- game variables -----------------------------------------------------------------------------------------

namespace {

int32_t gameVariableRowById(const VyrVeskTblQgn* t, uint32_t id) {
    return id > 0xFFFF ? -1 : sub(t, VYRVESKQGN_GAME_VARIABLE_TABLE).FindByUint16(0, static_cast<uint16_t>(id));
}

int32_t gameVariableRowByName(const VyrVeskTblQgn* t, const char* name) {
    const VyrVeskTblCsbSubTable& names = sub(t, VYRVESKQGN_GAME_VARIABLE_NAME_TABLE);
    const uint32_t row = name != nullptr ? names.FindByString(0, name) : kMiss;
    if (row == kMiss) {
        return -1;
    }
    const uint16_t index = names.U16(row, 1, 0xFFFF);
    return index < sub(t, VYRVESKQGN_GAME_VARIABLE_TABLE).num_rows ? index : -1;
}

}  // namespace

int32_t vyrVeskQgn_GetGameVariableById(const VyrVeskTblQgn* table, uint32_t id, float* value) {
    const VyrVeskTblQgn* t = guarded(table);
    if (t == nullptr) {
        return 0;
    }
    const int32_t row = gameVariableRowById(t, id);
    if (row < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QGN_GAME_VARIABLE_ID, id);
        return 0;
    }
    if (value != nullptr) {
        *value = sub(t, VYRVESKQGN_GAME_VARIABLE_TABLE).F32(static_cast<uint32_t>(row), 1);
    }
    return 1;
}

int32_t vyrVeskQgn_GetGameVariableByName(const VyrVeskTblQgn* table, const char* name, float* value) {
    const VyrVeskTblQgn* t = guarded(table);
    if (t == nullptr) {
        return 0;
    }
    const int32_t row = gameVariableRowByName(t, name);
    if (row < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QGN_GAME_VARIABLE_NAME, vyrErr_PointerParam(name));
        return 0;
    }
    if (value != nullptr) {
        *value = sub(t, VYRVESKQGN_GAME_VARIABLE_TABLE).F32(static_cast<uint32_t>(row), 1);
    }
    return 1;
}

int32_t vyrVeskQgn_GetGameVariableInfo(const VyrVeskTblQgn* table, int32_t index, VyrVeskExGameVariableInfo* info) {
    const VyrVeskTblQgn* t = guarded(table);
    const VyrVeskTblCsbSubTable* vars = t != nullptr ? &sub(t, VYRVESKQGN_GAME_VARIABLE_TABLE) : nullptr;
    if (vars == nullptr || info == nullptr || index < 0 || static_cast<uint32_t>(index) >= vars->num_rows) {
        return 0;
    }
    const VyrVeskTblCsbSubTable& names = sub(t, VYRVESKQGN_GAME_VARIABLE_NAME_TABLE);
    info->name = nullptr;
    for (uint32_t r = 0; r < names.num_rows; ++r) {
        info->name = names.Str(r, 0);
        if (names.U16(r, 1, 0xFFFF) == index) {
            break;
        }
    }
    info->id = vars->U16(static_cast<uint32_t>(index), 0);
    info->value = vars->F32(static_cast<uint32_t>(index), 1);
    return 1;
}

int32_t vyrVeskQgn_GetGameVariableInfoById(const VyrVeskTblQgn* table, uint32_t id, VyrVeskExGameVariableInfo* info) {
    const VyrVeskTblQgn* t = guarded(table);
    if (t == nullptr) {
        return 0;
    }
    const int32_t row = gameVariableRowById(t, id);
    if (row < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QGN_GAME_VARIABLE_INFO_ID, id);
        return 0;
    }
    return vyrVeskQgn_GetGameVariableInfo(t, row, info);
}

int32_t vyrVeskQgn_GetGameVariableInfoByName(const VyrVeskTblQgn* table, const char* name,
                                             VyrVeskExGameVariableInfo* info) {
    const VyrVeskTblQgn* t = guarded(table);
    if (t == nullptr) {
        return 0;
    }
    const int32_t row = gameVariableRowByName(t, name);
    if (row < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QGN_GAME_VARIABLE_INFO_NAME, vyrErr_PointerParam(name));
        return 0;
    }
    const int32_t ok = vyrVeskQgn_GetGameVariableInfo(t, row, info);
    if (ok != 0 && info != nullptr) {
        info->name = name;
    }
    return ok;
}

namespace {

void writeGameVariable(const VyrVeskTblQgn* t, int32_t row, float value) {
    sub(t, VYRVESKQGN_GAME_VARIABLE_TABLE).WriteU32(static_cast<uint32_t>(row), 1, std::bit_cast<uint32_t>(value));
    const VyrVeskMonitorItem items[] = {{"Index", &row}, {"GameVariable", &value}};
    announce(169, items, 2);
}

}  // namespace

void vyrVeskQgn_SetGameVariableById(uint32_t id, float value) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    if (t == nullptr) {
        vyrVeskMonitor_SendChangesIgnored(1, id, nullptr, value, 2);
        return;
    }
    const int32_t row = gameVariableRowById(t, id);
    if (row < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QGN_SET_GAME_VARIABLE_ID, id);
        return;
    }
    writeGameVariable(t, row, value);
}

void vyrVeskQgn_SetGameVariableByName(const char* name, float value) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    if (t == nullptr) {
        vyrVeskMonitor_SendChangesIgnored(1, 0, name != nullptr ? name : "", value, 2);
        return;
    }
    const int32_t row = gameVariableRowByName(t, name);
    if (row < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QGN_SET_GAME_VARIABLE_NAME, vyrErr_PointerParam(name));
        return;
    }
    writeGameVariable(t, row, value);
}

// ---- selectors ----------------------------------------------------------------------------------------------

namespace {

int32_t selectorRow(const VyrVeskTblQgn* t, const char* name) {
    const VyrVeskTblCsbSubTable& selectors = sub(t, VYRVESKQGN_SELECTOR_TABLE);
    if (name == nullptr || selectors.num_rows == 0) {
        return -1;
    }
    const uint32_t row = selectors.FindByString(0, name);
    return row == kMiss ? -1 : static_cast<int32_t>(row);
}

// The label of `label_name` among the selector's labels, −1 when none.
int32_t labelOf(const VyrVeskTblQgn* t, const VyrVeskQgnSelectorRow& selector, const char* label_name) {
    const VyrVeskTblCsbSubTable& strings = sub(t, VYRVESKQGN_STRING_VALUE_TABLE);
    for (uint32_t i = 0; label_name != nullptr && i < selector.num_labels; ++i) {
        const char* s = strings.Str(uint32_t{selector.label_start} + i, 0);
        if (s != nullptr && std::strcmp(s, label_name) == 0) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

}  // namespace

int32_t vyrVeskQgn_FindSelector(const char* name, int32_t* index) {
    if (index != nullptr) {
        *index = -1;
    }
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    if (t == nullptr) {
        return 0;
    }
    const int32_t row = selectorRow(t, name);
    if (row < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_QGN_FIND_SELECTOR, vyrErr_PointerParam(name));
        return 0;
    }
    if (index != nullptr) {
        *index = row;
    }
    return 1;
}

int32_t vyrVeskQgn_GetSelectorByName(const char* name, VyrVeskQgnSelectorRow* row) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    if (t == nullptr) {
        return 0;
    }
    const int32_t r = selectorRow(t, name);
    if (r < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_QGN_SELECTOR_BY_NAME, vyrErr_PointerParam(name));
        return 0;
    }
    return vyrVeskQgnSelector_GetRow(&sub(t, VYRVESKQGN_SELECTOR_TABLE), static_cast<uint32_t>(r), row);
}

int32_t vyrVeskQgn_GetSelectorLabelNames(int32_t selector, int32_t label, const char** selector_name,
                                         const char** label_name) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    VyrVeskQgnSelectorRow row = {};
    if (t == nullptr || selector < 0 || label < 0 ||
        vyrVeskQgnSelector_GetRow(&sub(t, VYRVESKQGN_SELECTOR_TABLE), static_cast<uint32_t>(selector), &row) == 0) {
        return 0;
    }
    if (selector_name != nullptr) {
        *selector_name = row.name;
    }
    if (label_name != nullptr) {
        *label_name = sub(t, VYRVESKQGN_STRING_VALUE_TABLE).Str(uint32_t{row.label_start} + static_cast<uint32_t>(label), 0);
    }
    return 1;
}

int32_t vyrVeskQgn_FindSelectorLabel(const char* selector_name, const char* label_name, int32_t* selector,
                                     int32_t* label) {
    if (selector != nullptr) {
        *selector = -1;
    }
    if (label != nullptr) {
        *label = -1;
    }
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    if (t == nullptr) {
        return 0;
    }
    const int32_t row = selectorRow(t, selector_name);
    VyrVeskQgnSelectorRow s = {};
    if (row < 0 || vyrVeskQgnSelector_GetRow(&sub(t, VYRVESKQGN_SELECTOR_TABLE), static_cast<uint32_t>(row), &s) == 0) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_QGN_SELECTOR_LABEL_SELECTOR, vyrErr_PointerParam(selector_name));
        return 0;
    }
    if (selector != nullptr) {
        *selector = row;
    }
    const int32_t l = labelOf(t, s, label_name);
    if (l < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_QGN_SELECTOR_LABEL_LABEL, vyrErr_PointerParam(label_name));
        return 0;
    }
    if (label != nullptr) {
        *label = l;
    }
    return 1;
}

uint16_t vyrVeskQgn_GetSelectorGlobalLabel(int32_t selector) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    VyrVeskQgnSelectorRow row = {};
    if (t == nullptr || selector < 0 ||
        vyrVeskQgnSelector_GetRow(&sub(t, VYRVESKQGN_SELECTOR_TABLE), static_cast<uint32_t>(selector), &row) == 0) {
        return 0xFFFF;
    }
    return row.global_label;
}

void vyrVeskExQgn_SetGlobalLabelToSelectorByIndex(uint16_t selector_index, uint16_t label_index) {
    const VyrVeskMonitorItem items[] = {{"SelectorIndex", &selector_index}, {"LabelIndex", &label_index}};
    vyrVeskMonitor_SendLogPacket(VYRVESKMONITOR_PACKET_LOG, 9, 0, 224, items, 2);
    if (vyrVeskEx_IsQgnRegistered(1) == 0) {
        return;
    }
    const VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    const VyrVeskTblCsbSubTable& selectors = sub(t, VYRVESKQGN_SELECTOR_TABLE);
    VyrVeskQgnSelectorRow row = {};
    if (vyrVeskQgnSelector_GetRow(&selectors, selector_index, &row) == 0 || row.num_labels == 0) {
        return;
    }
    if (label_index >= row.num_labels) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QGN_LABEL_INDEX, label_index);
        return;
    }
    vyrVeskQgnSelector_SetGlobalLabel(&selectors, selector_index, label_index);
}

void vyrVeskExQgn_SetGlobalLabelToSelectorByName(const char* selector_name, const char* label_name) {
    const VyrVeskMonitorItem items[] = {{"SelectorName", selector_name}, {"LabelName", label_name}};
    vyrVeskMonitor_SendLogPacket(VYRVESKMONITOR_PACKET_LOG, 9, 0, 223, items, 2);
    if (vyrVeskEx_IsQgnRegistered(1) == 0) {
        return;
    }
    const VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    const int32_t row = selectorRow(t, selector_name);
    VyrVeskQgnSelectorRow s = {};
    if (row < 0 || vyrVeskQgnSelector_GetRow(&sub(t, VYRVESKQGN_SELECTOR_TABLE), static_cast<uint32_t>(row), &s) == 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QGN_SELECTOR_NAME, vyrErr_PointerParam(selector_name));
        return;
    }
    const int32_t label = labelOf(t, s, label_name);
    if (label < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QGN_LABEL_NAME, vyrErr_PointerParam(label_name));
        return;
    }
    vyrVeskQgnSelector_SetGlobalLabel(&sub(t, VYRVESKQGN_SELECTOR_TABLE), static_cast<uint32_t>(row),
                                      static_cast<uint16_t>(label));
}

// ---- groups, ports, buses -----------------------------------------------------------------------------------

uint16_t vyrVeskQgn_GetVoiceLimitGroupIndex(const char* name) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    if (t == nullptr) {
        return 0xFFFF;
    }
    const uint32_t row = name != nullptr ? sub(t, VYRVESKQGN_VOICE_LIMIT_GROUP_TABLE).FindByString(0, name) : kMiss;
    if (row == kMiss) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_QGN_VOICE_LIMIT_GROUP, vyrErr_PointerParam(name));
        return 0xFFFF;
    }
    return static_cast<uint16_t>(row);
}

int32_t vyrVeskTblQgn_GetOutputPort(const VyrVeskTblQgn* table, int32_t index, VyrVeskQgnOutputPortRow* port) {
    if (table == nullptr) {
        return 0;
    }
    const VyrVeskTblQgn* t = guarded(table);
    if (t == nullptr || index < 0) {
        return 0;
    }
    return vyrVeskQgnOutputPort_GetRow(&sub(t, VYRVESKQGN_OUTPUT_PORT_TABLE), static_cast<uint32_t>(index), port,
                                       t->version);
}

uint16_t vyrVeskEx_GetBusIndexByName(const char* name) {
    if (name == nullptr) {
        return 0xFFFF;
    }
    const VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    if (t != nullptr && t->data != nullptr && t->version > 0x01090000) {
        const uint32_t row = sub(t, VYRVESKQGN_BUS_NAME_TABLE).FindByString(0, name);
        return row == kMiss ? 0xFFFF : static_cast<uint16_t>(row);
    }
    if (std::strcmp(name, "MasterOut") == 0) {
        return 0;
    }
    if (std::strncmp(name, "BUS", 3) == 0 && name[3] >= '0' && name[3] <= '7' && name[4] == '\0') {
        return static_cast<uint16_t>(name[3] - '0');
    }
    return 0xFFFF;
}

uint16_t vyrVeskQgn_GetMasterBusIndex() {
    const uint16_t master = vyrVeskEx_GetBusIndexByName("MasterOut");
    return master != 0xFFFF ? master : vyrVeskEx_GetBusIndexByName("BUS0");
}

// ---- existence checks ---------------------------------------------------------------------------------------

namespace {

int32_t exists(uint32_t column, const char* name, const char* message) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    if (t == nullptr) {
        return 0;
    }
    const VyrVeskTblCsbSubTable& table = sub(t, column);
    if (name == nullptr || table.num_rows == 0 || table.FindByString(0, name) == kMiss) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, message, vyrErr_PointerParam(name));
        return 0;
    }
    return 1;
}

}  // namespace

int32_t vyrVeskQgn_ExistsTriskControlName(const char* name) {
    return exists(VYRVESKQGN_TRISK_CONTROL_NAME_TABLE, name, VYRMSG_QGN_CHECK_TRISK_CONTROL);
}

int32_t vyrVeskQgn_ExistsBusName(const char* name) {
    return exists(VYRVESKQGN_BUS_NAME_TABLE, name, VYRMSG_QGN_CHECK_BUS);
}

int32_t vyrVeskQgn_ExistsGlobalTriskName(const char* name) {
    return exists(VYRVESKQGN_GLOBAL_TRISK_NAME_TABLE, name, VYRMSG_QGN_CHECK_GLOBAL_TRISK);
}

int32_t vyrVeskQgn_ExistsOutputPortName(const char* name) {
    return exists(VYRVESKQGN_OUTPUT_PORT_TABLE, name, VYRMSG_QGN_CHECK_OUTPUT_PORT);
}

int32_t vyrVeskQgn_ExistsSelectorName(const char* name) {
    return exists(VYRVESKQGN_SELECTOR_TABLE, name, VYRMSG_QGN_CHECK_SELECTOR);
}

int32_t vyrVeskQgn_ExistsVoiceLimitGroupName(const char* name) {
    return exists(VYRVESKQGN_VOICE_LIMIT_GROUP_TABLE, name, VYRMSG_QGN_CHECK_VOICE_LIMIT_GROUP);
}

int32_t vyrVeskQgn_CheckCategory(uint32_t id, const char* name) {
    const VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    if (t == nullptr || t->data == nullptr) {
        return 0;
    }
    const int32_t row = sub(t, VYRVESKQGN_CATEGORY_TABLE).FindByUint32(0, id);
    if (row < 0) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_QGN_CHECK_CATEGORY_ID, id);
        return 0;
    }
    const VyrVeskTblCsbSubTable& names = sub(t, VYRVESKQGN_CATEGORY_NAME_TABLE);
    const uint32_t name_row = name != nullptr ? names.FindByString(0, name) : kMiss;
    if (name_row == kMiss) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_QGN_CHECK_CATEGORY_NAME, vyrErr_PointerParam(name));
        return 0;
    }
    if (names.U16(name_row, 1, 0xFFFF) != row) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_QGN_CHECK_CATEGORY_DIFFERENT, vyrErr_PointerParam(name));
        return 0;
    }
    return 1;
}

// ---- announcements ------------------------------------------------------------------------------------------

void vyrVeskQgn_AnnounceNames() {
    const VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    if (t == nullptr || t->data == nullptr) {
        return;
    }
    const VyrVeskTblCsbSubTable& category_names = sub(t, VYRVESKQGN_CATEGORY_NAME_TABLE);
    const VyrVeskTblCsbSubTable& categories = sub(t, VYRVESKQGN_CATEGORY_TABLE);
    for (uint32_t i = 0; i < category_names.num_rows && i < categories.num_rows; ++i) {
        const uint16_t index = category_names.U16(i, 1);
        const uint32_t id = categories.U32(i, 0);
        const char* name = category_names.Str(i, 0);
        const VyrVeskMonitorItem items[] = {{"Index", &index}, {"id", &id}, {"CategoryName", name}};
        announce(150, items, 3);
    }
    const VyrVeskTblCsbSubTable& variable_names = sub(t, VYRVESKQGN_GAME_VARIABLE_NAME_TABLE);
    const VyrVeskTblCsbSubTable& variables = sub(t, VYRVESKQGN_GAME_VARIABLE_TABLE);
    for (uint32_t i = 0; i < variable_names.num_rows && i < variables.num_rows; ++i) {
        const uint16_t index = variable_names.U16(i, 1);
        const uint16_t id = variables.U16(i, 0);
        const char* name = variable_names.Str(i, 0);
        const VyrVeskMonitorItem items[] = {{"Index", &index}, {"id", &id}, {"GameVariableName", name}};
        announce(168, items, 3);
    }
}
