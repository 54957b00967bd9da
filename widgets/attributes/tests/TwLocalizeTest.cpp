#include <gtest/gtest.h>

#include <QLocale>

#include "widgets/attributes/TwLocalize.h"

using namespace Vyrco::Reflection;

namespace {

enum class ProbeMessages : int32_t { Hello = 0, Two = 1 };
enum class OtherMessages : int32_t { Only = 0 };

class TwLocalizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        TwLocalize::ClearCatalogs();
        TwLocalize::Catalog catalog;
        catalog.emplace(
            0, Vyrco::KoggQt::Attributes::LocalizeTextAttribute(std::vector{
                   TwLocalize::MakeDefaultEntry("Hello"), TwLocalize::MakeEntry("ja_JP", "Konnichiwa"),
                   TwLocalize::MakeEntry("zh_CN", "Nihao")}));
        catalog.emplace(1, Vyrco::KoggQt::Attributes::LocalizeTextAttribute(
                               std::vector{TwLocalize::MakeDefaultEntry("%2 then %1")}));
        TwLocalize::RegisterCatalog(TypeKeyOf<ProbeMessages>(), std::move(catalog));
    }
    void TearDown() override {
        TwLocalize::ClearCatalogs();
        TwLocalize::SetLanguage("");
    }
    static std::string Message(int value) {
        return TwLocalize::GetLocalizedMessageString(TypeKeyOf<ProbeMessages>(), value);
    }
};

TEST_F(TwLocalizeTest, ChoosesTheTranslationOfTheInterfaceLocale) {
    struct Case {
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {{"zh_CN", "Nihao"}, {"ja_JP", "Konnichiwa"}, {"en_US", "Hello"}, {"ja", "Hello"}};
    for (const Case& c : cases) {
        TwLocalize::SetLanguage(c.locale);
        EXPECT_EQ(TwLocalize::GetLanguage(), c.locale);
        EXPECT_EQ(Message(0), c.expected) << c.locale;
    }
}

TEST_F(TwLocalizeTest, WithoutLocaleNameTheSystemLocaleDecides) {
    TwLocalize::SetLanguage("");
    const std::string system = QLocale::system().name().toStdString();
    const std::string expected = system == "ja_JP" ? "Konnichiwa" : system == "zh_CN" ? "Nihao" : "Hello";
    EXPECT_EQ(Message(0), expected);
}

TEST_F(TwLocalizeTest, UnknownCatalogOrValueGivesEmptyTextAndFirstCatalogStays) {
    EXPECT_EQ(Message(7), "");
    EXPECT_EQ(TwLocalize::GetLocalizedMessageString(TypeKeyOf<OtherMessages>(), 0), "");
    TwLocalize::Catalog replacement;
    replacement.emplace(0, Vyrco::KoggQt::Attributes::LocalizeTextAttribute(QString("Replaced")));
    TwLocalize::RegisterCatalog(TypeKeyOf<ProbeMessages>(), std::move(replacement));
    TwLocalize::SetLanguage("en_US");
    EXPECT_EQ(Message(0), "Hello");
}

TEST_F(TwLocalizeTest, FormatReplacesLowestMarkersFirstAndIgnoresExtraArguments) {
    TwLocalize::SetLanguage("en_US");
    EXPECT_EQ(TwLocalize::FormatLocalizedMessage(TypeKeyOf<ProbeMessages>(), 1, {"first", "second"}),
              "second then first");
    EXPECT_EQ(TwLocalize::FormatLocalizedMessage(TypeKeyOf<ProbeMessages>(), 1, {"a", "b", "c"}), "b then a");
    EXPECT_EQ(TwLocalize::FormatLocalizedMessage(TypeKeyOf<ProbeMessages>(), 1, {"only"}), "%2 then only");
    EXPECT_EQ(TwLocalize::FormatLocalizedMessage(TypeKeyOf<ProbeMessages>(), 0, {"x"}), "Hello");
}

// %0 is a marker like %1 to %99; a text whose only markers are %0 must still be filled.
TEST_F(TwLocalizeTest, FormatFillsMarkerZeroAndMarkersFromArguments) {
    TwLocalize::Catalog catalog;
    const struct {
        int id;
        const char* text;
        std::vector<std::string> arguments;
        const char* expected;
    } cases[] = {
        {0, "Cue \"%0\"", {"a"}, "Cue \"a\""},
        {1, "%0 -> %1 %0", {"x", "y"}, "x -> y x"},
        {2, "(%0 %) %1", {"50", "f"}, "(50 %) f"},
        {3, "%1 then %3", {"one", "%3!", "three"}, "one then three!"},
        {4, "", {"ignored"}, ""},
        {5, "%L1 %2", {"p", "q"}, "p q"},
        {6, "100% sure %1", {"x"}, "100% sure x"},
    };
    for (const auto& c : cases) {
        catalog.emplace(c.id, Vyrco::KoggQt::Attributes::LocalizeTextAttribute(
                                  std::vector{TwLocalize::MakeDefaultEntry(c.text)}));
    }
    TwLocalize::RegisterCatalog(TypeKeyOf<OtherMessages>(), std::move(catalog));
    TwLocalize::SetLanguage("en_US");
    for (const auto& c : cases) {
        EXPECT_EQ(TwLocalize::FormatLocalizedMessage(TypeKeyOf<OtherMessages>(), c.id, c.arguments),
                  c.expected)
            << c.text;
    }
}

TEST_F(TwLocalizeTest, EnumerationFormsNameTheCatalogByTheValueType) {
    TwLocalize::SetLanguage("ja_JP");
    EXPECT_EQ(TwLocalize::GetLocalizedMessageString(ProbeMessages::Hello), "Konnichiwa");
    EXPECT_EQ(TwLocalize::GetLocalizedMessage(ProbeMessages::Hello), QString("Konnichiwa"));
    EXPECT_EQ(TwLocalize::FormatLocalizedMessage(ProbeMessages::Two, {"1", "2"}), "2 then 1");
    EXPECT_EQ(TwLocalize::GetLocalizedMessageString(OtherMessages::Only), "");
    ASSERT_NE(TwLocalize::FindCatalog(TypeKeyOf<ProbeMessages>()), nullptr);
    EXPECT_EQ(TwLocalize::FindCatalog(TypeKeyOf<OtherMessages>()), nullptr);
}

}  // namespace
