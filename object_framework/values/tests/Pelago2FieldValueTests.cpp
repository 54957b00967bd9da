#include "object_framework/values/Pelago2FieldValue.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vyrco::Pelago;

namespace {

TEST(Pelago2FieldValue, ConstructorRemovesLeadingCommasOnly) {
    EXPECT_EQ(Pelago2FieldValue<bool>(",,Gain,x,", true).name, "Gain,x,");
    EXPECT_EQ(Pelago2FieldValue<bool>(",,,", true).name, "");
    EXPECT_EQ(Pelago2FieldValue<bool>(" ,A", true).name, " ,A");
    EXPECT_EQ(Pelago2FieldValue<unsigned short>("B", 7).value, 7);
}

TEST(Pelago2FieldValue, FloatValuesEqualWithinAnAbsoluteEpsilon) {
    using Entry = Pelago2FieldValue<float>;
    EXPECT_EQ(Entry("G", 1.0f), Entry("G", 1.0000001f));
    EXPECT_EQ(Entry("G", 1.0f), Entry("G", std::nextafter(1.0f, 2.0f)));
    EXPECT_FALSE(Entry("G", 1.0f) == Entry("G", 1.000001f));
    EXPECT_EQ(Entry("G", NAN), Entry("G", NAN));
    EXPECT_FALSE(Entry("G", NAN) == Entry("G", 0.0f));
    EXPECT_FALSE(Entry("G", 1.0f) == Entry("g", 1.0f));
    // Absolute, not relative: large values must match nearly exactly.
    EXPECT_FALSE(Entry("G", 1000.0f) == Entry("G", std::nextafter(1000.0f, 2000.0f)));
    EXPECT_EQ(Entry("G", 1e-9f), Entry("G", -1e-9f));
    EXPECT_FALSE(Pelago2FieldValue<unsigned short>("A", 1) == Pelago2FieldValue<unsigned short>("A", 2));
    EXPECT_EQ(Pelago2FieldValue<double>("D", 0.5), Pelago2FieldValue<double>("D", 0.5));
}

TEST(Pelago2FieldValue, TextOfEntriesAndLists) {
    EXPECT_EQ(Pelago2FieldValue<float>("Gain", 0.5f).ToString(), "\"Gain\"=0.5");
    EXPECT_EQ(Pelago2FieldValue<float>("F", 1e20f).ToString(), "\"F\"=1e+20");
    EXPECT_EQ(Pelago2FieldValue<float>("F", 0.1f).ToString(), "\"F\"=0.1");
    EXPECT_EQ(Pelago2FieldValue<bool>("On", true).ToString(), "\"On\"=True");
    EXPECT_EQ(Pelago2FieldValue<bool>("a\"b", false).ToString(), "\"a\"b\"=False");  // no escaping
    EXPECT_EQ(Pelago2FieldValue<unsigned short>("Band", 65535).ToString(), "\"Band\"=65535");
    EXPECT_EQ(Pelago2FieldValuesToString(std::vector<Pelago2FieldValue<bool>>{}), "");
    EXPECT_EQ(Pelago2FieldValuesToString(std::vector<Pelago2FieldValue<unsigned short>>{{"A", 1}, {"B", 2}}),
              "\"A\"=1,\"B\"=2");
    EXPECT_EQ(Pelago2FieldValuesToString(std::vector<Pelago2FieldValue<float>>{{"x", -0.25f}}),
              "\"x\"=-0.25");
}

}  // namespace
