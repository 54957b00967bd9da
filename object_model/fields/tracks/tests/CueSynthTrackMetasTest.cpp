#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/tracks/TwEmCueSynthSpatialTracks.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/fields/tracks/tests/SequenceFieldExpectations.h"
#include "object_model/fields/tracks/tests/SequenceMetaTestSupport.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using Track = TwEmCueSynthTrack;
constexpr const char* kTrackContext = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmCueSynthTrack|";

using CueSynthTrackMetasTest = FullMetaFixture;

// nullptr: a tool tip told in words, checked elsewhere.
const ExpectedField kTrackOwnRows[] = {
    {"SynthType", false, false, false, -1, 102, 60, 0, "Sequence Type", "Type of sequence."},
    {"Volume", true, true, true, 24, 1001, 64, 90, "Volume", "Track Volume (0.00 - 5.00)"},
    {"OutputDeviceCategory", true, true, true, 19, 1002, 160, 15, "Output Device Category", nullptr},
    {"PlaybackProbability", true, true, true, 42, 1130, 100, 26, "Playback Probability", nullptr},
    {"CenterVolume", true, true, true},
    {"LFEVolume", true, true, true},
    {"SwitchRange", true, true, true},
    {"TrackTransitionBpm", true, true, true, 39, 117, 120, 39, "Track BPM", nullptr},
    {"ObjectColor", true, false, true},
    {"CanEditColor", false, false, false},
    {"CueID", false, false, true, -1, 101, 120, 0},
    {"UserData", true, true, true, -1, 111, 121, 0},
    {"PlaybackRatio", false, true, true, -1, 127, 72, 0},
    {"CategoryObjects", false, true, true, -1, 102, 120, 0},
    {"DelayTimeMS", false, true, true, -1, 101, 120, 0},
    {"PreDelayTime", false, true, true, -1, 1201, 100, 0},
    {"PreDelayTimeRnd", false, true, true, -1, 1202, 150, 0},
    {"EnableTrackFilterSetting", false, true, true},
};
const ExpectedField kTrackTimingRows[] = {
    {"FixedAngleZeroWithinMinDistance", false, true, true, -1, 1230, 150, 0},
    {"AutoRepeatInterval", false, true, true, -1, 1132, 110, 0},
    {"AutoRepeatNum", false, true, true, -1, 1133, 110, 0},
    {"PlaybackTimingRnd", false, true, true, -1, 1131, 120, 0},
    {"SwitchVariable", false, true, true, -1, 1101, 70, 0},
    {"DefaultSelectorLabel", false, true, true, -1, 1104, 70, 0},
};
const ExpectedField kTrackRoutingRows[] = {
    {"OutputPort", true, true, true, 22, 101, 120, 141, "Output Port",
     "Output Port setting to be applied to track"},
    {"TrackMonoFlag", true, true, true, 22, 1050, 100, 13, "Track Mono Flag", nullptr},
    {"LanguageName", true, true, true, 22, 104, 120, 70, "Apply Language", nullptr},
};

const std::vector<ExpectedField> kTrackFields =
    JoinRows({kTrackOwnRows, kUnshownVoicePriorityRows, kTrackTimingRows, kUnkeptComboRows,
              kUnshownPlaybackModeRows, kProhibitionTimeRow, kTrackRoutingRows, kShownFilterRows});

TEST_F(CueSynthTrackMetasTest, TrackFieldTableDecidesWhatATrackStoresAndShows) {
    ExpectOwnFields(Track::StaticType(), kTrackFields);
    for (const TypeKey& kind :
         {TwEmCueSynthAmbisonicsTrack::StaticType(), TwEmCueSynthOBATrack::StaticType()}) {
        EXPECT_EQ(GetClassTypeInfo(kind).GetOwn().GetFieldCount(), 0u);
    }
}

TEST_F(CueSynthTrackMetasTest, AttributeListsKeepCategoryDisplayAndEditorOrder) {
    const ClassTypeInfo& info = GetClassTypeInfo(Track::StaticType());
    ExpectLines(
        DescribeAttributes(info.GetOwn().FindOwnField("OutputDeviceCategory")->GetAttributes()),
        {"Category 19",
         "Display 1002/160/15 \"Output Device Category\" \"Category of the output device.\nAny category "
         "other than \"Universal\" limits the buses the track can send to.\"",
         "EnumDisplay 0 [-1]"});
    for (const char* key : {"CenterVolume", "LFEVolume", "SwitchRange", "ObjectColor", "CanEditColor",
                            "EnableTrackFilterSetting", "ComboInterval", "ComboLoopBack", "ScopeType",
                            "BiquadEnableFlag", "BandPassEnableFlag"}) {
        EXPECT_TRUE(info.GetOwn().FindOwnField(key)->GetAttributes().empty()) << key;
    }
    // The mono flag's tool tip is three lines: the flag, then mono, then poly playback.
    const auto* mono = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        info.GetFieldAttribute("TrackMonoFlag", TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->GetToolTip().split('\n').size(), 3);
}

TEST_F(CueSynthTrackMetasTest, ClassAttributesInRegistrationOrder) {
    ExpectLines(
        OwnClassAttributeLines(Track::StaticType()),
        {"Text \"Track\"",
         "DragDrop 15",
         "List [TwEmCueSynth]",
         "Create TwEmCueSynthSubSynth \"Create Sub Sequence\" kind -1 mask 1 feature \"\" parents [] max -1 "
         "enabled 1 visible 1",
         "Create TwEmCueSynthExternalSynthLink \"Create External Link Cue...\" kind -1 mask 1 feature \"\" "
         "parents [] max -1 enabled 1 visible 1",
         "Create TwEmTrisk \"Create TRISK...\" kind 1 mask 10 feature \"\" parents [] max -1 enabled 1 "
         "visible 1",
         "Linked 2 TwEmCueSynthActionTrack 0 [TargetObject] 2 0",
         "Linked 16 TwEmTrackTransitionPattern 0 [SourceTrack,DestinationTrack] 1 1",
         "Object 112/100 \"Track\" \"\"",
         "Category 22",
         "Category 33",
         "Category 39",
         "Category 29",
         "Category 24",
         "Category 42",
         "Category 19",
         "Category 38",
         "Category 35",
         "Category 25",
         "Category 27",
         "Category 34"});
    ExpectLines(OwnClassAttributeLines(TwEmCueSynthAmbisonicsTrack::StaticType()),
                {"Text \"Ambisonics Track\""});
    ExpectLines(OwnClassAttributeLines(TwEmCueSynthOBATrack::StaticType()), {"Text \"OBA Track\""});
}

TEST_F(CueSynthTrackMetasTest, AncestorsLeaveOutCategoryHolderAndTimeline) {
    const std::string trackBases =
        "TwEmCueSynth,TwEmVoiceParam,TwEmBase,ITwEmBusMapReferenceObject,ITwEmTom,ITwEmColor,ITwEmOmitable,"
        "ITwEmLinkObjectState";
    auto basesOf = [](const TypeKey& key) {
        std::vector<TypeKey> keys;
        for (const MetaInfo* base : GetClassTypeInfo(key).GetBases()) {
            keys.push_back(base->GetTypeKey());
        }
        return JoinClassNames(keys);
    };
    EXPECT_EQ(basesOf(Track::StaticType()), trackBases);
    EXPECT_EQ(basesOf(TwEmCueSynthAmbisonicsTrack::StaticType()), "TwEmCueSynthTrack," + trackBases);
    EXPECT_EQ(basesOf(TwEmCueSynthOBATrack::StaticType()), "TwEmCueSynthTrack," + trackBases);
}

// What a track writes: the table's stored keys when they differ from the default, the colour always,
// and none of the inherited values it registers again unsaved, whatever they hold.

TEST_F(CueSynthTrackMetasTest, ATrackWritesOnlyTheValuesItKeeps) {
    const WriteCase<Track> cases[] = {
        {"Volume", [](Track& t) { t.SetVolume(2.0f); }, true},
        {"OutputDeviceCategory",
         [](Track& t) { t.SetOutputDeviceCategory(TwOutputDeviceCategory::outputDeviceCategory_OBA); }, true},
        {"CenterVolume", [](Track& t) { t.SetCenterVolume(0.5f); }, true},
        {"LFEVolume", [](Track& t) { t.SetLFEVolume(0.5f); }, true},
        {"SwitchRange", [](Track& t) { t.SetSwitchRange(0.75f); }, true},
        {"TrackTransitionBpm", [](Track& t) { t.SetTrackTransitionBpm(96.0); }, true},
        {"UserData", [](Track& t) { t.SetUserData("note"); }, true},
        {"TrackMonoFlag", [](Track& t) { t.SetTrackMonoFlag(true); }, true},
        {"LanguageName", [](Track& t) { t.SetLanguageName("Japanese"); }, true},
        {"BiquadType", [](Track& t) { t.SetBiquadType(TwEmVoiceParam::BiquadType::HiPass); }, true},
        {"BandPassLow", [](Track& t) { t.SetBandPassLow(0.25f); }, true},
        {"CueID", [](Track& t) { t.SetCueID(77); }, false},
        {"PlaybackRatio", [](Track& t) { t.SetPlaybackRatio(2.0); }, false},
        {"DelayTimeMS", [](Track& t) { t.SetDelayTimeMS(250.0); }, false},
        {"PreDelayTime", [](Track& t) { t.SetPreDelayTime(10.0f); }, false},
        {"EnableTrackFilterSetting", [](Track& t) { t.SetEnableTrackFilterSetting(false); }, false},
        {"VoicePriority", [](Track& t) { t.SetVoicePriority(12.0f); }, false},
        {"AutoRepeatNum", [](Track& t) { t.SetAutoRepeatNum(3); }, false},
        {"ComboInterval", [](Track& t) { t.SetComboInterval(500.0f); }, false},
        {"PlaybackMode", [](Track& t) { t.SetPlaybackMode(TwEmCueSynth::PlaybackMode::PlayList); }, false},
        {"IgnoreVeskExPlayer", [](Track& t) { t.SetIgnoreVeskExPlayer(true); }, false},
        {"MultiplePlaybackProhibitionTime", [](Track& t) { t.SetMultiplePlaybackProhibitionTime(40); },
         false},
    };
    ExpectWritesAfterChanges<Track>(Track::StaticTypeName(), cases);
}

TEST_F(CueSynthTrackMetasTest, AFreshTrackOfEveryKindWritesItsColourAndNoOtherOwnKey) {
    for (const char* typeName : {Track::StaticTypeName(), TwEmCueSynthAmbisonicsTrack::StaticTypeName(),
                                 TwEmCueSynthOBATrack::StaticTypeName()}) {
        SCOPED_TRACE(typeName);
        auto object = CreateByName(typeName);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetTypeName(), std::string(typeName));
        const std::string xml = WriteXml(object.get());
        for (const ExpectedField& row : kTrackFields) {
            EXPECT_EQ(WritesKey(xml, row.key), std::string(row.key) == "ObjectColor") << row.key << "\n"
                                                                                      << xml;
        }
    }
}

TEST_F(CueSynthTrackMetasTest, TrackKindsAnswerThroughTheTrackFields) {
    auto object = CreateByName(TwEmCueSynthOBATrack::StaticTypeName());
    ASSERT_NE(object, nullptr);
    const ClassTypeInfo& oba = GetClassTypeInfo(TwEmCueSynthOBATrack::StaticType());
    const Reflection::Field* volume = oba.FindFieldPtr("Volume");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume, GetClassTypeInfo(Track::StaticType()).GetOwn().FindOwnField("Volume"));
    volume->SetValueAs<float>(object.get(), 3.0f);
    EXPECT_EQ(dynamic_cast<Track&>(*object).GetVolume(), 3.0f);
    // The type field calls the override of the object's class: every track reports "Track" (14).
    EXPECT_EQ(oba.GetField("SynthType").GetValueAs<TwEmCueSynth::SynthType>(object.get()),
              static_cast<TwEmCueSynth::SynthType>(14));
}

TEST_F(CueSynthTrackMetasTest, CutoffFrequencyIsReadThroughTheRegistryAndNeverSet) {
    struct Case {
        float cof;
        float hz;
    };
    const Case cases[] = {{0.0f, 24.0f}, {1.0f, 24000.0f}, {0.5f, 24.0f * std::sqrt(1000.0f)}};
    const Reflection::Field& freq = GetClassTypeInfo(Track::StaticType()).GetField("BiquadFreq");
    EXPECT_FALSE(freq.HasSetter());
    for (const Case& row : cases) {
        auto object = CreateByName(Track::StaticTypeName());
        dynamic_cast<Track&>(*object).SetBiquadCof(row.cof);
        EXPECT_NEAR(freq.GetValueAs<float>(object.get()), row.hz, row.hz * 1e-4f) << row.cof;
    }
}

TEST_F(CueSynthTrackMetasTest, TracksSurviveTheRoundTrip) {
    for (const TypeKey& key : {Track::StaticType(), TwEmCueSynthAmbisonicsTrack::StaticType(),
                               TwEmCueSynthOBATrack::StaticType()}) {
        const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
        EXPECT_TRUE(report.Ok()) << report.ToString();
        EXPECT_GT(report.fieldsChecked, 0);
    }
}

using CueSynthTrackTextsTest = TranslatedFullMetaFixture;

TEST_F(CueSynthTrackTextsTest, TrackTextsUseTheTrackContextAndItsKindsTheQObjectContext) {
    const std::string track = kTrackContext;
    const std::vector<std::string> lines = OwnClassAttributeLines(Track::StaticType());
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Text \"" + track + "Track\"");
    EXPECT_EQ(lines[8], "Object 112/100 \"" + track + "Track\" \"\"");
    ExpectLines(OwnClassAttributeLines(TwEmCueSynthAmbisonicsTrack::StaticType()),
                {"Text \"QObject|Ambisonics Track\""});
    ExpectLines(OwnClassAttributeLines(TwEmCueSynthOBATrack::StaticType()), {"Text \"QObject|OBA Track\""});
    const auto* volume = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        GetClassTypeInfo(Track::StaticType())
            .GetFieldAttribute("Volume", TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->GetDisplayName().toStdString(), track + "Volume");
    // The unshown rows keep plain empty texts.
    const auto* ratio = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        GetClassTypeInfo(Track::StaticType())
            .GetFieldAttribute("PlaybackRatio", TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(ratio, nullptr);
    EXPECT_TRUE(ratio->GetDisplayName().isEmpty());
}

// Omit-at-default compares against these objects, so each must hold exactly what a new object holds.
TEST_F(CueSynthTrackMetasTest, DefaultValueObjectsWriteLikeFreshObjects) {
    for (const char* typeName :
         {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthCue", "Vyrco.VyrTonweave.TwCore.TwEmCueSynthTrack",
          "Vyrco.VyrTonweave.TwCore.TwEmCueSynthWaveform",
          "Vyrco.VyrTonweave.TwCore.TwEmCueSynthAmbisonicsTrack",
          "Vyrco.VyrTonweave.TwCore.TwEmCueSynthOBATrack"}) {
        SCOPED_TRACE(typeName);
        auto object = CreateByName(typeName);
        ASSERT_NE(object, nullptr);
        const Pelago2Object* defaults = FindDefaultValueObject(object->GetTypeKey());
        ASSERT_NE(defaults, nullptr);
        EXPECT_NE(defaults, object.get());
        EXPECT_EQ(std::string(defaults->GetTypeName()), typeName);
        // Written through a copy, as the writer takes objects it may change.
        std::unique_ptr<Pelago2Object> copy(defaults->CreateCopy());
        copy->SetName(object->GetName());
        EXPECT_EQ(WriteXml(copy.get()), WriteXml(object.get()));
    }
    EXPECT_EQ(FindDefaultValueObject(ITwEmColor::StaticType()), nullptr);
}

// Views keep the address a getter closure returns while the object lives, and editors hand setter
// closures values they go on using.
TEST_F(CueSynthTrackMetasTest, ClosuresReadInPlaceAndSetCopies) {
    auto object = CreateByName(TwEmCueSynthTrack::StaticTypeName());
    ASSERT_NE(object, nullptr);
    auto& track = dynamic_cast<TwEmCueSynthTrack&>(*object);
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmCueSynthTrack::StaticType());
    std::string text = "language of the build";
    info.GetField("LanguageName").SetValueAs<std::string>(object.get(), text);
    text.clear();
    EXPECT_EQ(track.GetLanguageName(), "language of the build");
    EXPECT_EQ(info.GetField("LanguageName").GetValue(object.get(), TypeKeyOf<std::string>()),
              static_cast<const void*>(&track.GetLanguageName()));
    // The colour goes through the object's colour part.
    const VyrColor color(1, 2, 3, 4);
    info.GetField("ObjectColor").SetValueAs<VyrColor>(object.get(), color);
    EXPECT_EQ(track.GetObjectColor(), color);
    EXPECT_EQ(info.GetField("ObjectColor").GetValue(object.get(), TypeKeyOf<VyrColor>()),
              static_cast<const void*>(&track.GetObjectColor()));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
