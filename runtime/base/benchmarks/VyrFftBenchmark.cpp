// The FFT against FFTW (single precision, FFTW_MEASURE plans) at the sizes the effects use, 256 to 65,536
// points, on each kernel path.
#include "runtime/base/VyrFft.h"

#include "runtime/base/VyrFftPaths.h"
#include "runtime/benchmarks/BenchSupport.h"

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

// Repetitions per timed batch: about 64 Ki points each, so that even the smallest sizes time batches
// far longer than the clock's own cost.
int repetitionsFor(int n) {
    return n >= 65536 ? 1 : 65536 / n;
}

// Our forward transform on one kernel path against FFTW's, the two run alternately. Ours overwrites its
// source, so each of its transforms also refills the source from a pristine copy; FFTW's out-of-place plan
// keeps its input and runs bare: the refill counts against us. "rel_err" is the norm-wise relative
// difference from FFTW's result.
void BM_FftVsFftw(benchmark::State& state) {
    const auto path = static_cast<int32_t>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    if (vyrFft_IsPathAvailable(path) == 0) {
        state.SkipWithError("this processor lacks the path");
        return;
    }
    const Input in(n);
    const int reps = repetitionsFor(n);
    auto* pristine = static_cast<float*>(fftwf_malloc(sizeof(float) * 2 * n));
    auto* src = static_cast<float*>(fftwf_malloc(sizeof(float) * 2 * n));
    auto* dst = static_cast<float*>(fftwf_malloc(sizeof(float) * 2 * n));
    toBlocks(in.interleaved, pristine, n);
    auto* fin = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
    auto* fout = static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * n));
    fftwf_plan plan = fftwf_plan_dft_1d(n, fin, fout, FFTW_FORWARD, FFTW_MEASURE);
    std::memcpy(fin, in.interleaved.data(), sizeof(float) * 2 * n);

    auto ours = [&] {
        for (int r = 0; r < reps; ++r) {
            std::memcpy(src, pristine, sizeof(float) * 2 * n);
            vyrFft_ExecuteComplexOnPath(path, dst, src, n, -1);
            benchmark::ClobberMemory();
        }
    };
    auto theirs = [&] {
        for (int r = 0; r < reps; ++r) {
            fftwf_execute(plan);
            benchmark::ClobberMemory();
        }
    };
    vyr_bench::runAlternating(
        state, [] {}, ours, theirs, 1e9 / reps, "ns");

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

}  // namespace

BENCHMARK(BM_FftVsFftw)
    ->ArgNames({"path", "n"})
    ->ArgsProduct({{VYRFFT_PATH_AVX2, VYRFFT_PATH_SSE}, benchmark::CreateRange(256, 65536, 2)})
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
