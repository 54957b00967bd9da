// Parameter chains: the records that contribute to a voice's final values (the playback's, its parent
// playbacks', its player's, its tweens', its categories' with their DUCKO entries, and the global
// default) are linked into one merge chain and folded into one record. Chain links are transient: valid
// until the next build for the same records. Under the library lock; nothing allocates (the temporary
// record of a list volume lives in the library's reserved area).
#pragma once

#include <cstdint>

#include "runtime/config/VyrVeskExParameter.h"

struct VyrVeskExChainResult {
    VyrVeskExParameter* head;
    void* source_3d;
    void* listener_3d;
    uint8_t changed;
    uint8_t changed2;
};

/// Links the chain for `record` (ancestors, the record, its owner level and tweens, its categories with
/// their list records, the global default record when asked for) and fills `result`.
void vyrVeskExParameter_BuildChain(VyrVeskExParameter* record, VyrVeskExChainResult* result);
/// Stores the chain head as the record's next link, the change bits as its flags and the 3D pointers.
void vyrVeskExParameter_ApplyChainResult(VyrVeskExParameter* record, const VyrVeskExChainResult* result);
/// Folds `source` into `destination` (merge rules of each id; groups copied where the destination has
/// none; bus sends merged as lists; scalars). False when a parameter block ran out (merged values stay).
bool vyrVeskExParameter_Merge(VyrVeskExParameter* destination, const VyrVeskExParameter* source);
/// Folds every record of the destination's chain into it, each followed by its TRISK outputs, then its
/// filter override into its filter group.
void vyrVeskExParameter_MergeChain(VyrVeskExParameter* destination);
/// The same restricted to the 3D source group, the 3D settings (381-385) and ids 286-290.
bool vyrVeskExParameter_Merge3d(VyrVeskExParameter* destination, const VyrVeskExParameter* source);
void vyrVeskExParameter_MergeChain3d(VyrVeskExParameter* destination);
/// For each chain record: ids 345 and 357 only, and its TRISK outputs.
void vyrVeskExParameter_MergeChainTiming(VyrVeskExParameter* destination);
/// The final volume of `first` with every record of its category-level list folded in (1 without the
/// library's temporary area).
float vyrVeskExParameter_CalculateListVolume(VyrVeskExParameter* first);

/// Inserts `other` after the last record before the first playback record of the chain after `record`.
void vyrVeskExParameter_InsertBeforePlayback(VyrVeskExParameter* record, VyrVeskExParameter* other);
/// Unlinks the first boundary record (kind 28) that follows `record`.
void vyrVeskExParameter_RemoveBoundary(VyrVeskExParameter* record);
/// Category-level lists: insert at the front / remove (the next record is returned); both mark the
/// owner changed.
void vyrVeskExParameter_PushListRecord(VyrVeskExParameter* owner, VyrVeskExParameter* record);
VyrVeskExParameter* vyrVeskExParameter_UnlinkListRecord(VyrVeskExParameter* owner, VyrVeskExParameter* record);

/// The output port's ignore list (caller-owned arrays, kept until reset): categories by id with a flag;
/// a null array warns "W2023062600" and keeps the old list.
void vyrVeskExParameter_SetIgnoredCategories(const uint32_t* category_ids, const int32_t* flags, int32_t count);
void vyrVeskExParameter_ResetIgnoredCategories();
/// The flag of the first entry whose category id maps to `category_index`, else 0.
int32_t vyrVeskExParameter_IsCategoryIgnored(int32_t category_index);
