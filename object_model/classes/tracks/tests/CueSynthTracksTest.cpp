#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/tracks/CueSynthObjectNames.h"
#include "object_model/classes/tracks/TwEmCueSynthInstrumentPluginTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/voices/TwEmVoiceParam.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmCueSynthTrackTest, NewTrackDefaults) {
    TwEmCueSynthTrack track;
    EXPECT_EQ(track.GetCenterVolume(), 0.0f);
    EXPECT_EQ(track.GetLFEVolume(), 0.0f);
    EXPECT_EQ(TwEmVoiceParam().GetCenterVolume(), 1.0f);
    EXPECT_EQ(track.GetVolume(), 1.0f);
    EXPECT_EQ(track.GetPlaybackProbability(), 100.0f);
    EXPECT_EQ(track.GetSwitchRange(), 0.5f);
    EXPECT_FALSE(track.GetBusSendExUseFlag0());
    EXPECT_EQ(static_cast<int>(track.GetSynthType()), 14);
    EXPECT_TRUE(track.GetBiquadEnableFlag());
    EXPECT_TRUE(track.GetBandPassEnableFlag());
    EXPECT_TRUE(track.GetIsSelectorLabelEnabled());
    EXPECT_EQ(track.GetOutputPort(), nullptr);
    EXPECT_EQ(track.GetTrackTransitionBpm(), 0.0);
    EXPECT_EQ(track.GetObjectColor().GetR(), 200);
    EXPECT_EQ(track.GetObjectColor().GetG(), 40);
    EXPECT_EQ(track.GetObjectColor().GetB(), 120);
    EXPECT_EQ(track.GetObjectColor().GetA(), 200);
}

TEST(TwEmCueSynthTrackTest, BandPassEdgesMayMeetButNotCross) {
    TwEmCueSynthTrack track;
    track.SetBandPassLow(0.25f);
    track.SetBandPassHi(0.75f);
    EXPECT_EQ(track.ValidateFieldValue("BandPassHi", Pelago2Variant(0.25f)), 0);
    EXPECT_EQ(track.ValidateFieldValue("BandPassHi", Pelago2Variant(0.2f)), 1);
    EXPECT_EQ(track.ValidateFieldValue("BandPassLow", Pelago2Variant(0.75f)), 0);
    EXPECT_EQ(track.ValidateFieldValue("BandPassLow", Pelago2Variant(0.8f)), 1);
    EXPECT_EQ(track.ValidateFieldValue("BandPassLow", Pelago2Variant(std::string("low"))), 1);
    EXPECT_EQ(track.ValidateFieldValue("Volume", Pelago2Variant(5.0f)), 0);
}

TEST(TwEmCueSynthTrackTest, TrackIndexCountsPlainTracksThatAreNotOmitted) {
    std::unique_ptr<TwEmBase> cue(new TwEmBase());
    TwEmCueSynthTrack* tracks[3];
    for (auto*& track : tracks) {
        track = new TwEmCueSynthTrack();
        Pelago2Object::AppendChildLink(cue.get(), track);
    }
    auto* plugin = new TwEmCueSynthInstrumentPluginTrack();  // a subclass: never counted
    plugin->SetOmit(false);
    Pelago2Object::InsertBeforeLink(tracks[2], plugin);
    EXPECT_EQ(tracks[0]->GetTrackIndex(), 0);
    EXPECT_EQ(tracks[1]->GetTrackIndex(), 1);
    EXPECT_EQ(tracks[2]->GetTrackIndex(), 2);
    tracks[0]->SetOmit(true);
    EXPECT_EQ(tracks[1]->GetTrackIndex(), 0);
    EXPECT_EQ(GetTrackIndex(tracks[2]), 1);
    cue->ClearChildren();

    TwEmCueSynthTrack loose;
    EXPECT_EQ(loose.GetTrackIndex(), -1);
}

TEST(TwEmCueSynthTrackTest, OutputFieldsFollowTheMixerMethod) {
    std::unique_ptr<TwEmBase> root(new TwEmBase());
    auto* project = new TwEmProjectV2();
    auto* track = new TwEmCueSynthTrack();
    Pelago2Object::AppendChildLink(root.get(), project);
    Pelago2Object::AppendChildLink(root.get(), track);
    project->SetMixerOperationMethod(TwEmProjectV2::MixerOperationMethod::MultiMixer);
    EXPECT_TRUE(track->IsFieldVisible("OutputPort"));
    EXPECT_FALSE(track->IsFieldVisible("OutputDeviceCategory"));
    project->SetMixerOperationMethod(TwEmProjectV2::MixerOperationMethod::MultiOutputBus);
    EXPECT_FALSE(track->IsFieldVisible("OutputPort"));
    EXPECT_TRUE(track->IsFieldVisible("OutputDeviceCategory"));
    EXPECT_TRUE(track->IsFieldVisible("Volume"));
    root->ClearChildren();
}

TEST(TwEmCueSynthInstrumentPluginTrackTest, NewTrackIsOmittedWithoutInstance) {
    TwEmCueSynthInstrumentPluginTrack track;
    EXPECT_TRUE(track.GetOmit());
    EXPECT_EQ(track.GetProgramIndex(), -1);
    EXPECT_EQ(track.GetPluginKind(), 3);
    EXPECT_EQ(track.GetPluginInstanceId(), 0);
    EXPECT_EQ(static_cast<int>(track.GetSynthType()), 21);
    EXPECT_TRUE(track.GetParameters().empty());
}

TEST(TwEmCueSynthInstrumentPluginTrackTest, DisplayNameFollowsRenamesAndClonesShareTheInstance) {
    TwEmCueSynthInstrumentPluginTrack track;
    track.SetName("Synth");
    EXPECT_EQ(track.GetDisplayName(), "Synth");
    track.SetName("Lead");
    EXPECT_EQ(track.GetDisplayName(), "Lead");

    track.SetPluginInstanceId(42);
    track.SetPluginStateData({1, 2, 3});
    track.SetParameters({Pelago2FieldValue<float>("Cutoff", 0.5f)});
    std::unique_ptr<Pelago2Object> clone(track.CreateCopy());
    auto* copy = static_cast<TwEmCueSynthInstrumentPluginTrack*>(clone.get());
    EXPECT_EQ(copy->GetPluginInstanceId(), 42);
    EXPECT_EQ(copy->GetPluginStateData().size(), 3u);
    EXPECT_EQ(copy->GetParameters(), track.GetParameters());
    TwEmCueSynthTrack plain;
    EXPECT_FALSE(plain.CopyValuesFrom(&track));
}

TEST(CueSynthObjectNamesTest, ShortNamesOfPlaceholders) {
    TwEmBase object;
    object.SetName("/WorkUnit_0/CueSheet_0/Cue_0");
    EXPECT_EQ(GetShortName(&object), "Cue_0");
    object.SetName("a/b");
    EXPECT_EQ(GetShortName(&object), "a/b");
    object.SetName("");
    EXPECT_EQ(GetShortName(&object), "");
    EXPECT_EQ(GetShortName(nullptr), "");
    EXPECT_EQ(GetCueSheetNameOfObject(nullptr), "");
    EXPECT_EQ(GetCueSheetNameOfObject(&object), "");
}

}  // namespace
