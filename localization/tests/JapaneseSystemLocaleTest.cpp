#include <gtest/gtest.h>

#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "localization/EnumLocalizedName.h"
#include "localization/LanguageSelection.h"
#include "localization/TwLocalizeMessagesError.h"
#include "widgets/attributes/LocalizeTextAttribute.h"
#include "widgets/attributes/TwLocalize.h"

using namespace Vyrco::Reflection;

// The system locale is fixed for the life of a process, so the behaviour on a Japanese system is checked
// in a child process of this test program whose environment names a Japanese locale.
namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {
namespace {

using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

constexpr char kChildMarker[] = "VYR_LOCALIZATION_JAPANESE_CHILD";

enum class Mood : int32_t { Calm = 0 };

TEST(JapaneseSystemLocaleTest, ChildChecks) {
    if (std::getenv(kChildMarker) == nullptr) {
        GTEST_SKIP() << "runs only in the child that OnAJapaneseSystem starts";
    }
    ASSERT_EQ(QLocale::system().name(), QString("ja_JP"));
    ::TwLocalize::ClearCatalogs();

    // "auto" follows the Japanese system: catalog texts are Japanese.
    SelectLanguageAndRegisterAllTexts(std::string("auto"));
    EXPECT_EQ(::TwLocalize::GetLanguage(), "ja_JP");
    EXPECT_EQ(::TwLocalize::GetLocalizedMessageString(TwLocalizeMessagesError::MessagesError::Error),
              "エラー");
    // No language selected at all: the system locale decides too.
    ::TwLocalize::SetLanguage("");
    EXPECT_EQ(::TwLocalize::GetLocalizedMessageString(TwLocalizeMessagesError::MessagesError::Error),
              "エラー");

    // An enumeration's display name stays Japanese although the catalogs are switched to English.
    EnumMemberMap members;
    members.emplace(0, EnumMember(0, "Calm",
                                  {new LocalizeTextAttribute(std::vector<LocalizeTextAttribute::Translation>{
                                      {QString(), "Calm sea"}, {"ja_JP", "穏やか"}, {"zh_CN", "平静"}})}));
    RegisterEnumTypeInfo(TypeKeyOf<Mood>(), std::move(members));
    ::TwLocalize::SetLanguage("en_US");
    EXPECT_EQ(GetLocalizedName(TypeKeyOf<Mood>(), 0), "穏やか");
    EXPECT_EQ(::TwLocalize::GetLocalizedMessageString(TwLocalizeMessagesError::MessagesError::Error),
              "Error");

    ClearEnumTypeInfos();
    ::TwLocalize::ClearCatalogs();
    ::TwLocalize::SetLanguage("");
}

TEST(JapaneseSystemLocaleTest, OnAJapaneseSystem) {
    if (std::getenv(kChildMarker) != nullptr) {
        GTEST_SKIP() << "the child runs ChildChecks only";
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        std::string("env -u LANGUAGE -u LC_MESSAGES LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8 ") + kChildMarker +
        "=1 '" + self + "' --gtest_filter=JapaneseSystemLocaleTest.ChildChecks 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, child)) > 0;) {
        output.append(buffer, n);
    }
    const int status = pclose(child);
    EXPECT_EQ(status, 0) << output;
    // A child that skipped would also exit with 0.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
