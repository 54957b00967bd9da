#include <gtest/gtest.h>

#include <filesystem>

#include "audio_support/wave/VyrWaveformInserter.h"
#include "audio_support/wave/VyrWaveformTrimmer.h"
#include "audio_support/wave/tests/WaveImages.h"

namespace {

using namespace wavetest;

Frames numbered(int32_t frames, int32_t channels) {
    return Generate(frames, channels, [](int32_t i, int32_t c) { return (i * 16 + c + 1) << 16; });
}

template <typename Result, typename F>
int32_t thrown(F&& f) {
    try {
        f();
    } catch (Result r) {
        return r;
    }
    return 0;
}

struct InsertCase {
    int32_t position, count;
};

class SilenceInsertion : public ::testing::TestWithParam<InsertCase> {};

TEST_P(SilenceInsertion, SilentFramesLandAtThePosition) {
    const InsertCase k = GetParam();
    const Frames in = numbered(200, 2);
    const Decoded out = ReadImage(VyrWaveformInserter::InsertSilence(MakeImage({44100, 2, 16}, in), k.position, k.count));
    ASSERT_TRUE(out.ok);
    ASSERT_EQ(out.frames.size(), in.size() + k.count);
    const size_t p = std::min<size_t>(k.position, in.size());
    Frames want(in.begin(), in.begin() + p);
    want.insert(want.end(), k.count, Frame{0, 0});
    want.insert(want.end(), in.begin() + p, in.end());
    EXPECT_EQ(out.frames, want);
}

INSTANTIATE_TEST_SUITE_P(Positions, SilenceInsertion,
                         ::testing::Values(InsertCase{0, 100}, InsertCase{50, 1}, InsertCase{199, 7}, InsertCase{200, 10},
                                           InsertCase{100000, 5}));

TEST(SilenceTest, ZeroCountCopiesAndBadArgumentsThrow) {
    const std::vector<uint8_t> image = MakeImage({48000, 1, 24}, numbered(10, 1));
    EXPECT_EQ(VyrWaveformInserter::InsertSilence(image, 3, 0), image);
    EXPECT_EQ(thrown<VyrWaveformInserter::InsertSilenceResult>([&] { VyrWaveformInserter::InsertSilence(image, -1, 4); }), 4);
    EXPECT_EQ(thrown<VyrWaveformInserter::InsertSilenceResult>([&] { VyrWaveformInserter::InsertSilence(image, 1, -4); }), 4);
    EXPECT_EQ(thrown<VyrWaveformInserter::InsertSilenceResult>(
                  [&] { VyrWaveformInserter::InsertSilence(std::vector<uint8_t>(50, 0), 1, 4); }),
              4);
    EXPECT_EQ(thrown<VyrWaveformInserter::InsertSilenceResult>([&] { VyrWaveformInserter::InsertSilence(image, 0, INT32_MAX); }),
              2);
}

TEST(SilenceTest, FileFormCodes) {
    TempDir dir;
    const Frames in = numbered(20, 2);
    ASSERT_TRUE(WriteFile(dir / "in.wav", {48000, 2, 16}, in));
    testing::internal::CaptureStderr();
    EXPECT_EQ(VyrWaveformInserter::InsertSilenceFile(dir / "in.wav", dir / "o.wav", 0, 0), 3);
    EXPECT_EQ(VyrWaveformInserter::InsertSilenceFile(dir / "in.wav", dir / "o.wav", -1, 3), 4);
    EXPECT_EQ(VyrWaveformInserter::InsertSilenceFile(dir / "none.wav", dir / "o.wav", 0, 3), 1);
    EXPECT_EQ(VyrWaveformInserter::InsertSilenceFile(dir / "in.wav", dir / "x/o.wav", 0, 3), 2);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists(dir / "o.wav"));
    ASSERT_EQ(VyrWaveformInserter::InsertSilenceFile(dir / "in.wav", dir / "o.wav", 20, 3), 0);
    const Decoded out = ReadFile(dir / "o.wav");
    ASSERT_TRUE(out.ok);
    ASSERT_EQ(out.frames.size(), 23u);
    EXPECT_EQ(out.frames[19], in[19]);
    EXPECT_EQ(out.frames[22], (Frame{0, 0}));
}

TEST(TrimTest, KeepsTheRangeClippedToTheEnd) {
    const Frames in = numbered(1000, 2);
    const std::vector<uint8_t> image = MakeImage({48000, 2, 24}, in);
    const Decoded out = ReadImage(VyrWaveformTrimmer::Trim(image, 100, 5000));
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.frames, Frames(in.begin() + 100, in.end()));
    const Decoded one = ReadImage(VyrWaveformTrimmer::Trim(image, 0, 0));
    ASSERT_EQ(one.frames.size(), 1u);
    EXPECT_EQ(one.frames[0], in[0]);
    EXPECT_EQ(thrown<VyrWaveformTrimmer::Result>([&] { VyrWaveformTrimmer::Trim(image, 500, 400); }), 5);
    EXPECT_EQ(thrown<VyrWaveformTrimmer::Result>([&] { VyrWaveformTrimmer::Trim(image, 1000, 1200); }), 5);
    EXPECT_EQ(thrown<VyrWaveformTrimmer::Result>([&] { VyrWaveformTrimmer::Trim(std::vector<uint8_t>(8, 1), 0, 1); }), 1);
}

struct LengthCase {
    int32_t loopEnd, mode, length;
};

class LoopLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LoopLength, AlignsToTheCodecBlocks) {
    EXPECT_EQ(VyrWaveformTrimmer::LoopExtensionLength(GetParam().loopEnd, GetParam().mode), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Modes, LoopLength,
                         ::testing::Values(LengthCase{1000, 0, 1088}, LengthCase{1000, 2, 1280}, LengthCase{1000, 4, 1280},
                                           LengthCase{1000, 1, 1000}, LengthCase{1000, 3, 1000}, LengthCase{40, 0, 128},
                                           LengthCase{31, 0, 96}, LengthCase{128, 2, 512}, LengthCase{-40, 0, 64},
                                           LengthCase{INT32_MAX, 0, INT32_MAX}));

TEST(LoopTest, RepeatsTheLoopUpToTheAlignedLength) {
    const Frames in = numbered(60, 1);
    const Decoded out = ReadImage(VyrWaveformTrimmer::ExtendLoop(MakeImage({48000, 1, 16}, in), 30, 40, 0));
    ASSERT_TRUE(out.ok);
    ASSERT_EQ(out.frames.size(), 128u);
    for (int32_t i = 0; i < 128; ++i) {
        const int32_t source = i < 40 ? i : 30 + (i - 40) % 10;
        ASSERT_EQ(out.frames[i], in[source]) << i;
    }
    const Decoded cut = ReadImage(VyrWaveformTrimmer::ExtendLoop(MakeImage({48000, 1, 16}, in), 10, 50, 1));
    EXPECT_EQ(cut.frames, Frames(in.begin(), in.begin() + 50));
}

TEST(LoopTest, RefusesLoopsThatCannotBeRepeated) {
    const std::vector<uint8_t> image = MakeImage({48000, 1, 16}, numbered(60, 1));
    using R = VyrWaveformTrimmer::Result;
    EXPECT_EQ(thrown<R>([&] { VyrWaveformTrimmer::ExtendLoop(image, 40, 40, 0); }), 3);
    EXPECT_EQ(thrown<R>([&] { VyrWaveformTrimmer::ExtendLoop(image, 50, 40, 0); }), 3);
    EXPECT_EQ(thrown<R>([&] { VyrWaveformTrimmer::ExtendLoop(image, 10, 61, 0); }), 3);  // past the end
    EXPECT_EQ(thrown<R>([&] { VyrWaveformTrimmer::ExtendLoop(image, -5, 10, 0); }), 3);
    EXPECT_EQ(thrown<R>([&] { VyrWaveformTrimmer::ExtendLoop(image, -500, -200, 0); }), 3);
    EXPECT_EQ(thrown<R>([&] { VyrWaveformTrimmer::ExtendLoop(std::vector<uint8_t>(3, 0), 0, 10, 0); }), 1);
}

TEST(LoopTest, FileFormMatchesTheImageForm) {
    TempDir dir;
    const Frames in = numbered(300, 2);
    ASSERT_TRUE(WriteFile(dir / "in.wav", {48000, 2, 16}, in));
    EXPECT_EQ(VyrWaveformTrimmer::ExtendLoopFile(dir / "in.wav", dir / "o.wav", 20, 20, 0), 3);
    EXPECT_EQ(VyrWaveformTrimmer::ExtendLoopFile(dir / "none.wav", dir / "o.wav", 0, 20, 0), 1);
    EXPECT_EQ(VyrWaveformTrimmer::ExtendLoopFile(dir / "in.wav", dir / "x/o.wav", 0, 20, 0), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "o.wav"));
    ASSERT_EQ(VyrWaveformTrimmer::ExtendLoopFile(dir / "in.wav", dir / "o.wav", 100, 250, 2), 0);
    const Decoded file = ReadFile(dir / "o.wav");
    const Decoded image = ReadImage(VyrWaveformTrimmer::ExtendLoop(MakeImage({48000, 2, 16}, in), 100, 250, 2));
    ASSERT_TRUE(file.ok);
    ASSERT_EQ(file.frames.size(), 512u);
    EXPECT_EQ(file.frames, image.frames);
    EXPECT_EQ(LURNEX_GetUseCount(), 0);
}

TEST(LoopFileTest, WritesOneLoopOnlyWhenAsked) {
    TempDir dir;
    const Frames in = numbered(100, 2);
    ASSERT_TRUE(WriteFile(dir / "in.wav", {44100, 2, 24}, in));
    EXPECT_EQ(WriteWaveFileWithLoop(nullptr, (dir / "o.wav").c_str(), true, 0, 1), 3);
    EXPECT_EQ(WriteWaveFileWithLoop((dir / "none.wav").c_str(), (dir / "o.wav").c_str(), true, 0, 1), 1);
    EXPECT_EQ(WriteWaveFileWithLoop((dir / "in.wav").c_str(), (dir / "x/o.wav").c_str(), true, 0, 1), 2);
    ASSERT_EQ(WriteWaveFileWithLoop((dir / "in.wav").c_str(), (dir / "loop.aif").c_str(), true, 10, 90), 0);
    ASSERT_EQ(WriteWaveFileWithLoop((dir / "in.wav").c_str(), (dir / "plain.wav").c_str(), false, 10, 90), 0);
    LurnexScope scope;
    for (const char* name : {"loop.aif", "plain.wav"}) {
        const Decoded d = ReadFile(dir / name);
        ASSERT_TRUE(d.ok) << name;
        EXPECT_EQ(d.frames, in) << name;
    }
    LurnexHandle loop = LURNEX_Open((dir / "loop.aif").c_str());
    ASSERT_EQ(LURNEX_GetNumLoops(loop), 1);
    int32_t start = 0, end = 0;
    ASSERT_EQ(LURNEX_GetLoop(loop, 0, &start, &end), 0);
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 90);
    LURNEX_Close(loop);
    LurnexHandle plain = LURNEX_Open((dir / "plain.wav").c_str());
    EXPECT_EQ(LURNEX_GetNumLoops(plain), 0);
    LURNEX_Close(plain);
}

}  // namespace
