#include <gtest/gtest.h>

#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"
#include "object_model/classes/generators/TwEmOscillator.h"

using namespace Vyrco::Pelago;

namespace {

using Wave = TwEmMaterialSoundGenerator::OscillatorWaveType;

TEST(TwEmMaterialSoundGeneratorTest, EncodeDefaultsOfTheGenerator) {
    TwEmMaterialSoundGenerator generator;
    EXPECT_TRUE(generator.GetEnabled());
    EXPECT_EQ(generator.GetInputChannelType(), TwEmMaterialSoundGenerator::InputChannelType::AllChannels);
    EXPECT_EQ(generator.GetEncodeType(), TwEmMaterialSoundGenerator::EncodeType::Default);
    EXPECT_TRUE(generator.GetBatchConvertEnableFlag());
    EXPECT_EQ(generator.GetPrefetchTime(), 100u);
    EXPECT_EQ(generator.GetReloopType(), TwEmWaveformEncodeParam::LoopType::Loop);
    EXPECT_EQ(generator.GetEncodeVolume(), 1.0f);
}

TEST(TwEmMaterialSoundGeneratorTest, WithoutOscillatorWaveIsNoneAndSettersDoNothing) {
    TwEmMaterialSoundGenerator generator;
    EXPECT_EQ(generator.GetWave(), Wave::None);
    EXPECT_EQ(generator.GetFrequency(), 0.0f);
    generator.SetWave(Wave::Square);
    generator.SetFrequency(100.0f);
    EXPECT_EQ(generator.GetWave(), Wave::None);
    EXPECT_EQ(generator.GetFrequency(), 0.0f);
    EXPECT_FALSE(generator.HasChildren());
    EXPECT_EQ(generator.GetOscillator(0), nullptr);
}

TEST(TwEmMaterialSoundGeneratorTest, FirstOscillatorChildDecidesAndOthersAreSkipped) {
    TwEmMaterialSoundGenerator generator;
    auto* other = new TwEmBase;
    auto* first = new TwEmOscillator;
    auto* between = new TwEmBase;
    auto* second = new TwEmOscillator;
    for (Pelago2Object* child : {static_cast<Pelago2Object*>(other), static_cast<Pelago2Object*>(first),
                                 static_cast<Pelago2Object*>(between), static_cast<Pelago2Object*>(second)}) {
        ASSERT_TRUE(Pelago2Object::AppendChildLink(&generator, child));
    }
    second->SetWave(Wave::Noise);
    EXPECT_EQ(generator.GetWave(), Wave::Sine);
    EXPECT_EQ(generator.GetFrequency(), 440.0f);
    generator.SetWave(Wave::Triangle);
    generator.SetFrequency(220.0f);
    EXPECT_EQ(first->GetWave(), Wave::Triangle);
    EXPECT_EQ(first->GetFrequency(), 220.0f);
    EXPECT_EQ(second->GetWave(), Wave::Noise);
    EXPECT_EQ(generator.GetOscillator(0), first);
    EXPECT_EQ(generator.GetOscillator(1), second);
    EXPECT_EQ(generator.GetOscillator(2), nullptr);
}

TEST(TwEmMaterialSoundGeneratorTest, ReloopDurationIsTheOwnMember) {
    TwEmMaterialSoundGenerator generator;
    generator.SetReloopStart(100);
    generator.SetReloopEnd(5000);
    EXPECT_EQ(generator.GetReloopDuration(), 0);
    TwEmMaterial plain;
    EXPECT_FALSE(plain.CopyValuesFrom(&generator));
}

}  // namespace
