#include <gtest/gtest.h>

#include <tuple>

#include "widgets/text/NameCharacters.h"

namespace {

using Vyrco::KoggQt::IsValidName;

TEST(NameCharactersTest, CharacterClassesByMode) {
    // name, valid (free mode, no dot), valid (ASCII-only, no dot), valid (ASCII-only, dot allowed)
    const std::tuple<const char*, bool, bool, bool> cases[] = {
        {"Cue_01 -~@", true, true, true},
        {"a/b", false, false, false},
        {"Loop.1", false, false, true},
        {"効果音", true, false, false},
        {"１２３", true, true, true},  // full-width digits are numbers
        {"Ａ", true, false, false},    // a full-width letter is no ASCII letter
        {"é", true, false, false},
        {"tab\there", false, false, false},
        {"semi;colon", false, false, false},
        {"quote'", false, false, false},
        {"", true, true, true},
    };
    for (const auto& [name, free, ascii, asciiDot] : cases) {
        const QString text = QString::fromUtf8(name);
        EXPECT_EQ(IsValidName(text, false, false), free) << name;
        EXPECT_EQ(IsValidName(text, true, false), ascii) << name;
        EXPECT_EQ(IsValidName(text, true, true), asciiDot) << name;
    }
}

TEST(NameCharactersTest, CodeUnitsFrom128UpPassOutsideAsciiOnlyMode) {
    // A symbol that is no letter (the yen sign, U+00A5) passes only through the code-unit rule.
    const QString yen = QString(QChar(0x00A5));
    EXPECT_TRUE(IsValidName(yen, false, false));
    EXPECT_FALSE(IsValidName(yen, true, true));
}

}  // namespace
