#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/VyrUuid.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/fields/cues/tests/CueSynthKindTestSupport.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/fields/tracks/tests/SequenceFieldExpectations.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwFieldEditorAttribute;
using Sub = TwEmCueSynthSubSynth;

using SubSynthMetasTest = CueSynthKindMetaTest;

// nullptr: a tool tip told in words, checked by the views' tests of their own texts.
const ExpectedField kSubSynthOwnRows[] = {
    {"EmUniqId", false, false, true},
    {"PreviewCueName", false, false, false},
    {"Volume", true, true, true, 24, 1001, 64, 90, "Volume", "Volume of SubSequence (0.00 - 5.00)"},
    {"PlaybackProbability", true, true, true, 42, 1130, 100, 26, "Playback Probability", nullptr},
    {"BusMap", false, false, true, 33, 37, 100, 3, "BusMap", ""},
    {"BusSendExUseFlag0", true, true, true},
};
const ExpectedField kSubSynthUnkeptRows[] = {
    {"CueID", false, false, true, -1, 101, 120, 0, "Cue ID", ""},
    {"UserData", false, true, true, -1, 111, 121, 0},
    {"PlaybackRatio", false, true, true, -1, 127, 72, 0},
    {"CategoryObjects", false, true, true, -1, 102, 120, 0},
    {"TrackType", false, true, true, -1, 1120, 120, 0},
    {"LanguageName", false, true, true, -1, 104, 120, 0},
    {"EnableTrackFilterSetting", false, true, true},
};
const ExpectedField kSubSynthRandomRows[] = {
    {"FixedAngleZeroWithinMinDistance", false, true, true, -1, 1230, 150, 0},
    {"RandomWeight", false, true, true, -1, 1100, 70, 0},
    {"SelectorLabel", false, true, true, -1, 1103, 70, 0},
};

const std::vector<ExpectedField> kSubSynthFields = JoinRows(
    {kSubSynthOwnRows, kTimebaseRows, kSubSynthUnkeptRows, kUnshownVoicePriorityRows, kUnkeptFilterRows,
     kSubSynthRandomRows, kUnshownPlaybackModeRows, kProhibitionTimeRow, kShownComboRows, kNoRepeatCountRow});

TEST_F(SubSynthMetasTest, FieldTableDecidesWhatASubSequenceStoresAndShows) {
    ExpectOwnFields(Sub::StaticType(), kSubSynthFields);
}

TEST_F(SubSynthMetasTest, TheNoRepeatCountHasItsOwnNarrowerEditor) {
    const Reflection::Field* field = GetClassTypeInfo(Sub::StaticType()).GetOwn().FindOwnField("RandomNoRepeatingCount");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetType(), TypeKeyOf<std::uint16_t>());
    const auto& attributes = field->GetAttributes();
    ASSERT_EQ(attributes.size(), 3u);
    EXPECT_EQ(DescribeAttribute(attributes[0]), "Category 42");
    ASSERT_EQ(attributes[2]->GetTypeKey(), TwFieldEditorAttribute::StaticTypeKey());
    const auto* editor = static_cast<const TwFieldEditorAttribute*>(attributes[2]);
    EXPECT_EQ(editor->GetEditType(), TwFieldEditorAttribute::EditType::Numeric);
    EXPECT_TRUE(editor->IsMultiEdit());
    EXPECT_DOUBLE_EQ(editor->GetMaximum(), 65533.0);
    EXPECT_DOUBLE_EQ(editor->GetMinimum(), 1.0);
    EXPECT_DOUBLE_EQ(editor->GetStep(), 1.0);
    EXPECT_EQ(editor->GetDecimals(), 0);
    EXPECT_DOUBLE_EQ(editor->GetSliderMaximum(), 65533.0);
    EXPECT_DOUBLE_EQ(editor->GetSliderMinimum(), 1.0);
    EXPECT_FALSE(editor->IsReadOnly());
}

TEST_F(SubSynthMetasTest, BasesAndClassAttributes) {
    EXPECT_EQ(BaseNamesOf(Sub::StaticType()),
              "TwEmCueSynth,TwEmVoiceParam,TwEmBase,ITwEmBusMapReferenceObject,ITwEmTom,ITwEmColor,"
              "ITwEmOmitable,ITwEmLinkObjectState,ITwEmTimebaseParam");
    const std::string tail = "parents [] max -1 enabled 1 visible 1";
    ExpectLines(
        OwnClassAttributeLines(Sub::StaticType()),
        {"Text \"SubSequence\"",
         "Object 111/100 \"SubSequence\" \"\"",
         "DragDrop 14",
         "List [TwEmCueSynth]",
         "Create TwEmCueSynthTrack \"Create Track\" kind -1 mask 1 feature \"\" " + tail,
         "Create TwEmCueSynthActionTrack \"Create Action Track\" kind -1 mask 10 feature \"\" " + tail,
         "Create TwEmCueSynthPlayerActionTrack \"Create Player Action Track\" kind -1 mask 10 feature \"\" " +
             tail,
         "Create TwEmCueSynthSelectorActionTrack \"Create Selector Action Track\" kind -1 mask 10 feature "
         "\"\" " +
             tail,
         "Create TwEmCueSynthMixerActionTrack \"Create Mixer Action Track\" kind -1 mask 10 feature \"\" " +
             tail,
         "Create TwEmCueSynthQuarnActionTrack \"Create Quarn Track\" kind -1 mask 10 feature \"VyrQuarn\" " +
             tail,
         "Create TwEmEventBase \"Create Marker...\" kind -1 mask 24 feature \"\" " + tail,
         "Create TwEmTrisk \"Create TRISK...\" kind 1 mask 1 feature \"\" " + tail,
         "Category 21",
         "Category 33",
         "Category 38",
         "Category 41",
         "Category 24",
         "Category 25",
         "Category 27",
         "Category 34",
         "Category 42"});
}

// A new sub-sequence writes none of its own keys; changing a stored one makes exactly it appear, and
// the keys it registers unsaved never appear, whatever they hold.

TEST_F(SubSynthMetasTest, ASubSequenceWritesOnlyItsStoredValuesAwayFromTheDefaults) {
    const WriteCase<Sub> cases[] = {
        {"Volume", [](Sub& s) { s.SetVolume(2.0f); }, true},
        {"PlaybackProbability", [](Sub& s) { s.SetPlaybackProbability(50.0f); }, true},
        {"BusSendExUseFlag0", [](Sub& s) { s.SetBusSendExUseFlag0(false); }, true},
        {"Timebase", [](Sub& s) { s.SetTimebase(static_cast<TimeBaseType>(0)); }, true},
        {"Bpm", [](Sub& s) { s.SetBpm(90.0); }, true},
        {"BeatNumerator", [](Sub& s) { s.SetBeatNumerator(3); }, true},
        {"BeatDenominator", [](Sub& s) { s.SetBeatDenominator(8); }, true},
        {"ComboInterval", [](Sub& s) { s.SetComboInterval(500.0f); }, true},
        {"ComboLoopBack", [](Sub& s) { s.SetComboLoopBack(2); }, true},
        {"RandomNoRepeatingCount", [](Sub& s) { s.SetRandomNoRepeatingCount(3); }, true},
        {"CueID", [](Sub& s) { s.SetCueID(77); }, false},
        {"UserData", [](Sub& s) { s.SetUserData("note"); }, false},
        {"PlaybackRatio", [](Sub& s) { s.SetPlaybackRatio(2.0); }, false},
        {"LanguageName", [](Sub& s) { s.SetLanguageName("Japanese"); }, false},
        {"VoicePriority", [](Sub& s) { s.SetVoicePriority(12.0f); }, false},
        {"BiquadQ", [](Sub& s) { s.SetBiquadQ(3.0f); }, false},
        {"RandomWeight", [](Sub& s) { s.SetRandomWeight(3.0f); }, false},
        {"PlaybackMode", [](Sub& s) { s.SetPlaybackMode(TwEmCueSynth::PlaybackMode::PlayList); }, false},
        {"IgnoreVeskExPlayer", [](Sub& s) { s.SetIgnoreVeskExPlayer(true); }, false},
        {"ScopeType", [](Sub& s) { s.SetScopeType(ScopeType::SoundObject); }, false},
        {"MultiplePlaybackProhibitionTime", [](Sub& s) { s.SetMultiplePlaybackProhibitionTime(40); }, false},
        {"PreviewCueName", [](Sub& s) { s.SetEmUniqId(vyr_uuid()); }, false},
    };
    ExpectWritesAfterChanges<Sub>(Sub::StaticTypeName(), cases);
}

TEST_F(SubSynthMetasTest, UnsavedKeysOfTheSubSequenceAreStoredOnTheCueSynth) {
    const ClassTypeInfo& sub = GetClassTypeInfo(Sub::StaticType());
    const ClassTypeInfo& synth = GetClassTypeInfo(TwEmCueSynth::StaticType());
    for (const char* key : {"CueID", "UserData", "PlaybackMode"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(sub.GetField(key).IsPersistent());
        EXPECT_TRUE(synth.GetField(key).IsPersistent());
    }
    // The sequence type is not registered again: the cue synth's stored row answers.
    EXPECT_EQ(sub.GetOwn().FindOwnField("SynthType"), nullptr);
    EXPECT_TRUE(sub.GetField("SynthType").IsPersistent());
}

TEST_F(SubSynthMetasTest, AnUnknownKeyIsReportedAsSuch) {
    const ClassTypeInfo& sub = GetClassTypeInfo(Sub::StaticType());
    try {
        sub.GetField("NoSuchKey");
        ADD_FAILURE() << "no exception";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ClassTypeInfo::GetField: unknown Field!!!");
    }
}

TEST_F(SubSynthMetasTest, ThePreviewNameFollowsTheIdSetThroughTheField) {
    const ClassTypeInfo& info = GetClassTypeInfo(Sub::StaticType());
    const Reflection::Field& id = info.GetField("EmUniqId");
    const Reflection::Field& preview = info.GetField("PreviewCueName");
    auto object = CreateByName(Sub::StaticTypeName());
    EXPECT_EQ(preview.GetValueAs<std::string>(object.get()),
              id.GetValueAs<vyr_uuid>(object.get()).ToString());

    vyr_uuid first;
    ASSERT_EQ(first.FromString("0123abcd-0000-4000-8000-00000000cafe"), 0);
    id.SetValueAs(object.get(), first);
    EXPECT_EQ(preview.GetValueAs<std::string>(object.get()), first.ToString());

    // A copy keeps the copied text until an id is stored in it.
    std::unique_ptr<Pelago2Object> copy(object->CreateCopy());
    EXPECT_EQ(preview.GetValueAs<std::string>(copy.get()), first.ToString());
    vyr_uuid second;
    ASSERT_EQ(second.FromString("0123abcd-0000-4000-8000-00000000beef"), 0);
    id.SetValueAs(copy.get(), second);
    EXPECT_EQ(preview.GetValueAs<std::string>(copy.get()), second.ToString());
    EXPECT_EQ(preview.GetValueAs<std::string>(object.get()), first.ToString());
    EXPECT_FALSE(preview.HasSetter());
}

using TranslatedSubSynthMetasTest = TranslatedFullMetaFixture;

TEST_F(TranslatedSubSynthMetasTest, TextsAreTranslatedInTheSubSequenceContext) {
    const std::string prefix = MetaContextPrefix("TwEmCueSynthSubSynth");
    const ClassTypeInfo& info = GetClassTypeInfo(Sub::StaticType());
    for (const char* key : {"Volume", "ComboInterval", "CueID"}) {
        SCOPED_TRACE(key);
        const auto* display = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
            info.GetOwn().FindOwnField(key)->GetAttribute(
                TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetDisplayName().toStdString().rfind(prefix, 0), 0u)
            << display->GetDisplayName().toStdString();
    }
    const auto lines = OwnClassAttributeLines(Sub::StaticType());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Text \"" + prefix + "SubSequence\"");
    EXPECT_NE(lines[4].find("\"" + prefix + "Create Track\""), std::string::npos) << lines[4];
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
