#include <gtest/gtest.h>

#include "core/manager/TwCoreManager.h"
#include "core/manager/TwUserSettingUpdater.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_framework/objects/Pelago2Manager.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/project/TwEmWorkUnit.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

class TwUserSettingUpdaterTest : public Testing::ProjectTreeFixture {
protected:
    void SetUp() override {
        manager.Initialize();
        // The manager owns the tree it is given.
        auto* root = new TwEmTonweaveV2Root();
        root->SetName("Game");
        settings = Add<TwEmUserSettings>(root, "UserSettings");
        manager.SetRootObject(root);
        manager.RegisterComponent(&updater);
    }

    void ChangeBuildRoot(Pelago2Object* object, const std::string& path) {
        std::vector<UpdateObjectData> changes;
        changes.emplace_back(object, std::string("BuildRootPath"), path, std::string());
        manager.NotifyUpdateObjects(nullptr, std::move(changes));
    }

    TwCoreManager manager;
    TwUserSettingUpdater updater;
    TwEmUserSettings* settings = nullptr;
};

TEST_F(TwUserSettingUpdaterTest, BuildRootChangeRecomputesTheAbsolutePathOnlyWithAProject) {
    EXPECT_EQ(updater.GetObjectName(), "TwUserSettingUpdater");
    settings->SetBuildRootPath("../Build");
    ChangeBuildRoot(settings, "../Build");
    EXPECT_EQ(settings->GetBuildRootAbsolutePath(), "");

    auto* project = Add<TwEmProjectV2>(manager.GetRootObject(), "Project");
    project->SetProjectFilePath("/data/Work/Game/Game.tnwvproject");
    ChangeBuildRoot(settings, "../Build");
    EXPECT_EQ(settings->GetBuildRootAbsolutePath(), "/data/Work/Build");
}

TEST_F(TwUserSettingUpdaterTest, OtherFieldsAndOtherClassesAreLeftAlone) {
    auto* project = Add<TwEmProjectV2>(manager.GetRootObject(), "Project");
    project->SetProjectFilePath("/data/Work/Game/Game.tnwvproject");
    settings->SetBuildRootPath("Out");
    std::vector<UpdateObjectData> changes;
    changes.emplace_back(settings, std::string("BuildRootPathX"), std::string("Out"), std::string());
    changes.emplace_back(project, std::string("BuildRootPath"), std::string("Out"), std::string());
    manager.NotifyUpdateObjects(nullptr, std::move(changes));
    EXPECT_EQ(settings->GetBuildRootAbsolutePath(), "");
    // Applied through the framework's field update (as an edit or an undo would be).
    EXPECT_TRUE(manager.UpdateField(UpdateObjectData(settings, "BuildRootPath", std::string("/srv/build"),
                                                     std::string("Out")),
                                    nullptr));
    EXPECT_EQ(settings->GetBuildRootAbsolutePath(), "/srv/build");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
