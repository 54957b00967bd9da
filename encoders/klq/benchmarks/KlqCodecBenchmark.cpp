// The Klq codec's speed on a 300-second stereo 48 kHz file: decoding through the runtime's plug-in as a
// player does, against libvorbisfile decoding the same music to float; and encoding with one and with
// many threads. Inputs come from make_bench_files.sh: made once, at the first benchmark, in the program's
// own temporary folder (removed when it ends), or kept in KLQ_BENCH_DIR when that is set (made there when
// missing, reused by later runs). A missing input skips its benchmark.
#include "encoders/klq/KlqEncodeDriver.h"
#include "runtime/benchmarks/BenchSupport.h"
#include "runtime/codecs/VyrVeskCodecKlq.h"

#include <spawn.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs make_bench_files.sh into dir; false when it cannot run or fails.
bool makeInputs(const std::string& dir) {
    std::string bash = "bash", script = KLQ_BENCH_SCRIPT, program = KLQ_PROGRAM, folder = dir;
    char* argv[] = {bash.data(), script.data(), program.data(), folder.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "bash", nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::string& benchDir() {
    static const std::string dir = [] {
        const char* env = std::getenv("KLQ_BENCH_DIR");
        std::string d = (env != nullptr && *env != '\0') ? env : vyr_bench::benchFile("klq");
        if (!makeInputs(d))
            std::fprintf(stderr, "klq benchmark: make_bench_files.sh failed in %s\n", d.c_str());
        return d;
    }();
    return dir;
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return bytes;
    }
    std::fseek(f, 0, SEEK_END);
    bytes.resize(static_cast<size_t>(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        bytes.clear();
    }
    std::fclose(f);
    return bytes;
}

// Decodes the whole stream through the plug-in in 1024-sample calls; returns samples per channel.
int64_t decodeKlq(const std::vector<uint8_t>& stream, std::vector<std::vector<float>>& buffers,
                  std::vector<uint8_t>& work) {
    const VyrVeskCodecInterface* codec = nullptr;
    vyrVeskCodecKlq_GetInterface(&codec);
    VyrVeskCodecFormat format{};
    int32_t header_size = 0, work_size = 0;
    vyrVeskCodec_AnalyzeHeader(codec, stream.data(), static_cast<int32_t>(stream.size()), nullptr, nullptr, &format,
                               &header_size);
    vyrVeskDecoder_CalculateWorkSize(codec, &format, &work_size);
    work.resize(static_cast<size_t>(work_size));
    VyrVeskDecoder* decoder = nullptr;
    vyrVeskDecoder_Create(codec, &format, work.data(), work_size, &decoder);
    vyrVeskDecoder_Reset(decoder);
    vyrVeskDecoder_SetStartSample(decoder, 0);
    float* outputs[2] = {buffers[0].data(), buffers[1].data()};
    size_t pos = 0;
    int64_t total = 0;
    for (;;) {
        int32_t consumed = 0, produced = 0;
        const size_t left = stream.size() - pos;
        vyrVeskDecoder_Decode(decoder, left > 0 ? stream.data() + pos : nullptr, static_cast<int32_t>(left), nullptr,
                              0, outputs, 1024, &consumed, &produced);
        pos += static_cast<size_t>(consumed);
        total += produced;
        if (consumed == 0 && produced == 0) {
            break;
        }
    }
    vyrVeskDecoder_Destroy(decoder);
    return total;
}

void BM_KlqDecodePlugin(benchmark::State& state) {
    const auto stream = readFile(benchDir() + "/bench.klq");
    if (stream.empty()) {
        state.SkipWithError("bench.klq missing: make_bench_files.sh failed");
        return;
    }
    std::vector<std::vector<float>> buffers(2, std::vector<float>(1024));
    std::vector<uint8_t> work;
    int64_t samples = 0;
    for (auto _ : state) {
        samples = decodeKlq(stream, buffers, work);
        benchmark::DoNotOptimize(buffers[0].data());
    }
    state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(samples) / 48000.0 *
                                                          static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}

void BM_VorbisFileDecodeFloat(benchmark::State& state) {
    const std::string path = benchDir() + "/bench.ogg";
    int64_t samples = 0;
    for (auto _ : state) {
        OggVorbis_File vf;
        if (ov_fopen(path.c_str(), &vf) != 0) {
            state.SkipWithError("bench.ogg missing: make_bench_files.sh failed");
            return;
        }
        samples = 0;
        int section = 0;
        for (;;) {
            float** pcm = nullptr;
            const long n = ov_read_float(&vf, &pcm, 1024, &section);
            if (n <= 0) {
                break;
            }
            benchmark::DoNotOptimize(pcm[0][0]);
            samples += n;
        }
        ov_clear(&vf);
    }
    state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(samples) / 48000.0 *
                                                          static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}

void BM_KlqEncodeFile(benchmark::State& state) {
    const std::string wav = benchDir() + "/bench.wav";
    const std::string out = benchDir() + "/bench_encode.klq";
    if (readFile(wav).empty()) {
        state.SkipWithError("bench.wav missing: make_bench_files.sh failed");
        return;
    }
    vyrKlqEnc_SetThreadCount(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        if (vyrKlqEnc_EncodeFile(nullptr, wav.c_str(), out.c_str(), -3, 0, 1, 0, 0, 0, 0, 0) != 0) {
            state.SkipWithError("encode failed");
            break;
        }
    }
    vyrKlqEnc_SetThreadCount(0);
    state.counters["x_realtime"] =
        benchmark::Counter(300.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_KlqDecodePlugin)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VorbisFileDecodeFloat)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KlqEncodeFile)->Arg(1)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
