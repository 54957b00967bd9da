#include <gtest/gtest.h>

#include <set>
#include <string>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/midi/TwEmMIDI.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrackEvent.h"
#include "object_model/fields/base/BaseMetas.h"
#include "object_model/fields/midi/MidiMaterialMetas.h"
#include "object_model/fields/settings/tests/FullModelFixtures.h"
#include "object_model/fields/tracks/MidiTrackMetas.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/tests/MetaFixture.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using M = TwEmCueSynthMIDITrack;
using TwAttributes::TwFieldDisplayAttribute;

constexpr const char* kTrackName = "Vyrco.VyrTonweave.TwCore.TwEmCueSynthMIDITrack";

// The 19 fields a MIDI track can write: persistent and with a setter.
const std::set<std::string> kStored = {"ObjectColor",
                                       "MIDIChannel",
                                       "RefTrackName",
                                       "RefSoundProgramIndex",
                                       "RefSoundProgramBankIndex",
                                       "UserData",
                                       "SwitchRange",
                                       "TrackTransitionBpm",
                                       "TrackMonoFlag",
                                       "RandomWeight",
                                       "PlaybackProbability",
                                       "SelectorLabel",
                                       "LanguageName",
                                       "TrackType",
                                       "Volume",
                                       "VolumeRnd",
                                       "Pitch",
                                       "PitchRnd",
                                       "Pos3dVolume"};

using MidiTrackMetasTest = FullMetaFixture;

TEST_F(MidiTrackMetasTest, OnlyTheStoredFieldsCanBeWritten) {
    const MetaInfo& own = GetClassTypeInfo(M::StaticType()).GetOwn();
    EXPECT_EQ(own.GetFieldCount(), 57u);
    std::set<std::string> writable;
    for (const auto& [key, field] : own.GetFields()) {
        if (field.IsPersistent() && field.HasSetter()) {
            writable.insert(key);
        }
    }
    EXPECT_EQ(writable, kStored);
    for (const char* key : {"SynthType", "CanEditColor"}) {
        EXPECT_FALSE(own.FindOwnField(key)->HasSetter()) << key;
    }
}

TEST_F(MidiTrackMetasTest, OwnEntriesKeepTheBaseSwitchesButHideTheValues) {
    const ClassTypeInfo& info = GetClassTypeInfo(M::StaticType());
    // Keys the track base shows and stores; the MIDI track's own entry answers first.
    for (const char* key : {"DelayTimeMS", "Pos3dInsideAngle", "SwitchVariable", "DefaultSelectorLabel",
                            "Volume", "CueID", "PlaybackRatio"}) {
        const Reflection::Field& field = info.GetField(key);
        EXPECT_EQ(&field, info.GetOwn().FindOwnField(key)) << key;
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            field.GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr) << key;
        EXPECT_EQ(display->GetPreset(), 0) << key;
    }
    // Of the whole table, the views show the program and the bank, in that order.
    std::vector<std::pair<int32_t, std::string>> shown;
    for (const auto& [key, field] : info.GetOwn().GetFields()) {
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            field.GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
        if (display != nullptr && display->GetPreset() != 0) {
            shown.emplace_back(display->GetOrder(), display->GetDisplayName().toStdString());
        }
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown,
              (std::vector<std::pair<int32_t, std::string>>{{10, "Program Number"}, {11, "Bank Index"}}));
    EXPECT_TRUE(IsDerivedFrom(M::StaticType(), TwEmCueSynthTrack::StaticType()));
    EXPECT_FALSE(IsDerivedFrom(M::StaticType(), ITwEmTimelineParam::StaticType()));
}

TEST_F(MidiTrackMetasTest, FreshTrackWritesColourChannelAndProgramOnly) {
    auto object = CreateByName(kTrackName);
    auto* track = static_cast<M*>(object.get());
    EXPECT_EQ(static_cast<int32_t>(track->GetSynthType()), 22);
    track->SetDelayTimeMS(250.0);
    track->SetPos3dInsideAngle(45.0f);
    const std::string xml = WriteXml(track);
    for (const char* key : {"ObjectColor", "MIDIChannel", "RefSoundProgramIndex"}) {
        EXPECT_TRUE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    for (const char* key : {"RefSoundProgramBankIndex", "RefTrackName", "DelayTimeMS", "Pos3dInsideAngle",
                            "SynthType", "CanEditColor", "CueID"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
}

TEST_F(MidiTrackMetasTest, StoredValuesComeBackAndTransientKeysStillSetWhenAFileNamesThem) {
    auto object = CreateByName(kTrackName);
    auto* track = static_cast<M*>(object.get());
    track->SetMidiChannel(3);
    track->SetRefTrackName("Strings");
    track->SetRefSoundProgramIndex(41);
    track->SetRefSoundProgramBankIndex(300);
    std::string xml = WriteXml(track);
    EXPECT_TRUE(WritesKey(xml, "RefSoundProgramBankIndex")) << xml;
    // An older or hand-written file may carry a key this class does not store.
    xml.insert(xml.find(" MIDIChannel=\""), " DelayTimeMS=\"125\" SynthType=\"SynthRandom\"");
    ReadBack<M> back = ReadXml<M>(xml);
    ASSERT_NE(back.object, nullptr) << xml;
    EXPECT_EQ(back.object->GetMidiChannel(), 3);
    EXPECT_EQ(back.object->GetRefTrackName(), "Strings");
    EXPECT_EQ(back.object->GetRefSoundProgramIndex(), 41);
    EXPECT_EQ(back.object->GetRefSoundProgramBankIndex(), 300);
    EXPECT_EQ(back.object->GetDelayTimeMS(), 125.0);
    EXPECT_EQ(static_cast<int32_t>(back.object->GetSynthType()), 22);
}

TEST_F(MidiTrackMetasTest, MidiEventIsAnsweredByItsBases) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmCueSynthMIDITrackEvent::StaticType());
    EXPECT_EQ(info.GetOwn().GetFieldCount(), 0u);
    EXPECT_TRUE(IsDerivedFrom(TwEmCueSynthMIDITrackEvent::StaticType(), TwEmCueSynth::StaticType()));
    EXPECT_TRUE(IsDerivedFrom(TwEmCueSynthMIDITrackEvent::StaticType(), TwEmBase::StaticType()));
    EXPECT_FALSE(IsDerivedFrom(TwEmCueSynthMIDITrackEvent::StaticType(), TwEmCueSynthTrack::StaticType()));
    // The cue synth's own entry, with its switches.
    const Reflection::Field& volume = info.GetField("UserData");
    EXPECT_EQ(&volume, GetClassTypeInfo(TwEmCueSynth::StaticType()).GetOwn().FindOwnField("UserData"));
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmCueSynthMIDITrackEvent");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeKey(), TwEmCueSynthMIDITrackEvent::StaticType());
    EXPECT_EQ(info.GetClassAttribute(TwAttributes::TwDragDropAttribute::StaticTypeKey(), false), nullptr);
}

// The cue's MIDI link row, on a record of the cue made here so that it is checked whatever the cue's
// own registration does with it.
class CueMidiLinkTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        RegisterMetaTwEmBase();
        RegisterMetaTwEmMIDI();
        Pelago2ObjectFactory::Register(TwEmCueSynthCue::StaticTypeName(), &TwEmCueSynthCue::Create);
        RecordDefaultValueObject(TwEmCueSynthCue::StaticType(), &DefaultValueObject<TwEmCueSynthCue>());
        ClassMetaBuilder meta(TwEmCueSynthCue::StaticType(), TwEmCueSynthCue::StaticTypeName(),
                              MetaContext::ForClass("TwEmCueSynthCue"), false);
        AddCueSynthCueMidiFields(meta);
        meta.AddBase(TwEmBase::StaticType());
        meta.Register();
    }
};

TEST_F(CueMidiLinkTest, LinkIsStoredAndShownAsAPath) {
    const Reflection::Field& link = GetClassTypeInfo(TwEmCueSynthCue::StaticType()).GetField("LinkMIDI");
    EXPECT_TRUE(link.IsPersistent());
    EXPECT_FALSE(link.IsOmitIfDefault());
    EXPECT_EQ(link.GetType(), TypeKeyOf<TwEmMIDI*>());
    const auto* display = static_cast<const TwFieldDisplayAttribute*>(
        link.GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetOrder(), 303);
    EXPECT_EQ(display->GetPreset(), 5);
    EXPECT_EQ(display->GetDisplayName().toStdString(), "Link MIDI Path");
    const Pelago2RoundTripReport report = Pelago2RoundTripClass(TwEmCueSynthCue::StaticType());
    EXPECT_TRUE(report.Ok()) << report.ToString();
    EXPECT_GE(report.fieldsChecked, 1);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
