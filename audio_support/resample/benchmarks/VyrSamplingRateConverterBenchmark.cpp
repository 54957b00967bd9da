// Ten seconds of one channel through the converter at quality 10 and 3 and through libsamplerate's best
// sinc converter, 44.1 to 48 kHz and back, in the same run.
#include <benchmark/benchmark.h>
#include <samplerate.h>

#include <cmath>
#include <memory>
#include <vector>

#include "audio_support/resample/VyrSamplingRateConverter.h"

namespace {

std::vector<double> signal(int32_t rate) {
    std::vector<double> v(static_cast<size_t>(rate) * 10);
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = 0.3 * std::sin(0.05 * double(i)) + 0.2 * std::sin(0.31 * double(i));
    }
    return v;
}

void BM_Converter(benchmark::State& state) {
    const int32_t from = static_cast<int32_t>(state.range(0));
    const int32_t to = static_cast<int32_t>(state.range(1));
    const int32_t quality = static_cast<int32_t>(state.range(2));
    const std::vector<double> in = signal(from);
    std::unique_ptr<IVyrSamplingRateConverter> c(CreateSamplingRateConverter());
    c->SetQuality(quality);
    c->SetSamplingRates(from, to);
    for (auto _ : state) {
        c->Reset();
        double* out = nullptr;
        int32_t count = 0;
        double sum = 0.0;
        for (size_t pos = 0; pos < in.size(); pos += from) {
            c->Process(in.data() + pos, from, &out, &count);
            sum += count > 0 ? out[0] : 0.0;
        }
        c->Flush(&out, &count);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Libsamplerate(benchmark::State& state) {
    const int32_t from = static_cast<int32_t>(state.range(0));
    const int32_t to = static_cast<int32_t>(state.range(1));
    const std::vector<double> d = signal(from);
    const std::vector<float> in(d.begin(), d.end());
    std::vector<float> out(static_cast<size_t>(in.size() * double(to) / from) + 64);
    for (auto _ : state) {
        SRC_DATA data{};
        data.data_in = in.data();
        data.input_frames = static_cast<long>(in.size());
        data.data_out = out.data();
        data.output_frames = static_cast<long>(out.size());
        data.src_ratio = double(to) / from;
        src_simple(&data, SRC_SINC_BEST_QUALITY, 1);
        benchmark::DoNotOptimize(out.data());
    }
}

}  // namespace

BENCHMARK(BM_Converter)->Args({44100, 48000, 10})->Args({48000, 44100, 10})->Args({44100, 48000, 3})
    ->Args({48000, 44100, 3})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libsamplerate)->Args({44100, 48000})->Args({48000, 44100})->Unit(benchmark::kMillisecond);
