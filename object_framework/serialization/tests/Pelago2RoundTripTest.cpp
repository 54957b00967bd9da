#include "object_framework/testing/Pelago2RoundTrip.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/serialization/tests/SerializationTestClasses.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

TEST(Pelago2RoundTripTest, EveryRegisteredTestClassSurvivesTheXmlFormat) {
    EnsureSerializationTestClasses();
    Pelago2RoundTripReport report = Pelago2RoundTripAllClasses();
    EXPECT_TRUE(report.Ok()) << report.ToString();
    EXPECT_GE(report.classesChecked, 3);  // Pelago2Object, SampleObject, OtherObject
    EXPECT_NE(std::find(report.notCreatable.begin(), report.notCreatable.end(),
                        "Vyrco.Test.Serialization.AbstractSample"),
              report.notCreatable.end());
    Pelago2RoundTripReport sample = Pelago2RoundTripClass(TypeKeyOf<SampleObject>());
    EXPECT_TRUE(sample.Ok()) << sample.ToString();
    // Every persistent field with a setter except the name.
    EXPECT_EQ(sample.fieldsChecked, 25);
}

TEST(Pelago2RoundTripTest, ReportsAFieldThatDoesNotSurvive) {
    EnsureSerializationTestClasses();
    Pelago2RoundTripOptions options;
    // A text that the converter rejects is reported as not settable.
    options.fieldTexts["Vyrco.Test.Serialization.SampleObject.Mode"] = "NoSuchMember";
    // A double given with more digits than its text form keeps still
    // survives: the comparison is by text.
    options.fieldTexts["Precise"] = "0.1000000000000000055511151231257827";
    Pelago2RoundTripReport report = Pelago2RoundTripClass(TypeKeyOf<SampleObject>(), options);
    const std::string text = report.ToString();
    EXPECT_NE(text.find("field Mode cannot be set"), std::string::npos) << text;
    EXPECT_EQ(text.find("field Precise"), std::string::npos) << text;
    EXPECT_FALSE(report.Ok());
    Pelago2RoundTripReport none = Pelago2RoundTripClass(TypeKeyOf<int>());
    ASSERT_EQ(none.failures.size(), 1u);
    EXPECT_NE(none.failures[0].find("cannot create"), std::string::npos);
}

}  // namespace
