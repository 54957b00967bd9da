#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "audio_support/wave/Wavecut.h"
#include "audio_support/wave/tests/WaveImages.h"

namespace {

using namespace wavetest;

WavecutRegion fraction(float f) {
    WavecutRegion r{};
    r.mode = 0;
    r.fraction = f;
    return r;
}

WavecutRegion range(int32_t first, int32_t last, int32_t mode = 1) {
    WavecutRegion r{};
    r.mode = mode;
    r.first = first;
    r.last = last;
    return r;
}

Frames numbered(int32_t frames, int32_t channels) {
    return Generate(frames, channels, [](int32_t i, int32_t c) { return (i * 64 + c) << 8; });
}

struct LengthCase {
    const char* name;
    uint32_t total;
    WavecutRegion region;
    int32_t code;
    uint32_t length;
    uint32_t start;
};

class RegionLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(RegionLength, LengthAndStart) {
    const LengthCase& k = GetParam();
    uint32_t length = 77777;
    EXPECT_EQ(Wavecut_GetRegionLength(k.total, &k.region, &length), k.code);
    if (k.code == 0) {
        EXPECT_EQ(length, k.length);
        EXPECT_EQ(Wavecut_GetRegionStart(k.total, &k.region, length), k.start);
    } else {
        EXPECT_EQ(length, 77777u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regions, RegionLength,
    ::testing::Values(LengthCase{"OneFrame", 1000, range(0, 0), 0, 1, 0},
                      LengthCase{"LastBeforeFirst", 1000, range(10, 9), 3, 0, 0},
                      LengthCase{"Middle", 1000, range(100, 199), 0, 100, 100},
                      LengthCase{"WholeWave", 1000, range(0, 999), 0, 1000, 0},
                      LengthCase{"LastAtTotal", 1000, range(0, 1000), 3, 0, 0},
                      LengthCase{"FirstPastTheEnd", 1000, range(2000, 2000), 3, 0, 0},
                      LengthCase{"NegativeFirst", 1000, range(-1, 5), 3, 0, 0},
                      LengthCase{"WholeUnsignedRange", 1000, range(0, -1), 3, 0, 0},
                      LengthCase{"QuarterAtTheEnd", 1000, fraction(0.25f), 0, 250, 750},
                      LengthCase{"EmptyFraction", 1000, fraction(0.0f), 0, 0, 1000},
                      LengthCase{"WholeFraction", 1000, fraction(1.0f), 0, 1000, 0},
                      LengthCase{"FractionAboveOne", 1000, fraction(1.01f), 3, 0, 0},
                      LengthCase{"NegativeFraction", 1000, fraction(-0.1f), 3, 0, 0},
                      LengthCase{"NanFraction", 1000, fraction(std::nanf("")), 3, 0, 0},
                      LengthCase{"UnknownMode", 1000, range(0, 1, 2), 3, 0, 0}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return info.param.name; });

TEST(WavecutTest, NullArgumentsGiveTwo) {
    const WavecutRegion r = range(0, 0);
    uint32_t length = 0;
    EXPECT_EQ(Wavecut_GetRegionLength(10, nullptr, &length), 2);
    EXPECT_EQ(Wavecut_GetRegionLength(10, &r, nullptr), 2);
    EXPECT_EQ(Wavecut_GetRegionLengthOfHandle(nullptr, &r, &length), 2);
    EXPECT_EQ(Wavecut_GetRegionLengthOfFile(nullptr, &r, &length), 2);
    EXPECT_EQ(Wavecut_CopyRegion(nullptr, nullptr, &r), 2);
    EXPECT_EQ(Wavecut_CutFile(nullptr, "x.wav", &r), 2);
    WaveInfo info{};
    EXPECT_EQ(Wavecut_GetHandleInfo(nullptr, &info), 0);
    EXPECT_EQ(Wavecut_GetFileInfo(nullptr, &info), 0);
    EXPECT_EQ(Wavecut_GetFileInfo("/no/such/file.wav", &info), 0);
}

TEST(WavecutTest, CopyRegionCopiesTheEndAndKeepsTheSourcePosition) {
    LurnexScope scope;
    const Frames frames = numbered(1000, 2);
    const std::vector<uint8_t> image = MakeImage({48000, 2, 24}, frames);
    LurnexHandle in = LURNEX_OpenRefMem(image.data(), static_cast<int32_t>(image.size()));
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(LURNEX_Seek(in, 321, 0), 0);
    std::vector<uint8_t> buffer(4096);
    LurnexHandle out = LURNEX_CreateOnMemory(buffer.data(), 4096, 48000, 2, 24, 250, 1);
    const WavecutRegion quarter = fraction(0.25f);
    ASSERT_EQ(Wavecut_CopyRegion(in, out, &quarter), 0);
    EXPECT_EQ(LURNEX_GetPosition(in), 321);
    LURNEX_Close(out);
    const Decoded cut = ReadImage(buffer);
    ASSERT_TRUE(cut.ok);
    ASSERT_EQ(cut.frames.size(), 250u);
    EXPECT_EQ(cut.frames[0], frames[750]);
    EXPECT_EQ(cut.frames[249], frames[999]);

    LurnexHandle wrong = LURNEX_CreateOnMemory(buffer.data(), 4096, 48000, 2, 24, 249, 1);
    EXPECT_EQ(Wavecut_CopyRegion(in, wrong, &quarter), 3);
    LURNEX_Close(wrong);
    LURNEX_Close(in);
}

TEST(WavecutTest, MoreThanSixtyFourChannelsAreRefused) {
    LurnexScope scope;
    const std::vector<uint8_t> image = MakeImage({48000, 65, 16}, numbered(10, 65));
    LurnexHandle in = LURNEX_OpenRefMem(image.data(), static_cast<int32_t>(image.size()));
    ASSERT_NE(in, nullptr);
    const WavecutRegion r = range(0, 4);
    uint32_t length = 0;
    EXPECT_EQ(Wavecut_GetRegionLengthOfHandle(in, &r, &length), 3);
    std::vector<uint8_t> buffer(4096);
    LurnexHandle out = LURNEX_CreateOnMemory(buffer.data(), 4096, 48000, 65, 16, 5, 1);
    EXPECT_EQ(Wavecut_CopyRegion(in, out, &r), 3);
    LURNEX_Close(out);
    LURNEX_Close(in);
}

TEST(WavecutTest, CutFileWritesTheRegionOrNothing) {
    LurnexScope scope;
    TempDir dir;
    const Frames frames = numbered(500, 3);
    ASSERT_TRUE(WriteFile(dir / "in.wav", {32000, 3, 32}, frames));
    const WavecutRegion r = range(100, 149);
    const WavecutRegion bad = range(100, 500);
    EXPECT_EQ(Wavecut_CutFile((dir / "none.wav").c_str(), (dir / "o.wav").c_str(), &r), 3);
    EXPECT_EQ(Wavecut_CutFile((dir / "in.wav").c_str(), (dir / "o.wav").c_str(), &bad), 3);
    EXPECT_EQ(Wavecut_CutFile((dir / "in.wav").c_str(), (dir / "x/o.wav").c_str(), &r), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "o.wav"));
    uint32_t length = 0;
    EXPECT_EQ(Wavecut_GetRegionLengthOfFile((dir / "none.wav").c_str(), &r, &length), 3);
    EXPECT_EQ(Wavecut_GetRegionLengthOfFile((dir / "in.wav").c_str(), &r, &length), 0);
    EXPECT_EQ(length, 50u);
    ASSERT_EQ(Wavecut_CutFile((dir / "in.wav").c_str(), (dir / "o.aif").c_str(), &r), 0);
    const Decoded out = ReadFile(dir / "o.aif");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.format.rate, 32000);
    EXPECT_EQ(out.format.channels, 3);
    EXPECT_EQ(out.frames, Frames(frames.begin() + 100, frames.begin() + 150));
    WaveInfo info{};
    ASSERT_EQ(Wavecut_GetFileInfo((dir / "o.aif").c_str(), &info), 1);
    EXPECT_EQ(info.channels, 3);
    EXPECT_EQ(info.samples, 50);
    EXPECT_EQ(info.samplingRate, 32000);
    EXPECT_EQ(info.bits, 32);
}

TEST(WavecutTest, FloatFramesSaturateAndMissingChannelsReadAsZero) {
    LurnexScope scope;
    std::vector<uint8_t> buffer(4096);
    LurnexHandle out = LURNEX_CreateOnMemory(buffer.data(), 4096, 48000, 2, 32, 5, 1);
    std::vector<float> left = {1.0f, -1.0f, 0.5f, std::nanf(""), 2.0f};
    std::vector<float> right = {-0.25f, 0.0f, -3.0f, 0.75f, -1.0e-9f};
    float* write[2] = {left.data(), right.data()};
    ASSERT_EQ(Wavecut_WriteFloatFrames(out, write, 2, 5), 0);
    LURNEX_Close(out);
    const Decoded d = ReadImage(buffer);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.frames, (Frames{{INT32_MAX, -0x20000000},
                                {INT32_MIN, 0},
                                {0x40000000, INT32_MIN},
                                {INT32_MIN, 0x60000000},
                                {INT32_MAX, -2}}));

    LurnexHandle in = LURNEX_OpenRefMem(buffer.data(), 4096);
    std::vector<float> a(5), b(5), c(5, 9.0f);
    float* read[3] = {a.data(), b.data(), c.data()};
    ASSERT_EQ(Wavecut_ReadFloatFrames(in, read, 3, 5), 0);
    EXPECT_FLOAT_EQ(a[2], 0.5f);
    EXPECT_FLOAT_EQ(a[1], -1.0f);
    EXPECT_FLOAT_EQ(b[0], -0.25f);
    EXPECT_EQ(c, std::vector<float>(5, 0.0f));
    EXPECT_EQ(Wavecut_ReadFloatFrames(in, read, 3, 1), 1);  // past the end
    LURNEX_Close(in);
    EXPECT_EQ(std::string(Wavecut_RecordVersion()).rfind("\nVyr Pemb Wavecut/PCx64 Ver.0.12.09 Build:", 0), 0u);
}

}  // namespace
