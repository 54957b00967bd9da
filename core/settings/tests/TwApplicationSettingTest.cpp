#include <gtest/gtest.h>

#include <QFont>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/settings/TwApplicationSetting.h"
#include "core/settings/tests/UserDataFixture.h"
#include "core/tests/IsolatedHome.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

namespace fs = std::filesystem;

class TwApplicationSettingTest : public Testing::UserDataFixture {
protected:
    static void WriteFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

TEST_F(TwApplicationSettingTest, FoldersLieUnderTheDataHome) {
    EXPECT_EQ(TwApplicationSetting::GetUserDataFolder().toStdString(), userData_.string());
    EXPECT_EQ(TwApplicationSetting::GetSettingsFolder(), (userData_ / "Config_1_10_00").string());
    EXPECT_EQ(TwApplicationSetting::GetSettingsFolderName(), "Config_1_10_00");
}

TEST_F(TwApplicationSettingTest, FreshAccountGivesTheDefaults) {
    TwApplicationSetting setting;
    setting.Initialize();
    EXPECT_EQ(setting.GetPreviousFormatVersionDirectory(), "");
    EXPECT_FALSE(TwApplicationSetting::ExistsIniFile());
    EXPECT_EQ(TwApplicationSetting::GetTheme(), 1);
    EXPECT_TRUE(TwApplicationSetting::GetEnableParallelsEncode());
    EXPECT_TRUE(TwApplicationSetting::GetLoadPluginWhenStartup());
    EXPECT_EQ(TwApplicationSetting::GetLocale("en_US"), "en_US");
    const QFont font = TwApplicationSetting::GetFont();
    EXPECT_EQ(font.family(), "");
    EXPECT_FALSE(TwApplicationSetting::IsAdvanceEnabled());
}

TEST_F(TwApplicationSettingTest, WrittenKeysAreReadBackByAnotherIniReader) {
    TwApplicationSetting::SetTheme(3);
    TwApplicationSetting::SetEnableParallelsEncode(false);
    QFont font;
    font.setFamily("Noto Sans");
    font.setPointSize(11);
    TwApplicationSetting::SetFont(font);
    {
        const auto settings = TwApplicationSetting::CreateSettings();
        settings->setValue("locale", "ja_JP");
    }
    const fs::path ini = userData_ / "Config_1_10_00" / "VyrTonweave.ini";
    ASSERT_TRUE(fs::exists(ini));
    EXPECT_TRUE(TwApplicationSetting::ExistsIniFile());
    EXPECT_EQ(TwApplicationSetting::GetTheme(), 3);
    EXPECT_FALSE(TwApplicationSetting::GetEnableParallelsEncode());
    EXPECT_EQ(TwApplicationSetting::GetFont().family(), "Noto Sans");
    EXPECT_EQ(TwApplicationSetting::GetFont().pointSize(), 11);
    EXPECT_EQ(TwApplicationSetting::GetLocale("en_US"), "ja_JP");

    if (std::system("python3 -c 'import configparser' > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 is not available";
    }
    const fs::path out = Testing::IsolatedHome() / "ini-readback.txt";
    const std::string script =
        "import configparser,sys\n"
        "c=configparser.ConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
        "g=c['General']\n"
        "print(g['Theme'], g['EnableParallelsEncode'], g['fontFamily'], g['fontPointSize'], g['locale'], sep='|')\n";
    const fs::path scriptPath = Testing::IsolatedHome() / "readback.py";
    std::ofstream(scriptPath) << script;
    const std::string command = "python3 '" + scriptPath.string() + "' '" + ini.string() + "' > '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Testing::ReadFileText(out), "3|false|Noto Sans|11|ja_JP\n");
}

TEST_F(TwApplicationSettingTest, LocaleAutoFollowsTheCaller) {
    {
        const auto settings = TwApplicationSetting::CreateSettings();
        settings->setValue("locale", "auto");
    }
    EXPECT_EQ(TwApplicationSetting::GetLocale("zh_CN"), "zh_CN");
}

TEST_F(TwApplicationSettingTest, MigrationAdoptsTheNewestOlderFolder) {
    WriteFile(userData_ / "Config_1_03_00" / "VyrTonweave.ini", "[General]\nTheme=2\n");
    WriteFile(userData_ / "Config_1_03_00" / "old-only.txt", "old");
    WriteFile(userData_ / "Config_1_09_00" / "VyrTonweave.ini", "[General]\nTheme=3\n");
    WriteFile(userData_ / "Config_1_09_00" / "VyrTonweave.setting", "<setting/>");
    WriteFile(userData_ / "Config_1_09_00" / "Nested" / "inner.txt", "nested");
    WriteFile(userData_ / "Config_2_00_00" / "VyrTonweave.ini", "[General]\nTheme=1\n");
    WriteFile(userData_ / "OldConfig_1_09_50" / "VyrTonweave.ini", "[General]\nTheme=1\n");

    TwApplicationSetting setting;
    setting.Initialize();
    EXPECT_EQ(setting.GetPreviousFormatVersionDirectory(), "Config_1_09_00");
    const fs::path current = userData_ / "Config_1_10_00";
    EXPECT_EQ(Testing::ReadFileText(current / "VyrTonweave.setting"), "<setting/>");
    EXPECT_FALSE(fs::exists(current / "old-only.txt"));
    EXPECT_FALSE(fs::exists(current / "Nested"));
    EXPECT_EQ(TwApplicationSetting::GetTheme(), 3);

    // With the current folder present nothing is searched again.
    TwApplicationSetting again;
    again.Initialize();
    EXPECT_EQ(again.GetPreviousFormatVersionDirectory(), "");
}

TEST_F(TwApplicationSettingTest, NewerAndForeignFoldersAreNeverAdopted) {
    WriteFile(userData_ / "Config_2_00_00" / "VyrTonweave.ini", "[General]\nTheme=2\n");
    WriteFile(userData_ / "OldConfig_1_09_00" / "VyrTonweave.ini", "[General]\nTheme=2\n");
    TwApplicationSetting setting;
    setting.Initialize();
    EXPECT_EQ(setting.GetPreviousFormatVersionDirectory(), "");
    EXPECT_FALSE(fs::exists(userData_ / "Config_1_10_00"));
    EXPECT_EQ(TwApplicationSetting::GetTheme(), 1);
}

TEST_F(TwApplicationSettingTest, AdvanceMarkerMayBeAFileOrAFolder) {
    WriteFile(userData_ / "enable_advance_vyr", "");
    EXPECT_TRUE(TwApplicationSetting::IsAdvanceEnabled());
    fs::remove(userData_ / "enable_advance_vyr");
    fs::create_directories(userData_ / "enable_advance_vyr" / "anything");
    EXPECT_TRUE(TwApplicationSetting::IsAdvanceEnabled());
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
