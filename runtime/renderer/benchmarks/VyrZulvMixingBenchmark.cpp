// Per-voice cost of the mixing kernels on the render path: every voice of a rack mixes a 256-sample
// chunk of each of its channels into each bus channel through a ramped route (the worst common case: a
// stereo voice whose gains change, four routes into a stereo bus). The "bare" benchmark sums the same
// sources with a plain loop, as the floor the kernels are measured against. Run on one core:
//   taskset -c 0 runtime_renderer_benchmarks
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "runtime/renderer/VyrZulvMixing.h"

namespace {

constexpr int32_t kChunk = 256;

struct Voices {
    explicit Voices(int32_t n) : count(n), samples(static_cast<size_t>(n) * 2 * kChunk + 16) {
        float* base = aligned(samples.data());
        for (int32_t v = 0; v < n; ++v) {
            for (int32_t c = 0; c < 2; ++c) {
                float* buffer = base + (static_cast<size_t>(v) * 2 + static_cast<size_t>(c)) * kChunk;
                for (int32_t i = 0; i < kChunk; ++i) {
                    buffer[i] = static_cast<float>((v * 31 + c * 7 + i) % 97) / 97.0f - 0.5f;
                }
                channels.push_back(buffer);
            }
        }
    }
    static float* aligned(float* p) {
        return reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(p) + 15) & ~uintptr_t{15});
    }
    int32_t count;
    std::vector<float> samples;
    std::vector<float*> channels;
};

void BM_MixVoicesRamped(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    Voices voices(n);
    std::vector<float> bus_storage(2 * kChunk + 16);
    float* bus_l = Voices::aligned(bus_storage.data());
    float* bus_r = bus_l + kChunk;
    float gain = 0.1f;
    for (auto _ : state) {
        for (int32_t v = 0; v < n; ++v) {
            const float* l = voices.channels[2 * static_cast<size_t>(v)];
            const float* r = voices.channels[2 * static_cast<size_t>(v) + 1];
            vyrZulvMixing_AddRampedAligned(bus_l, l, kChunk, gain, gain + 0.001f);
            vyrZulvMixing_AddRampedAligned(bus_r, l, kChunk, gain, gain - 0.001f);
            vyrZulvMixing_AddRampedAligned(bus_l, r, kChunk, gain, gain - 0.001f);
            vyrZulvMixing_AddRampedAligned(bus_r, r, kChunk, gain, gain + 0.001f);
        }
        gain = gain > 0.9f ? 0.1f : gain + 0.001f;
        benchmark::DoNotOptimize(bus_l);
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_voice"] = benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Share of one second of 48 kHz audio (187.5 chunks) that mixing these voices costs.
    state.counters["voices_per_realtime_second"] =
        benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()) / 187.5,
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixVoicesRamped)->Arg(64)->Arg(128)->Arg(256)->Arg(512);

void BM_MixVoicesScaled(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    Voices voices(n);
    std::vector<float> bus_storage(2 * kChunk + 16);
    float* bus_l = Voices::aligned(bus_storage.data());
    float* bus_r = bus_l + kChunk;
    for (auto _ : state) {
        for (int32_t v = 0; v < n; ++v) {
            vyrZulvMixing_AddScaledAligned(bus_l, voices.channels[2 * static_cast<size_t>(v)], kChunk, 0.7f);
            vyrZulvMixing_AddScaledAligned(bus_r, voices.channels[2 * static_cast<size_t>(v) + 1], kChunk, 0.7f);
        }
        benchmark::DoNotOptimize(bus_l);
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_voice"] = benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixVoicesScaled)->Arg(64)->Arg(256)->Arg(512);

// The floor: the same sources summed into the bus with a bare loop, no gains.
void BM_BareSum(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    Voices voices(n);
    std::vector<float> bus(2 * kChunk);
    for (auto _ : state) {
        for (int32_t v = 0; v < n; ++v) {
            const float* l = voices.channels[2 * static_cast<size_t>(v)];
            const float* r = voices.channels[2 * static_cast<size_t>(v) + 1];
            for (int32_t i = 0; i < kChunk; ++i) {
                bus[static_cast<size_t>(i)] += l[i];
                bus[static_cast<size_t>(kChunk + i)] += r[i];
            }
        }
        benchmark::DoNotOptimize(bus.data());
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_voice"] = benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareSum)->Arg(64)->Arg(256)->Arg(512);

void BM_ConvertLayout7144ToStereo(benchmark::State& state) {
    std::vector<float> storage(16 * kChunk + 16);
    float* base = Voices::aligned(storage.data());
    float* set[16];
    for (int p = 0; p < 16; ++p) {
        set[p] = base + p * kChunk;
        for (int i = 0; i < kChunk; ++i) {
            set[p][i] = 0.01f * static_cast<float>(i % 13);
        }
    }
    for (auto _ : state) {
        vyrZulvMixing_ConvertLayout(set, kChunk, VYRZULV_SPEAKER_LAYOUT_7_1_4_4, VYRZULV_SPEAKER_LAYOUT_STEREO);
        benchmark::DoNotOptimize(set[0]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConvertLayout7144ToStereo);

}  // namespace
