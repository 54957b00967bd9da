#include "object_framework/values/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vyrco::Pelago;

namespace {

TEST(Utf8Text, AcceptsWellFormedAndRefusesMalformedSequences) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"\xc3\xa9", true},          // é
        {"\xe3\x81\x82", true},      // あ
        {"\xf0\x9f\x8e\xb5", true},  // U+1F3B5
        {"\xf4\x8f\xbf\xbf", true},  // U+10FFFF
        {std::string("a\0b", 3), true},
        {"\xff", false},
        {"\x80", false},  // stray continuation
        {"\xc3", false},  // truncated
        {"\xe3\x81", false},
        {"\xc0\xaf", false},          // overlong "/"
        {"\xe0\x80\xaf", false},      // overlong
        {"\xed\xa0\x80", false},      // surrogate U+D800
        {"\xf4\x90\x80\x80", false},  // above U+10FFFF
        {"\xc3\x28", false},          // bad continuation
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(Utf8Text::IsValid(text), valid) << ::testing::PrintToString(text);
    }
}

}  // namespace
