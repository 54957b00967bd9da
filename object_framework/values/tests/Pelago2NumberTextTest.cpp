#include "object_framework/values/Pelago2NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using NT = Pelago2NumberText;

TEST(Pelago2NumberTextTest, IntegerReadingsFollowTheStandardFunctions) {
    struct Case {
        const char* text;
        int64_t value;
    };
    const Case cases[] = {{"12abc", 12},
                          {"  -42", -42},
                          {"+7", 7},
                          {"\t\n 0012", 12},
                          {"2147483647", INT32_MAX},
                          {"-2147483648", INT32_MIN},
                          {"-0", 0},
                          {"1.9", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(NT::ReadInt(c.text), c.value) << c.text;
        EXPECT_EQ(NT::ReadLong(c.text), c.value) << c.text;
        EXPECT_EQ(NT::ReadInt64(c.text), c.value) << c.text;
    }
}

TEST(Pelago2NumberTextTest, IntegerFailuresCarryTheStandardTexts) {
    struct Case {
        const char* text;
        bool range;
    };
    const Case cases[] = {{"", false},          {"abc", false},        {" +", false},        {"- 1", false},
                          {"2147483648", true}, {"-2147483649", true}, {"99999999999", true}};
    for (const Case& c : cases) {
        try {
            NT::ReadInt(c.text);
            ADD_FAILURE() << "no throw for " << c.text;
        } catch (const std::out_of_range& e) {
            EXPECT_TRUE(c.range) << c.text;
            EXPECT_STREQ(e.what(), "stoi argument out of range");
        } catch (const std::invalid_argument& e) {
            EXPECT_FALSE(c.range) << c.text;
            EXPECT_STREQ(e.what(), "invalid stoi argument");
        }
    }
    EXPECT_THROW(NT::ReadInt64("9223372036854775808"), std::out_of_range);
    EXPECT_EQ(NT::ReadInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_THROW(NT::ReadInt64("-9223372036854775809"), std::out_of_range);
    EXPECT_THROW(NT::ReadInt64("99999999999999999999999"), std::out_of_range);
}

TEST(Pelago2NumberTextTest, UnsignedReadingsWrapANegativeSign) {
    EXPECT_EQ(NT::ReadULong("-1"), 4294967295u);
    EXPECT_EQ(NT::ReadULong("4294967295"), 4294967295u);
    EXPECT_EQ(NT::ReadULong("-4294967295"), 1u);
    EXPECT_EQ(NT::ReadUInt64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(NT::ReadUInt64("-1"), UINT64_MAX);
    try {
        NT::ReadULong("4294967296");
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "stoul argument out of range");
    }
    try {
        NT::ReadULong("x");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid stoul argument");
    }
    EXPECT_THROW(NT::ReadUInt64("18446744073709551616"), std::out_of_range);
}

TEST(Pelago2NumberTextTest, FloatingReadings) {
    EXPECT_FLOAT_EQ(NT::ReadFloat("0.5xyz"), 0.5f);
    EXPECT_FLOAT_EQ(NT::ReadFloat("  -1.5e3"), -1500.0f);
    EXPECT_FLOAT_EQ(NT::ReadFloat("+2"), 2.0f);
    EXPECT_FLOAT_EQ(NT::ReadFloat("1e"), 1.0f);
    EXPECT_FLOAT_EQ(NT::ReadFloat("0x1.8p1"), 3.0f);
    EXPECT_FLOAT_EQ(NT::ReadFloat("0x"), 0.0f);
    EXPECT_TRUE(std::isinf(NT::ReadFloat("-inf")));
    EXPECT_TRUE(std::isinf(NT::ReadFloat("Infinity")));
    EXPECT_TRUE(std::isnan(NT::ReadFloat("nan")));
    EXPECT_DOUBLE_EQ(NT::ReadDouble("0.333333333333333"), 0.333333333333333);
    try {
        NT::ReadFloat("1e50");
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "stof argument out of range");
    }
    try {
        NT::ReadFloat(".");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid stof argument");
    }
    EXPECT_THROW(NT::ReadDouble("1e999"), std::out_of_range);
    EXPECT_THROW(NT::ReadDouble("--1"), std::invalid_argument);
}

TEST(Pelago2NumberTextTest, FormatsMatchTheCFormats) {
    EXPECT_EQ(NT::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(NT::FormatFloat(1234567.0f), "1234567");
    EXPECT_EQ(NT::FormatFloat(12345678.0f), "1.234568e+07");
    EXPECT_EQ(NT::FormatFloat(1e20f), "1e+20");
    EXPECT_EQ(NT::FormatFloat(-0.5f), "-0.5");
    EXPECT_EQ(NT::FormatFloat(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(NT::FormatDouble(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(NT::FormatDouble(0.1), "0.1");
    EXPECT_EQ(NT::FormatInt(-42), "-42");
    EXPECT_EQ(NT::FormatUInt(UINT64_MAX), "18446744073709551615");
}

TEST(Pelago2NumberTextTest, ACommaLocaleChangesNothing) {
    const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (set == nullptr)
        set = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    if (set == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(NT::FormatFloat(0.25f), "0.25");
    EXPECT_EQ(NT::FormatDouble(2.5), "2.5");
    EXPECT_DOUBLE_EQ(NT::ReadDouble("2.5"), 2.5);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
