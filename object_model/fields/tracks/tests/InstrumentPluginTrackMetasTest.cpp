#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/tracks/TwEmCueSynthInstrumentPluginTrack.h"
#include "object_model/fields/cues/tests/CueSynthKindTestSupport.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwFieldDisplayAttribute;
using Instrument = TwEmCueSynthInstrumentPluginTrack;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using InstrumentPluginTrackMetasTest = CueSynthKindMetaTest;

struct Row {
    const char* key;
    bool stored;
    bool omitted;
    int32_t order;  // first display number, -1 for an empty attribute list
};

// In registration order; the two repeated keys of the voice parameters are not here (their first rows
// hold the keys) but their numbers 10030 and 10031 are skipped.
const Row kRows[] = {
    {"EffectName", true, true, -1},
    {"SynthType", false, false, 10000},
    {"VendorName", true, true, -1},
    {"ConfigParameters", true, true, -1},
    {"Parameters", true, true, -1},
    {"PresetName", true, true, -1},
    {"ProgramIndex", true, true, -1},
    {"PluginFileHash", true, true, -1},
    {"CueID", false, false, 10001},
    {"UserData", true, true, -1},
    {"PlaybackLimitEnableFlag", false, true, 10002},
    {"PlaybackLimits", false, true, 10003},
    {"CuePriorityType", false, true, 10004},
    {"CuePriority", false, true, 10005},
    {"CategoryPriorityType", false, true, 10006},
    {"SilentMode", false, true, 10007},
    {"PlaybackRatio", false, true, 10008},
    {"CategoryObjects", false, true, 10009},
    {"DelayTimeMS", false, true, 10010},
    {"PreDelayTime", false, true, 10011},
    {"PreDelayTimeRnd", false, true, 10012},
    {"EnableTrackFilterSetting", false, true, -1},
    {"VoicePriority", false, true, 10013},
    {"VoicePriorityType", false, true, 10014},
    {"VoiceLimitGroup", false, true, 10015},
    {"FixedAngleZeroWithinMinDistance", false, true, 10016},
    {"AutoRepeatInterval", false, true, 10017},
    {"AutoRepeatNum", false, true, 10018},
    {"PlaybackTimingRnd", false, true, 10019},
    {"SwitchVariable", false, true, 10020},
    {"DefaultSelectorLabel", false, true, 10021},
    {"ComboInterval", false, true, -1},
    {"ComboLoopBack", false, true, -1},
    {"PlaybackMode", false, true, 10022},
    {"IgnoreVeskExPlayer", false, true, 10023},
    {"ScopeType", false, true, -1},
    {"MultiplePlaybackProhibitionTime", false, true, 10024},
    {"SwitchRange", true, true, 10025},
    {"TrackTransitionBpm", true, true, 10026},
    {"TrackMonoFlag", true, true, 10027},
    {"RandomWeight", true, true, 10028},
    {"PlaybackProbability", true, true, 10029},
    {"SelectorLabel", true, false, 10032},
    {"LanguageName", true, true, 10033},
    {"TrackType", true, true, 10034},
    {"Pos3dVolume", true, true, 10035},
    {"Pos3dInsideAngle", false, true, 10036},
    {"Pos3dOutsideAngle", false, true, 10037},
    {"Pos3dDistanceMin", false, true, 10038},
    {"Pos3dDistanceMax", false, true, 10039},
    {"Pos3dDopplerCoefficient", false, true, 10040},
    {"Pos3dTriskControl", false, true, 10041},
    {"Pos3dTriskControlAngle", false, true, 10042},
    {"Pos3dSoundSourceBasedAngleTriskControl", false, true, 10043},
};

TEST_F(InstrumentPluginTrackMetasTest, FieldMapHoldsEachKeyOnceWithItsFlagsAndBareNumberedRow) {
    const MetaInfo& own = GetClassTypeInfo(Instrument::StaticType()).GetOwn();
    EXPECT_EQ(own.GetFieldCount(), std::size(kRows));
    std::set<int32_t> orders;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.key);
        const Reflection::Field* field = own.FindOwnField(row.key);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->IsPersistent(), row.stored);
        EXPECT_EQ(field->IsOmitIfDefault(), row.omitted);
        EXPECT_EQ(field->HasSetter(), std::string(row.key) != "SynthType");
        if (row.order < 0) {
            EXPECT_TRUE(field->GetAttributes().empty());
            continue;
        }
        ASSERT_EQ(field->GetAttributes().size(), 1u);
        ExpectLines(DescribeAttributes(field->GetAttributes()),
                    {"Display " + std::to_string(row.order) + "/10/0 \"\" \"\""});
        orders.insert(row.order);
    }
    // The numbers of the two dropped repeats end up on no field.
    EXPECT_EQ(orders.count(10030), 0u);
    EXPECT_EQ(orders.count(10031), 0u);
}

TEST_F(InstrumentPluginTrackMetasTest, ThePluginTypeEnumerationHasTwoUntranslatedMembers) {
    const EnumTypeInfo* info = EnumTypeInfo::FindEnumTypeInfo(TypeKeyOf<Instrument::InstrumentPluginType>());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetValues(), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(info->GetMembers().count(1), 0u);
    EXPECT_EQ(info->GetMembers().count(2), 0u);
    EXPECT_EQ(info->GetName(0), "Unknown");
    EXPECT_EQ(info->GetName(3), "VST3");
}

TEST_F(InstrumentPluginTrackMetasTest, BasesAndClassAttributes) {
    EXPECT_EQ(BaseNamesOf(Instrument::StaticType()),
              "TwEmCueSynthTrack,TwEmCueSynth,TwEmVoiceParam,TwEmBase,ITwEmBusMapReferenceObject,ITwEmTom,"
              "ITwEmColor,ITwEmOmitable,ITwEmLinkObjectState");
    ExpectLines(
        OwnClassAttributeLines(Instrument::StaticType()),
        {"Text \"Instrument Track\"", "DragDrop 15", "Object 144/100 \"Instrument Track\" \"\"",
         "Create TwEmInstrumentNoteEvent \"Create Note\" kind -1 mask 10 feature \"\" parents [] max -1 "
         "enabled 1 visible 1",
         "Create TwEmTrisk \"Create TRISK...\" kind 1 mask 10 feature \"\" parents [] max -1 enabled 1 "
         "visible 1",
         "Linked 32 TwEmTrackTransitionPattern 0 [SourceTrack,DestinationTrack] 3 0"});
}

// The track's own rows take the place of the track's: the bare numbered row is what the views find.
TEST_F(InstrumentPluginTrackMetasTest, TheTracksKeysResolveToTheBareRows) {
    const ClassTypeInfo& info = GetClassTypeInfo(Instrument::StaticType());
    for (const char* key : {"PlaybackProbability", "LanguageName", "TrackMonoFlag"}) {
        SCOPED_TRACE(key);
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            info.GetFieldAttribute(key, TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetPreset(), 0);
        EXPECT_TRUE(display->GetDisplayName().isEmpty());
    }
}

TEST_F(InstrumentPluginTrackMetasTest, ANewTrackWritesNoPluginValueButTheSelectorLabelIsAlwaysWritten) {
    ObjectPtr label(new TwEmSelectorLabel());
    label->SetName("Label");
    auto object = CreateByName(Instrument::StaticTypeName());
    ASSERT_NE(object, nullptr);
    std::string xml = WriteXml(object.get());
    for (const char* key : {"EffectName", "SynthType", "VendorName", "ConfigParameters", "Parameters",
                            "PresetName", "ProgramIndex", "PluginFileHash", "CueID"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    auto& track = dynamic_cast<Instrument&>(*object);
    track.SetSwitchVariable(nullptr);
    track.SetSelectorLabel(dynamic_cast<TwEmSelectorLabel*>(label.get()));
    track.SetDefaultSelectorLabel(dynamic_cast<TwEmSelectorLabel*>(label.get()));
    xml = WriteXml(object.get());
    EXPECT_TRUE(WritesKey(xml, "SelectorLabel")) << xml;
    EXPECT_FALSE(WritesKey(xml, "DefaultSelectorLabel")) << xml;
    EXPECT_FALSE(GetClassTypeInfo(Instrument::StaticType()).GetField("SwitchVariable").IsPersistent());
}

TEST_F(InstrumentPluginTrackMetasTest, PluginSettingsComeBackFromTheFile) {
    auto object = CreateByName(Instrument::StaticTypeName());
    object->SetName("Piano");
    auto& track = dynamic_cast<Instrument&>(*object);
    track.SetEffectName("Grand");
    track.SetVendorName("Vendor");
    track.SetPluginFileHash("abc123");
    track.SetPresetName("Bright");
    track.SetProgramIndex(4);
    track.SetParameters({{"Gain", 0.5f}, {"Pan", -0.25f}});
    track.SetConfigParameters({{"Voices", 16.0f}});
    const std::string xml = WriteXml(object.get());

    Pelago2XmlDeSerializer reader(nullptr);
    ObjectPtr root(reader.LoadFromMemory(xml));
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetFirstChild(), nullptr);
    const auto* copy = dynamic_cast<const Instrument*>(root->GetFirstChild()->GetFirstChild());
    ASSERT_NE(copy, nullptr) << xml;
    EXPECT_EQ(copy->GetEffectName(), "Grand");
    EXPECT_EQ(copy->GetVendorName(), "Vendor");
    EXPECT_EQ(copy->GetPluginFileHash(), "abc123");
    EXPECT_EQ(copy->GetPresetName(), "Bright");
    EXPECT_EQ(copy->GetProgramIndex(), 4);
    EXPECT_EQ(copy->GetParameters(), track.GetParameters());
    EXPECT_EQ(copy->GetConfigParameters(), track.GetConfigParameters());
}

using TranslatedInstrumentPluginTrackMetasTest = TranslatedFullMetaFixture;

TEST_F(TranslatedInstrumentPluginTrackMetasTest, MemberNamesStayAsGivenWhileClassTextsAreTranslated) {
    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<Instrument::InstrumentPluginType>());
    for (int32_t value : {0, 3}) {
        const auto* text = static_cast<const LocalizeTextAttribute*>(
            info.GetValueAttribute(value, LocalizeTextAttribute::StaticTypeKey()));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetDefaultText().toStdString(), info.GetName(value));
        EXPECT_EQ(info.GetValueAttributes(value).size(), 1u);
    }
    const auto lines = OwnClassAttributeLines(Instrument::StaticType());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0],
              "Text \"" + MetaContextPrefix("TwEmCueSynthInstrumentPluginTrack") + "Instrument Track\"");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
