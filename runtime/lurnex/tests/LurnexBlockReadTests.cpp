// Block reads (LURNEX_GetSampleFrames) give exactly what frame-by-frame reads give, for every
// sample coding of the three containers, over files and memory images.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "runtime/lurnex/Lurnex.h"
#include "runtime/lurnex/tests/LurnexTestUtil.h"

using lurnex_test::aiffFile;
using lurnex_test::Bytes;
using lurnex_test::cafFile;
using lurnex_test::LurnexTest;
using lurnex_test::wavFile;

namespace {

constexpr uint8_t k48000[10] = {0x40, 0x0E, 0xBB, 0x80, 0, 0, 0, 0, 0, 0};
constexpr int32_t kUntouched = 0x5A5A5A5A;

enum class Kind { kWav, kWavFloat, kAiff, kCafBig, kCafLittle, kCafFloatLittle };

struct Coding {
    const char* name;
    Kind kind;
    int bits;
    int channels;
};

void PrintTo(const Coding& c, std::ostream* os) {
    *os << c.name;
}

std::vector<uint8_t> randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(n);
    for (auto& b : v)
        b = static_cast<uint8_t>(rng());
    return v;
}

Bytes fileOf(const Coding& c, const std::vector<uint8_t>& sound, uint32_t frames) {
    switch (c.kind) {
        case Kind::kWav:
            return wavFile(c.channels, c.bits, 48000, sound);
        case Kind::kWavFloat:
            return wavFile(c.channels, c.bits, 48000, sound, {}, 3);
        case Kind::kAiff:
            return aiffFile(c.channels, frames, c.bits, k48000, sound);
        case Kind::kCafBig:
            return cafFile(0, static_cast<uint32_t>(c.channels), static_cast<uint32_t>(c.bits), sound);
        case Kind::kCafLittle:
            return cafFile(2, static_cast<uint32_t>(c.channels), static_cast<uint32_t>(c.bits), sound);
        case Kind::kCafFloatLittle:
            return cafFile(3, static_cast<uint32_t>(c.channels), static_cast<uint32_t>(c.bits), sound);
    }
    return {};
}

class BlockRead : public LurnexTest, public ::testing::WithParamInterface<Coding> {
protected:
    // A file of `frames` frames of random stored bytes, on disk or in memory.
    LurnexHandle open(uint32_t frames, bool on_disk) {
        const Coding& c = GetParam();
        const size_t block = static_cast<size_t>((c.bits + 7) / 8 * c.channels);
        image_ = fileOf(c, randomBytes(block * frames, frames + static_cast<unsigned>(c.bits)), frames);
        if (!on_disk)
            return LURNEX_OpenRefMem(image_.b.data(), static_cast<int32_t>(image_.size()));
        const std::string p = path(std::string("f.") + (c.kind <= Kind::kWavFloat ? "wav" : "bin"));
        writeFile(p, image_.b);
        return LURNEX_Open(p.c_str());
    }

    // Every frame through LURNEX_GetSampleFrame, stride values apart, count values each.
    static std::vector<int32_t> frameByFrame(LurnexHandle h, int32_t stride, int64_t frames) {
        std::vector<int32_t> out(static_cast<size_t>(stride * frames), kUntouched);
        for (int64_t k = 0; k < frames; ++k)
            EXPECT_EQ(LURNEX_GetSampleFrame(h, out.data() + k * stride, stride), 0) << "frame " << k;
        return out;
    }

    Bytes image_;
};

TEST_P(BlockRead, MatchesFrameByFrameForEveryStride) {
    const int channels = GetParam().channels;
    const uint32_t frames = 300;
    for (bool on_disk : {false, true}) {
        for (int32_t stride : {channels, 1, channels + 3}) {
            LurnexHandle a = open(frames, on_disk);
            ASSERT_NE(a, nullptr);
            const std::vector<int32_t> want = frameByFrame(a, stride, frames);
            LURNEX_Close(a);

            LurnexHandle b = open(frames, on_disk);
            ASSERT_NE(b, nullptr);
            std::vector<int32_t> got(want.size(), kUntouched);
            // Uneven calls: one frame, then 7, then the rest.
            int64_t done = 0;
            for (int64_t n : {int64_t{1}, int64_t{7}, int64_t{frames} - 8}) {
                ASSERT_EQ(LURNEX_GetSampleFrames(b, got.data() + done * stride, stride,
                                                 static_cast<int32_t>(4 * stride * n)),
                          0);
                done += n;
                EXPECT_EQ(LURNEX_GetPosition(b), done);
            }
            EXPECT_EQ(got, want) << (on_disk ? "file" : "memory") << ", stride " << stride;
            EXPECT_EQ(LURNEX_IsEndOfData(b), 1);
            LURNEX_Close(b);
        }
    }
}

TEST_P(BlockRead, StopsAtTheEndOfTheDataWithTheFramesThatWereLeft) {
    const int channels = GetParam().channels;
    LurnexHandle a = open(10, true);
    ASSERT_NE(a, nullptr);
    const std::vector<int32_t> want = frameByFrame(a, channels, 10);
    LURNEX_Close(a);

    LurnexHandle h = open(10, true);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(LURNEX_Seek(h, 6, 0), 0);
    std::vector<int32_t> got(static_cast<size_t>(channels * 8), kUntouched);
    EXPECT_EQ(LURNEX_GetSampleFrames(h, got.data(), channels, 4 * channels * 8), -1);
    for (int i = 0; i < channels * 4; ++i)
        EXPECT_EQ(got[static_cast<size_t>(i)], want[static_cast<size_t>(6 * channels + i)]) << i;
    for (int i = channels * 4; i < channels * 8; ++i)
        EXPECT_EQ(got[static_cast<size_t>(i)], kUntouched) << i;
    EXPECT_EQ(LURNEX_GetPosition(h), 10);
    EXPECT_EQ(LURNEX_GetSampleFrames(h, got.data(), channels, 4 * channels), -1);
    LURNEX_Close(h);
}

INSTANTIATE_TEST_SUITE_P(
    Codings, BlockRead,
    ::testing::Values(Coding{"wav_u8_stereo", Kind::kWav, 8, 2}, Coding{"wav_12_mono", Kind::kWav, 12, 1},
                      Coding{"wav_16_stereo", Kind::kWav, 16, 2}, Coding{"wav_20_stereo", Kind::kWav, 20, 2},
                      Coding{"wav_24_six", Kind::kWav, 24, 6}, Coding{"wav_32_stereo", Kind::kWav, 32, 2},
                      Coding{"wav_float_stereo", Kind::kWavFloat, 32, 2},
                      Coding{"aiff_8_mono", Kind::kAiff, 8, 1}, Coding{"aiff_16_stereo", Kind::kAiff, 16, 2},
                      Coding{"aiff_24_six", Kind::kAiff, 24, 6}, Coding{"aiff_32_three", Kind::kAiff, 32, 3},
                      Coding{"caf_be_24_stereo", Kind::kCafBig, 24, 2},
                      Coding{"caf_le_16_stereo", Kind::kCafLittle, 16, 2},
                      Coding{"caf_le_24_six", Kind::kCafLittle, 24, 6},
                      Coding{"caf_le_float_mono", Kind::kCafFloatLittle, 32, 1}),
    [](const ::testing::TestParamInfo<Coding>& info) { return std::string(info.param.name); });

// One call longer than the block the reader moves at a time (1 MiB of stored bytes).
TEST_F(LurnexTest, BlockReadAcrossManyStreamBlocks) {
    const int channels = 6;
    const uint32_t frames = 150000;  // 2.7 MB of 24-bit samples
    std::vector<uint8_t> sound = randomBytes(static_cast<size_t>(3 * channels) * frames, 5);
    writeFile(path("big.wav"), wavFile(channels, 24, 48000, sound).b);
    LurnexHandle h = LURNEX_Open(path("big.wav").c_str());
    ASSERT_NE(h, nullptr);
    std::vector<int32_t> got(static_cast<size_t>(channels) * frames);
    ASSERT_EQ(LURNEX_GetSampleFrames(h, got.data(), channels, static_cast<int32_t>(4 * got.size())), 0);
    LURNEX_Close(h);
    for (size_t i = 0; i < got.size(); i += 997) {
        const uint8_t* p = sound.data() + 3 * i;
        const auto want =
            static_cast<int32_t>((uint32_t{p[2]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[0]} << 8));
        ASSERT_EQ(got[i], want) << "sample " << i;
    }
    const uint8_t* last = sound.data() + sound.size() - 3;
    EXPECT_EQ(got.back(), static_cast<int32_t>((uint32_t{last[2]} << 24) | (uint32_t{last[1]} << 16) |
                                               (uint32_t{last[0]} << 8)));
}

}  // namespace
