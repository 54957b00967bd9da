#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/manager/TwCoreComponent.h"
#include "core/manager/TwCoreManager.h"
#include "core/manager/TwToolEventArgs.h"
#include "core/managers/TwHrtfManager.h"
#include "core/managers/tests/FakeRazivuV.h"
#include "core/tests/IsolatedHome.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

namespace fs = std::filesystem;

// Keeps every tool log line it hears.
class LogCatcher : public TwCoreComponent {
public:
    struct Line {
        LogType type;
        int index;
        std::string message;
    };
    std::string GetObjectName() const override { return "LogCatcher"; }
    void SetObjectName(std::string) override {}
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<LogCatcher>(); }
    void NotifySendLog(ComponentBase*, TwSendLogsEventArgs* args) override {
        lines.push_back({args->GetType(), args->GetIndex(), args->GetMessage()});
    }
    std::vector<Line> lines;
};

class TwHrtfManagerTest : public Testing::ProjectTreeFixture {
protected:
    void SetUp() override {
        core.Initialize();
        auto* root = new TwEmTonweaveV2Root();
        root->SetName("Game");
        project = Add<TwEmProjectV2>(root, "Game");
        settings = Add<TwEmUserSettings>(root, "UserSettings");
        core.SetRootObject(root);
        core.RegisterComponent(&logs);
        auto wrapper = std::make_unique<Testing::FakeRazivuV>();
        fake = wrapper.get();
        hrtf = std::make_unique<TwHrtfManager>(std::move(wrapper));
        hrtf->SetCoreManager(&core);
        appFolder = Testing::IsolatedHome() / "plugins" / "RazivuV";
        fs::remove_all(appFolder);
        fs::create_directories(appFolder);
        hrtf->SetApplicationHrtfFolder(appFolder.string());
    }
    void TearDown() override {
        hrtf.reset();
        core.UnregisterComponent(&logs);
    }

    void Touch(const std::string& name) { std::ofstream(appFolder / name) << "x"; }

    TwCoreManager core;
    LogCatcher logs;
    TwEmProjectV2* project = nullptr;
    TwEmUserSettings* settings = nullptr;
    Testing::FakeRazivuV* fake = nullptr;
    std::unique_ptr<TwHrtfManager> hrtf;
    fs::path appFolder;
};

TEST_F(TwHrtfManagerTest, TypeNamesAndDataFiles) {
    for (const char* name : {"Default", "PCN", "None"}) {
        EXPECT_FALSE(TwHrtfManager::IsExternalHrtfType(name)) << name;
    }
    for (const char* name : {"pcn", "", "Studio"}) {
        EXPECT_TRUE(TwHrtfManager::IsExternalHrtfType(name)) << name;
    }
    Touch("a.sxrcdat");
    Touch("b.SXRCDAT");
    Touch("c.sxrcdat.json");
    fs::create_directories(appFolder / "sub.sxrcdat");
    EXPECT_EQ(TwHrtfManager::ListHrtfDataFiles(appFolder.string()),
              (std::vector<std::string>{(appFolder / "a.sxrcdat").string()}));
    EXPECT_EQ(fake->variables["%APPHRTFDIR%"], appFolder.string());
}

TEST_F(TwHrtfManagerTest, LoadingAddsOnlyUnknownApplicationSets) {
    Touch("Hall.sxrcdat");
    Touch("Room.sxrcdat");
    Touch("Broken.sxrcdat");
    RazivuV::RazivuVHrtfInfo stored;
    stored.name = "Hall";
    stored.dataFileName = "Hall.sxrcdat";
    fake->storedInfo.push_back(stored);
    fake->failingPaths.push_back((appFolder / "Broken.sxrcdat").string());

    // Without an information path the file is not read, and Hall is added from the folder.
    hrtf->LoadProjectHrtfSets("/data/Game");
    EXPECT_EQ(fake->projectFolder, "/data/Game/RazivuV");
    EXPECT_EQ(fake->infoLoads, 0);
    EXPECT_EQ(fake->changes, 0);  // additions are made with notifications suppressed
    ASSERT_EQ(fake->list.size(), 3u);

    logs.lines.clear();
    project->SetRazivuVHrtfInfoPath("RazivuV/HrtfInfo.json");
    hrtf->LoadProjectHrtfSets("/data/Game");
    EXPECT_EQ(fake->infoLoads, 1);
    // Hall is in the stored list already; Room is added and logged; Broken is reported by the wrapper.
    std::vector<std::string> names;
    for (const auto& entry : fake->list) {
        names.push_back(entry.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"PCN", "Hall", "Room"}));
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_EQ(logs.lines[0].type, LogType::Error);
    EXPECT_EQ(logs.lines[0].message, "HRTF Error: cannot read " + (appFolder / "Broken.sxrcdat").string());
    EXPECT_EQ(logs.lines[1].type, LogType::Normal);
    EXPECT_EQ(logs.lines[1].index, 11);
    EXPECT_EQ(logs.lines[1].message, "Added reference to HRTF \"Room (%APPHRTFDIR%/Room.sxrcdat)\" to project. Added from: \"" +
                                         (appFolder / "Room.sxrcdat").string() + "\"");
}

TEST_F(TwHrtfManagerTest, ErrorCodesPickTheLogIndex) {
    // code, index, message
    const std::tuple<int, int, const char*> cases[] = {
        {-22, 11, "read failed"}, {-20, 11, "read failed"}, {-21, 10, "write failed"}, {-3, -1, "HRTF Error: other"}};
    for (const auto& [code, index, message] : cases) {
        logs.lines.clear();
        fake->ReportError(code, code == -3 ? "other" : message);
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_EQ(logs.lines[0].index, index) << code;
        EXPECT_EQ(logs.lines[0].message, message) << code;
        EXPECT_EQ(logs.lines[0].type, LogType::Error);
    }
}

TEST_F(TwHrtfManagerTest, PackingSwitchesOnlyExternalSetsOnceAndUpdatesTheProject) {
    Touch("Hall.sxrcdat");
    hrtf->LoadProjectHrtfSets("/data/Game");
    settings->SetHrtfQdpRebuildFlag(false);
    EXPECT_FALSE(hrtf->EnablePacking("PCN"));
    EXPECT_FALSE(hrtf->EnablePacking("Unknown"));
    EXPECT_FALSE(hrtf->HasPackedExternalHrtf());
    EXPECT_TRUE(hrtf->EnablePacking("Hall"));
    EXPECT_FALSE(hrtf->EnablePacking("Hall"));
    EXPECT_TRUE(hrtf->HasPackedExternalHrtf());
    // The list change points the project at the information file and asks for the HRTF bank rebuild.
    EXPECT_EQ(project->GetRazivuVHrtfInfoPath(), "RazivuV/HrtfInfo.json");
    EXPECT_TRUE(project->GetIsEdited());
    EXPECT_TRUE(settings->GetHrtfQdpRebuildFlag());
    EXPECT_EQ(fake->saves, 1);
    // A later change with the same path still sets the rebuild flag.
    settings->SetHrtfQdpRebuildFlag(false);
    fake->SetPacking("Hall", false);
    EXPECT_TRUE(settings->GetHrtfQdpRebuildFlag());
    EXPECT_EQ(fake->saves, 1);
}

TEST_F(TwHrtfManagerTest, MaterialInfoFilesPackEachStoredExternalTypeOnce) {
    Touch("Hall.sxrcdat");
    Touch("Room.sxrcdat");
    hrtf->LoadProjectHrtfSets("/data/Game");
    auto* info = NewRoot<TwEmMaterialInfoFile>("Info");
    auto* folder = Add<TwEmWaveformFolder>(info, "Materials");
    Add<TwEmWaveform>(folder, "a.wav")->SetHrtfType("Hall");
    Add<TwEmWaveform>(folder, "b.wav")->SetHrtfType("Hall");
    Add<TwEmWaveform>(folder, "c.wav")->SetHrtfType("Default");
    Add<TwEmWaveform>(folder, "d.wav")->SetHrtfType("PCN");
    fake->changes = 0;
    EXPECT_TRUE(hrtf->enablePackingIfExternalHRTFSet(info));
    EXPECT_EQ(fake->changes, 1);
    EXPECT_FALSE(fake->FindHrtfByName("Room")->enable);
    EXPECT_FALSE(hrtf->enablePackingIfExternalHRTFSet(info));

    project->SetHrtfType("Room");
    EXPECT_TRUE(hrtf->enablePackingIfExternalHRTFSet(project));
    EXPECT_FALSE(hrtf->enablePackingIfExternalHRTFSet(folder));
    EXPECT_FALSE(hrtf->enablePackingIfExternalHRTFSet(nullptr));
}

TEST_F(TwHrtfManagerTest, HrtfIdsOfWaveforms) {
    Touch("Hall.sxrcdat");
    Touch("Room.sxrcdat");
    hrtf->LoadProjectHrtfSets("/data/Game");  // Hall id 3, Room id 4
    hrtf->EnablePacking("Hall");
    auto* wave = Add<TwEmWaveform>(core.GetRootObject(), "w.wav");
    // Without the binaural kit selected every waveform resolves to "None".
    ASSERT_EQ(wave->GetHrtfTypeActual(), "None");
    EXPECT_TRUE(hrtf->AssignHrtfIds({wave}));
    EXPECT_EQ(wave->GetHrtfIndex(), 0);
    project->SetSoftwareBinauralizerType(TwEmProjectV2::SpatializerType::Raziv_uV);
    // project HRTF type (the waveform inherits it), expected id
    const std::pair<const char*, std::int32_t> cases[] = {{"PCN", 1}, {"Hall", 4}, {"Room", -1}, {"Missing", -1}};
    for (const auto& [type, id] : cases) {
        project->SetHrtfType(type);
        ASSERT_EQ(wave->GetHrtfTypeActual(), type);
        EXPECT_TRUE(hrtf->AssignHrtfIds({wave, nullptr}));
        EXPECT_EQ(wave->GetHrtfIndex(), id) << type;
    }
}

TEST_F(TwHrtfManagerTest, BackupFilesAndPackFile) {
    EXPECT_TRUE(hrtf->GetBackupFiles(true).empty());
    Touch("Hall.sxrcdat");
    hrtf->LoadProjectHrtfSets("/data/Game");
    project->SetRazivuVHrtfInfoPath("RazivuV/HrtfInfo.json");
    EXPECT_EQ(hrtf->GetBackupFiles(false), (std::vector<std::string>{"/data/Game/RazivuV/HrtfInfo.json"}));
    EXPECT_EQ(hrtf->GetBackupFiles(true),
              (std::vector<std::string>{"/data/Game/RazivuV/HrtfInfo.json", "/data/Game/RazivuV/Hall.sxrcdat",
                                        "/data/Game/RazivuV/Hall.json"}));
    hrtf->SetHrtfPackFilePath("/out/hrtf.pack");
    EXPECT_EQ(fake->packFilePath, "/out/hrtf.pack");
    EXPECT_TRUE(hrtf->MakeHrtfPackFile("/out/hrtf.pack"));
    EXPECT_EQ(hrtf->GetHrtfPlugin(), fake);
    // Saving waits for a savable project with changes.
    fake->modified = true;
    hrtf->SaveHrtfInfo();
    EXPECT_EQ(fake->saves, 0);
    core.SetProjectSavable(true);
    hrtf->SaveHrtfInfo();
    EXPECT_EQ(fake->saves, 1);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
