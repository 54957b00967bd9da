// Plazo decompression throughput on compressible text and on incompressible data (all literals), into a
// separate buffer and in place.
#include "runtime/base/VyrPlazo.h"
#include "runtime/base/tests/VyrPlazoTestEncoder.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> text(size_t n) {
    std::string s;
    for (int i = 0; s.size() < n; ++i) {
        s += "voice " + std::to_string(i % 37) + " plays cue " + std::to_string((i * 7) % 101) + "; ";
    }
    return {s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::vector<uint8_t> noise(size_t n) {
    std::mt19937 rng(3);
    std::vector<uint8_t> v(n);
    for (auto& b : v) {
        b = static_cast<uint8_t>(rng());
    }
    return v;
}

void run(benchmark::State& state, const std::vector<uint8_t>& data, bool in_place) {
    const auto file = plazo_test::compress(data);
    std::vector<uint8_t> out(data.size());
    VyrPlazoDecoder decoder{};
    for (auto _ : state) {
        if (in_place) {
            std::memcpy(out.data(), file.data(), file.size());
        }
        const uint8_t* in = in_place ? out.data() : file.data();
        if (vyrPlazo_Decompress(&decoder, in, static_cast<int64_t>(file.size()), out.data(),
                                static_cast<int64_t>(out.size())) == 0) {
            state.SkipWithError("decompression failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
    state.counters["ratio"] = static_cast<double>(file.size()) / static_cast<double>(data.size());
}

void BM_PlazoText(benchmark::State& state) {
    static const auto data = text(256 * 1024);
    run(state, data, state.range(0) != 0);
}

void BM_PlazoNoise(benchmark::State& state) {
    static const auto data = noise(256 * 1024);
    run(state, data, false);
}

}  // namespace

BENCHMARK(BM_PlazoText)->Arg(0)->Arg(1);
BENCHMARK(BM_PlazoNoise);
