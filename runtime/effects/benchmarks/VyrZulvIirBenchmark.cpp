// The IIR loops on a bus-sized block (256 samples, stereo): the direct form against the look-ahead form
// whose four outputs come from independent vector multiply-adds. Run on one core:
//   taskset -c 0 runtime_effects_benchmarks
#include <benchmark/benchmark.h>

#include <cmath>

#include "runtime/effects/VyrZulvIir.h"

namespace {

constexpr int32_t kBlock = 256;

struct Rig {
    Rig() {
        vyrZulvIir_DesignPeaking(48000.0f, 1000.0f, 0.8f, 2.0f, num, den);
        vyrZulvIir_Normalize(num, den, &direct);
        vyrZulvIir_MakeBlockCoefficients(den, num, &block);
        for (int c = 0; c < 2; ++c) {
            for (int i = 0; i < kBlock; ++i) {
                samples[c][i] = std::sin(0.05f * static_cast<float>(i + 17 * c));
            }
            in[c] = samples[c];
            out[c] = results[c];
        }
    }
    float num[3];
    float den[3];
    VyrZulvBiquadCoefficients direct;
    VyrZulvIirBlockCoefficients block;
    alignas(16) float samples[2][kBlock];
    alignas(16) float results[2][kBlock];
    const float* in[2];
    float* out[2];
};

void BM_IirDirect(benchmark::State& state) {
    Rig rig;
    VyrZulvIirState states[2] = {};
    for (auto _ : state) {
        vyrZulvIir_Process(&rig.direct, states, 2, kBlock, rig.in, rig.out);
        benchmark::DoNotOptimize(rig.results);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kBlock);
}
BENCHMARK(BM_IirDirect);

void BM_IirLookAhead(benchmark::State& state) {
    Rig rig;
    alignas(16) VyrZulvIirBlockState states[2] = {};
    for (auto _ : state) {
        vyrZulvIir_ProcessBlock4(&rig.block, states, 2, kBlock, rig.in, rig.out);
        benchmark::DoNotOptimize(rig.results);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kBlock);
}
BENCHMARK(BM_IirLookAhead);

}  // namespace
