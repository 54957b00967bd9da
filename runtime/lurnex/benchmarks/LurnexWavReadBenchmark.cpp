// Lurnex WAV reading against libsndfile on the same files, 4,096 frames per call, the two run
// alternately in one process: 16-bit stereo and 24-bit 6-channel files of 2^21 frames (8 and 36 MiB),
// read whole from the page cache (warm) or from the disk (cold: the file dropped from the cache
// before each read). libsndfile reads with sf_readf_short, sf_readf_float or sf_readf_int (the last
// gives the same 32-bit values as Lurnex). Both sides add up the words of every block they read, as
// any user of the samples touches them: a read whose result nobody looks at can leave the data out
// of the processor's caches and look cheaper than it is.
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/benchmarks/BenchSupport.h"
#include "runtime/lurnex/Lurnex.h"

namespace {

constexpr int64_t kFrames = int64_t{1} << 21;
constexpr int32_t kFramesPerCall = 4096;

enum Reference { kShort = 0, kFloat = 1, kInt = 2 };

// The sum of the block's words, 16 or 32 bits wide (floats by their bits).
template <class T>
uint32_t touch(const std::vector<T>& block, size_t count) {
    using Word = std::conditional_t<sizeof(T) == 2, uint16_t, uint32_t>;
    uint32_t sum = 0;
    for (size_t i = 0; i < count; ++i) {
        Word w;
        std::memcpy(&w, &block[i], sizeof(w));
        sum += w;
    }
    return sum;
}

struct Layout {
    int32_t bits;
    int32_t channels;
};

// The benchmark's file of that layout, written once with Lurnex (a sine per channel).
const std::string& waveFile(const Layout& layout) {
    static std::string files[2];
    std::string& f = files[layout.bits == 16 ? 0 : 1];
    if (!f.empty())
        return f;
    f = vyr_bench::benchFile("read_" + std::to_string(layout.bits) + "_" + std::to_string(layout.channels) +
                             ".wav");
    LurnexHandle h = LURNEX_Create(f.c_str(), 48000, layout.channels, layout.bits, kFrames);
    if (h == nullptr)
        std::abort();
    std::vector<int32_t> block(static_cast<size_t>(kFramesPerCall * layout.channels));
    for (int64_t done = 0; done < kFrames; done += kFramesPerCall) {
        for (int32_t k = 0; k < kFramesPerCall; ++k)
            for (int32_t c = 0; c < layout.channels; ++c)
                block[static_cast<size_t>(k * layout.channels + c)] =
                    static_cast<int32_t>(((done + k) * (c + 1) * 2654435761u) & 0x7FFFFF00u) - 0x40000000;
        LURNEX_PutSampleFrames(h, block.data(), layout.channels, static_cast<int32_t>(4 * block.size()));
    }
    if (LURNEX_Close(h) != 0)
        std::abort();
    return f;
}

void lurnexPass(const std::string& file, int32_t channels, std::vector<int32_t>& values) {
    LurnexHandle h = LURNEX_Open(file.c_str());
    if (h == nullptr)
        std::abort();
    int64_t frames = 0;
    uint32_t sum = 0;
    const auto bytes = static_cast<int32_t>(4 * values.size());
    while (frames < kFrames && LURNEX_GetSampleFrames(h, values.data(), channels, bytes) == 0) {
        frames += kFramesPerCall;
        sum += touch(values, values.size());
    }
    LURNEX_Close(h);
    benchmark::DoNotOptimize(sum);
    if (frames != kFrames)
        std::abort();
}

template <class T, class ReadFn>
void sndfilePass(const std::string& file, int32_t channels, ReadFn read) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (f == nullptr || info.channels != channels)
        std::abort();
    std::vector<T> values(static_cast<size_t>(kFramesPerCall * channels));
    int64_t frames = 0;
    uint32_t sum = 0;
    for (sf_count_t n; (n = read(f, values.data(), kFramesPerCall)) > 0;) {
        frames += n;
        sum += touch(values, static_cast<size_t>(n * channels));
    }
    sf_close(f);
    benchmark::DoNotOptimize(sum);
    if (frames != kFrames)
        std::abort();
}

// Args: bits (16: stereo, 24: 6 channels), reference reader, cold (1) or warm (0).
void BM_WavReadVsSndfile(benchmark::State& state) {
    const Layout layout = state.range(0) == 16 ? Layout{16, 2} : Layout{24, 6};
    const auto reference = static_cast<Reference>(state.range(1));
    const bool cold = state.range(2) != 0;
    const std::string& file = waveFile(layout);
    LURNEX_Initialize(nullptr);
    std::vector<int32_t> values(static_cast<size_t>(kFramesPerCall * layout.channels));
    auto prepare = [&] {
        if (cold)
            vyr_bench::dropFromCache(file);
    };
    auto ours = [&] { lurnexPass(file, layout.channels, values); };
    auto theirs = [&] {
        switch (reference) {
            case kShort:
                sndfilePass<short>(file, layout.channels, sf_readf_short);
                break;
            case kFloat:
                sndfilePass<float>(file, layout.channels, sf_readf_float);
                break;
            case kInt:
                sndfilePass<int>(file, layout.channels, sf_readf_int);
                break;
        }
    };
    vyr_bench::runAlternating(state, prepare, ours, theirs);
    LURNEX_Finalize(nullptr);
    state.SetBytesProcessed(state.iterations() * kFrames * layout.channels * (layout.bits / 8));
}

}  // namespace

BENCHMARK(BM_WavReadVsSndfile)
    ->ArgNames({"bits", "ref", "cold"})
    ->ArgsProduct({{16, 24}, {kShort, kFloat, kInt}, {0}})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WavReadVsSndfile)
    ->ArgNames({"bits", "ref", "cold"})
    ->ArgsProduct({{16, 24}, {kShort}, {1}})
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
