#include "object_framework/objects/SplitString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vyrco::Pelago;

namespace {

struct SplitCase {
    const char* text;
    const char* delimiter;
    bool all;
    std::vector<std::string> pieces;
};

class SplitStringTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitStringTest, CutsAsTheFlagAsks) {
    const SplitCase& c = GetParam();
    std::vector<std::string> out = {"left", "over"};  // emptied first
    SplitString(c.text, c.delimiter, out, c.all);
    EXPECT_EQ(out, c.pieces) << "text '" << c.text << "' delimiter '" << c.delimiter << "' all " << c.all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitStringTest,
    ::testing::Values(SplitCase{"", ",", true, {}}, SplitCase{"", ",", false, {}},
                      SplitCase{"a,b,c", ",", true, {"a", "b", "c"}},
                      SplitCase{",a,,b,", ",", true, {"", "a", "", "b", ""}},
                      SplitCase{"abc", ",", true, {"abc"}}, SplitCase{",", ",", true, {"", ""}},
                      SplitCase{"a=b=c", "=", false, {"a", "b=c"}}, SplitCase{"abc", "=", false, {"abc"}},
                      SplitCase{"=x", "=", false, {"", "x"}},
                      // Multi-character delimiters are searched whole and without overlaps.
                      SplitCase{"a::b:c", "::", true, {"a", "b:c"}},
                      SplitCase{"a:::b", "::", true, {"a", ":b"}}, SplitCase{"ab", "", true, {"ab"}}));

}  // namespace
