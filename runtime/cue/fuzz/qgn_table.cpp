// libFuzzer harness of the configuration table object: any byte string as a registered binary. The
// table object is initialised over a writable exact-size copy, then every count, the summary, the
// voice-limit cache, the data columns, every cell of every nested table and the cue-limit node list are
// used. The sanitizers catch any access outside the image or the work blocks carved inside it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "runtime/base/VyrErr.h"
#include "runtime/cue/VyrVeskQgn.h"
#include "runtime/config/VyrVeskExQgnBehaviour.h"
#include "runtime/cue/VyrVeskQgnLookup.h"
#include "runtime/cue/VyrVeskTblQgn.h"
#include "runtime/cue/VyrVeskTblQgnRows.h"

namespace {

uint64_t readAll(const VyrVeskTblCsbSubTable& t) {
    uint64_t sink = 0;
    const uint32_t rows = t.num_rows < 32 ? t.num_rows + 1 : 32;
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c <= t.NumColumns(); ++c) {
            sink += t.U8(r, c) + t.U16(r, c) + t.U32(r, c) + t.U64(r, c);
            if (const char* s = t.Str(r, c)) {
                sink += std::strlen(s);
            }
            uint32_t n = 0;
            if (const auto* p = static_cast<const uint8_t*>(t.Data(r, c, &n)); p != nullptr && n > 0) {
                sink += p[0] + p[n - 1];
            }
            sink += vyrUtfTable_GetIndex(&t, r, c);
        }
    }
    if (t.num_rows > 0) {
        sink += t.FindByString(0, "MasterOut") + static_cast<uint32_t>(t.FindByUint32(0, 7)) +
                static_cast<uint32_t>(t.FindByUint16(0, 7));
    }
    return sink;
}

// Every row reader over its table, and the lookups and behaviour readers over the registered binary.
uint64_t rowsAndLookups(VyrVeskTblQgn* t) {
    uint64_t sink = 0;
    for (uint32_t r = 0; r < 4; ++r) {
        VyrVeskQgnDspSettingRow setting = {};
        sink += vyrVeskQgnDspSetting_GetRow(&t->tables[VYRVESKQGN_DSP_SETTING_TABLE], r, &setting, t->version);
        VyrVeskQgnSnapshotRow snapshot = {};
        sink += vyrVeskQgnSnapshot_GetRow(&t->tables[VYRVESKQGN_DSP_SETTING_SNAPSHOT_TABLE], r, &snapshot);
        VyrVeskQgnBusRow bus = {};
        sink += vyrVeskQgnBus_GetRow(&t->tables[VYRVESKQGN_BUS_TABLE], r, &bus, t->version,
                                     &t->tables[VYRVESKQGN_BUS_NAME_TABLE]);
        VyrVeskQgnDspFxRow fx = {};
        sink += vyrVeskQgnDspFx_GetRow(&t->tables[VYRVESKQGN_DSP_FX_TABLE], r, &fx);
        VyrVeskQgnBusLinkRow link = {};
        sink += vyrVeskQgnBusLink_GetRow(&t->tables[VYRVESKQGN_BUS_LINK_TABLE], r, &link);
        VyrVeskQgnCategoryRow category = {};
        sink += vyrVeskQgnCategory_GetRow(&t->tables[VYRVESKQGN_CATEGORY_TABLE], r, &category);
        VyrVeskQgnDuckoRow ducko = {};
        sink += vyrVeskQgnDucko_GetRow(&t->tables[VYRVESKQGN_DUCKO_TABLE], r, &ducko, t->version);
        VyrVeskQgnSelectorRow selector = {};
        sink += vyrVeskQgnSelector_GetRow(&t->tables[VYRVESKQGN_SELECTOR_TABLE], r, &selector);
        vyrVeskQgnSelector_SetGlobalLabel(&t->tables[VYRVESKQGN_SELECTOR_TABLE], r, 1);
        VyrVeskQgnOutputPortRow port = {};
        sink += vyrVeskQgnOutputPort_GetRow(&t->tables[VYRVESKQGN_OUTPUT_PORT_TABLE], r, &port, t->version);
        VyrVeskQgnHrtfRow hrtf = {};
        sink += vyrVeskQgnHrtf_GetRow(&t->tables[VYRVESKQGN_HRTF_TABLE], r, &hrtf);
        VyrVeskExGameVariableInfo variable = {};
        sink += vyrVeskQgn_GetGameVariableInfo(t, static_cast<int32_t>(r), &variable);
        VyrVeskExCategoryInfo info = {};
        sink += vyrVeskQgn_GetCategoryInfo(static_cast<int32_t>(r), &info);
        const char* name = nullptr;
        int32_t id = 0;
        sink += vyrVeskQgn_GetTriskControlByIndex(t, static_cast<int32_t>(r), &name, &id);
        sink += vyrVeskQgn_GetTriskControlByIdIndex(t, static_cast<int32_t>(r), &name, &id);
    }
    VyrVeskQgnRegistrationOption option = {};
    sink += vyrVeskQgnRegistrationOption_Get(&t->tables[VYRVESKQGN_REGISTRATION_OPTION], &option);
    sink += vyrVeskQgn_GetCategoryIndexById(5) + vyrVeskQgn_GetCategoryIndexByName("Se");
    float value = 0;
    sink += vyrVeskQgn_GetGameVariableById(t, 3, &value) + vyrVeskQgn_GetGameVariableByName(t, "Speed", &value);
    vyrVeskQgn_SetGameVariableById(3, 0.5f);
    int32_t index = 0;
    sink += vyrVeskQgn_FindSelector("Area", &index) + vyrVeskEx_GetBusIndexByName("MasterOut");
    sink += static_cast<uint32_t>(vyrVeskQgn_GetTriskControlIdByName(t, "Speed"));
    sink += vyrVeskQgn_GetVoiceLimitGroupIndex("Se") + vyrVeskQgn_GetGlobalTriskIndex(t, "G");
    for (uint16_t kind = 0; kind < 20; ++kind) {
        int32_t enabled = 0;
        sink += vyrVeskQgn_FindBehaviour(kind, &enabled);
    }
    int32_t type = 0;
    sink += vyrVeskQgn_GetBinauralizerType(t, &type) + vyrVeskQgn_IsSpecialOutputUsed();
    sink += vyrVeskQgn_ApplyMixerCount() + vyrVeskQgn_IsObjectBasedOutputEnabled();
    const VyrVeskTblCsbSubTable& behaviours = t->tables[VYRVESKQGN_BEHAVIOR_AT_REGISTRATION];
    for (uint32_t r = 0; r < behaviours.num_rows && r < 8; ++r) {
        uint32_t size = 0;
        const auto* block = static_cast<const uint8_t*>(behaviours.Data(r, 1, &size));
        VyrVeskExKlqVoicePoolConfig config = {};
        vyrVeskQgn_ReadKlqPoolConfig(block, size, &config);
        sink += static_cast<uint32_t>(config.num_voices);
    }
    return sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0x7FFFFFFF) {
        return 0;
    }
    std::vector<uint8_t> image(data, data + size);
    auto table = std::make_unique<VyrVeskTblQgn>();
    vyrVeskQgn_SetTableObject(table.get());
    if (vyrVeskTblQgn_Initialize(table.get(), image.data(), static_cast<int32_t>(size)) == 1) {
        uint64_t sink = 0;
        VyrVeskExQgnInfo info = {};
        sink += vyrVeskTblQgn_GetInfo(table.get(), &info);
        if (const VyrVeskQgnVoiceLimits* limits = vyrVeskTblQgn_GetVoiceLimitGroupLimits(table.get())) {
            for (int32_t i = 0; i < limits->count; ++i) {
                sink += static_cast<uint32_t>(limits->limits[i]);
                limits->limits[i] = 1;  // the cache is written at run time
            }
        }
        sink += static_cast<uint32_t>(vyrVeskTblQgn_GetNumCategoryGroups(table.get()));
        sink += static_cast<uint32_t>(vyrVeskTblQgn_GetNumSelectors(table.get()));
        if (const char* name = vyrVeskTblQgn_GetDefaultDspBusSettingName(table.get())) {
            sink += std::strlen(name);
        }
        for (uint32_t c = 0; c < VYRVESKQGN_NUM_HEADER_COLUMNS + 2; ++c) {
            const void* p = nullptr;
            uint32_t n = 0;
            if (vyrVeskTblQgn_GetDataColumn(table.get(), c, &p, &n) == 1) {
                sink += static_cast<const uint8_t*>(p)[n - 1];
            }
        }
        for (const VyrVeskTblCsbSubTable& sub : table->tables) {
            sink += readAll(sub);
        }
        if (table->snapshot_backup_work != nullptr) {
            *static_cast<uint8_t*>(table->snapshot_backup_work) = 1;
        }
        if (table->bus_name_active_work != nullptr) {
            *table->bus_name_active_work = 1;
        }
        VyrVeskQgnCueLimitList* lists = vyrVeskQgn_GetCueLimitWork();
        int32_t num_lists = 0;
        vyrVeskQgn_GetCueLimitWorkCounts(&num_lists, nullptr);
        for (int32_t i = 0; i < 2 * num_lists; ++i) {
            lists[i].count = 1;
        }
        while (VyrVeskQgnCueLimitNode* node = vyrVeskQgn_TakeCueLimitNode()) {
            node->value = sink;
        }
        sink += vyrVeskQgn_GetBusIndexOfGraphType(9) + vyrVeskQgn_GetBusIndexOfParameter(300);
        sink += rowsAndLookups(table.get());
        if (sink == 0x123456789) {
            std::memset(image.data(), 0, 1);
        }
        vyrVeskQgn_Release();
    }
    vyrVeskQgn_SetTableObject(nullptr);
    return 0;
}
