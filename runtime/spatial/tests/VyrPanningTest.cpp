#include "runtime/spatial/VyrPanning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

constexpr float kHalfRoot = 0.70710677f;

// The pan of one direction as speaker id → gain (speaker 3 and zero gains left out).
std::map<int32_t, float> panTriplet(int32_t layout, float x, float y, float z) {
    int32_t ids[4] = {-1, -1, -1, -1};
    float gains[4] = {};
    EXPECT_EQ(vyrPanning_PanTriplet(layout, x, y, z, ids, gains), 1) << layout;
    std::map<int32_t, float> out;
    for (int k = 0; k < 4; ++k) {
        if (ids[k] != 3 && gains[k] > 1e-6f) {
            out[ids[k]] += gains[k];
        }
    }
    return out;
}

void expectGains(const std::map<int32_t, float>& got, const std::map<int32_t, float>& expected, const char* what) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (const auto& [id, gain] : expected) {
        ASSERT_EQ(got.count(id), 1u) << what << " speaker " << id;
        EXPECT_NEAR(got.at(id), gain, 1e-5f) << what << " speaker " << id;
    }
}

TEST(SpeakerPanning, StraightAheadIsTheCentreOrItsSplit) {
    expectGains(panTriplet(3, 0, 0, 1), {{2, 1.0f}}, "layout 3 ahead");
    expectGains(panTriplet(2, 0, 0, 1), {{0, kHalfRoot}, {1, kHalfRoot}}, "layout 2 ahead");
    expectGains(panTriplet(1, 0, 0, 1), {{2, 1.0f}}, "layout 1 ahead");
}

TEST(SpeakerPanning, ZenithSpreadsOverTheFourTops) {
    expectGains(panTriplet(3, 0, 1, 0), {{8, 0.5f}, {9, 0.5f}, {10, 0.5f}, {11, 0.5f}}, "zenith");
}

TEST(SpeakerPanning, PhantomBackSplitsOntoTheRealBackSpeakers) {
    expectGains(panTriplet(0, 0, 0, -1), {{4, kHalfRoot}, {5, kHalfRoot}}, "layout 0 behind");
    expectGains(panTriplet(3, 0, 0, -1), {{6, kHalfRoot}, {7, kHalfRoot}}, "layout 3 behind");
}

TEST(SpeakerPanning, BelowTheHorizonIsFlattenedOrMirroredOntoTheBottoms) {
    const std::map<int32_t, float> flat = panTriplet(2, -0.3f, 0.0f, 0.9f);
    expectGains(panTriplet(2, -0.3f, -0.5f, 0.9f), flat, "layout 2 below");
    const std::map<int32_t, float> above = panTriplet(5, -0.5f, 0.5f, 0.5f);
    std::map<int32_t, float> bottoms;
    for (const auto& [id, gain] : above) {
        bottoms[id >= 8 && id <= 11 ? id + 4 : id] = gain;
    }
    expectGains(panTriplet(5, -0.5f, -0.5f, 0.5f), bottoms, "layout 5 below");
    EXPECT_TRUE(bottoms.count(12) == 1) << "the left front top becomes the left front bottom";
}

TEST(SpeakerPanning, GainsArePowerNormalisedForAnyDirection) {
    for (int layout = 0; layout <= 5; ++layout) {
        for (int i = 0; i < 64; ++i) {
            const float az = 0.1f * static_cast<float>(i * 7);
            const float el = 0.04f * static_cast<float>(i % 37) - 0.6f;
            int32_t ids[4];
            float gains[4];
            ASSERT_EQ(vyrPanning_PanTriplet(layout, std::sin(az) * std::cos(el), std::sin(el),
                                            std::cos(az) * std::cos(el), ids, gains),
                      1);
            float power = 0.0f;
            for (int k = 0; k < 4; ++k) {
                EXPECT_GE(gains[k], -1e-5f);
                EXPECT_TRUE(ids[k] >= 0 && ids[k] <= 15);
                power += gains[k] * gains[k];
            }
            EXPECT_NEAR(power, 1.0f, 1e-5f) << layout << " " << i;
        }
    }
}

TEST(SpeakerPanning, ZeroVectorFails) {
    int32_t ids[4];
    float gains[4];
    EXPECT_EQ(vyrPanning_PanTriplet(3, 0, 0, 0, ids, gains), 0);
    EXPECT_EQ(vyrPanning_PanTriplet(6, 0, 0, 1, ids, gains), 0);
}

TEST(SpeakerPanning, LayoutPanningPlacesTheGainsInChannelOrder) {
    float gains[16];
    ASSERT_EQ(vyrPanning_PanLayout(0, 0.0f, 0.0f, gains), 1);
    EXPECT_EQ(vyrPanning_GetLayoutChannels(0), 4);
    EXPECT_NEAR(gains[0], kHalfRoot, 1e-6f);
    EXPECT_NEAR(gains[1], kHalfRoot, 1e-6f);
    EXPECT_EQ(gains[2], 0.0f);
    EXPECT_EQ(gains[3], 0.0f);
    // 5.1 ring with a centre: a source at the centre puts most of its power there and nothing on the LFE.
    ASSERT_EQ(vyrPanning_PanLayout(2, 0.0f, 0.0f, gains), 1);
    EXPECT_EQ(vyrPanning_GetLayoutChannels(2), 6);
    EXPECT_GT(gains[2], gains[0]);
    EXPECT_EQ(gains[3], 0.0f);
    EXPECT_NEAR(gains[4], gains[5], 1e-6f);
    float power = 0.0f;
    for (int i = 0; i < 6; ++i) {
        power += gains[i] * gains[i];
    }
    EXPECT_NEAR(power, 1.0f, 1e-5f);
    // A source hard right favours the right speakers.
    ASSERT_EQ(vyrPanning_PanLayout(10, 1.5707964f, 0.0f, gains), 1);
    EXPECT_EQ(vyrPanning_GetLayoutChannels(10), 16);
    EXPECT_GT(gains[1], gains[0]);
    EXPECT_GT(gains[5], gains[4]);
}

}  // namespace
