// The converter at quality 10 against libsamplerate's best sinc converter: both are delay-compensated
// band-limited interpolators, so away from the stream ends they must agree to libsamplerate's own float
// precision.
#include <gtest/gtest.h>
#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "audio_support/resample/VyrSamplingRateConverter.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr size_t kEdge = 4096;

std::vector<double> ours(const std::vector<double>& in, int32_t from, int32_t to) {
    std::unique_ptr<IVyrSamplingRateConverter> c(CreateSamplingRateConverter());
    c->SetQuality(10);
    c->SetSamplingRates(from, to);
    std::vector<double> result;
    double* out = nullptr;
    int32_t count = 0;
    for (size_t pos = 0; pos < in.size(); pos += from) {
        const int32_t n = static_cast<int32_t>(std::min<size_t>(from, in.size() - pos));
        c->Process(in.data() + pos, n, &out, &count);
        result.insert(result.end(), out, out + count);
    }
    c->Flush(&out, &count);
    result.insert(result.end(), out, out + count);
    return result;
}

std::vector<double> reference(const std::vector<double>& in, int32_t from, int32_t to) {
    std::vector<float> fin(in.begin(), in.end());
    const double ratio = double(to) / from;
    std::vector<float> fout(static_cast<size_t>(in.size() * ratio) + 64);
    SRC_DATA data{};
    data.data_in = fin.data();
    data.input_frames = static_cast<long>(fin.size());
    data.data_out = fout.data();
    data.output_frames = static_cast<long>(fout.size());
    data.src_ratio = ratio;
    EXPECT_EQ(src_simple(&data, SRC_SINC_BEST_QUALITY, 1), 0);
    return std::vector<double>(fout.begin(), fout.begin() + data.output_frames_gen);
}

struct Difference {
    double rmsDb;
    double maxAbs;
};

Difference compare(const std::vector<double>& a, const std::vector<double>& b) {
    const size_t n = std::min(a.size(), b.size());
    double sum = 0.0;
    double worst = 0.0;
    size_t count = 0;
    for (size_t i = kEdge; i + kEdge < n; ++i) {
        const double d = a[i] - b[i];
        sum += d * d;
        worst = std::max(worst, std::abs(d));
        ++count;
    }
    return {10.0 * std::log10(sum / count + 1e-300), worst};
}

struct RatePair {
    int32_t from, to;
};

class ConverterReference : public ::testing::TestWithParam<RatePair> {};

void expectClose(const std::vector<double>& in, const RatePair& r, const std::string& what) {
    const std::vector<double> a = ours(in, r.from, r.to);
    const std::vector<double> b = reference(in, r.from, r.to);
    ASSERT_GT(std::min(a.size(), b.size()), 2 * kEdge + 1000);
    EXPECT_NEAR(double(a.size()), double(b.size()), 2.0) << what;
    const Difference d = compare(a, b);
    ::testing::Test::RecordProperty(what + " rms dB", std::to_string(d.rmsDb));
    ::testing::Test::RecordProperty(what + " max", std::to_string(d.maxAbs * 1e9) + " e-9");
    EXPECT_LE(d.rmsDb, -135.0) << what;
    EXPECT_LE(d.maxAbs, 1e-6) << what;
}

TEST_P(ConverterReference, SinesAgreeWithLibsamplerate) {
    const RatePair r = GetParam();
    const double nyquist = std::min(r.from, r.to) / 2.0;
    const size_t n = static_cast<size_t>(r.from) * 3;
    for (const double freq : {100.0, 997.0, 4100.0, 8200.0, 12300.0, 16400.0}) {
        if (freq >= 0.75 * nyquist) {
            continue;
        }
        std::vector<double> in(n);
        for (size_t i = 0; i < n; ++i) {
            in[i] = 0.5 * std::sin(2.0 * kPi * freq * double(i) / r.from);
        }
        expectClose(in, r, std::to_string(freq) + " Hz");
    }
}

TEST_P(ConverterReference, RandomPhaseNoiseAgreesWithLibsamplerate) {
    const RatePair r = GetParam();
    const double top = 0.8 * std::min(r.from, r.to) / 2.0;
    std::mt19937 rng(1234);
    std::uniform_real_distribution<double> phase(0.0, 2.0 * kPi);
    std::uniform_real_distribution<double> freq(20.0, top);
    const size_t n = static_cast<size_t>(r.from) * 3;
    std::vector<double> in(n, 0.0);
    for (int s = 0; s < 200; ++s) {
        const double f = freq(rng);
        const double ph = phase(rng);
        const double w = 2.0 * kPi * f / r.from;
        for (size_t i = 0; i < n; ++i) {
            in[i] += 0.005 * std::sin(w * double(i) + ph);
        }
    }
    expectClose(in, r, "noise");
}

INSTANTIATE_TEST_SUITE_P(Rates, ConverterReference,
                         ::testing::Values(RatePair{44100, 48000}, RatePair{48000, 44100}, RatePair{48000, 24000},
                                           RatePair{24000, 48000}, RatePair{96000, 48000}),
                         [](const ::testing::TestParamInfo<RatePair>& info) {
                             return std::to_string(info.param.from) + "to" + std::to_string(info.param.to);
                         });

}  // namespace
