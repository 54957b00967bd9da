#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/generators/TwEmCueSynthSoundGenerator.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmCueSynthSoundGeneratorTest, Defaults) {
    TwEmCueSynthSoundGenerator region;
    EXPECT_EQ(region.GetSynthType(), TwEmCueSynth::SynthType::SoundGenerator);
    region.SetSynthType(TwEmCueSynth::SynthType::Track);
    EXPECT_EQ(region.GetSynthType(), TwEmCueSynth::SynthType::SoundGenerator);
    EXPECT_EQ(region.GetDurationType(), TwEmCueSynthSoundGenerator::DrationType::DesignatedDuration);
    EXPECT_EQ(region.GetDuration(), 100.0);
    EXPECT_EQ(region.GetLinkMaterial(), nullptr);
    EXPECT_EQ(region.GetVolume(), 1.0f);
    EXPECT_EQ(region.GetPlaybackProbability(), 100.0f);
    EXPECT_EQ(region.GetPanType(), TwEmVoiceParam::PanType::Pan3D);
    EXPECT_TRUE(region.GetEgEnableFlag());
    EXPECT_EQ(region.GetEgSustainLevel(), 1.0f);
    EXPECT_EQ(region.GetEgAttackTimeMs(), 0.0f);
    EXPECT_EQ(region.GetEgReleaseCurveType(), TwEmVoiceParam::CurveType::Linear);
    EXPECT_EQ(region.GetEgDecayCurveStrength(), 1.0f);
}

struct BandRow {
    const char* key;
    float value;
    int expected;
};

class SoundGeneratorBandPassTest : public ::testing::TestWithParam<BandRow> {};

TEST_P(SoundGeneratorBandPassTest, HighMayNotGoBelowLowNorLowAboveHigh) {
    TwEmCueSynthSoundGenerator region;
    region.SetBandPassLow(1000.0f);
    region.SetBandPassHi(8000.0f);
    EXPECT_EQ(region.ValidateFieldValue(GetParam().key, Pelago2Variant(GetParam().value)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundGeneratorBandPassTest,
                         ::testing::Values(BandRow{"BandPassHi", 500.0f, 1},
                                           BandRow{"BandPassHi", 1000.0f, 0},
                                           BandRow{"BandPassLow", 9000.0f, 1},
                                           BandRow{"BandPassLow", 8000.0f, 0},
                                           BandRow{"BandPassLow", std::numeric_limits<float>::quiet_NaN(), 0},
                                           BandRow{"Volume", -5.0f, 0}));

TEST(TwEmCueSynthSoundGeneratorTest, TextThatIsNoNumberIsRefusedWithoutThrowing) {
    TwEmCueSynthSoundGenerator region;
    EXPECT_EQ(region.ValidateFieldValue("BandPassHi", Pelago2Variant(std::string("high"))), 1);
}

TEST(TwEmCueSynthSoundGeneratorTest, RefusesPlainCueSynthValues) {
    TwEmCueSynthSoundGenerator region;
    TwEmCueSynth plain;
    EXPECT_FALSE(region.CopyValuesFrom(&plain));
    EXPECT_FALSE(plain.CopyValuesFrom(&region));
}

}  // namespace
