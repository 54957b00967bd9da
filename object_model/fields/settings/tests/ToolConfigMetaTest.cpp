#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/classes/settings/TwEmToolConfig.h"
#include "object_model/fields/targets/tests/EnumMemberExpectations.h"
#include "object_model/fields/targets/tests/TargetFieldMetaFixture.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using C = TwEmToolConfig;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using ToolConfigMetaTest = TargetFieldMetaFixture;

std::unique_ptr<C> NewToolConfig() {
    return std::unique_ptr<C>(static_cast<C*>(Pelago2ObjectFactory::Create(C::StaticTypeName())));
}

// The attribute names of the one object element of a written file, the framework's own excepted.
std::set<std::string> WrittenKeys(const std::string& xml) {
    const std::string element = xml.substr(xml.find("<Pelago "));
    std::set<std::string> keys;
    static const std::regex attribute(R"( ([A-Za-z0-9]+)=")");
    for (auto it = std::sregex_iterator(element.begin(), element.begin() + element.find("/>"), attribute);
         it != std::sregex_iterator(); ++it) {
        const std::string key = (*it)[1];
        if (key != "PelagoName" && key != "PelagoType") {
            keys.insert(key);
        }
    }
    return keys;
}

// The fields written whatever their value; every other one is left out at its default.
const std::set<std::string> kAlwaysWritten = {
    "ExecCount",
    "RecentProjectFiles",
    "FormWindowState",
    "SaveWithCueSheetBuildFlag",
    "ColorTheme",
    "DeleteOriginalFileWithMaterialDeletion",
    "WorkUnitTreeSortType",
    "WorkUnitTreeSortOrder",
    "MaterialTreeSortType",
    "MaterialTreeSortOrder",
    "DragDropBehaviorForCueTowardCueType",
    "LipSyncNoiseThreshold",
    "LipSyncPitchShiftCent",
    "NoUseFullwidthCharactersForOutputFilenameFlag",
};

TEST_F(ToolConfigMetaTest, FreshConfigurationWritesExactlyTheFieldsKeptAtTheirDefault) {
    auto config = NewToolConfig();
    std::set<std::string> expected = kAlwaysWritten;
    expected.erase("RecentProjectFiles");  // an empty text is left out
    const std::string xml = WriteXml(config.get());
    EXPECT_EQ(WrittenKeys(xml), expected) << xml;

    const ClassTypeInfo& info = GetClassTypeInfo(C::StaticType());
    EXPECT_EQ(info.GetOwn().GetFieldCount(), 61u);
    for (const std::string& key : info.GetOwn().GetFieldNames()) {
        const Reflection::Field* field = info.GetOwn().FindOwnField(key);
        EXPECT_TRUE(field->IsPersistent()) << key;
        EXPECT_TRUE(field->HasSetter()) << key;
        EXPECT_TRUE(field->GetAttributes().empty()) << key;
        EXPECT_EQ(field->IsOmitIfDefault(), kAlwaysWritten.count(key) == 0) << key;
    }
}

TEST_F(ToolConfigMetaTest, ChangedPreferencesComeBackFromTheSettingsFile) {
    auto config = NewToolConfig();
    config->SetProjectTreeUnDisplayFilter(static_cast<C::DisplayItemFilter>(1024));
    config->SetTimeLineScaleSettingType(C::TimelineScaleSettingType::Timeline);
    config->SetHandlingLineFeedCode(C::HandlingLineFeedCodeText::Replace);
    config->SetConvertLineFeedCodeText(" / ");
    config->SetMorvintAnalyzeLevelAccuracy(200);
    config->SetBpm(98.5);
    config->SetTimebase(TimeBaseType::Bars);
    config->SetColorTheme(VyrColor(255, 30, 40, 50));
    const std::string xml = WriteXml(config.get());
    for (const char* fragment :
         {" ProjectTreeUnDisplayFilter=\"CueSheet\"", " TimeLineScaleSettingType=\"Timeline\"",
          " HandlingLineFeedCode=\"Replace\"", " MorvintAnalyzeLevelAccuracy=\"200\"",
          " Timebase=\"Bars\""}) {
        EXPECT_NE(xml.find(fragment), std::string::npos) << fragment << "\n" << xml;
    }
    const ReadBack read(xml);
    ASSERT_NE(read.Object(), nullptr) << xml;
    const auto* loaded = static_cast<const C*>(read.Object());
    EXPECT_EQ(loaded->GetProjectTreeUnDisplayFilter(), static_cast<C::DisplayItemFilter>(1024));
    EXPECT_EQ(loaded->GetTimeLineScaleSettingType(), C::TimelineScaleSettingType::Timeline);
    EXPECT_EQ(loaded->GetHandlingLineFeedCode(), C::HandlingLineFeedCodeText::Replace);
    EXPECT_EQ(loaded->GetConvertLineFeedCodeText(), " / ");
    EXPECT_EQ(loaded->GetMorvintAnalyzeLevelAccuracy(), 200);
    EXPECT_EQ(loaded->GetBpm(), 98.5);
    EXPECT_EQ(loaded->GetTimebase(), TimeBaseType::Bars);
    EXPECT_EQ(loaded->GetColorTheme(), VyrColor(255, 30, 40, 50));
    EXPECT_EQ(read.Errors(), 0);
}

TEST_F(ToolConfigMetaTest, AnalysisAccuracyIsAnEightBitValueInTheFile) {
    auto config = NewToolConfig();
    const Reflection::Field& field = GetClassTypeInfo(C::StaticType()).GetField("MorvintAnalyzeLevelAccuracy");
    const struct {
        const char* text;
        int stored;
    } rows[] = {{"0", 0}, {"6", 6}, {"255", 255}, {"300", 255}};
    for (const auto& row : rows) {
        ASSERT_TRUE(Pelago2Converter::Convert(config.get(), field, row.text)) << row.text;
        EXPECT_EQ(config->GetMorvintAnalyzeLevelAccuracy(), row.stored) << row.text;
        EXPECT_EQ(Pelago2Converter::ToString(config.get(), field), std::to_string(row.stored));
    }
}

TEST_F(ToolConfigMetaTest, TimeBaseFieldsAreTheClassesOwnAndReachTheInterfacePart) {
    auto config = NewToolConfig();
    const ClassTypeInfo& info = GetClassTypeInfo(C::StaticType());
    EXPECT_EQ(info.GetOwn().GetBases(), std::vector<TypeKey>{ITwEmTimebaseParam::StaticType()});
    const ClassTypeInfo& timebase = GetClassTypeInfo(ITwEmTimebaseParam::StaticType());
    const struct {
        const char* key;
        const char* text;
    } rows[] = {
        {"Bpm", "132.25"}, {"BeatNumerator", "7"}, {"BeatDenominator", "8"}, {"Timebase", "Frame2997"}};
    for (const auto& row : rows) {
        const Reflection::Field& own = info.GetField(row.key);
        EXPECT_EQ(&own, info.GetOwn().FindOwnField(row.key)) << row.key;
        EXPECT_NE(&own, timebase.GetOwn().FindOwnField(row.key)) << row.key;
        ASSERT_TRUE(Pelago2Converter::Convert(config.get(), own, row.text)) << row.key;
    }
    const ITwEmTimebaseParam& part = *config;
    EXPECT_EQ(part.GetBpm(), 132.25);
    EXPECT_EQ(part.GetBeatNumerator(), 7);
    EXPECT_EQ(part.GetBeatDenominator(), 8);
    EXPECT_EQ(part.GetTimebase(), TimeBaseType::Frame2997);
}

TEST_F(ToolConfigMetaTest, EnumerationsHaveTheirKeysAndOnlySomeHaveTexts) {
    const ExpectedEnumMember members[] = {
        {TypeKeyOf<C::LanguageType>(), 3, "Chinese", "Chinese"},
        {TypeKeyOf<C::TriskControlSelectorType>(), 1, "Bar", "Multi Slider"},
        {TypeKeyOf<C::HandlingLineFeedCodeText>(), 0, "Delete", nullptr},
        {TypeKeyOf<C::HandlingLineFeedCodeText>(), 1, "Replace", nullptr},
        {TypeKeyOf<C::DisplayItemFilter>(), 0, "Non", nullptr},
        {TypeKeyOf<C::DisplayItemFilter>(), 1, "Cue", "Cue"},
        {TypeKeyOf<C::DisplayItemFilter>(), 8, "WaveformLink", "Waveform"},
        {TypeKeyOf<C::DisplayItemFilter>(), 16, "SubSynth", "Sub Sequence"},
        {TypeKeyOf<C::DisplayItemFilter>(), 64, "ExternalSynthLink", "External Cue link"},
        {TypeKeyOf<C::DisplayItemFilter>(), 512, "WorkUnitFile", "WorkUnit File"},
        {TypeKeyOf<C::DisplayItemFilter>(), 4096, "CueSheetFolder", "CueSheet Folder"},
        {TypeKeyOf<C::MultipleSelectionDetailViewMode>(), 1, "List", "Display list of Selected Items"},
        {TypeKeyOf<C::TimelineScaleSettingType>(), 1, "Cue", nullptr},
        {TypeKeyOf<C::TreeSortType>(), 1, "Name", nullptr},
        {TypeKeyOf<C::TreeSortOrder>(), 1, "Descending", nullptr},
        {TypeKeyOf<C::DragDropBehaviorForCueTowardCueType>(), 0, "None", "None"},
        {TypeKeyOf<C::DragDropBehaviorForCueTowardCueType>(), 1, "Default", "Create link Cue, external Cue"},
    };
    ExpectEnumMembers(members);
    // Only 0 and the single bits are members; a combination is a value of the field but no member.
    EXPECT_EQ(EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<C::DisplayItemFilter>()).GetValues(),
              (std::vector<int32_t>{0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096}));
}

using TranslatedToolConfigTest = TranslatedTargetFieldMetaFixture;

TEST_F(TranslatedToolConfigTest, TextsAreTranslatedInTheToolConfigurationContext) {
    const std::string context = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmToolConfig|";
    const auto* text = static_cast<const LocalizeTextAttribute*>(
        EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<C::TriskControlSelectorType>())
            .GetValueAttribute(1, LocalizeTextAttribute::StaticTypeKey()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetDefaultTextUtf8(), context + "Multi Slider");
    const ClassTypeInfo& info = GetClassTypeInfo(C::StaticType());
    const auto* display = static_cast<const TwAttributes::TwObjectDisplayAttribute*>(
        info.GetClassAttribute(TwAttributes::TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetOrder(), 1);
    EXPECT_EQ(display->GetDisplayName().toStdString(), context + "ToolConfig");
    const auto* preview = static_cast<const TwAttributes::TwPreviewUpdateAttribute*>(info.GetClassAttribute(
        TwAttributes::TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey(), false));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetMode(), 3);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
