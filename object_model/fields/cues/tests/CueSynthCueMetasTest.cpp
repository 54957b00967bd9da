#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/fields/tracks/tests/SequenceFieldExpectations.h"
#include "object_model/fields/tracks/tests/SequenceMetaTestSupport.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using Cue = TwEmCueSynthCue;
using TwAttributes::TwFieldDisplayAttribute;
using LocalizeText = Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
constexpr const char* kCueContext = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmCueSynthCue|";

using CueSynthCueMetasTest = FullMetaFixture;

// nullptr: a tool tip told in words.
const ExpectedField kCueLevelRows[] = {
    {"Volume", true, true, true, 24, 1001, 64, 90, "Volume", "Cue Volume (0.00 - 5.00)"},
    {"PlaybackLimitEnableFlag", true, true, true, 32, 121, 100, 9, "Cue Limit Flag", nullptr},
    {"PlaybackLimits", true, true, true, 32, 122, 90, 56, "Cue Limits", nullptr},
    {"CuePriorityType", true, true, true, 32, 123, 160, 15, "Cue Priority Type", nullptr},
    {"CuePriority", true, true, true, 32, 124, 140, 29, "Category Cue Priority Level", nullptr},
    {"CategoryPriorityType", true, true, true, 32, 125, 160, 15, "Category Cue Priority Type", nullptr},
    {"SilentMode", true, true, true, 21, 127, 140, 15, "Voice Behavior", nullptr},
    {"PlaybackProbability", true, true, true, 42, 1130, 100, 26, "Playback Probability", nullptr},
    {"PanType", true, true, true, 26, 1210, 100, 15, "Pan Type", nullptr},
    {"Pos3dInsideAngle", true, true, true, 28, 1222, 120, 35, "3D Positioning Inside Angle", nullptr},
    {"Pos3dOutsideAngle", true, true, true, 28, 1223, 120, 35, "3D Positioning Outside Angle", nullptr},
    {"Pos3dDistanceMin", true, true, true, 28, 1224, 150, 111, "Min Distance of 3D Positioning Attenuation",
     nullptr},
    {"Pos3dDistanceMax", true, true, true, 28, 1225, 150, 111, "Max Distance of 3D Positioning Attenuation",
     nullptr},
    {"Pos3dDopplerCoefficient", true, true, true, 28, 1226, 150, 40, "3D Positioning Doppler Scaling",
     nullptr},
    {"Pos3dDistanceTriskControl", true, true, true, 28, 1227, 150, 72, "Distance TRISK Control", nullptr},
    {"Pos3dListenerBasedAzimuthAngleTriskControl", true, true, true, 28, 1228, 150, 72,
     "Listener Azimuth Angle TRISK Control", nullptr},
    {"Pos3dSoundSourceBasedAzimuthAngleTriskControl", true, true, true, 28, 1229, 150, 72,
     "Sound Source Azimuth Angle TRISK Control", nullptr},
    {"Pos3dListenerBasedElevationAngleTriskControl", true, true, true, 28, 1230, 150, 72,
     "Listener Elevation Angle TRISK Control", nullptr},
    {"Pos3dSoundSourceBasedElevationAngleTriskControl", true, true, true, 28, 1231, 150, 72,
     "Sound Source Elevation Angle TRISK Control", nullptr},
    {"TrackTransitionType", true, true, true, 39, 111, 120, 15, "Transition Type", nullptr},
    {"MusicTransitionCurveType", true, true, true, 39, 112, 120, 15, "Transition Fading Curve Type", nullptr},
    {"MusicTransitionFadeinTime", true, true, true, 39, 113, 120, 84, "Transition Fade-in Time", nullptr},
    {"MusicTransitionFadeoutTime", true, true, true, 39, 114, 120, 84, "Transition Fade-out Time", nullptr},
    {"MusicTransitionFadeinOffset", true, true, true, 39, 115, 120, 88, "Transition Fade-in Offset Time",
     nullptr},
    {"MusicTransitionFadeoutOffset", true, true, true, 39, 116, 120, 88, "Transition Fade-out Offset Time",
     nullptr},
    {"MovieFilePath", true, true, true, -1, 1001, 150, 0, "MovieFilePath", "MovieFilePath"},
};
// The sequence- and track-level values a cue neither stores nor shows.
const ExpectedField kCueUnkeptRows[] = {
    {"DelayTimeMS", false, true, true, -1, 101, 120, 0},
    {"PreDelayTime", false, true, true, -1, 1201, 100, 0},
    {"PreDelayTimeRnd", false, true, true, -1, 1202, 150, 0},
    {"EnableTrackFilterSetting", false, true, true},
    {"LanguageName", false, true, true, -1, 104, 120, 0},
};
const ExpectedField kCueUnkeptTrackRows[] = {
    {"TrackType", false, true, true, -1, 1120, 120, 0},
    {"RandomWeight", false, true, true, -1, 1100, 70, 0},
    {"SwitchRange", false, true, true, -1, 1102, 80, 0},
    {"SelectorLabel", false, true, true, -1, 1103, 70, 0},
    {"AutoRepeatInterval", false, true, true, -1, 1132, 110, 0},
    {"AutoRepeatNum", false, true, true, -1, 1133, 110, 0},
    {"PlaybackTimingRnd", false, true, true, -1, 1131, 120, 0},
    {"ScopeType", false, true, true},
    {"FixedAngleZeroWithinMinDistance", false, true, true, -1, 1230, 150, 0},
    {"CanEditColor", false, false, false},
};
const ExpectedField kCuePlaybackRows[] = {
    {"StartMarkerSelector", true, true, true, 42, 1112, 90, 142, "StartMarker Selector", ""},
    {"ExpandBeatSyncSubTrack", true, true, true},
    {"Random3dShape", true, true, true, 28, 1301, 120, 15, "Random 3d Shape",
     "Shape of 3d source position randomization"},
    {"Random3dRectangleLeftRight", true, true, true, 28, 1302, 120, 111,
     "[Rectangle] Random width of left and right",
     "[Rectangle] Random width of left and right of 3D source position"},
    {"Random3dRectangleFrontBack", true, true, true, 28, 1303, 120, 111,
     "[Rectangle] Random width of front and back",
     "[Rectangle] Random width of front and back of 3D source position"},
    {"Random3dCuboidLeftRight", true, true, true, 28, 1304, 120, 111,
     "[Cuboid] Random width of left and right",
     "[Cuboid] Random width of left and right of 3D source position"},
    {"Random3dCuboidFrontBack", true, true, true, 28, 1305, 120, 111,
     "[Cuboid] Random width of front and back",
     "[Cuboid] Random width of front and back of 3D source position"},
    {"Random3dCuboidTopBottom", true, true, true, 28, 1306, 120, 111,
     "[Cuboid] Random width of top and bottom",
     "[Cuboid] Random width of top and bottom of 3D source position"},
    {"Random3dCircleRadius", true, true, true, 28, 1307, 120, 111, "[Circle] Random radius",
     "[Circle] Random radius of 3D source position"},
    {"Random3dCylinderRadius", true, true, true, 28, 1308, 120, 111, "[Cylinder] Random radius",
     "[Cylinder] Random radius of 3D source position"},
    {"Random3dCylinderTopBottom", true, true, true, 28, 1309, 120, 111,
     "[Cylinder] Random width of top and bottom",
     "[Cylinder] Random width of top and bottom of 3D source position"},
    {"Random3dSphereRadius", true, true, true, 28, 1310, 120, 111, "[Sphere] Random radius",
     "[Sphere] Random radius of 3D source position"},
    {"Random3dFollowPosition", true, true, true, 28, 1311, 120, 6, "Follow root 3d source position", nullptr},
};
const ExpectedField kCueMidiRow[] = {
    // The MIDI cue's material: written whenever set, never omitted.
    {"LinkMIDI", true, false, true, -1, 303, 100, 5, "Link MIDI Path", "Link MIDI Path"},
};

const std::vector<ExpectedField> kCueFields =
    JoinRows({kCueLevelRows, kTimebaseRows, kCueUnkeptRows, kUnkeptFilterRows, kUnshownVoicePriorityRows,
              kCueUnkeptTrackRows, kShownComboRows, kCuePlaybackRows, kNoRepeatCountRow, kCueMidiRow});

TEST_F(CueSynthCueMetasTest, CueFieldTableDecidesWhatACueStoresAndShows) {
    ExpectOwnFields(Cue::StaticType(), kCueFields);
}

TEST_F(CueSynthCueMetasTest, EditorAndChoiceAttributesFollowTheDisplayRow) {
    const MetaInfo& own = GetClassTypeInfo(Cue::StaticType()).GetOwn();
    // The pan type hides "Default" (0) from the choices.
    const std::vector<std::string> pan = DescribeAttributes(own.FindOwnField("PanType")->GetAttributes());
    ASSERT_EQ(pan.size(), 3u);
    EXPECT_EQ(pan[0], "Category 26");
    EXPECT_EQ(pan[2], "EnumDisplay 0 [0]");
    const auto& count = own.FindOwnField("RandomNoRepeatingCount")->GetAttributes();
    ASSERT_EQ(count.size(), 3u);
    ASSERT_EQ(count[2]->GetTypeKey(), TwAttributes::TwFieldEditorAttribute::StaticTypeKey());
    const auto* editor = static_cast<const TwAttributes::TwFieldEditorAttribute*>(count[2]);
    EXPECT_EQ(editor->GetEditType(), TwAttributes::TwFieldEditorAttribute::EditType::Numeric);
    EXPECT_TRUE(editor->IsMultiEdit());
    EXPECT_TRUE(editor->HasSlider());
    EXPECT_FALSE(editor->IsReadOnly());
    EXPECT_EQ(editor->GetMaximum(), 65533.0);
    EXPECT_EQ(editor->GetMinimum(), 1.0);
    EXPECT_EQ(editor->GetDecimals(), 0);
    // Only the pan type carries a choice attribute.
    for (const ExpectedField& row : kCueFields) {
        if (std::string(row.key) != "PanType") {
            EXPECT_EQ(own.FindOwnField(row.key)->GetAttribute(
                          TwAttributes::TwEnumDisplayAttribute::StaticTypeKey()),
                      nullptr)
                << row.key;
        }
    }
}

TEST_F(CueSynthCueMetasTest, Random3dShapeConvertsBetweenValueKeyAndText) {
    const char* const shapes[] = {"None",     "Rectangle", "Cuboid", "Circle",
                                  "Cylinder", "Sphere",    "Free",   "List"};
    const TypeKey& key = TypeKeyOf<Cue::Random3dShape>();
    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(key);
    EXPECT_EQ(info.GetValues(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    for (int32_t value = 0; value < 8; ++value) {
        SCOPED_TRACE(shapes[value]);
        EXPECT_EQ(EnumTypeInfo::GetString(key, value), shapes[value]);
        EXPECT_EQ(EnumTypeInfo::GetValue(key, shapes[value]), value);
        const auto* text =
            static_cast<const LocalizeText*>(info.GetValueAttribute(value, LocalizeText::StaticTypeKey()));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetDefaultTextUtf8(), shapes[value]);
    }
}

// What a cue writes: its own table decides, over the flags of the cue-synth and voice bases.

TEST_F(CueSynthCueMetasTest, ACueWritesWhatItsOwnTableKeeps) {
    const WriteCase<Cue> cases[] = {
        // Unsaved for the bases, kept for a cue.
        {"PlaybackLimits", [](Cue& c) { c.SetPlaybackLimits(8); }, true},
        {"CuePriority", [](Cue& c) { c.SetCuePriority(200); }, true},
        {"PanType", [](Cue& c) { c.SetPanType(TwEmVoiceParam::PanType::Position3d); }, true},
        // A hidden choice is still a value like any other.
        {"PanType", [](Cue& c) { c.SetPanType(TwEmVoiceParam::PanType::Default); }, true},
        {"Pos3dDistanceMax", [](Cue& c) { c.SetPos3dDistanceMax(40.0f); }, true},
        {"MovieFilePath", [](Cue& c) { c.SetMovieFilePath("movie.mp4"); }, true},
        {"Bpm", [](Cue& c) { c.SetBpm(90.0); }, true},
        {"ComboLoopBack", [](Cue& c) { c.SetComboLoopBack(2); }, true},
        {"ExpandBeatSyncSubTrack", [](Cue& c) { c.SetExpandBeatSyncSubTrack(false); }, true},
        {"RandomNoRepeatingCount", [](Cue& c) { c.SetRandomNoRepeatingCount(3); }, true},
        {"Random3dFollowPosition", [](Cue& c) { c.SetRandom3dFollowPosition(true); }, true},
        // Stored by the bases, never by a cue.
        {"DelayTimeMS", [](Cue& c) { c.SetDelayTimeMS(120.0); }, false},
        {"TrackType", [](Cue& c) { c.SetTrackType(TwEmCueSynth::TrackType::Transition); }, false},
        {"ScopeType", [](Cue& c) { c.SetScopeType(ScopeType::SoundObject); }, false},
        {"BiquadCof", [](Cue& c) { c.SetBiquadCof(0.5f); }, false},
        {"LanguageName", [](Cue& c) { c.SetLanguageName("English"); }, false},
        {"VoicePriority", [](Cue& c) { c.SetVoicePriority(5.0f); }, false},
        {"AutoRepeatNum", [](Cue& c) { c.SetAutoRepeatNum(4); }, false},
        {"FixedAngleZeroWithinMinDistance", [](Cue& c) { c.SetFixedAngleZeroWithinMinDistance(true); },
         false},
        // Not restated: the cue synth's own row applies.
        {"UserData", [](Cue& c) { c.SetUserData("for the game"); }, true},
    };
    ExpectWritesAfterChanges<Cue>(Cue::StaticTypeName(), cases);
}

TEST_F(CueSynthCueMetasTest, AFreshCueWritesNoneOfItsStoredFieldsAndAShapeAloneWritesOnlyTheShape) {
    auto object = CreateByName(Cue::StaticTypeName());
    ASSERT_NE(object, nullptr);
    const std::string fresh = WriteXml(object.get());
    for (const ExpectedField& row : kCueFields) {
        EXPECT_FALSE(WritesKey(fresh, row.key)) << row.key << "\n" << fresh;
    }
    dynamic_cast<Cue&>(*object).SetRandom3dShape(Cue::Random3dShape::Rectangle);
    const std::string shaped = WriteXml(object.get());
    EXPECT_NE(shaped.find(" Random3dShape=\"Rectangle\""), std::string::npos) << shaped;
    for (const ExpectedField& row : kCueFields) {
        if (std::string(row.key) != "Random3dShape") {
            EXPECT_FALSE(WritesKey(shaped, row.key)) << row.key;
        }
    }
}

TEST_F(CueSynthCueMetasTest, KeysTheCueDoesNotRestateAreTheCueSynths) {
    const ClassTypeInfo& cue = GetClassTypeInfo(Cue::StaticType());
    const MetaInfo& synth = GetClassTypeInfo(TwEmCueSynth::StaticType()).GetOwn();
    for (const char* key : {"SynthType", "CueID", "UserData", "PlaybackMode"}) {
        EXPECT_EQ(cue.GetOwn().FindOwnField(key), nullptr) << key;
        EXPECT_EQ(cue.FindFieldPtr(key), synth.FindOwnField(key)) << key;
    }
}

TEST_F(CueSynthCueMetasTest, ReadOnlyFieldsReadTheCuesOwnValues) {
    auto object = CreateByName(Cue::StaticTypeName());
    ASSERT_NE(object, nullptr);
    dynamic_cast<Cue&>(*object).SetBiquadCof(1.0f);
    const ClassTypeInfo& info = GetClassTypeInfo(Cue::StaticType());
    // The cue's cutoff is a value of its own that no field sets, not the one computed from BiquadCof.
    EXPECT_EQ(info.GetField("BiquadFreq").GetValueAs<float>(object.get()), 0.0f);
    EXPECT_TRUE(info.GetField("CanEditColor").GetValueAs<bool>(object.get()));
    EXPECT_FALSE(info.GetField("BiquadFreq").HasSetter());
    EXPECT_FALSE(info.GetField("CanEditColor").HasSetter());
}

TEST_F(CueSynthCueMetasTest, ClassAttributesInRegistrationOrder) {
    auto create = [&](const char* child, const char* text, const char* rest) {
        return std::string("Create ") + child + " \"" + text + "\" " + rest;
    };
    const char* trackMenu = "kind -1 mask 10 feature \"\" parents [] max -1 enabled 1 visible 1";
    const char* anywhere = "kind -1 mask 1 feature \"\" parents [] max -1 enabled 1 visible 1";
    ExpectLines(OwnClassAttributeLines(Cue::StaticType()),
                {"Text \"Cue\"",
                 "Object 105/100 \"Cue\" \"\"",
                 "DragDrop 13",
                 "List [TwEmCueSynthCue]",
                 create("TwEmCueSynthTrack", "Create Track", trackMenu),
                 create("TwEmCueSynthActionTrack", "Create Action Track", trackMenu),
                 create("TwEmCueSynthPlayerActionTrack", "Create Player Action Track", trackMenu),
                 create("TwEmCueSynthSelectorActionTrack", "Create Selector Action Track", trackMenu),
                 create("TwEmCueSynthMixerActionTrack", "Create Mixer Action Track", trackMenu),
                 create("TwEmCueSynthAmbisonicsTrack", "Create Ambisonics Track", trackMenu),
                 create("TwEmCueSynthOBATrack", "Create ObjectBased-Audio Track", trackMenu),
                 create("TwEmCueSynthQuarnActionTrack", "Create Quarn Track",
                        "kind -1 mask 10 feature \"VyrQuarn\" parents [] max -1 enabled 1 visible 1"),
                 create("TwEmBeatSync", "Create BeatSyncTrack", anywhere),
                 create("TwEmTrisk", "Create TRISK...",
                        "kind 1 mask 10 feature \"\" parents [] max -1 enabled 1 visible 1"),
                 create("TwEmBlock", "Create Block", anywhere),
                 create("TwEmEventBase", "Create Marker...",
                        "kind -1 mask 26 feature \"\" parents [] max -1 enabled 1 visible 1"),
                 create("TwEmParamPallet", "Create Param Palette",
                        "kind -1 mask 1 feature \"\" parents [] max 1 enabled 1 visible 1"),
                 create("TwEmParameterAction", "Create Parameter-triggered Action", anywhere),
                 create("TwEmStopAction", "Create Stop Action", anywhere),
                 "Linked 2 TwEmCueSynthActionTrack 0 [TargetObject] 3 0",
                 "Linked 64 TwEmCueSynthLink 0 [LinkCueSynth] 2 0",
                 "Linked 64 TwEmParameterAction 0 [ParameterActionTarget] 3 0",
                 "Linked 64 TwEmStopAction 0 [StopActionTarget] 3 0",
                 "Category 39",
                 "Category 32",
                 "Category 33",
                 "Category 21",
                 "Category 38",
                 "Category 42",
                 "Category 19",
                 "Category 20",
                 "Category 24",
                 "Category 25",
                 "Category 27",
                 "Category 26",
                 "Category 28",
                 "Category 34",
                 "Category 42",
                 "Category 39"});
}

TEST_F(CueSynthCueMetasTest, OnlyTheParamPaletteEntryIsLimited) {
    for (const Attribute* attribute : GetClassTypeInfo(Cue::StaticType()).GetOwn().GetAttributes()) {
        if (attribute->GetTypeKey() != TwAttributes::TwCreateAttribute::StaticTypeKey()) {
            continue;
        }
        const auto* entry = static_cast<const TwAttributes::TwCreateAttribute*>(attribute);
        const bool palette = ClassNameOf(entry->GetChildClass()) == "TwEmParamPallet";
        EXPECT_EQ(entry->IsEnabledWithCount(1), !palette) << ClassNameOf(entry->GetChildClass());
        EXPECT_TRUE(entry->IsEnabledWithCount(0));
    }
}

TEST_F(CueSynthCueMetasTest, AncestorsNameTheCategoryHolderAndTheTimeBaseButNotTheTimeline) {
    std::vector<TypeKey> keys;
    for (const MetaInfo* base : GetClassTypeInfo(Cue::StaticType()).GetBases()) {
        keys.push_back(base->GetTypeKey());
    }
    EXPECT_EQ(JoinClassNames(keys),
              "TwEmCueSynth,TwEmVoiceParam,TwEmCategoryHolder,TwEmBase,ITwEmBusMapReferenceObject,ITwEmTom,"
              "ITwEmColor,ITwEmOmitable,ITwEmLinkObjectState,ITwEmTimebaseParam");
}

using CueSynthCueTextsTest = TranslatedFullMetaFixture;

TEST_F(CueSynthCueTextsTest, CueTextsUseTheCueContextExceptTwoSharedMenuTexts) {
    const std::string cue = kCueContext;
    const std::vector<std::string> lines = OwnClassAttributeLines(Cue::StaticType());
    ASSERT_GE(lines.size(), 19u);
    EXPECT_EQ(lines[0], "Text \"" + cue + "Cue\"");
    EXPECT_EQ(lines[1], "Object 105/100 \"" + cue + "Cue\" \"\"");
    EXPECT_NE(lines[4].find("\"" + cue + "Create Track\""), std::string::npos) << lines[4];
    EXPECT_NE(lines[17].find("\"QObject|Create Parameter-triggered Action\""), std::string::npos)
        << lines[17];
    EXPECT_NE(lines[18].find("\"QObject|Create Stop Action\""), std::string::npos) << lines[18];

    const ClassTypeInfo& info = GetClassTypeInfo(Cue::StaticType());
    auto display = [&](const char* key) {
        return static_cast<const TwFieldDisplayAttribute*>(
            info.GetOwn().FindOwnField(key)->GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
    };
    EXPECT_EQ(display("Volume")->GetDisplayName().toStdString(), cue + "Volume");
    EXPECT_EQ(display("Random3dShape")->GetToolTip().toStdString(),
              cue + "Shape of 3d source position randomization");
    EXPECT_TRUE(display("VoicePriority")->GetDisplayName().isEmpty());
    const auto* member =
        static_cast<const LocalizeText*>(EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<Cue::Random3dShape>())
                                             .GetValueAttribute(5, LocalizeText::StaticTypeKey()));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetDefaultTextUtf8(), cue + "Sphere");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
