#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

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

class FreshObjectDefaultsTest : public FullMetaFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(FreshObjectDefaultsTest, IsCreatedByItsStoredTypeNameAndEqualsTheDefaultValueObject) {
    ModelChecks::ExpectFreshObjectEqualsDefaultValueObject(TypeNameOf(GetParam()));
}

TEST_P(FreshObjectDefaultsTest, WritesOnlyItsAlwaysStoredFields) {
    ModelChecks::ExpectFreshObjectWritesOnlyAlwaysStoredFields(TypeNameOf(GetParam()));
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
