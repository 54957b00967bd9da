#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/fields/cues/tests/CueSynthKindTestSupport.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

struct DescribedKind {
    const char* typeName;
    // Stored fields the round trip must reach with non-default values ("Comment" and the class's own).
    int minimumFieldsChecked;
};

const DescribedKind kKinds[] = {
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthLinkBase", 2},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthLink", 3},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthExternalSynthLink", 5},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthSubSynth", 11},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthSoundGenerator", 18},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthInstrumentPluginTrack", 17},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthQuarnActionTrack", 2},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthPlayerActionTrack", 2},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthSelectorActionTrack", 3},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthMixerActionTrack", 3},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthWaveformParameterBase", 2},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthWaveformFade", 8},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthWaveformTrimmer", 5},
};

class CueSynthKindDefaultsTest : public CueSynthKindMetaTest,
                                 public ::testing::WithParamInterface<DescribedKind> {};

TEST_P(CueSynthKindDefaultsTest, SurvivesTheXmlRoundTripWithEveryStoredFieldChanged) {
    const TypeKey& key = FindTypeKeyByName(GetParam().typeName);
    ASSERT_TRUE(IsClassRegistered(key)) << GetParam().typeName;
    const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    EXPECT_GE(report.fieldsChecked, GetParam().minimumFieldsChecked);
}

TEST_P(CueSynthKindDefaultsTest, FreshObjectWritesNoFieldThatIsOmittedAtDefaultOrUnsaved) {
    auto object = CreateByName(GetParam().typeName);
    ASSERT_NE(object, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    const std::string xml = WriteXml(object.get());
    for (const std::string& name : info.GetFieldNames(true)) {
        const Reflection::Field& field = info.GetField(name);
        if (field.IsOmitIfDefault() || !field.IsPersistent() || !field.HasSetter()) {
            EXPECT_FALSE(WritesKey(xml, name)) << GetParam().typeName << " writes " << name << "\n" << xml;
        }
    }
}

TEST_P(CueSynthKindDefaultsTest, FreshObjectEqualsTheDefaultValueObjectInEveryStoredField) {
    auto object = CreateByName(GetParam().typeName);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeName(), std::string(GetParam().typeName));
    const Pelago2Object* defaults = FindDefaultValueObject(object->GetTypeKey());
    ASSERT_NE(defaults, nullptr);
    ASSERT_NE(defaults, object.get());
    EXPECT_EQ(defaults->GetTypeKey(), object->GetTypeKey());
    // Both written alone: equal texts mean equal stored values (the unique id is not stored).
    EXPECT_EQ(WriteXml(object.get()), WriteXml(const_cast<Pelago2Object*>(defaults)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CueSynthKindDefaultsTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<DescribedKind>& info) {
                             std::string name = info.param.typeName;
                             return name.substr(name.rfind('.') + 1);
                         });

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
