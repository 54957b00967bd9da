// Loader throughput against plain pread of the same file with the same block size, and the cost of
// one device step of an idle request queue.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
        std::string p = (std::filesystem::temp_directory_path() / "vyrfs-bench.bin").string();
        std::vector<unsigned char> block(1 << 20);
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<unsigned char>(i * 31);
        FILE* f = std::fopen(p.c_str(), "wb");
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

void BM_LoaderReadWholeFile(benchmark::State& state) {
    const std::string& path = benchFile();
    Stack stack(static_cast<int32_t>(state.range(1)));
    VyrFsLoaderHn loader = nullptr;
    vyrFsLoader_Create(&loader);
    vyrFsLoader_SetReadUnitSize(loader, state.range(0));
    std::vector<unsigned char> buffer(static_cast<size_t>(kFileSize));
    for (auto _ : state) {
        vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, kFileSize, buffer.data(), kFileSize);
        VyrFsLoaderStatus status = 0;
        vyrFsLoader_WaitForEnd(loader, &status);
        if (status != VYRFS_LOADER_STATUS_COMPLETE)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
    vyrFsLoader_Destroy(loader);
}
BENCHMARK(BM_LoaderReadWholeFile)
    ->Args({4 << 20, 0})
    ->Args({4 << 20, 1})
    ->Args({256 << 10, 0})
    ->Unit(benchmark::kMillisecond);

void BM_PlainPreadWholeFile(benchmark::State& state) {
    const std::string& path = benchFile();
    std::vector<unsigned char> buffer(static_cast<size_t>(kFileSize));
    const int64_t unit = state.range(0);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        for (int64_t done = 0; done < kFileSize;) {
            const ssize_t n = ::pread(fd, buffer.data() + done,
                                      static_cast<size_t>(std::min(unit, kFileSize - done)), done);
            if (n <= 0)
                break;
            done += n;
        }
        ::close(fd);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
}
BENCHMARK(BM_PlainPreadWholeFile)->Arg(4 << 20)->Arg(256 << 10)->Unit(benchmark::kMillisecond);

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
