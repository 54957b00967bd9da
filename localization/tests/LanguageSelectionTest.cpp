#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "localization/LanguageSelection.h"
#include "localization/TwLocalizeMessagesError.h"
#include "widgets/attributes/TwLocalize.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {
namespace {

TEST(LanguageSelectionTest, SettingOrSystemLocaleLimitedToTheThreeLanguageFamilies) {
    const struct {
        std::optional<std::string> setting;
        const char* system;
        const char* expected;
    } cases[] = {
        {"ja_JP", "en_US", "ja_JP"}, {"zh_CN", "ja_JP", "zh_CN"}, {std::nullopt, "ja_JP", "ja_JP"},
        {"auto", "zh_CN", "zh_CN"},  {"auto", "de_DE", "en_US"},  {std::nullopt, "C", "en_US"},
        {"zh_TW", "en_US", "zh_TW"}, {"fr_FR", "ja_JP", "en_US"}, {"ja", "en_US", "ja"},
        {"en_GB", "ja_JP", "en_GB"}, {"JA_JP", "ja_JP", "en_US"}, {"", "ja_JP", "en_US"},
        {"Auto", "ja_JP", "en_US"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseInterfaceLanguage(c.setting, c.system), c.expected)
            << c.setting.value_or("(missing)") << " / " << c.system;
    }
}

TEST(LanguageSelectionTest, StartUpStepSelectsTheLanguageThenBuildsTheCatalogs) {
    const std::string saved = ::TwLocalize::GetLanguage();
    ::TwLocalize::ClearCatalogs();
    const struct {
        const char* setting;
        const char* language;
        const char* text;
    } cases[] = {{"ja_JP", "ja_JP", "エラー"},
                 {"zh_TW", "zh_TW", "Error"},
                 {"fr_FR", "en_US", "Error"},
                 {"zh_CN", "zh_CN", "错误"}};
    for (const auto& c : cases) {
        SelectLanguageAndRegisterAllTexts(std::string(c.setting));
        EXPECT_EQ(::TwLocalize::GetLanguage(), c.language);
        EXPECT_EQ(::TwLocalize::GetLocalizedMessageString(TwLocalizeMessagesError::MessagesError::Error),
                  c.text)
            << c.setting;
    }
    ::TwLocalize::ClearCatalogs();
    ::TwLocalize::SetLanguage(saved);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
