// The FFT against FFTW (single precision, FFTW_MEASURE plans) at the sizes the effects use.
// Our transform overwrites its source, so every iteration of ours also refills the source from a pristine
// copy; FFTW's out-of-place plan keeps its input and runs bare. The comparison therefore counts the refill
// against us. Each benchmark of ours reports "rel_err", the norm-wise relative difference from FFTW's result.
#include "runtime/base/VyrFft.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct Input {
    explicit Input(int n) : interleaved(2 * n) {
        std::mt19937 rng(static_cast<unsigned>(n));
        std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
        for (auto& v : interleaved) {
            v = dist(rng);
        }
    }
    std::vector<float> interleaved;  // re, im, re, im ...
};

void toBlocks(const std::vector<float>& interleaved, float* blocks, int n) {
    for (int k = 0; k < n; ++k) {
        blocks[vyrFft_RealIndex(k)] = interleaved[2 * k];
        blocks[vyrFft_RealIndex(k) + 4] = interleaved[2 * k + 1];
    }
}

void BM_VyrFftForward(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Input in(n);
    auto* pristine = static_cast<float*>(fftwf_malloc(sizeof(float) * 2 * n));
    auto* src = static_cast<float*>(fftwf_malloc(sizeof(float) * 2 * n));
    auto* dst = static_cast<float*>(fftwf_malloc(sizeof(float) * 2 * n));
    toBlocks(in.interleaved, pristine, n);
    for (auto _ : state) {
        std::memcpy(src, pristine, sizeof(float) * 2 * n);
        vyrFft_ExecuteComplex(dst, src, n, -1);
        benchmark::DoNotOptimize(dst);
        benchmark::ClobberMemory();
    }

    // Accuracy against FFTW on the same input.
    auto* fin = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
    auto* fout = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
    fftwf_plan plan = fftwf_plan_dft_1d(n, fin, fout, FFTW_FORWARD, FFTW_ESTIMATE);
    std::memcpy(fin, in.interleaved.data(), sizeof(float) * 2 * n);
    fftwf_execute(plan);
    std::memcpy(src, pristine, sizeof(float) * 2 * n);
    vyrFft_ExecuteComplex(dst, src, n, -1);
    double num = 0, den = 0;
    for (int k = 0; k < n; ++k) {
        const double dr = dst[vyrFft_RealIndex(k)] - fout[k][0];
        const double di = dst[vyrFft_RealIndex(k) + 4] - fout[k][1];
        num += dr * dr + di * di;
        den += double(fout[k][0]) * fout[k][0] + double(fout[k][1]) * fout[k][1];
    }
    state.counters["rel_err"] = std::sqrt(num / den);
    fftwf_destroy_plan(plan);
    fftwf_free(fin);
    fftwf_free(fout);
    fftwf_free(pristine);
    fftwf_free(src);
    fftwf_free(dst);
}

void BM_FftwForward(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Input in(n);
    auto* fin = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
    auto* fout = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
    fftwf_plan plan = fftwf_plan_dft_1d(n, fin, fout, FFTW_FORWARD, FFTW_MEASURE);
    std::memcpy(fin, in.interleaved.data(), sizeof(float) * 2 * n);
    for (auto _ : state) {
        fftwf_execute(plan);
        benchmark::DoNotOptimize(fout);
        benchmark::ClobberMemory();
    }
    fftwf_destroy_plan(plan);
    fftwf_free(fin);
    fftwf_free(fout);
}

}  // namespace

// The machine is shared: the minimum over repetitions is the figure least disturbed by other load.
static double minimum(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_VyrFftForward)->RangeMultiplier(2)->Range(256, 65536)->ComputeStatistics("min", minimum);
BENCHMARK(BM_FftwForward)->RangeMultiplier(2)->Range(256, 65536)->ComputeStatistics("min", minimum);
