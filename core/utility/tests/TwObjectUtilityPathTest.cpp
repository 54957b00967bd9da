#include <gtest/gtest.h>

#include "core/utility/TwObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using U = TwObjectUtility;

TEST(TwObjectUtilityPathTest, UserFileIsPerHostAndUser) {
    EXPECT_EQ(U::GetUserFilePath("/data/Game.tnwvproject", "PC-7", "anna"), "/data/Game_tnwvproject_PC-7_anna.tnwvuser");
    EXPECT_EQ(U::GetUserFilePath("C:/Work/Game", "pc.local", "a.b"), "C:/Work/Game_pc_local_a_b.tnwvuser");
    EXPECT_EQ(U::GetUserFilePath("", "PC-7", "anna"), "");
    // The tests run as user anna (USERNAME); the host is this machine's.
    const std::string host = U::ReplaceAll(FileUtility::GetMachineHostName(), ".", "_");
    EXPECT_EQ(U::GetUserFilePath("/data/Game.tnwvproject"), "/data/Game_tnwvproject_" + host + "_anna.tnwvuser");
}

TEST(TwObjectUtilityPathTest, SideFilesBesideTheProject) {
    const std::string project = "/data/Work/Game.tnwvproject";
    EXPECT_EQ(U::GetBookmarksFilePath(project), "/data/Work/Game.bookmarks");
    EXPECT_EQ(U::GetGlobalSettingsFilePath(project), "/data/Work/Game.tnwvglobal");
    EXPECT_EQ(U::GetMaterialInfoFilePath(project), "/data/Work/Game.materialinfo");
    EXPECT_EQ(U::GetIRReverbProjectPath("/data/Game.tnwvproject"), "/data/IRReverb/IRReverb.irproj");
    EXPECT_EQ(U::GetIRReverbProjectPath("C:/Work/Other.tnwvproject"), "C:/Work/IRReverb/IRReverb.irproj");
    EXPECT_EQ(U::GetPresetFolderPath(nullptr), "");
}

TEST(TwObjectUtilityPathTest, LipSyncNamesAndReplacement) {
    EXPECT_EQ(U::MakeLipSyncJsonFileName(std::string("voice.wav")), "voice_lips.json");
    EXPECT_EQ(U::MakeLipSyncJsonFileName(std::string("voice")), "voice_lips.json");
    EXPECT_EQ(U::MakeLipSyncJsonFileName(std::string("a.b.wav")), "a.b_lips.json");
    EXPECT_EQ(U::MakeLipSyncJsonFileName(static_cast<const Pelago2Object*>(nullptr)), "");
    EXPECT_EQ(U::ReplaceAll("a.b.c", ".", "_"), "a_b_c");
    EXPECT_EQ(U::ReplaceAll("a.b", ".", ".."), "a..b");
    EXPECT_EQ(U::ReplaceAll("abc", "", "x"), "abc");
}

class TwObjectUtilityProjectPathTest : public Testing::ProjectTreeFixture {};

TEST_F(TwObjectUtilityProjectPathTest, ProjectObjectForms) {
    auto* project = NewRoot<TwEmProjectV2>("Project");
    project->SetProjectFilePath("/data/Work/Game.tnwvproject");
    EXPECT_EQ(U::GetProjectFolder(project), "/data/Work");
    EXPECT_EQ(U::GetPresetFolderPath(project), "/data/Work/Preset/");
    EXPECT_EQ(U::GetGlobalSettingsFilePath(project), "/data/Work/Game.tnwvglobal");
    EXPECT_EQ(U::GetMaterialInfoFilePath(project), "/data/Work/Game.materialinfo");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using U = TwObjectUtility;

TEST(TwObjectUtilityUserSettingsTest, PerUserSettingsFileWithAndWithoutTag) {
    // The tests run as user anna (USERNAME).
    EXPECT_EQ(U::GetUserSettingsPath("C:/p/Game.tnwvproject"), "C:/p/Game_anna.user_settings");
    EXPECT_EQ(U::GetUserSettingsPath("C:/p/Game.other", "x"), "C:/p/Game_x_anna.user_settings");
}

class TwObjectUtilityFileStateTest : public Testing::ProjectTreeFixture {};

TEST_F(TwObjectUtilityFileStateTest, MaterialRootIsResolvedAgainstTheInfoFileFolder) {
    auto* file = NewRoot<TwEmMaterialInfoFile>("MaterialInfo");
    auto* materials = Add<TwEmWaveformFolder>(file, "Materials");
    const std::pair<const char*, const char*> cases[] = {
        {"Materials", "/data/P/Info/Materials"},
        {"materials", "/data/P/Info/materials"},
        {"../../Shared/Materials", "/data/Shared/Materials"},
        {"/srv/materials", "/srv/materials"},
    };
    for (const auto& [root, absolute] : cases) {
        file->SetMaterialRootPath(root);
        U::UpdateMaterialInfoPaths(file, "/data/P/Info/MaterialInfo.materialinfo");
        EXPECT_EQ(file->GetMaterialRootAbsolutePath(), absolute) << root;
        EXPECT_EQ(materials->GetMaterialAbsolutePath(), absolute) << root;
    }
    EXPECT_EQ(file->GetMaterialInfoPathAbsolutePath(), "/data/P/Info/MaterialInfo.materialinfo");
}

TEST_F(TwObjectUtilityFileStateTest, EditedWorkUnitMaterialInfoMakesTheProjectEdited) {
    auto* root = NewRoot("Game");
    auto* project = Add<TwEmProjectV2>(root, "Project");
    auto* workUnits = Add<TwEmWorkUnitFolder>(root, "WorkUnits");
    auto* unit = Add<TwEmWorkUnit>(workUnits, "WU");
    auto* unitInfo = Add<TwEmMaterialInfoFile>(workUnits, "WU_MaterialInfo");
    // New file objects start edited (never saved); take them as just saved.
    for (ITwEmFileInfo* file : std::initializer_list<ITwEmFileInfo*>{project, unit, unitInfo}) {
        file->SetIsEdited(false);
    }
    EXPECT_FALSE(U::IsProjectEdited(root));
    unitInfo->SetIsEdited(true);
    EXPECT_TRUE(U::IsProjectEdited(root));
    EXPECT_FALSE(U::IsFileEdited(unit));
    unitInfo->SetIsEdited(false);
    project->SetIsEdited(true);
    EXPECT_TRUE(U::IsProjectEdited(root));
    EXPECT_FALSE(U::IsProjectEdited(nullptr));

    EXPECT_EQ(U::FindObjectByToolPath(root, "WorkUnits/WU"), unit);
    EXPECT_EQ(U::FindObjectByToolPath(root, "Game/WorkUnits/WU"), unit);
    EXPECT_EQ(U::FindObjectByToolPath(root, "WorkUnits/Nothing"), nullptr);
    EXPECT_EQ(U::FindObjectByToolPath(nullptr, "WorkUnits/WU"), nullptr);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
