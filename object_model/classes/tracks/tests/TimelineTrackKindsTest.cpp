// Synth types fixed per class, constructor colours and defaults of the Quarn action, MIDI, Ambisonics
// and object-based tracks and the cue link; value copies across these classes are refused.
#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrack.h"
#include "object_model/classes/tracks/TwEmCueSynthQuarnActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSpatialTracks.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

using SynthType = TwEmCueSynth::SynthType;

TEST(TimelineTrackKindsTest, SynthTypeIsFixedPerClassWhateverTheSetterStored) {
    TwEmCueSynthQuarnActionTrack quarn;
    TwEmCueSynthLink link;
    TwEmCueSynthMIDITrack midi;
    TwEmCueSynth* objects[] = {&quarn, &link, &midi};
    const SynthType expected[] = {SynthType::HapticActionTrack, SynthType::SynthLink, SynthType::MIDITrack};
    for (int i = 0; i < 3; ++i) {
        objects[i]->SetSynthType(SynthType::Waveform);
        EXPECT_EQ(objects[i]->GetSynthType(), expected[i]) << i;
    }
}

TEST(TimelineTrackKindsTest, QuarnActionTrackHasNoSoundOfItsOwn) {
    TwEmCueSynthQuarnActionTrack track;
    EXPECT_EQ(track.GetObjectColor(), VyrColor(200, 40, 120, 200));
    EXPECT_TRUE(track.GetCanEditColor());
    track.SetBiquadCof(0.7f);
    EXPECT_EQ(track.GetBiquadFreq(), 0.0f);
    TwEmBusMap map;
    map.SetDspBusName1("Reverb");
    track.SetBusMap(&map);
    EXPECT_TRUE(track.GetBusSendExName0().empty());
    EXPECT_TRUE(track.GetBusSendExName1().empty());
}

TEST(TimelineTrackKindsTest, MidiTrackDefaults) {
    TwEmCueSynthMIDITrack track;
    EXPECT_EQ(track.GetMidiChannel(), -1);
    EXPECT_TRUE(track.GetRefTrackName().empty());
    EXPECT_EQ(track.GetRefSoundProgramBankIndex(), 0);
    EXPECT_EQ(track.GetRefSoundProgramIndex(), 0);
    EXPECT_EQ(track.GetVolume(), 1.0f);
    EXPECT_EQ(track.GetPlaybackProbability(), 100.0f);
    EXPECT_EQ(track.GetSwitchRange(), 0.5f);
    EXPECT_FALSE(track.GetBusSendExUseFlag0());
    EXPECT_FALSE(track.GetTrackMonoFlag());
    EXPECT_EQ(track.GetObjectColor(), VyrColor(200, 40, 120, 200));
    EXPECT_TRUE(track.GetCanEditColor());
}

TEST(TimelineTrackKindsTest, MidiTrackValueCopyAndRefusals) {
    TwEmCueSynthMIDITrack source;
    source.SetMidiChannel(9);
    source.SetRefTrackName("Drums");
    source.SetRefSoundProgramIndex(4);
    source.SetVolume(0.5f);
    TwEmCueSynthMIDITrack target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetMidiChannel(), 9);
    EXPECT_EQ(target.GetRefTrackName(), "Drums");
    EXPECT_EQ(target.GetRefSoundProgramIndex(), 4);
    EXPECT_EQ(target.GetVolume(), 0.5f);

    TwEmCueSynthTrack plain;
    EXPECT_FALSE(plain.CopyValuesFrom(&source));
    EXPECT_FALSE(target.CopyValuesFrom(&plain));
    EXPECT_EQ(target.GetMidiChannel(), 9);
}

TEST(TimelineTrackKindsTest, SpatialTracksHaveTheirColoursAndRefuseEachOther) {
    TwEmCueSynthAmbisonicsTrack ambisonics;
    TwEmCueSynthOBATrack oba;
    EXPECT_EQ(ambisonics.GetObjectColor(), VyrColor(255, 184, 181, 0));
    EXPECT_EQ(oba.GetObjectColor(), VyrColor(255, 0, 163, 41));
    EXPECT_EQ(ambisonics.GetSynthType(), SynthType::Track);
    EXPECT_FALSE(ambisonics.CopyValuesFrom(&oba));
    EXPECT_FALSE(oba.CopyValuesFrom(&ambisonics));
    EXPECT_EQ(ambisonics.GetObjectColor(), VyrColor(255, 184, 181, 0));
}

TEST(TimelineTrackKindsTest, CueLinkCopiesReferToTheSameCueAndReportNoFilter) {
    TwEmCueSynthLink link;
    EXPECT_EQ(link.GetLinkCueSynth(), nullptr);
    auto* cue = reinterpret_cast<TwEmCueSynthCue*>(&link);  // only compared, never used
    link.SetLinkCueSynth(cue);
    link.SetBiquadCof(0.9f);
    EXPECT_EQ(link.GetBiquadFreq(), 0.0f);
    TwEmCueSynthLink target;
    ASSERT_TRUE(target.CopyValuesFrom(&link));
    EXPECT_EQ(target.GetLinkCueSynth(), cue);
    std::unique_ptr<Pelago2Object> clone(link.CreateCopy());
    EXPECT_EQ(static_cast<TwEmCueSynthLink*>(clone.get())->GetLinkCueSynth(), cue);
    TwEmCueSynthLinkBase base;
    EXPECT_FALSE(base.CopyValuesFrom(&link));
    EXPECT_EQ(base.GetSynthType(), TwEmCueSynth().GetSynthType());
}

}  // namespace
