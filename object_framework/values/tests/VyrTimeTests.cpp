#include "object_framework/values/VyrTime.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace Vyrco;

namespace {

// Runs a test in a chosen time zone (POSIX TZ rules, so no zone database is needed) and restores the
// process zone afterwards.
class VyrTimeInZone : public ::testing::Test {
protected:
    void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadZone_ = old != nullptr;
        if (hadZone_) {
            oldZone_ = old;
        }
        UseZone("UTC0");
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", oldZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool hadZone_ = false;
    std::string oldZone_;
};

TEST_F(VyrTimeInZone, TextFormWritesTheHourWithoutLeadingZero) {
    EXPECT_EQ(vyr_time().ToString(), "");
    EXPECT_EQ(vyr_time(1551949503).ToString(), "2019/03/07 9:05:03");
    EXPECT_EQ(vyr_time(1551992703).ToString(), "2019/03/07 21:05:03");
    EXPECT_EQ(vyr_time(-1).ToString(), "1969/12/31 23:59:59");
    UseZone("JST-9");
    EXPECT_EQ(vyr_time(1551949503).ToString(), "2019/03/07 18:05:03");
}

TEST_F(VyrTimeInZone, ReadsItsOwnTextBack) {
    UseZone("JST-9");
    for (const char* text : {"2019/03/07 9:05:03", "2019/03/07 21:05:03", "2000/02/29 0:00:00"}) {
        vyr_time time;
        ASSERT_TRUE(time.FromString(text)) << text;
        EXPECT_EQ(time.ToString(), text);
    }
    vyr_time time;
    ASSERT_TRUE(time.FromString("2019/03/07 9:05:03"));
    EXPECT_EQ(time.GetSeconds(), 1551949503 - 9 * 3600);
}

TEST_F(VyrTimeInZone, AcceptedAndRejectedShapes) {
    struct Case {
        const char* text;
        bool accepted;
        int64_t seconds;  // when accepted, in UTC
    };
    const Case cases[] = {
        {"2019/03/07 09:05:03", true, 1551949503},
        {"2019/03/07  9:05:03", true, 1551949503},  // the blank belongs to the hour piece
        {"2019/03/07/ 9:05:03", true, 1551949503},  // a further "/" after the day is not read
        {"2019/03/07 9:05:03:", true, 1551949503},  // nor a further ":" after the seconds
        {"2019/13/07 9:05:03", true, 1578387903},   // month 13 is January of the next year
        {"1969/12/31 23:59:59", true, -1},
        {"2019/3/07 9:05:03", false, 0},
        {"2019-03-07 09:05:03", false, 0},
        {"2019/03/07/xx 9:05", false, 0},
        {"2019/03/07 9:05030", false, 0},
        {"2019/03/07 123:5:03", false, 0},
        {"2019/03/07T09:05:03", false, 0},
        {"2019/03/07 09:05:03 ", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        vyr_time time(42);
        EXPECT_EQ(time.FromString(c.text), c.accepted) << c.text;
        EXPECT_EQ(time.GetSeconds(), c.accepted ? c.seconds : 42) << c.text;
    }
}

TEST_F(VyrTimeInZone, NonNumericPieceThrowsAndKeepsTheValue) {
    vyr_time time(42);
    try {
        time.FromString("2019/ab/07 9:05:03");
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid stoi argument");
    }
    EXPECT_THROW(time.FromString("2019/03/07 9:05:xx"), std::invalid_argument);
    EXPECT_EQ(time.GetSeconds(), 42);
}

TEST_F(VyrTimeInZone, SummerDateReadFromWinterStartGetsDaylightSaving) {
    // Central European rules: the zero time is in winter, 2019-07-01 in summer (UTC+2).
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    vyr_time time;
    ASSERT_TRUE(time.FromString("2019/07/01 12:00:00"));
    EXPECT_EQ(time.GetSeconds(), 1561975200);
    EXPECT_EQ(time.ToString(), "2019/07/01 12:00:00");
    // And the reverse: a winter date read over a summer starting value.
    vyr_time winter(1561975200);
    ASSERT_TRUE(winter.FromString("2019/03/07 10:05:03"));
    EXPECT_EQ(winter.GetSeconds(), 1551949503);
}

TEST(VyrTime, NowDifferenceAndZero) {
    vyr_time time;
    EXPECT_TRUE(time.IsZero());
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t now = time.Now();
    EXPECT_EQ(now, time.GetSeconds());
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
    EXPECT_FALSE(time.IsZero());
    EXPECT_DOUBLE_EQ(vyr_time::Difference(vyr_time(100), vyr_time(30)), 70.0);
    EXPECT_DOUBLE_EQ(vyr_time::Difference(vyr_time(30), vyr_time(100)), -70.0);
    EXPECT_TRUE(vyr_time(5) == vyr_time(5));
    EXPECT_FALSE(vyr_time(5) == vyr_time(6));
}

TEST(VyrTime, FileModifiedTime) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vyr_time_test_\xc3\xa9_" + std::to_string(::getpid()));
    { std::ofstream(path) << "x"; }
    utimbuf times{1551949503, 1551949503};
    ASSERT_EQ(utime(path.c_str(), &times), 0);
    vyr_time time(42);
    EXPECT_TRUE(vyr_time::GetFileModifiedTime(path.string(), time));
    EXPECT_EQ(time.GetSeconds(), 1551949503);
    std::filesystem::remove(path);

    vyr_time missing(42);
    EXPECT_FALSE(vyr_time::GetFileModifiedTime(path.string(), missing));
    EXPECT_EQ(missing.GetSeconds(), 42);
    EXPECT_FALSE(vyr_time::GetFileModifiedTime(std::string("/tmp\0/x", 7), missing));
    EXPECT_THROW(vyr_time::GetFileModifiedTime("/tmp/\xff", missing), std::range_error);
    EXPECT_EQ(missing.GetSeconds(), 42);
}

}  // namespace
