// Tempo analysis of 30 seconds of 120 BPM clicks with the authoring tool's configuration, per rate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "audio_support/morvint/Morvint.h"

namespace {

void BM_AnalyzeTempo(benchmark::State& state) {
    const int32_t rate = static_cast<int32_t>(state.range(0));
    const int32_t frames = rate * 30;
    const int32_t period = rate / 2;
    std::vector<int16_t> pcm(frames, 0);
    for (int32_t i = 0; i < frames; ++i) {
        if (i % period < rate / 100) {
            pcm[i] = static_cast<int16_t>(23000 * std::sin(2.0 * 3.141592653589793 * 1000.0 * i / rate));
        }
    }
    std::vector<double> envelope(MORVINT_GetEnvelopeBytes(frames) / sizeof(double) + 1);
    auto* e = reinterpret_cast<MorvintEnvelope*>(envelope.data());
    const MorvintTempoConfig tool{6, 3, 4, 2};
    MorvintTempoResult result{};
    for (auto _ : state) {
        MORVINT_InitEnvelope(e, rate, frames);
        MORVINT_AnalyzeTempo(rate, 1, frames, 0, pcm.data(), &tool, e, &result);
        benchmark::DoNotOptimize(result.candidates[0].bpm);
    }
}

}  // namespace

BENCHMARK(BM_AnalyzeTempo)->Arg(44100)->Arg(48000)->Arg(96000)->Unit(benchmark::kMillisecond);
