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
#include "runtime/cue/VyrVeskTblQgn.h"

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
        if (sink == 0x123456789) {
            std::memset(image.data(), 0, 1);
        }
        vyrVeskQgn_Release();
    }
    vyrVeskQgn_SetTableObject(nullptr);
    return 0;
}
