#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/tracks/TwEmCueSynthMixerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthPlayerActionTrack.h"

using namespace Vyrco::Pelago;

namespace {

TEST(ActionTrackKindsTest, PlayerTrackAlwaysReportsItsSynthType) {
    TwEmCueSynthPlayerActionTrack track;
    EXPECT_EQ(track.GetSynthType(), TwEmCueSynth::SynthType::PlayerActionTrack);
    track.SetSynthType(TwEmCueSynth::SynthType::SynthSwitch);
    EXPECT_EQ(track.GetSynthType(), TwEmCueSynth::SynthType::PlayerActionTrack);
    std::unique_ptr<Pelago2Object> clone(track.CreateCopy());
    auto* copy = dynamic_cast<TwEmCueSynthPlayerActionTrack*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSynthType(), TwEmCueSynth::SynthType::PlayerActionTrack);
    TwEmCueSynthActionTrackBase base;
    EXPECT_FALSE(track.CopyValuesFrom(&base));
}

TEST(ActionTrackKindsTest, MixerTrackNamesItsTarget) {
    TwEmCueSynthMixerActionTrack track;
    EXPECT_EQ(static_cast<int>(track.GetSynthType()), 18);
    EXPECT_EQ(track.GetTargetName(), "");
    TwEmDspSetting mixer;
    mixer.SetName("/Global/Mixers/Main");
    track.SetTargetObject(&mixer);
    EXPECT_EQ(track.GetTargetName(), "Main");
    mixer.SetName("Plain");
    EXPECT_EQ(track.GetTargetName(), "Plain");
    TwEmCueSynthMixerActionTrack copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&track));
    EXPECT_EQ(copy.GetTargetObject(), &mixer);
    TwEmCueSynthPlayerActionTrack player;
    EXPECT_FALSE(copy.CopyValuesFrom(&player));
}

}  // namespace
