// The configuration binary (QGN) table object: laid over the bytes the caller registered, it reads the
// header and every nested table in place, carves the work areas the binary reserves inside itself
// (cue-limit lists, voice-limit cache, snapshot backup, active bus names) and answers the header values
// and counts. One process-wide pointer names the registered table object; every other module reaches
// the configuration through it. Offsets, sizes and counts read from the bytes are checked against the
// bytes present: a binary whose work areas do not fit is refused.
//
// The table object has no lock of its own: its users hold the library lock.
#pragma once

#include <cstdint>

#include "runtime/cue/VyrVeskTblCsbSubTable.h"

/// Header positions of the configuration binary.
enum VyrVeskQgnColumn : uint32_t {
    VYRVESKQGN_VERSION = 2,
    VYRVESKQGN_TYPE = 3,
    VYRVESKQGN_TARGET = 4,
    VYRVESKQGN_MD5_HASH = 5,
    VYRVESKQGN_VOICE_LIMIT_GROUP_TABLE = 6,
    VYRVESKQGN_VOICE_LIMIT_GROUP_WORK = 7,
    VYRVESKQGN_DSP_SETTING_TABLE = 8,
    VYRVESKQGN_BUS_TABLE = 9,
    VYRVESKQGN_DSP_FX_TABLE = 10,
    VYRVESKQGN_BUS_LINK_TABLE = 11,
    VYRVESKQGN_TRISK_CONTROL_NAME_TABLE = 12,
    VYRVESKQGN_GLOBAL_TRISK_TABLE = 13,
    VYRVESKQGN_GRAPH_TABLE = 14,
    VYRVESKQGN_GLOBAL_TRISK_NAME_TABLE = 15,
    VYRVESKQGN_AUTO_MODULATION_TABLE = 16,
    VYRVESKQGN_CATEGORY_TABLE = 17,
    VYRVESKQGN_CATEGORY_NAME_TABLE = 18,
    VYRVESKQGN_COMMAND_TABLE = 19,
    VYRVESKQGN_DUCKO_TABLE = 20,
    VYRVESKQGN_VERSION_STRING = 21,
    VYRVESKQGN_CUE_LIMIT_WORK_TABLE = 22,
    VYRVESKQGN_NUM_CUE_LIMIT_LIST_WORKS = 23,
    VYRVESKQGN_NUM_CUE_LIMIT_NODE_WORKS = 24,
    VYRVESKQGN_TRISK_TABLE = 25,
    VYRVESKQGN_NAME = 26,
    VYRVESKQGN_GAME_VARIABLE_TABLE = 27,
    VYRVESKQGN_GAME_VARIABLE_NAME_TABLE = 28,
    VYRVESKQGN_SNAPSHOT_BACKUP_WORK = 29,
    VYRVESKQGN_DSP_SETTING_SNAPSHOT_TABLE = 30,
    VYRVESKQGN_CATEGORIES_PER_PLAYBACK = 31,
    VYRVESKQGN_CHARACTER_ENCODING_TYPE = 32,
    VYRVESKQGN_LINKED_CUE_CATEGORY_LIMIT_FLAG = 33,
    VYRVESKQGN_SELECTOR_TABLE = 34,
    VYRVESKQGN_STRING_VALUE_TABLE = 35,
    VYRVESKQGN_TRISK_CONTROL_ID_TABLE = 36,
    VYRVESKQGN_PRE_READ_TIME = 37,
    VYRVESKQGN_BUS_NAME_TABLE = 38,
    VYRVESKQGN_BUS_NAME_ACTIVE_WORK = 39,
    VYRVESKQGN_BUS_INDEX_LIST_FOR_GRAPH_TYPE = 40,
    VYRVESKQGN_REGISTRATION_OPTION = 41,
    VYRVESKQGN_IMPULSES = 42,
    VYRVESKQGN_IMPULSES_WORK = 44,
    VYRVESKQGN_MIXER_TRISK_TABLE = 45,
    VYRVESKQGN_MIXER_TRISK_GRAPH_TABLE = 46,
    VYRVESKQGN_LINKED_CUE_SHEET_LIMIT_FLAG = 47,
    VYRVESKQGN_OUTPUT_PORT_TABLE = 48,
    VYRVESKQGN_CH_CONFIG_TABLE = 49,
    VYRVESKQGN_BEHAVIOR_AT_REGISTRATION = 50,
    VYRVESKQGN_HRTF_TABLE = 51,
    VYRVESKQGN_HRTF_QDP = 52,
    VYRVESKQGN_MIXER_OPERATION_METHOD = 53,
    VYRVESKQGN_NUM_HEADER_COLUMNS = 54,
};

inline constexpr uint16_t kVyrVeskQgnMaxHeaderColumns = 64;
inline constexpr uint32_t kVyrVeskQgnLowestVersion = 0x00046000u;
inline constexpr uint32_t kVyrVeskQgnHighestVersion = 0x01370000u;

/// The voice-limit cache inside the VoiceLimitGroupWork block: the count, the array pointer, then the
/// limits.
struct VyrVeskQgnVoiceLimits {
    int32_t count;
    int32_t reserved;
    int32_t* limits;
};

/// A cue-limit list head {first node, last node, count} and a node {value, next}.
struct VyrVeskQgnCueLimitList {
    void* first;
    void* last;
    int64_t count;
};
struct VyrVeskQgnCueLimitNode {
    uint64_t value;
    VyrVeskQgnCueLimitNode* next;
};

struct VyrVeskTblQgn {
    VyrVeskTblCsbSubTable header;
    uint32_t header_rows;
    uint8_t type;
    uint8_t target;
    const char* version_string;
    uint32_t version;
    uint32_t size;
    uint8_t* data;  ///< null while no binary is set
    const char* name;
    uint8_t character_encoding_type;
    uint16_t num_cue_limit_lists;
    uint16_t num_cue_limit_nodes;
    const void* md5_hash;
    int32_t pre_read_time;
    uint8_t categories_per_playback;
    uint8_t linked_cue_category_limit_flag;
    uint8_t linked_cue_sheet_limit_flag;
    uint8_t mixer_operation_method;
    VyrVeskTblCsbSubTable tables[VYRVESKQGN_NUM_HEADER_COLUMNS];  ///< by header position
    bool has_dsp;
    VyrVeskQgnCueLimitList* cue_limit_lists;
    VyrVeskQgnCueLimitNode* cue_limit_free_head;
    VyrVeskQgnCueLimitNode* cue_limit_free_tail;
    int32_t cue_limit_free_count;
    void* snapshot_backup_work;
    VyrVeskQgnVoiceLimits* voice_limits;
    uint16_t* bus_name_active_work;
    void* hrtf_entries;
    uint16_t bus_map[8];
    uint16_t header_row_offsets[kVyrVeskQgnMaxHeaderColumns];
    uint16_t header_constant_offsets[kVyrVeskQgnMaxHeaderColumns];
    uint8_t header_types[kVyrVeskQgnMaxHeaderColumns];
};

/// Summary of a binary.
struct VyrVeskExQgnInfo {
    const char* name;
    uint32_t size;
    uint32_t version;
    int32_t character_encoding_type;
    int32_t num_dsp_settings;
    int32_t num_categories;
    int32_t categories_per_playback;
    int32_t num_duckos;
    int32_t num_trisk_controls;
    int32_t num_global_trisks;
    int32_t num_game_variables;
    int32_t max_buses;
    int32_t num_buses;
    int32_t num_voice_limit_groups;
    int32_t num_output_ports;
};

/// Reads the binary at `data` (`size` bytes, writable, unmoved while set) into `table`: header, version
/// and target checks, nested tables under their version gates, work areas. 1 on success; on any failure
/// the table is cleared and 0 returned after a report.
int32_t vyrVeskTblQgn_Initialize(VyrVeskTblQgn* table, void* data, int32_t size);
/// Marks the table as not set (data null, row counts 0 except the tables whose accessors test the data
/// pointer, bus map 0..7).
void vyrVeskTblQgn_Clear(VyrVeskTblQgn* table);
/// A data column of the header (pointer and size); 1 only for the offered data columns with bytes.
int32_t vyrVeskTblQgn_GetDataColumn(const VyrVeskTblQgn* table, uint32_t column, const void** data, uint32_t* size);
/// 1 with the summary, 0 for a null or unset table.
int32_t vyrVeskTblQgn_GetInfo(const VyrVeskTblQgn* table, VyrVeskExQgnInfo* info);
/// The voice-limit cache, built on first use in the VoiceLimitGroupWork block; null for a null or unset
/// table, and null after "E2010030613:Invalid QGN data." when the block cannot hold it.
VyrVeskQgnVoiceLimits* vyrVeskTblQgn_GetVoiceLimitGroupLimits(VyrVeskTblQgn* table);

/// True when [begin, end) shares a byte with a data cell of the header other than `own_column`: work
/// areas that hold pointers must not, since the runtime writes into the other cells.
bool vyrVeskTblQgn_OverlapsOtherCell(const VyrVeskTblQgn* table, uint32_t own_column, uintptr_t begin, uintptr_t end);

/// Counts of a given table object (see each Part's neutral values).
int32_t vyrVeskTblQgn_GetNumDspSettings(const VyrVeskTblQgn* table);
int32_t vyrVeskTblQgn_GetNumDuckos(const VyrVeskTblQgn* table);
int32_t vyrVeskTblQgn_GetNumGameVariables(const VyrVeskTblQgn* table);
int32_t vyrVeskTblQgn_GetNumBuses(const VyrVeskTblQgn* table);
int32_t vyrVeskTblQgn_GetMaxBuses(const VyrVeskTblQgn* table);
int32_t vyrVeskTblQgn_GetNumSelectors(const VyrVeskTblQgn* table);
int32_t vyrVeskTblQgn_GetNumCategories(const VyrVeskTblQgn* table);
int32_t vyrVeskTblQgn_GetCategoriesPerPlayback(const VyrVeskTblQgn* table);
int32_t vyrVeskTblQgn_GetNumCategoryGroups(const VyrVeskTblQgn* table);
/// `DefaultDspBusSettingName` of RegistrationOption row 0, or null.
const char* vyrVeskTblQgn_GetDefaultDspBusSettingName(const VyrVeskTblQgn* table);

/// Bytes the library's own table object needs in its work (object size plus alignment).
int32_t vyrVeskQgn_GetTableWorkSize();
/// Places the library's table object at the 8-byte aligned start of `work` and registers it.
void vyrVeskQgn_AttachWork(void* work);
/// Points the registered pointer at a caller's table object (or null); refused once the library has
/// placed its own: "E2015042310:Do not call this function after library initialization." and 0.
int32_t vyrVeskQgn_SetTableObject(VyrVeskTblQgn* table);
/// Initialises the registered table object over the bytes ("E2010012602:QGN File is already set." when
/// set; "E2010012613:Failed to initialize VyrVeskTblQgn. ..." on failure, then released). 1 on success.
int32_t vyrVeskQgn_SetData(void* data, int32_t size);
/// Releases the registered binary (the table object stays registered, not set).
void vyrVeskQgn_Release();
/// Forgets the library's table object: releases the binary and clears the registered pointer.
void vyrVeskQgn_DetachWork();
/// The registered table object or null.
VyrVeskTblQgn* vyrVeskEx_GetRegisteredQgn();
/// True when the registered table object holds a binary.
bool vyrVeskQgn_IsSet();
/// The registered-table guard: reports "W2023051001:QGN file is not registered." (no table object) or
/// "W2023051002:QGN file is not registered." (not set) and gives null; else the table.
VyrVeskTblQgn* vyrVeskQgn_Guard();
/// Format version of the registered binary, 0 without one.
uint32_t vyrVeskEx_GetQgnVersion();
/// Format version of a binary in memory (0xFFFFFFFF and *ok 0 on failure, with a report).
uint32_t vyrVeskQgn_GetVersionOfData(void* data, int32_t size, int32_t* ok);
/// Writes the supported range 0x00046000..0x01370000.
void vyrVeskEx_GetSupportedQgnVersion(uint32_t* low, uint32_t* high);

// Header values of the registered binary (neutral value without one).
uint8_t vyrVeskQgn_GetType();
const void* vyrVeskQgn_GetMd5Hash();
uint8_t vyrVeskQgn_GetLinkedCueCategoryLimitFlag();
uint8_t vyrVeskQgn_GetLinkedCueSheetLimitFlag();
uint8_t vyrVeskQgn_GetMixerOperationMethod();
int32_t vyrVeskQgn_GetPreReadTime();
int32_t vyrVeskQgn_GetNumOutputPorts();
int32_t vyrVeskQgn_GetNumChConfigs();
void* vyrVeskQgn_GetSnapshotBackupWork();
VyrVeskQgnCueLimitList* vyrVeskQgn_GetCueLimitWork();
/// NumCueLimitListWorks and NumCueLimitNodeWorks; both 0 when the binary has no cue-limit work laid out.
void vyrVeskQgn_GetCueLimitWorkCounts(int32_t* lists, int32_t* nodes);
/// Takes the head node of the free cue-limit node list (next cleared), null when empty.
VyrVeskQgnCueLimitNode* vyrVeskQgn_TakeCueLimitNode();
