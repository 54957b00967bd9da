// Loader throughput against plain pread of the same file in the same units, the two run alternately in
// one process (64 MiB file in the program's own temporary folder, read warm from the page cache or
// cold from the disk), and the cost of one device step of an idle request queue.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/benchmarks/BenchSupport.h"
#include "runtime/fs/VyrFsDecodeDevice.h"
#include "runtime/fs/VyrFsDevice.h"
#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/fs/VyrFsReadDevice.h"
#include "runtime/fs/VyrFsReadLimiter.h"

namespace {

constexpr int64_t kFileSize = 64 * 1024 * 1024;

const std::string& benchFile() {
    static const std::string path = [] {
        std::string p = vyr_bench::benchFile("loader.bin");
        std::vector<unsigned char> block(1 << 20);
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<unsigned char>(i * 31);
        FILE* f = std::fopen(p.c_str(), "wb");
        if (f == nullptr)
            std::abort();
        for (int64_t w = 0; w < kFileSize; w += static_cast<int64_t>(block.size())) {
            std::fwrite(block.data(), 1, block.size(), f);
        }
        std::fclose(f);
        return p;
    }();
    return path;
}

struct Stack {
    std::vector<unsigned char> io, loaders;
    explicit Stack(int32_t threads) {
        io.resize(static_cast<size_t>(vyrFsIo_CalculateWorkSize(4)));
        vyrFsIo_Initialize(4, io.data(), static_cast<int32_t>(io.size()));
        vyrFsReadDevice_Initialize(threads);
        vyrFsDecodeDevice_Initialize(threads);
        vyrFsReadLimiter_Initialize();
        int32_t size = 0;
        vyrFsLoader_CalculateWorkSizeForSystem(2, 0, 256, &size);
        loaders.resize(static_cast<size_t>(size));
        vyrFsLoader_Initialize(2, 0, 256, loaders.data(), size);
    }
    ~Stack() {
        vyrFsLoader_DestroyAll();
        vyrFsLoader_Finalize();
        vyrFsReadLimiter_Finalize();
        vyrFsDecodeDevice_Finalize();
        vyrFsReadDevice_Finalize();
        vyrFsIo_Finalize();
    }
};

void loaderPass(VyrFsLoaderHn loader, std::vector<unsigned char>& buffer) {
    vyrFsLoader_Load(loader, nullptr, benchFile().c_str(), 0, kFileSize, buffer.data(), kFileSize);
    VyrFsLoaderStatus status = 0;
    vyrFsLoader_WaitForEnd(loader, &status);
    if (status != VYRFS_LOADER_STATUS_COMPLETE)
        std::abort();
    benchmark::DoNotOptimize(buffer.data());
}

void preadPass(int64_t unit, std::vector<unsigned char>& buffer) {
    const int fd = ::open(benchFile().c_str(), O_RDONLY);
    int64_t done = 0;
    while (done < kFileSize) {
        const ssize_t n =
            ::pread(fd, buffer.data() + done, static_cast<size_t>(std::min(unit, kFileSize - done)), done);
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    if (done != kFileSize)
        std::abort();
    benchmark::DoNotOptimize(buffer.data());
}

// Args: read unit, device threads (1) or none (0), cold (1) or warm (0).
void BM_LoaderVsPread(benchmark::State& state) {
    const int64_t unit = state.range(0);
    const bool cold = state.range(2) != 0;
    const std::string& path = benchFile();
    Stack stack(static_cast<int32_t>(state.range(1)));
    VyrFsLoaderHn loader = nullptr;
    vyrFsLoader_Create(&loader);
    vyrFsLoader_SetReadUnitSize(loader, unit);
    // Both sides write into memory that is already mapped.
    std::vector<unsigned char> ours(static_cast<size_t>(kFileSize), 1),
        theirs(static_cast<size_t>(kFileSize), 1);
    vyr_bench::runAlternating(
        state,
        [&] {
            if (cold)
                vyr_bench::dropFromCache(path);
        },
        [&] { loaderPass(loader, ours); }, [&] { preadPass(unit, theirs); });
    state.SetBytesProcessed(state.iterations() * kFileSize);
    vyrFsLoader_Destroy(loader);
}
BENCHMARK(BM_LoaderVsPread)
    ->ArgNames({"unit", "threads", "cold"})
    ->ArgsProduct({{256 << 10, 4 << 20}, {0, 1}, {0}})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoaderVsPread)
    ->ArgNames({"unit", "threads", "cold"})
    ->ArgsProduct({{256 << 10}, {0, 1}, {1}})
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_DeviceStepIdleQueue(benchmark::State& state) {
    std::vector<unsigned char> work(static_cast<size_t>(vyrFsDevice_CalculateWorkSize()));
    VyrFsDeviceConfig config{0, "bench", 0, 0, 0};
    VyrFsDevice* device = vyrFsDevice_Create(&config, work.data(), static_cast<int32_t>(work.size()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(vyrFsDevice_ExecuteStep(device));
    }
    vyrFsDevice_Destroy(device);
}
BENCHMARK(BM_DeviceStepIdleQueue);

}  // namespace
