#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_support/morvint/MorvintFilterBank.h"

namespace {

using morvint::EmphasisFilterBank;
using morvint::MakeLevelSettings;

MorvintLevelConfig given(int32_t centre, int32_t width, int32_t gain) {
    MorvintLevelConfig c{};
    c.level_measure = 1;
    c.event_resolution = 2;
    c.on_threshold = 30;
    c.off_threshold = 25;
    c.eq_center = centre;
    c.eq_width = width;
    c.eq_gain = gain;
    return c;
}

TEST(MorvintSettingsTest, DefaultCurveRaisesTheTwoLowestBands) {
    MorvintLevelConfig s;
    ASSERT_TRUE(MakeLevelSettings(nullptr, &s));
    EXPECT_EQ(s.level_measure, 1);
    EXPECT_EQ(s.event_resolution, 2);
    EXPECT_EQ(s.on_threshold, 30);
    EXPECT_EQ(s.off_threshold, 25);
    for (int32_t p = 0; p <= 4; ++p) {
        EXPECT_EQ(s.curve[p], 60) << p;
    }
    EXPECT_EQ(s.curve[5], 30);
    EXPECT_EQ(s.curve[6], 0);
    EXPECT_EQ(s.curve[7], -30);
    for (int32_t p = 8; p < 37; ++p) {
        EXPECT_EQ(s.curve[p], -60) << p;
    }
    EXPECT_EQ(s.band_gain[0], 2.0);
    EXPECT_EQ(s.band_gain[1], 2.0);
    for (int32_t b = 2; b < 10; ++b) {
        EXPECT_EQ(s.band_gain[b], 0.5) << b;
    }
}

TEST(MorvintSettingsTest, CentredCurveHasFlanksOnBothSides) {
    MorvintLevelConfig s;
    const MorvintLevelConfig c = given(20, 2, 6);
    ASSERT_TRUE(MakeLevelSettings(&c, &s));
    for (int32_t p = 18; p <= 22; ++p) {
        EXPECT_EQ(s.curve[p], 60) << p;
    }
    EXPECT_EQ(s.curve[17], 30);
    EXPECT_EQ(s.curve[23], 30);
    EXPECT_EQ(s.curve[16], 0);
    EXPECT_EQ(s.curve[24], 0);
    EXPECT_EQ(s.curve[15], -30);
    EXPECT_EQ(s.curve[25], -30);
    EXPECT_EQ(s.band_gain[5], 2.0);
    EXPECT_EQ(s.band_gain[4], 1.0);
    EXPECT_EQ(s.band_gain[6], 1.0);
    for (const int32_t b : {0, 1, 2, 3, 7, 8, 9}) {
        EXPECT_EQ(s.band_gain[b], 0.5) << b;
    }
    const MorvintLevelConfig top = given(36, 3, -6);  // a negative gain lowers the centre
    ASSERT_TRUE(MakeLevelSettings(&top, &s));
    EXPECT_EQ(s.curve[36], -60);
    EXPECT_EQ(s.curve[33], -60);
    EXPECT_EQ(s.curve[32], -30);
    EXPECT_EQ(s.curve[0], 60);
}

TEST(MorvintSettingsTest, SettingsOutsideTheCurveAreRefused) {
    MorvintLevelConfig s;
    for (const MorvintLevelConfig& c : {given(37, 4, 6), given(-1, 4, 6), given(0, -1, 6), given(0, 4, 19),
                                        given(0, 4, -19)}) {
        EXPECT_FALSE(MakeLevelSettings(&c, &s)) << c.eq_center << " " << c.eq_width << " " << c.eq_gain;
    }
}

TEST(MorvintFilterTest, GainTableDoublesAtSixDecibels) {
    EXPECT_EQ(morvint::BandGain(60), 2.0);
    EXPECT_EQ(morvint::BandGain(-60), 0.5);
    EXPECT_EQ(morvint::BandGain(0), 1.0);
    EXPECT_EQ(morvint::BandGain(180), 8.0);
}

TEST(MorvintFilterTest, DesignFrequenciesStayBelowNyquist) {
    EXPECT_DOUBLE_EQ(EmphasisFilterBank::DesignFrequency(22050, 12000.0), 10905.0);
    EXPECT_DOUBLE_EQ(EmphasisFilterBank::DesignFrequency(44100, 12000.0), 12000.0);
    EXPECT_DOUBLE_EQ(EmphasisFilterBank::DesignFrequency(16000, 8000.0), 7920.0);
}

TEST(MorvintFilterTest, FlatSettingsPassTheMonoMixOfTheFirstTwoChannels) {
    MorvintLevelConfig s;
    const MorvintLevelConfig flat = given(0, 4, 0);
    ASSERT_TRUE(MakeLevelSettings(&flat, &s));
    std::vector<int16_t> pcm(3 * 500);
    for (size_t i = 0; i < pcm.size(); ++i) {
        pcm[i] = static_cast<int16_t>((i * 7919) % 65536 - 32768);
    }
    EmphasisFilterBank bank(48000);
    std::vector<float> out(500);
    bank.Run(s, pcm.data(), 0, 3, 0, 500, out.data());
    for (int32_t f = 0; f < 500; ++f) {
        const float want = (static_cast<float>(pcm[3 * f]) + static_cast<float>(pcm[3 * f + 1])) * 0.5f * 0x1p-15f;
        ASSERT_EQ(out[f], want) << f;
    }
}

TEST(MorvintFilterTest, ShelvesSetTheGainAtZeroAndAtNyquist) {
    // Defaults: the low shelf doubles DC, the high shelf halves Nyquist, the peaks pass both.
    MorvintLevelConfig s;
    ASSERT_TRUE(MakeLevelSettings(nullptr, &s));
    const int32_t frames = 48000;
    std::vector<float> dc(frames, 0.25f);
    std::vector<float> nyquist(frames);
    for (int32_t i = 0; i < frames; ++i) {
        nyquist[i] = (i % 2 == 0) ? 0.25f : -0.25f;
    }
    std::vector<float> out(frames);
    EmphasisFilterBank a(48000);
    a.Run(s, dc.data(), 1, 1, 0, frames, out.data());
    EXPECT_NEAR(out[frames - 1], 0.5f, 1e-4);
    EmphasisFilterBank b(48000);
    b.Run(s, nyquist.data(), 1, 1, 0, frames, out.data());
    EXPECT_NEAR(std::abs(out[frames - 1]), 0.125f, 1e-4);
    // The state carries across calls: the second half of a run equals a run continued in two calls.
    EmphasisFilterBank whole(44100);
    EmphasisFilterBank split(44100);
    std::vector<float> x(2000);
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = static_cast<float>(std::sin(0.05 * static_cast<double>(i)) * 0.5);
    }
    std::vector<float> one(2000), two(2000);
    whole.Run(s, x.data(), 1, 1, 0, 2000, one.data());
    split.Run(s, x.data(), 1, 1, 0, 700, two.data());
    split.Run(s, x.data(), 1, 1, 700, 1300, two.data() + 700);
    EXPECT_EQ(one, two);
}

}  // namespace
