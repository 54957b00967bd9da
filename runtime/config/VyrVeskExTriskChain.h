// TRISK controls and attached TRISKs of parameter records: control values by id, the resolution of a
// control's value along a merge chain (through TRISK-to-TRISK graphs, at most 16 steps deep), the
// application of TRISK graph outputs onto a record, random TRISKs and angle controls with a maximum
// step. The TRISK records and graph evaluation belong to the table readers, which install themselves
// through `VyrVeskExTriskReader`. Under the library lock.
#pragma once

#include <cstdint>

#include "runtime/config/VyrVeskExParameter.h"
#include "runtime/cue/VyrVeskExRng.h"

/// Control-id ranges.
inline constexpr int32_t kVyrVeskExTriskControlBase = 0x10000;
inline constexpr int32_t kVyrVeskExTriskSequencerBase = 0x20000;
inline constexpr int32_t kVyrVeskExTriskGameVariableBase = 0x60000;
/// TRISK indexes above this name global TRISKs of the configuration.
inline constexpr uint16_t kVyrVeskExTriskGlobalIndexLimit = 0x3FFF;

/// Graph types with named targets.
inline constexpr int32_t kVyrVeskExGraphTypeNamedBus = 54;
inline constexpr int32_t kVyrVeskExGraphTypeNamedControl = 55;

/// What a table reader tells about one TRISK.
struct VyrVeskExTriskInfo {
    int32_t control_id;  ///< the control it reads (mapped id)
    float random_range;
    int32_t num_graphs;
};

/// The table readers' side: TRISK records and graphs by (TRISK table, index). A null table or an index
/// above 0x3FFF means the configuration's global TRISKs.
struct VyrVeskExTriskReader {
    bool (*GetTrisk)(const void* table, uint16_t index, VyrVeskExTriskInfo* info);
    int32_t (*GetGraphType)(const void* table, uint16_t index, int32_t graph);
    /// Evaluates graph `graph` for `input`; false when the graph cannot be evaluated.
    bool (*Evaluate)(const void* table, uint16_t index, int32_t graph, float input, float* output);
    /// The bus index (type 54) or control id (type 55) a graph names, −1 after the reader's warning.
    int32_t (*GetGraphTarget)(const void* table, uint16_t index, int32_t graph);
    /// The current value of a configuration game variable; false when there is no such variable.
    bool (*GetGameVariable)(int32_t game_variable_id, float* value);
};

/// Installs the readers (copied); null removes them (no TRISK then has graphs, no game variable exists).
void vyrVeskExTrisk_SetReader(const VyrVeskExTriskReader* reader);

/// Graph type → parameter id (types 54 and 55 succeed with −1: their target is named by the graph).
bool vyrVeskExTrisk_GraphTypeToParameterId(int32_t type, int32_t* id);
/// Parameter id → graph type (0 and false for ids no graph drives).
bool vyrVeskExTrisk_ParameterIdToGraphType(int32_t id, int32_t* type);

/// Sets a control value: present and `update`: stores a different value and marks it changed; absent:
/// appends it when a slot is free, else "W2013091001:Failed to add TRISK control(0x%08X). The maximum
/// size of TRISK controls is %d.". The slot index, or −1.
int32_t vyrVeskExParameter_SetTriskControl(VyrVeskExParameter* record, int32_t control_id, float value, int32_t update);
/// The record's own value of a control; false when it holds none.
bool vyrVeskExParameter_FindTriskControl(const VyrVeskExParameter* record, int32_t control_id, float* value);
void vyrVeskExParameter_RemoveTriskControl(VyrVeskExParameter* record, int32_t control_id);
/// Removes every control of id 0x10000 or above (the survivors' order is not kept).
void vyrVeskExParameter_ClearTriskControls(VyrVeskExParameter* record);

/// 1 when attached or already present, 0 when all slots are in use (no message).
int32_t vyrVeskExParameter_AttachTrisk(VyrVeskExParameter* record, uint16_t trisk_index, const void* trisk_table);
bool vyrVeskExParameter_DetachTrisk(VyrVeskExParameter* record, uint16_t trisk_index);
void vyrVeskExParameter_DetachAllTrisks(VyrVeskExParameter* record);
/// The TRISK index at `position`, 0xFFFF out of range.
uint16_t vyrVeskExParameter_GetTriskIndex(const VyrVeskExParameter* record, int32_t position);

/// The value of a control seen from `record` along its chain: the last record of the chain that holds
/// it wins, then game variables, the record's own list, and TRISK graphs whose output is the control.
/// Deeper than 16 steps: "W2021032300:TRISK chain structure is too deep." and 0 (not found).
int32_t vyrVeskExParameter_GetTriskControlValue(const VyrVeskExParameter* record, int32_t control_id, uint8_t depth,
                                                float* value);
/// Applies the source's TRISKs with random range 0 onto the destination.
void vyrVeskExParameter_ApplyTrisks(VyrVeskExParameter* destination, const VyrVeskExParameter* source);
/// Applies once the TRISKs with a non-zero random range of every record of `chain` onto `destination`.
void vyrVeskExParameter_ApplyRandomTrisks(VyrVeskExParameter* destination, const VyrVeskExParameter* chain,
                                          VyrVeskExRngHn rng);
/// True when `control_id` names a game variable of the configuration.
bool vyrVeskExParameter_IsGameVariableControl(int32_t control_id);
/// Moves an angle control (0..1, wrapping) towards `angle` by at most `max_step` from the record's own
/// value, and sets it on the record's next chain record (the record itself without one).
void vyrVeskExParameter_SetAngleTriskControl(VyrVeskExParameter* record, int32_t control_id, float angle,
                                             float max_step);
