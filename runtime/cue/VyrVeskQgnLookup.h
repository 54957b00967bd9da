// Searches on the registered configuration binary: TRISK controls, global TRISK names, categories,
// channel configurations, DUCKO rows, game variables (with their setters, which write into the binary),
// selectors and their global labels, voice-limit groups, output ports and buses; the existence checks of
// the cue-sheet consistency check; and the name announcements to the monitor. Name searches are binary
// searches over ascending byte order (case-sensitive), id searches over ascending id columns; a miss
// warns and answers the neutral value. Most lookups first pass the registered-table guard.
#pragma once

#include <cstdint>

#include "runtime/cue/VyrVeskTblQgn.h"
#include "runtime/cue/VyrVeskTblQgnRows.h"

// ---- TRISK controls and global TRISKs ----------------------------------------------------------------------

/// Mapped control id of a control name, −1 when none.
int32_t vyrVeskQgn_GetTriskControlIdByName(const VyrVeskTblQgn* table, const char* name);
/// Row `index` of TriskControlNameTable / TriskControlIdTable: name and mapped id; 0 for −1 or beyond.
int32_t vyrVeskQgn_GetTriskControlByIndex(const VyrVeskTblQgn* table, int32_t index, const char** name, int32_t* id);
int32_t vyrVeskQgn_GetTriskControlByIdIndex(const VyrVeskTblQgn* table, int32_t index, const char** name,
                                            int32_t* id);
/// Name of a mapped control id (linear scan), null when none.
const char* vyrVeskQgn_GetTriskControlName(const VyrVeskTblQgn* table, int32_t mapped_id);
/// Global TRISK index of a name, 0xFFFF when none.
uint16_t vyrVeskQgn_GetGlobalTriskIndex(const VyrVeskTblQgn* table, const char* name);
/// Name of a global TRISK index; "E2017122232:QGN file is not registered." without a table object.
const char* vyrVeskQgn_GetGlobalTriskName(int32_t index);

// ---- categories -------------------------------------------------------------------------------------------

/// Row of a category id; 0xFFFF with "W2013013001:Specified category id '%d' is not found.".
uint16_t vyrVeskQgn_GetCategoryIndexById(uint32_t id);
/// Row of a category name; 0xFFFF with "W2024012304:Specified category(name:%s) is not found.", or
/// "W2023091200" (invalid parameter, warning) for a null name.
uint16_t vyrVeskQgn_GetCategoryIndexByName(const char* name);
int32_t vyrVeskQgn_GetCategoryRow(int32_t index, VyrVeskQgnCategoryRow* row);

struct VyrVeskExCategoryInfo {
    uint32_t group_no;
    uint32_t id;
    const char* name;
    float volume;
    int32_t cue_limit;
};
/// Category information (volume 1 and cue limit −1 until its command block says otherwise).
int32_t vyrVeskQgn_GetCategoryInfo(int32_t index, VyrVeskExCategoryInfo* info);
int32_t vyrVeskQgn_GetChConfig(int32_t index, int32_t* channels, uint32_t* config);
int32_t vyrVeskQgn_GetDucko(int32_t index, VyrVeskQgnDuckoRow* row);

// ---- game variables ---------------------------------------------------------------------------------------

struct VyrVeskExGameVariableInfo {
    const char* name;
    uint32_t id;
    float value;
};
int32_t vyrVeskQgn_GetGameVariableById(const VyrVeskTblQgn* table, uint32_t id, float* value);
int32_t vyrVeskQgn_GetGameVariableByName(const VyrVeskTblQgn* table, const char* name, float* value);
int32_t vyrVeskQgn_GetGameVariableInfo(const VyrVeskTblQgn* table, int32_t index, VyrVeskExGameVariableInfo* info);
int32_t vyrVeskQgn_GetGameVariableInfoById(const VyrVeskTblQgn* table, uint32_t id, VyrVeskExGameVariableInfo* info);
int32_t vyrVeskQgn_GetGameVariableInfoByName(const VyrVeskTblQgn* table, const char* name,
                                             VyrVeskExGameVariableInfo* info);
/// Writes a game variable's value into the registered binary (big-endian float) and announces it;
/// without a set binary the guard and a "ChangesIgnored" record with reason 2.
void vyrVeskQgn_SetGameVariableById(uint32_t id, float value);
void vyrVeskQgn_SetGameVariableByName(const char* name, float value);

// ---- selectors, voice-limit groups, ports, buses -----------------------------------------------------------

/// Selector row of a name in *index (−1 first); 1 when found, else "W2020120107:...".
int32_t vyrVeskQgn_FindSelector(const char* name, int32_t* index);
int32_t vyrVeskQgn_GetSelectorByName(const char* name, VyrVeskQgnSelectorRow* row);
int32_t vyrVeskQgn_GetSelectorLabelNames(int32_t selector, int32_t label, const char** selector_name,
                                         const char** label_name);
int32_t vyrVeskQgn_FindSelectorLabel(const char* selector_name, const char* label_name, int32_t* selector,
                                     int32_t* label);
uint16_t vyrVeskQgn_GetSelectorGlobalLabel(int32_t selector);
/// Public global-label setters (monitor commands 224 and 223).
void vyrVeskExQgn_SetGlobalLabelToSelectorByIndex(uint16_t selector_index, uint16_t label_index);
void vyrVeskExQgn_SetGlobalLabelToSelectorByName(const char* selector_name, const char* label_name);
uint16_t vyrVeskQgn_GetVoiceLimitGroupIndex(const char* name);
int32_t vyrVeskTblQgn_GetOutputPort(const VyrVeskTblQgn* table, int32_t index, VyrVeskQgnOutputPortRow* port);
/// Bus index of a bus name: the bus-name table from version 0x01090001 on, else "BUS0".."BUS7" and
/// "MasterOut" (0); 0xFFFF for others.
uint16_t vyrVeskEx_GetBusIndexByName(const char* name);
uint16_t vyrVeskQgn_GetMasterBusIndex();

// ---- existence checks (warnings) ---------------------------------------------------------------------------

int32_t vyrVeskQgn_ExistsTriskControlName(const char* name);
int32_t vyrVeskQgn_ExistsBusName(const char* name);
int32_t vyrVeskQgn_ExistsGlobalTriskName(const char* name);
int32_t vyrVeskQgn_ExistsOutputPortName(const char* name);
int32_t vyrVeskQgn_ExistsSelectorName(const char* name);
int32_t vyrVeskQgn_ExistsVoiceLimitGroupName(const char* name);
/// The category id, its name and their agreement; 0 silently without a set binary.
int32_t vyrVeskQgn_CheckCategory(uint32_t id, const char* name);

/// Announces every category and game variable name of the registered binary to the monitor.
void vyrVeskQgn_AnnounceNames();
