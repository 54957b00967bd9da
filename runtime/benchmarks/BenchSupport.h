// Support of the runtime's benchmark programs (header only; never part of a library): their files,
// and comparisons of our code with a reference library run alternately in one process.
//
// Every program writes its files into one fresh folder of its own, made on first use under
// $VYR_BENCH_DIR (default: the system's temporary folder) and removed with everything in it when the
// program ends normally. Cold reads drop only the benchmark's own files from the page cache
// (fdatasync, then POSIX_FADV_DONTNEED): no system-wide sync, which would make the figures depend on
// whatever else the machine is writing.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vyr_bench {

class BenchFolder {
public:
    // The program's folder; made on the first call. Aborts when no folder can be made.
    static const std::filesystem::path& path() {
        static const BenchFolder folder;
        return folder.path_;
    }

private:
    BenchFolder() {
        const char* base = std::getenv("VYR_BENCH_DIR");
        std::string pattern = ((base != nullptr && *base != '\0') ? std::filesystem::path(base)
                                                                  : std::filesystem::temp_directory_path()) /
                              "vyr-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("benchmark folder");
            std::abort();
        }
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    std::filesystem::path path_;
};

// A file name inside the program's folder.
inline std::string benchFile(const std::string& name) {
    return (BenchFolder::path() / name).string();
}

// Writes the file's dirty pages to the disk and drops the file from the page cache, so that the next
// read of it comes from the disk. Returns false when the file cannot be opened.
inline bool dropFromCache(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
    return true;
}

// Runs our side and the reference side once each per iteration, in alternating order, so that both
// meet the same load on a shared machine and neither always runs first. `prepare` runs untimed before
// each side (for example to drop files from the cache). Reports each side's median time and the
// median of the per-iteration ratios (ours / reference); the iteration time is ours (use
// UseManualTime()). The medians are reported as "ours_<unit>" and "ref_<unit>", seconds times scale
// (milliseconds by default; a side that runs a batch of k items gives times per item with scale / k).
template <class Prepare, class Ours, class Reference>
void runAlternating(benchmark::State& state, Prepare prepare, Ours ours, Reference reference,
                    double scale = 1e3, const std::string& unit = "ms") {
    std::vector<double> ours_s, reference_s, ratios;
    auto timed = [&](auto& side) {
        prepare();
        const auto t0 = std::chrono::steady_clock::now();
        side();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    bool ours_first = true;
    for (auto _ : state) {
        double a, b;
        if (ours_first) {
            a = timed(ours);
            b = timed(reference);
        } else {
            b = timed(reference);
            a = timed(ours);
        }
        ours_first = !ours_first;
        ours_s.push_back(a);
        reference_s.push_back(b);
        ratios.push_back(a / b);
        state.SetIterationTime(a);
    }
    auto median = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        const size_t m = v.size() / 2;
        return v.size() % 2 != 0 ? v[m] : 0.5 * (v[m - 1] + v[m]);
    };
    state.counters["ours_" + unit] = median(ours_s) * scale;
    state.counters["ref_" + unit] = median(reference_s) * scale;
    state.counters["ratio"] = median(ratios);
}

}  // namespace vyr_bench
