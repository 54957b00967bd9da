#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2Utility.h"

using namespace Vyrco::Pelago;

namespace {

using U = Pelago2Utility;

struct PathCase {
    const char* a;
    const char* b;
    const char* combined;
};

class CombinePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(CombinePathTest, JoinsWithOneSeparator) {
    const PathCase& c = GetParam();
    EXPECT_EQ(U::CombinePath(c.a, c.b), c.combined) << c.a << " + " << c.b;
}

INSTANTIATE_TEST_SUITE_P(Cases, CombinePathTest,
                         ::testing::Values(PathCase{"a", "b", "a/b"}, PathCase{"a/", "/b", "a/b"},
                                           PathCase{"", "b", "b"}, PathCase{"a", "", "a"},
                                           PathCase{"a/", "b", "a/b"}, PathCase{"a", "/b", "a/b"},
                                           // every doubled separator is reduced once
                                           PathCase{"x//y/", "z", "x/y/z"}, PathCase{"a//", "/b", "a//b"}));

TEST(Pelago2UtilityTextTest, PathPieces) {
    EXPECT_EQ(U::JoinPath("a/", "/b"), "a///b");
    EXPECT_EQ(U::EncloseInSlashes("x"), "/x/");
    EXPECT_EQ(U::GetPathLastName("a/b/c"), "c");
    EXPECT_EQ(U::GetParentPath("a/b/c"), "a/b");
    EXPECT_EQ(U::GetPathLastName("abc"), "abc");
    EXPECT_EQ(U::GetParentPath("abc"), "abc");
    EXPECT_EQ(U::GetPathLastName("a/"), "");
    EXPECT_EQ(U::GetParentPath("/a"), "");
    const std::vector<std::pair<const char*, bool>> absolute = {
        {"C:/x", true},  {"//server/x", true}, {"//", true}, {"/a", false}, {"a:/", true},
        {"ab:/", false}, {":/", false},        {"/", false}, {"", false}};
    for (const auto& [path, expected] : absolute) {
        EXPECT_EQ(U::IsAbsolutePath(path), expected) << path;
    }
}

TEST(Pelago2UtilityTextTest, TrimAndRemove) {
    std::string text = "--a-b----";
    U::Trim(&text, "--");
    EXPECT_EQ(text, "a-b");
    text = "ababXab";
    U::Trim(&text, "ab");
    EXPECT_EQ(text, "X");
    text = "aaaa";
    U::Trim(&text, "aa");
    EXPECT_EQ(text, "");
    text = "keep";
    U::Trim(&text, "");
    U::Trim(nullptr, "x");
    EXPECT_EQ(text, "keep");

    text = ",,,a,b";
    U::TrimLeadingCommas(&text);
    EXPECT_EQ(text, "a,b");
    EXPECT_EQ(U::TrimLeadingSlashes("///a/b/"), "a/b/");

    text = "prepreX";
    U::RemovePrefix(&text, "pre", false);
    EXPECT_EQ(text, "preX");
    text = "prepreX";
    U::RemovePrefix(&text, "pre", true);
    EXPECT_EQ(text, "X");
    text = "X.bak.bak";
    U::RemoveSuffix(&text, ".bak", false);
    EXPECT_EQ(text, "X.bak");
    U::RemoveSuffix(&text, ".bak", true);
    EXPECT_EQ(text, "X");

    text = "Vyrco.TwCore.Name";
    EXPECT_TRUE(U::RemoveThrough(text, "."));
    EXPECT_EQ(text, "TwCore.Name");
    EXPECT_FALSE(U::RemoveThrough(text, "#"));
    EXPECT_EQ(text, "TwCore.Name");

    text = "aaa";
    U::ReplaceAll(text, "a", "aa");  // searching goes on after the inserted text
    EXPECT_EQ(text, "aaaaaa");
    text = "a//b//c";
    U::ReplaceAll(text, "//", "/");
    EXPECT_EQ(text, "a/b/c");
    U::ReplaceAll(text, "", "x");
    EXPECT_EQ(text, "a/b/c");

    EXPECT_TRUE(U::StartsWith("abc", "ab"));
    EXPECT_FALSE(U::StartsWith("ab", "abc"));
    EXPECT_TRUE(U::EndsWith("abc", "bc"));
    EXPECT_FALSE(U::EndsWith("c", "bc"));
    EXPECT_TRUE(U::StartsWith("abc", ""));
}

TEST(Pelago2UtilityTextTest, CaseMappingIsAsciiWhateverTheLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    std::setlocale(LC_ALL, "");  // as a Qt application does
    std::string out;
    U::ToUpper("voice_\xC3\xA9z9", out);
    EXPECT_EQ(out, "VOICE_\xC3\xA9Z9");
    U::ToLower("MiXeD", out);
    EXPECT_EQ(out, "mixed");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Pelago2UtilityTextTest, NamesEqual) {
    EXPECT_TRUE(U::NamesEqual("Voice", "Voice", true));
    EXPECT_FALSE(U::NamesEqual("Voice", "VOICE", true));
    EXPECT_TRUE(U::NamesEqual("Voice", "VOICE", false));
    EXPECT_FALSE(U::NamesEqual("", "x", false));
    EXPECT_FALSE(U::NamesEqual("x", "", true));
    EXPECT_TRUE(U::NamesEqual("", "", true));
    EXPECT_FALSE(U::NamesEqual("Voic", "Voice", false));
    EXPECT_TRUE(U::IsSameName("a_b", "A_B", false));
}

TEST(Pelago2UtilityTextTest, SplitCommaSeparatedKeepsQuotedCommas) {
    std::vector<std::string> out = {"stale"};
    U::SplitCommaSeparated("a,\"b,c\",d,", out);
    EXPECT_EQ(out, (std::vector<std::string>{"a", "\"b,c\"", "d"}));
    U::SplitCommaSeparated("a,,b", out);
    EXPECT_EQ(out, (std::vector<std::string>{"a", "", "b"}));
    U::SplitCommaSeparated("a,,", out);
    EXPECT_EQ(out, (std::vector<std::string>{"a", ""}));
    U::SplitCommaSeparated("", out);
    EXPECT_TRUE(out.empty());
    U::SplitCommaSeparated("\"open,never closed", out);
    EXPECT_EQ(out, (std::vector<std::string>{"\"open,never closed"}));
}

struct KeyValueCase {
    const char* text;
    const char* key;
    const char* value;
};

class ParseKeyValueTest : public ::testing::TestWithParam<KeyValueCase> {};

TEST_P(ParseKeyValueTest, ReadsOneEntry) {
    const KeyValueCase& c = GetParam();
    std::string key = "stale";
    std::string value = "stale";
    U::ParseKeyValue(c.text, key, value);
    EXPECT_EQ(key, c.key) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseKeyValueTest,
                         ::testing::Values(KeyValueCase{" {\"Gain\"=0.5} ", "Gain", "0.5"},
                                           KeyValueCase{"0.5", "", "0.5"}, KeyValueCase{"a=b=c", "", ""},
                                           KeyValueCase{"{ Name = Value }", "Name", "Value"},
                                           KeyValueCase{"", "", ""}, KeyValueCase{"k=", "k", ""}));

struct SequenceCase {
    const char* a;
    const char* b;
    bool less;
};

class NumberSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(NumberSequenceTest, ComparesNumberByNumber) {
    const SequenceCase& c = GetParam();
    EXPECT_EQ(U::IsNumberSequenceLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberSequenceTest,
                         ::testing::Values(SequenceCase{"1.2", "1.10", true},
                                           SequenceCase{"1.10", "1.2", false},
                                           SequenceCase{"1.2", "1.2.1", true},
                                           SequenceCase{"1.2", "1.2.0", false},
                                           SequenceCase{"1.2.0", "1.2", false}, SequenceCase{"2", "10", true},
                                           SequenceCase{" 3 - 4", "3-5", true}, SequenceCase{"", "", false},
                                           SequenceCase{"abc", "1", true}, SequenceCase{"-1.0", "0.0", true},
                                           SequenceCase{"1.99999999999", "1.2", true}));

TEST(Pelago2UtilityTextTest, NumberFormatting) {
    EXPECT_EQ(U::ToString(5, 2), "05");
    EXPECT_EQ(U::ToString(123, 2), "123");
    EXPECT_EQ(U::ToString(7, 0), "7");
    EXPECT_EQ(U::ToString(-5, 3), "-05");
    EXPECT_EQ(U::ToString(static_cast<unsigned short>(65535)), "65535");
    EXPECT_EQ(U::ToString(0.1f), "0.1");
    EXPECT_EQ(U::ToString(0.1), "0.1");
    EXPECT_EQ(U::ToString(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(U::ToString(1e20), "1e+20");
    EXPECT_EQ(U::ToString(1.5e-7f), "1.5e-07");
    EXPECT_EQ(U::ToString(2.5, 1), "2");
    EXPECT_EQ(U::ToString(123456.0f, 3), "1.23e+05");
    EXPECT_EQ(U::FloatPrecision, 7);
    EXPECT_EQ(U::DoublePrecision, 15);
}

}  // namespace
