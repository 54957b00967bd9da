#include <gtest/gtest.h>

#include <QLocale>

#include "widgets/attributes/TwLocalize.h"

namespace {

enum class ProbeMessages : int32_t { Hello = 0, Two = 1 };
enum class OtherMessages : int32_t { Only = 0 };

class TwLocalizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        TwLocalize::ClearMessageCatalogs();
        TwLocalize::MessageCatalog catalog;
        catalog.emplace(
            0, Vyrco::KoggQt::Attributes::LocalizeTextAttribute(std::vector{
                   TwLocalize::MakeDefaultEntry("Hello"), TwLocalize::MakeEntry("ja_JP", "Konnichiwa"),
                   TwLocalize::MakeEntry("zh_CN", "Nihao")}));
        catalog.emplace(1, Vyrco::KoggQt::Attributes::LocalizeTextAttribute(
                               std::vector{TwLocalize::MakeDefaultEntry("%2 then %1")}));
        TwLocalize::RegisterMessageCatalog(TypeKeyOf<ProbeMessages>(), std::move(catalog));
    }
    void TearDown() override {
        TwLocalize::ClearMessageCatalogs();
        TwLocalize::SetLocaleName("");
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
        TwLocalize::SetLocaleName(c.locale);
        EXPECT_EQ(TwLocalize::GetLocaleName(), c.locale);
        EXPECT_EQ(Message(0), c.expected) << c.locale;
    }
}

TEST_F(TwLocalizeTest, WithoutLocaleNameTheSystemLocaleDecides) {
    TwLocalize::SetLocaleName("");
    const std::string system = QLocale::system().name().toStdString();
    const std::string expected = system == "ja_JP" ? "Konnichiwa" : system == "zh_CN" ? "Nihao" : "Hello";
    EXPECT_EQ(Message(0), expected);
}

TEST_F(TwLocalizeTest, UnknownCatalogOrValueGivesEmptyTextAndFirstCatalogStays) {
    EXPECT_EQ(Message(7), "");
    EXPECT_EQ(TwLocalize::GetLocalizedMessageString(TypeKeyOf<OtherMessages>(), 0), "");
    TwLocalize::MessageCatalog replacement;
    replacement.emplace(0, Vyrco::KoggQt::Attributes::LocalizeTextAttribute(QString("Replaced")));
    TwLocalize::RegisterMessageCatalog(TypeKeyOf<ProbeMessages>(), std::move(replacement));
    TwLocalize::SetLocaleName("en_US");
    EXPECT_EQ(Message(0), "Hello");
}

TEST_F(TwLocalizeTest, FormatReplacesLowestMarkersFirstAndIgnoresExtraArguments) {
    TwLocalize::SetLocaleName("en_US");
    EXPECT_EQ(TwLocalize::FormatLocalizedMessage(TypeKeyOf<ProbeMessages>(), 1, {"first", "second"}),
              "second then first");
    EXPECT_EQ(TwLocalize::FormatLocalizedMessage(TypeKeyOf<ProbeMessages>(), 1, {"a", "b", "c"}), "b then a");
    EXPECT_EQ(TwLocalize::FormatLocalizedMessage(TypeKeyOf<ProbeMessages>(), 1, {"only"}), "%2 then only");
    EXPECT_EQ(TwLocalize::FormatLocalizedMessage(TypeKeyOf<ProbeMessages>(), 0, {"x"}), "Hello");
}

}  // namespace
