#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/registration/ObjectMetaOrder.h"
#include "object_model/registration/RegistrationCensus.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// A list of named doubles has no text form: it is written as the empty text whatever it holds, so a
// changed value cannot come back from a file; these checks leave only it aside.
bool IsKnownUnconvertibleField(const std::string& text) {
    return text.find("TreeScale") != std::string::npos;
}

struct DescribedClass {
    const char* typeName;
    // Stored fields the round trip must reach with non-default values ("Comment" and the class's own;
    // the object name is compared apart).
    int minimumFieldsChecked;
};

const DescribedClass kDescribedClasses[] = {
    {"Vyrco.VyrTonweave.TwCore.TwEmBase", 1},
    {"Vyrco.VyrTonweave.TwCore.TwEmBaseFolder", 1},
    {"Vyrco.VyrTonweave.TwCore.TwEmBasePresetFolder", 1},
    {"Vyrco.VyrTonweave.TwCore.TwEmTnwvUserFile", 2},
    {"Vyrco.VyrTonweave.TwCore.TwEmTnwvUserPelago", 9},
    {"Vyrco.VyrTonweave.TwCore.TwEmTnwvUserPelagoGroup", 1},
    {"Vyrco.VyrTonweave.TwCore.TwEmTonweaveV2Root", 1},
    {"Vyrco.VyrTonweave.TwCore.TwEmBusMap", 9},
    {"Vyrco.VyrTonweave.TwCore.TwEmBusMapFolder", 1},
    {"Vyrco.VyrTonweave.TwCore.TwEmTriskControl", 2},
    {"Vyrco.VyrTonweave.TwCore.TwEmTriskControlFolder", 1},
    {"Vyrco.VyrTonweave.TwCore.TwEmTriskGraph", 2},
    {"Vyrco.VyrTonweave.TwCore.TwEmTrisk", 11},
    {"Vyrco.VyrTonweave.TwCore.TwEmTriskLink", 1},
    {"Vyrco.VyrTonweave.TwCore.TwEmTriskPoint", 5},
    {"Vyrco.VyrTonweave.TwCore.TwEmBlockDestFolder", 2},
    {"Vyrco.VyrTonweave.TwCore.TwEmBasePreset", 2},
    {"Vyrco.VyrTonweave.TwCore.TwEmBeatSyncTrack", 1},
    {"Vyrco.VyrTonweave.TwCore.TwEmBeatSyncParam", 9},
    {"Vyrco.VyrTonweave.TwCore.TwEmSyncParam", 1},
    {"Vyrco.VyrTonweave.TwCore.TwEmBlock", 9},
    {"Vyrco.VyrTonweave.TwCore.TwEmBlockDest", 2},
    {"Vyrco.VyrTonweave.TwCore.TwEmBookMark", 1},
    {"Vyrco.VyrTonweave.TwCore.TwEmBookMarkFolder", 4},
    {"Vyrco.VyrTonweave.TwCore.TwEmBuildCueInfo", 2},
    {"Vyrco.VyrTonweave.TwCore.TwEmBusMapTriskGraph", 9},
    {"Vyrco.VyrTonweave.TwCore.TwEmBusMapCustom", 9},
};

class DescribedClassTest : public FieldMetaFixture, public ::testing::WithParamInterface<DescribedClass> {};

TEST_P(DescribedClassTest, SurvivesTheXmlRoundTripWithEveryStoredFieldChanged) {
    const TypeKey& key = FindTypeKeyByName(GetParam().typeName);
    ASSERT_TRUE(IsClassRegistered(key)) << GetParam().typeName;
    const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
    for (const std::string& failure : report.failures) {
        EXPECT_TRUE(IsKnownUnconvertibleField(failure)) << failure;
    }
    EXPECT_GE(report.fieldsChecked, GetParam().minimumFieldsChecked);
}

TEST_P(DescribedClassTest, FreshObjectWritesNoFieldThatIsOmittedAtDefault) {
    auto object = CreateByName(GetParam().typeName);
    ASSERT_NE(object, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    const std::string xml = WriteXml(object.get());
    for (const std::string& name : info.GetFieldNames(true)) {
        const Reflection::Field& field = info.GetField(name);
        if ((field.IsOmitIfDefault() || !field.IsPersistent() || !field.HasSetter()) &&
            !IsKnownUnconvertibleField(name)) {
            EXPECT_FALSE(WritesKey(xml, name)) << GetParam().typeName << " writes " << name << "\n" << xml;
        }
    }
}

TEST_P(DescribedClassTest, FreshObjectEqualsTheDefaultValueObjectInEveryStoredField) {
    auto object = CreateByName(GetParam().typeName);
    ASSERT_NE(object, nullptr);
    const Pelago2Object* defaults = FindDefaultValueObject(object->GetTypeKey());
    ASSERT_NE(defaults, nullptr);
    ASSERT_NE(defaults, object.get());
    // Both written alone: equal texts mean equal stored values (the unique id is not stored).
    EXPECT_EQ(WriteXml(object.get()), WriteXml(const_cast<Pelago2Object*>(defaults)));
}

INSTANTIATE_TEST_SUITE_P(Fields, DescribedClassTest, ::testing::ValuesIn(kDescribedClasses),
                         [](const ::testing::TestParamInfo<DescribedClass>& info) {
                             std::string name = info.param.typeName;
                             return name.substr(name.rfind('.') + 1);
                         });

TEST_F(FieldMetaFixture, DescribedClassesAndInterfacesAreRegisteredUnderTheirStoredNamesOfTheStartUpOrder) {
    const std::vector<std::string> missing = FindUnregisteredObjectMetas();
    const std::set<std::string> unregistered(missing.begin(), missing.end());
    std::vector<std::string> described = {"ITwEmColor",    "ITwEmBusMapReferenceObject",
                                          "ITwEmFileInfo", "ITwEmOwnerBlock",
                                          "TwEmBeatSync",  "TwEmSyncParam"};
    for (const DescribedClass& entry : kDescribedClasses) {
        const std::string name = entry.typeName;
        described.push_back(name.substr(name.rfind('.') + 1));
    }
    for (const std::string& className : described) {
        if (className == "TwEmBeatSyncTrack") {
            continue;  // the stored name of TwEmBeatSync, listed above by its class name
        }
        EXPECT_EQ(unregistered.count(className), 0u) << className;
    }
    EXPECT_TRUE(FindUnregisteredBases().empty());
    EXPECT_TRUE(GetRegistrationCensus().droppedFields.empty());
    EXPECT_TRUE(GetRegistrationCensus().droppedClasses.empty());
}

TEST_F(FieldMetaFixture, EveryDescribedClassResolvesItsBases) {
    for (const DescribedClass& entry : kDescribedClasses) {
        const TypeKey& key = FindTypeKeyByName(entry.typeName);
        EXPECT_NO_THROW(GetClassTypeInfo(key)) << entry.typeName;
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
