#include "runtime/cue/VyrVeskExPanMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/core/VyrVeskChannelConfig.h"

namespace {

constexpr float kG = 0.70710677f;

uint32_t bits(float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

VyrVeskExPanInfo frontInfo(int32_t speaker_type) {
    VyrVeskExPanInfo info{};
    info.interior_distance = 1.0f;
    info.volume = 1.0f;
    info.speaker_type = speaker_type;
    info.spread = 1.0f;
    return info;
}

VyrVeskExPanMatrix matrixOf(int32_t inputs, int32_t outputs, int32_t type) {
    VyrVeskExPanMatrix m{};
    m.num_inputs = inputs;
    m.num_outputs = outputs;
    m.output_type = type;
    return m;
}

class PanTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        vyrVesk_ResetChannelConfigs();
        vyrVeskExPan_Initialize();
    }
    void TearDown() override {
        vyrVeskExPan_Initialize();
        CapturingTest::TearDown();
    }
};

TEST_F(PanTest, AngleArraysDefaultAndRestore) {
    const float custom[16] = {-45, 45, 0, 0, -100, 100, -140, 140};
    vyrVeskExPan_SetSpeakerAngleArray(1, custom);
    EXPECT_EQ(vyrVeskExPan_GetSpeakerAngleArray(1)[4], -100.0f);
    vyrVeskExPan_SetSpeakerAngleArray(1, nullptr);
    const float expected[8] = {-30, 30, 0, 0, -110, 110, -150, 150};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(vyrVeskExPan_GetSpeakerAngleArray(1)[i], expected[i]) << i;
    }
    vyrVeskExPan_SetSpeakerAngles(-20, 20, -100, 100);
    EXPECT_EQ(vyrVeskExPan_GetSpeakerAngleArray(0)[5], 100.0f);
    EXPECT_EQ(vyrVeskExPan_GetSpeakerAngleArray(2), nullptr);
    vyrVeskExPan_SetSpeakerAngleArray(5, custom);  // another system: nothing
    EXPECT_EQ(vyrVeskExPan_GetDefaultPanSpeakerType(), 12);
}

TEST_F(PanTest, LayoutSelection) {
    struct Case {
        int32_t inputs;
        uint32_t config;
        int32_t outputs;
        int32_t type;
        int32_t speaker_type;
        int32_t layout;
        int32_t id;
    };
    const Case cases[] = {
        {3, 0x7, 6, 0, 0, 3, 0},     // L, R, C into six outputs: the ring with C
        {1, 0x4, 16, 8, 12, 14, 8},  // automatic, 7.1.4.4 output
        {8, 0xC3F, 2, 0, 0, 6, 0},   // eight channels into stereo
        {1, 0x4, 2, 0, 12, 1, 0},    // mono into stereo, automatic
        {2, 0x3, 8, 4, 13, 8, 3},    // automatic with centre, 8 outputs
        {2, 0x3, 2, 20, 12, 1, 11},  // pass-through
        {2, 0x3, 2, 17, 12, 1, 10},  // object-based
        {12, 0x33C3F, 12, 7, 12, 12, 6},
        {2, 0x3, 2, 0, 42, 1, 42},   // an unknown type keeps its own id
    };
    for (const Case& c : cases) {
        VyrVeskExPanInfo info = frontInfo(c.speaker_type);
        int32_t id = -1;
        const VyrVeskExSpeakerLayout* layout =
            vyrVeskExPan_SelectSpeakerLayout(c.inputs, c.config, c.outputs, c.type, &info, &id);
        EXPECT_EQ(layout, vyrVeskExPan_GetSpeakerLayout(c.layout)) << c.inputs << "->" << c.outputs;
        EXPECT_EQ(id, c.id) << c.inputs << "->" << c.outputs;
    }
}

TEST_F(PanTest, MonoIntoStereoSplitsEquallyAtSinglePrecisionCosine) {
    VyrVeskExPanMatrix m = matrixOf(1, 2, 1);
    VyrVeskExPanInfo info = frontInfo(12);
    ASSERT_EQ(vyrVeskExPan_CalculateChannelMatrix(nullptr, &info, nullptr, 1, &m), 1);
    EXPECT_EQ(m.w[0][0], 0.70710677f);
    EXPECT_EQ(m.w[0][1], 0.70710677f);
}

TEST_F(PanTest, StereoIntoStereoKeepsTheSides) {
    VyrVeskExPanMatrix m = matrixOf(2, 2, 1);
    VyrVeskExPanInfo info = frontInfo(12);
    ASSERT_EQ(vyrVeskExPan_CalculateChannelMatrix(nullptr, &info, nullptr, 1, &m), 1);
    EXPECT_FLOAT_EQ(m.w[0][0], 1.0f);
    EXPECT_NEAR(m.w[0][1], 0.0f, 1e-7f);
    EXPECT_FLOAT_EQ(m.w[1][1], 1.0f);
    EXPECT_NEAR(m.w[1][0], 0.0f, 1e-7f);
}

TEST_F(PanTest, DistanceZeroSpreadsEvenlyOverTheRingAndWidenessOneLeavesOnlyTheShare) {
    VyrVeskExPanInfo info = frontInfo(0);
    info.interior_distance = 0.0f;
    info.volume = 0.5f;
    VyrVeskExPanMatrix m = matrixOf(1, 6, 3);
    vyrVeskExPan_CalculatePanMatrix(&m, &info, nullptr);
    // Four-speaker rule, mono into six outputs: ring 0 (Ls, L, R, Rs), each gain × sqrt(1/4) × volume.
    for (int32_t o : {0, 1, 4, 5}) {
        EXPECT_FLOAT_EQ(m.w[0][o], 0.5f * 0.5f) << o;
    }
    EXPECT_EQ(m.w[0][2], 0.0f);
    VyrVeskExPanMatrix wide = matrixOf(1, 6, 3);
    info.interior_distance = 1.0f;
    info.wideness = 1.0f;
    vyrVeskExPan_CalculatePanMatrix(&wide, &info, nullptr);
    for (int o = 0; o < 6; ++o) {
        EXPECT_FLOAT_EQ(wide.w[0][o], m.w[0][o]) << o;
    }
}

TEST_F(PanTest, SevenOneFourInputTakesTheHeightPath) {
    VyrVeskExPanMatrix m = matrixOf(12, 12, 7);
    VyrVeskExPanInfo info = frontInfo(12);
    ASSERT_EQ(vyrVeskExPan_CalculateChannelMatrix(nullptr, &info, nullptr, 1, &m), 1);
    // Each height input lands on its own top speaker; the beds on theirs.
    for (int32_t j : {0, 1, 4, 5, 8, 9, 10, 11}) {
        int32_t best = 0;
        for (int32_t o = 1; o < 12; ++o) {
            if (m.w[j][o] > m.w[j][best]) {
                best = o;
            }
        }
        const int32_t expected = j == 4 ? 4 : j == 5 ? 5 : j;
        EXPECT_EQ(best, expected) << "input " << j;
    }
    // Spread 0 flattens the heights onto the front centre.
    VyrVeskExPanMatrix flat = matrixOf(12, 12, 7);
    info.spread = 0.0f;
    vyrVeskExPan_CalculatePanMatrix(&flat, &info, nullptr);
    EXPECT_GT(flat.w[10][0] + flat.w[10][1], 0.9f);
}

TEST_F(PanTest, HeightInputWithoutAHeightRingReportsTheSetting) {
    VyrVeskExPanMatrix m = matrixOf(12, 2, 0);
    m.w[0][0] = 5.0f;
    VyrVeskExPanInfo info = frontInfo(0);
    vyrVeskExPan_CalculatePanMatrix(&m, &info, nullptr);
    EXPECT_EQ(m.w[0][0], 0.0f);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2022091401:Invalid pan speaker setting."});
}

TEST_F(PanTest, CentreAndLfeMixdownOfEightChannelsIntoSix) {
    VyrVeskExPanMatrix m = matrixOf(8, 6, 3);
    VyrVeskExPanInfo info = frontInfo(12);
    info.lfe_level = 1.0f;
    vyrVeskExPan_AddCenterLfeMixdown(&m, &info, nullptr);
    const float expected_lfe[8] = {kG, kG, kG, 1.0f, 0.5f, 0.5f, 0.35355338f, 0.35355338f};
    for (int j = 0; j < 8; ++j) {
        EXPECT_FLOAT_EQ(m.w[j][3], expected_lfe[j]) << j;
    }
    EXPECT_EQ(m.w[2][2], 1.0f);
    EXPECT_EQ(m.w[0][2], 0.0f) << "centre level 0 adds nothing to the centre column";
}

TEST_F(PanTest, CentreMixdownOfThreeChannelConfigurations) {
    VyrVeskExPanInfo info = frontInfo(12);
    info.center_level = 1.0f;
    VyrVeskExPanMatrix front = matrixOf(3, 2, 1);
    vyrVeskExPan_AddCenterLfeMixdown(&front, &info, nullptr);  // default 3-channel configuration L, R, C
    EXPECT_FLOAT_EQ(front.w[2][0], kG);
    EXPECT_FLOAT_EQ(front.w[0][1], 0.5f);
    uint32_t overrides[16];
    std::fill(overrides, overrides + 16, VYRVESKEX_PAN_UNSET);
    overrides[2] = 0x103;
    VyrVeskExPanMatrix back = matrixOf(3, 4, 2);
    vyrVeskExPan_AddCenterLfeMixdown(&back, &info, overrides);
    EXPECT_FLOAT_EQ(back.w[2][2], kG);
    EXPECT_EQ(back.w[2][0], 0.0f);
}

TEST_F(PanTest, PassThroughAndAmbisonicOutputs) {
    VyrVeskExPanInfo info = frontInfo(12);
    VyrVeskExPanMatrix through = matrixOf(4, 4, 20);
    vyrVeskExPan_CalculatePanMatrix(&through, &info, nullptr);
    for (int i = 0; i < 4; ++i) {
        for (int o = 0; o < 4; ++o) {
            EXPECT_EQ(through.w[i][o], i == o ? 1.0f : 0.0f);
        }
    }
    VyrVeskExPanMatrix ambi = matrixOf(2, 4, 9);
    ambi.w[0][0] = 3.0f;
    vyrVeskExPan_CalculatePanMatrix(&ambi, &info, nullptr);
    EXPECT_EQ(ambi.w[0][0], 0.0f);
    EXPECT_EQ(ambi.w[1][1], 0.0f);
}

int32_t finalCallback(void* user, int32_t, uint32_t, int32_t, int32_t, const VyrVeskExPanCallbackInfo* info, void*,
                      float (*rows)[16]) {
    *static_cast<float*>(user) = info->angle;
    rows[0][5] = 0.25f;
    return 1;
}

TEST_F(PanTest, CallbackMatrixIsFinalAndExplicitParametersAndDrySendsApply) {
    float seen_angle = 0.0f;
    vyrVeskExPan_SetPanCallback(finalCallback, &seen_angle);
    VyrVeskExPanInfo info = frontInfo(12);
    info.angle = 33.0f;
    VyrVeskExPanMatrix m = matrixOf(1, 6, 3);
    ASSERT_EQ(vyrVeskExPan_CalculateChannelMatrix(nullptr, &info, nullptr, 1, &m), 1);
    EXPECT_EQ(seen_angle, 33.0f);
    EXPECT_EQ(m.w[0][5], 0.25f);
    EXPECT_EQ(m.w[0][0], 0.0f);
    vyrVeskExPan_SetPanCallback(nullptr, nullptr);

    // An explicit W[1][0] = 0.5 (id 16 + 16 + 0, chunk 2 place 0).
    uint32_t chunk[8];
    std::fill(chunk, chunk + 8, VYRVESKEX_PAN_UNSET);
    chunk[0] = bits(0.5f);
    VyrVeskExPanParameters p{};
    p.send_levels[2] = chunk;
    VyrVeskExPanMatrix e = matrixOf(2, 2, 1);
    ASSERT_EQ(vyrVeskExPan_CalculateChannelMatrix(&p, &info, nullptr, 1, &e), 1);
    EXPECT_EQ(e.w[1][0], 0.5f);
    EXPECT_EQ(e.w[0][0], 0.0f);

    // Dry sends without a pan: output 1 (R) takes input 1 at level + offset.
    uint32_t levels[8];
    uint32_t offsets[8];
    std::fill(levels, levels + 8, VYRVESKEX_PAN_UNSET);
    std::fill(offsets, offsets + 8, VYRVESKEX_PAN_UNSET);
    levels[1] = bits(0.5f);
    offsets[1] = bits(0.25f);
    VyrVeskExPanParameters dry{};
    dry.dry_levels = levels;
    dry.dry_offsets = offsets;
    VyrVeskExPanMatrix d = matrixOf(2, 2, 1);
    ASSERT_EQ(vyrVeskExPan_CalculateChannelMatrix(&dry, &info, nullptr, 0, &d), 1);
    EXPECT_EQ(d.w[1][1], 0.75f);
    EXPECT_EQ(d.w[0][0], 0.0f);

    VyrVeskExPanMatrix identity = matrixOf(3, 2, 1);
    EXPECT_EQ(vyrVeskExPan_CalculateChannelMatrix(nullptr, &info, nullptr, 0, &identity), 0);
    EXPECT_EQ(identity.w[0][0], 1.0f);
    EXPECT_EQ(identity.w[1][1], 1.0f);
    EXPECT_EQ(identity.w[2][2], 0.0f);
}

TEST_F(PanTest, AnglesRingGainsAndPairs) {
    EXPECT_FLOAT_EQ(vyrVeskExPan_NormalizeAngle(190.0f), -170.0f);
    EXPECT_FLOAT_EQ(vyrVeskExPan_NormalizeAngle(-180.0f), 180.0f);
    EXPECT_FLOAT_EQ(vyrVeskExPan_NormalizeAngle(540.0f), 180.0f);
    EXPECT_FLOAT_EQ(vyrVeskExPan_NormalizeAngle(-200.0f), 160.0f);
    const VyrVeskExSpeakerLayout* ring0 = vyrVeskExPan_GetSpeakerLayout(0);  // Ls -120, L -30, R 30, Rs 120
    EXPECT_FLOAT_EQ(vyrVeskExPan_GetSpeakerGain(-30.0f, ring0, 1), 1.0f);
    EXPECT_FLOAT_EQ(vyrVeskExPan_GetSpeakerGain(0.0f, ring0, 1), kG);
    EXPECT_FLOAT_EQ(vyrVeskExPan_GetSpeakerGain(180.0f, ring0, 0), kG) << "straight behind, between Rs and Ls";
    EXPECT_FLOAT_EQ(vyrVeskExPan_GetSpeakerGain(-150.0f, ring0, 0), std::sin(0.75f * 1.5707964f));
    EXPECT_EQ(vyrVeskExPan_GetSpeakerGain(90.0f, ring0, 0), 0.0f);
    int32_t channels[2];
    float gains[2];
    vyrVeskExPan_PanPair(ring0, 180.0f, channels, gains);
    EXPECT_EQ(channels[0], 5);
    EXPECT_EQ(channels[1], 4);
    EXPECT_FLOAT_EQ(gains[0], kG);
    EXPECT_FLOAT_EQ(gains[1], kG);
}

TEST_F(PanTest, DefaultMatrixIsAFrontCentrePan) {
    VyrVeskExPanMatrix m = matrixOf(4, 6, 3);
    vyrVeskExPan_CalculateDefaultMatrix(&m);
    EXPECT_EQ(m.w[2][2], 1.0f);
    EXPECT_EQ(m.w[3][3], 1.0f);
    EXPECT_FLOAT_EQ(m.w[0][0], 1.0f);
    VyrVeskExPanMatrix stereo = matrixOf(3, 2, 1);
    vyrVeskExPan_CalculateDefaultMatrix(&stereo);
    EXPECT_EQ(stereo.w[2][0], kG);
    EXPECT_EQ(stereo.w[2][1], kG);
}

}  // namespace
