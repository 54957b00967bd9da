// The per-voice parameter work of a server pass: linking a playback's merge chain (parent playback,
// playback, its player, the global default record) and folding it into the voice's record, then reading
// the final values the voice consumes. Nothing here allocates: records and blocks come from work areas.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/config/VyrVeskCueParameterPool.h"
#include "runtime/config/VyrVeskExParameter.h"
#include "runtime/config/VyrVeskExParameterChain.h"
#include "runtime/config/VyrVeskExParameterLists.h"

namespace {

struct Records {
    std::vector<uint8_t> library;
    std::vector<std::unique_ptr<uint8_t[]>> memory;

    Records() {
        library.assign(static_cast<size_t>(vyrVeskExParameter_CalculateWorkSizeForLibrary(4096)), 0);
        vyrVeskExParameter_InitializeLibrary(4096, library.data(), static_cast<int32_t>(library.size()));
    }
    ~Records() { vyrVeskExParameter_FinalizeLibrary(); }
    VyrVeskExParameter* Make(int32_t kind) {
        const VyrVeskExParameterSettings settings = {8, 4, 8, kind};
        const int32_t size = vyrVeskExParameter_CalculateBlockSize(8, 4, 8);
        memory.push_back(std::make_unique<uint8_t[]>(static_cast<size_t>(size)));
        return vyrVeskExParameter_Create(&settings, memory.back().get(), size);
    }
};

void BM_ChainBuildAndFold(benchmark::State& state) {
    Records records;
    VyrVeskExParameter* parent = records.Make(VYRVESKEX_PARAMETER_KIND_PLAYBACK);
    VyrVeskExParameter* playback = records.Make(VYRVESKEX_PARAMETER_KIND_PLAYBACK);
    VyrVeskExParameter* player = records.Make(VYRVESKEX_PARAMETER_KIND_CUE_POOL);
    VyrVeskExParameter* voice = records.Make(VYRVESKEX_PARAMETER_KIND_SOUND_VOICE);
    VyrVeskExParameter* global = vyrVeskExParameter_AcquireGlobalRecord();
    vyrVeskExParameter_SetParent(playback, parent);
    vyrVeskExParameter_SetOwner(playback, player);
    playback->wants_global = 1;
    for (VyrVeskExParameter* r : {parent, playback, player}) {
        vyrVeskExParameter_SetFloat(r, 0, 0.8f);
        vyrVeskExParameter_SetFloat(r, 3, 100.0f);
        vyrVeskExParameter_SetFloat(r, 5, 30.0f);
        vyrVeskExParameter_SetFloat(r, 318, 10.0f);
        vyrVeskExParameter_SetBusSendLevel(r, 1, 0.5f, 0xFFFF);
    }
    vyrVeskExParameter_SetFloat(global, 357, 1.0f);
    float sink = 0.0f;
    for (auto _ : state) {
        VyrVeskExChainResult result = {};
        vyrVeskExParameter_BuildChain(playback, &result);
        vyrVeskExParameter_Reset(voice);
        vyrVeskExParameter_ApplyChainResult(voice, &result);
        vyrVeskExParameter_MergeChain(voice);
        sink += vyrVeskExParameter_GetFinalVolume(voice, nullptr) + vyrVeskExParameter_GetPitchRatio(voice, nullptr);
    }
    benchmark::DoNotOptimize(sink);
    vyrVeskExParameter_ReleaseGlobalRecord();
}
BENCHMARK(BM_ChainBuildAndFold);

void BM_SetAndReadValue(benchmark::State& state) {
    Records records;
    VyrVeskExParameter* r = records.Make(VYRVESKEX_PARAMETER_KIND_PLAYBACK);
    float value = 0.0f;
    for (auto _ : state) {
        value += 0.001f;
        vyrVeskExParameter_SetFloat(r, 0, value);
        vyrVeskExParameter_AddValue(r, 3, 1.0f);
        benchmark::DoNotOptimize(vyrVeskExParameter_ReadFloat(r, 0, nullptr));
    }
}
BENCHMARK(BM_SetAndReadValue);

}  // namespace
