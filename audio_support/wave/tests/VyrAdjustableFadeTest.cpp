#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "audio_support/wave/VyrAdjustableFade.h"
#include "audio_support/wave/tests/WaveImages.h"
#include "runtime/base/VyrCurve.h"

namespace {

using namespace wavetest;

constexpr int32_t X = 0x40000000;

FadeParams none() {
    return FadeParams{5, 5, 1.0f, 1.0f, 1, 0.0f, 0.0f};
}

Frames constant(int32_t frames, int32_t channels, int32_t value) {
    return Generate(frames, channels, [value](int32_t, int32_t) { return value; });
}

int32_t scaled(int32_t v, float g) {
    return static_cast<int32_t>(static_cast<float>(v) * g);
}

class FadeCurves : public ::testing::TestWithParam<int32_t> {};

TEST_P(FadeCurves, FadeInRisesFromSilenceToFullOverItsFrames) {
    const int32_t type = GetParam();
    FadeParams f = none();
    f.fadeInType = type;
    f.fadeInStrength = 1.5f;
    f.fadeInLength = 10.0f;  // 480 frames at 48 kHz
    const Decoded out = ReadImage(VyrAdjustableFade::ApplyToImage(MakeImage({48000, 2, 32}, constant(1000, 2, X)), f));
    ASSERT_TRUE(out.ok);
    ASSERT_EQ(out.frames.size(), 1000u);
    EXPECT_EQ(out.frames[0], (Frame{0, 0}));
    EXPECT_EQ(out.frames[479], (Frame{X, X}));
    EXPECT_EQ(out.frames[480], (Frame{X, X}));
    const float g = vyrCurve_CalculateWithStrength(type, 100.0f * (1.0f / 479.0f), 1.5f);
    EXPECT_EQ(out.frames[100][1], scaled(X, g));
}

TEST_P(FadeCurves, FadeOutFallsToSilenceAtTheLastFrame) {
    const int32_t type = GetParam();
    FadeParams f = none();
    f.fadeOutType = type;
    f.fadeOutStrength = 0.5f;
    f.lengthUnit = 0;
    f.fadeOutLength = 0.25f;  // the last 250 of 1000 frames
    const Decoded out = ReadImage(VyrAdjustableFade::ApplyToImage(MakeImage({44100, 1, 24}, constant(1000, 1, X)), f));
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.frames[749][0], X);
    EXPECT_EQ(out.frames[750][0], X);  // 1 - curve(0)
    EXPECT_EQ(out.frames[999][0], 0);  // 1 - curve(1)
    const float g = 1.0f - vyrCurve_CalculateWithStrength(type, 50.0f * (1.0f / 249.0f), 0.5f);
    EXPECT_EQ(out.frames[800][0], (scaled(X, g) >> 8) << 8);
}

INSTANTIATE_TEST_SUITE_P(Types, FadeCurves, ::testing::Values(0, 1, 2, 3, 4));

TEST(FadeTest, OverlappingFadesMultiply) {
    FadeParams f{0, 0, 1.0f, 1.0f, 0, 1.0f, 1.0f};
    const Decoded out = ReadImage(VyrAdjustableFade::ApplyToImage(MakeImage({48000, 1, 32}, constant(101, 1, X)), f));
    ASSERT_TRUE(out.ok);
    for (const int32_t i : {0, 25, 50, 100}) {
        const float x = static_cast<float>(i) * (1.0f / 100.0f);
        EXPECT_EQ(out.frames[i][0], scaled(X, x * (1.0f - x))) << i;
    }
}

TEST(FadeTest, ShortFadesAndTypeFiveLeaveSamplesAlone) {
    const Frames in = Generate(500, 2, [](int32_t i, int32_t c) { return ((i * 31 + c) % 60000 - 30000) << 16; });
    for (FadeParams f : {FadeParams{0, 0, 1, 1, 1, 0.02f, 0.02f}, FadeParams{5, 5, 1, 1, 0, 1.0f, 1.0f},
                         FadeParams{3, 3, 2, 2, 0, 0.001f, 0.0f}}) {
        for (const int32_t bits : {16, 24}) {
            const Decoded out = ReadImage(VyrAdjustableFade::ApplyToImage(MakeImage({48000, 2, bits}, in), f));
            ASSERT_TRUE(out.ok);
            EXPECT_EQ(out.frames, in) << bits;
        }
    }
}

TEST(FadeTest, FullScaleStaysFullScaleAtUnitGain) {
    FadeParams f = none();
    f.fadeInType = 0;
    f.fadeInLength = 1.0f;  // 48 frames; frame 100 has gain 1
    const Decoded out = ReadImage(
        VyrAdjustableFade::ApplyToImage(MakeImage({48000, 1, 32}, constant(200, 1, INT32_MAX)), f));
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.frames[100][0], INT32_MAX);
    EXPECT_EQ(out.frames[0][0], 0);
}

TEST(FadeTest, InvalidParametersAreRejected) {
    const WaveImage image = MakeImage({48000, 1, 16}, constant(100, 1, X));
    std::vector<FadeParams> bad;
    auto with = [](auto change) {
        FadeParams f = none();
        change(f);
        return f;
    };
    bad.push_back(with([](FadeParams& f) { f.fadeInStrength = 2.5f; }));
    bad.push_back(with([](FadeParams& f) { f.fadeOutStrength = -0.1f; }));
    bad.push_back(with([](FadeParams& f) { f.fadeOutStrength = std::nanf(""); }));
    bad.push_back(with([](FadeParams& f) { f.fadeInType = 6; }));
    bad.push_back(with([](FadeParams& f) { f.fadeOutType = -1; }));
    bad.push_back(with([](FadeParams& f) { f.lengthUnit = 2; }));
    bad.push_back(with([](FadeParams& f) { f.fadeInLength = -1.0f; }));
    bad.push_back(with([](FadeParams& f) { f.fadeInLength = 3.0f; }));  // 144 frames > 100
    bad.push_back(with([](FadeParams& f) { f.fadeOutLength = 1e30f; }));
    bad.push_back(with([](FadeParams& f) {
        f.lengthUnit = 0;
        f.fadeInLength = 1.5f;
    }));
    for (size_t i = 0; i < bad.size(); ++i) {
        try {
            VyrAdjustableFade::ApplyToImage(image, bad[i]);
            ADD_FAILURE() << i;
        } catch (VyrAdjustableFade::Result r) {
            EXPECT_EQ(r, VyrAdjustableFade::FadeFailed) << i;
        }
    }
    try {
        VyrAdjustableFade::ApplyToImage(WaveImage(64, 0), none());
        ADD_FAILURE();
    } catch (VyrAdjustableFade::Result r) {
        EXPECT_EQ(r, VyrAdjustableFade::OpenFailed);
    }
}

TEST(FadeTest, ApplyNeedsMatchingHandles) {
    LurnexScope scope;
    const WaveImage image = MakeImage({48000, 2, 16}, constant(100, 2, X));
    LurnexHandle in = LURNEX_OpenRefMem(image.data(), static_cast<int32_t>(image.size()));
    ASSERT_NE(in, nullptr);
    std::vector<uint8_t> buffer(4096);
    struct Case {
        int32_t rate, channels, bits, frames;
    };
    for (const Case& k : {Case{48000, 1, 16, 100}, Case{44100, 2, 16, 100}, Case{48000, 2, 24, 100},
                          Case{48000, 2, 16, 99}}) {
        LurnexHandle out = LURNEX_CreateOnMemory(buffer.data(), 4096, k.rate, k.channels, k.bits, k.frames, 1);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(VyrAdjustableFade::Apply(in, out, none()), 2);
        LURNEX_Close(out);
    }
    EXPECT_EQ(VyrAdjustableFade::Apply(in, nullptr, none()), 2);
    EXPECT_EQ(VyrAdjustableFade::Apply(nullptr, in, none()), 2);
    LURNEX_Close(in);
}

TEST(FadeTest, FileFormCodesAndNoPartialFile) {
    LurnexScope scope;
    TempDir dir;
    ASSERT_TRUE(WriteFile(dir / "in.wav", {48000, 1, 16}, constant(100, 1, X)));
    FadeParams bad = none();
    bad.fadeInType = 9;
    EXPECT_EQ(VyrAdjustableFade::ApplyToFile("", dir / "o.wav", none()), 2);
    EXPECT_EQ(VyrAdjustableFade::ApplyToFile(dir / "none.wav", dir / "o.wav", none()), 2);
    EXPECT_EQ(VyrAdjustableFade::ApplyToFile(dir / "in.wav", dir / "x/o.wav", none()), 1);
    EXPECT_EQ(VyrAdjustableFade::ApplyToFile(dir / "in.wav", dir / "o.wav", bad), 3);
    EXPECT_FALSE(std::filesystem::exists(dir / "o.wav"));
    FadeParams f = none();
    f.fadeOutType = 0;
    f.lengthUnit = 0;
    f.fadeOutLength = 0.5f;
    ASSERT_EQ(VyrAdjustableFade::ApplyToFile(dir / "in.wav", dir / "o.wav", f), 0);
    const Decoded out = ReadFile(dir / "o.wav");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.frames[49][0], X);
    EXPECT_EQ(out.frames[99][0], 0);
    EXPECT_EQ(std::string(VyrAdjustableFade::RecordVersion()).rfind("\nVyr Pemb AdjustableFade/PCx64 Ver.0.12.09 Build:", 0), 0u);
}

}  // namespace
