// Filter effects: the logarithmic frequency scale with its snapping, frequency fields that follow
// their positions, the band-pass edge rule, and the three-band defaults.
#include <gtest/gtest.h>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/effects/FilterEffects.h"

using namespace Vyrco::Pelago;

namespace {

struct ScaleCase {
    float frequency;
    float readBack;
};

class FrequencyScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FrequencyScaleTest, BiquadFrequencyReadsBackThroughThePosition) {
    TwEmDspFxBiquad biquad;
    biquad.SetBiquadFreq(GetParam().frequency);
    EXPECT_FLOAT_EQ(biquad.GetBiquadFreq(), GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, FrequencyScaleTest,
                         ::testing::Values(ScaleCase{1000.0f, 1000.0f}, ScaleCase{440.0f, 440.0f},
                                           ScaleCase{10.0f, 24.0f}, ScaleCase{30000.0f, 24000.0f},
                                           ScaleCase{23999.0f, 24000.0f}, ScaleCase{24.0f, 24.0f}));

TEST(FrequencyScaleTest, PositionsOfTheEdgesAndTheMiddle) {
    EXPECT_NEAR(FrequencyToScalePosition(1000.0f), 0.53993f, 1e-5f);
    EXPECT_FLOAT_EQ(FrequencyToScalePosition(10.0f), 0.0f);
    EXPECT_FLOAT_EQ(FrequencyToScalePosition(23999.0f), 1.0f);
    EXPECT_FLOAT_EQ(ScalePositionToFrequency(0.0f), 24.0f);
    EXPECT_FLOAT_EQ(ScalePositionToFrequency(1.0f), 24000.0f);
}

TEST(BandpassTest, FrequencyWriteChangesOnlyThePositionUntilRead) {
    TwEmDspFxBandpass bandpass;
    bandpass.SetBandPassHiFreq(1000.0f);
    EXPECT_NEAR(bandpass.GetBandPassHi(), 0.53993f, 1e-5f);
    EXPECT_FLOAT_EQ(bandpass.GetBandPassHiFreq(), 1000.0f);
    EXPECT_FLOAT_EQ(bandpass.GetBandPassLowFreq(), 24.0f);
}

struct EdgeCase {
    const char* key;
    float value;
    int expected;
};

class BandpassEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(BandpassEdgeTest, NewFilterChecksTheOtherEdge) {
    TwEmDspFxBandpass bandpass;
    EXPECT_EQ(bandpass.ValidateFieldValue(GetParam().key, Pelago2Variant(GetParam().value)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, BandpassEdgeTest,
                         ::testing::Values(EdgeCase{"BandPassHiFreq", 20.0f, 1},
                                           EdgeCase{"BandPassLowFreq", 24001.0f, 1},
                                           EdgeCase{"BandPassHiFreq", 24.0f, 0},
                                           EdgeCase{"BandPassLowFreq", 24000.0f, 0},
                                           EdgeCase{"BandPassHi", -5.0f, 0}));

TEST(BandpassTest, ValidatingOneEdgeRefreshesTheOther) {
    TwEmDspFxBandpass bandpass;
    bandpass.SetBandPassLow(FrequencyToScalePosition(440.0f));
    EXPECT_EQ(bandpass.ValidateFieldValue("BandPassHiFreq", Pelago2Variant(439.0f)), 1);
    EXPECT_EQ(bandpass.ValidateFieldValue("BandPassHiFreq", Pelago2Variant(441.0f)), 0);
    EXPECT_EQ(bandpass.ValidateFieldValue("BandPassHiFreq", Pelago2Variant(std::string("x"))), 1);
}

TEST(FilterEffectsTest, ThreeBandDefaults) {
    TwEmDspFxEQ eq;
    EXPECT_EQ(eq.GetEffectName(), "3-BandsEQ");
    EXPECT_EQ(eq.GetEqType1(), TwEmDspFxEQ::EqType::LowShelf);
    EXPECT_EQ(eq.GetEqType2(), TwEmDspFxEQ::EqType::PeaqingEQ);
    EXPECT_EQ(eq.GetEqType3(), TwEmDspFxEQ::EqType::HiSelf);
    EXPECT_FLOAT_EQ(eq.GetFrequency3(), 9800.0f);
    EXPECT_FLOAT_EQ(eq.GetQ2(), 0.71f);
    TwEmDspFxBiquad biquad;
    EXPECT_FALSE(biquad.CopyValuesFrom(&eq));
}

}  // namespace
