#include "object_framework/values/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Vyrco::Pelago;

namespace {

using Status = NumberText::ReadStatus;

TEST(NumberText, Int32ReadsLikeStrtolWithA32BitLong) {
    struct Case {
        const char* text;
        Status status;
        int32_t value;
    };
    const Case cases[] = {
        {"12abc", Status::Ok, 12},
        {"  \t-42", Status::Ok, -42},
        {"+7", Status::Ok, 7},
        {"2147483647", Status::Ok, 2147483647},
        {"-2147483648", Status::Ok, INT32_MIN},
        {"2147483648", Status::OutOfRange, 0},
        {"-2147483649", Status::OutOfRange, 0},
        {"99999999999999999999999", Status::OutOfRange, 0},
        {"", Status::NoNumber, 0},
        {"abc", Status::NoNumber, 0},
        {"-", Status::NoNumber, 0},
        {"+ 1", Status::NoNumber, 0},
        {"0x10", Status::Ok, 0},
    };
    for (const Case& c : cases) {
        int32_t value = 0;
        EXPECT_EQ(NumberText::ReadInt32(c.text, value), c.status) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(NumberText, UnsignedReadingsWrapALeadingMinus) {
    uint32_t u32 = 0;
    EXPECT_EQ(NumberText::ReadUInt32("-1", u32), Status::Ok);
    EXPECT_EQ(u32, 4294967295u);
    EXPECT_EQ(NumberText::ReadUInt32("-4294967295", u32), Status::Ok);
    EXPECT_EQ(u32, 1u);
    EXPECT_EQ(NumberText::ReadUInt32("4294967296", u32), Status::OutOfRange);
    EXPECT_EQ(NumberText::ReadUInt32("-4294967296", u32), Status::OutOfRange);
    uint64_t u64 = 0;
    EXPECT_EQ(NumberText::ReadUInt64("18446744073709551615", u64), Status::Ok);
    EXPECT_EQ(u64, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(NumberText::ReadUInt64("18446744073709551616", u64), Status::OutOfRange);
    EXPECT_EQ(NumberText::ReadUInt64("-2", u64), Status::Ok);
    EXPECT_EQ(u64, std::numeric_limits<uint64_t>::max() - 1);
    int64_t i64 = 0;
    EXPECT_EQ(NumberText::ReadInt64("-9223372036854775808", i64), Status::Ok);
    EXPECT_EQ(i64, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(NumberText::ReadInt64("9223372036854775808", i64), Status::OutOfRange);
}

TEST(NumberText, ThrowingReadingsUseTheStandardTexts) {
    auto expectThrow = [](auto read, const char* text, const char* invalid, const char* range) {
        try {
            read(text);
            ADD_FAILURE() << "no exception for " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), invalid) << text;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), range) << text;
        }
    };
    expectThrow(NumberText::Stoi, "x", "invalid stoi argument", "");
    expectThrow(NumberText::Stoi, "2147483648", "", "stoi argument out of range");
    expectThrow(NumberText::Stol, "x", "invalid stol argument", "");
    expectThrow(NumberText::Stol, "2147483648", "", "stol argument out of range");
    expectThrow(NumberText::Stoul, "x", "invalid stoul argument", "");
    expectThrow(NumberText::Stoul, "4294967296", "", "stoul argument out of range");
    expectThrow(NumberText::Stoll, "", "invalid stoll argument", "");
    expectThrow(NumberText::Stoll, "9223372036854775808", "", "stoll argument out of range");
    expectThrow(NumberText::Stoull, "-", "invalid stoull argument", "");
    expectThrow(NumberText::Stoull, "99999999999999999999", "", "stoull argument out of range");
    expectThrow(NumberText::Stof, "abc", "invalid stof argument", "");
    expectThrow(NumberText::Stof, "1e39", "", "stof argument out of range");
    expectThrow(NumberText::Stod, ".", "invalid stod argument", "");
    expectThrow(NumberText::Stod, "1e309", "", "stod argument out of range");
    EXPECT_EQ(NumberText::Stoi(" 12abc"), 12);
    EXPECT_EQ(NumberText::Stoul("-1"), 4294967295u);
}

TEST(NumberText, FloatReadingsIgnoreTheProcessLocale) {
    // A locale with a comma decimal point, when the system has one, must not change the reading.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    const bool haveComma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    float f = 0;
    EXPECT_EQ(NumberText::ReadFloat(" 1.5xyz", f), Status::Ok);
    EXPECT_EQ(f, 1.5f);
    double d = 0;
    EXPECT_EQ(NumberText::ReadDouble("-2.25e2", d), Status::Ok);
    EXPECT_EQ(d, -225.0);
    EXPECT_EQ(NumberText::General(0.5, 7), "0.5");
    std::setlocale(LC_ALL, old.c_str());
    (void)haveComma;

    EXPECT_EQ(NumberText::ReadDouble("0x1p3", d), Status::Ok);
    EXPECT_EQ(d, 8.0);
    EXPECT_EQ(NumberText::ReadFloat("INF", f), Status::Ok);
    EXPECT_TRUE(std::isinf(f));
    EXPECT_EQ(NumberText::ReadFloat("nan", f), Status::Ok);
    EXPECT_TRUE(std::isnan(f));
    EXPECT_EQ(NumberText::ReadFloat("1,5", f), Status::Ok);
    EXPECT_EQ(f, 1.0f);
    const std::string longText = std::string(200, ' ') + "3.25";
    EXPECT_EQ(NumberText::ReadDouble(longText, d), Status::Ok);
    EXPECT_EQ(d, 3.25);
}

TEST(NumberText, GeneralNotationMatchesPrintfG) {
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    const Case cases[] = {
        {static_cast<double>(0.1f), 7, "0.1"},
        {1.0, 7, "1"},
        {static_cast<double>(1e20f), 7, "1e+20"},
        {1.0 / 3.0, 15, "0.333333333333333"},
        {0.0001, 7, "0.0001"},
        {0.00001, 7, "1e-05"},
        {1234567.0, 7, "1234567"},
        {12345678.0, 7, "1.234568e+07"},
        {-0.5, 7, "-0.5"},
        {-0.0, 7, "-0"},
        {100.0, 15, "100"},
        {std::numeric_limits<double>::infinity(), 7, "inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::General(c.value, c.precision), c.text) << c.text;
    }
    EXPECT_EQ(NumberText::General(std::nan(""), 7), "nan");
}

TEST(NumberText, FixedAndDecimal) {
    EXPECT_EQ(NumberText::Fixed6(1.5), "1.500000");
    EXPECT_EQ(NumberText::Fixed6(-0.0000004), "-0.000000");
    EXPECT_EQ(NumberText::Fixed6(1e20), "100000000000000000000.000000");
    EXPECT_EQ(NumberText::Fixed6(std::numeric_limits<double>::max()).size(), 309u + 7u);
    EXPECT_EQ(NumberText::Decimal(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(NumberText::Decimal(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    std::string out = "x=";
    NumberText::AppendDecimal(out, int64_t{-7});
    EXPECT_EQ(out, "x=-7");
}

}  // namespace
