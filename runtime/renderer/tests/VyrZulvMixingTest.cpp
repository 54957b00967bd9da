#include "runtime/renderer/VyrZulvMixing.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

constexpr float kG = 0.70710677f;

// Sixteen aligned channel buffers of `count` samples; channel p starts out holding `value(p)`.
class ChannelSet {
public:
    explicit ChannelSet(int32_t count) : count_(count), storage_(16 * static_cast<size_t>(count) + 4) {
        auto* base = reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(storage_.data()) + 15) & ~uintptr_t{15});
        for (int p = 0; p < 16; ++p) {
            pointers_[p] = base + p * count;
        }
    }
    void fill(const std::vector<float>& per_channel) {
        for (int p = 0; p < 16; ++p) {
            for (int32_t i = 0; i < count_; ++i) {
                pointers_[p][i] = p < static_cast<int>(per_channel.size()) ? per_channel[p] : 0.0f;
            }
        }
    }
    std::vector<float> firstSamples(int n) const {
        std::vector<float> out;
        for (int p = 0; p < n; ++p) {
            out.push_back(pointers_[p][0]);
        }
        return out;
    }
    float* const* set() const { return pointers_.data(); }

private:
    int32_t count_;
    std::vector<float> storage_;
    std::array<float*, 16> pointers_{};
};

// A unit signal on one position, converted, lands on the expected positions.
struct ConversionCase {
    const char* name;
    uint32_t from;
    uint32_t to;
    int source_position;
    std::vector<float> expected;  // positions 0.. of the result
};

class LayoutConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(LayoutConversionTest, UnitSignalLandsWhereTheFoldDownSays) {
    const ConversionCase& c = GetParam();
    ChannelSet set(32);
    std::vector<float> input(16, 0.0f);
    input[c.source_position] = 1.0f;
    set.fill(input);
    vyrZulvMixing_ConvertLayout(set.set(), 32, c.from, c.to);
    const std::vector<float> got = set.firstSamples(static_cast<int>(c.expected.size()));
    for (size_t p = 0; p < c.expected.size(); ++p) {
        EXPECT_NEAR(got[p], c.expected[p], 1e-6f) << c.name << " position " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutConversionTest,
    ::testing::Values(
        // 7.1 → 5.1 leaves the backs in 6 and 7; only the 5.1.2 target clears them.
        ConversionCase{"71to51", VYRZULV_SPEAKER_LAYOUT_7_1, VYRZULV_SPEAKER_LAYOUT_5_1, 6, {0, 0, 0, 0, kG, 0, 1, 0}},
        ConversionCase{"71to512", VYRZULV_SPEAKER_LAYOUT_7_1, VYRZULV_SPEAKER_LAYOUT_5_1_2, 6, {0, 0, 0, 0, kG, 0, 0, 0}},
        // Stereo to 5.1 changes nothing.
        ConversionCase{"stereoTo51", VYRZULV_SPEAKER_LAYOUT_STEREO, VYRZULV_SPEAKER_LAYOUT_5_1, 1, {0, 1, 0, 0, 0, 0}},
        // Mono to 7.1: L = R = C × g, the rest cleared.
        ConversionCase{"monoTo71", VYRZULV_SPEAKER_LAYOUT_MONO, VYRZULV_SPEAKER_LAYOUT_7_1, 0, {kG, kG, 0, 0, 0, 0, 0, 0}},
        // 7.1.4.4 to stereo: bottom, top, back, centre and surround folds: Lbf reaches L with g.
        ConversionCase{"7144ToStereoLbf", VYRZULV_SPEAKER_LAYOUT_7_1_4_4, VYRZULV_SPEAKER_LAYOUT_STEREO, 12, {kG, 0}},
        ConversionCase{"7144ToStereoLbb", VYRZULV_SPEAKER_LAYOUT_7_1_4_4, VYRZULV_SPEAKER_LAYOUT_STEREO, 14,
                       {kG * kG * kG, 0}},
        ConversionCase{"51ToMonoC", VYRZULV_SPEAKER_LAYOUT_5_1, VYRZULV_SPEAKER_LAYOUT_MONO, 2, {2 * kG * kG}},
        ConversionCase{"714To712", VYRZULV_SPEAKER_LAYOUT_7_1_4, VYRZULV_SPEAKER_LAYOUT_7_1_2, 10,
                       {0, 0, 0, 0, 0, 0, 0, 0, kG, 0}},
        ConversionCase{"714To512", VYRZULV_SPEAKER_LAYOUT_7_1_4, VYRZULV_SPEAKER_LAYOUT_5_1_2, 11,
                       {0, 0, 0, 0, 0, 0, 0, kG}},
        ConversionCase{"712To51", VYRZULV_SPEAKER_LAYOUT_7_1_2, VYRZULV_SPEAKER_LAYOUT_5_1, 8, {0.5f, 0, 0, 0, 0.5f * kG, 0}},
        ConversionCase{"512To714", VYRZULV_SPEAKER_LAYOUT_5_1_2, VYRZULV_SPEAKER_LAYOUT_7_1_4, 7,
                       {0, 0, 0, 0, 0, 0, 0, 0, 0, kG, 0, kG}},
        ConversionCase{"512To71", VYRZULV_SPEAKER_LAYOUT_5_1_2, VYRZULV_SPEAKER_LAYOUT_7_1, 6,
                       {0.5f, 0, 0, 0, 0.35355338f, 0, 0, 0}},
        ConversionCase{"712To7144", VYRZULV_SPEAKER_LAYOUT_7_1_2, VYRZULV_SPEAKER_LAYOUT_7_1_4_4, 8,
                       {0, 0, 0, 0, 0, 0, 0, 0, kG, 0, kG, 0, 0, 0, 0, 0}},
        ConversionCase{"ambisonicsUnchanged", VYRZULV_SPEAKER_LAYOUT_AMBISONICS + 1, VYRZULV_SPEAKER_LAYOUT_STEREO, 3,
                       {0, 0, 0, 1}}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST(ZulvMixing, RampUsesTheStartGainAndStopsOneStepShortOfTheEnd) {
    alignas(16) float src[16];
    alignas(16) float plain[16] = {};
    alignas(16) float fast[16] = {};
    for (float& s : src) {
        s = 1.0f;
    }
    vyrZulvMixing_AddRamped(plain, src, 16, 0.0f, 1.0f);
    vyrZulvMixing_AddRampedAligned(fast, src, 16, 0.0f, 1.0f);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(plain[i], static_cast<float>(i) / 16.0f) << i;
        EXPECT_EQ(fast[i], plain[i]) << i;
    }
}

TEST(ZulvMixing, AlignedVariantsMatchThePlainOnes) {
    constexpr int32_t n = 64;
    alignas(16) float src[n];
    alignas(16) float a[n];
    alignas(16) float b[n];
    for (int i = 0; i < n; ++i) {
        src[i] = static_cast<float>(i % 7) - 3.0f;
    }
    struct Pair {
        void (*plain)(float*, const float*, int32_t, float, float);
        void (*aligned)(float*, const float*, int32_t, float, float);
    };
    const Pair pairs[] = {
        {vyrZulvMixing_AddRamped, vyrZulvMixing_AddRampedAligned},
        {vyrZulvMixing_ScaleRamped, vyrZulvMixing_ScaleRampedAligned},
        {[](float* d, const float* s, int32_t c, float g, float) { vyrZulvMixing_AddScaled(d, s, c, g); },
         [](float* d, const float* s, int32_t c, float g, float) { vyrZulvMixing_AddScaledAligned(d, s, c, g); }},
        {[](float* d, const float* s, int32_t c, float g, float) { vyrZulvMixing_Scale(d, s, c, g); },
         [](float* d, const float* s, int32_t c, float g, float) { vyrZulvMixing_ScaleAligned(d, s, c, g); }},
        {[](float* d, const float* s, int32_t c, float, float) { vyrZulvMixing_Add(d, s, c); },
         [](float* d, const float* s, int32_t c, float, float) { vyrZulvMixing_AddAligned(d, s, c); }},
    };
    for (const Pair& p : pairs) {
        for (int i = 0; i < n; ++i) {
            a[i] = b[i] = 0.25f * static_cast<float>(i);
        }
        p.plain(a, src, n, 0.3f, 1.7f);
        p.aligned(b, src, n, 0.3f, 1.7f);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(a[i], b[i]) << i;
        }
    }
}

TEST(ZulvMixing, CountOfZeroTouchesNothing) {
    alignas(16) float dst[16] = {5.0f};
    alignas(16) float src[16] = {1.0f};
    vyrZulvMixing_AddRamped(dst, src, 0, 0.0f, 1.0f);
    vyrZulvMixing_AddScaledAligned(dst, src, 0, 2.0f);
    ChannelSet set(16);
    set.fill({1, 2, 3, 4, 5, 6, 7, 8});
    vyrZulvMixing_ConvertLayout(set.set(), 0, VYRZULV_SPEAKER_LAYOUT_7_1, VYRZULV_SPEAKER_LAYOUT_MONO);
    EXPECT_EQ(dst[0], 5.0f);
    EXPECT_EQ(set.firstSamples(8), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ZulvMixing, ChannelCountsOfTheCodes) {
    EXPECT_EQ(vyrZulvMixing_GetNumChannels(VYRZULV_SPEAKER_LAYOUT_5_1_2), 8);
    EXPECT_EQ(vyrZulvMixing_GetNumChannels(VYRZULV_SPEAKER_LAYOUT_7_1_4_4), 16);
    EXPECT_EQ(vyrZulvMixing_GetNumChannels(VYRZULV_SPEAKER_LAYOUT_AMBISONICS + 3), 16);
    EXPECT_EQ(vyrZulvMixing_GetNumChannels(VYRZULV_SPEAKER_LAYOUT_AMBISONICS + 7), 64);
    EXPECT_EQ(vyrZulvMixing_GetNumChannels(VYRZULV_SPEAKER_LAYOUT_AMBISONICS + 8), 0);
    EXPECT_EQ(vyrZulvMixing_GetNumChannels(0x12345), 0);
}

TEST(ZulvMixing, DownmixByCountStepsUntilTheOutputCount) {
    ChannelSet set(16);
    set.fill({1, 0, 0, 0, 0, 0, 0, 1});  // L and Rb
    vyrZulvMixing_DownmixByChannelCount(set.set(), 16, 8, 2);
    EXPECT_NEAR(set.firstSamples(2)[0], 1.0f, 1e-6f);
    EXPECT_NEAR(set.firstSamples(2)[1], kG * kG, 1e-6f);
    set.fill({1, 2});
    vyrZulvMixing_DownmixByChannelCount(set.set(), 16, 2, 2);
    EXPECT_EQ(set.firstSamples(2), (std::vector<float>{1, 2}));
}

#ifndef NDEBUG
TEST(ZulvMixingDeathTest, AlignedKernelRefusesACountThatIsNotAMultipleOf16) {
    alignas(16) float dst[32] = {};
    alignas(16) float src[32] = {};
    EXPECT_DEATH(vyrZulvMixing_AddAligned(dst, src, 20), "vyrzulv_mixing: precondition failed: count % 16 == 0");
    float* missing[16] = {};
    EXPECT_DEATH(vyrZulvMixing_Convert71To51(missing, 16), "vyrzulv_mixing");
}
#endif

}  // namespace
