#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

const char* const kClasses[] = {
    "TwEmEncodeJob",
    "TwEmEncodeJobParamBase",
    "TwEmEncodeJobParamInsertSilenceIntro",
    "TwEmEncodeJobParamInsertSilenceOutro",
    "TwEmEncodeJobParamTrim",
    "TwEmEventBase",
    "TwEmEventCallback",
    "TwEmEventLoop",
    "TwEmEventOff",
    "TwEmEventOn",
    "TwEmEventSequenceEndForDucko",
    "TwEmGameVariable",
    "TwEmGameVariableFolder",
    "TwEmGlobalTriskFolder",
    "TwEmGlobalFolder",
    "TwEmInstrumentNoteEvent",
    "TwEmLanguageSetting",
    "TwEmLanguageSettingFolder",
    "TwEmListPaneDisplayItemSettings",
    "TwEmListPaneDisplayItemSettingsFolder",
    "TwEmListPaneSettings",
    "TwEmMaterial",
    "TwEmMaterialInfoFile",
    "TwEmMaterialInfoFolder",
    "TwEmMaterialSoundGenerator",
    "TwEmMidiAssignSettings",
    "TwEmMidiObject",
    "TwEmMidiSettings",
    "TwEmMixerTrisk",
    "TwEmMixerTriskGraph",
};

std::string TypeNameOf(const char* className) {
    return std::string("Vyrco.VyrTonweave.TwCore.") + className;
}

// The text with the value of every " EmUniqId" attribute blanked: the global folder writes its id,
// which every object draws afresh.
std::string WithoutIds(std::string xml) {
    const std::string key = " EmUniqId=\"";
    for (std::size_t at = xml.find(key); at != std::string::npos; at = xml.find(key, at + 1)) {
        const std::size_t end = xml.find('"', at + key.size());
        xml.erase(at + key.size(), end - at - key.size());
    }
    return xml;
}

class FreshObjectDefaultsTest : public FullMetaFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(FreshObjectDefaultsTest, IsCreatedByItsStoredTypeNameAndEqualsTheDefaultValueObject) {
    const std::string typeName = TypeNameOf(GetParam());
    auto object = CreateByName(typeName.c_str());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeName(), typeName);
    const Pelago2Object* defaults = FindDefaultValueObject(object->GetTypeKey());
    ASSERT_NE(defaults, nullptr);
    ASSERT_NE(defaults, object.get());
    EXPECT_EQ(WithoutIds(WriteXml(object.get())), WithoutIds(WriteXml(const_cast<Pelago2Object*>(defaults))));
}

TEST_P(FreshObjectDefaultsTest, WritesNoOwnFieldThatIsOmittedAtDefaultOrNotStored) {
    const std::string typeName = TypeNameOf(GetParam());
    auto object = CreateByName(typeName.c_str());
    ASSERT_NE(object, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    const std::string xml = WriteXml(object.get());
    for (const std::string& name : info.GetFieldNames(false)) {
        const Field& field = info.GetField(name);
        if (field.IsOmitIfDefault() || !field.IsPersistent() || !field.HasSetter()) {
            EXPECT_FALSE(WritesKey(xml, name)) << name << "\n" << xml;
        }
    }
}

TEST_P(FreshObjectDefaultsTest, SurvivesTheXmlRoundTripWithEveryStoredFieldChanged) {
    const TypeKey& key = FindTypeKeyByName(TypeNameOf(GetParam()));
    ASSERT_TRUE(IsClassRegistered(key));
    const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
    EXPECT_TRUE(report.Ok()) << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Fields, FreshObjectDefaultsTest, ::testing::ValuesIn(kClasses),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
