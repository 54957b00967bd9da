#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/generators/TwEmCueSynthSoundGenerator.h"
#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"
#include "object_model/fields/cues/tests/CueSynthKindTestSupport.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/fields/tracks/tests/SequenceFieldExpectations.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using Generator = TwEmCueSynthSoundGenerator;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using SoundGeneratorMetasTest = CueSynthKindMetaTest;

// nullptr: a tool tip told in words.
const ExpectedField kGeneratorOwnRows[] = {
    {"SynthType", false, false, false, 21, 102, 60, 3, "Sequence Type", "Type of sequence."},
    {"LinkMaterial", true, false, true},
    {"DurationType", true, true, true, 46, 10, 150, 15, "Duration Type",
     "Duration Type of the sound source."},
    {"Duration", true, true, true, 46, 11, 150, 86, "Duration Time", "Duration of the sound source."},
    {"Volume", true, true, true, 24, 1001, 64, 90, "Volume", "Volume of SoundGenerator Region (0.00 - 5.00)"},
    {"PlaybackProbability", true, true, true, 42, 1130, 100, 26, "Playback Probability", nullptr},
    {"BusMap", true, false, true, 33, 37, 100, 3, "BusMap", nullptr},
    {"CueID", false, false, true, -1, 101, 120, 0, "Cue ID", ""},
    {"UserData", true, true, true, -1, 111, 121, 0},
};

const ExpectedField kGeneratorSelectorLabelRow[] = {
    {"SelectorLabel", false, true, true, -1, 1103, 70, 0},
};

const std::vector<ExpectedField> kGeneratorFields =
    JoinRows({kGeneratorOwnRows, kUnshownItemRows, kUnshownSwitchRows, kUnkeptComboRows, kProhibitionTimeRow,
              kGeneratorSelectorLabelRow, kUnshownPlaybackModeRows, kEnvelopeRows});

TEST_F(SoundGeneratorMetasTest, FieldTableDecidesWhatARegionStoresAndShows) {
    ExpectOwnFields(Generator::StaticType(), kGeneratorFields);
    EXPECT_EQ(GetClassTypeInfo(Generator::StaticType()).GetOwn().FindOwnField("EgAttackCurveType")->GetType(),
              TypeKeyOf<CurveType>());
}

TEST_F(SoundGeneratorMetasTest, TheDurationTypeOffersItsTwoMembersInOrder) {
    const EnumTypeInfo* info = EnumTypeInfo::FindEnumTypeInfo(TypeKeyOf<Generator::DrationType>());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetValues(), (std::vector<int32_t>{0, 1}));
    struct Member {
        int32_t value;
        const char* key;
        const char* text;
    };
    for (const Member& member :
         {Member{0, "Infinity", "Infinity"}, Member{1, "DesignatedDuration", "Designated duration"}}) {
        SCOPED_TRACE(member.key);
        EXPECT_EQ(info->GetName(member.value), member.key);
        const auto* text = static_cast<const LocalizeTextAttribute*>(
            info->GetValueAttribute(member.value, LocalizeTextAttribute::StaticTypeKey()));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetDefaultText().toStdString(), member.text);
        EXPECT_EQ(info->GetValueAttributes(member.value).size(), 1u);
    }
    EXPECT_EQ(GetClassTypeInfo(Generator::StaticType()).GetField("DurationType").GetType(),
              TypeKeyOf<Generator::DrationType>());
}

TEST_F(SoundGeneratorMetasTest, BasesAndClassAttributes) {
    EXPECT_EQ(BaseNamesOf(Generator::StaticType()),
              "TwEmCueSynth,TwEmVoiceParam,TwEmBase,ITwEmBusMapReferenceObject,ITwEmTom,ITwEmColor,"
              "ITwEmOmitable,ITwEmLinkObjectState");
    ExpectLines(
        OwnClassAttributeLines(Generator::StaticType()),
        {"Text \"Sound Generator Region\"", "Object 110/100 \"Sound Generator Region\" \"\"", "DragDrop 74",
         "List [TwEmCueSynth]", "Category 24", "Category 33", "Category 42", "Category 46"});
}

// A new region writes none of its own keys but the two references it holds; a changed stored value
// appears, an unsaved one never does.
TEST_F(SoundGeneratorMetasTest, ARegionWritesOnlyItsStoredValuesAwayFromTheDefaults) {
    const WriteCase<Generator> cases[] = {
        {"DurationType", [](Generator& g) { g.SetDurationType(Generator::DrationType::Infinity); }, true},
        {"Duration", [](Generator& g) { g.SetDuration(250.0); }, true},
        {"Volume", [](Generator& g) { g.SetVolume(0.5f); }, true},
        {"PlaybackProbability", [](Generator& g) { g.SetPlaybackProbability(50.0f); }, true},
        {"UserData", [](Generator& g) { g.SetUserData("note"); }, true},
        {"EgAttackTimeMs", [](Generator& g) { g.SetEgAttackTimeMs(10.0f); }, true},
        {"EgSustainLevel", [](Generator& g) { g.SetEgSustainLevel(0.5f); }, true},
        {"EgReleaseCurveType", [](Generator& g) { g.SetEgReleaseCurveType(CurveType::SCurve); }, true},
        {"EgDecayCurveStrength", [](Generator& g) { g.SetEgDecayCurveStrength(1.5f); }, true},
        {"CueID", [](Generator& g) { g.SetCueID(77); }, false},
        {"PlaybackRatio", [](Generator& g) { g.SetPlaybackRatio(2.0); }, false},
        {"MuteFlag", [](Generator& g) { g.SetMuteFlag(true); }, false},
        {"LanguageName", [](Generator& g) { g.SetLanguageName("Japanese"); }, false},
        {"RandomWeight", [](Generator& g) { g.SetRandomWeight(3.0f); }, false},
        {"SwitchRange", [](Generator& g) { g.SetSwitchRange(0.75f); }, false},
        {"ComboInterval", [](Generator& g) { g.SetComboInterval(500.0f); }, false},
        {"MultiplePlaybackProhibitionTime", [](Generator& g) { g.SetMultiplePlaybackProhibitionTime(40); },
         false},
        {"PlaybackMode", [](Generator& g) { g.SetPlaybackMode(TwEmCueSynth::PlaybackMode::PlayList); },
         false},
        {"IgnoreVeskExPlayer", [](Generator& g) { g.SetIgnoreVeskExPlayer(true); }, false},
        {"ScopeType", [](Generator& g) { g.SetScopeType(ScopeType::SoundObject); }, false},
        {"SynthType", [](Generator& g) { g.SetSynthType(TwEmCueSynth::SynthType::SynthRandom); }, false},
    };
    ExpectWritesAfterChanges<Generator>(Generator::StaticTypeName(), cases);
    // With every change at once, the read-only envelope switch still stays out of the file.
    auto object = CreateByName(Generator::StaticTypeName());
    ASSERT_NE(object, nullptr);
    for (const WriteCase<Generator>& row : cases) {
        row.change(dynamic_cast<Generator&>(*object));
    }
    EXPECT_FALSE(WritesKey(WriteXml(object.get()), "EgEnableFlag"));
}

TEST_F(SoundGeneratorMetasTest, InfinityIsWrittenWhileTheUnchangedDurationStaysOut) {
    auto object = CreateByName(Generator::StaticTypeName());
    const Reflection::Field& type = GetClassTypeInfo(Generator::StaticType()).GetField("DurationType");
    type.SetValueAs(object.get(), Generator::DrationType::Infinity);
    const std::string xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" DurationType=\"Infinity\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "Duration")) << xml;
}

TEST_F(SoundGeneratorMetasTest, TheMaterialAndBusMapAreWrittenWheneverSet) {
    ObjectPtr material(new TwEmMaterialSoundGenerator());
    material->SetName("Noise");
    ObjectPtr busMap(new TwEmBusMap());
    busMap->SetName("Main");
    auto object = CreateByName(Generator::StaticTypeName());
    auto& generator = dynamic_cast<Generator&>(*object);
    generator.SetLinkMaterial(dynamic_cast<TwEmMaterialSoundGenerator*>(material.get()));
    generator.SetBusMap(dynamic_cast<TwEmBusMap*>(busMap.get()));
    const std::string xml = WriteXml(object.get());
    EXPECT_TRUE(WritesKey(xml, "LinkMaterial")) << xml;
    EXPECT_TRUE(WritesKey(xml, "BusMap")) << xml;
}

TEST_F(SoundGeneratorMetasTest, TheKindAndTheEnvelopeSwitchAreReadOnly) {
    auto object = CreateByName(Generator::StaticTypeName());
    auto& generator = dynamic_cast<Generator&>(*object);
    generator.SetSynthType(TwEmCueSynth::SynthType::SynthRandom);
    const ClassTypeInfo& info = GetClassTypeInfo(Generator::StaticType());
    EXPECT_EQ(info.GetField("SynthType").GetValueAs<TwEmCueSynth::SynthType>(object.get()),
              TwEmCueSynth::SynthType::SoundGenerator);
    EXPECT_TRUE(info.GetField("EgEnableFlag").GetValueAs<bool>(object.get()));
    EXPECT_FALSE(info.GetField("SynthType").HasSetter());
    EXPECT_FALSE(info.GetField("EgEnableFlag").HasSetter());
}

using TranslatedSoundGeneratorMetasTest = TranslatedFullMetaFixture;

TEST_F(TranslatedSoundGeneratorMetasTest, TextsAndMemberNamesAreTranslatedInTheRegionContext) {
    const std::string prefix = MetaContextPrefix("TwEmCueSynthSoundGenerator");
    const auto* text = static_cast<const LocalizeTextAttribute*>(
        EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<Generator::DrationType>())
            .GetValueAttribute(1, LocalizeTextAttribute::StaticTypeKey()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetDefaultText().toStdString(), prefix + "Designated duration");
    ExpectLines(OwnFieldAttributeLines(Generator::StaticType(), "EgHoldTimeMs"),
                {"Category 24", "Display 2104/100/84 \"" + prefix + "EG Hold\" \"" + prefix +
                                    "EG Hold (0 - 60000 [msec])\""});
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
