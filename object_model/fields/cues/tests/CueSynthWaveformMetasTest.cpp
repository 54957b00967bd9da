#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/fields/tracks/tests/SequenceFieldExpectations.h"
#include "object_model/fields/tracks/tests/SequenceMetaTestSupport.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using Region = TwEmCueSynthWaveform;
using TwAttributes::TwFieldDisplayAttribute;
constexpr const char* kRegionContext =
    "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmCueSynthWaveform|";

using CueSynthWaveformMetasTest = FullMetaFixture;

// nullptr: a tool tip told in words.
const ExpectedField kRegionOwnRows[] = {
    {"SynthType", false, false, false, -1, 102, 60, 0, "Sequence Type", "Type of sequence."},
    {"Volume", true, true, true, 24, 1001, 64, 90, "Volume", "Volume of Waveform Region (0.00 - 5.00)"},
    {"PlaybackProbability", true, true, true, 42, 1130, 100, 26, "Playback Probability", nullptr},
    {"PanType", true, true, true, 26, 1210, 100, 15, "Pan Type", nullptr},
    {"IgnoreLoop", true, true, true, 23, 1140, 100, 7, "Ignore Loop",
     "Ignore loop settings of the Waveform and play always as OneShot."},
    {"StopAtLoopEnd", true, true, true, 23, 1141, 100, 7, "Stop at LoopEnd", nullptr},
    {"BusMap", true, false, true, 33, 37, 100, 3, "BusMap", nullptr},
    {"BusSendExUseFlag0", true, true, true},
    {"LinkWaveform", true, false, true},
    {"LinkWaveformPathName", true, false, true},
    {"DisplayLinkWaveformPath", false, false, false, 44, 9801, 600, 5, "Link Material Path",
     "Link Material Path"},
    {"WaveformUsedLanguageName", false, false, false, 44, 105, 120, 3, "Languages(Waveform)", nullptr},
    {"EncodeJob", true, false, true, 44, 9803, 100, 119, "EncodeJob",
     "Set the job to run in the encoding process."},
    {"CueID", false, false, true, -1, 101, 60, 0},
    {"UserData", true, true, true, -1, 111, 121, 0},
};

const ExpectedField kTrackFilterSwitchRow[] = {
    {"EnableTrackFilterSetting", true, true, true, 29, 1600, 170, 9, "Track Filter Settings", nullptr},
};
const ExpectedField kRegionSelectorLabelRow[] = {
    {"SelectorLabel", false, true, true, -1, 1103, 70, 0},
};

const std::vector<ExpectedField> kRegionFields =
    JoinRows({kRegionOwnRows, kUnshownItemRows, kUnshownSwitchRows, kUnkeptComboRows, kProhibitionTimeRow,
              kRegionSelectorLabelRow, kUnshownPlaybackModeRows, kTrackFilterSwitchRow, kShownFilterRows,
              kEnvelopeRows});

TEST_F(CueSynthWaveformMetasTest, RegionFieldTableDecidesWhatARegionStoresAndShows) {
    ExpectOwnFields(Region::StaticType(), kRegionFields);
}

TEST_F(CueSynthWaveformMetasTest, EditorOnlyAndEmptyAttributeLists) {
    const MetaInfo& own = GetClassTypeInfo(Region::StaticType()).GetOwn();
    ExpectLines(DescribeAttributes(own.FindOwnField("BusSendExUseFlag0")->GetAttributes()),
                {"Editor 5 multiEdit 1 readOnly 0"});
    ExpectLines(DescribeAttributes(own.FindOwnField("LinkWaveform")->GetAttributes()),
                {"Editor 8 multiEdit 1 readOnly 0"});
    for (const char* key : {"LinkWaveformPathName", "ComboInterval", "ComboLoopBack", "ScopeType",
                            "BiquadEnableFlag", "BandPassEnableFlag", "EgEnableFlag"}) {
        EXPECT_TRUE(own.FindOwnField(key)->GetAttributes().empty()) << key;
    }
}

TEST_F(CueSynthWaveformMetasTest, ARegionWritesItsOwnSettingsAndNotTheInheritedSequenceValues) {
    const WriteCase<Region> cases[] = {
        {"Volume", [](Region& r) { r.SetVolume(0.5f); }, true},
        {"IgnoreLoop", [](Region& r) { r.SetIgnoreLoop(true); }, true},
        {"StopAtLoopEnd", [](Region& r) { r.SetStopAtLoopEnd(true); }, true},
        {"UserData", [](Region& r) { r.SetUserData("tag"); }, true},
        {"EnableTrackFilterSetting", [](Region& r) { r.SetEnableTrackFilterSetting(false); }, true},
        {"BandPassHi", [](Region& r) { r.SetBandPassHi(0.5f); }, true},
        {"EgHoldTimeMs", [](Region& r) { r.SetEgHoldTimeMs(20.0f); }, true},
        {"EgReleaseCurveType", [](Region& r) { r.SetEgReleaseCurveType(CurveType::SCurve); }, true},
        {"CueID", [](Region& r) { r.SetCueID(9); }, false},
        {"MuteFlag", [](Region& r) { r.SetMuteFlag(true); }, false},
        {"TrackType", [](Region& r) { r.SetTrackType(TwEmCueSynth::TrackType::FirstAfterTransition); },
         false},
        {"LanguageName", [](Region& r) { r.SetLanguageName("French"); }, false},
        {"RandomWeight", [](Region& r) { r.SetRandomWeight(3.0f); }, false},
        {"ComboLoopBack", [](Region& r) { r.SetComboLoopBack(4); }, false},
        {"PlaybackMode", [](Region& r) { r.SetPlaybackMode(TwEmCueSynth::PlaybackMode::PlayList); }, false},
        {"ScopeType", [](Region& r) { r.SetScopeType(ScopeType::SoundObject); }, false},
    };
    ExpectWritesAfterChanges<Region>(Region::StaticTypeName(), cases);
}

// Empty references and an empty material path are never written (the writer has nothing to say for
// them), so a fresh region writes none of its own keys; the kept path is written once it is set.
TEST_F(CueSynthWaveformMetasTest, AFreshRegionWritesNoneOfItsOwnKeys) {
    auto object = CreateByName(Region::StaticTypeName());
    ASSERT_NE(object, nullptr);
    const std::string xml = WriteXml(object.get());
    for (const ExpectedField& row : kRegionFields) {
        EXPECT_FALSE(WritesKey(xml, row.key)) << row.key << "\n" << xml;
    }
    dynamic_cast<Region&>(*object).SetLinkWaveformPathName("/WorkUnits/Unit/Waves/shot");
    EXPECT_NE(WriteXml(object.get()).find(" LinkWaveformPathName=\"/WorkUnits/Unit/Waves/shot\""),
              std::string::npos);
}

TEST_F(CueSynthWaveformMetasTest, ComputedValuesReadThroughTheRegistry) {
    struct Case {
        float cof;
        float hz;
    };
    const Case cases[] = {{0.0f, 24.0f}, {1.0f, 24000.0f}, {0.5f, 24.0f * std::sqrt(1000.0f)}};
    const ClassTypeInfo& info = GetClassTypeInfo(Region::StaticType());
    for (const Case& row : cases) {
        auto object = CreateByName(Region::StaticTypeName());
        dynamic_cast<Region&>(*object).SetBiquadCof(row.cof);
        EXPECT_NEAR(info.GetField("BiquadFreq").GetValueAs<float>(object.get()), row.hz, row.hz * 1e-4f)
            << row.cof;
        EXPECT_TRUE(info.GetField("DisplayLinkWaveformPath").GetValueAs<std::string>(object.get()).empty());
        EXPECT_EQ(info.GetField("SynthType").GetValueAs<TwEmCueSynth::SynthType>(object.get()),
                  TwEmCueSynth::SynthType::Waveform);
    }
}

TEST_F(CueSynthWaveformMetasTest, ClassAttributesInRegistrationOrder) {
    ExpectLines(
        OwnClassAttributeLines(Region::StaticType()),
        {"Text \"Waveform Region\"",
         "Object 146/100 \"Waveform Region\" \"\"",
         "DragDrop 22",
         "List [TwEmCueSynth]",
         "Create TwEmCueSynthWaveformTrimmer \"Create Trimming Info\" kind -1 mask 1 feature \"\" parents [] "
         "max 1 enabled 1 visible 0",
         "Create TwEmCueSynthWaveformFade \"Create Fade Info\" kind -1 mask 1 feature \"\" parents [] max 1 "
         "enabled 1 visible 0",
         "Category 23",
         "Category 33",
         "Category 44",
         "Category 26",
         "Category 29",
         "Category 32",
         "Category 41",
         "Category 24",
         "Category 42",
         "Category 19",
         "Category 25",
         "Category 27",
         "Category 34",
         "Category 28"});
    std::vector<TypeKey> keys;
    for (const MetaInfo* base : GetClassTypeInfo(Region::StaticType()).GetBases()) {
        keys.push_back(base->GetTypeKey());
    }
    EXPECT_EQ(
        JoinClassNames(keys),
        "TwEmCueSynth,TwEmVoiceParam,TwEmBase,ITwEmBusMapReferenceObject,ITwEmTom,ITwEmColor,ITwEmOmitable,"
        "ITwEmLinkObjectState");
}

using CueSynthWaveformTextsTest = TranslatedFullMetaFixture;

TEST_F(CueSynthWaveformTextsTest, RegionTextsUseTheRegionContext) {
    const std::string region = kRegionContext;
    const std::vector<std::string> lines = OwnClassAttributeLines(Region::StaticType());
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Text \"" + region + "Waveform Region\"");
    EXPECT_NE(lines[4].find("\"" + region + "Create Trimming Info\""), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("\"" + region + "Create Fade Info\""), std::string::npos) << lines[5];
    const MetaInfo& own = GetClassTypeInfo(Region::StaticType()).GetOwn();
    auto display = [&](const char* key) {
        return static_cast<const TwFieldDisplayAttribute*>(
            own.FindOwnField(key)->GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
    };
    EXPECT_EQ(display("EgAttackTimeMs")->GetDisplayName().toStdString(), region + "EG Attack");
    EXPECT_TRUE(display("CueID")->GetDisplayName().isEmpty());
    EXPECT_TRUE(display("TrackType")->GetToolTip().isEmpty());
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
