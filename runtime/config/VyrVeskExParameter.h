// Parameter records: every object that carries playback parameters (player, playback, category, tween,
// cue parameter pool entry, the global default, temporary merges) owns one `VyrVeskExParameter`. It
// stores sparse 32-bit values by internal parameter id (0 to 402) in value groups drawn from parameter-
// block pools on first write, plus small lists (TRISK controls and TRISKs, category groups, bus sends,
// tweens, selector labels, ramps) in memory laid out behind the record. Records never allocate: their
// memory is the owner's, their values come from the block pools.
//
// Every operation runs under the library lock. A null record makes every operation a no-op and every
// reader answer its default.
#pragma once

#include <cstdint>

#include "runtime/config/VyrVeskExParameterBlockPool.h"
#include "runtime/playback/VyrVeskExRamp.h"
#include "runtime/playback/VyrVeskExTween.h"

/// The bit pattern of a value that is not set.
inline constexpr uint32_t kVyrVeskExParameterUnset = 0x7FFFFFFFu;
inline constexpr int32_t kVyrVeskExParameterNumIds = 403;  ///< internal ids 0 to 402
inline constexpr int32_t kVyrVeskExParameterMaxTweens = 8;
inline constexpr int32_t kVyrVeskExParameterSelectorSlots = 8;
inline constexpr int32_t kVyrVeskExParameterNumGroups = 46;  ///< 9 groups and 37 eight-value chunks
inline constexpr int32_t kVyrVeskExParameterNumHeld = 6;     ///< ids 286-290 and 342 live in the record

/// Owner kinds of a record.
enum : int32_t {
    VYRVESKEX_PARAMETER_KIND_NONE = 0,
    VYRVESKEX_PARAMETER_KIND_CATEGORY = 4,
    VYRVESKEX_PARAMETER_KIND_DUCKO = 5,
    VYRVESKEX_PARAMETER_KIND_PLAYBACK = 6,
    VYRVESKEX_PARAMETER_KIND_TWEEN = 7,
    VYRVESKEX_PARAMETER_KIND_CUE_POOL = 10,
    VYRVESKEX_PARAMETER_KIND_SEQUENCER = 26,
    VYRVESKEX_PARAMETER_KIND_SOUND_VOICE = 27,
    VYRVESKEX_PARAMETER_KIND_BOUNDARY = 28,
    VYRVESKEX_PARAMETER_KIND_GLOBAL = 29,
};

/// How a value added onto a stored one combines with it.
enum : uint8_t {
    VYRVESKEX_COMBINE_REPLACE = 0,
    VYRVESKEX_COMBINE_MULTIPLY,
    VYRVESKEX_COMBINE_ADD,
    VYRVESKEX_COMBINE_KEEP,         ///< the stored value stays
    VYRVESKEX_COMBINE_BAND_LOW,     ///< 1 − (1 − a)(1 − b)
    VYRVESKEX_COMBINE_ADD_ROUNDED,  ///< round(a + b), a an integer
};

/// One bus send of a record (20 bytes).
struct VyrVeskExBusSend {
    uint16_t bus_index;  ///< 0xFFFF: addressed by key, not yet bound to a bus
    uint8_t changed;     ///< bit 0 level changed, bit 1 offset changed
    uint8_t set;         ///< bit 0 level set, bit 1 offset set
    float level;
    float offset;
    uint32_t reserved;
    uint32_t key;  ///< 0xFFFF for a send addressed by bus index
};
static_assert(sizeof(VyrVeskExBusSend) == 20);

/// Capacities and owner kind of a new record.
struct VyrVeskExParameterSettings {
    uint8_t max_trisks;
    uint8_t categories;
    uint8_t max_bus_sends;
    int32_t kind;
};

struct VyrVeskExParameter {
    VyrVeskExParameter* list_prev;  ///< library-wide list of live records
    VyrVeskExParameter* list_next;
    uint8_t changed;
    uint8_t changed2;  ///< travels with `changed` through chains
    uint8_t wants_global;  ///< the chain appends the global default record
    uint8_t send_chunks_present;
    int32_t kind;
    VyrVeskExParameter* next;  ///< next record of the merge chain (transient)
    VyrVeskExParameter* owner;
    VyrVeskExParameter* parent;
    VyrVeskExParameter* category_next;  ///< next record of a category-level list
    VyrVeskExTweenHn tweens[kVyrVeskExParameterMaxTweens];
    uint8_t num_tweens;
    uint8_t max_trisks;
    uint8_t num_trisks;
    uint8_t num_controls;
    uint8_t max_categories;
    uint8_t num_categories;
    uint8_t max_bus_sends;
    uint8_t num_bus_sends;
    void* source_3d;
    void* listener_3d;
    void* output_port;
    const void** trisk_tables;  ///< per attached TRISK: its table (null: the configuration's)
    uint16_t* trisk_indexes;
    int32_t* control_ids;
    float* control_values;
    uint8_t* control_changed;
    uint32_t* category_groups;  ///< group << 16 | category
    VyrVeskExBusSend* bus_sends;
    VyrVeskExRampList ramps;
    int32_t selector_label;
    int32_t selector_labels[kVyrVeskExParameterSelectorSlots];
    float volume_factor;
    int32_t additive;
    int64_t start_position;
    int32_t start_offset;
    int64_t first_set;
    uint8_t u8_value;
    uint8_t held_changed[kVyrVeskExParameterNumHeld];
    uint32_t held[kVyrVeskExParameterNumHeld];
    uint8_t* groups[kVyrVeskExParameterNumGroups];  ///< value-group payloads, null until first use
    uint8_t* filter_override;
    VyrVeskExParameterBlockPool* pool;  ///< null: the global pool
};

/// Bytes of a record with these capacities: (19 × TRISKs + 4 × categories + 20 × bus sends + 743)
/// rounded down to a multiple of 8 (1064 with 8, 4, 8).
int32_t vyrVeskExParameter_CalculateBlockSize(uint8_t max_trisks, uint8_t categories, uint8_t max_bus_sends);

/// Clears `memory`, lays a record out in it (from its 8-byte aligned start), resets it and appends it
/// to the library-wide list. Null when the memory is missing or smaller than the block size.
VyrVeskExParameter* vyrVeskExParameter_Create(const VyrVeskExParameterSettings* settings, void* memory, int32_t size);
/// Decrements the live count, sets the kind to 0, resets the record and unlinks it.
void vyrVeskExParameter_Destroy(VyrVeskExParameter* record);
/// Selector labels and 64-bit values −1, held values unset, `changed` 1, counts 0, volume factor 1,
/// 3D pointers and chain links null (the output port stays), tweens detached, ramps cleared, every value
/// group freed.
void vyrVeskExParameter_Reset(VyrVeskExParameter* record);
/// Makes `destination` an exact copy of `source` (arrays up to the destination's capacities; groups
/// allocated or freed to match). Stops copying groups when no block is left.
void vyrVeskExParameter_Copy(VyrVeskExParameter* destination, const VyrVeskExParameter* source);
/// Makes a record draw its groups from `pool` (null: the global pool). Before any group is taken.
void vyrVeskExParameter_SetBlockPool(VyrVeskExParameter* record, VyrVeskExParameterBlockPool* pool);

/// Pointers to the stored value and its change flag of an internal id; allocates the id's group on
/// first use. False for ids without storage or when no block is left.
bool vyrVeskExParameter_GetValuePointer(VyrVeskExParameter* record, int32_t id, uint32_t** value, uint8_t** changed);
/// Sets a value (bits). TRISK control ids (≥ 0x10000) set the control; ids 298-305 and 402 set a bus
/// send's level (on `bus_index`, or for −1 the bus the configuration maps the id to), 306-313 the offset
/// of the send of id − 8. Storing equal bits changes nothing.
void vyrVeskExParameter_SetValue(VyrVeskExParameter* record, int32_t id, uint32_t bits, int32_t bus_index);
void vyrVeskExParameter_SetFloat(VyrVeskExParameter* record, int32_t id, float value);
void vyrVeskExParameter_SetInt(VyrVeskExParameter* record, int32_t id, int32_t value);
/// Accumulates `value` onto the stored one with the id's combine rule (an unset value takes it; ids
/// 10-13 are not created; integer ids round half away from zero). Ids without storage are ignored.
void vyrVeskExParameter_AddValue(VyrVeskExParameter* record, int32_t id, float value);
/// The stored bits, unset when absent (allocates the group like a write). TRISK control ids read as
/// the record's control value bits, 0 when absent.
uint32_t vyrVeskExParameter_GetValue(VyrVeskExParameter* record, int32_t id);
/// The stored value as a float, or the default, which is then stored. TRISK controls are added on the
/// way; bus-send ids read (and create) the send of the bus.
float vyrVeskExParameter_GetOrInitValue(VyrVeskExParameter* record, int32_t id, int32_t bus_index);
/// The default bits of an id (unset for ids without a default).
uint32_t vyrVeskExParameter_GetDefaultValue(int32_t id);
/// True for ids stored as integers.
bool vyrVeskExParameter_IsIntegerId(int32_t id);
/// Public id → internal id; TRISK control ids (≥ 0x10000) pass unchanged; −1 for 28 (the start time,
/// not a parameter, no report), and "E2013080231" (invalid parameter) with −1 for 29, 30 and ids above 44.
int32_t vyrVeskExParameter_ConvertPublicId(int32_t public_id);

/// Clears both change flags, every value, control and bus-send change flag when `changed` is set.
void vyrVeskExParameter_ClearChanges(VyrVeskExParameter* record);
/// ClearChanges for every live record.
void vyrVeskExParameter_ClearAllChanges();
/// Number of live records.
int32_t vyrVeskExParameter_GetNumRecords();

/// Library work: `max_parameter_blocks` × 88 + 904 (the global pool and the 896-byte temporary record).
int32_t vyrVeskExParameter_CalculateWorkSizeForLibrary(int32_t max_parameter_blocks);
/// Empties the record list, resets the pan speaker defaults, builds the global pool in `work` and keeps
/// the last 896 bytes for the temporary merge record.
void vyrVeskExParameter_InitializeLibrary(int32_t max_parameter_blocks, void* work, int32_t size);
void vyrVeskExParameter_FinalizeLibrary();
/// The 896-byte area of the temporary merge record, null before initialisation.
void* vyrVeskExParameter_GetTemporaryArea(int32_t* size);

// ---- typed readers: the value or its default; each ORs the value's change flag into *changed (may be
// null). They never allocate. -------------------------------------------------------------------------

/// The stored bits or the default bits.
uint32_t vyrVeskExParameter_ReadBits(const VyrVeskExParameter* record, int32_t id, bool* changed);
float vyrVeskExParameter_ReadFloat(const VyrVeskExParameter* record, int32_t id, bool* changed);
int32_t vyrVeskExParameter_ReadInt(const VyrVeskExParameter* record, int32_t id, bool* changed);
/// Volume factor × id 0 (the factor alone when unset).
float vyrVeskExParameter_GetFinalVolume(const VyrVeskExParameter* record, bool* changed);
/// 2^(cents of id 3 / 1200).
float vyrVeskExParameter_GetPitchRatio(const VyrVeskExParameter* record, bool* changed);
/// 2^(cents of id 4 / 1200); 1 when unset.
float vyrVeskExParameter_GetMaxPitchRatio(const VyrVeskExParameter* record, bool* changed);
/// Band-pass cut-offs in Hz (24 and 24000 by default); true when active.
bool vyrVeskExParameter_GetBandPass(const VyrVeskExParameter* record, float* low_hz, float* high_hz, bool* changed);
/// Biquad type, frequency in Hz (24000), Q (1) and gain (1); true when the type is not 0.
bool vyrVeskExParameter_GetBiquad(const VyrVeskExParameter* record, int32_t* type, float* frequency_hz, float* q,
                                  float* gain, bool* changed);
/// Voice priority (id 342) plus `offset`.
int32_t vyrVeskExParameter_GetPriority(const VyrVeskExParameter* record, int32_t offset, bool* changed);
/// A value array of 8 (dry send levels 358.., dry send offsets 366.., a send-level chunk 16 + 8k..):
/// copies the values (defaults where unset) into `out`; true when the group exists.
bool vyrVeskExParameter_ReadChunk(const VyrVeskExParameter* record, int32_t first_id, float* out, bool* changed);

/// Normalised cut-off (0..1) → Hz in [24, 24000], and back.
float vyrVeskExParameter_CutoffToHz(float normalised);
float vyrVeskExParameter_HzToCutoff(float hz);
/// Cone angles as the commands give them (units of 0.036 degrees) → stored radians, and back to degrees.
void vyrVeskExParameter_ConeUnitsToRadians(float inside_units, float outside_units, float* inside, float* outside);
void vyrVeskExParameter_ConeRadiansToDegrees(float inside, float outside, float* inside_deg, float* outside_deg);

// ---- the storage layout, for the chain merge ----------------------------------------------------------

/// Values in value group `group` (0 to 45).
int32_t vyrVeskExParameter_GetGroupSize(int32_t group);
/// The id stored in slot `slot` of group `group`, −1 for an unused slot.
int32_t vyrVeskExParameter_GetIdAt(int32_t group, int32_t slot);
/// The value group that stores an id, −1 for ids kept in the record or not stored.
int32_t vyrVeskExParameter_GetGroupOfId(int32_t id);
/// The group index of the filter group (its override has the same slots).
int32_t vyrVeskExParameter_GetFilterGroup();
/// Allocates a group payload for a record (values unset, flags clear); null when no block is left.
uint8_t* vyrVeskExParameter_AllocateGroup(VyrVeskExParameter* record, int32_t group);
/// The combine rule of an id for accumulation (merge false) or for chain merges (merge true).
uint8_t vyrVeskExParameter_GetCombineRule(int32_t id, bool merge);
/// `stored` combined with `added` by the id's rule.
uint32_t vyrVeskExParameter_Combine(int32_t id, uint32_t stored, uint32_t added, bool merge);

/// Rounds half away from zero.
int32_t vyrVeskExParameter_Round(float value);
