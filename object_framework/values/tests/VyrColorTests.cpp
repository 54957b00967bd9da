#include "object_framework/values/VyrColor.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "object_framework/reflection/TypeKey.h"
#include "object_framework/values/ColorNames.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Reflection;

namespace {

struct ParseCase {
    const char* text;
    bool ok;
    VyrColor color;           // expected components after reading
    const char* writtenBack;  // text of the read colour
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ColorParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ColorParse, ReadsAndWritesBack) {
    const ParseCase& c = GetParam();
    VyrColor color(7, 7, 7, 7);
    EXPECT_EQ(VyrColor::TryParse(c.text, color), c.ok);
    EXPECT_EQ(color.GetA(), c.color.GetA());
    EXPECT_EQ(color.GetR(), c.color.GetR());
    EXPECT_EQ(color.GetG(), c.color.GetG());
    EXPECT_EQ(color.GetB(), c.color.GetB());
    EXPECT_EQ(color.ToString(), c.writtenBack);
    // The text constructor reads the same way.
    EXPECT_EQ(VyrColor(std::string_view(c.text)), color);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ColorParse,
    ::testing::Values(ParseCase{"Red", true, VyrColor(255, 255, 0, 0), "Red"},
                      ParseCase{"255, 0, 0", true, VyrColor(255, 255, 0, 0), "Red"},
                      ParseCase{"Cyan", true, VyrColor(255, 0, 255, 255), "Aqua"},
                      ParseCase{"Magenta", true, VyrColor(255, 255, 0, 255), "Fuchsia"},
                      ParseCase{"Control", true, VyrColor(255, 240, 240, 240), "ButtonFace"},
                      ParseCase{"ControlDarkDark", true, VyrColor(255, 105, 105, 105), "DimGray"},
                      ParseCase{"MenuHighlight", true, VyrColor(255, 0x33, 0x99, 0xFF), "Highlight"},
                      ParseCase{"ControlDark", true, VyrColor(255, 0xA0, 0xA0, 0xA0), "ButtonShadow"},
                      ParseCase{"WindowText", true, VyrColor(255, 0, 0, 0), "Black"},
                      ParseCase{"HighlightText", true, VyrColor(255, 255, 255, 255), "White"},
                      ParseCase{"Transparent", true, VyrColor(0, 255, 255, 255), "Transparent"},
                      ParseCase{"Color [Empty]", true, VyrColor(0, 0, 0, 0), "0, 0, 0, 0"},
                      ParseCase{"10,20,30", true, VyrColor(255, 10, 20, 30), "10, 20, 30"},
                      ParseCase{"128,10,20,30", true, VyrColor(128, 10, 20, 30), "128, 10, 20, 30"},
                      ParseCase{" 1, +2,3xyz", true, VyrColor(255, 1, 2, 3), "1, 2, 3"},
                      ParseCase{"300, 0, 0", true, VyrColor(255, 300, 0, 0), "300, 0, 0"},
                      ParseCase{"-1, 0, 0", true, VyrColor(255, -1, 0, 0), "-1, 0, 0"},
                      // 511 has the low bits of 255: it must not print as the name of a different colour.
                      ParseCase{"511, 0, 0", true, VyrColor(255, 511, 0, 0), "511, 0, 0"},
                      ParseCase{"10,20", false, VyrColor(0, 0, 0, 0), "0, 0, 0, 0"},
                      ParseCase{"1,2,3,4,5", false, VyrColor(0, 0, 0, 0), "0, 0, 0, 0"},
                      ParseCase{"1,,2,3", false, VyrColor(0, 0, 0, 0), "0, 0, 0, 0"},
                      ParseCase{"1,2,3,", false, VyrColor(0, 0, 0, 0), "0, 0, 0, 0"},
                      ParseCase{"", false, VyrColor(0, 0, 0, 0), "0, 0, 0, 0"},
                      ParseCase{"red", false, VyrColor(0, 0, 0, 0), "0, 0, 0, 0"},
                      ParseCase{" Red", false, VyrColor(0, 0, 0, 0), "0, 0, 0, 0"},
                      ParseCase{"Grey", false, VyrColor(0, 0, 0, 0), "0, 0, 0, 0"},
                      ParseCase{"2147483648, 0, 0", false, VyrColor(0, 0, 0, 0), "0, 0, 0, 0"},
                      ParseCase{"-2147483648, 0, 0", true, VyrColor(255, INT32_MIN, 0, 0),
                                "-2147483648, 0, 0"}));

TEST(VyrColor, ConstructorsAndPackedForms) {
    EXPECT_EQ(VyrColor(), VyrColor(255, 0, 0, 0));
    const VyrColor rgb(1, 2, 3);
    EXPECT_EQ(rgb.GetA(), 255);
    const VyrColor c(0x80, 0x11, 0x22, 0x33);
    EXPECT_EQ(c.ToArgb(), 0x80112233u);
    EXPECT_EQ(c.ToRgba(), 0x11223380u);
    EXPECT_EQ(VyrColor(0x80112233u), c);
    EXPECT_TRUE(VyrColor::Empty.IsEmpty());
    EXPECT_FALSE(VyrColor(0, 0, 0, 1).IsEmpty());
    VyrColor set;
    set.SetR(9);
    set.SetG(8);
    set.SetB(7);
    set.SetA(6);
    EXPECT_EQ(set, VyrColor(6, 9, 8, 7));
    // An out-of-range component cannot spill into its neighbour when packed.
    EXPECT_EQ(VyrColor(255, 256, 0, 0).ToArgb(), 0xFF000000u);
}

TEST(VyrColor, NumbersWithAlpha255OmitAlpha) {
    EXPECT_EQ(VyrColor(255, 1, 2, 3).ToString(), "1, 2, 3");
    EXPECT_EQ(VyrColor(128, 1, 2, 3).ToString(), "128, 1, 2, 3");
    EXPECT_EQ(VyrColor(255, 255, 0, 0).ToString(), "Red");
}

TEST(ColorNames, TablesHoldEveryNameAndTheFirstNameOfEachValue) {
    const auto& byName = ColorNameToArgb();
    const auto& byValue = ArgbToColorName();
    EXPECT_EQ(byName.size(), 175u);
    EXPECT_EQ(byName.at("DarkSeaGreen"), 0xFF8FBC8Bu);
    EXPECT_EQ(byName.at("Transparent"), 0x00FFFFFFu);
    EXPECT_EQ(byName.at("Color [Empty]"), 0u);
    EXPECT_EQ(byName.at("LightGoldenrodYellow"), 0xFFFAFAD2u);
    EXPECT_EQ(byName.count("RebeccaPurple"), 0u);
    EXPECT_EQ(byName.count("LightGrey"), 0u);

    std::set<uint32_t> distinct;
    for (const auto& [name, argb] : byName) {
        if (name == "Color [Empty]") {
            continue;
        }
        distinct.insert(argb);
        // Every named colour prints as a name of the same value.
        const VyrColor color(argb);
        const std::string printed = color.ToString();
        ASSERT_EQ(byName.count(printed), 1u) << name;
        EXPECT_EQ(byName.at(printed), argb) << name;
    }
    EXPECT_EQ(byValue.size(), distinct.size());
    EXPECT_EQ(byValue.count(0u), 0u);
    EXPECT_EQ(byValue.at(0xFF00FFFFu), "Aqua");
    EXPECT_EQ(byValue.at(0xFFFF00FFu), "Fuchsia");
    EXPECT_EQ(byValue.at(0xFF000000u), "Black");
    EXPECT_EQ(byValue.at(0xFFFFFFFFu), "White");
    EXPECT_EQ(byValue.at(0xFFF4F7FCu), "InactiveBorder");
}

}  // namespace

namespace {

// Any text: a failed read leaves all zeros, and every colour read writes a text that reads back to it.
TEST(VyrColor, ArbitraryTextsReadSafelyAndRoundTrip) {
    std::mt19937 random(20261217);
    const std::string alphabet = "0123456789 ,-+\tRedCyanx";
    std::uniform_int_distribution<size_t> length(0, 24);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text(length(random), ' ');
        for (char& c : text) {
            c = alphabet[pick(random)];
        }
        VyrColor color(9, 9, 9, 9);
        if (!VyrColor::TryParse(text, color)) {
            EXPECT_TRUE(color.IsEmpty()) << text;
            continue;
        }
        ++accepted;
        VyrColor back;
        ASSERT_TRUE(VyrColor::TryParse(color.ToString(), back)) << text << " -> " << color.ToString();
        EXPECT_EQ(back, color) << text;
    }
    EXPECT_GT(accepted, 0);
}

TEST(VyrColor, PredefinedKeyIsTheOneKeyOfTheType) {
    EXPECT_EQ(&TypeKey::Color(), &TypeKeyOf<VyrColor>());
    EXPECT_EQ(&TypeKey::Color(), &VyrColor::StaticTypeKey());
    EXPECT_TRUE(TypeKey::Color().IsClass());
}

}  // namespace
