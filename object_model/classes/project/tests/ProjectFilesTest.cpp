#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_model/classes/project/ProjectLookup.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"

using namespace Vyrco::Pelago;

namespace {

// A project tree: root -> project object, work-unit folder, global folder. The manager link is only
// compared with null by the look-ups, so a stand-in address marks the tree as managed.
struct ProjectTree {
    std::unique_ptr<TwEmBase> root{new TwEmBase()};
    TwEmProjectV2* project = new TwEmProjectV2();
    TwEmWorkUnitFolder* workUnits = new TwEmWorkUnitFolder();
    TwEmGlobalFolder* globals = new TwEmGlobalFolder();
    char managerStandIn = 0;

    explicit ProjectTree(bool managed) {
        root->SetName("Root");
        project->SetName("Project");
        workUnits->SetName("WorkUnits");
        globals->SetName("GlobalSettings");
        Pelago2Object::AppendChildLink(root.get(), project);
        Pelago2Object::AppendChildLink(root.get(), workUnits);
        Pelago2Object::AppendChildLink(root.get(), globals);
        if (managed) {
            root->SetManager(reinterpret_cast<Pelago2Manager*>(&managerStandIn));
        }
    }
    ~ProjectTree() { root->ClearChildren(); }
};

TEST(ProjectLookupTest, FindsTheProjectOfManagedTreesOnly) {
    ProjectTree managed(true);
    EXPECT_EQ(FindProject(managed.workUnits), managed.project);
    EXPECT_EQ(FindProjectOfTree(managed.workUnits), managed.project);

    ProjectTree unmanaged(false);
    EXPECT_EQ(FindProject(unmanaged.workUnits), nullptr);
    EXPECT_EQ(FindProjectOfTree(unmanaged.workUnits), unmanaged.project);

    TwEmWorkUnitFolder detached;
    EXPECT_EQ(FindProject(&detached), nullptr);
    EXPECT_EQ(FindProjectOfTree(&detached), nullptr);
    EXPECT_EQ(FindProjectOfTree(nullptr), nullptr);
}

TEST(TwEmWorkUnitFolderTest, VersionControlPathFollowsTheProjectFolder) {
    ProjectTree unmanaged(false);
    unmanaged.project->SetProjectFilePath("C:/Game/Sound/Game.proj");
    EXPECT_EQ(unmanaged.workUnits->GetFileManagedByVersionControl(), "WorkUnits");

    ProjectTree managed(true);
    managed.project->SetProjectFilePath("C:/Game/Sound/Game.proj");
    EXPECT_EQ(managed.workUnits->GetFileManagedByVersionControl(), "C:/Game/Sound/WorkUnits");
    managed.project->SetProjectFilePath("Game.proj");
    EXPECT_EQ(managed.workUnits->GetFileManagedByVersionControl(), "WorkUnits");
}

struct FolderPathCase {
    const char* projectPath;
    const char* folderName;
    const char* expected;
};

class FolderAbsolutePathTest : public ::testing::TestWithParam<FolderPathCase> {};

TEST_P(FolderAbsolutePathTest, JoinsProjectFolderAndFolderNameWithOneSlash) {
    const FolderPathCase& c = GetParam();
    ProjectTree tree(true);
    tree.project->SetProjectFilePath(c.projectPath);
    tree.workUnits->SetName(c.folderName);
    EXPECT_EQ(tree.workUnits->GetFolderAbsolutePath(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderAbsolutePathTest,
    ::testing::Values(FolderPathCase{"C:/Game/Sound/Game.proj", "WorkUnits", "C:/Game/Sound/WorkUnits"},
                      FolderPathCase{"C:\\Game\\Sound\\Game.proj", "WorkUnits", "C:/Game/Sound/WorkUnits"},
                      FolderPathCase{"/home/a//Game.proj", "WU", "/home/a/WU"},
                      FolderPathCase{"Game.proj", "WorkUnits", "WorkUnits"},
                      FolderPathCase{"", "WorkUnits", "WorkUnits"}));

TEST(TwEmWorkUnitFolderTest, FolderOutsideAProjectAnswersItsNameInsteadOfFailing) {
    TwEmWorkUnitFolder detached;
    detached.SetName("WorkUnits");
    EXPECT_EQ(detached.GetFolderAbsolutePath(), "WorkUnits");
    EXPECT_EQ(detached.GetFileManagedByVersionControl(), "WorkUnits");
}

TEST(ProjectFilesTest, ExpansionDefaultsAndVersionTexts) {
    EXPECT_TRUE(TwEmGlobalFolder().GetExpand());
    EXPECT_TRUE(TwEmMaterialInfoFile().GetExpand());
    EXPECT_TRUE(TwEmWorkUnitFolder().GetExpand());
    TwEmWorkUnit workUnit;
    EXPECT_FALSE(workUnit.GetExpand());
    EXPECT_TRUE(workUnit.GetVersionInfo().empty());
    EXPECT_TRUE(workUnit.GetFormatVersion().empty());
    TwEmGlobalFolder globals;
    EXPECT_EQ(globals.GetQgnLimitSize(), 65536u);
    EXPECT_EQ(globals.GetNumMaxCategories(), 4);
}

TEST(ProjectFilesTest, VersionControlPathsOfFiles) {
    TwEmWorkUnit workUnit;
    workUnit.SetWorkUnitAbsolutePath("C:/wu/a.wu");
    EXPECT_EQ(workUnit.GetFileManagedByVersionControl(), "C:/wu/a.wu");
    TwEmMaterialInfoFile info;
    info.SetMaterialInfoPathAbsolutePath("C:/wu/a.info");
    EXPECT_EQ(info.GetFileManagedByVersionControl(), "C:/wu/a.info");
    TwEmGlobalFolder globals;
    globals.SetGlobalAbsolutePath("C:/g/globals.xml");
    EXPECT_EQ(globals.GetFileManagedByVersionControl(), "C:/g/globals.xml");
}

TEST(ProjectFilesTest, GlobalFolderIsAToolPathRootWithItsOwnDisplayName) {
    ProjectTree tree(true);
    auto* setting = new TwEmBase();
    setting->SetName("Category_0");
    Pelago2Object::AppendChildLink(tree.globals, setting);
    EXPECT_EQ(setting->GetToolObjectPath(), "/GlobalSettings/Category_0");

    tree.globals->SetDisplayName("Global Settings");
    EXPECT_EQ(tree.globals->GetName(), "GlobalSettings");
    EXPECT_EQ(setting->GetDisplayToolObjectPath(), "/Global Settings/Category_0");
    EXPECT_EQ(setting->GetToolObjectPath(), "/GlobalSettings/Category_0");
}

}  // namespace
