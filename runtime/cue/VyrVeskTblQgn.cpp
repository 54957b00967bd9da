#include "runtime/cue/VyrVeskTblQgn.h"

#include <cstring>
#include <new>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrUtfLayout.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/core/VyrVeskExConfig.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/cue/VyrVeskExCueMessages.h"
#include "runtime/cue/VyrVeskQgnLookup.h"

namespace {

VyrVeskTblQgn* g_registered = nullptr;
bool g_library_placed = false;

struct Nested {
    uint32_t column;
    uint32_t gate;  // lowest version that has the table
    uint16_t max_columns;
};

// The nested tables besides the DSP ones, in column order, with their version gates.
constexpr Nested kNested[] = {
    {VYRVESKQGN_TRISK_CONTROL_NAME_TABLE, 0, 2},
    {VYRVESKQGN_GLOBAL_TRISK_TABLE, 0, 13},
    {VYRVESKQGN_GRAPH_TABLE, 0, 7},
    {VYRVESKQGN_GLOBAL_TRISK_NAME_TABLE, 0, 2},
    {VYRVESKQGN_AUTO_MODULATION_TABLE, 0, 4},
    {VYRVESKQGN_CATEGORY_TABLE, 0, 7},
    {VYRVESKQGN_CATEGORY_NAME_TABLE, 0, 2},
    {VYRVESKQGN_COMMAND_TABLE, 0x00060000, 1},
    {VYRVESKQGN_DUCKO_TABLE, 0x00060000, 15},
    {VYRVESKQGN_TRISK_TABLE, 0x00800000, 13},
    {VYRVESKQGN_GAME_VARIABLE_TABLE, 0x00840000, 2},
    {VYRVESKQGN_GAME_VARIABLE_NAME_TABLE, 0x00840000, 2},
    {VYRVESKQGN_DSP_SETTING_SNAPSHOT_TABLE, 0x00850000, 5},
    {VYRVESKQGN_SELECTOR_TABLE, 0x01050000, 4},
    {VYRVESKQGN_STRING_VALUE_TABLE, 0x01050000, 1},
    {VYRVESKQGN_TRISK_CONTROL_ID_TABLE, 0x01060000, 2},
    {VYRVESKQGN_BUS_NAME_TABLE, 0x01090001, 2},
    {VYRVESKQGN_BUS_INDEX_LIST_FOR_GRAPH_TYPE, 0x01110000, 1},
    {VYRVESKQGN_REGISTRATION_OPTION, 0x01150000, 16},
    {VYRVESKQGN_IMPULSES, 0x01240000, 6},
    {VYRVESKQGN_IMPULSES_WORK, 0x01240000, 1},
    {VYRVESKQGN_MIXER_TRISK_TABLE, 0x01250000, 6},
    {VYRVESKQGN_MIXER_TRISK_GRAPH_TABLE, 0x01250000, 8},
    {VYRVESKQGN_OUTPUT_PORT_TABLE, 0x01280000, 4},
    {VYRVESKQGN_CH_CONFIG_TABLE, 0x01290000, 2},
    {VYRVESKQGN_BEHAVIOR_AT_REGISTRATION, 0x01310000, 3},
    {VYRVESKQGN_HRTF_TABLE, 0, 6},
    {VYRVESKQGN_HRTF_QDP, 0, 2},
};

constexpr Nested kDspTables[] = {
    {VYRVESKQGN_DSP_SETTING_TABLE, 0, 11},
    {VYRVESKQGN_BUS_TABLE, 0, 16},
    {VYRVESKQGN_DSP_FX_TABLE, 0, 10},
    {VYRVESKQGN_BUS_LINK_TABLE, 0, 5},
};

// Data columns the table offers by index.
bool isOfferedDataColumn(uint32_t c) {
    return (c >= 6 && c <= 20) || c == 22 || c == 25 || (c >= 27 && c <= 30) || (c >= 34 && c <= 36) ||
           (c >= 38 && c <= 42) || (c >= 44 && c <= 46) || (c >= 48 && c <= 52);
}

void resetBusMap(VyrVeskTblQgn* t) {
    for (uint16_t i = 0; i < 8; ++i) {
        t->bus_map[i] = i;
    }
}

const void* headerData(const VyrVeskTblQgn* t, uint32_t column, uint32_t* size) {
    return t->header.Data(0, column, size);
}

bool openNested(VyrVeskTblQgn* t, const Nested& n) {
    if (!t->header.HasColumn(n.column) || t->version < n.gate) {
        return true;  // absent or older than the table: empty
    }
    uint32_t size = 0;
    const void* data = headerData(t, n.column, &size);
    return t->tables[n.column].Open(data, size, n.max_columns);
}

int32_t fail(VyrVeskTblQgn* t) {
    vyrVeskTblQgn_Clear(t);
    return 0;
}

// True when [begin, end) shares a byte with a data cell of the header other than `own_column`. The
// work areas that hold pointers must not: the runtime writes into the other cells (work columns of the
// nested tables, other work blocks), and a binary whose blocks alias would have those writes land on
// the pointers.
}  // namespace

bool vyrVeskTblQgn_OverlapsOtherCell(const VyrVeskTblQgn* t, uint32_t own_column, uintptr_t begin, uintptr_t end) {
    return t->header.CellsOverlap(own_column, begin, end);
}

namespace {

bool overlapsOtherCell(const VyrVeskTblQgn* t, uint32_t own_column, uintptr_t begin, uintptr_t end) {
    return vyrVeskTblQgn_OverlapsOtherCell(t, own_column, begin, end);
}

// Lays the cue-limit lists and nodes out in their work block, all nodes on the free list.
bool layOutCueLimits(VyrVeskTblQgn* t) {
    if (!t->header.HasColumn(VYRVESKQGN_CUE_LIMIT_WORK_TABLE) || t->version < 0x00070000) {
        return true;
    }
    uint32_t size = 0;
    auto* block = static_cast<uint8_t*>(const_cast<void*>(headerData(t, VYRVESKQGN_CUE_LIMIT_WORK_TABLE, &size)));
    if (block == nullptr) {
        size = 0;
    }
    const uint32_t nodes = t->num_cue_limit_nodes;
    const uint32_t lists = t->num_cue_limit_lists;
    if ((nodes == 0 && size != 0) || (size == 0 && nodes != 0)) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_CUE_LIMIT_INCONSISTENT);
        return false;
    }
    if (size == 0) {
        return true;
    }
    const uintptr_t start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    const uint64_t needed = (aligned - start) + uint64_t{2} * lists * sizeof(VyrVeskQgnCueLimitList) +
                            uint64_t{nodes} * sizeof(VyrVeskQgnCueLimitNode);
    if (needed > size) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_CUE_LIMIT_TOO_SMALL);
        return false;
    }
    if (overlapsOtherCell(t, VYRVESKQGN_CUE_LIMIT_WORK_TABLE, aligned, start + static_cast<uintptr_t>(needed))) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_CUE_LIMIT_INCONSISTENT);
        return false;
    }
    auto* list_array = reinterpret_cast<VyrVeskQgnCueLimitList*>(aligned);
    for (uint32_t i = 0; i < 2 * lists; ++i) {
        new (&list_array[i]) VyrVeskQgnCueLimitList{nullptr, nullptr, 0};
    }
    auto* node_array = reinterpret_cast<VyrVeskQgnCueLimitNode*>(list_array + 2 * lists);
    t->cue_limit_lists = list_array;
    t->cue_limit_free_head = nullptr;
    t->cue_limit_free_tail = nullptr;
    t->cue_limit_free_count = 0;
    for (uint32_t i = 0; i < nodes; ++i) {
        VyrVeskQgnCueLimitNode* node = new (&node_array[i]) VyrVeskQgnCueLimitNode{0, t->cue_limit_free_head};
        if (t->cue_limit_free_head == nullptr) {
            t->cue_limit_free_tail = node;
        }
        t->cue_limit_free_head = node;
        ++t->cue_limit_free_count;
    }
    return true;
}

// A pointer into a raw work block rounded up to `alignment`, null when the block cannot hold one byte
// past it.
void* alignedWork(const VyrVeskTblQgn* t, uint32_t column, uint32_t gate, uint32_t alignment) {
    if (!t->header.HasColumn(column) || t->version < gate) {
        return nullptr;
    }
    uint32_t size = 0;
    const void* block = headerData(t, column, &size);
    if (block == nullptr || size == 0) {
        return nullptr;
    }
    const uintptr_t start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, alignment));
    if (aligned - start >= size) {
        return nullptr;
    }
    return reinterpret_cast<void*>(aligned);
}

}  // namespace

void vyrVeskTblQgn_Clear(VyrVeskTblQgn* table) {
    if (table == nullptr) {
        return;
    }
    table->has_dsp = false;
    table->voice_limits = nullptr;
    table->data = nullptr;
    table->size = 0;
    for (VyrVeskTblCsbSubTable& sub : table->tables) {
        sub.Close();
    }
    table->cue_limit_lists = nullptr;
    table->cue_limit_free_head = nullptr;
    table->cue_limit_free_tail = nullptr;
    table->cue_limit_free_count = 0;
    table->snapshot_backup_work = nullptr;
    table->bus_name_active_work = nullptr;
    table->hrtf_entries = nullptr;
    resetBusMap(table);
}

int32_t vyrVeskTblQgn_Initialize(VyrVeskTblQgn* table, void* data, int32_t size) {
    if (table == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QGN_NULL_DATA, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    std::memset(static_cast<void*>(table), 0, sizeof(*table));
    resetBusMap(table);
    if (data == nullptr || size <= 0) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QGN_NULL_DATA, VYRERR_INVALID_PARAMETER);
        return fail(table);
    }
    VyrVeskTblQgn* t = table;
    if (!t->header.OpenWith(data, static_cast<uint32_t>(size), kVyrVeskQgnMaxHeaderColumns, t->header_row_offsets,
                            t->header_constant_offsets, t->header_types) ||
        t->header.num_rows == 0) {
        if (t->header.open) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_INVALID_DATA);  // a header without its row
        }
        return fail(t);
    }
    const VyrVeskTblCsbSubTable& h = t->header;
    t->header_rows = h.num_rows;
    t->version = h.U32(0, VYRVESKQGN_VERSION);
    t->type = h.U8(0, VYRVESKQGN_TYPE);
    t->target = h.U8(0, VYRVESKQGN_TARGET);
    uint32_t md5_size = 0;
    t->md5_hash = h.Data(0, VYRVESKQGN_MD5_HASH, &md5_size);
    if (md5_size == 0) {
        t->md5_hash = nullptr;
    }
    t->version_string = h.Str(0, VYRVESKQGN_VERSION_STRING);
    t->num_cue_limit_lists = h.U16(0, VYRVESKQGN_NUM_CUE_LIMIT_LIST_WORKS);
    t->num_cue_limit_nodes = h.U16(0, VYRVESKQGN_NUM_CUE_LIMIT_NODE_WORKS);
    const uint32_t v = t->version;
    const char* name = v >= 0x00830000 ? h.Str(0, VYRVESKQGN_NAME) : nullptr;
    t->name = name != nullptr ? name : "";
    t->categories_per_playback = v >= 0x00870000 ? h.U8(0, VYRVESKQGN_CATEGORIES_PER_PLAYBACK, 4) : 4;
    t->character_encoding_type = v >= 0x01020100 ? h.U8(0, VYRVESKQGN_CHARACTER_ENCODING_TYPE, 1) : 1;
    t->linked_cue_category_limit_flag = v >= 0x01030000 ? h.U8(0, VYRVESKQGN_LINKED_CUE_CATEGORY_LIMIT_FLAG) : 0;
    t->pre_read_time =
        v >= 0x01090000 ? static_cast<int32_t>(h.U32(0, VYRVESKQGN_PRE_READ_TIME, 0xFFFFFFFFu)) : -1;
    t->linked_cue_sheet_limit_flag = v >= 0x01260000 ? h.U8(0, VYRVESKQGN_LINKED_CUE_SHEET_LIMIT_FLAG, 1) : 1;
    t->mixer_operation_method = v >= 0x01350000 ? h.U8(0, VYRVESKQGN_MIXER_OPERATION_METHOD) : 0;

    if (v < kVyrVeskQgnLowestVersion) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_OLDER);
        return fail(t);
    }
    if (vyrVeskEx_IsInitialized() != 0 &&
        t->categories_per_playback > vyrVeskEx_GetConfig()->categories_per_playback) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QGN_CATEGORIES_PER_PLAYBACK, t->categories_per_playback);
        return fail(t);
    }
    if (!openNested(t, {VYRVESKQGN_VOICE_LIMIT_GROUP_TABLE, 0, 2}) ||
        !openNested(t, {VYRVESKQGN_VOICE_LIMIT_GROUP_WORK, 0, 1})) {
        return fail(t);
    }
    t->voice_limits = nullptr;
    if (t->target == 6) {
        t->has_dsp = true;
        for (const Nested& n : kDspTables) {
            if (!openNested(t, n)) {
                return fail(t);
            }
        }
    } else if (t->target == 0) {
        vyrErr_Notify1(VYRERR_LEVEL_WARNING, VYRMSG_QGN_TARGET_MISMATCH, t->target);
    } else {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_32BIT);
        return fail(t);
    }
    for (const Nested& n : kNested) {
        if (!openNested(t, n)) {
            return fail(t);
        }
    }
    if (!layOutCueLimits(t)) {
        return fail(t);
    }
    t->snapshot_backup_work = alignedWork(t, VYRVESKQGN_SNAPSHOT_BACKUP_WORK, 0x00850000, 8);
    t->bus_name_active_work =
        static_cast<uint16_t*>(alignedWork(t, VYRVESKQGN_BUS_NAME_ACTIVE_WORK, 0x01110000, 2));
    const VyrVeskTblCsbSubTable& map = t->tables[VYRVESKQGN_BUS_INDEX_LIST_FOR_GRAPH_TYPE];
    for (uint32_t i = 0; i < map.num_rows && i < 8; ++i) {
        t->bus_map[i] = map.U16(i, 0);
    }
    const VyrVeskTblCsbSubTable& behaviours = t->tables[VYRVESKQGN_BEHAVIOR_AT_REGISTRATION];
    for (uint32_t i = 0; behaviours.IsPerRowColumn(2) && i < behaviours.num_rows; ++i) {
        behaviours.WriteU64(i, 2, 0);
    }
    t->size = static_cast<uint32_t>(size);
    t->data = static_cast<uint8_t*>(data);
    return 1;
}

int32_t vyrVeskTblQgn_GetDataColumn(const VyrVeskTblQgn* table, uint32_t column, const void** data, uint32_t* size) {
    if (data != nullptr) {
        *data = nullptr;
    }
    if (size != nullptr) {
        *size = 0;
    }
    if (table == nullptr || table->data == nullptr || !isOfferedDataColumn(column) || !table->header.HasColumn(column)) {
        return 0;
    }
    uint32_t n = 0;
    const void* p = headerData(table, column, &n);
    if (p == nullptr || n == 0) {
        return 0;
    }
    if (data != nullptr) {
        *data = p;
    }
    if (size != nullptr) {
        *size = n;
    }
    return 1;
}

VyrVeskQgnVoiceLimits* vyrVeskTblQgn_GetVoiceLimitGroupLimits(VyrVeskTblQgn* table) {
    if (table == nullptr || table->data == nullptr) {
        return nullptr;
    }
    if (table->voice_limits != nullptr) {
        return table->voice_limits;
    }
    const VyrVeskTblCsbSubTable& groups = table->tables[VYRVESKQGN_VOICE_LIMIT_GROUP_TABLE];
    uint32_t size = 0;
    auto* block = static_cast<uint8_t*>(
        const_cast<void*>(table->tables[VYRVESKQGN_VOICE_LIMIT_GROUP_WORK].Data(0, 0, &size)));
    if (block == nullptr || size == 0) {
        if (groups.num_rows != 0) {
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_INVALID_DATA);
        }
        return nullptr;
    }
    const uintptr_t start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    const uint64_t needed = (aligned - start) + sizeof(VyrVeskQgnVoiceLimits) + uint64_t{4} * groups.num_rows;
    if (needed > size ||
        overlapsOtherCell(table, VYRVESKQGN_VOICE_LIMIT_GROUP_WORK, aligned, start + static_cast<uintptr_t>(needed))) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_INVALID_DATA);
        return nullptr;
    }
    auto* cache = reinterpret_cast<VyrVeskQgnVoiceLimits*>(aligned);
    cache->count = static_cast<int32_t>(groups.num_rows);
    cache->reserved = 0;
    cache->limits = reinterpret_cast<int32_t*>(cache + 1);
    for (uint32_t i = 0; i < groups.num_rows; ++i) {
        cache->limits[i] = groups.U8(i, 1);
    }
    table->voice_limits = cache;
    return cache;
}

// ---- counts ---------------------------------------------------------------------------------------------

namespace {

// The guard for accessors that take a table: the registered one's texts when it is the registered one.
bool tableSet(const VyrVeskTblQgn* table) {
    if (table == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_QGN_NO_TABLE);
        return false;
    }
    if (table->data == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_QGN_NOT_SET);
        return false;
    }
    return true;
}

}  // namespace

int32_t vyrVeskTblQgn_GetNumDspSettings(const VyrVeskTblQgn* table) {
    if (!tableSet(table)) {
        return -1;
    }
    return table->has_dsp ? static_cast<int32_t>(table->tables[VYRVESKQGN_DSP_SETTING_TABLE].num_rows) : 0;
}

int32_t vyrVeskTblQgn_GetNumDuckos(const VyrVeskTblQgn* table) {
    if (!tableSet(table)) {
        return 0xFFFF;
    }
    return static_cast<int32_t>(table->tables[VYRVESKQGN_DUCKO_TABLE].num_rows);
}

int32_t vyrVeskTblQgn_GetNumGameVariables(const VyrVeskTblQgn* table) {
    if (!tableSet(table)) {
        return -1;
    }
    return static_cast<int32_t>(table->tables[VYRVESKQGN_GAME_VARIABLE_TABLE].num_rows);
}

int32_t vyrVeskTblQgn_GetNumBuses(const VyrVeskTblQgn* table) {
    if (!tableSet(table)) {
        return -1;
    }
    if (!table->has_dsp) {
        return 0;
    }
    if (table->version < 0x01090001) {
        return 8;
    }
    const VyrVeskTblCsbSubTable& names = table->tables[VYRVESKQGN_BUS_NAME_TABLE];
    int32_t count = static_cast<int32_t>(names.num_rows);
    const char* first = names.Str(0, 0);
    if (count > 0 && first != nullptr && first[0] == '\0') {
        --count;
    }
    return count;
}

int32_t vyrVeskTblQgn_GetMaxBuses(const VyrVeskTblQgn* table) {
    if (table == nullptr || table->data == nullptr || !table->has_dsp) {
        return 0;
    }
    if (table->version < 0x01090001) {
        return 8;
    }
    const VyrVeskTblCsbSubTable& settings = table->tables[VYRVESKQGN_DSP_SETTING_TABLE];
    int32_t most = 1;
    for (uint32_t i = 0; i < settings.num_rows; ++i) {
        const int32_t n = settings.U8(i, 2);
        most = n > most ? n : most;
    }
    return most;
}

int32_t vyrVeskTblQgn_GetNumSelectors(const VyrVeskTblQgn* table) {
    if (table == nullptr) {
        return 0xFFFF;
    }
    return static_cast<int32_t>(table->tables[VYRVESKQGN_SELECTOR_TABLE].num_rows);
}

int32_t vyrVeskTblQgn_GetNumCategories(const VyrVeskTblQgn* table) {
    return table != nullptr ? static_cast<int32_t>(table->tables[VYRVESKQGN_CATEGORY_TABLE].num_rows) : 0;
}

int32_t vyrVeskTblQgn_GetCategoriesPerPlayback(const VyrVeskTblQgn* table) {
    return table != nullptr ? table->categories_per_playback : 0;
}

int32_t vyrVeskTblQgn_GetNumCategoryGroups(const VyrVeskTblQgn* table) {
    if (table == nullptr) {
        return 0;
    }
    const VyrVeskTblCsbSubTable& categories = table->tables[VYRVESKQGN_CATEGORY_TABLE];
    int32_t groups = 0;
    for (uint32_t i = 0; i < categories.num_rows; ++i) {
        const int32_t g = categories.U16(i, 1) + 1;
        groups = g > groups ? g : groups;
    }
    return groups;
}

const char* vyrVeskTblQgn_GetDefaultDspBusSettingName(const VyrVeskTblQgn* table) {
    if (!tableSet(table)) {
        return nullptr;
    }
    const VyrVeskTblCsbSubTable& options = table->tables[VYRVESKQGN_REGISTRATION_OPTION];
    return options.NumColumns() > 14 ? options.Str(0, 14) : nullptr;
}

int32_t vyrVeskTblQgn_GetInfo(const VyrVeskTblQgn* table, VyrVeskExQgnInfo* info) {
    if (table == nullptr || table->data == nullptr || info == nullptr) {
        return 0;
    }
    VyrVeskTblQgn* t = const_cast<VyrVeskTblQgn*>(table);  // the voice-limit cache is built on first use
    info->name = t->name;
    info->size = t->size;
    info->version = t->version;
    info->character_encoding_type = t->character_encoding_type;
    info->num_dsp_settings = t->has_dsp ? static_cast<int32_t>(t->tables[VYRVESKQGN_DSP_SETTING_TABLE].num_rows) : 0;
    info->num_categories = vyrVeskTblQgn_GetNumCategories(t);
    info->categories_per_playback = t->categories_per_playback;
    info->num_duckos = static_cast<int32_t>(t->tables[VYRVESKQGN_DUCKO_TABLE].num_rows);
    info->num_trisk_controls = static_cast<int32_t>(t->tables[VYRVESKQGN_TRISK_CONTROL_NAME_TABLE].num_rows);
    info->num_global_trisks = static_cast<int32_t>(t->tables[VYRVESKQGN_GLOBAL_TRISK_TABLE].num_rows);
    info->num_game_variables = static_cast<int32_t>(t->tables[VYRVESKQGN_GAME_VARIABLE_TABLE].num_rows);
    info->max_buses = vyrVeskTblQgn_GetMaxBuses(t);
    info->num_buses = vyrVeskTblQgn_GetNumBuses(t);
    const VyrVeskQgnVoiceLimits* limits = vyrVeskTblQgn_GetVoiceLimitGroupLimits(t);
    info->num_voice_limit_groups = limits != nullptr ? limits->count : 0;
    info->num_output_ports = static_cast<int32_t>(t->tables[VYRVESKQGN_OUTPUT_PORT_TABLE].num_rows);
    return 1;
}

// ---- the registered table object -------------------------------------------------------------------------

int32_t vyrVeskQgn_GetTableWorkSize() {
    return static_cast<int32_t>(sizeof(VyrVeskTblQgn) + 8);
}

void vyrVeskQgn_AttachWork(void* work) {
    if (work == nullptr) {
        return;
    }
    auto* table = reinterpret_cast<VyrVeskTblQgn*>(vyrWork_AlignUp(reinterpret_cast<uintptr_t>(work), 8));
    std::memset(static_cast<void*>(table), 0, sizeof(*table));
    resetBusMap(table);
    g_registered = table;
    g_library_placed = true;
}

int32_t vyrVeskQgn_SetTableObject(VyrVeskTblQgn* table) {
    if (g_library_placed) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_AFTER_INIT);
        return 0;
    }
    g_registered = table;
    return 1;
}

int32_t vyrVeskQgn_SetData(void* data, int32_t size) {
    if (g_registered == nullptr) {
        return 0;
    }
    if (g_registered->data != nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_ALREADY_SET);
        return 0;
    }
    if (vyrVeskTblQgn_Initialize(g_registered, data, size) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_INIT_FAILED);
        vyrVeskQgn_Release();
        return 0;
    }
    vyrVeskQgn_AnnounceNames();
    return 1;
}

void vyrVeskQgn_Release() {
    if (g_registered == nullptr) {
        return;
    }
    vyrVeskTblQgn_Clear(g_registered);
}

void vyrVeskQgn_DetachWork() {
    g_library_placed = false;
    vyrVeskQgn_Release();
    g_registered = nullptr;
}

VyrVeskTblQgn* vyrVeskEx_GetRegisteredQgn() {
    return g_registered;
}

bool vyrVeskQgn_IsSet() {
    return g_registered != nullptr && g_registered->data != nullptr;
}

VyrVeskTblQgn* vyrVeskQgn_Guard() {
    return tableSet(g_registered) ? g_registered : nullptr;
}

uint32_t vyrVeskEx_GetQgnVersion() {
    return vyrVeskQgn_IsSet() ? g_registered->version : 0;
}

uint32_t vyrVeskQgn_GetVersionOfData(void* data, int32_t size, int32_t* ok) {
    if (data == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QGN_VERSION_NULL_DATA, VYRERR_INVALID_PARAMETER);
        if (ok != nullptr) {
            *ok = 0;
        }
        return 0xFFFFFFFFu;
    }
    if (ok == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_QGN_VERSION_NULL_OK, VYRERR_INVALID_PARAMETER);
        return 0xFFFFFFFFu;
    }
    VyrVeskTblQgn probe_table;
    VyrVeskTblQgn* probe = &probe_table;
    if (vyrVeskTblQgn_Initialize(probe, data, size) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QGN_VERSION_INIT_FAILED);
        *ok = 0;
        return 0xFFFFFFFFu;
    }
    const uint32_t version = probe->version;
    *ok = 1;
    return version;
}

void vyrVeskEx_GetSupportedQgnVersion(uint32_t* low, uint32_t* high) {
    if (low != nullptr) {
        *low = kVyrVeskQgnLowestVersion;
    }
    if (high != nullptr) {
        *high = kVyrVeskQgnHighestVersion;
    }
}

// ---- header values of the registered binary ---------------------------------------------------------------

uint8_t vyrVeskQgn_GetType() {
    return g_registered != nullptr ? g_registered->type : 0;
}

const void* vyrVeskQgn_GetMd5Hash() {
    return vyrVeskQgn_IsSet() ? g_registered->md5_hash : nullptr;
}

uint8_t vyrVeskQgn_GetLinkedCueCategoryLimitFlag() {
    return vyrVeskQgn_IsSet() ? g_registered->linked_cue_category_limit_flag : 0;
}

uint8_t vyrVeskQgn_GetLinkedCueSheetLimitFlag() {
    return vyrVeskQgn_IsSet() ? g_registered->linked_cue_sheet_limit_flag : 0;
}

uint8_t vyrVeskQgn_GetMixerOperationMethod() {
    return vyrVeskQgn_IsSet() ? g_registered->mixer_operation_method : 0;
}

int32_t vyrVeskQgn_GetPreReadTime() {
    return vyrVeskQgn_IsSet() ? g_registered->pre_read_time : -1;
}

int32_t vyrVeskQgn_GetNumOutputPorts() {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    return t != nullptr ? static_cast<int32_t>(t->tables[VYRVESKQGN_OUTPUT_PORT_TABLE].num_rows) : -1;
}

int32_t vyrVeskQgn_GetNumChConfigs() {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    return t != nullptr ? static_cast<int32_t>(t->tables[VYRVESKQGN_CH_CONFIG_TABLE].num_rows) : -1;
}

void* vyrVeskQgn_GetSnapshotBackupWork() {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    return t != nullptr ? t->snapshot_backup_work : nullptr;
}

VyrVeskQgnCueLimitList* vyrVeskQgn_GetCueLimitWork() {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    return t != nullptr ? t->cue_limit_lists : nullptr;
}

void vyrVeskQgn_GetCueLimitWorkCounts(int32_t* lists, int32_t* nodes) {
    const VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    // Without laid-out work there are no lists or nodes, whatever the header's counts say.
    const bool laid_out = t != nullptr && t->cue_limit_lists != nullptr;
    if (lists != nullptr) {
        *lists = laid_out ? t->num_cue_limit_lists : 0;
    }
    if (nodes != nullptr) {
        *nodes = laid_out ? t->num_cue_limit_nodes : 0;
    }
}

VyrVeskQgnCueLimitNode* vyrVeskQgn_TakeCueLimitNode() {
    VyrVeskTblQgn* t = vyrVeskQgn_Guard();
    if (t == nullptr || t->cue_limit_free_head == nullptr) {
        return nullptr;
    }
    VyrVeskQgnCueLimitNode* node = t->cue_limit_free_head;
    t->cue_limit_free_head = node->next;
    if (t->cue_limit_free_head == nullptr) {
        t->cue_limit_free_tail = nullptr;
    }
    --t->cue_limit_free_count;
    node->next = nullptr;
    return node;
}
