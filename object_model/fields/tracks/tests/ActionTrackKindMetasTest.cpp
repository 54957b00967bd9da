#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"
#include "object_model/classes/tracks/TwEmCueSynthMixerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthPlayerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthQuarnActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSelectorActionTrack.h"
#include "object_model/fields/cues/tests/CueSynthKindTestSupport.h"
#include "object_model/fields/tests/FieldTableExpectations.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

constexpr const char* kEntryTail = " parents [] max -1 enabled 1 visible 1";

struct Kind {
    const char* className;
    TypeKey (*staticType)();
    const char* typeName;
    TwEmCueSynth::SynthType synthType;
    std::vector<ExpectedField> fields;
    std::vector<std::string> classAttributes;
};

const ExpectedField kPlainSynthType{"SynthType", false, false, false,           -1,
                                    102,         60,    0,     "Sequence Type", "Type of sequence."};
const ExpectedField kActionSynthType{"SynthType", false, false, false,           37,
                                     102,         60,    0,     "Sequence Type", "Type of sequence."};

std::vector<Kind> Kinds() {
    const std::string tail = kEntryTail;
    return {
        {"TwEmCueSynthQuarnActionTrack",
         &TwEmCueSynthQuarnActionTrack::StaticType,
         TwEmCueSynthQuarnActionTrack::StaticTypeName(),
         TwEmCueSynth::SynthType::HapticActionTrack,
         {kPlainSynthType},
         {"Object 137/100 \"QuarnActionTrack\" \"\"", "DragDrop 20", "List [TwEmActionBase]",
          "Create TwEmActionQuarnEffect \"Create Quarn Effect Action\" kind -1 mask 1 feature "
          "\"VyrQuarnEffectPlugin\"" +
              tail,
          "Create TwEmActionHapticTsEffect \"Create Touch Sense Effect Action\" kind -1 mask 1 feature "
          "\"VyrQuarnImmersionTsPlugin\"" +
              tail,
          "Create TwEmActionQuarnStop \"Create Stop Action\" kind -1 mask 1 feature \"\"" + tail}},
        {"TwEmCueSynthPlayerActionTrack",
         &TwEmCueSynthPlayerActionTrack::StaticType,
         TwEmCueSynthPlayerActionTrack::StaticTypeName(),
         TwEmCueSynth::SynthType::PlayerActionTrack,
         {kPlainSynthType},
         {"Text \"Player Action Track\"", "Object 117/100 \"Player Action Track\" \"\"", "DragDrop 18",
          "List [TwEmActionBase]",
          "Create TwEmActionPlayerFader \"Create Player Fader Action\" kind -1 mask 1 feature \"\"" + tail}},
        {"TwEmCueSynthSelectorActionTrack",
         &TwEmCueSynthSelectorActionTrack::StaticType,
         TwEmCueSynthSelectorActionTrack::StaticTypeName(),
         static_cast<TwEmCueSynth::SynthType>(17),
         {kActionSynthType,
          {"TargetObject", true, false, true, 37, 805, 60, 142, "Target Object",
           "The object which affects it with a Selector Action Track."}},
         {"Text \"Selector Action Track\"", "Object 118/100 \"Selector Action Track\" \"\"", "DragDrop 77",
          "List [TwEmActionBase]",
          "Create TwEmActionSetGlobalReferenceLabel \"Create Set Global Reference Label Action\" kind -1 "
          "mask 1 "
          "feature \"\"" +
              tail,
          "Category 37"}},
        {"TwEmCueSynthMixerActionTrack",
         &TwEmCueSynthMixerActionTrack::StaticType,
         TwEmCueSynthMixerActionTrack::StaticTypeName(),
         static_cast<TwEmCueSynth::SynthType>(18),
         {kActionSynthType,
          {"TargetObject", true, false, true, 37, 805, 60, 66, "Target Object",
           "The object which affects it with a Mixer Action Track."}},
         {"Text \"Mixer Action Track\"", "Object 119/100 \"Mixer Action Track\" \"\"", "DragDrop 79",
          "List [TwEmActionBase]",
          "Create TwEmActionApplyMixerSnapshot \"Create Apply Snapshot Action\" kind -1 mask 1 feature \"\"" +
              tail,
          "Category 37"}},
    };
}

class ActionTrackKindMetasTest : public CueSynthKindMetaTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(ActionTrackKindMetasTest, FieldsBasesAndClassAttributes) {
    const Kind& kind = GetParam();
    ExpectOwnFields(kind.staticType(), kind.fields);
    EXPECT_EQ(BaseNamesOf(kind.staticType()),
              "TwEmCueSynthActionTrackBase,TwEmCueSynth,TwEmVoiceParam,TwEmBase,ITwEmBusMapReferenceObject,"
              "ITwEmTom,ITwEmColor,ITwEmOmitable,ITwEmLinkObjectState");
    ExpectLines(OwnClassAttributeLines(kind.staticType()), kind.classAttributes);
}

TEST_P(ActionTrackKindMetasTest, SequenceTypeIsTheKindsOwnAndReadOnly) {
    const Kind& kind = GetParam();
    auto object = CreateByName(kind.typeName);
    ASSERT_NE(object, nullptr);
    dynamic_cast<TwEmCueSynth&>(*object).SetSynthType(TwEmCueSynth::SynthType::SynthRandom);
    const Reflection::Field& field = GetClassTypeInfo(kind.staticType()).GetField("SynthType");
    EXPECT_EQ(field.GetValueAs<TwEmCueSynth::SynthType>(object.get()), kind.synthType);
    EXPECT_FALSE(field.HasSetter());
}

// No kind describes a key of the action-track base again, so the base's unsaved rows answer and a
// kind writes none of them but the colour, whatever they hold.
TEST_P(ActionTrackKindMetasTest, InheritedKeysStayTheBasesAndOutOfTheFile) {
    const Kind& kind = GetParam();
    const ClassTypeInfo& info = GetClassTypeInfo(kind.staticType());
    const ClassTypeInfo& base = GetClassTypeInfo(TwEmCueSynthActionTrackBase::StaticType());
    auto object = CreateByName(kind.typeName);
    auto& track = dynamic_cast<TwEmCueSynthActionTrackBase&>(*object);
    track.SetVolume(0.25f);
    track.SetUserData("kept out");
    track.SetPlaybackRatio(2.0);
    const std::string xml = WriteXml(object.get());
    EXPECT_TRUE(WritesKey(xml, "ObjectColor")) << xml;
    EXPECT_FALSE(WritesKey(xml, "SynthType")) << xml;
    for (const std::string& key : base.GetOwn().GetFieldNames()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(&info.GetField(key), base.GetOwn().FindOwnField(key));
        if (key != "ObjectColor") {
            EXPECT_FALSE(WritesKey(xml, key));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionTrackKindMetasTest, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param.className);
                         });

using ActionTrackTargetTest = CueSynthKindMetaTest;

// The selector and mixer kinds keep their target (as a path) and nothing else of their own.
TEST_F(ActionTrackTargetTest, SelectorAndMixerKindsWriteTheirTarget) {
    ObjectPtr selector(new TwEmSelector());
    selector->SetName("Weather");
    ObjectPtr setting(new TwEmDspSetting());
    setting->SetName("Night");
    auto selectorTrack = CreateByName(TwEmCueSynthSelectorActionTrack::StaticTypeName());
    auto mixerTrack = CreateByName(TwEmCueSynthMixerActionTrack::StaticTypeName());
    EXPECT_FALSE(WritesKey(WriteXml(selectorTrack.get()), "TargetObject"));
    EXPECT_FALSE(WritesKey(WriteXml(mixerTrack.get()), "TargetObject"));
    GetClassTypeInfo(TwEmCueSynthSelectorActionTrack::StaticType())
        .GetField("TargetObject")
        .SetValueAs<TwEmSelector*>(selectorTrack.get(), dynamic_cast<TwEmSelector*>(selector.get()));
    GetClassTypeInfo(TwEmCueSynthMixerActionTrack::StaticType())
        .GetField("TargetObject")
        .SetValueAs<TwEmDspSetting*>(mixerTrack.get(), dynamic_cast<TwEmDspSetting*>(setting.get()));
    EXPECT_NE(WriteXml(selectorTrack.get()).find(" TargetObject=\"" + selector->GetPath()),
              std::string::npos);
    EXPECT_NE(WriteXml(mixerTrack.get()).find(" TargetObject=\"" + setting->GetPath()), std::string::npos);
}

using TranslatedActionTrackKindMetasTest = TranslatedFullMetaFixture;

TEST_F(TranslatedActionTrackKindMetasTest, TextsAreTranslatedButPluginNamesAreNot) {
    const std::string prefix = MetaContextPrefix("TwEmCueSynthQuarnActionTrack");
    const auto lines = OwnClassAttributeLines(TwEmCueSynthQuarnActionTrack::StaticType());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Object 137/100 \"" + prefix + "QuarnActionTrack\" \"\"");
    EXPECT_EQ(lines[3], "Create TwEmActionQuarnEffect \"" + prefix +
                            "Create Quarn Effect Action\" kind -1 mask 1 feature \"VyrQuarnEffectPlugin\"" +
                            kEntryTail);
    ExpectLines(OwnFieldAttributeLines(TwEmCueSynthMixerActionTrack::StaticType(), "SynthType"),
                {"Category 37", "Display 102/60/0 \"" + MetaContextPrefix("TwEmCueSynthMixerActionTrack") +
                                    "Sequence Type\" \"" + MetaContextPrefix("TwEmCueSynthMixerActionTrack") +
                                    "Type of sequence.\""});
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
