#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/fields/cues/tests/CueSynthKindTestSupport.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/fields/tracks/tests/SequenceFieldExpectations.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwFieldDisplayAttribute;
using Link = TwEmCueSynthLink;
using ExternalLink = TwEmCueSynthExternalSynthLink;

using CueLinkMetasTest = CueSynthKindMetaTest;

const ExpectedField kLinkBaseOwnRows[] = {
    {"BusMap", false, false, true, 33, 37, 100, 3, "BusMap", ""},
    {"BusSendExUseFlag0", true, true, true},
    {"CueID", false, false, true, -1, 101, 120, 0},
    {"UserData", false, true, true, -1, 111, 121, 0},
    {"EnableTrackFilterSetting", false, true, true},
};
const ExpectedField kLinkBaseAngleRow[] = {
    {"FixedAngleZeroWithinMinDistance", false, true, true, -1, 1230, 150, 0},
};
const ExpectedField kLinkBaseSelectorLabelRow[] = {
    {"SelectorLabel", false, true, true, -1, 1105, 70, 0},
};

// The link base's own rows first, the filter switch last among them; the shared groups in their place.
const std::vector<ExpectedField> kLinkBaseFields =
    JoinRows({kLinkBaseOwnRows, kUnshownItemRows, kUnshownVoicePriorityRows, kUnkeptFilterRows,
              kLinkBaseAngleRow, kUnshownSwitchRows, kLinkBaseSelectorLabelRow, kUnkeptComboRows,
              kUnshownPlaybackModeRows, kProhibitionTimeRow});

const ExpectedField kLinkFields[] = {
    {"SynthType", false, false, false, -1, 102, 60, 0, "Sequence Type", "Type of sequence."},
    {"LinkCueSynth", true, false, true},
};

const ExpectedField kExternalLinkFields[] = {
    {"SynthType", false, false, false, 47, 102, 60, 0, "Sequence Type", "Type of sequence."},
    {"ExternalLinkCueName", false, true, true, 47, 801, 60, 2, "External Cue Name",
     "The Name of an external Cue"},
    {"ExternalLinkCueId", true, true, true, 47, 802, 60, 63, "External Cue ID",
     "The ID of an external Cue (0 - 2147483646)"},
    {"LinkCueSheet", true, true, true, 47, 803, 120, 119, "Link CueSheet",
     "Cue Sheet of external reference Cue"},
    {"IsLinkCueSheetRestored", false, false, false},
    {"ExternalLinkCueLengthMS", true, true, true, 47, 804, 60, 87, "External Cue Length (for display)",
     nullptr},
};

TEST_F(CueLinkMetasTest, FieldTablesDecideWhatLinksStoreAndShow) {
    ExpectOwnFields(TwEmCueSynthLinkBase::StaticType(), kLinkBaseFields);
    ExpectOwnFields(Link::StaticType(), kLinkFields);
    ExpectOwnFields(ExternalLink::StaticType(), kExternalLinkFields);
}

TEST_F(CueLinkMetasTest, EditorsOfTheSwitchAndTheCueReference) {
    ExpectLines(OwnFieldAttributeLines(TwEmCueSynthLinkBase::StaticType(), "BusSendExUseFlag0"),
                {"Editor 5 multiEdit 1 readOnly 0"});
    ExpectLines(OwnFieldAttributeLines(Link::StaticType(), "LinkCueSynth"), {"Editor 8 multiEdit 1 readOnly 0"});
    // The category comes before the display row.
    ExpectLines(OwnFieldAttributeLines(TwEmCueSynthLinkBase::StaticType(), "BusMap"),
                {"Category 33", "Display 37/100/3 \"BusMap\" \"\""});
}

TEST_F(CueLinkMetasTest, BasesAndClassAttributes) {
    const std::string baseChain =
        "TwEmCueSynth,TwEmVoiceParam,TwEmBase,ITwEmBusMapReferenceObject,ITwEmTom,ITwEmColor,ITwEmOmitable,"
        "ITwEmLinkObjectState";
    EXPECT_EQ(BaseNamesOf(TwEmCueSynthLinkBase::StaticType()), baseChain);
    EXPECT_EQ(BaseNamesOf(Link::StaticType()), "TwEmCueSynthLinkBase," + baseChain);
    EXPECT_EQ(BaseNamesOf(ExternalLink::StaticType()), "TwEmCueSynthLinkBase," + baseChain);

    ExpectLines(OwnClassAttributeLines(TwEmCueSynthLinkBase::StaticType()),
                {"Category 33", "Category 24", "Category 25", "Category 27", "Category 34", "Category 42"});
    ExpectLines(OwnClassAttributeLines(Link::StaticType()),
                {"Text \"Cue Link\"", "Object 108/100 \"Cue Link\" \"\"", "DragDrop 23", "Category 41"});
    ExpectLines(OwnClassAttributeLines(ExternalLink::StaticType()),
                {"Text \"External Cue Link\"", "Object 107/100 \"External Cue Link\" \"\"", "DragDrop 24",
                 "Category 47", "Category 41"});
}

// Inherited values a link registers again: whatever they hold, a link file keeps none of them but the
// first bus-send switch, and that one only while it differs from the default object.

TEST_F(CueLinkMetasTest, ALinkWritesNoInheritedValueButTheFirstBusSendSwitch) {
    const WriteCase<TwEmCueSynthLinkBase> cases[] = {
        {"BusSendExUseFlag0",
         [](TwEmCueSynthLinkBase& l) { l.SetBusSendExUseFlag0(!l.GetBusSendExUseFlag0()); }, true},
        {"CueID", [](TwEmCueSynthLinkBase& l) { l.SetCueID(77); }, false},
        {"UserData", [](TwEmCueSynthLinkBase& l) { l.SetUserData("note"); }, false},
        {"PlaybackRatio", [](TwEmCueSynthLinkBase& l) { l.SetPlaybackRatio(2.0); }, false},
        {"MuteFlag", [](TwEmCueSynthLinkBase& l) { l.SetMuteFlag(true); }, false},
        {"LanguageName", [](TwEmCueSynthLinkBase& l) { l.SetLanguageName("Japanese"); }, false},
        {"VoicePriority", [](TwEmCueSynthLinkBase& l) { l.SetVoicePriority(12.0f); }, false},
        {"BiquadType", [](TwEmCueSynthLinkBase& l) { l.SetBiquadType(TwEmVoiceParam::BiquadType::HiPass); },
         false},
        {"BandPassLow", [](TwEmCueSynthLinkBase& l) { l.SetBandPassLow(0.25f); }, false},
        {"RandomWeight", [](TwEmCueSynthLinkBase& l) { l.SetRandomWeight(3.0f); }, false},
        {"SwitchRange", [](TwEmCueSynthLinkBase& l) { l.SetSwitchRange(0.75f); }, false},
        {"ComboInterval", [](TwEmCueSynthLinkBase& l) { l.SetComboInterval(500.0f); }, false},
        {"PlaybackMode",
         [](TwEmCueSynthLinkBase& l) { l.SetPlaybackMode(TwEmCueSynth::PlaybackMode::PlayList); }, false},
        {"IgnoreVeskExPlayer", [](TwEmCueSynthLinkBase& l) { l.SetIgnoreVeskExPlayer(true); }, false},
        {"ScopeType", [](TwEmCueSynthLinkBase& l) { l.SetScopeType(ScopeType::SoundObject); }, false},
        {"MultiplePlaybackProhibitionTime",
         [](TwEmCueSynthLinkBase& l) { l.SetMultiplePlaybackProhibitionTime(40); }, false},
        {"SynthType", [](TwEmCueSynthLinkBase& l) { l.SetSynthType(TwEmCueSynth::SynthType::SynthRandom); },
         false},
    };
    for (const char* typeName : {Link::StaticTypeName(), ExternalLink::StaticTypeName()}) {
        ExpectWritesAfterChanges<TwEmCueSynthLinkBase>(typeName, cases);
    }
}

TEST_F(CueLinkMetasTest, ACueLinkWritesItsCueAsAPath) {
    ObjectPtr sheet(new TwEmCueSheet());
    auto* cue = new TwEmCueSynthCue();
    sheet->SetName("Sheet");
    cue->SetName("Target");
    Pelago2Object::AppendChildLink(sheet.get(), cue);
    auto link = CreateByName(Link::StaticTypeName());
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(WritesKey(WriteXml(link.get()), "LinkCueSynth"));
    auto* target = cue;
    GetClassTypeInfo(Link::StaticType())
        .GetField("LinkCueSynth")
        .SetValueAs<TwEmCueSynthCue*>(link.get(), target);
    const std::string xml = WriteXml(link.get());
    EXPECT_NE(xml.find(" LinkCueSynth=\"" + target->GetPath()), std::string::npos) << xml;
}

// The external link keeps its cue id, cue sheet and length while they differ from 0, none and 1000 ms;
// its cue name reaches the file only as the object's name.
TEST_F(CueLinkMetasTest, AnExternalLinkWritesItsTargetOnlyAwayFromTheDefaults) {
    ObjectPtr sheet(new TwEmCueSheet());
    sheet->SetName("OtherSheet");
    auto object = CreateByName(ExternalLink::StaticTypeName());
    ASSERT_NE(object, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(ExternalLink::StaticType());
    std::string xml = WriteXml(object.get());
    for (const char* key : {"ExternalLinkCueId", "LinkCueSheet", "ExternalLinkCueLengthMS",
                            "ExternalLinkCueName", "IsLinkCueSheetRestored", "SynthType"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key;
    }
    info.GetField("ExternalLinkCueId").SetValueAs<std::uint32_t>(object.get(), 42u);
    info.GetField("LinkCueSheet")
        .SetValueAs<TwEmCueSheet*>(object.get(), dynamic_cast<TwEmCueSheet*>(sheet.get()));
    info.GetField("ExternalLinkCueLengthMS").SetValueAs<double>(object.get(), 2500.0);
    info.GetField("ExternalLinkCueName").SetValueAs<std::string>(object.get(), "FarCue");
    xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" ExternalLinkCueId=\"42\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" LinkCueSheet=\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" ExternalLinkCueLengthMS=\"2500"), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "ExternalLinkCueName")) << xml;
    EXPECT_NE(xml.find("\"FarCue\""), std::string::npos) << xml;
    EXPECT_EQ(object->GetName(), "FarCue");
}

TEST_F(CueLinkMetasTest, TheRestoredFlagFollowsTheReferencedCueSheetName) {
    struct Case {
        const char* sheetName;  // null: no cue sheet
        bool restored;
    };
    // A name that begins with "/" is a placeholder standing for the cue sheet until the relink step.
    const Case cases[] = {{nullptr, false}, {"Sheet", true}, {"/Folder/Sheet", false}, {"/Sheet", false}};
    const Reflection::Field& flag = GetClassTypeInfo(ExternalLink::StaticType()).GetField("IsLinkCueSheetRestored");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.sheetName == nullptr ? "(none)" : row.sheetName);
        ObjectPtr sheet(new TwEmCueSheet());
        auto link = CreateByName(ExternalLink::StaticTypeName());
        auto& external = dynamic_cast<ExternalLink&>(*link);
        if (row.sheetName != nullptr) {
            sheet->SetName(row.sheetName);
            external.SetLinkCueSheet(dynamic_cast<TwEmCueSheet*>(sheet.get()));
        }
        EXPECT_EQ(flag.GetValueAs<bool>(link.get()), row.restored);
        EXPECT_FALSE(flag.HasSetter());
    }
}

TEST_F(CueLinkMetasTest, SequenceTypeIsTheLinksOwnThroughTheCueSynthGetter) {
    struct Case {
        const char* typeName;
        TwEmCueSynth::SynthType expected;
    };
    for (const Case& row :
         {Case{Link::StaticTypeName(), TwEmCueSynth::SynthType::SynthLink},
          Case{ExternalLink::StaticTypeName(), TwEmCueSynth::SynthType::ExternalSynthLink}}) {
        SCOPED_TRACE(row.typeName);
        auto object = CreateByName(row.typeName);
        auto& link = dynamic_cast<TwEmCueSynthLinkBase&>(*object);
        link.SetSynthType(
            TwEmCueSynth::SynthType::SynthRandom);  // the inherited member, not what is reported
        const Reflection::Field& field = GetClassTypeInfo(object->GetTypeKey()).GetField("SynthType");
        EXPECT_EQ(field.GetValueAs<TwEmCueSynth::SynthType>(object.get()), row.expected);
        EXPECT_FALSE(field.HasSetter());
    }
}

// A link resolves the inherited keys to the link base's rows: the empty display row hides them from
// the grouped lists and the flags keep them out of files, although the cue synth stores them.
TEST_F(CueLinkMetasTest, InheritedKeysResolveToTheLinkBaseRows) {
    for (const TypeKey& key : {Link::StaticType(), ExternalLink::StaticType()}) {
        const ClassTypeInfo& info = GetClassTypeInfo(key);
        for (const char* field : {"UserData", "PlaybackRatio", "VoicePriority", "CategoryObjects"}) {
            SCOPED_TRACE(field);
            const auto* display = static_cast<const TwFieldDisplayAttribute*>(
                info.GetFieldAttribute(field, TwFieldDisplayAttribute::StaticTypeKey()));
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->GetPreset(), 0);
            EXPECT_TRUE(display->GetDisplayName().isEmpty());
            EXPECT_TRUE(display->GetToolTip().isEmpty());
            EXPECT_FALSE(info.GetField(field).IsPersistent());
            EXPECT_EQ(&info.GetField(field),
                      GetClassTypeInfo(TwEmCueSynthLinkBase::StaticType()).GetOwn().FindOwnField(field));
        }
        EXPECT_TRUE(GetClassTypeInfo(TwEmCueSynth::StaticType()).GetField("UserData").IsPersistent());
    }
}

TEST_F(CueLinkMetasTest, ALinkHasNoFilterFrequencyWhateverItsCutoff) {
    auto object = CreateByName(Link::StaticTypeName());
    auto& link = dynamic_cast<Link&>(*object);
    link.SetBiquadCof(0.5f);
    const Reflection::Field& freq = GetClassTypeInfo(Link::StaticType()).GetField("BiquadFreq");
    EXPECT_EQ(freq.GetValueAs<float>(object.get()), 0.0f);
    EXPECT_FALSE(freq.HasSetter());
}

using TranslatedCueLinkMetasTest = TranslatedFullMetaFixture;

TEST_F(TranslatedCueLinkMetasTest, TextsAreTranslatedInEachLinksOwnContext) {
    struct Case {
        const TypeKey key;
        const char* className;
        const char* field;
        const char* name;
    };
    const Case cases[] = {
        {Link::StaticType(), "TwEmCueSynthLink", "SynthType", "Sequence Type"},
        {ExternalLink::StaticType(), "TwEmCueSynthExternalSynthLink", "ExternalLinkCueId", "External Cue ID"},
        {TwEmCueSynthLinkBase::StaticType(), "TwEmCueSynthLinkBase", "BusMap", "BusMap"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.className);
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            GetClassTypeInfo(row.key).GetOwn().FindOwnField(row.field)->GetAttribute(
                TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetDisplayName().toStdString(), MetaContextPrefix(row.className) + row.name);
    }
    ExpectLines(OwnClassAttributeLines(Link::StaticType()),
                {"Text \"" + MetaContextPrefix("TwEmCueSynthLink") + "Cue Link\"",
                 "Object 108/100 \"" + MetaContextPrefix("TwEmCueSynthLink") + "Cue Link\" \"\"",
                 "DragDrop 23", "Category 41"});
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
