#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/settings/TwApplicationSetting.h"
#include "core/settings/tests/UserDataFixture.h"
#include "core/tests/IsolatedHome.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

namespace fs = std::filesystem;

class TwToolLayoutStorageTest : public Testing::UserDataFixture {
protected:
};

TEST_F(TwToolLayoutStorageTest, LayoutsAreFilesOfTheirFormatFolder) {
    const QRect geometry(10, 20, 1280, 720);
    const QByteArray state("\x00\x01dock", 6);
    TwApplicationSetting::SaveToolLayout(geometry, true, state, "Mixing", 3);
    const fs::path file = userData_ / "ToolLayouts" / "Layout_3" / "toolLayout_Mixing.ini";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_NE(Testing::ReadFileText(file).find("layoutFormatVersion=3"), std::string::npos);
    EXPECT_EQ(TwApplicationSetting::LoadToolLayoutGeometry("Mixing", 3).toRect(), geometry);
    EXPECT_EQ(TwApplicationSetting::LoadToolLayoutWindowState("Mixing", 3), state);
    EXPECT_TRUE(TwApplicationSetting::LoadToolLayoutWindowMaximized("Mixing", 3));

    TwApplicationSetting::SaveToolLayout(geometry, false, state, "", 3);
    EXPECT_TRUE(fs::exists(userData_ / "ToolLayouts" / "Layout_3" / "toolLayout.ini"));

    // Never saved: the defaults.
    EXPECT_FALSE(TwApplicationSetting::LoadToolLayoutWindowMaximized("Never", 3));
    EXPECT_FALSE(TwApplicationSetting::LoadToolLayoutGeometry("Never", 3).isValid());
    EXPECT_TRUE(TwApplicationSetting::LoadToolLayoutWindowState("Never", 3).isEmpty());
}

TEST_F(TwToolLayoutStorageTest, FoldersAndExtraFilesByFormat) {
    const QString base = QString::fromStdString(userData_.string());
    EXPECT_EQ(TwApplicationSetting::GetToolLayoutFolder(1), base + "/ToolLayout");
    EXPECT_EQ(TwApplicationSetting::GetToolLayoutFolder(2), base + "/ToolLayout_2");
    EXPECT_EQ(TwApplicationSetting::GetToolLayoutFolder(3), base + "/ToolLayouts/Layout_3");
    EXPECT_EQ(TwApplicationSetting::CreateToolLayoutExtraSettings("Mixing", 3)->fileName(),
              base + "/ToolLayouts/Layout_3/ExtraSettings/toolLayout_Mixing_ex.ini");
    EXPECT_EQ(TwApplicationSetting::CreateToolLayoutExtraSettings("", 2)->fileName(),
              base + "/ToolLayout_2/ExtraSettings/toolLayout_ex.ini");
}

TEST_F(TwToolLayoutStorageTest, SubLayoutsComeFromTheNewestOlderVersion) {
    const fs::path root = userData_ / "toolSubLayout";
    fs::create_directories(root / "Ver_3_40_00");
    fs::create_directories(root / "Ver_3_50_00");
    std::ofstream(root / "Ver_3_40_00" / "old.ini") << "old";
    std::ofstream(root / "Ver_3_50_00" / "list.ini") << "list";
    TwApplicationSetting::CopyPreviousToolSubLayouts();
    EXPECT_EQ(TwApplicationSetting::GetToolSubLayoutFolder().toStdString(), (root / "Ver_3_55_00").string());
    EXPECT_EQ(Testing::ReadFileText(root / "Ver_3_55_00" / "list.ini"), "list");
    EXPECT_FALSE(fs::exists(root / "Ver_3_55_00" / "old.ini"));

    fs::remove_all(root);
    fs::create_directories(root / "Ver_3_40_00");
    fs::create_directories(root / "Ver_3_60_00");
    std::ofstream(root / "Ver_3_40_00" / "old.ini") << "old";
    TwApplicationSetting::CopyPreviousToolSubLayouts();
    EXPECT_FALSE(fs::exists(root / "Ver_3_55_00"));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
