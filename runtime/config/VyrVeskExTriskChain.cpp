#include "runtime/config/VyrVeskExTriskChain.h"

#include <array>
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/config/VyrVeskConfigMessages.h"
#include "runtime/config/VyrVeskExParameterLists.h"
#include "runtime/cue/VyrVeskQgn.h"

namespace {

constexpr uint8_t kMaxDepth = 16;
constexpr int32_t kNumGraphTypes = 57;

VyrVeskExTriskReader g_reader = {};

struct GraphTable {
    std::array<int32_t, kNumGraphTypes> ids{};
    constexpr GraphTable() {
        for (int32_t& id : ids) {
            id = -2;  // maps to nothing
        }
        ids[1] = 0;
        ids[2] = 3;
        ids[3] = 273;
        ids[4] = 272;
        ids[5] = 275;
        ids[6] = 276;
        for (int k = 0; k < 8; ++k) {
            ids[static_cast<size_t>(7 + k)] = 298 + k;
            ids[static_cast<size_t>(44 + k)] = 366 + k;
        }
        ids[15] = 5;
        ids[16] = 8;
        ids[17] = 7;
        ids[18] = 10;
        ids[19] = 11;
        for (int k = 0; k < 16; ++k) {
            ids[static_cast<size_t>(20 + k)] = kVyrVeskExTriskControlBase + k;
        }
        ids[36] = 342;
        ids[37] = 341;
        ids[38] = 277;
        ids[39] = 12;
        ids[40] = 13;
        ids[41] = 318;
        ids[42] = 326;
        ids[43] = 357;
        ids[52] = 296;
        ids[53] = 297;
        ids[54] = -1;
        ids[55] = -1;
        ids[56] = 6;
    }
};

constexpr GraphTable kGraphs;

bool isControlType(int32_t type) {
    return type >= 20 && type <= 35;
}

bool getTrisk(const VyrVeskExParameter* record, int32_t position, VyrVeskExTriskInfo* info) {
    return g_reader.GetTrisk != nullptr &&
           g_reader.GetTrisk(record->trisk_tables[position], record->trisk_indexes[position], info);
}

int32_t graphType(const VyrVeskExParameter* record, int32_t position, int32_t graph) {
    return g_reader.GetGraphType != nullptr
               ? g_reader.GetGraphType(record->trisk_tables[position], record->trisk_indexes[position], graph)
               : 0;
}

bool evaluate(const VyrVeskExParameter* record, int32_t position, int32_t graph, float input, float* output) {
    return g_reader.Evaluate != nullptr &&
           g_reader.Evaluate(record->trisk_tables[position], record->trisk_indexes[position], graph, input, output);
}

}  // namespace

void vyrVeskExTrisk_SetReader(const VyrVeskExTriskReader* reader) {
    g_reader = reader != nullptr ? *reader : VyrVeskExTriskReader{};
}

bool vyrVeskExTrisk_GraphTypeToParameterId(int32_t type, int32_t* id) {
    if (type < 0 || type >= kNumGraphTypes || kGraphs.ids[static_cast<size_t>(type)] == -2) {
        return false;
    }
    *id = kGraphs.ids[static_cast<size_t>(type)];
    return true;
}

bool vyrVeskExTrisk_ParameterIdToGraphType(int32_t id, int32_t* type) {
    for (int32_t t = 1; t < kNumGraphTypes; ++t) {
        if (kGraphs.ids[static_cast<size_t>(t)] == id && id != -1) {
            *type = t;
            return true;
        }
    }
    *type = 0;
    return false;
}

// ---- control values -------------------------------------------------------------------------------------

bool vyrVeskExParameter_FindTriskControl(const VyrVeskExParameter* record, int32_t control_id, float* value) {
    if (record == nullptr) {
        return false;
    }
    for (int32_t i = 0; i < record->num_controls; ++i) {
        if (record->control_ids[i] == control_id) {
            *value = record->control_values[i];
            return true;
        }
    }
    return false;
}

int32_t vyrVeskExParameter_SetTriskControl(VyrVeskExParameter* record, int32_t control_id, float value, int32_t update) {
    if (record == nullptr) {
        return -1;
    }
    for (int32_t i = 0; i < record->num_controls; ++i) {
        if (record->control_ids[i] != control_id) {
            continue;
        }
        if (update != 0 && record->control_values[i] != value) {
            record->control_values[i] = value;
            record->control_changed[i] = 1;
            record->changed = 1;
        }
        return i;
    }
    if (record->num_controls >= record->max_trisks) {
        vyrErr_Notify2(VYRERR_LEVEL_WARNING, VYRMSG_TRISK_CONTROL_FULL, static_cast<uint32_t>(control_id),
                       record->max_trisks);
        return -1;
    }
    const int32_t slot = record->num_controls++;
    record->control_ids[slot] = control_id;
    record->control_values[slot] = value;
    record->control_changed[slot] = 1;
    record->changed = 1;
    return slot;
}

void vyrVeskExParameter_RemoveTriskControl(VyrVeskExParameter* record, int32_t control_id) {
    if (record == nullptr) {
        return;
    }
    for (int32_t i = 0; i < record->num_controls; ++i) {
        if (record->control_ids[i] != control_id) {
            continue;
        }
        const auto rest = static_cast<size_t>(record->num_controls - i - 1);
        std::memmove(&record->control_ids[i], &record->control_ids[i + 1], rest * sizeof(int32_t));
        std::memmove(&record->control_values[i], &record->control_values[i + 1], rest * sizeof(float));
        std::memmove(&record->control_changed[i], &record->control_changed[i + 1], rest);
        --record->num_controls;
        record->changed = 1;
        return;
    }
}

void vyrVeskExParameter_ClearTriskControls(VyrVeskExParameter* record) {
    if (record == nullptr) {
        return;
    }
    for (int32_t i = 0; i < record->num_controls;) {
        if (record->control_ids[i] >= kVyrVeskExTriskControlBase) {
            const int32_t last = --record->num_controls;
            record->control_ids[i] = record->control_ids[last];
            record->control_values[i] = record->control_values[last];
            record->control_changed[i] = record->control_changed[last];
        } else {
            ++i;
        }
    }
    record->changed = 1;
}

// ---- attached TRISKs ------------------------------------------------------------------------------------

int32_t vyrVeskExParameter_AttachTrisk(VyrVeskExParameter* record, uint16_t trisk_index, const void* trisk_table) {
    if (record == nullptr) {
        return 0;
    }
    for (int32_t i = 0; i < record->num_trisks; ++i) {
        if (record->trisk_indexes[i] == trisk_index && record->trisk_tables[i] == trisk_table) {
            return 1;
        }
    }
    if (record->num_trisks >= record->max_trisks) {
        return 0;
    }
    record->trisk_indexes[record->num_trisks] = trisk_index;
    record->trisk_tables[record->num_trisks] = trisk_table;
    ++record->num_trisks;
    record->changed = 1;
    return 1;
}

bool vyrVeskExParameter_DetachTrisk(VyrVeskExParameter* record, uint16_t trisk_index) {
    if (record == nullptr) {
        return false;
    }
    for (int32_t i = 0; i < record->num_trisks; ++i) {
        if (record->trisk_indexes[i] != trisk_index) {
            continue;
        }
        const auto rest = static_cast<size_t>(record->num_trisks - i - 1);
        std::memmove(&record->trisk_indexes[i], &record->trisk_indexes[i + 1], rest * sizeof(uint16_t));
        std::memmove(&record->trisk_tables[i], &record->trisk_tables[i + 1], rest * sizeof(void*));
        --record->num_trisks;
        record->changed = 1;
        return true;
    }
    return false;
}

void vyrVeskExParameter_DetachAllTrisks(VyrVeskExParameter* record) {
    if (record != nullptr && record->num_trisks != 0) {
        record->num_trisks = 0;
        record->changed = 1;
    }
}

uint16_t vyrVeskExParameter_GetTriskIndex(const VyrVeskExParameter* record, int32_t position) {
    if (record == nullptr || position < 0 || position >= record->num_trisks) {
        return 0xFFFF;
    }
    return record->trisk_indexes[position];
}

// ---- resolution along a chain ---------------------------------------------------------------------------

int32_t vyrVeskExParameter_GetTriskControlValue(const VyrVeskExParameter* record, int32_t control_id, uint8_t depth,
                                                float* value) {
    *value = 0.0f;
    if (record == nullptr) {
        return 0;
    }
    if (depth > kMaxDepth) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_TRISK_TOO_DEEP);
        return 0;
    }
    // The rest of the chain first: the last record that holds the control wins.
    if (record->next != nullptr &&
        vyrVeskExParameter_GetTriskControlValue(record->next, control_id, depth, value) != 0) {
        return 1;
    }
    if (control_id >= kVyrVeskExTriskGameVariableBase && g_reader.GetGameVariable != nullptr) {
        float v = 0.0f;
        if (g_reader.GetGameVariable(control_id - kVyrVeskExTriskGameVariableBase, &v) && v != -1.0f) {
            *value = v;
            return 1;
        }
    }
    if (vyrVeskExParameter_FindTriskControl(record, control_id, value)) {
        return 1;
    }
    int32_t type = 0;
    if (!vyrVeskExTrisk_ParameterIdToGraphType(control_id, &type)) {
        *value = 0.0f;
        return 0;
    }
    for (int32_t t = 0; t < record->num_trisks; ++t) {
        VyrVeskExTriskInfo info = {};
        if (!getTrisk(record, t, &info)) {
            continue;
        }
        for (int32_t g = 0; g < info.num_graphs; ++g) {
            if (graphType(record, t, g) != type) {
                continue;
            }
            if (info.control_id == control_id) {
                *value = 0.0f;
                return 0;  // a TRISK feeding itself
            }
            float input = 0.0f;
            if (vyrVeskExParameter_GetTriskControlValue(record, info.control_id, static_cast<uint8_t>(depth + 1),
                                                        &input) == 0) {
                *value = 0.0f;
                return 0;
            }
            if (!evaluate(record, t, g, input, value)) {
                vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_TRISK_BAD_CONTROL);
                *value = 0.0f;
                return 0;
            }
            return 1;
        }
    }
    *value = 0.0f;
    return 0;
}

bool vyrVeskExParameter_IsGameVariableControl(int32_t control_id) {
    float v = 0.0f;
    return control_id >= kVyrVeskExTriskGameVariableBase && g_reader.GetGameVariable != nullptr &&
           g_reader.GetGameVariable(control_id - kVyrVeskExTriskGameVariableBase, &v);
}

// ---- applying graph outputs -----------------------------------------------------------------------------

namespace {

void multiplyBusSend(VyrVeskExParameter* destination, int32_t bus, float output) {
    vyrVeskExParameter_SetBusSend(destination, bus, 0xFFFF, true, true, output, false, 0.0f);
}

int32_t busOfGraphType(int32_t type) {
    const uint16_t bus = vyrVeskQgn_GetBusIndexOfGraphType(type);
    return bus != 0xFFFF ? bus : type - 7;
}

}  // namespace

void vyrVeskExParameter_ApplyTrisks(VyrVeskExParameter* destination, const VyrVeskExParameter* source) {
    if (destination == nullptr || source == nullptr) {
        return;
    }
    for (int32_t t = 0; t < source->num_trisks; ++t) {
        VyrVeskExTriskInfo info = {};
        if (!getTrisk(source, t, &info) || info.random_range != 0.0f || info.num_graphs <= 0) {
            continue;
        }
        float input = 0.0f;
        if (vyrVeskExParameter_GetTriskControlValue(destination, info.control_id, 0, &input) == 0) {
            continue;
        }
        for (int32_t g = 0; g < info.num_graphs; ++g) {
            const int32_t type = graphType(source, t, g);
            int32_t id = 0;
            float output = 0.0f;
            if (!vyrVeskExTrisk_GraphTypeToParameterId(type, &id) || !evaluate(source, t, g, input, &output)) {
                continue;
            }
            if (type >= 7 && type <= 14) {
                multiplyBusSend(destination, busOfGraphType(type), output);
            } else if (type == kVyrVeskExGraphTypeNamedBus || type == kVyrVeskExGraphTypeNamedControl) {
                const int32_t target = g_reader.GetGraphTarget != nullptr
                                           ? g_reader.GetGraphTarget(source->trisk_tables[t], source->trisk_indexes[t], g)
                                           : -1;
                if (target < 0) {
                    vyrErr_NotifyGeneric(VYRERR_LEVEL_WARNING,
                                         type == kVyrVeskExGraphTypeNamedBus ? VYRMSG_TRISK_BUS_NOT_FOUND
                                                                             : VYRMSG_TRISK_CONTROL_NOT_FOUND,
                                         VYRERR_INVALID_PARAMETER);
                } else if (type == kVyrVeskExGraphTypeNamedBus) {
                    multiplyBusSend(destination, target, output);
                } else {
                    vyrVeskExParameter_SetTriskControl(destination, kVyrVeskExTriskControlBase + target, output, 1);
                }
            } else if (isControlType(type)) {
                vyrVeskExParameter_SetTriskControl(destination, id, output, 1);
            } else {
                vyrVeskExParameter_AddValue(destination, id, output);
            }
        }
    }
}

void vyrVeskExParameter_ApplyRandomTrisks(VyrVeskExParameter* destination, const VyrVeskExParameter* chain,
                                          VyrVeskExRngHn rng) {
    if (destination == nullptr) {
        return;
    }
    for (const VyrVeskExParameter* c = chain; c != nullptr; c = c->next) {
        for (int32_t t = 0; t < c->num_trisks; ++t) {
            VyrVeskExTriskInfo info = {};
            if (!getTrisk(c, t, &info) || info.random_range == 0.0f) {
                continue;
            }
            float v = 0.0f;
            vyrVeskExParameter_GetTriskControlValue(c, info.control_id, 0, &v);
            const float r = info.random_range;
            const float lo = v - r > 0.0f ? v - r : 0.0f;
            const float hi = v + r < 1.0f ? v + r : 1.0f;
            const auto draw = static_cast<float>(vyrVeskExPlayer_Random(rng, 0, 0x7FFFFFFF));
            float x = draw * (hi - lo) * (1.0f / 2147483648.0f) + lo;
            x = x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x);
            for (int32_t g = 0; g < info.num_graphs; ++g) {
                const int32_t type = graphType(c, t, g);
                int32_t id = 0;
                float output = 0.0f;
                if (!vyrVeskExTrisk_GraphTypeToParameterId(type, &id) || id < 0 || (type >= 7 && type <= 14) ||
                    !evaluate(c, t, g, x, &output)) {
                    continue;  // bus sends and named targets are not driven by random TRISKs
                }
                if (id >= kVyrVeskExTriskControlBase) {
                    vyrVeskExParameter_SetTriskControl(destination, id, output, 1);
                } else {
                    vyrVeskExParameter_AddValue(destination, id, output);
                }
            }
        }
    }
}

void vyrVeskExParameter_SetAngleTriskControl(VyrVeskExParameter* record, int32_t control_id, float angle,
                                             float max_step) {
    if (record == nullptr) {
        return;
    }
    float t = angle;
    float v = 0.0f;
    if (max_step < 1.0f && vyrVeskExParameter_FindTriskControl(record, control_id, &v)) {
        float e = t - v;
        if (e > 0.5f) {
            e -= 1.0f;
        } else if (e < -0.5f) {
            e += 1.0f;
        }
        e = e < -max_step ? -max_step : (e > max_step ? max_step : e);
        t = v + e;
        if (t > 1.0f) {
            t -= 1.0f;
        } else if (t < 0.0f) {
            t += 1.0f;
        }
    }
    vyrVeskExParameter_SetTriskControl(record->next != nullptr ? record->next : record, control_id, t, 1);
}
