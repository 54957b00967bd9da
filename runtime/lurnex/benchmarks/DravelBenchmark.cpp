// Dravel file streams against plain read/write with the same block size, over a 1 GiB file in the
// program's own temporary folder (removed at the end).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/benchmarks/BenchSupport.h"
#include "runtime/lurnex/Dravel.h"

namespace {

constexpr int64_t kFileBytes = int64_t{1} << 30;

const std::string& path() {
    static const std::string file = vyr_bench::benchFile("dravel_bench.bin");
    return file;
}

std::vector<char> block(size_t n) {
    std::vector<char> b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<char>(i * 31 + 7);
    return b;
}

void plainWrite(const std::vector<char>& b) {
    int fd = open(path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (int64_t done = 0; done < kFileBytes; done += static_cast<int64_t>(b.size()))
        if (write(fd, b.data(), b.size()) != static_cast<ssize_t>(b.size()))
            std::abort();
    close(fd);
}

// Both writers start from no file, outside the timed part: replacing a 1 GiB file costs the
// system a truncation that would otherwise land on whichever side comes first.
void removeFile(benchmark::State& state) {
    state.PauseTiming();
    std::error_code ec;
    std::filesystem::remove(path(), ec);
    state.ResumeTiming();
}

void ensureFile() {
    std::error_code ec;
    if (std::filesystem::file_size(path(), ec) != static_cast<uintmax_t>(kFileBytes))
        plainWrite(block(1 << 20));
}

void BM_PlainWrite(benchmark::State& state) {
    std::vector<char> b = block(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        removeFile(state);
        plainWrite(b);
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_DravelWrite(benchmark::State& state) {
    std::vector<char> b = block(static_cast<size_t>(state.range(0)));
    DRAVEL_Initialize(nullptr);
    for (auto _ : state) {
        removeFile(state);
        DravelStream* s = DRAVEL_Create(path().c_str());
        for (int64_t done = 0; done < kFileBytes; done += static_cast<int64_t>(b.size()))
            DRAVEL_Write(s, b.data(), static_cast<int64_t>(b.size()));
        if (DRAVEL_Close(s) != 0)
            state.SkipWithError("write failed");
    }
    DRAVEL_Finalize(nullptr);
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_PlainRead(benchmark::State& state) {
    ensureFile();
    std::vector<char> b(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        int fd = open(path().c_str(), O_RDONLY);
        posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        int64_t total = 0;
        for (ssize_t n; (n = read(fd, b.data(), b.size())) > 0;)
            total += n;
        close(fd);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_DravelRead(benchmark::State& state) {
    ensureFile();
    std::vector<char> b(static_cast<size_t>(state.range(0)));
    DRAVEL_Initialize(nullptr);
    for (auto _ : state) {
        DravelStream* s = DRAVEL_Open(path().c_str());
        for (int64_t done = 0; done < kFileBytes; done += static_cast<int64_t>(b.size()))
            DRAVEL_Read(s, b.data(), static_cast<int64_t>(b.size()));
        DRAVEL_Close(s);
        benchmark::DoNotOptimize(b.data());
    }
    DRAVEL_Finalize(nullptr);
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

// Plain and Dravel passes alternate inside one benchmark, so that both meet the same load on a
// shared machine; the counters give each side's mean time per pass and Dravel's ratio to plain.
double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void plainReadPass(std::vector<char>& b) {
    int fd = open(path().c_str(), O_RDONLY);
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    int64_t total = 0;
    for (ssize_t n; (n = read(fd, b.data(), b.size())) > 0;)
        total += n;
    close(fd);
    benchmark::DoNotOptimize(total);
}

void dravelReadPass(std::vector<char>& b) {
    DravelStream* s = DRAVEL_Open(path().c_str());
    for (int64_t done = 0; done < kFileBytes; done += static_cast<int64_t>(b.size()))
        DRAVEL_Read(s, b.data(), static_cast<int64_t>(b.size()));
    DRAVEL_Close(s);
    benchmark::DoNotOptimize(b.data());
}

void dravelWritePass(const std::vector<char>& b) {
    DravelStream* s = DRAVEL_Create(path().c_str());
    for (int64_t done = 0; done < kFileBytes; done += static_cast<int64_t>(b.size()))
        DRAVEL_Write(s, b.data(), static_cast<int64_t>(b.size()));
    DRAVEL_Close(s);
}

void BM_ReadInterleaved(benchmark::State& state) {
    ensureFile();
    std::vector<char> b(static_cast<size_t>(state.range(0)));
    DRAVEL_Initialize(nullptr);
    double plain = 0, dravel = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        plainReadPass(b);
        auto t1 = std::chrono::steady_clock::now();
        dravelReadPass(b);
        auto t2 = std::chrono::steady_clock::now();
        plain += seconds(t0, t1);
        dravel += seconds(t1, t2);
        state.SetIterationTime(seconds(t1, t2));
    }
    DRAVEL_Finalize(nullptr);
    auto n = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plain / n * 1000;
    state.counters["dravel_ms"] = dravel / n * 1000;
    state.counters["ratio"] = dravel / plain;
}

void flushAndRemove() {
    vyr_bench::dropFromCache(path());
    std::error_code ec;
    std::filesystem::remove(path(), ec);
}

void BM_WriteInterleaved(benchmark::State& state) {
    std::vector<char> b = block(static_cast<size_t>(state.range(0)));
    DRAVEL_Initialize(nullptr);
    double plain = 0, dravel = 0;
    for (auto _ : state) {
        // Each pass starts without a file and without the previous pass's data still being
        // written back by the system, which would otherwise slow whichever pass comes next.
        // The file's own pages are written out before it goes (no system-wide sync: other
        // programs' writes are not ours to wait for).
        flushAndRemove();
        auto t0 = std::chrono::steady_clock::now();
        plainWrite(b);
        auto t1 = std::chrono::steady_clock::now();
        flushAndRemove();
        auto t2 = std::chrono::steady_clock::now();
        dravelWritePass(b);
        auto t3 = std::chrono::steady_clock::now();
        plain += seconds(t0, t1);
        dravel += seconds(t2, t3);
        state.SetIterationTime(seconds(t2, t3));
    }
    DRAVEL_Finalize(nullptr);
    auto n = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plain / n * 1000;
    state.counters["dravel_ms"] = dravel / n * 1000;
    state.counters["ratio"] = dravel / plain;
}

}  // namespace

// Interleaved so that both sides meet the same page-cache state.
BENCHMARK(BM_PlainWrite)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DravelWrite)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PlainRead)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DravelRead)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WriteInterleaved)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ReadInterleaved)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
