#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "audio_support/wave/VyrWaveformBitrateConverter.h"
#include "audio_support/wave/VyrWaveformMonoConverter.h"
#include "audio_support/wave/WaveSamples.h"
#include "audio_support/wave/WaveformChannelConverter.h"
#include "audio_support/wave/WaveformResampler.h"
#include "audio_support/resample/VyrSamplingRateConverter.h"
#include "audio_support/wave/tests/WaveImages.h"

namespace {

using namespace wavetest;
using namespace Vyrco::Kogg;

constexpr double kFull = 2147483647.0;

// Frames of 32-bit samples whose channel c of frame i is distinct and spans both signs.
Frames ramp(int32_t frames, int32_t channels) {
    return Generate(frames, channels, [](int32_t i, int32_t c) { return static_cast<int32_t>((int64_t{i} * 7919 - 50000) * 4099 % 2000000000 + c * 1000003); });
}

int32_t rounded(double v) {
    v = v >= 0 ? v + 0.5 : v - 0.5;
    return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

TEST(MonoConverterTest, KeepsTheFirstChannelUnmixed) {
    const Frames in = ramp(300, 2);
    const Decoded out = ReadImage(VyrWaveformMonoConverter::Convert(MakeImage({22050, 2, 32}, in)));
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.format.channels, 1);
    EXPECT_EQ(out.format.rate, 22050);
    EXPECT_EQ(out.format.bits, 32);
    ASSERT_EQ(out.frames.size(), in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        ASSERT_EQ(out.frames[i][0], in[i][0]) << i;
    }
}

TEST(MonoConverterTest, ReportsEachFailure) {
    EXPECT_THROW(
        {
            try {
                VyrWaveformMonoConverter::Convert(WaveImage{1, 2, 3});
            } catch (VyrWaveformMonoConverter::MonoConverterResult r) {
                EXPECT_EQ(r, 3);
                throw;
            }
        },
        VyrWaveformMonoConverter::MonoConverterResult);
    TempDir dir;
    ASSERT_TRUE(WriteFile(dir / "in.wav", {48000, 2, 16}, ramp(10, 2)));
    testing::internal::CaptureStderr();
    EXPECT_EQ(VyrWaveformMonoConverter::ConvertFile("", dir / "out.wav"), 3);
    EXPECT_EQ(VyrWaveformMonoConverter::ConvertFile(dir / "missing.wav", dir / "out.wav"), 1);
    EXPECT_EQ(VyrWaveformMonoConverter::ConvertFile(dir / "in.wav", dir / "no/such/folder.wav"), 2);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(VyrWaveformMonoConverter::ConvertFile(dir / "in.wav", dir / "out.aif"), 0);
    const Decoded out = ReadFile(dir / "out.aif");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.format.channels, 1);
    EXPECT_EQ(out.frames.size(), 10u);
    EXPECT_EQ(out.frames[9][0], (ramp(10, 2)[9][0] >> 16) << 16);
}

struct ChannelCase {
    const char* name;
    int32_t inChannels, outChannels, layout;
    bool downmix;
    double gain;
    Frame in;
    Frame want;
};

class ChannelConversion : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelConversion, ConvertsEveryFrame) {
    const ChannelCase& k = GetParam();
    const Frames in(3, k.in);
    const Decoded out =
        ReadImage(ConvertWaveformChannels(MakeImage({48000, k.inChannels, 32}, in), k.outChannels, k.layout, k.downmix, k.gain));
    ASSERT_TRUE(out.ok);
    ASSERT_EQ(out.format.channels, k.outChannels);
    ASSERT_EQ(out.frames.size(), 3u);
    EXPECT_EQ(out.frames[2], k.want);
}

constexpr int32_t X = 1 << 30;
const double a = kDownmixMinus3dB;

INSTANTIATE_TEST_SUITE_P(
    Layouts, ChannelConversion,
    ::testing::Values(
        ChannelCase{"StereoToMonoMixes", 2, 1, 0, true, 1.0, {X, X / 2}, {rounded((X / kFull + (X / 2) / kFull) * 0.7071 * kFull)}},
        ChannelCase{"StereoToMonoSaturates", 2, 1, 0, true, 1.0, {INT32_MAX, INT32_MAX}, {INT32_MAX}},
        ChannelCase{"StereoToMonoWithGain", 2, 1, 0, true, 0.5, {-X, -X}, {rounded(-2.0 * X / kFull * 0.7071 * kFull * 0.5)}},
        ChannelCase{"StereoToMonoWithoutDownmixKeepsLeft", 2, 1, 0, false, 1.0, {X, 12345}, {X}},
        ChannelCase{"StereoToQuadLeavesTheRestSilent", 2, 4, 0, false, 1.0, {X, -X}, {X, -X, 0, 0}},
        ChannelCase{"GainWithoutDownmix", 2, 2, 0, false, 0.25, {X, -X}, {X / 4, -X / 4}},
        ChannelCase{"SurroundCentreGoesToBothSides", 6, 2, 0, true, 1.0, {0, 0, X, 0, 0, 0},
                    {rounded(X * a / kFull * kFull), rounded(X * a / kFull * kFull)}},
        ChannelCase{"SurroundDropsTheLowFrequencyChannel", 6, 2, 0, true, 1.0, {0, 0, 0, X, 0, 0}, {0, 0}},
        ChannelCase{"SurroundToMono", 6, 1, 0, true, 1.0, {X, X, 0, 0, 0, 0},
                    {rounded((X / kFull * 0.70794578438413 * 2) * 0.7071 * kFull)}},
        ChannelCase{"QuadRearsAtMinus3dB", 4, 2, 0, true, 1.0, {0, 0, X, -X},
                    {rounded(X * a / kFull * kFull), rounded(-X * a / kFull * kFull)}},
        ChannelCase{"EightChannelsLayout0", 8, 2, 0, true, 1.0, {0, 0, 0, 0, 0, 0, X, 0},
                    {rounded(X * kDownmixMinus2_5dB / kFull * kFull), 0}},
        ChannelCase{"EightChannelsLayout1", 8, 2, 1, true, 1.0, {0, 0, 0, 0, 0, 0, X, 0},
                    {rounded(X * kDownmixMinus6dB / kFull * kFull), 0}},
        // Layouts 2, 4 and 6 hold the pairs 4/5 and 6/7 the other way round.
        ChannelCase{"EightChannelsLayout2SwapsPairs", 8, 2, 2, true, 1.0, {0, 0, 0, 0, X, 0, 0, 0},
                    {rounded(X * kDownmixMinus6dB / kFull * kFull), 0}},
        ChannelCase{"EightChannelsLayout2SwapsBack", 8, 2, 2, true, 1.0, {0, 0, 0, 0, 0, 0, 0, X},
                    {0, rounded(X * a / kFull * kFull)}},
        ChannelCase{"TwelveChannelsTopRear", 12, 3, 0, true, 1.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, X, X},
                    {rounded(X * kDownmixMinus9dB / kFull * kFull), rounded(X * kDownmixMinus9dB / kFull * kFull), 0}},
        ChannelCase{"OddCountIsCopied", 3, 2, 0, true, 1.0, {X, -X, 5}, {X, -X}}),
    [](const ::testing::TestParamInfo<ChannelCase>& info) { return info.param.name; });

TEST(ChannelConversionTest, RefusesChannelCountsBeforeOpening) {
    for (const int32_t n : {0, -1, 65}) {
        try {
            ConvertWaveformChannels(WaveImage{}, n, 0, false, 1.0);
            ADD_FAILURE() << n;
        } catch (WaveformChannelConverterResult r) {
            EXPECT_EQ(r, WaveformChannelConverterInvalid) << n;
        }
    }
    try {
        ConvertWaveformChannels(WaveImage{}, 2, 0, false, 1.0);
        ADD_FAILURE();
    } catch (WaveformChannelConverterResult r) {
        EXPECT_EQ(r, WaveformChannelConverterOpenFailed);
    }
}

TEST(ChannelConversionTest, FileFormCodesAndNoPartialFile) {
    TempDir dir;
    ASSERT_TRUE(WriteFile(dir / "in.wav", {44100, 2, 24}, ramp(50, 2)));
    EXPECT_EQ(ConvertWaveformChannelsFile("", dir / "o.wav", 1, 0, true, 1.0), 3);
    EXPECT_EQ(ConvertWaveformChannelsFile(dir / "in.wav", dir / "o.wav", 0, 0, true, 1.0), 3);
    EXPECT_EQ(ConvertWaveformChannelsFile(dir / "none.wav", dir / "o.wav", 1, 0, true, 1.0), 1);
    EXPECT_EQ(ConvertWaveformChannelsFile(dir / "in.wav", dir / "x/o.wav", 1, 0, true, 1.0), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "o.wav"));
    ASSERT_EQ(ConvertWaveformChannelsFile(dir / "in.wav", dir / "o.caf", 1, 0, false, 1.0), 0);
    const Decoded out = ReadFile(dir / "o.caf");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.format.channels, 1);
    EXPECT_EQ(out.format.bits, 24);
    EXPECT_EQ(out.frames[49][0], (ramp(50, 2)[49][0] >> 8) << 8);
}

TEST(BitrateConversionTest, ReductionTruncatesAndIncreasePadsWithZeros) {
    const Frames in = {{0x1234FF00, -256}, {INT32_MIN, INT32_MAX & ~0xFF}};
    const WaveImage image24 = MakeImage({48000, 2, 24}, in);
    const Decoded to16 = ReadImage(VyrWaveformBitrateConverter::Convert(image24, 16));
    ASSERT_TRUE(to16.ok);
    EXPECT_EQ(to16.format.bits, 16);
    EXPECT_EQ(to16.frames[0], (Frame{0x12340000, -65536}));  // not rounded up to 0x1235, -1 stays -1
    EXPECT_EQ(to16.frames[1], (Frame{INT32_MIN, 0x7FFF0000}));
    const Decoded back = ReadImage(VyrWaveformBitrateConverter::Convert(MakeImage({48000, 2, 16}, {{0x7FFF0000, 0}}), 24));
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.format.bits, 24);
    EXPECT_EQ(back.frames[0], (Frame{0x7FFF0000, 0}));
    try {
        VyrWaveformBitrateConverter::Convert(WaveImage(100, 0), 16);
        ADD_FAILURE();
    } catch (VyrWaveformBitrateConverter::BitrateConvResult r) {
        EXPECT_EQ(r, VyrWaveformBitrateConverter::BitrateConvOpenFailed);
    }
}

TEST(SampleUnitTest, ConversionsRoundAndSaturate) {
    EXPECT_DOUBLE_EQ(SampleToUnit(0x40000000, 16), 0.5);
    EXPECT_DOUBLE_EQ(SampleToUnit(INT32_MIN, 24), -1.0);
    EXPECT_EQ(UnitToSample(0.5, 16), 0x40000000);
    EXPECT_EQ(UnitToSample(1.0, 16), INT32_MAX);
    EXPECT_EQ(UnitToSample(-1.5, 24), INT32_MIN);
    EXPECT_EQ(UnitToSample(1.5 / 32768.0, 16), 2 << 16);    // 1.5 rounds away from zero
    EXPECT_EQ(UnitToSample(-1.5 / 32768.0, 16), -2 << 16);
    EXPECT_EQ(UnitToSample(std::nan(""), 16), 0);
}

TEST(ResampleTest, SameRateAndUnitGainKeepTheSamples) {
    const Frames in = Generate(1000, 2, [](int32_t i, int32_t c) { return ((i * 37 + c * 11) % 65536 - 32768) << 16; });
    const Decoded out = ReadImage(ResampleImage(MakeImage({44100, 2, 16}, in), 44100, 1.0));
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.format.rate, 44100);
    EXPECT_EQ(out.frames, in);
    const Decoded half = ReadImage(ResampleImage(MakeImage({44100, 2, 16}, in), 44100, 0.5));
    ASSERT_TRUE(half.ok);
    EXPECT_EQ(half.frames[5][0], UnitToSample(SampleToUnit(in[5][0], 16) * 0.5, 16));
}

TEST(ResampleTest, OneSecondBecomesExactlyOneSecondPerChannel) {
    // Three channels: the output keeps three values per frame, each channel its own signal.
    const Frames in = Generate(44100, 3, [](int32_t i, int32_t c) {
        if (c == 1) {
            return 0;
        }
        return static_cast<int32_t>(std::lround(0.5 * std::sin(2 * M_PI * (c == 0 ? 1000 : 3000) * i / 44100.0) * 32767)) << 16;
    });
    const Decoded out = ReadImage(ResampleImage(MakeImage({44100, 3, 16}, in), 48000, 1.0));
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.format.rate, 48000);
    EXPECT_EQ(out.format.channels, 3);
    ASSERT_EQ(out.frames.size(), 48000u);
    double err0 = 0, err2 = 0;
    for (int32_t i = 1000; i < 47000; ++i) {
        EXPECT_EQ(out.frames[i][1], 0);
        err0 = std::max(err0, std::abs(SampleToUnit(out.frames[i][0], 16) - 0.5 * std::sin(2 * M_PI * 1000 * i / 48000.0)));
        err2 = std::max(err2, std::abs(SampleToUnit(out.frames[i][2], 16) - 0.5 * std::sin(2 * M_PI * 3000 * i / 48000.0)));
    }
    EXPECT_LT(err0, 0.01);
    EXPECT_LT(err2, 0.01);
}

TEST(ResampleTest, FloatStaysFloatInMemoryButNotInAFile) {
    const Frames in = Generate(4800, 1, [](int32_t i, int32_t) { return (i % 100 - 50) << 24; });
    const WaveImage image = MakeImage({48000, 1, 32 | LURNEX_FLAG_FLOAT}, in);
    const Decoded mem = ReadImage(ResampleImage(image, 24000, 1.0));
    ASSERT_TRUE(mem.ok);
    EXPECT_EQ(mem.formatFlags & LURNEX_FLAG_FLOAT, LURNEX_FLAG_FLOAT);
    EXPECT_EQ(mem.frames.size(), 2400u);
    TempDir dir;
    {
        std::ofstream f(dir / "f.wav", std::ios::binary);
        f.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    ASSERT_EQ(ResampleFile(dir / "f.wav", dir / "i.wav", 24000, 1.0), 0);
    const Decoded file = ReadFile(dir / "i.wav");
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(file.formatFlags & LURNEX_FLAG_FLOAT, 0);
    EXPECT_EQ(file.format.bits, 32);
    ASSERT_EQ(file.frames.size(), mem.frames.size());
    EXPECT_EQ(file.frames[1000][0], mem.frames[1000][0]);
}

TEST(ResampleTest, FailuresThrowOrPrintTheirMessage) {
    try {
        ResampleImage(WaveImage(10, 1), 48000, 1.0);
        ADD_FAILURE();
    } catch (const char* message) {
        EXPECT_STREQ(message, "Can not open input file.");
    }
    TempDir dir;
    ASSERT_TRUE(WriteFile(dir / "in.wav", {48000, 1, 16}, ramp(100, 1)));
    testing::internal::CaptureStdout();
    EXPECT_EQ(ResampleFile(dir / "none.wav", dir / "o.wav", 44100, 1.0), -1);
    EXPECT_EQ(ResampleFile(dir / "in.wav", dir / "x/o.wav", 44100, 1.0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can not open input file.\nCan not create output file.\n");
    EXPECT_EQ(LURNEX_GetUseCount(), 0);
    EXPECT_EQ(GetSamplingRateConverterUseCount(), 0);
}

}  // namespace
