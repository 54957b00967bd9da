#include <gtest/gtest.h>

#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;
using SpeakerSettingMetasTest = FullMetaFixture;

TEST_F(SpeakerSettingMetasTest, OwnFieldsAreUnshownAndOnlyTheAngleListIsNotStored) {
    const ExpectedField rows[] = {
        {"SpeakerMapping", true, true, true},
        {"SpeakerAngles", false, true, true},
        {"SpeakerAnglesStr", true, true, true},
        {"OutputChannels", true, true, true},
        {"IncludeCenterInSurroundPan", true, true, true},
        {"HeadphoneMode", true, true, true},
        {"EnableBinauralizer", true, true, true},
        {"EnableSpatialAudio", true, true, true},
        {"SpatializerType", true, true, true},
    };
    ExpectOwnFields(TwEmSpeakerSetting::StaticType(), rows);
    for (const ExpectedField& row : rows) {
        EXPECT_TRUE(OwnField(TwEmSpeakerSetting::StaticType(), row.key)->GetAttributes().empty()) << row.key;
    }
    EXPECT_EQ(OwnField(TwEmSpeakerSetting::StaticType(), "SpeakerAngles")->GetType(), TypeKey::FloatList());
}

// The text form is what files hold; setting it through the registry replaces the list, and reading it
// formats the list anew.
TEST_F(SpeakerSettingMetasTest, AngleTextIsParsedIntoTheListAndFormattedBack) {
    struct Case {
        const char* text;
        std::vector<float> angles;
        const char* readBack;
    };
    const Case cases[] = {
        {"30 ,-30,110,-110,", {30.0f, -30.0f, 110.0f, -110.0f}, "30,-30,110,-110"},
        {"22.5,,-22.5", {22.5f, -22.5f}, "22.5,-22.5"},
        {" 45", {45.0f}, "45"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto setting = Make<TwEmSpeakerSetting>();
        ASSERT_NE(setting, nullptr);
        ASSERT_TRUE(SetByText(setting.get(), "SpeakerAnglesStr", c.text));
        EXPECT_EQ(setting->GetSpeakerAngles(), c.angles);
        EXPECT_EQ(TextOf(setting.get(), "SpeakerAnglesStr"), c.readBack);
    }
}

// A text with an entry that is no float leaves the list as it was rather than a share of the new one, so
// a damaged file or a mistyped edit cannot shorten the layout silently.
TEST_F(SpeakerSettingMetasTest, UnreadableAngleTextKeepsThePreviousList) {
    for (const char* text : {"10,abc,20", "1e50,30", "x"}) {
        SCOPED_TRACE(text);
        auto setting = Make<TwEmSpeakerSetting>();
        ASSERT_NE(setting, nullptr);
        SetByText(setting.get(), "SpeakerAnglesStr", text);
        EXPECT_EQ(setting->GetSpeakerAngles(), (std::vector<float>{-30.0f, 30.0f, -120.0f, 120.0f}));
        EXPECT_EQ(TextOf(setting.get(), "SpeakerAnglesStr"), "-30,30,-120,120");
    }
}

TEST_F(SpeakerSettingMetasTest, FreshSettingWritesNoneOfItsFieldsAndReadsTheDefaultAngles) {
    auto setting = Make<TwEmSpeakerSetting>();
    ASSERT_NE(setting, nullptr);
    std::string xml = Xml(setting.get());
    for (const std::string& key :
         GetClassTypeInfo(TwEmSpeakerSetting::StaticType()).GetOwn().GetFieldNames()) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    EXPECT_EQ(TextOf(setting.get(), "SpeakerAnglesStr"), "-30,30,-120,120");
    EXPECT_EQ(TextOf(FindDefaultValueObject(TwEmSpeakerSetting::StaticType()), "SpeakerAnglesStr"),
              "-30,30,-120,120");
    // The list set directly is what the stored text follows.
    setting->SetSpeakerAngles({-45.0f, 45.0f});
    xml = Xml(setting.get());
    EXPECT_NE(xml.find(" SpeakerAnglesStr=\"-45,45\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "SpeakerAngles"));
    ASSERT_TRUE(SetByText(setting.get(), "EnableSpatialAudio", "False"));
    EXPECT_TRUE(WritesKey(Xml(setting.get()), "EnableSpatialAudio"));
}

TEST_F(SpeakerSettingMetasTest, TargetConfigurationsReferToTheSetting) {
    using TwAttributes::TwLinkedFieldAttribute;
    const auto links = OwnClassAttributes<TwLinkedFieldAttribute>(TwEmSpeakerSetting::StaticType());
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->GetReferrerClass(), TwEmTargetConfigBase::StaticType());
    EXPECT_EQ(links[0]->GetReferrerFields(), std::vector<std::string>{"SpeakerSetting"});
    EXPECT_EQ(links[0]->GetLinkKind(), 1);
    EXPECT_TRUE(links[0]->GetFlag());
    EXPECT_EQ(links[0]->GetMode(), 0);
    EXPECT_EQ(links[0]->GetSecondFlag(), 1);
    const Reflection::Field* mapping = OwnField(TwEmSpeakerSetting::StaticType(), "SpeakerMapping");
    EXPECT_EQ(OfferedValues(*mapping), (std::vector<int32_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
