#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/midi/TwEmMIDI.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrackEvent.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

TEST(TwEmCueSynthMIDITrackEventTest, OutsideACueThePathStaysEmptyEvenAfterSetting) {
    TwEmCueSynthMIDITrackEvent event;
    EXPECT_EQ(event.GetMidiChannel(), 0);
    event.SetMidiPath("stale.mid");
    EXPECT_EQ(event.GetMidiPath(), "");
}

TEST(TwEmCueSynthMIDITrackEventTest, InsideACueItAnswersTheLinkedMaterialsPath) {
    auto cue = std::make_unique<TwEmCueSynthCue>();
    auto* track = new TwEmCueSynthMIDITrack;
    auto* event = new TwEmCueSynthMIDITrackEvent;
    ASSERT_TRUE(Pelago2Object::AppendChildLink(cue.get(), track));
    ASSERT_TRUE(Pelago2Object::AppendChildLink(track, event));
    event->SetMidiPath("stale.mid");
    EXPECT_EQ(event->GetMidiPath(), "");

    TwEmMIDI midi;
    midi.SetMidiPath("Materials/song.mid");
    cue->SetLinkMidi(&midi);
    EXPECT_EQ(event->GetMidiPath(), "Materials/song.mid");
    cue->SetLinkMidi(nullptr);
    EXPECT_EQ(event->GetMidiPath(), "");
}

TEST(TwEmCueSynthMIDITrackEventTest, ValueCopyTakesTheChannel) {
    TwEmCueSynthMIDITrackEvent source;
    source.SetMidiChannel(10);
    source.SetObjectColor(VyrColor(255, 4, 5, 6));
    TwEmCueSynthMIDITrackEvent target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetMidiChannel(), 10);
    EXPECT_EQ(target.GetObjectColor(), VyrColor(255, 4, 5, 6));
}

}  // namespace
