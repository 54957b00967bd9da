#include "runtime/config/VyrVeskExParameterLists.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/config/VyrVeskConfigMessages.h"
#include "runtime/config/VyrVeskExTriskChain.h"
#include "runtime/core/VyrVeskExLibrary.h"

namespace {

constexpr uint16_t kUnbound = 0xFFFF;
constexpr int32_t kMergeScratch = 32;
const char* g_preparing_cue = nullptr;

// Sort order of a send: bound sends by bus index, then unbound ones by key.
uint64_t orderOf(uint16_t bus, uint32_t key) {
    return bus == kUnbound ? (uint64_t{1} << 32) | key : bus;
}

void applySend(VyrVeskExBusSend* send, bool set_level, bool multiply, float level, bool set_offset, float offset) {
    if (set_level) {
        send->level = multiply ? level * send->level : level;
        send->set |= 1;
        send->changed |= 1;
    }
    if (set_offset) {
        send->offset = offset;
        send->set |= 2;
        send->changed |= 2;
    }
}

}  // namespace

int32_t vyrVeskExParameter_SetBusSend(VyrVeskExParameter* record, int32_t bus_index, uint32_t key, bool set_level,
                                      bool multiply, float level, bool set_offset, float offset) {
    if (record == nullptr || bus_index < 0 || bus_index > 0xFFFF) {
        return 0;
    }
    const auto bus = static_cast<uint16_t>(bus_index);
    const uint64_t wanted = orderOf(bus, key);
    int32_t at = 0;
    while (at < record->num_bus_sends) {
        const VyrVeskExBusSend& e = record->bus_sends[at];
        const uint64_t order = orderOf(e.bus_index, e.key);
        if (order >= wanted) {
            break;
        }
        ++at;
    }
    if (at < record->num_bus_sends && orderOf(record->bus_sends[at].bus_index, record->bus_sends[at].key) == wanted) {
        applySend(&record->bus_sends[at], set_level, multiply, level, set_offset, offset);
        record->changed = 1;
        return 1;
    }
    if (record->num_bus_sends >= record->max_bus_sends) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUS_SEND_FULL, record->max_bus_sends);
        return 0;
    }
    std::memmove(&record->bus_sends[at + 1], &record->bus_sends[at],
                 static_cast<size_t>(record->num_bus_sends - at) * sizeof(VyrVeskExBusSend));
    ++record->num_bus_sends;
    VyrVeskExBusSend& send = record->bus_sends[at];
    send = VyrVeskExBusSend{bus, 0, 0, 0.0f, 0.0f, 0, bus == kUnbound ? key : 0xFFFFu};
    applySend(&send, set_level, multiply, level, set_offset, offset);
    record->changed = 1;
    return 1;
}

int32_t vyrVeskExParameter_SetBusSendLevel(VyrVeskExParameter* record, int32_t bus_index, float level, uint32_t key) {
    return vyrVeskExParameter_SetBusSend(record, bus_index, key, true, false, level, false, 0.0f);
}

int32_t vyrVeskExParameter_SetBusSendOffset(VyrVeskExParameter* record, int32_t bus_index, float offset) {
    return vyrVeskExParameter_SetBusSend(record, bus_index, 0xFFFF, false, false, 0.0f, true, offset);
}

const VyrVeskExBusSend* vyrVeskExParameter_FindBusSend(const VyrVeskExParameter* record, int32_t bus_index) {
    if (record == nullptr) {
        return nullptr;
    }
    for (int32_t i = 0; i < record->num_bus_sends; ++i) {
        if (record->bus_sends[i].bus_index == bus_index && bus_index != kUnbound) {
            return &record->bus_sends[i];
        }
    }
    return nullptr;
}

bool vyrVeskExParameter_GetBusSend(const VyrVeskExParameter* record, int32_t position, VyrVeskExBusSend* send) {
    if (record == nullptr || position < 0 || position >= record->num_bus_sends || send == nullptr) {
        return false;
    }
    *send = record->bus_sends[position];
    return true;
}

int32_t vyrVeskExParameter_GetNumBusSends(const VyrVeskExParameter* record) {
    return record != nullptr ? record->num_bus_sends : 0;
}

void vyrVeskExParameter_ClearBusSends(VyrVeskExParameter* record) {
    if (record != nullptr) {
        record->num_bus_sends = 0;
    }
}

void vyrVeskExParameter_SetPreparingCueName(const char* name) {
    g_preparing_cue = name;
}

bool vyrVeskExParameter_MergeBusSends(VyrVeskExParameter* destination, const VyrVeskExParameter* source) {
    if (destination == nullptr || source == nullptr || source->num_bus_sends == 0) {
        return true;
    }
    VyrVeskExParameter* d = destination;
    const int32_t capacity = d->max_bus_sends;
    if (d->num_bus_sends == 0) {
        d->num_bus_sends = static_cast<uint8_t>(source->num_bus_sends < capacity ? source->num_bus_sends : capacity);
        std::memcpy(d->bus_sends, source->bus_sends, d->num_bus_sends * sizeof(VyrVeskExBusSend));
        d->changed = 1;
        return true;
    }
    VyrVeskExBusSend scratch[kMergeScratch];
    int32_t n = 0;
    int32_t i = 0;  // destination position
    int32_t j = 0;  // source position
    while (i < d->num_bus_sends && j < source->num_bus_sends) {
        if (n >= capacity || n >= kMergeScratch) {
            vyrErr_Notify2(VYRERR_LEVEL_ERROR, VYRMSG_BUS_SEND_MERGE_FULL, static_cast<uint64_t>(capacity),
                           vyrErr_PointerParam(g_preparing_cue != nullptr ? g_preparing_cue : ""));
            return false;
        }
        const VyrVeskExBusSend& a = d->bus_sends[i];
        const VyrVeskExBusSend& b = source->bus_sends[j];
        const uint64_t oa = orderOf(a.bus_index, a.key);
        const uint64_t ob = orderOf(b.bus_index, b.key);
        if (oa < ob) {
            scratch[n++] = a;
            ++i;
        } else if (ob < oa) {
            scratch[n++] = b;
            ++j;
        } else {
            VyrVeskExBusSend m = a;
            m.changed = static_cast<uint8_t>(a.changed | b.changed);
            m.set = static_cast<uint8_t>(a.set | b.set);
            m.level = (a.set & 1) != 0 && (b.set & 1) != 0 ? a.level * b.level : ((b.set & 1) != 0 ? b.level : a.level);
            m.offset =
                (a.set & 2) != 0 && (b.set & 2) != 0 ? a.offset * b.offset : ((b.set & 2) != 0 ? b.offset : a.offset);
            m.key = a.bus_index == kUnbound ? a.key : 0xFFFFu;
            scratch[n++] = m;
            ++i;
            ++j;
        }
    }
    if (n + (source->num_bus_sends - j) > capacity) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUS_SEND_MERGE_SOURCE_REST, static_cast<uint64_t>(capacity));
        return false;
    }
    if (n + (d->num_bus_sends - i) > capacity) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUS_SEND_MERGE_DESTINATION_REST, static_cast<uint64_t>(capacity));
        return false;
    }
    const int32_t rest_d = d->num_bus_sends - i;
    // The destination's rest moves to its place behind the merged part before the scratch overwrites it.
    std::memmove(&d->bus_sends[n], &d->bus_sends[i], static_cast<size_t>(rest_d) * sizeof(VyrVeskExBusSend));
    std::memcpy(d->bus_sends, scratch, static_cast<size_t>(n) * sizeof(VyrVeskExBusSend));
    int32_t total = n + rest_d;
    for (; j < source->num_bus_sends; ++j) {
        d->bus_sends[total++] = source->bus_sends[j];
    }
    d->num_bus_sends = static_cast<uint8_t>(total);
    d->changed = 1;
    return true;
}

// ---- category groups ------------------------------------------------------------------------------------

int32_t vyrVeskExCategoryGroupList_Add(uint32_t* list, int32_t capacity, int32_t* count, int32_t category_index,
                                       int32_t group, int32_t mode) {
    const uint32_t entry = (static_cast<uint32_t>(group & 0xFFFF) << 16) | static_cast<uint32_t>(category_index & 0xFFFF);
    for (int32_t i = 0; i < *count; ++i) {
        if ((list[i] >> 16) != static_cast<uint32_t>(group & 0xFFFF)) {
            continue;
        }
        if (list[i] == entry) {
            return 1;
        }
        if (mode == VYRVESKEX_CATEGORY_GROUP_REPLACE) {
            list[i] = entry;
            return 1;
        }
        if (mode == VYRVESKEX_CATEGORY_GROUP_KEEP) {
            return 1;
        }
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CATEGORY_GROUP_CONFLICT);
        return 0;
    }
    if (*count >= capacity) {
        return 0;
    }
    list[(*count)++] = entry;
    return 1;
}

int32_t vyrVeskExParameter_AddCategoryGroup(VyrVeskExParameter* record, int32_t category_index, int32_t group) {
    if (record == nullptr) {
        return 0;
    }
    int32_t count = record->num_categories;
    const int32_t ok = vyrVeskExCategoryGroupList_Add(record->category_groups, record->max_categories, &count,
                                                      category_index, group, VYRVESKEX_CATEGORY_GROUP_ERROR);
    if (count != record->num_categories) {
        record->num_categories = static_cast<uint8_t>(count);
        record->changed = 1;
    }
    return ok;
}

void vyrVeskExParameter_ClearCategoryGroups(VyrVeskExParameter* record) {
    if (record != nullptr && record->num_categories != 0) {
        record->num_categories = 0;
        record->changed = 1;
    }
}

// ---- tweens ---------------------------------------------------------------------------------------------

int32_t vyrVeskExParameter_AttachTween(VyrVeskExParameter* record, VyrVeskExTweenHn tween) {
    if (record == nullptr || tween == nullptr) {
        return 0;
    }
    for (int32_t i = 0; i < record->num_tweens; ++i) {
        if (record->tweens[i] == tween) {
            return 1;
        }
    }
    if (record->num_tweens >= kVyrVeskExParameterMaxTweens) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_TWEEN_FULL, kVyrVeskExParameterMaxTweens);
        return 0;
    }
    vyrVeskExTween_AddUser(tween);
    record->tweens[record->num_tweens++] = tween;
    record->changed = 1;
    return 1;
}

void vyrVeskExParameter_DetachAllTweens(VyrVeskExParameter* record) {
    if (record == nullptr || record->num_tweens == 0) {
        return;
    }
    for (int32_t i = 0; i < record->num_tweens; ++i) {
        vyrVeskExTween_ReleaseUser(record->tweens[i]);
        record->tweens[i] = nullptr;
    }
    record->num_tweens = 0;
    record->changed = 1;
}

// ---- selector labels ------------------------------------------------------------------------------------

void vyrVeskExParameter_SetSelectorLabel(VyrVeskExParameter* record, int32_t selector, int32_t label) {
    if (record == nullptr) {
        return;
    }
    const int32_t value = label == -1 ? -1 : static_cast<int32_t>((static_cast<uint32_t>(selector) << 16) |
                                                                  static_cast<uint32_t>(label & 0xFFFF));
    for (int32_t& slot : record->selector_labels) {
        if (slot != -1 && (static_cast<uint32_t>(slot) >> 16) == (static_cast<uint32_t>(selector) & 0xFFFF)) {
            if (slot != value) {
                slot = value;
                record->changed = 1;
            }
            return;
        }
    }
    if (label == -1) {
        return;
    }
    for (int32_t& slot : record->selector_labels) {
        if (slot == -1) {
            slot = value;
            record->changed = 1;
            return;
        }
    }
}

bool vyrVeskExParameter_HasSelector(const VyrVeskExParameter* record, int32_t selector_label) {
    if (selector_label == -1) {
        return true;
    }
    if (record == nullptr) {
        return false;
    }
    for (const int32_t slot : record->selector_labels) {
        if (slot != -1 && (static_cast<uint32_t>(slot) >> 16) == (static_cast<uint32_t>(selector_label) >> 16)) {
            return true;
        }
    }
    return false;
}

void vyrVeskExParameter_SetRecordSelectorLabel(VyrVeskExParameter* record, int32_t value) {
    if (record != nullptr && record->selector_label != value) {
        record->selector_label = value;
        record->changed = 1;
    }
}

// ---- ramps ----------------------------------------------------------------------------------------------

float vyrVeskExParameter_RampTimeForVelocity(float current, float target, float velocity) {
    if (!(velocity >= 0.0001f)) {
        return -1.0f;
    }
    return std::fabs(target - current) / velocity * 1000.0f;
}

namespace {

int32_t startRamp(VyrVeskExParameter* record, int32_t id, float target, float time_ms, int32_t curve_type,
                  float curve_strength, int32_t bus_index, int32_t flag_a, int32_t flag_b, float* current_out) {
    const float current = vyrVeskExParameter_GetOrInitValue(record, id, bus_index);
    if (current_out != nullptr) {
        *current_out = current;
    }
    const uint64_t now_ms = vyrVeskEx_GetTimeMicro() / 1000;
    return vyrVeskExRamp_Start(&record->ramps, static_cast<uint32_t>(id), now_ms, std::bit_cast<uint32_t>(current),
                               std::bit_cast<uint32_t>(target), time_ms, curve_type, curve_strength, flag_a, flag_b,
                               static_cast<uint32_t>(bus_index));
}

}  // namespace

int32_t vyrVeskExParameter_StartRamp(VyrVeskExParameter* record, int32_t id, float target, float time_ms,
                                     int32_t curve_type, float curve_strength) {
    if (record == nullptr) {
        return 0;
    }
    return startRamp(record, id, target, time_ms, curve_type, curve_strength, -1, 0, 0, nullptr);
}

int32_t vyrVeskExParameter_StartRampByVelocity(VyrVeskExParameter* record, int32_t id, float target, float velocity,
                                               int32_t curve_type, float curve_strength, int32_t bus_index) {
    if (record == nullptr) {
        return 0;
    }
    if (!(velocity >= 0.0001f)) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_RAMP_BAD_VELOCITY);
        return 0;
    }
    const float current = vyrVeskExParameter_GetOrInitValue(record, id, bus_index);
    const float time_ms = vyrVeskExParameter_RampTimeForVelocity(current, target, velocity);
    return startRamp(record, id, target, time_ms, curve_type, curve_strength, bus_index, 0, 0, nullptr);
}

int32_t vyrVeskExParameter_GetRampState(const VyrVeskExParameter* record, int32_t id) {
    return record != nullptr ? vyrVeskExRamp_GetState(&record->ramps, static_cast<uint32_t>(id)) : 0;
}

void vyrVeskExParameter_SetRampState(VyrVeskExParameter* record, int32_t id, int32_t state) {
    if (record != nullptr) {
        vyrVeskExRamp_SetState(&record->ramps, static_cast<uint32_t>(id), state);
    }
}

// ---- scalars --------------------------------------------------------------------------------------------

namespace {
template <typename T>
void setScalar(VyrVeskExParameter* record, T* field, T value) {
    if (*field != value) {
        *field = value;
        record->changed = 1;
    }
}
}  // namespace

void vyrVeskExParameter_SetVolumeFactor(VyrVeskExParameter* record, float factor) {
    if (record != nullptr) {
        setScalar(record, &record->volume_factor, factor);
    }
}

void vyrVeskExParameter_SetAdditive(VyrVeskExParameter* record, int32_t value) {
    if (record != nullptr) {
        setScalar(record, &record->additive, value);
    }
}

void vyrVeskExParameter_SetStartPosition(VyrVeskExParameter* record, int64_t position, int32_t offset) {
    if (record != nullptr) {
        setScalar(record, &record->start_position, position);
        setScalar(record, &record->start_offset, offset);
    }
}

void vyrVeskExParameter_SetFirstSetValue(VyrVeskExParameter* record, int64_t value) {
    if (record != nullptr) {
        setScalar(record, &record->first_set, value);
    }
}

void vyrVeskExParameter_SetU8Value(VyrVeskExParameter* record, uint8_t value) {
    if (record != nullptr) {
        setScalar(record, &record->u8_value, value);
    }
}

void vyrVeskExParameter_SetOwner(VyrVeskExParameter* record, VyrVeskExParameter* owner) {
    if (record != nullptr) {
        setScalar(record, &record->owner, owner);
    }
}

void vyrVeskExParameter_SetParent(VyrVeskExParameter* record, VyrVeskExParameter* parent) {
    if (record != nullptr) {
        setScalar(record, &record->parent, parent);
    }
}

void vyrVeskExParameter_Set3d(VyrVeskExParameter* record, void* source, void* listener) {
    if (record != nullptr) {
        setScalar(record, &record->source_3d, source);
        setScalar(record, &record->listener_3d, listener);
    }
}

void vyrVeskExParameter_SetOutputPort(VyrVeskExParameter* record, void* port) {
    if (record != nullptr) {
        setScalar(record, &record->output_port, port);
    }
}

void vyrVeskExParameter_MarkChanged(VyrVeskExParameter* record) {
    if (record != nullptr) {
        record->changed = 1;
        record->changed2 = 1;
    }
}

namespace {
void unsetValue(VyrVeskExParameter* record, int32_t id) {
    const int32_t group = vyrVeskExParameter_GetGroupOfId(id);
    if (group < 0 || record->groups[group] == nullptr) {
        return;
    }
    uint32_t* value = nullptr;
    uint8_t* flag = nullptr;
    if (vyrVeskExParameter_GetValuePointer(record, id, &value, &flag)) {
        *value = kVyrVeskExParameterUnset;
        *flag = 0;
    }
}
}  // namespace

void vyrVeskExParameter_ResetTimeValue(VyrVeskExParameter* record) {
    if (record != nullptr) {
        unsetValue(record, 314);
    }
}

void vyrVeskExParameter_ResetPlaybackIdValues(VyrVeskExParameter* record) {
    if (record != nullptr) {
        unsetValue(record, 315);
        unsetValue(record, 316);
    }
}

void vyrVeskExParameter_ResetFirstSetValue(VyrVeskExParameter* record) {
    if (record != nullptr) {
        record->first_set = -1;
    }
}

void vyrVeskExParameter_RemoveFilterOverride(VyrVeskExParameter* record) {
    if (record != nullptr && record->filter_override != nullptr) {
        vyrVeskExParameterBlockPool_Free(record->filter_override);
        record->filter_override = nullptr;
        record->changed = 1;
    }
}

void vyrVeskExParameter_FreeSendLevelChunks(VyrVeskExParameter* record) {
    if (record == nullptr) {
        return;
    }
    for (int32_t k = 0; k < 32; ++k) {
        uint8_t*& chunk = record->groups[vyrVeskExParameter_GetGroupOfId(16 + 8 * k)];
        vyrVeskExParameterBlockPool_Free(chunk);
        chunk = nullptr;
    }
    record->send_chunks_present = 0;
}
