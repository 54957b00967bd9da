#include <gtest/gtest.h>

#include <tuple>

#include "core/utility/TwObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

class TwProjectPathRulesTest : public Testing::ProjectTreeFixture {};

TEST_F(TwProjectPathRulesTest, UserFileNamesCarryHostAndUser) {
    // project file, host, user, expected
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"/data/Game.tnwvproject", "PC-7", "anna", "/data/Game_tnwvproject_PC-7_anna.tnwvuser"},
        {"C:/Work/Game.tnwvproject", "PC-7", "anna", "C:/Work/Game_tnwvproject_PC-7_anna.tnwvuser"},
        {"C:/Work/Game", "pc.local", "a.b", "C:/Work/Game_pc_local_a_b.tnwvuser"},
        {"/data/My.Game.tnwvproject", "h", "u", "/data/My_Game_tnwvproject_h_u.tnwvuser"},
        {"", "PC-7", "anna", ""},
    };
    for (const auto& [path, host, user, expected] : cases) {
        EXPECT_EQ(TwObjectUtility::GetUserFilePath(path, host, user), expected) << path;
    }
    // The one-argument form takes USERNAME (set to anna for the tests) and the machine's host name.
    EXPECT_EQ(TwObjectUtility::GetUserFilePath("/data/Game.tnwvproject"),
              TwObjectUtility::GetUserFilePath("/data/Game.tnwvproject", FileUtility::GetMachineHostName(), "anna"));
}

TEST_F(TwProjectPathRulesTest, SideFilesBesideTheProject) {
    const std::string project = "/data/Game.tnwvproject";
    EXPECT_EQ(TwObjectUtility::GetBookmarksFilePath(project), "/data/Game.bookmarks");
    EXPECT_EQ(TwObjectUtility::GetGlobalSettingsFilePath(project), "/data/Game.tnwvglobal");
    EXPECT_EQ(TwObjectUtility::GetMaterialInfoFilePath(project), "/data/Game.materialinfo");
    EXPECT_EQ(TwObjectUtility::GetIRReverbProjectPath(project), "/data/IRReverb/IRReverb.irproj");
    EXPECT_EQ(TwObjectUtility::GetIRReverbProjectPath("C:/Work/Other.tnwvproject"), "C:/Work/IRReverb/IRReverb.irproj");

    auto* root = NewRoot();
    auto* projectObject = Add<TwEmProjectV2>(root, "Game");
    projectObject->SetProjectFilePath(project);
    EXPECT_EQ(TwObjectUtility::GetPresetFolderPath(projectObject), "/data/Preset/");
    EXPECT_EQ(TwObjectUtility::GetPresetFolderPath(nullptr), "");
    EXPECT_EQ(TwObjectUtility::GetProjectFolder(projectObject), "/data");
    EXPECT_EQ(TwObjectUtility::GetGlobalSettingsFilePath(projectObject), "/data/Game.tnwvglobal");
    EXPECT_EQ(TwObjectUtility::GetMaterialInfoFilePath(projectObject), "/data/Game.materialinfo");
    EXPECT_EQ(TwObjectUtility::GetUserSettingsPathOfProject(projectObject), "/data/Game_anna.user_settings");
    EXPECT_EQ(TwObjectUtility::GetUserSettingsPath("C:/p/Game.any", "x"), "C:/p/Game_x_anna.user_settings");
    EXPECT_EQ(TwObjectUtility::GetUserSettingsPath("C:/p/Game"), "C:/p/Game_anna.user_settings");
}

TEST_F(TwProjectPathRulesTest, LipSyncNamesAndReplacement) {
    EXPECT_EQ(TwObjectUtility::MakeLipSyncJsonFileName("voice.wav"), "voice_lips.json");
    EXPECT_EQ(TwObjectUtility::MakeLipSyncJsonFileName("voice"), "voice_lips.json");
    EXPECT_EQ(TwObjectUtility::MakeLipSyncJsonFileName("a.b.wav"), "a.b_lips.json");
    EXPECT_EQ(TwObjectUtility::MakeLipSyncJsonFileName("/data/v1.0/voice"), "/data/v1_lips.json");
    EXPECT_EQ(TwObjectUtility::MakeLipSyncJsonFileName(static_cast<const Pelago2Object*>(nullptr)), "");
    EXPECT_EQ(TwObjectUtility::ReplaceAll("a.b.c", ".", "_"), "a_b_c");
    EXPECT_EQ(TwObjectUtility::ReplaceAll("a.b", ".", ".."), "a..b");
    EXPECT_EQ(TwObjectUtility::ReplaceAll("abc", "", "x"), "abc");
}

TEST_F(TwProjectPathRulesTest, MaterialRootsFollowTheMaterialInfoFile) {
    auto* root = NewRoot();
    auto* file = Add<TwEmMaterialInfoFile>(root, "Game_MaterialInfo");
    auto* materials = Add<TwEmWaveformFolder>(file, "Materials");
    // root as given, expected absolute root
    const std::pair<const char*, const char*> cases[] = {
        {"Materials", "/data/Game/Materials"},
        {"materials", "/data/Game/materials"},
        {"../../Shared/Wav", "/Shared/Wav"},
        {"./Wav", "/data/Game/Wav"},
        {"/srv/wav", "/srv/wav"},
    };
    for (const auto& [given, expected] : cases) {
        file->SetMaterialRootPath(given);
        TwObjectUtility::UpdateMaterialInfoPaths(file, "/data/Game/Game.materialinfo");
        EXPECT_EQ(file->GetMaterialInfoPathAbsolutePath(), "/data/Game/Game.materialinfo");
        EXPECT_EQ(file->GetMaterialRootAbsolutePath(), expected) << given;
        EXPECT_EQ(materials->GetSrcFileAbsolutePath(), expected) << given;
        EXPECT_EQ(materials->GetMaterialAbsolutePath(), expected) << given;
    }
}

TEST_F(TwProjectPathRulesTest, ToolPathsByNameWithOrWithoutTheStart) {
    auto* root = NewRoot();
    auto* units = Add<TwEmWorkUnitFolder>(root, "WorkUnits");
    auto* unit = Add<TwEmWorkUnit>(units, "Main");
    EXPECT_EQ(TwObjectUtility::FindObjectByToolPath(root, "WorkUnits/Main"), unit);
    EXPECT_EQ(TwObjectUtility::FindObjectByToolPath(units, "Main"), unit);
    EXPECT_EQ(TwObjectUtility::FindObjectByToolPath(root, "Game/WorkUnits/Main"), unit);
    EXPECT_EQ(TwObjectUtility::FindObjectByToolPath(root, "WorkUnits/Missing"), nullptr);
    EXPECT_EQ(TwObjectUtility::FindObjectByToolPath(nullptr, "WorkUnits"), nullptr);
}

TEST_F(TwProjectPathRulesTest, EditStateOfFileLevelObjects) {
    auto* root = NewRoot();
    auto* project = Add<TwEmProjectV2>(root, "Game");
    auto* settings = Add<TwEmUserSettings>(root, "UserSettings");
    auto* units = Add<TwEmWorkUnitFolder>(root, "WorkUnits");
    auto* unit = Add<TwEmWorkUnit>(units, "WU_A");
    auto* unitInfo = Add<TwEmMaterialInfoFile>(units, "WU_A_MaterialInfo");
    for (ITwEmFileInfo* file : std::initializer_list<ITwEmFileInfo*>{project, settings, unit, unitInfo}) {
        file->SetIsEdited(false);
    }
    EXPECT_FALSE(TwObjectUtility::IsProjectEdited(root));
    // A work unit's own material-info file counts even while the unit is saved.
    unitInfo->SetIsEdited(true);
    EXPECT_TRUE(TwObjectUtility::IsFileEdited(unitInfo));
    EXPECT_TRUE(TwObjectUtility::IsProjectEdited(root));
    unitInfo->SetIsEdited(false);
    settings->SetIsEdited(true);
    EXPECT_TRUE(TwObjectUtility::IsProjectEdited(root));
    settings->SetIsEdited(false);
    unit->SetIsEdited(true);
    EXPECT_TRUE(TwObjectUtility::IsProjectEdited(root));
    EXPECT_FALSE(TwObjectUtility::IsFileEdited(units));
    EXPECT_FALSE(TwObjectUtility::IsProjectEdited(nullptr));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
