#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/manager/TwCoreComponent.h"
#include "core/manager/TwCoreManager.h"
#include "core/manager/TwToolEventArgs.h"
#include "core/settings/TwApplicationSetting.h"
#include "core/tests/IsolatedHome.h"
#include "core/utility/tests/ProjectTreeFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

namespace fs = std::filesystem;

class WarningCatcher : public TwCoreComponent {
public:
    std::string GetObjectName() const override { return "WarningCatcher"; }
    void SetObjectName(std::string) override {}
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<WarningCatcher>(); }
    void NotifySendLog(ComponentBase*, TwSendLogsEventArgs* args) override {
        if (args->GetType() == LogType::Warning) {
            warnings.push_back(args->GetMessage());
        }
    }
    std::vector<std::string> warnings;
};

class TwSettingFilesTest : public Testing::ProjectTreeFixture {
protected:
    void SetUp() override {
        userData_ = Testing::IsolatedHome() / "data" / "VYRKIT" / "Zqv2" / "VyrTonweave";
        fs::remove_all(userData_);
        TwApplicationSetting::UseUserDataFolderForSettings();
        core.Initialize();
        core.RegisterComponent(&catcher);
    }
    void TearDown() override {
        if (core.toolConfig != nullptr) {
            core.toolConfig->DeleteWithChildren();
            core.toolConfig = nullptr;
        }
        core.UnregisterComponent(&catcher);
        fs::remove_all(userData_);
    }

    fs::path userData_;
    TwCoreManager core;
    WarningCatcher catcher;
};

TEST_F(TwSettingFilesTest, MissingToolConfigIsWrittenWithDefaultsAndReadBack) {
    const fs::path file = userData_ / "Config_1_10_00" / "VyrTonweave.setting";
    EXPECT_EQ(TwApplicationSetting::GetToolConfigFilePath(), file.string());
    core.toolConfig = TwApplicationSetting::GetToolConfig(&core);
    ASSERT_NE(core.toolConfig, nullptr);
    EXPECT_TRUE(fs::exists(file));

    core.toolConfig->SetNameSuffixStartNumber(7);
    core.toolConfig->SetCopyNameSuffix("copy");
    ASSERT_TRUE(TwApplicationSetting::SaveToolConfig(&core));
    core.toolConfig = TwApplicationSetting::GetToolConfig(&core);
    ASSERT_NE(core.toolConfig, nullptr);
    EXPECT_EQ(core.toolConfig->GetNameSuffixStartNumber(), 7);
    EXPECT_EQ(core.toolConfig->GetCopyNameSuffix(), "copy");
    EXPECT_TRUE(catcher.warnings.empty());
}

TEST_F(TwSettingFilesTest, UnreadableToolConfigIsKeptAsideAndReported) {
    const fs::path folder = userData_ / "Config_1_10_00";
    fs::create_directories(folder);
    const std::string corrupt = "<?xml version=\"1.0\"?><PelagoTree><broken";
    std::ofstream(folder / "VyrTonweave.setting") << corrupt;
    std::ofstream(folder / "VyrTonweave.setting.unreadable-1") << "an earlier one";

    core.toolConfig = TwApplicationSetting::GetToolConfig(&core);
    ASSERT_NE(core.toolConfig, nullptr);
    EXPECT_EQ(core.toolConfig->GetNameSuffixStartNumber(), TwEmToolConfig().GetNameSuffixStartNumber());
    // The user's file survives beside the new default one; the earlier copy is untouched.
    EXPECT_EQ(Testing::ReadFileText(folder / "VyrTonweave.setting.unreadable-2"), corrupt);
    EXPECT_EQ(Testing::ReadFileText(folder / "VyrTonweave.setting.unreadable-1"), "an earlier one");
    EXPECT_NE(Testing::ReadFileText(folder / "VyrTonweave.setting"), corrupt);
    ASSERT_EQ(catcher.warnings.size(), 1u);
    EXPECT_NE(catcher.warnings[0].find("VyrTonweave.setting.unreadable-2"), std::string::npos);

    // A file of another class is no tool configuration either.
    std::ofstream(folder / "VyrTonweave.setting") << "<?xml version=\"1.0\"?><PelagoTree/>";
    core.toolConfig = TwApplicationSetting::GetToolConfig(&core);
    EXPECT_TRUE(fs::exists(folder / "VyrTonweave.setting.unreadable-3"));
}

TEST_F(TwSettingFilesTest, SavingNothingIsAnErrorAndFailsCleanly) {
    EXPECT_FALSE(TwApplicationSetting::SaveFile("/tmp/x.setting", nullptr, &core));
    EXPECT_FALSE(TwApplicationSetting::SaveFile("/tmp/x.setting", nullptr, nullptr));
    EXPECT_FALSE(TwApplicationSetting::SaveToolConfig(&core));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
