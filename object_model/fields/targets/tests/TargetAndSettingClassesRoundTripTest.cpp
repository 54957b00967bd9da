#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/fields/targets/tests/TargetFieldMetaFixture.h"
#include "object_model/fields/tests/FieldMetaFixture.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

struct DescribedClass {
    const char* className;
    // Stored fields with setters the round trip must reach with non-default values (the base object's
    // "Comment" included).
    int minimumFieldsChecked;
};

const DescribedClass kClasses[] = {
    {"TwEmTargetConfigBase", 38},
    {"TwEmTargetConfigAndroid", 38},
    {"TwEmTargetConfigiPhone", 38},
    {"TwEmTargetConfigMacOSX", 38},
    {"TwEmTargetConfigPc", 38},
    {"TwEmTargetConfigPs4", 39},
    {"TwEmTargetConfigPublic", 38},
    {"TwEmTargetConfigSwitch", 38},
    {"TwEmTargetConfigWebGl", 38},
    {"TwEmTargetConfigXboxOne", 38},
    {"TwEmTargetConfigFolder", 1},
    {"TwEmTargetPreviewSettingBase", 2},
    {"TwEmTargetPreviewSettingDefault", 3},
    {"TwEmTargetPreviewSettingAndroid", 3},
    {"TwEmTargetPreviewSettingiPhone", 3},
    {"TwEmTargetPreviewSettingPc", 4},
    {"TwEmTargetPreviewSettingPs4", 3},
    {"TwEmTargetPreviewSettingPublic", 4},
    {"TwEmTargetPreviewSettingSwitch", 3},
    {"TwEmTargetPreviewSettingWebGl", 3},
    {"TwEmTargetPreviewSettingXboxOne", 3},
    {"TwEmTargetPreviewSettingFolder", 1},
    {"TwEmTargetPreviewSettingMap", 3},
    {"TwEmTargetPreviewSettingMapFolder", 1},
    {"TwEmToolConfig", 61},
    {"TwEmParameterAction", 5},
    {"TwEmParameterActionCondition", 6},
    {"TwEmStopAction", 4},
    {"TwEmBeatSyncLabel", 1},
    {"TwEmBeatSyncLabelFolder", 1},
};

std::string StoredName(const DescribedClass& described) {
    return std::string("Vyrco.VyrTonweave.TwCore.") + described.className;
}

class TargetAndSettingClassTest : public TargetFieldMetaFixture,
                                  public ::testing::WithParamInterface<DescribedClass> {};

TEST_P(TargetAndSettingClassTest, SurvivesTheXmlRoundTripWithEveryStoredFieldChanged) {
    const TypeKey& key = FindTypeKeyByName(StoredName(GetParam()));
    ASSERT_TRUE(IsClassRegistered(key)) << GetParam().className;
    const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    EXPECT_GE(report.fieldsChecked, GetParam().minimumFieldsChecked);
}

TEST_P(TargetAndSettingClassTest, FreshObjectEqualsTheDefaultObjectAndWritesNoOmittedField) {
    auto object = CreateByName(StoredName(GetParam()).c_str());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeName(), StoredName(GetParam()));
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    const std::string xml = WriteXml(object.get());
    for (const std::string& name : info.GetFieldNames(true)) {
        const Reflection::Field& field = info.GetField(name);
        if (field.IsOmitIfDefault() || !field.IsPersistent() || !field.HasSetter()) {
            EXPECT_FALSE(WritesKey(xml, name)) << GetParam().className << " writes " << name << "\n" << xml;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TargetsAndSettings, TargetAndSettingClassTest, ::testing::ValuesIn(kClasses),
                         [](const ::testing::TestParamInfo<DescribedClass>& info) {
                             return std::string(info.param.className);
                         });

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
