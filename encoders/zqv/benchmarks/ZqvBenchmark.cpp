// Zqv encode and decode speed on one sox-made 300 s stereo 48 kHz file, with libvorbisfile decoding
// the oggenc file of the same sound to float as the reference, measured in the same run. Run pinned to
// one core (taskset -c 0). The files are made once in the system's temporary folder.
#include "encoders/zqv/ZqvEncodeDriver.h"
#include "encoders/zqv/ZqvEncoder.h"
#include "runtime/codecs/VyrVeskCodecZqv.h"

#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kSeconds = 300;
constexpr int kRate = 48000;

const std::string kWav = "/tmp/vyr_zqv_bench_300s.wav";
const std::string kZqv = "/tmp/vyr_zqv_bench_300s.zqv";
const std::string kOgg = "/tmp/vyr_zqv_bench_300s.ogg";

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool exists(const std::string& path) {
    return std::ifstream(path).good();
}

// Music-like material: two tones under band-limited noise, different on the two sides.
bool prepareFiles() {
    if (!exists(kWav) &&
        std::system(("sox -n -r 48000 -b 16 -c 2 " + kWav +
                     " synth 300 sine 220 sine 330 synth 300 pinknoise mix vol 0.4 2>/dev/null")
                        .c_str()) != 0) {
        return false;
    }
    if (!exists(kZqv) && VyrVeskEncoderZqv::encodeFile(kWav.c_str(), kZqv.c_str(), false, 0, 0, 0) < 0) {
        return false;
    }
    if (!exists(kOgg) && std::system(("oggenc -Q -q 4 -o " + kOgg + " " + kWav).c_str()) != 0) {
        return false;
    }
    return true;
}

void BM_ZqvEncodeFile(benchmark::State& state) {
    if (!prepareFiles()) {
        state.SkipWithError("sox or oggenc missing");
        return;
    }
    const std::string out = "/tmp/vyr_zqv_bench_encode.zqv";
    for (auto _ : state) {
        benchmark::DoNotOptimize(VyrVeskEncoderZqv::encodeFile(kWav.c_str(), out.c_str(), false, 0, 0, 0));
    }
    state.counters["x_real_time"] = benchmark::Counter(kSeconds * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    std::remove(out.c_str());
}

void BM_ZqvEncodeBlocks(benchmark::State& state) {
    std::vector<int16_t> x(32 * 4096);
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = static_cast<int16_t>((i * 2654435761u >> 16) % 20000 - 10000);
    }
    const VyrZqvCoefficients k = vyrZqvEnc_CalcCoefficients(500, kRate);
    uint8_t codes[16];
    int16_t h1 = 0, h2 = 0;
    for (auto _ : state) {
        for (size_t b = 0; b < x.size(); b += 32) {
            benchmark::DoNotOptimize(vyrZqvEnc_EncodeBlock(&x[b], h1, h2, k, codes, &h1, &h2));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(x.size()));
}

void BM_ZqvDecode(benchmark::State& state) {
    if (!prepareFiles()) {
        state.SkipWithError("sox or oggenc missing");
        return;
    }
    const auto file = readFile(kZqv);
    const VyrVeskCodecInterface* codec = nullptr;
    vyrVeskCodecZqv_GetInterface(&codec);
    VyrVeskCodecFormat format{};
    int32_t header_size = 0;
    codec->AnalyzeHeader(file.data(), static_cast<int32_t>(file.size()), nullptr, nullptr, &format, &header_size);
    int32_t work_size = 0;
    vyrVeskDecoder_CalculateWorkSize(codec, &format, &work_size);
    std::vector<uint8_t> work(static_cast<size_t>(work_size));
    constexpr int32_t kRoom = 1024;
    std::vector<float> left(kRoom), right(kRoom);
    float* outputs[2] = {left.data(), right.data()};
    for (auto _ : state) {
        VyrVeskDecoder* d = nullptr;
        vyrVeskDecoder_Create(codec, &format, work.data(), work_size, &d);
        vyrVeskDecoder_Reset(d);
        size_t at = 0;
        int64_t samples = 0;
        for (;;) {
            int32_t consumed = 0, produced = 0;
            vyrVeskDecoder_Decode(d, file.data() + at, static_cast<int32_t>(file.size() - at), nullptr, 0, outputs,
                                  kRoom, &consumed, &produced);
            if (consumed == 0 && produced == 0) {
                break;
            }
            samples += produced;
            at += static_cast<size_t>(consumed);
        }
        benchmark::DoNotOptimize(samples);
        benchmark::ClobberMemory();
    }
    state.counters["x_real_time"] = benchmark::Counter(kSeconds * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}

void BM_VorbisFileDecodeFloat(benchmark::State& state) {
    if (!prepareFiles()) {
        state.SkipWithError("sox or oggenc missing");
        return;
    }
    for (auto _ : state) {
        OggVorbis_File vf;
        if (ov_fopen(kOgg.c_str(), &vf) != 0) {
            state.SkipWithError("ov_fopen failed");
            return;
        }
        float** pcm = nullptr;
        int section = 0;
        int64_t samples = 0;
        long n;
        while ((n = ov_read_float(&vf, &pcm, 1024, &section)) > 0) {
            samples += n;
        }
        benchmark::DoNotOptimize(samples);
        ov_clear(&vf);
    }
    state.counters["x_real_time"] = benchmark::Counter(kSeconds * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_ZqvEncodeFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ZqvEncodeBlocks);
BENCHMARK(BM_ZqvDecode)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VorbisFileDecodeFloat)->Unit(benchmark::kMillisecond)->MinTime(2.0);
