#include "runtime/config/VyrVeskExParameter.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/config/VyrVeskConfigMessages.h"
#include "runtime/config/VyrVeskExParameterLists.h"
#include "runtime/config/VyrVeskExTriskChain.h"
#include "runtime/cue/VyrVeskExPanSpeakers.h"
#include "runtime/cue/VyrVeskQgn.h"
#include "runtime/playback/VyrVeskEx3d.h"

namespace {

// ---- where each id lives and how it combines ------------------------------------------------------------

enum Group : int8_t {
    kNoStorage = -1,
    kHeld = -2,  // in the record itself
    kBasic = 0,
    kPan3d,
    kFilter,
    kSource3d,
    kVoice,
    kEnvelope,
    kDsp,
    kAllocation,
    kSettings3d,
    kFirstChunk,  // 32 send-level chunks, level chunk A, dry send, dry send offset, two channel chunks
    kLevelChunk = kFirstChunk + 32,
    kDryChunk,
    kDryOffsetChunk,
    kChannelChunk0,
    kChannelChunk1,
};
static_assert(kChannelChunk1 + 1 == kVyrVeskExParameterNumGroups);

constexpr uint8_t kGroupValues[kFirstChunk] = {9, 14, 6, 10, 8, 11, 14, 5, 5};
constexpr int32_t kFilterValues = 6;

enum Flags : uint8_t {
    kInt = 1,
    kNoCreate = 2,      // accumulation never creates it
    kDefault3d = 4,     // default from the 3D source defaults
    kDefaultPan = 8,    // default from the configured pan speaker type
    kBusSend = 16,      // stored as a bus send
    kOneWins = 32,      // in merges a 1 stays 1
    kTypedUnset = 64,   // no default: reads as unset
};

struct IdInfo {
    int8_t group = kNoStorage;
    uint8_t slot = 0;
    uint8_t combine = VYRVESKEX_COMBINE_REPLACE;
    uint8_t merge = VYRVESKEX_COMBINE_REPLACE;
    uint8_t flags = kTypedUnset;
    uint32_t default_bits = kVyrVeskExParameterUnset;
};

constexpr uint32_t bitsOf(float f) {
    return std::bit_cast<uint32_t>(f);
}

struct IdTable {
    std::array<IdInfo, kVyrVeskExParameterNumIds> ids{};

    constexpr void put(int32_t id, int8_t group, int slot, uint8_t combine, uint32_t def, uint8_t flags = 0) {
        IdInfo& i = ids[static_cast<size_t>(id)];
        i.group = group;
        i.slot = static_cast<uint8_t>(slot);
        i.combine = combine;
        i.merge = combine;
        i.flags = flags;
        i.default_bits = def;
    }
    constexpr void putF(int32_t id, int8_t group, int slot, uint8_t combine, float def, uint8_t flags = 0) {
        put(id, group, slot, combine, bitsOf(def), flags);
    }
    constexpr void putI(int32_t id, int8_t group, int slot, uint8_t combine, int32_t def, uint8_t flags = 0) {
        put(id, group, slot, combine, static_cast<uint32_t>(def), static_cast<uint8_t>(flags | kInt));
    }

    constexpr IdTable() {
        constexpr uint8_t MUL = VYRVESKEX_COMBINE_MULTIPLY, ADD = VYRVESKEX_COMBINE_ADD,
                          REP = VYRVESKEX_COMBINE_REPLACE, KEEP = VYRVESKEX_COMBINE_KEEP,
                          LOW = VYRVESKEX_COMBINE_BAND_LOW, ROUND = VYRVESKEX_COMBINE_ADD_ROUNDED;
        // basic
        putF(0, kBasic, 0, MUL, 1.0f);
        putF(3, kBasic, 1, ADD, 0.0f);
        putF(4, kBasic, 2, REP, 0.0f);
        putI(344, kBasic, 3, REP, 0);
        putI(345, kBasic, 4, REP, 0, kOneWins);
        putI(349, kBasic, 5, REP, -1);
        putI(293, kBasic, 6, REP, 0);
        putF(1, kBasic, 7, REP, 0.0f);
        putF(2, kBasic, 8, REP, 0.0f);
        // 3D pan
        putF(5, kPan3d, 0, ADD, 0.0f);
        putF(6, kPan3d, 1, REP, 0.0f);
        ids[6].merge = ADD;
        putF(7, kPan3d, 2, MUL, 1.0f);
        putF(8, kPan3d, 3, MUL, 1.0f);
        for (int k = 0; k < 4; ++k) {
            putF(10 + k, kPan3d, 4 + k, MUL, 0.0f, kNoCreate);
        }
        putF(14, kPan3d, 8, ADD, 0.0f);
        putF(15, kPan3d, 9, ADD, 0.0f);
        putI(294, kPan3d, 10, REP, 0, kDefaultPan);
        putI(295, kPan3d, 11, REP, 0);
        putF(296, kPan3d, 12, MUL, 1.0f);
        putF(297, kPan3d, 13, MUL, 0.0f);
        // send levels, 8 per chunk
        for (int id = 16; id <= 271; ++id) {
            putF(id, static_cast<int8_t>(kFirstChunk + (id - 16) / 8), (id - 16) % 8, MUL, 0.0f);
        }
        // filter
        putF(272, kFilter, 0, LOW, 0.0f);
        putF(273, kFilter, 1, MUL, 1.0f);
        putI(274, kFilter, 2, REP, 0);
        putF(275, kFilter, 3, ADD, 1.0f);
        putF(276, kFilter, 4, ADD, 1.0f);
        putF(277, kFilter, 5, MUL, 1.0f);
        // 3D source
        putF(291, kSource3d, 0, MUL, 0.0f, kDefault3d);
        constexpr uint8_t source_rules[8] = {ADD, ADD, MUL, REP, REP, REP, REP, MUL};
        for (int k = 0; k < 8; ++k) {
            putF(278 + k, kSource3d, 1 + k, source_rules[k], 0.0f, kDefault3d);
        }
        // TRISK control ids driven by 3D positioning and the voice priority live in the record
        for (int k = 0; k < 5; ++k) {
            putI(286 + k, kHeld, k, REP, 0xFFFF);
        }
        putI(342, kHeld, 5, ROUND, 0);
        // voice
        putF(341, kVoice, 0, ADD, 0.0f);
        putF(357, kVoice, 1, MUL, 1.0f);
        putF(343, kVoice, 2, MUL, 1.0f);
        putF(375, kVoice, 3, MUL, 1.0f);
        putI(374, kVoice, 4, REP, 0, kOneWins);
        putI(314, kVoice, 5, KEEP, 0);
        putI(315, kVoice, 6, KEEP, 0);
        putI(316, kVoice, 7, KEEP, 0);
        // envelope: strengths and sustain level default to 1
        for (int k = 0; k < 11; ++k) {
            const int id = 318 + k;
            const bool one = id == 320 || id == 324 || id == 328 || id == 325;
            putF(id, kEnvelope, k, REP, one ? 1.0f : 0.0f);
        }
        // DSP of the voice
        for (int k = 0; k < 11; ++k) {
            putF(329 + k, kDsp, k, REP, 0.0f);
            ids[static_cast<size_t>(329 + k)].merge = MUL;
        }
        putF(340, kDsp, 13, REP, 0.0f);
        // level chunk A
        for (int k = 0; k < 7; ++k) {
            putF(350 + k, kLevelChunk, k, MUL, k == 0 ? 1.0f : 0.0f);
        }
        for (int k = 0; k < 8; ++k) {
            putF(358 + k, kDryChunk, k, MUL, 0.0f);
            putF(366 + k, kDryOffsetChunk, k, ADD, 0.0f);
        }
        for (int k = 0; k < 5; ++k) {
            putI(376 + k, kAllocation, k, REP, 0);
            put(381 + k, kSettings3d, k, REP, kVyrVeskExParameterUnset, kTypedUnset);
        }
        for (int k = 0; k < 16; ++k) {
            put(386 + k, k < 8 ? kChannelChunk0 : kChannelChunk1, k % 8, REP, kVyrVeskExParameterUnset, kTypedUnset);
        }
        // bus sends: levels multiply (298 defaults to 1), offsets add
        for (int k = 0; k < 8; ++k) {
            put(298 + k, kNoStorage, 0, MUL, bitsOf(k == 0 ? 1.0f : 0.0f), kBusSend);
            put(306 + k, kNoStorage, 0, ADD, bitsOf(0.0f), kBusSend);
        }
        put(402, kNoStorage, 0, MUL, bitsOf(0.0f), kBusSend);
        // no storage: writes are ignored, reads give the default
        for (int id : {9, 317, 346, 347, 348}) {
            put(id, kNoStorage, 0, REP, 0, 0);
        }
        put(292, kNoStorage, 0, REP, 0, kDefault3d);
        put(346, kNoStorage, 0, REP, 0, kInt);
        put(347, kNoStorage, 0, REP, 0, kInt);
        put(348, kNoStorage, 0, REP, 0, kInt);
    }
};

constexpr IdTable kIds;

const IdInfo* info(int32_t id) {
    if (id < 0 || id >= kVyrVeskExParameterNumIds) {
        return nullptr;
    }
    return &kIds.ids[static_cast<size_t>(id)];
}

int32_t groupValues(int32_t group) {
    return group < kFirstChunk ? kGroupValues[group] : 8;
}

uint32_t* groupValuesOf(uint8_t* payload) {
    return reinterpret_cast<uint32_t*>(payload);
}

uint8_t* groupFlagsOf(uint8_t* payload, int32_t values) {
    return payload + 4 * values;
}

uint8_t* allocateGroup(VyrVeskExParameter* record, int32_t values) {
    auto* payload = static_cast<uint8_t*>(vyrVeskExParameterBlockPool_Allocate(record->pool, 5 * values));
    if (payload == nullptr) {
        return nullptr;
    }
    uint32_t* v = groupValuesOf(payload);
    for (int32_t i = 0; i < values; ++i) {
        v[i] = kVyrVeskExParameterUnset;
    }
    std::memset(groupFlagsOf(payload, values), 0, static_cast<size_t>(values));
    return payload;
}

bool isSendChunk(int32_t group) {
    return group >= kFirstChunk && group < kLevelChunk;
}

// ---- the library-wide list ------------------------------------------------------------------------------

VyrVeskExParameter* g_head = nullptr;
VyrVeskExParameter* g_tail = nullptr;
int32_t g_live = 0;
uint8_t* g_temporary = nullptr;

constexpr int32_t kTemporaryArea = 896;
constexpr int32_t kFixedLimit = 720;
static_assert(sizeof(VyrVeskExParameter) <= kFixedLimit);

void linkRecord(VyrVeskExParameter* record) {
    record->list_prev = g_tail;
    record->list_next = nullptr;
    if (g_tail != nullptr) {
        g_tail->list_next = record;
    } else {
        g_head = record;
    }
    g_tail = record;
    ++g_live;
}

void unlinkRecord(VyrVeskExParameter* record) {
    if (record->list_prev != nullptr) {
        record->list_prev->list_next = record->list_next;
    } else if (g_head == record) {
        g_head = record->list_next;
    }
    if (record->list_next != nullptr) {
        record->list_next->list_prev = record->list_prev;
    } else if (g_tail == record) {
        g_tail = record->list_prev;
    }
    record->list_prev = nullptr;
    record->list_next = nullptr;
}

void freeGroups(VyrVeskExParameter* record) {
    for (uint8_t*& g : record->groups) {
        vyrVeskExParameterBlockPool_Free(g);
        g = nullptr;
    }
    vyrVeskExParameterBlockPool_Free(record->filter_override);
    record->filter_override = nullptr;
    record->send_chunks_present = 0;
}

float asFloat(uint32_t bits) {
    return std::bit_cast<float>(bits);
}

// Combines a stored value with a new one by a rule; integer ids keep integer bits.
uint32_t combine(uint8_t rule, bool integer, uint32_t a, uint32_t b) {
    if (integer) {
        const auto ia = static_cast<int32_t>(a);
        const auto ib = static_cast<int32_t>(b);
        switch (rule) {
        case VYRVESKEX_COMBINE_KEEP:
            return a;
        case VYRVESKEX_COMBINE_ADD:
        case VYRVESKEX_COMBINE_ADD_ROUNDED:
            return static_cast<uint32_t>(ia + ib);
        case VYRVESKEX_COMBINE_MULTIPLY:
            return static_cast<uint32_t>(ia * ib);
        default:
            return b;
        }
    }
    const float fa = asFloat(a);
    const float fb = asFloat(b);
    switch (rule) {
    case VYRVESKEX_COMBINE_MULTIPLY:
        return bitsOf(fa * fb);
    case VYRVESKEX_COMBINE_ADD:
    case VYRVESKEX_COMBINE_ADD_ROUNDED:
        return bitsOf(fa + fb);
    case VYRVESKEX_COMBINE_KEEP:
        return a;
    case VYRVESKEX_COMBINE_BAND_LOW:
        return bitsOf(1.0f - (1.0f - fa) * (1.0f - fb));
    default:
        return b;
    }
}

// The stored value and flag of an id without allocating; null when absent.
const uint32_t* peek(const VyrVeskExParameter* record, const IdInfo* i, const uint8_t** flag) {
    if (i->group == kHeld) {
        *flag = &record->held_changed[i->slot];
        return &record->held[i->slot];
    }
    if (i->group < 0) {
        return nullptr;
    }
    uint8_t* payload = record->groups[i->group];
    if (payload == nullptr) {
        return nullptr;
    }
    *flag = groupFlagsOf(payload, groupValues(i->group)) + i->slot;
    return groupValuesOf(payload) + i->slot;
}

void store(VyrVeskExParameter* record, uint32_t* value, uint8_t* flag, uint32_t bits) {
    if (*value == bits) {
        return;
    }
    *value = bits;
    *flag = 1;
    record->changed = 1;
}

}  // namespace

// ---- records --------------------------------------------------------------------------------------------

int32_t vyrVeskExParameter_CalculateBlockSize(uint8_t max_trisks, uint8_t categories, uint8_t max_bus_sends) {
    return (19 * max_trisks + 4 * categories + 20 * max_bus_sends + 743) & ~7;
}

VyrVeskExParameter* vyrVeskExParameter_Create(const VyrVeskExParameterSettings* settings, void* memory, int32_t size) {
    if (settings == nullptr || memory == nullptr) {
        return nullptr;
    }
    const int32_t needed =
        vyrVeskExParameter_CalculateBlockSize(settings->max_trisks, settings->categories, settings->max_bus_sends);
    if (size < needed) {
        return nullptr;
    }
    std::memset(memory, 0, static_cast<size_t>(size));
    const uintptr_t start = reinterpret_cast<uintptr_t>(memory);
    uintptr_t at = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    auto* record = reinterpret_cast<VyrVeskExParameter*>(at);
    at += sizeof(VyrVeskExParameter);
    const uint32_t trisks = settings->max_trisks;
    const uint32_t cats = settings->categories;
    const uint32_t sends = settings->max_bus_sends;
    record->bus_sends = reinterpret_cast<VyrVeskExBusSend*>(at);
    at += sends * sizeof(VyrVeskExBusSend);
    at = static_cast<uintptr_t>(vyrWork_AlignUp(at, 8));
    record->trisk_tables = reinterpret_cast<const void**>(at);
    at += trisks * sizeof(void*);
    record->control_values = reinterpret_cast<float*>(at);
    at += trisks * 4;
    record->category_groups = reinterpret_cast<uint32_t*>(at);
    at += cats * 4;
    record->control_ids = reinterpret_cast<int32_t*>(at);
    at += trisks * 4;
    record->trisk_indexes = reinterpret_cast<uint16_t*>(at);
    at += trisks * 2;
    record->control_changed = reinterpret_cast<uint8_t*>(at);
    at += trisks;
    if (at > start + static_cast<uintptr_t>(size)) {
        return nullptr;  // cannot happen with the block size above; kept as the layout's guard
    }
    record->max_trisks = settings->max_trisks;
    record->max_categories = settings->categories;
    record->max_bus_sends = settings->max_bus_sends;
    record->kind = settings->kind;
    vyrVeskExParameter_Reset(record);
    linkRecord(record);
    return record;
}

void vyrVeskExParameter_Destroy(VyrVeskExParameter* record) {
    if (record == nullptr) {
        return;
    }
    --g_live;
    record->kind = VYRVESKEX_PARAMETER_KIND_NONE;
    vyrVeskExParameter_Reset(record);
    unlinkRecord(record);
}

void vyrVeskExParameter_Reset(VyrVeskExParameter* record) {
    if (record == nullptr) {
        return;
    }
    record->selector_label = -1;
    record->start_position = -1;
    record->first_set = -1;
    record->start_offset = 0;
    for (int32_t i = 0; i < kVyrVeskExParameterNumHeld; ++i) {
        record->held[i] = kVyrVeskExParameterUnset;
        record->held_changed[i] = 0;
    }
    record->changed = 1;
    record->changed2 = 0;
    record->num_trisks = 0;
    record->num_controls = 0;
    record->num_categories = 0;
    record->num_bus_sends = 0;
    record->volume_factor = 1.0f;
    record->additive = 0;
    record->u8_value = 0;
    record->wants_global = 0;
    for (int32_t& slot : record->selector_labels) {
        slot = -1;
    }
    record->source_3d = nullptr;
    record->listener_3d = nullptr;
    record->next = nullptr;
    record->owner = nullptr;
    record->parent = nullptr;
    record->category_next = nullptr;
    vyrVeskExParameter_DetachAllTweens(record);
    vyrVeskExRamp_ClearList(&record->ramps);
    freeGroups(record);
}

void vyrVeskExParameter_SetBlockPool(VyrVeskExParameter* record, VyrVeskExParameterBlockPool* pool) {
    if (record != nullptr) {
        record->pool = pool;
    }
}

namespace {

// Copies one group payload (allocating the destination's), or frees it when the source lacks it.
bool copyGroup(VyrVeskExParameter* d, uint8_t** dst, const uint8_t* src, int32_t values) {
    if (src == nullptr) {
        vyrVeskExParameterBlockPool_Free(*dst);
        *dst = nullptr;
        return true;
    }
    if (*dst == nullptr) {
        *dst = allocateGroup(d, values);
        if (*dst == nullptr) {
            return false;
        }
    }
    std::memcpy(*dst, src, static_cast<size_t>(5 * values));
    return true;
}

}  // namespace

void vyrVeskExParameter_Copy(VyrVeskExParameter* destination, const VyrVeskExParameter* source) {
    if (destination == nullptr || source == nullptr || destination == source) {
        return;
    }
    VyrVeskExParameter* d = destination;
    const VyrVeskExParameter* s = source;
    vyrVeskExParameter_DetachAllTweens(d);
    for (int32_t i = 0; i < s->num_tweens; ++i) {
        vyrVeskExParameter_AttachTween(d, s->tweens[i]);
    }
    d->num_trisks = s->num_trisks < d->max_trisks ? s->num_trisks : d->max_trisks;
    for (int32_t i = 0; i < d->num_trisks; ++i) {
        d->trisk_tables[i] = s->trisk_tables[i];
        d->trisk_indexes[i] = s->trisk_indexes[i];
    }
    d->num_controls = s->num_controls < d->max_trisks ? s->num_controls : d->max_trisks;
    for (int32_t i = 0; i < d->num_controls; ++i) {
        d->control_ids[i] = s->control_ids[i];
        d->control_values[i] = s->control_values[i];
        d->control_changed[i] = s->control_changed[i];
    }
    d->num_categories = s->num_categories < d->max_categories ? s->num_categories : d->max_categories;
    std::memcpy(d->category_groups, s->category_groups, d->num_categories * sizeof(uint32_t));
    d->num_bus_sends = s->num_bus_sends < d->max_bus_sends ? s->num_bus_sends : d->max_bus_sends;
    std::memcpy(d->bus_sends, s->bus_sends, d->num_bus_sends * sizeof(VyrVeskExBusSend));
    d->next = s->next;
    d->owner = s->owner;
    d->parent = s->parent;
    d->category_next = s->category_next;
    d->source_3d = s->source_3d;
    d->listener_3d = s->listener_3d;
    d->output_port = s->output_port;
    d->selector_label = s->selector_label;
    std::memcpy(d->selector_labels, s->selector_labels, sizeof(d->selector_labels));
    d->volume_factor = s->volume_factor;
    d->additive = s->additive;
    d->start_position = s->start_position;
    d->start_offset = s->start_offset;
    d->first_set = s->first_set;
    d->u8_value = s->u8_value;
    d->wants_global = s->wants_global;
    std::memcpy(d->held, s->held, sizeof(d->held));
    std::memcpy(d->held_changed, s->held_changed, sizeof(d->held_changed));
    vyrVeskExRamp_CopyList(&d->ramps, &s->ramps);
    for (int32_t g = 0; g < kVyrVeskExParameterNumGroups; ++g) {
        if (!copyGroup(d, &d->groups[g], s->groups[g], groupValues(g))) {
            break;
        }
    }
    copyGroup(d, &d->filter_override, s->filter_override, kFilterValues);
    d->send_chunks_present = s->send_chunks_present;
    d->changed = s->changed;
    d->changed2 = s->changed2;
}

// ---- values ---------------------------------------------------------------------------------------------

bool vyrVeskExParameter_GetValuePointer(VyrVeskExParameter* record, int32_t id, uint32_t** value, uint8_t** changed) {
    const IdInfo* i = info(id);
    if (record == nullptr || i == nullptr || i->group == kNoStorage) {
        return false;
    }
    if (i->group == kHeld) {
        *value = &record->held[i->slot];
        *changed = &record->held_changed[i->slot];
        return true;
    }
    uint8_t*& payload = record->groups[i->group];
    const int32_t values = groupValues(i->group);
    if (payload == nullptr) {
        payload = allocateGroup(record, values);
        if (payload == nullptr) {
            return false;
        }
        if (isSendChunk(i->group)) {
            record->send_chunks_present = 1;
        }
    }
    *value = groupValuesOf(payload) + i->slot;
    *changed = groupFlagsOf(payload, values) + i->slot;
    return true;
}

namespace {

int32_t busOfSendId(int32_t id, int32_t bus_index) {
    if (bus_index != -1) {
        return bus_index;
    }
    if (id >= 298 && id <= 305) {
        const uint16_t bus = vyrVeskQgn_GetBusIndexOfParameter(id);
        return bus == 0xFFFF ? -1 : bus;
    }
    return -1;  // id 402 reaches no bus through the configuration's bus map
}

}  // namespace

void vyrVeskExParameter_SetValue(VyrVeskExParameter* record, int32_t id, uint32_t bits, int32_t bus_index) {
    if (record == nullptr) {
        return;
    }
    if (id >= 0x10000) {
        vyrVeskExParameter_SetTriskControl(record, id, asFloat(bits), 1);
        return;
    }
    if ((id >= 298 && id <= 305) || id == 402) {
        const int32_t bus = busOfSendId(id, bus_index);
        if (bus >= 0) {
            vyrVeskExParameter_SetBusSendLevel(record, bus, asFloat(bits), 0xFFFF);
        }
        return;
    }
    if (id >= 306 && id <= 313) {
        const int32_t bus = busOfSendId(id - 8, bus_index);
        if (bus >= 0) {
            vyrVeskExParameter_SetBusSendOffset(record, bus, asFloat(bits));
        }
        return;
    }
    uint32_t* value = nullptr;
    uint8_t* flag = nullptr;
    if (!vyrVeskExParameter_GetValuePointer(record, id, &value, &flag)) {
        return;
    }
    store(record, value, flag, bits);
}

void vyrVeskExParameter_SetFloat(VyrVeskExParameter* record, int32_t id, float value) {
    vyrVeskExParameter_SetValue(record, id, bitsOf(value), -1);
}

void vyrVeskExParameter_SetInt(VyrVeskExParameter* record, int32_t id, int32_t value) {
    vyrVeskExParameter_SetValue(record, id, static_cast<uint32_t>(value), -1);
}

bool vyrVeskExParameter_IsIntegerId(int32_t id) {
    const IdInfo* i = info(id);
    return i != nullptr && (i->flags & kInt) != 0;
}

int32_t vyrVeskExParameter_Round(float value) {
    return static_cast<int32_t>(std::round(value));
}

void vyrVeskExParameter_AddValue(VyrVeskExParameter* record, int32_t id, float value) {
    const IdInfo* i = info(id);
    if (record == nullptr || i == nullptr || i->group == kNoStorage) {
        return;
    }
    const uint8_t* peek_flag = nullptr;
    const uint32_t* stored = peek(record, i, &peek_flag);
    const bool unset = stored == nullptr || *stored == kVyrVeskExParameterUnset;
    if (unset && (i->flags & kNoCreate) != 0) {
        return;
    }
    uint32_t* slot = nullptr;
    uint8_t* flag = nullptr;
    if (!vyrVeskExParameter_GetValuePointer(record, id, &slot, &flag)) {
        return;
    }
    const bool integer = (i->flags & kInt) != 0;
    if (unset) {
        store(record, slot, flag,
              integer ? static_cast<uint32_t>(vyrVeskExParameter_Round(value)) : bitsOf(value));
        return;
    }
    if (i->combine == VYRVESKEX_COMBINE_ADD_ROUNDED) {
        const auto a = static_cast<int32_t>(*slot);
        store(record, slot, flag, static_cast<uint32_t>(vyrVeskExParameter_Round(static_cast<float>(a) + value)));
        return;
    }
    const uint32_t b = integer ? static_cast<uint32_t>(vyrVeskExParameter_Round(value)) : bitsOf(value);
    store(record, slot, flag, combine(i->combine, integer, *slot, b));
}

uint32_t vyrVeskExParameter_GetValue(VyrVeskExParameter* record, int32_t id) {
    if (record == nullptr) {
        return kVyrVeskExParameterUnset;
    }
    if (id >= 0x10000) {
        float v = 0.0f;
        return vyrVeskExParameter_FindTriskControl(record, id, &v) ? bitsOf(v) : 0u;
    }
    uint32_t* value = nullptr;
    uint8_t* flag = nullptr;
    if (!vyrVeskExParameter_GetValuePointer(record, id, &value, &flag)) {
        return kVyrVeskExParameterUnset;
    }
    return *value;
}

uint32_t vyrVeskExParameter_GetDefaultValue(int32_t id) {
    const IdInfo* i = info(id);
    if (i == nullptr) {
        return id >= 0x10000 ? 0u : kVyrVeskExParameterUnset;
    }
    if ((i->flags & kDefault3d) != 0) {
        return vyrVeskEx3d_GetDefaultSourceValue(id);
    }
    if ((i->flags & kDefaultPan) != 0) {
        return static_cast<uint32_t>(vyrVeskExPan_GetDefaultPanSpeakerType());
    }
    return i->default_bits;
}

uint8_t vyrVeskExParameter_GetCombineRule(int32_t id, bool merge) {
    const IdInfo* i = info(id);
    if (i == nullptr) {
        return VYRVESKEX_COMBINE_REPLACE;
    }
    return merge ? i->merge : i->combine;
}

uint32_t vyrVeskExParameter_Combine(int32_t id, uint32_t stored, uint32_t added, bool merge) {
    const IdInfo* i = info(id);
    if (i == nullptr) {
        return added;
    }
    return combine(merge ? i->merge : i->combine, (i->flags & kInt) != 0, stored, added);
}

float vyrVeskExParameter_GetOrInitValue(VyrVeskExParameter* record, int32_t id, int32_t bus_index) {
    if (record == nullptr) {
        return 0.0f;
    }
    if (id >= 0x10000) {
        float v = 0.0f;
        if (!vyrVeskExParameter_FindTriskControl(record, id, &v)) {
            vyrVeskExParameter_SetTriskControl(record, id, 0.0f, 0);
        }
        return v;
    }
    if ((id >= 298 && id <= 313) || id == 402) {
        const bool offset = id >= 306 && id <= 313;
        const int32_t bus = busOfSendId(offset ? id - 8 : id, bus_index);
        if (bus < 0) {
            return asFloat(vyrVeskExParameter_GetDefaultValue(id));
        }
        const VyrVeskExBusSend* send = vyrVeskExParameter_FindBusSend(record, bus);
        if (send == nullptr) {
            const float def = asFloat(vyrVeskExParameter_GetDefaultValue(id));
            if (offset) {
                vyrVeskExParameter_SetBusSendOffset(record, bus, def);
            } else {
                vyrVeskExParameter_SetBusSendLevel(record, bus, def, 0xFFFF);
            }
            return def;
        }
        return offset ? send->offset : send->level;
    }
    uint32_t* value = nullptr;
    uint8_t* flag = nullptr;
    if (!vyrVeskExParameter_GetValuePointer(record, id, &value, &flag)) {
        return asFloat(vyrVeskExParameter_GetDefaultValue(id));
    }
    if (*value == kVyrVeskExParameterUnset) {
        store(record, value, flag, vyrVeskExParameter_GetDefaultValue(id));
    }
    return vyrVeskExParameter_IsIntegerId(id) ? static_cast<float>(static_cast<int32_t>(*value)) : asFloat(*value);
}

int32_t vyrVeskExParameter_ConvertPublicId(int32_t public_id) {
    if (public_id >= 0x10000) {
        return public_id;
    }
    static constexpr int16_t kPublic[45] = {0,   3,   5,   7,   8,   293, 294, 1,   2,   298, 299, 300, 301, 302, 303,
                                            304, 305, 272, 273, 274, 275, 276, 277, 318, 321, 322, 326, 325, -1,  -2,
                                            -2,  342, 344, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340};
    if (public_id < 0 || public_id > 44 || kPublic[public_id] == -2) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_PARAM_BAD_PUBLIC_ID, VYRERR_INVALID_PARAMETER);
        return -1;
    }
    return kPublic[public_id];  // public 28 is the start time: no parameter
}

// ---- change flags ---------------------------------------------------------------------------------------

void vyrVeskExParameter_ClearChanges(VyrVeskExParameter* record) {
    if (record == nullptr || record->changed == 0) {
        return;
    }
    record->changed = 0;
    record->changed2 = 0;
    for (int32_t g = 0; g < kVyrVeskExParameterNumGroups; ++g) {
        if (record->groups[g] != nullptr) {
            std::memset(groupFlagsOf(record->groups[g], groupValues(g)), 0, static_cast<size_t>(groupValues(g)));
        }
    }
    if (record->filter_override != nullptr) {
        std::memset(groupFlagsOf(record->filter_override, kFilterValues), 0, kFilterValues);
    }
    std::memset(record->held_changed, 0, sizeof(record->held_changed));
    std::memset(record->control_changed, 0, record->num_controls);
    for (int32_t i = 0; i < record->num_bus_sends; ++i) {
        record->bus_sends[i].changed = 0;
    }
}

void vyrVeskExParameter_ClearAllChanges() {
    for (VyrVeskExParameter* r = g_head; r != nullptr; r = r->list_next) {
        vyrVeskExParameter_ClearChanges(r);
    }
}

int32_t vyrVeskExParameter_GetNumRecords() {
    return g_live;
}

// ---- library --------------------------------------------------------------------------------------------

int32_t vyrVeskExParameter_CalculateWorkSizeForLibrary(int32_t max_parameter_blocks) {
    if (max_parameter_blocks < 0) {
        return -1;
    }
    return max_parameter_blocks * kVyrVeskExParameterBlockSize + kTemporaryArea + 8;
}

void vyrVeskExParameter_InitializeLibrary(int32_t max_parameter_blocks, void* work, int32_t size) {
    g_head = nullptr;
    g_tail = nullptr;
    g_live = 0;
    vyrVeskExPan_Initialize();
    const int32_t pool_size = vyrVeskExParameterBlockPool_CalculateWorkSize(max_parameter_blocks);
    if (work == nullptr || pool_size < 0 || size < pool_size + kTemporaryArea) {
        vyrVeskExParameterBlockPool_Initialize(work, work != nullptr && size >= pool_size ? pool_size : 0);
        g_temporary = nullptr;
        return;
    }
    vyrVeskExParameterBlockPool_Initialize(work, pool_size);
    g_temporary = static_cast<uint8_t*>(work) + pool_size;
}

void vyrVeskExParameter_FinalizeLibrary() {
    g_temporary = nullptr;
    vyrVeskExParameterBlockPool_Finalize();
}

void* vyrVeskExParameter_GetTemporaryArea(int32_t* size) {
    if (size != nullptr) {
        *size = g_temporary != nullptr ? kTemporaryArea : 0;
    }
    return g_temporary;
}

// ---- typed readers --------------------------------------------------------------------------------------

uint32_t vyrVeskExParameter_ReadBits(const VyrVeskExParameter* record, int32_t id, bool* changed) {
    const IdInfo* i = info(id);
    if (record != nullptr && i != nullptr) {
        const uint8_t* flag = nullptr;
        const uint32_t* v = peek(record, i, &flag);
        if (v != nullptr && *v != kVyrVeskExParameterUnset) {
            if (changed != nullptr && *flag != 0) {
                *changed = true;
            }
            return *v;
        }
    }
    return vyrVeskExParameter_GetDefaultValue(id);
}

float vyrVeskExParameter_ReadFloat(const VyrVeskExParameter* record, int32_t id, bool* changed) {
    const uint32_t bits = vyrVeskExParameter_ReadBits(record, id, changed);
    return vyrVeskExParameter_IsIntegerId(id) ? static_cast<float>(static_cast<int32_t>(bits)) : asFloat(bits);
}

int32_t vyrVeskExParameter_ReadInt(const VyrVeskExParameter* record, int32_t id, bool* changed) {
    const uint32_t bits = vyrVeskExParameter_ReadBits(record, id, changed);
    return vyrVeskExParameter_IsIntegerId(id) ? static_cast<int32_t>(bits) : vyrVeskExParameter_Round(asFloat(bits));
}

float vyrVeskExParameter_GetFinalVolume(const VyrVeskExParameter* record, bool* changed) {
    if (record == nullptr) {
        return 1.0f;
    }
    const uint8_t* flag = nullptr;
    const uint32_t* v = peek(record, info(0), &flag);
    if (v == nullptr || *v == kVyrVeskExParameterUnset) {
        return record->volume_factor;
    }
    if (changed != nullptr && *flag != 0) {
        *changed = true;
    }
    return record->volume_factor * asFloat(*v);
}

namespace {
float centsToRatio(float cents) {
    return std::exp2(cents * 0.00083333335f);
}
}  // namespace

float vyrVeskExParameter_GetPitchRatio(const VyrVeskExParameter* record, bool* changed) {
    return centsToRatio(vyrVeskExParameter_ReadFloat(record, 3, changed));
}

float vyrVeskExParameter_GetMaxPitchRatio(const VyrVeskExParameter* record, bool* changed) {
    return centsToRatio(vyrVeskExParameter_ReadFloat(record, 4, changed));
}

float vyrVeskExParameter_CutoffToHz(float x) {
    if (x <= 1.0f / 65536.0f) {
        return 24.0f;
    }
    if (x >= 0.99998474f) {
        return 24000.0f;
    }
    const float hz = std::exp2(9.965784f * x + 4.5849624f);
    return hz < 24.0f ? 24.0f : (hz > 24000.0f ? 24000.0f : hz);
}

float vyrVeskExParameter_HzToCutoff(float hz) {
    if (hz >= 24000.0f) {
        return 1.0f;
    }
    if (hz <= 24.0f) {
        return 0.0f;
    }
    const float x = (std::log(hz) / std::log(24.0f) - 1.0f) / (std::log(24000.0f) / std::log(24.0f) - 1.0f);
    if (x <= 1.0f / 65536.0f) {
        return 0.0f;
    }
    return x >= 0.99998474f ? 1.0f : x;
}

bool vyrVeskExParameter_GetBandPass(const VyrVeskExParameter* record, float* low_hz, float* high_hz, bool* changed) {
    const float low = vyrVeskExParameter_CutoffToHz(vyrVeskExParameter_ReadFloat(record, 272, changed));
    const float high = vyrVeskExParameter_CutoffToHz(vyrVeskExParameter_ReadFloat(record, 273, changed));
    if (low_hz != nullptr) {
        *low_hz = low;
    }
    if (high_hz != nullptr) {
        *high_hz = high;
    }
    return low != 24.0f || high != 24000.0f;
}

bool vyrVeskExParameter_GetBiquad(const VyrVeskExParameter* record, int32_t* type, float* frequency_hz, float* q,
                                  float* gain, bool* changed) {
    const int32_t t = vyrVeskExParameter_ReadInt(record, 274, changed);
    const float f = vyrVeskExParameter_CutoffToHz(vyrVeskExParameter_ReadFloat(record, 275, changed));
    const float qv = vyrVeskExParameter_ReadFloat(record, 276, changed);
    const float g = vyrVeskExParameter_ReadFloat(record, 277, changed);
    if (type != nullptr) {
        *type = t;
    }
    if (frequency_hz != nullptr) {
        *frequency_hz = f;
    }
    if (q != nullptr) {
        *q = qv;
    }
    if (gain != nullptr) {
        *gain = g;
    }
    return t != 0;
}

int32_t vyrVeskExParameter_GetPriority(const VyrVeskExParameter* record, int32_t offset, bool* changed) {
    return vyrVeskExParameter_ReadInt(record, 342, changed) + offset;
}

bool vyrVeskExParameter_ReadChunk(const VyrVeskExParameter* record, int32_t first_id, float* out, bool* changed) {
    const IdInfo* i = info(first_id);
    bool present = false;
    for (int32_t k = 0; k < 8; ++k) {
        out[k] = vyrVeskExParameter_ReadFloat(record, first_id + k, changed);
    }
    if (record != nullptr && i != nullptr && i->group >= kFirstChunk) {
        present = record->groups[i->group] != nullptr;
    }
    return present;
}

void vyrVeskExParameter_ConeUnitsToRadians(float inside_units, float outside_units, float* inside, float* outside) {
    float out_deg = outside_units * 0.036f * 0.5f;
    float in_deg = inside_units * 0.036f * 0.5f;
    if (out_deg > 180.0f) {
        out_deg = 180.0f;
    }
    if (in_deg > out_deg) {
        in_deg = out_deg;
    }
    *inside = in_deg * 0.017453294f;
    *outside = out_deg * 0.017453294f;
}

void vyrVeskExParameter_ConeRadiansToDegrees(float inside, float outside, float* inside_deg, float* outside_deg) {
    float out = outside * 2.0f;
    float in = inside * 2.0f;
    if (out > 6.2831855f) {
        out = 6.2831855f;
    }
    if (in > out) {
        in = out;
    }
    *inside_deg = in * 57.295776f;
    *outside_deg = out * 57.295776f;
}

// ---- storage layout --------------------------------------------------------------------------------------

namespace {

struct SlotTable {
    int16_t ids[kVyrVeskExParameterNumGroups][14]{};
    constexpr SlotTable() {
        for (auto& g : ids) {
            for (int16_t& s : g) {
                s = -1;
            }
        }
        for (int id = 0; id < kVyrVeskExParameterNumIds; ++id) {
            const IdInfo& i = kIds.ids[static_cast<size_t>(id)];
            if (i.group >= 0) {
                ids[i.group][i.slot] = static_cast<int16_t>(id);
            }
        }
    }
};

constexpr SlotTable kSlots;

}  // namespace

int32_t vyrVeskExParameter_GetGroupSize(int32_t group) {
    return groupValues(group);
}

int32_t vyrVeskExParameter_GetIdAt(int32_t group, int32_t slot) {
    if (group < 0 || group >= kVyrVeskExParameterNumGroups || slot < 0 || slot >= groupValues(group)) {
        return -1;
    }
    return kSlots.ids[group][slot];
}

int32_t vyrVeskExParameter_GetGroupOfId(int32_t id) {
    const IdInfo* i = info(id);
    return i != nullptr && i->group >= 0 ? i->group : -1;
}

int32_t vyrVeskExParameter_GetFilterGroup() {
    return kFilter;
}

uint8_t* vyrVeskExParameter_AllocateGroup(VyrVeskExParameter* record, int32_t group) {
    uint8_t* payload = allocateGroup(record, groupValues(group));
    if (payload != nullptr && isSendChunk(group)) {
        record->send_chunks_present = 1;
    }
    return payload;
}
