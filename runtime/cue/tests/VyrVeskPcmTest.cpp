#include "runtime/cue/VyrVeskPcm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(VyrVeskPcm, FullScaleValuesOfBothIntegerFormats) {
    const float samples[] = {1.0f, -1.0f, 0.5f, -0.5f, 2.0f, -2.0f, 0.99999f, std::nanf("")};
    const float* channels[1] = {samples};
    int16_t s16[8] = {};
    int32_t s24[8] = {};
    ASSERT_EQ(vyrVeskPcm_FloatToInt16(1, channels, 8, 1, s16, sizeof s16), 8);
    ASSERT_EQ(vyrVeskPcm_FloatToInt24In32(1, channels, 8, 1, s24, sizeof s24), 8);
    const int16_t expected16[] = {32767, -32768, 16384, -16384, 32767, -32768, 32767, 0};
    const uint32_t expected24[] = {0x7FFFFF00u, 0x80000000u, 0x40000000u, 0xC0000000u,
                                   0x7FFFFF00u, 0x80000000u, 0x7FFFAC00u, 0u};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s16[i], expected16[i]) << i;
        EXPECT_EQ(static_cast<uint32_t>(s24[i]), expected24[i]) << i;
    }
}

TEST(VyrVeskPcm, TruncatesTowardZero) {
    const float samples[] = {1.9f / 32768.0f, -1.9f / 32768.0f};
    const float* channels[1] = {samples};
    int16_t out[2];
    ASSERT_EQ(vyrVeskPcm_FloatToInt16(1, channels, 2, 1, out, sizeof out), 2);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], -1);
}

TEST(VyrVeskPcm, ChannelCountsDifferOnEachSide) {
    std::vector<std::vector<float>> source(8, std::vector<float>(3));
    std::vector<const float*> pointers;
    for (int c = 0; c < 8; ++c) {
        for (int k = 0; k < 3; ++k) {
            source[c][k] = static_cast<float>(c * 10 + k + 1);
        }
        pointers.push_back(source[c].data());
    }
    // Stereo into six channels: channels 2 to 5 of every frame are zero.
    std::vector<float> wide(18, -1.0f);
    ASSERT_EQ(vyrVeskPcm_InterleaveFloat(2, pointers.data(), 3, 6, wide.data(), 18 * 4), 3);
    EXPECT_EQ(wide, (std::vector<float>{1, 11, 0, 0, 0, 0, 2, 12, 0, 0, 0, 0, 3, 13, 0, 0, 0, 0}));
    // Eight channels into stereo: only channels 0 and 1.
    std::vector<float> narrow(6, -1.0f);
    ASSERT_EQ(vyrVeskPcm_InterleaveFloat(8, pointers.data(), 3, 2, narrow.data(), 6 * 4), 3);
    EXPECT_EQ(narrow, (std::vector<float>{1, 11, 2, 12, 3, 13}));
    const int16_t a[] = {1, 2};
    const int16_t b[] = {3, 4};
    const int16_t* ints[2] = {a, b};
    int16_t out16[6] = {-1, -1, -1, -1, -1, -1};
    ASSERT_EQ(vyrVeskPcm_InterleaveInt16(2, ints, 2, 3, out16, sizeof out16), 2);
    EXPECT_EQ(std::vector<int16_t>(out16, out16 + 6), (std::vector<int16_t>{1, 3, 0, 2, 4, 0}));
}

TEST(VyrVeskPcm, CapacityLimitsTheFramesAndTheTwentyFourBitFormCountsFourBytes) {
    const float samples[16] = {};
    const float* channels[2] = {samples, samples};
    std::vector<int16_t> s16(64, 7);
    std::vector<int32_t> s24(64, 7);
    std::vector<float> f32(64, 7);
    // Room for 5 stereo frames in each format.
    EXPECT_EQ(vyrVeskPcm_FloatToInt16(2, channels, 16, 2, s16.data(), 5 * 2 * 2), 5);
    EXPECT_EQ(vyrVeskPcm_InterleaveFloat(2, channels, 16, 2, f32.data(), 5 * 2 * 4), 5);
    EXPECT_EQ(vyrVeskPcm_FloatToInt24In32(2, channels, 16, 2, s24.data(), 5 * 2 * 4), 5);
    EXPECT_EQ(s24[9], 0);
    EXPECT_EQ(s24[10], 7) << "a 24-bit sample takes four bytes: nothing past the capacity is written";
    EXPECT_EQ(s16[10], 7);
    EXPECT_EQ(vyrVeskPcm_FloatToInt16(2, channels, 16, 0, s16.data(), 64), 0);
}

}  // namespace
