#include "runtime/codecs/format/VyrKlqFormat.h"
#include "runtime/codecs/format/VyrKlqTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

TEST(VyrKlqFormat, Type1TableIsAPermutationFixingZeroAndFullAndItsInverseUndoesIt) {
    uint8_t d[256];
    uint8_t e[256];
    vyrKlqFormat_BuildType1DecodeTable(d);
    vyrKlqFormat_InvertTable(d, e);
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(d[255], 255);
    EXPECT_EQ(std::set<int>(d, d + 256).size(), 256u);
    int moved = 0;
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(d[e[i]], i);
        moved += d[i] != i ? 1 : 0;
    }
    EXPECT_GT(moved, 200);  // a real substitution, not the identity
}

TEST(VyrKlqFormat, StepTablesFollowTheirFormulas) {
    EXPECT_NEAR(kVyrKlqScaleStep[63], 11.3137085f, 1e-5f);
    for (int i = 0; i < 64; ++i) {
        EXPECT_FLOAT_EQ(kVyrKlqScaleStep[i], static_cast<float>(std::exp2(3.5 + 53.0 * (i - 63) / 128.0)));
    }
    EXPECT_EQ(kVyrKlqRatioStep[0], 0.0f);
    EXPECT_EQ(kVyrKlqRatioStep[126], 0.0f);
    EXPECT_EQ(kVyrKlqRatioStep[127], 0.0f);
    EXPECT_FLOAT_EQ(kVyrKlqRatioStep[63], 1.0f);
    EXPECT_FLOAT_EQ(kVyrKlqRatioStep[1], static_cast<float>(std::exp2(53.0 * -62 / 128.0)));
    EXPECT_FLOAT_EQ(kVyrKlqIntensityThreshold[6], 15.0f / 14.0f);
    EXPECT_FLOAT_EQ(kVyrKlqIntensityThreshold[7], 13.0f / 14.0f);
}

TEST(VyrKlqFormat, WindowIsPowerComplementary) {
    for (int n = 0; n < 128; ++n) {
        const double a = kVyrKlqWindow[n], b = kVyrKlqWindow[127 - n];
        EXPECT_NEAR(a * a + b * b, 1.0, 2e-7) << n;
    }
    EXPECT_NEAR(kVyrKlqWindow[64], 0.7152804f, 1e-7f);
}

TEST(VyrKlqFormat, ResolutionByPositionAndLevels) {
    const int expected[][2] = {{-1, 15}, {0, 14}, {5, 14}, {6, 13}, {30, 10}, {31, 9}, {42, 8}, {43, 7},
                               {45, 6},  {46, 5}, {49, 4}, {52, 3}, {56, 2},  {57, 1}, {65, 1}, {66, 0}};
    for (const auto& row : expected) {
        EXPECT_EQ(vyrKlqFormat_ResolutionAt(row[0]), row[1]) << row[0];
    }
    EXPECT_EQ(vyrKlqFormat_Levels(0), 1);
    EXPECT_EQ(vyrKlqFormat_Levels(7), 15);
    EXPECT_EQ(vyrKlqFormat_Levels(8), 31);
    EXPECT_EQ(vyrKlqFormat_Levels(15), 4095);
}

TEST(VyrKlqFormat, ChannelTypesByTrackLayout) {
    struct Row {
        int channels, tracks, config, stereo;
        const char* types;
    };
    const Row rows[] = {{2, 1, 0, 64, "12"},          {2, 1, 0, 0, "00"},          {2, 2, 0, 64, "00"},
                        {4, 1, 0, 10, "1212"},        {4, 1, 1, 10, "1200"},       {5, 1, 2, 10, "12012"},
                        {5, 1, 3, 10, "12000"},       {6, 1, 3, 10, "120012"},     {8, 1, 3, 10, "12001212"},
                        {8, 2, 0, 10, "12121212"},    {10, 1, 3, 10, "1200121212"}, {10, 1, 0, 10, "0000000000"},
                        {7, 2, 0, 10, "1201200"},     {9, 1, 0, 10, "000000000"}};
    for (const Row& row : rows) {
        uint8_t types[16];
        vyrKlqFormat_AssignChannelTypes(row.channels, row.tracks, row.config, row.stereo, types);
        std::string got;
        for (int c = 0; c < row.channels; ++c) {
            got += static_cast<char>('0' + types[c]);
        }
        EXPECT_EQ(got, row.types) << row.channels << "/" << row.tracks << " config " << row.config;
    }
}

TEST(VyrKlqFormat, HighBandWalkKeepsItsSourcesBelowTheFirstTargetForAnyGroupCount) {
    for (int groups = 1; groups <= 8; ++groups) {
        const int per = 4, first = 64, total = first + groups * per;
        std::vector<std::pair<int, int>> pairs;
        const int end = vyrKlqFormat_WalkHighBands(first, total, groups, per, 3, [&](int, int j, int i) {
            pairs.emplace_back(j, i);
        });
        EXPECT_EQ(end, total);
        ASSERT_EQ(static_cast<int>(pairs.size()), groups * per);
        for (const auto& [j, i] : pairs) {
            EXPECT_LT(i, first) << groups << " groups, target " << j;
            EXPECT_GE(i, 0);
        }
    }
    // Three groups: down, up, down again (an odd last group walks down, not up into the targets).
    std::vector<int> sources;
    vyrKlqFormat_WalkHighBands(10, 13, 3, 1, 3, [&](int, int, int i) { sources.push_back(i); });
    EXPECT_EQ(sources, (std::vector<int>{9, 8, 9}));
    // Before version 3 every group walks down.
    sources.clear();
    vyrKlqFormat_WalkHighBands(10, 14, 4, 1, 2, [&](int, int, int i) { sources.push_back(i); });
    EXPECT_EQ(sources, (std::vector<int>{9, 8, 7, 6}));
}

TEST(VyrKlqFormat, GroupsOfHighBands) {
    EXPECT_EQ(vyrKlqFormat_BandsPerGroup(0), 0);
    EXPECT_EQ(vyrKlqFormat_BandsPerGroup(63), 8);
    EXPECT_EQ(vyrKlqFormat_GroupCount(128, 32, 33, 8), 8);
    EXPECT_EQ(vyrKlqFormat_GroupCount(128, 64, 64, 0), 0);
    EXPECT_EQ(vyrKlqFormat_GroupCount(100, 40, 0, 8), 8);
}

namespace {

std::vector<double> directForward(const float* history, const float* input) {
    std::vector<double> x(256);
    for (int n = 0; n < 256; ++n) {
        const double w = n < 128 ? kVyrKlqWindow[n] : kVyrKlqWindow[255 - n];
        x[n] = w * (n < 128 ? history[n] : input[n - 128]);
    }
    std::vector<double> out(128);
    for (int k = 0; k < 128; ++k) {
        double s = 0;
        for (int n = 0; n < 256; ++n) {
            s += x[n] * std::cos(M_PI / 128 * (n + 64.5) * (k + 0.5));
        }
        out[k] = s / 8;
    }
    return out;
}

}  // namespace

TEST(VyrKlqTransform, ForwardMatchesTheDefiningSum) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1, 1);
    std::vector<float> history(128), input(128), spectrum(128);
    for (int i = 0; i < 128; ++i) {
        history[i] = u(rng);
        input[i] = u(rng);
    }
    vyrKlqTransform_Forward(history.data(), input.data(), spectrum.data());
    const auto ref = directForward(history.data(), input.data());
    for (int k = 0; k < 128; ++k) {
        EXPECT_NEAR(spectrum[k], ref[k], 2e-5) << k;
    }
}

TEST(VyrKlqTransform, SynthesisMatchesTheDefiningSumAndOverlapRebuildsTheInput) {
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> u(-1, 1);
    std::vector<float> spectrum(128), saved(128, 0.0f), out(128);
    for (auto& v : spectrum) {
        v = u(rng);
    }
    vyrKlqTransform_Synthesize(spectrum.data(), saved.data(), out.data());
    for (int n = 0; n < 256; ++n) {
        double y = 0;
        for (int k = 0; k < 128; ++k) {
            y += spectrum[k] * std::cos(M_PI / 128 * (n + 64.5) * (k + 0.5));
        }
        y /= 8;
        if (n < 128) {
            EXPECT_NEAR(out[n], kVyrKlqWindow[n] * y, 2e-5) << n;
        } else {
            EXPECT_NEAR(saved[n - 128], kVyrKlqWindow[127 - (n - 128)] * y, 2e-5) << n;
        }
    }
    // Analysis then synthesis over a run of subframes gives the input back one subframe late.
    std::vector<float> signal(128 * 10);
    for (auto& v : signal) {
        v = u(rng);
    }
    std::vector<float> history(128, 0.0f), rebuilt;
    std::fill(saved.begin(), saved.end(), 0.0f);
    for (int s = 0; s < 10; ++s) {
        const float* in = signal.data() + 128 * s;
        vyrKlqTransform_Forward(history.data(), in, spectrum.data());
        std::copy(in, in + 128, history.begin());
        vyrKlqTransform_Synthesize(spectrum.data(), saved.data(), out.data());
        rebuilt.insert(rebuilt.end(), out.begin(), out.end());
    }
    for (int n = 128; n < 128 * 10; ++n) {
        EXPECT_NEAR(rebuilt[n], signal[n - 128], 1e-5) << n;
    }
}

TEST(VyrKlqFormat, LevelStepsAreTwoOverTheLevels) {
    EXPECT_EQ(kVyrKlqLevelStep[0], 0.0f);
    for (int r = 1; r <= 15; ++r) {
        EXPECT_FLOAT_EQ(kVyrKlqLevelStep[r], 2.0f / static_cast<float>(vyrKlqFormat_Levels(r))) << r;
    }
}
