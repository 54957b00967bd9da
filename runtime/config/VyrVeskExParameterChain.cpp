#include "runtime/config/VyrVeskExParameterChain.h"

#include <cstring>
#include <initializer_list>

#include "runtime/base/VyrErr.h"
#include "runtime/config/VyrVeskConfigMessages.h"
#include "runtime/config/VyrVeskCueParameterPool.h"
#include "runtime/config/VyrVeskExParameterLists.h"
#include "runtime/config/VyrVeskExTriskChain.h"
#include "runtime/cue/VyrVeskExCategory.h"
#include "runtime/cue/VyrVeskQgn.h"
#include "runtime/playback/VyrVeskExTween.h"

namespace {

constexpr int32_t kMaxChainCategories = 16;
constexpr int32_t kHeldIds[kVyrVeskExParameterNumHeld] = {286, 287, 288, 289, 290, 342};

const uint32_t* g_ignored_ids = nullptr;
const int32_t* g_ignored_flags = nullptr;
int32_t g_ignored_count = 0;

// Appends to the chain under construction.
struct ChainBuilder {
    VyrVeskExParameter* tail = nullptr;
    VyrVeskExChainResult* result = nullptr;
    void append(VyrVeskExParameter* r) {
        if (r == nullptr) {
            return;
        }
        tail->next = r;
        tail = r;
        result->changed |= r->changed;
        result->changed2 |= r->changed2;
    }
};

void collectCategories(const VyrVeskExParameter* r, uint32_t* list, int32_t* count, int32_t mode) {
    for (int32_t i = 0; i < r->num_categories; ++i) {
        const uint32_t entry = r->category_groups[i];
        vyrVeskExCategoryGroupList_Add(list, kMaxChainCategories, count, static_cast<int32_t>(entry & 0xFFFF),
                                       static_cast<int32_t>(entry >> 16), mode);
    }
}

uint32_t* valuesOf(uint8_t* payload) {
    return reinterpret_cast<uint32_t*>(payload);
}

uint8_t* flagsOf(uint8_t* payload, int32_t values) {
    return payload + 4 * values;
}

// The merged value of one id: `d` is set, `s` is set.
uint32_t mergeValue(int32_t id, uint32_t d, uint32_t s, const VyrVeskExParameter* source) {
    if (id == 345 || id == 374) {
        return s == 1 ? 1u : d;  // a 1 stays 1
    }
    if (id >= 314 && id <= 316) {
        return d;
    }
    if (id >= 318 && id <= 328) {
        return source->kind == VYRVESKEX_PARAMETER_KIND_PLAYBACK ? s : d;
    }
    if (id == 342) {
        return static_cast<uint32_t>(static_cast<int32_t>(d) + static_cast<int32_t>(s));
    }
    return vyrVeskExParameter_Combine(id, d, s, true);
}

// Merges one value group of the source into the destination's; copies it whole when missing.
bool mergeGroup(VyrVeskExParameter* d, const VyrVeskExParameter* s, int32_t group) {
    uint8_t* src = s->groups[group];
    if (src == nullptr) {
        return true;
    }
    const int32_t n = vyrVeskExParameter_GetGroupSize(group);
    uint8_t*& dst = d->groups[group];
    if (dst == nullptr) {
        dst = vyrVeskExParameter_AllocateGroup(d, group);
        if (dst == nullptr) {
            return false;
        }
        std::memcpy(dst, src, static_cast<size_t>(5 * n));
        if (group == vyrVeskExParameter_GetFilterGroup() && valuesOf(dst)[2] == 0) {
            for (int32_t slot = 3; slot <= 5; ++slot) {  // frequency, Q, gain mean nothing without a type
                valuesOf(dst)[slot] = kVyrVeskExParameterUnset;
            }
        }
        d->changed = 1;
        return true;
    }
    for (int32_t slot = 0; slot < n; ++slot) {
        const uint32_t sv = valuesOf(src)[slot];
        const int32_t id = vyrVeskExParameter_GetIdAt(group, slot);
        if (sv == kVyrVeskExParameterUnset || id < 0) {
            continue;
        }
        uint32_t& dv = valuesOf(dst)[slot];
        dv = dv == kVyrVeskExParameterUnset ? sv : mergeValue(id, dv, sv, s);
        flagsOf(dst, n)[slot] |= flagsOf(src, n)[slot];
    }
    return true;
}

void mergeHeld(VyrVeskExParameter* d, const VyrVeskExParameter* s, bool only_3d) {
    for (int32_t i = 0; i < kVyrVeskExParameterNumHeld; ++i) {
        if (only_3d && kHeldIds[i] == 342) {
            continue;
        }
        const uint32_t sv = s->held[i];
        if (sv == kVyrVeskExParameterUnset) {
            continue;
        }
        d->held[i] = d->held[i] == kVyrVeskExParameterUnset ? sv : mergeValue(kHeldIds[i], d->held[i], sv, s);
        d->held_changed[i] |= s->held_changed[i];
    }
}


// Folds the filter override into the filter group with the filter rules.
void foldFilterOverride(VyrVeskExParameter* t) {
    uint8_t* over = t->filter_override;
    if (over == nullptr) {
        return;
    }
    const int32_t filter = vyrVeskExParameter_GetFilterGroup();
    uint8_t*& dst = t->groups[filter];
    if (dst == nullptr) {
        dst = vyrVeskExParameter_AllocateGroup(t, filter);
        if (dst == nullptr) {
            return;
        }
        std::memcpy(dst, over, 5 * 6);
        return;
    }
    for (int32_t slot = 0; slot < 6; ++slot) {
        const uint32_t ov = valuesOf(over)[slot];
        if (ov == kVyrVeskExParameterUnset) {
            continue;
        }
        uint32_t& dv = valuesOf(dst)[slot];
        const int32_t id = 272 + slot;
        dv = dv == kVyrVeskExParameterUnset ? ov : vyrVeskExParameter_Combine(id, dv, ov, false);
        flagsOf(dst, 6)[slot] |= flagsOf(over, 6)[slot];
    }
}

}  // namespace

void vyrVeskExParameter_BuildChain(VyrVeskExParameter* record, VyrVeskExChainResult* result) {
    if (result == nullptr) {
        return;
    }
    *result = VyrVeskExChainResult{};
    if (record == nullptr) {
        return;
    }
    uint32_t categories[kMaxChainCategories];
    int32_t num_categories = 0;
    bool wants_global = false;
    // Upwards through the parents: each parent's next link points at its child.
    VyrVeskExParameter* top = record;
    for (VyrVeskExParameter* r = record; r != nullptr; r = r->parent) {
        result->changed |= r->changed;
        result->changed2 |= r->changed2;
        wants_global = wants_global || r->wants_global != 0;
        collectCategories(r, categories, &num_categories, VYRVESKEX_CATEGORY_GROUP_KEEP);
        if (r->parent != nullptr) {
            r->parent->next = r;
        }
        top = r;
    }
    ChainBuilder chain;
    chain.tail = record;
    chain.result = result;
    VyrVeskExParameter* owner = record->kind == VYRVESKEX_PARAMETER_KIND_PLAYBACK ? record : record->owner;
    result->source_3d = record->source_3d;
    result->listener_3d = record->listener_3d;
    if (owner != nullptr) {
        if (owner != record) {
            chain.append(owner);
            collectCategories(owner, categories, &num_categories, VYRVESKEX_CATEGORY_GROUP_REPLACE);
            wants_global = wants_global || owner->wants_global != 0;
            result->source_3d = owner->source_3d;
            result->listener_3d = owner->listener_3d;
        }
        for (int32_t i = 0; i < owner->num_tweens; ++i) {
            chain.append(vyrVeskExTween_GetParameter(owner->tweens[i]));
        }
    }
    for (int32_t i = 0; i < num_categories; ++i) {
        const int32_t index = static_cast<int32_t>(categories[i] & 0xFFFF);
        VyrVeskExParameter* category = vyrVeskExCategory_GetParameterBlock(index);
        if (category == nullptr || vyrVeskExParameter_IsCategoryIgnored(index) != 0) {
            continue;
        }
        chain.append(category);
        wants_global = wants_global || category->wants_global != 0;
        for (VyrVeskExParameter* member = category->category_next; member != nullptr; member = member->category_next) {
            chain.append(member);
        }
    }
    if (wants_global) {
        chain.append(vyrVeskExParameter_GetGlobalRecord());
    }
    chain.tail->next = nullptr;
    result->head = top;
}

void vyrVeskExParameter_ApplyChainResult(VyrVeskExParameter* record, const VyrVeskExChainResult* result) {
    if (record == nullptr || result == nullptr) {
        return;
    }
    record->next = result->head;
    record->changed = result->changed;
    record->changed2 = result->changed2;
    record->source_3d = result->source_3d;
    record->listener_3d = result->listener_3d;
}

bool vyrVeskExParameter_Merge(VyrVeskExParameter* destination, const VyrVeskExParameter* source) {
    if (destination == nullptr || source == nullptr || destination == source) {
        return true;
    }
    VyrVeskExParameter* d = destination;
    const VyrVeskExParameter* s = source;
    for (int32_t g = 0; g < kVyrVeskExParameterNumGroups; ++g) {
        const bool send_chunk = g >= vyrVeskExParameter_GetGroupOfId(16) && g <= vyrVeskExParameter_GetGroupOfId(271);
        if (send_chunk && s->send_chunks_present == 0) {
            continue;
        }
        if (!mergeGroup(d, s, g)) {
            return false;
        }
    }
    mergeHeld(d, s, false);
    if (s->filter_override != nullptr) {
        if (d->filter_override == nullptr) {
            d->filter_override = vyrVeskExParameter_AllocateGroup(d, vyrVeskExParameter_GetFilterGroup());
            if (d->filter_override == nullptr) {
                return false;
            }
        }
        for (int32_t slot = 0; slot < 6; ++slot) {
            if (valuesOf(s->filter_override)[slot] != kVyrVeskExParameterUnset) {
                valuesOf(d->filter_override)[slot] = valuesOf(s->filter_override)[slot];
                flagsOf(d->filter_override, 6)[slot] |= flagsOf(s->filter_override, 6)[slot];
            }
        }
    }
    vyrVeskExParameter_MergeBusSends(d, s);
    d->volume_factor *= s->volume_factor;
    d->additive += s->additive;
    if (s->start_position != -1) {
        d->start_position = s->start_position;
    }
    d->start_offset += s->start_offset;
    if (d->first_set == -1) {
        d->first_set = s->first_set;
    }
    d->changed |= s->changed;
    d->changed2 |= s->changed2;
    return true;
}

void vyrVeskExParameter_MergeChain(VyrVeskExParameter* destination) {
    if (destination == nullptr) {
        return;
    }
    for (const VyrVeskExParameter* c = destination->next; c != nullptr; c = c->next) {
        if (!vyrVeskExParameter_Merge(destination, c)) {
            break;
        }
        vyrVeskExParameter_ApplyTrisks(destination, c);
    }
    foldFilterOverride(destination);
}

bool vyrVeskExParameter_Merge3d(VyrVeskExParameter* destination, const VyrVeskExParameter* source) {
    if (destination == nullptr || source == nullptr || destination == source) {
        return true;
    }
    if (!mergeGroup(destination, source, vyrVeskExParameter_GetGroupOfId(291)) ||
        !mergeGroup(destination, source, vyrVeskExParameter_GetGroupOfId(381))) {
        return false;
    }
    mergeHeld(destination, source, true);
    return true;
}

void vyrVeskExParameter_MergeChain3d(VyrVeskExParameter* destination) {
    if (destination == nullptr) {
        return;
    }
    for (const VyrVeskExParameter* c = destination->next; c != nullptr; c = c->next) {
        if (!vyrVeskExParameter_Merge3d(destination, c)) {
            break;
        }
    }
}

void vyrVeskExParameter_MergeChainTiming(VyrVeskExParameter* destination) {
    if (destination == nullptr) {
        return;
    }
    for (const VyrVeskExParameter* c = destination->next; c != nullptr; c = c->next) {
        for (int32_t id : {345, 357}) {
            const uint32_t sv = vyrVeskExParameter_ReadBits(c, id, nullptr);
            const int32_t group = vyrVeskExParameter_GetGroupOfId(id);
            if (c->groups[group] == nullptr || sv == kVyrVeskExParameterUnset) {
                continue;
            }
            uint32_t* dv = nullptr;
            uint8_t* flag = nullptr;
            if (!vyrVeskExParameter_GetValuePointer(destination, id, &dv, &flag)) {
                return;
            }
            *dv = *dv == kVyrVeskExParameterUnset ? sv : mergeValue(id, *dv, sv, c);
        }
        vyrVeskExParameter_ApplyTrisks(destination, c);
    }
}

float vyrVeskExParameter_CalculateListVolume(VyrVeskExParameter* first) {
    int32_t size = 0;
    void* area = vyrVeskExParameter_GetTemporaryArea(&size);
    if (first == nullptr || area == nullptr) {
        return 1.0f;
    }
    const VyrVeskExParameterSettings settings = {8, 0, 0, 0};
    VyrVeskExParameter* t = vyrVeskExParameter_Create(&settings, area, size);
    if (t == nullptr) {
        return 1.0f;
    }
    t->next = first;
    first->next = first->category_next;
    for (VyrVeskExParameter* m = first->category_next; m != nullptr; m = m->category_next) {
        m->next = m->category_next;
    }
    vyrVeskExParameter_MergeChain(t);
    const float volume = vyrVeskExParameter_GetFinalVolume(t, nullptr);
    vyrVeskExParameter_Destroy(t);
    return volume;
}

void vyrVeskExParameter_InsertBeforePlayback(VyrVeskExParameter* record, VyrVeskExParameter* other) {
    if (record == nullptr || other == nullptr) {
        return;
    }
    VyrVeskExParameter* prev = record;
    while (prev->next != nullptr && prev->next->kind != VYRVESKEX_PARAMETER_KIND_PLAYBACK) {
        prev = prev->next;
    }
    other->next = prev->next;
    prev->next = other;
}

void vyrVeskExParameter_RemoveBoundary(VyrVeskExParameter* record) {
    for (VyrVeskExParameter* prev = record; prev != nullptr && prev->next != nullptr; prev = prev->next) {
        if (prev->next->kind == VYRVESKEX_PARAMETER_KIND_BOUNDARY) {
            prev->next = prev->next->next;
            return;
        }
    }
}

void vyrVeskExParameter_PushListRecord(VyrVeskExParameter* owner, VyrVeskExParameter* record) {
    if (owner == nullptr || record == nullptr) {
        return;
    }
    record->category_next = owner->category_next;
    owner->category_next = record;
    owner->changed = 1;
}

VyrVeskExParameter* vyrVeskExParameter_UnlinkListRecord(VyrVeskExParameter* owner, VyrVeskExParameter* record) {
    if (owner == nullptr || record == nullptr) {
        return nullptr;
    }
    for (VyrVeskExParameter* prev = owner; prev->category_next != nullptr; prev = prev->category_next) {
        if (prev->category_next == record) {
            prev->category_next = record->category_next;
            record->category_next = nullptr;
            owner->changed = 1;
            return prev->category_next;
        }
    }
    return nullptr;
}

void vyrVeskExParameter_SetIgnoredCategories(const uint32_t* category_ids, const int32_t* flags, int32_t count) {
    if (category_ids == nullptr || flags == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_WARNING, VYRMSG_IGNORED_CATEGORIES_NULL, VYRERR_INVALID_PARAMETER);
        return;
    }
    g_ignored_ids = category_ids;
    g_ignored_flags = flags;
    g_ignored_count = count > 0 ? count : 0;
}

void vyrVeskExParameter_ResetIgnoredCategories() {
    g_ignored_ids = nullptr;
    g_ignored_flags = nullptr;
    g_ignored_count = 0;
}

int32_t vyrVeskExParameter_IsCategoryIgnored(int32_t category_index) {
    for (int32_t i = 0; i < g_ignored_count; ++i) {
        if (vyrVeskQgn_FindCategoryRowById(g_ignored_ids[i]) == category_index) {
            return g_ignored_flags[i];
        }
    }
    return 0;
}
