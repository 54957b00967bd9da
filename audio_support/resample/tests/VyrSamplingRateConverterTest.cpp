#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "audio_support/resample/VyrSamplingRateConverter.h"

namespace {

using Converter = std::unique_ptr<IVyrSamplingRateConverter>;

Converter make(int32_t in, int32_t out, int32_t quality) {
    Converter c(CreateSamplingRateConverter());
    c->SetQuality(quality);
    c->SetSamplingRates(in, out);
    return c;
}

struct Converted {
    std::vector<double> samples;
    int32_t processed = 0;  // produced by the Process calls
    int32_t flushed = 0;
};

// Feeds the input in blocks and flushes once.
Converted convert(IVyrSamplingRateConverter& c, const std::vector<double>& input, int32_t block) {
    Converted run;
    for (size_t pos = 0; pos < input.size(); pos += block) {
        const int32_t n = static_cast<int32_t>(std::min<size_t>(block, input.size() - pos));
        double* out = nullptr;
        int32_t count = -7;
        c.Process(input.data() + pos, n, &out, &count);
        EXPECT_GE(count, 0);
        if (count > 0) {
            run.samples.insert(run.samples.end(), out, out + count);
        }
        run.processed += count;
    }
    double* out = nullptr;
    int32_t count = -7;
    c.Flush(&out, &count);
    if (count > 0) {
        run.samples.insert(run.samples.end(), out, out + count);
    }
    run.flushed = count;
    return run;
}

std::vector<double> sine(int32_t rate, double freq, int32_t n, double amplitude = 0.5) {
    std::vector<double> v(n);
    for (int32_t i = 0; i < n; ++i) {
        v[i] = amplitude * std::sin(2.0 * 3.141592653589793 * freq * i / rate);
    }
    return v;
}

struct LengthCase {
    int32_t in, out, quality, samples, block;
    int32_t processed, flushed;  // -1: only the total is known
};

class ConverterLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ConverterLength, OutputLengthMatchesTheRatioAfterFlush) {
    const LengthCase& k = GetParam();
    Converter c = make(k.in, k.out, k.quality);
    const Converted run = convert(*c, sine(k.in, 440.0, k.samples), k.block);
    if (k.processed >= 0) {
        EXPECT_EQ(run.processed, k.processed);
        EXPECT_EQ(run.flushed, k.flushed);
    }
    EXPECT_EQ(static_cast<int64_t>(run.samples.size()),
              static_cast<int64_t>(std::floor(double(k.samples) * k.out / k.in + 0.5)));
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, ConverterLength,
    ::testing::Values(LengthCase{44100, 48000, 3, 44100, 44100, 47840, 160},
                      LengthCase{48000, 44100, 3, 48000, 48000, 43953, 147},
                      LengthCase{48000, 24000, 3, 48000, 48000, 23998, 2},
                      LengthCase{48000, 24000, 3, 5, 5, -1, -1},
                      LengthCase{48000, 24000, 3, 7, 7, -1, -1},
                      LengthCase{48000, 44100, 3, 30000, 4410, -1, -1},
                      LengthCase{44100, 48000, 10, 44100, 1000, -1, -1},
                      LengthCase{22050, 48000, 5, 10000, 333, -1, -1},
                      LengthCase{48000, 8000, 4, 9999, 100, -1, -1},
                      LengthCase{44101, 48000, 3, 44101, 44101, -1, -1}));

TEST(ConverterTest, ImpulseLandsWhereTheRatioPutsIt) {
    Converter c = make(44100, 48000, 3);
    std::vector<double> in(4410, 0.0);
    in[1000] = 1.0;
    const Converted run = convert(*c, in, 4410);
    const auto peak = std::max_element(run.samples.begin(), run.samples.end());
    EXPECT_EQ(peak - run.samples.begin(), 1088);
}

TEST(ConverterTest, FirstInputPrimesTheHistorySoAConstantStaysConstant) {
    for (const int32_t quality : {3, 10}) {
        Converter c = make(48000, 44100, quality);
        const Converted run = convert(*c, std::vector<double>(9600, 0.5), 9600);
        ASSERT_EQ(run.samples.size(), 8820u);
        // Without the priming copies the first outputs would ramp up from half the level.
        for (size_t i = 0; i < run.samples.size(); ++i) {
            ASSERT_NEAR(run.samples[i], 0.5, 0.01) << "quality " << quality << " sample " << i;
        }
    }
}

TEST(ConverterTest, CoefficientsComputedPerTapEqualTheBankBitForBit) {
    for (const int32_t quality : {3, 6}) {
        const std::vector<double> in = sine(44100, 3001.0, 20000);
        Converter banked = make(44100, 48000, quality);
        Converter computed = make(44100, 48000, quality);
        const int64_t n = 160 * (int64_t{1} << quality) - 1;
        computed->SetCoefficientTableLimit(n * 8);  // exactly N x 8 bytes: no bank
        EXPECT_EQ(computed->GetCoefficientTableLimit(), n * 8);
        const Converted a = convert(*banked, in, 4000);
        const Converted b = convert(*computed, in, 4000);
        ASSERT_EQ(a.samples.size(), b.samples.size());
        for (size_t i = 0; i < a.samples.size(); ++i) {
            ASSERT_EQ(a.samples[i], b.samples[i]) << i;
        }
    }
}

TEST(ConverterTest, ClonesConvertLikeTheOriginalAndOutliveIt) {
    Converter original = make(48000, 32000, 5);
    Converter clone(original->Clone());
    ASSERT_NE(clone, nullptr);
    int32_t in = 0, out = 0;
    clone->GetSamplingRates(&in, &out);
    EXPECT_EQ(in, 48000);
    EXPECT_EQ(out, 32000);
    EXPECT_EQ(clone->GetQuality(), 5);
    const std::vector<double> input = sine(48000, 1234.0, 30000);
    const Converted a = convert(*original, input, 48000);
    original.reset();  // the clone keeps the shared bank alive
    const Converted b = convert(*clone, input, 7000);
    EXPECT_EQ(a.samples, b.samples);
}

TEST(ConverterTest, EqualRatesPassSamplesThrough) {
    Converter c = make(44100, 44100, 7);
    const std::vector<double> in = sine(44100, 100.0, 1000);
    const Converted run = convert(*c, in, 300);
    EXPECT_EQ(run.samples, in);
    EXPECT_EQ(run.flushed, 0);
}

TEST(ConverterTest, InvalidArgumentsChangeNothing) {
    Converter c = make(44100, 48000, 3);
    c->SetSamplingRates(0, 48000);
    c->SetSamplingRates(44100, -1);
    c->SetQuality(2);
    c->SetQuality(11);
    c->SetCoefficientTableLimit(-5);
    int32_t in = 0, out = 0;
    c->GetSamplingRates(&in, nullptr);
    c->GetSamplingRates(nullptr, &out);
    EXPECT_EQ(in, 44100);
    EXPECT_EQ(out, 48000);
    EXPECT_EQ(c->GetQuality(), 3);
    EXPECT_EQ(c->GetCoefficientTableLimit(), int64_t{1} << 31);

    const std::vector<double> big(44101, 0.25);
    double marker = 0.0;
    double* ptr = &marker;
    int32_t count = 1234;
    c->Process(big.data(), 44101, &ptr, &count);  // more than one second
    EXPECT_EQ(ptr, &marker);
    EXPECT_EQ(count, 1234);
    c->Process(big.data(), -1, &ptr, &count);
    c->Process(nullptr, 10, &ptr, &count);
    c->Process(big.data(), 10, nullptr, &count);
    c->Process(big.data(), 10, &ptr, nullptr);
    c->Flush(nullptr, &count);
    EXPECT_EQ(ptr, &marker);
    EXPECT_EQ(count, 1234);

    // Still a fresh stream: the converter was not disturbed.
    const Converted run = convert(*c, sine(44100, 440.0, 44100), 44100);
    EXPECT_EQ(run.processed, 47840);
}

TEST(ConverterTest, EqualRatesRefuseMoreThanTheBufferHolds) {
    Converter c = make(16000, 16000, 3);
    const std::vector<double> big(16001, 0.25);
    double* ptr = nullptr;
    int32_t count = -3;
    c->Process(big.data(), 16001, &ptr, &count);
    EXPECT_EQ(ptr, nullptr);
    EXPECT_EQ(count, -3);
}

TEST(ConverterTest, ResetStartsANewStreamWithTheSameResult) {
    Converter c = make(44100, 22050, 4);
    const std::vector<double> in = sine(44100, 700.0, 20000);
    const Converted a = convert(*c, in, 20000);
    c->Reset();
    const Converted b = convert(*c, in, 20000);
    EXPECT_EQ(a.samples, b.samples);
    c->SetQuality(4);  // unchanged quality only resets
    const Converted d = convert(*c, in, 20000);
    EXPECT_EQ(a.samples, d.samples);
}

TEST(ConverterTest, SineKeepsItsLevelAndFrequency) {
    // 44100 to 48000: a 1 kHz sine must come out as a 1 kHz sine of the same amplitude.
    Converter c = make(44100, 48000, 8);
    const Converted run = convert(*c, sine(44100, 1000.0, 44100), 44100);
    const std::vector<double> want = sine(48000, 1000.0, 48000);
    ASSERT_EQ(run.samples.size(), want.size());
    double worst = 0.0;
    for (size_t i = 2000; i + 2000 < want.size(); ++i) {
        worst = std::max(worst, std::abs(run.samples[i] - want[i]));
    }
    EXPECT_LT(worst, 1e-4);
}

TEST(ConverterTest, LibraryCountsItsUsersAndRecordsItsBanner) {
    const int32_t before = GetSamplingRateConverterUseCount();
    InitializeSamplingRateConverterLibrary();
    InitializeSamplingRateConverterLibrary();
    EXPECT_EQ(GetSamplingRateConverterUseCount(), before + 2);
    ASSERT_NE(GetSamplingRateConverterVersion(), nullptr);
    EXPECT_EQ(std::string(GetSamplingRateConverterVersion()).rfind("\nVyr Sampling Rate Converter/PCx64 Ver.2.00.04 Build:", 0),
              0u);
    FinalizeSamplingRateConverterLibrary();
    FinalizeSamplingRateConverterLibrary();
    EXPECT_EQ(GetSamplingRateConverterUseCount(), before);
}

}  // namespace
