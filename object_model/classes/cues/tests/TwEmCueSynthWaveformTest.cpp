#include <gtest/gtest.h>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmCueSynthWaveformTest, NewRegionDefaults) {
    TwEmCueSynthWaveform region;
    EXPECT_EQ(region.GetSynthType(), TwEmCueSynth::SynthType::Waveform);
    EXPECT_TRUE(region.GetEgEnableFlag());
    EXPECT_TRUE(region.GetBiquadEnableFlag());
    EXPECT_TRUE(region.GetBandPassEnableFlag());
    EXPECT_FALSE(region.GetIgnoreLoop());
    EXPECT_FALSE(region.GetStopAtLoopEnd());
    EXPECT_EQ(region.GetVolume(), 1.0f);
    EXPECT_EQ(region.GetPlaybackProbability(), 100.0f);
    EXPECT_EQ(region.GetEgSustainLevel(), 1.0f);
    EXPECT_EQ(region.GetEgAttackCurveStrength(), 1.0f);
    EXPECT_EQ(region.GetEgReleaseTimeMs(), 0.0f);
    EXPECT_FALSE(region.GetBusSendExUseFlag0());
    region.SetSynthType(TwEmCueSynth::SynthType::SynthSwitch);
    EXPECT_EQ(region.GetSynthType(), TwEmCueSynth::SynthType::Waveform);
}

TEST(TwEmCueSynthWaveformTest, BandPassRangeMayNotInvert) {
    TwEmCueSynthWaveform region;
    region.SetBandPassHi(1000.0f);
    region.SetBandPassLow(200.0f);
    EXPECT_EQ(region.ValidateFieldValue("BandPassHi", Pelago2Variant(100.0f)), 1);
    EXPECT_EQ(region.ValidateFieldValue("BandPassHi", Pelago2Variant(200.0f)), 0);
    EXPECT_EQ(region.ValidateFieldValue("BandPassLow", Pelago2Variant(1500.0f)), 1);
    EXPECT_EQ(region.ValidateFieldValue("BandPassLow", Pelago2Variant(1000.0f)), 0);
    EXPECT_EQ(region.ValidateFieldValue("BandPassLow", Pelago2Variant(std::string("x"))), 1);
}

TEST(TwEmCueSynthWaveformTest, DisplayPathOfTheLinkedWaveform) {
    TwEmCueSynthWaveform region;
    EXPECT_EQ(region.GetDisplayLinkWaveformPath(), "");
    TwEmWaveformFolder root;
    root.SetName("Materials");
    root.SetDisplayName("Materials");
    auto* waveform = new TwEmWaveform();
    waveform->SetName("kick.wav");
    Pelago2Object::AppendChildLink(&root, waveform);
    region.SetLinkWaveform(waveform);
    const std::string& path = region.GetDisplayLinkWaveformPath();
    EXPECT_EQ(path.substr(path.size() - std::string("Materials/kick.wav").size()), "Materials/kick.wav");

    TwEmWaveform loose;
    loose.SetName("loose.wav");
    region.SetLinkWaveform(&loose);
    EXPECT_EQ(region.GetDisplayLinkWaveformPath(), "/loose.wav");
    region.SetLinkWaveform(nullptr);
    EXPECT_EQ(region.GetDisplayLinkWaveformPath(), "");
}

TEST(TwEmCueSynthWaveformTest, CopiesCarryIdsAndLinks) {
    TwEmCueSynthWaveform source;
    TwEmWaveform waveform;
    source.SetLinkWaveform(&waveform);
    source.SetQdpId_Memory(3);
    source.SetQdpId_Stream(4);
    source.SetLinkWaveformPathName("/Materials/kick.wav");
    TwEmCueSynthWaveform target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetLinkWaveform(), &waveform);
    EXPECT_EQ(target.GetQdpId_Memory(), 3u);
    EXPECT_EQ(target.GetQdpId_Stream(), 4u);
    EXPECT_EQ(target.GetLinkWaveformPathName(), "/Materials/kick.wav");
    TwEmCueSynth plain;
    EXPECT_FALSE(target.CopyValuesFrom(&plain));
}

}  // namespace
