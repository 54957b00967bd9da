#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingMap.h"
#include "object_model/fields/targets/tests/EnumMemberExpectations.h"
#include "object_model/fields/targets/tests/TargetFieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using C = TwEmTargetConfigBase;
using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwEnumDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using TargetConfigBaseMetaTest = TargetFieldMetaFixture;

// key, persistent, omitted at default, settable, category, order, width, field type, display name.
const ExpectedField kBaseFields[] = {
    {"EmUniqId", true, false, true},
    {"CanDisplay", false, false, false},
    {"MaximumCpuUsageTarget", true, true, true},
    {"StreamType", true, true, true, 49, 101, 100, 18, "Streaming Type", nullptr},
    {"EncodeType", true, true, true, 49, 112, 180, 17, "Encoding Type (Memory)", nullptr},
    {"EncodeTypeStm", true, true, true, 49, 113, 180, 17, "Encoding Type (Stream)", nullptr},
    {"TargetUniqueEncodeType1", true, true, true, 49, 114, 84, 17, "Platform-specific Encoding Type 1",
     nullptr},
    {"TargetUniqueEncodeType2", true, true, true, 49, 115, 84, 17, "Platform-specific Encoding Type 2",
     nullptr},
    {"TargetUniqueEncodeType3", true, true, true, 49, 116, 84, 17, "Platform-specific Encoding Type 3",
     nullptr},
    {"TargetUniqueEncodeType4", true, true, true, 49, 117, 84, 17, "Platform-specific Encoding Type 4",
     nullptr},
    {"TargetUniqueEncodeType5", true, true, true, 49, 118, 84, 17, "Platform-specific Encoding Type 5",
     nullptr},
    {"TargetUniqueEncodeType6", true, true, true, 49, 119, 84, 17, "Platform-specific Encoding Type 6",
     nullptr},
    {"TargetUniqueEncodeType7", true, true, true, 49, 120, 84, 17, "Platform-specific Encoding Type 7",
     nullptr},
    {"TargetUniqueEncodeType8", true, true, true, 49, 121, 84, 17, "Platform-specific Encoding Type 8",
     nullptr},
    {"KlqQuality", true, true, true, -1, 130, 100, 102, "Encoding Quality", nullptr},
    {"TargetUniqueEncodeQuality1", true, true, true, 49, 131, 100, 102, "Platform-specific Encoding Quality1",
     nullptr},
    {"TargetUniqueEncodeQuality2", true, true, true, 49, 132, 100, 102, "Platform-specific Encoding Quality2",
     nullptr},
    {"TargetUniqueEncodeQuality3", true, true, true, 49, 133, 100, 102, "Platform-specific Encoding Quality3",
     nullptr},
    {"TargetUniqueEncodeQuality4", true, true, true, 49, 134, 100, 102, "Platform-specific Encoding Quality4",
     nullptr},
    {"TargetUniqueEncodeQuality5", true, true, true, 49, 135, 100, 102, "Platform-specific Encoding Quality5",
     nullptr},
    {"TargetUniqueEncodeQuality6", true, true, true, 49, 136, 100, 102, "Platform-specific Encoding Quality6",
     nullptr},
    {"TargetUniqueEncodeQuality7", true, true, true, 49, 137, 100, 102, "Platform-specific Encoding Quality7",
     nullptr},
    {"TargetUniqueEncodeQuality8", true, true, true, 49, 138, 100, 102, "Platform-specific Encoding Quality8",
     nullptr},
    {"KlqQualityLimit", true, true, true, 49, 140, 100, 15, "Klq quality BPS limit", nullptr},
    {"KlqmxPlaybackRate", true, true, true, 49, 200, 170, 96, "Klq-MX Resampling Rate", nullptr},
    {"KlqmxLoopAdjustFlag", true, true, true},
    {"LoopInterpretation", false, true, true, -1, 310, 112, 0, "", ""},
    {"ForceResamplingRateEnableFlag", true, true, true, 49, 202, 170, 9, "Force Resampling Rate Enable Flag",
     nullptr},
    {"ForceResamplingRate", true, true, true, 49, 203, 150, 95, "Forced Resampling Rate", nullptr},
    {"ForceResamplingRateApplicableConditions", true, true, true, 49, 204, 260, 15,
     "Applicable conditions for Force Resampling Rate", nullptr},
    {"ForeceResamplingRateTargetComfortableEnableFlag", true, true, true, 49, 205, 220, 9,
     "Force Optimal Resampling Enable Flag", nullptr},
    {"EncryptionKeyType", true, true, true, 48, 10, 223, 15, "Combine data hash values", nullptr},
    {"KeyCode", true, true, true, 48, 11, 224, 65, "Encryption Key", nullptr},
    {"DownMixMode", true, true, true, 49, 150, 80, 15, "Down Mix", nullptr},
    {"InputChannelType", false, false, true, 49, 280, 130, 0, "Encode input channel", ""},
    {"PrefetchTimeEnableFlag", true, true, true},
    {"BuildOptionFilePath", true, true, true},
    {"LastBuildTime", false, false, true, 19, 1001, 200, 3, "Latest Build DateTime of QGN",
     "Latest build date and time of QGN"},
    {"DefaultBuildFlag", false, false, true},
    {"DspSettingType", false, false, false},
    {"DefaultMixer", true, true, true, 19, 800, 100, 66, "Default Mixer", nullptr},
    {"EnableQuarn", true, true, true, 19, 801, 100, 11, "Enable QUARN", nullptr},
    {"SpeakerSetting", true, true, true},
    {"HrtfType", false, false, true, -1, 0, 0, 0, "", ""},
    {"OutputPort", false, false, true, -1, 0, 0, 0, "", ""},
};

TEST_F(TargetConfigBaseMetaTest, FieldTableMatchesWhatTheViewsAndWritersRelyOn) {
    ExpectOwnFields(C::StaticType(), kBaseFields);
}

// Tool tips whose exact text users and the quick help see, odd spacing and punctuation included.
TEST_F(TargetConfigBaseMetaTest, ToolTipsKeepTheirStoredSpellings) {
    const ClassTypeInfo& info = GetClassTypeInfo(C::StaticType());
    const struct {
        const char* key;
        const char* fragment;
    } rows[] = {
        {"ForceResamplingRateApplicableConditions", "Waveform-Material  applying \"Force Resampling Rate\""},
        {"DownMixMode", "2ch 4ch,  6ch, 8ch"},
        {"ForceResamplingRate", "It does not affect the platform-specific codecs].\n"},
        {"ForeceResamplingRateTargetComfortableEnableFlag", "(e.g. 32000->32767).\n"},
        {"EncodeType", "Encoding format for in-memory sounds. \nZqv offers"},
        {"EncodeTypeStm", "Encoding format for streams. \nZqv offers"},
        {"TargetUniqueEncodeType8", "platform-specific codec or when specifying different settings"},
        {"TargetUniqueEncodeQuality3", "Only for Klq,Klq-MX,ATRAC9 codecs. \nThere is a balance"},
    };
    for (const auto& row : rows) {
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            info.GetField(row.key).GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr) << row.key;
        EXPECT_NE(display->GetToolTip().toStdString().find(row.fragment), std::string::npos)
            << row.key << ": " << display->GetToolTip().toStdString();
    }
    const auto* last = static_cast<const TwFieldDisplayAttribute*>(
        info.GetField("ForeceResamplingRateTargetComfortableEnableFlag")
            .GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
    EXPECT_TRUE(last->GetToolTip().endsWith("\n"));
}

// The enumeration fields edited as a plain choice: category (where present), display, own editor of
// kind 7 that is not read-only, then the filter that withholds "Default" and the slot members.
TEST_F(TargetConfigBaseMetaTest, EnumerationFieldsCarryTheirOwnChoiceEditorAndFilterInOrder) {
    const ClassTypeInfo& info = GetClassTypeInfo(C::StaticType());
    const std::vector<int32_t> codecs = {0, 28, 29, 30, 31, 32, 33, 34, 35};
    const std::vector<int32_t> qualities = {0, 6, 7, 8, 9, 10, 11, 12, 13};
    struct Row {
        std::string key;
        bool hasCategory;
        std::vector<int32_t> hidden;
    };
    std::vector<Row> rows = {{"StreamType", true, {0}},
                             {"EncodeType", true, codecs},
                             {"EncodeTypeStm", true, codecs},
                             {"KlqQuality", false, qualities}};
    for (int i = 1; i <= 8; ++i) {
        rows.push_back({"TargetUniqueEncodeType" + std::to_string(i), true, codecs});
        rows.push_back({"TargetUniqueEncodeQuality" + std::to_string(i), true, qualities});
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const std::vector<Attribute*>& attributes = info.GetOwn().FindOwnField(row.key)->GetAttributes();
        std::vector<TypeKey> kinds;
        if (row.hasCategory) {
            kinds.push_back(TwCategoryDisplayAttribute::StaticTypeKey());
        }
        kinds.insert(kinds.end(),
                     {TwFieldDisplayAttribute::StaticTypeKey(), TwFieldEditorAttribute::StaticTypeKey(),
                      TwEnumDisplayAttribute::StaticTypeKey()});
        ASSERT_EQ(attributes.size(), kinds.size());
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            EXPECT_EQ(attributes[i]->GetTypeKey(), kinds[i]) << i;
        }
        const auto* editor = static_cast<const TwFieldEditorAttribute*>(attributes[kinds.size() - 2]);
        EXPECT_EQ(editor->GetEditType(), TwFieldEditorAttribute::EditType::Enumeration);
        EXPECT_FALSE(editor->IsReadOnly());
        const auto* filter = static_cast<const TwEnumDisplayAttribute*>(attributes.back());
        EXPECT_EQ(filter->GetMode(), 0);
        EXPECT_EQ(filter->GetValues(), row.hidden);
    }
    for (const char* plain :
         {"KlqQualityLimit", "ForceResamplingRateApplicableConditions", "EncryptionKeyType", "DownMixMode"}) {
        EXPECT_EQ(info.GetField(plain).GetAttribute(TwFieldEditorAttribute::StaticTypeKey()), nullptr)
            << plain;
        EXPECT_EQ(info.GetField(plain).GetAttribute(TwEnumDisplayAttribute::StaticTypeKey()), nullptr)
            << plain;
    }
}

TEST_F(TargetConfigBaseMetaTest, OwnEnumerationsHaveTheirKeysAndTexts) {
    const ExpectedEnumMember members[] = {
        {TypeKeyOf<C::DspSettingTypes>(), 0, "Oskel", nullptr},
        {TypeKeyOf<C::KlqQualityLimitType>(), 0, "On", "Limit (avoid very low bps))"},
        {TypeKeyOf<C::KlqQualityLimitType>(), 1, "Off", "No Limit (allow very low bps)"},
        {TypeKeyOf<C::ForceResamplingRateApplicableConditionsType>(), 0, "All", "All materials"},
        {TypeKeyOf<C::ForceResamplingRateApplicableConditionsType>(), 1, "HigherThanForceResamplingRate",
         "Higher than Forced Resampling Rate"},
    };
    ExpectEnumMembers(members);
    EXPECT_EQ(EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<C::DspSettingTypes>()).GetValues(),
              std::vector<int32_t>{0});
}

TEST_F(TargetConfigBaseMetaTest, ClassAttributesNameTheReferrersAndThePreviewRebuild) {
    const ClassTypeInfo& info = GetClassTypeInfo(C::StaticType());
    const std::vector<Attribute*>& attributes = info.GetOwn().GetAttributes();
    ASSERT_EQ(attributes.size(), 9u);
    const auto* display = static_cast<const TwAttributes::TwObjectDisplayAttribute*>(attributes[0]);
    EXPECT_EQ(display->GetOrder(), 9);
    EXPECT_EQ(display->GetSecondValue(), 100);
    EXPECT_EQ(display->GetDisplayName().toStdString(), "TargetConfigBase");

    using TwAttributes::TwLinkedFieldAttribute;
    const std::vector<Attribute*> links =
        info.GetClassAttributes(TwLinkedFieldAttribute::StaticTypeKey(), false);
    ASSERT_EQ(links.size(), 2u);
    const auto* settings = static_cast<const TwLinkedFieldAttribute*>(links[0]);
    EXPECT_EQ(settings->GetReferrerClass(), TwEmUserSettings::StaticType());
    EXPECT_EQ(settings->GetReferrerFields(),
              (std::vector<std::string>{"CurrentTargetConfig", "CurrentPreviewTargetConfig"}));
    EXPECT_EQ(settings->GetLinkKind(), 4);
    EXPECT_EQ(settings->GetMode(), 4);
    const auto* maps = static_cast<const TwLinkedFieldAttribute*>(links[1]);
    EXPECT_EQ(maps->GetReferrerClass(), TwEmTargetPreviewSettingMap::StaticType());
    EXPECT_EQ(maps->GetReferrerFields(), std::vector<std::string>{"TargetConfig"});
    EXPECT_EQ(maps->GetMode(), 2);

    std::vector<int32_t> categories;
    for (Attribute* attribute : info.GetClassAttributes(TwCategoryDisplayAttribute::StaticTypeKey(), false)) {
        categories.push_back(static_cast<TwCategoryDisplayAttribute*>(attribute)->GetCategory());
    }
    EXPECT_EQ(categories, (std::vector<int32_t>{19, 48, 49}));
    using namespace TwAttributes;
    for (const TypeKey& kind : {TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey(),
                                TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey(),
                                TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey()}) {
        const auto* preview =
            static_cast<const TwPreviewUpdateAttribute*>(info.GetClassAttribute(kind, false));
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->GetMode(), 9);
    }
    EXPECT_EQ(
        info.GetClassAttribute(TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey(), false),
        nullptr);
}

TEST_F(TargetConfigBaseMetaTest, ReadOnlyFieldsAreNeitherWrittenNorTakenFromAFile) {
    auto object = CreateByName(C::StaticTypeName());
    auto* config = static_cast<C*>(object.get());
    config->SetCanDisplay(false);  // differs from the default
    config->SetMaximumCpuUsageTarget(55);
    const std::string xml = WriteXml(object.get());
    EXPECT_FALSE(WritesKey(xml, "CanDisplay")) << xml;
    EXPECT_FALSE(WritesKey(xml, "DspSettingType")) << xml;
    EXPECT_TRUE(WritesKey(xml, "MaximumCpuUsageTarget")) << xml;

    // A file that names them (an edited one) changes nothing.
    std::string edited = xml;
    edited.insert(edited.find(" MaximumCpuUsageTarget="), " CanDisplay=\"False\"");
    const ReadBack read(edited);
    ASSERT_NE(read.Object(), nullptr) << edited;
    EXPECT_TRUE(static_cast<C*>(read.Object())->GetCanDisplay());
    EXPECT_EQ(static_cast<C*>(read.Object())->GetMaximumCpuUsageTarget(), 55u);
}

TEST_F(TargetConfigBaseMetaTest, CodecAndQualityListsWithholdDefaultAndTheSlotMembers) {
    const ClassTypeInfo& info = GetClassTypeInfo(C::StaticType());
    const struct {
        const char* key;
        int32_t value;
        bool offered;
    } rows[] = {
        {"StreamType", 0, false},
        {"StreamType", 1, true},
        {"StreamType", 3, true},
        {"EncodeType", 0, false},
        {"EncodeType", 1, true},
        {"EncodeType", 2, true},
        {"EncodeType", 28, false},
        {"EncodeType", 35, false},
        {"EncodeTypeStm", 31, false},
        {"TargetUniqueEncodeType4", 0, false},
        {"TargetUniqueEncodeType4", 6, true},
        {"KlqQuality", 0, false},
        {"KlqQuality", 3, true},
        {"KlqQuality", 13, false},
        {"TargetUniqueEncodeQuality8", 6, false},
        {"TargetUniqueEncodeQuality8", 5, true},
    };
    for (const auto& row : rows) {
        const std::vector<int32_t> offered = OfferedValues(info, row.key);
        const bool found = std::find(offered.begin(), offered.end(), row.value) != offered.end();
        EXPECT_EQ(found, row.offered) << row.key << " " << row.value;
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
