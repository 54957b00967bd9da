#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

struct CueClass {
    const char* typeName;
    // Stored fields the round trip must reach with non-default values ("Comment" and those of the
    // class and its described bases; the object name is compared apart).
    int minimumFieldsChecked;
};

const CueClass kCueClasses[] = {
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynth", 18},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueFolder", 4},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueFolderPrivate", 4},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSynthActionTrack", 26},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSheet", 20},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSheetFolder", 4},
    {"Vyrco.VyrTonweave.TwCore.TwEmCueSheetSubFolder", 4},
};

// The text with the value of every " EmUniqId" attribute blanked: a cue sheet writes its id, which
// differs from object to object by design.
std::string WithoutIds(std::string xml) {
    const std::string key = " EmUniqId=\"";
    for (std::size_t at = xml.find(key); at != std::string::npos; at = xml.find(key, at + 1)) {
        const std::size_t end = xml.find('"', at + key.size());
        xml.erase(at + key.size(), end - at - key.size());
    }
    return xml;
}

class CueClassTest : public CueFieldMetaFixture, public ::testing::WithParamInterface<CueClass> {};

TEST_P(CueClassTest, SurvivesTheXmlRoundTripWithEveryStoredFieldChanged) {
    const TypeKey& key = FindTypeKeyByName(GetParam().typeName);
    ASSERT_TRUE(IsClassRegistered(key)) << GetParam().typeName;
    const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    EXPECT_GE(report.fieldsChecked, GetParam().minimumFieldsChecked);
}

TEST_P(CueClassTest, FreshObjectWritesNoFieldThatIsOmittedAtDefaultOrNotStored) {
    auto object = CreateByName(GetParam().typeName);
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->GetTypeName(), std::string(GetParam().typeName));
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    const std::string xml = WriteXml(object.get());
    for (const std::string& name : info.GetFieldNames(true)) {
        const Reflection::Field& field = info.GetField(name);
        if (field.IsOmitIfDefault() || !field.IsPersistent() || !field.HasSetter()) {
            EXPECT_FALSE(WritesKey(xml, name)) << GetParam().typeName << " writes " << name << "\n" << xml;
        } else if (!field.GetType().IsPointer()) {  // an empty reference writes nothing
            EXPECT_TRUE(WritesKey(xml, name)) << GetParam().typeName << " drops " << name << "\n" << xml;
        }
    }
}

TEST_P(CueClassTest, FreshObjectEqualsTheDefaultValueObjectInEveryStoredField) {
    auto object = CreateByName(GetParam().typeName);
    ASSERT_NE(object, nullptr);
    const Pelago2Object* defaults = FindDefaultValueObject(object->GetTypeKey());
    ASSERT_NE(defaults, nullptr);
    ASSERT_NE(defaults, object.get());
    EXPECT_EQ(defaults->GetTypeKey(), object->GetTypeKey());
    EXPECT_EQ(WithoutIds(WriteXml(object.get())), WithoutIds(WriteXml(const_cast<Pelago2Object*>(defaults))));
}

INSTANTIATE_TEST_SUITE_P(Fields, CueClassTest, ::testing::ValuesIn(kCueClasses),
                         [](const ::testing::TestParamInfo<CueClass>& info) {
                             std::string name = info.param.typeName;
                             return name.substr(name.rfind('.') + 1);
                         });

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
