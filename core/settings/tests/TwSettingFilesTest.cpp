#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/manager/TwCoreComponent.h"
#include "core/manager/TwCoreManager.h"
#include "core/manager/TwToolEventArgs.h"
#include "core/settings/TwApplicationSetting.h"
#include "core/tests/IsolatedHome.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/midi/TwEmMidiObject.h"
#include "object_model/classes/settings/ListPaneSettings.h"
#include "object_model/classes/targets/TargetPreviewSettingPlatforms.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingBase.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/objects/Pelago2Utility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

namespace fs = std::filesystem;

class WarningCatcher : public TwCoreComponent {
public:
    std::string GetObjectName() const override { return "WarningCatcher"; }
    void SetObjectName(std::string) override {}
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<WarningCatcher>(); }
    void NotifyToolSettinsMessage(ComponentBase*, TwEmToolSettingsMessageEventArgs* args) override {
        settingMessages.push_back(args->text);
    }
    void NotifySendLog(ComponentBase*, TwSendLogsEventArgs* args) override {
        if (args->GetType() == LogType::Warning) {
            warnings.push_back(args->GetMessage());
        }
    }
    std::vector<std::string> warnings;
    std::vector<std::string> settingMessages;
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
        TwApplicationSetting::ReleaseApplicationSettings(&core);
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

TEST_F(TwSettingFilesTest, MidiAssignmentsAreRepairedAtStartUp) {
    using Midi = TwEmMidiObject;
    const auto event = [](int value) { return static_cast<Midi::MidiEventType>(value); };
    const auto controller = [](int value) { return static_cast<Midi::MidiControllerType>(value); };
    auto* settings = static_cast<TwEmMidiSettings*>(TwApplicationSetting::CreateMidiSettings());
    auto* assign = Add<TwEmMidiAssignSettings>(settings, "Assign");
    // controller, value type, event, end event, minimum, maximum -> value type, maximum
    struct Case {
        int controller, valueType, event, endEvent, minimum, maximum, expectedValueType, expectedMaximum;
    };
    const Case cases[] = {
        {22, 0, 176, 176, 0, 0, 1, 127},        // Track3Volume, fixed, min = max
        {22, 0, 176, 224, 0, 0, 1, 16383},      // the same ending on a pitch bend
        {0, 0, 224, 176, 0, 16383, 0, 16383},   // a pitch bend keeps its 14-bit maximum
        {0, 0, 176, 176, 0, 16383, 0, 127},     // a control change is 7-bit
        {45, 2, 176, 176, 5, 90, 1, 90},        // TriskControlValue2 toggled: range, maximum kept
        {1, 2, 176, 176, 3, 3, 2, 3},           // not a continuous control: left alone
    };
    for (const Case& c : cases) {
        auto* midi = Add<Midi>(assign, "Midi");
        midi->SetControllerType(controller(c.controller));
        midi->SetValueType(static_cast<Midi::ValueType>(c.valueType));
        midi->SetEventType(event(c.event));
        midi->SetEndEventType(event(c.endEvent));
        midi->SetMinumum(c.minimum);
        midi->SetMaximum(c.maximum);
    }
    core.midiSetting = settings;
    ASSERT_TRUE(TwApplicationSetting::SaveMidiSetFile(&core, ""));
    EXPECT_TRUE(fs::exists(userData_ / "Config_1_10_00" / "VyrTonweaveMidi.midiset"));

    core.midiSetting = TwApplicationSetting::GetMidiSettings(&core);
    ASSERT_NE(core.midiSetting, nullptr);
    auto* loaded = core.midiSetting->GetFirstChild();
    ASSERT_NE(loaded, nullptr);
    const Midi* midi = static_cast<const Midi*>(loaded->GetFirstChild());
    for (const Case& c : cases) {
        ASSERT_NE(midi, nullptr);
        EXPECT_EQ(static_cast<int>(midi->GetValueType()), c.expectedValueType) << c.controller;
        EXPECT_EQ(midi->GetMaximum(), c.expectedMaximum) << c.controller << " " << c.event;
        midi = static_cast<const Midi*>(midi->GetNext());
    }

    // A null replacement keeps what is held; an empty set is not written.
    Pelago2Object* held = core.midiSetting;
    TwApplicationSetting::SetMidiSettings(&core, nullptr);
    EXPECT_EQ(core.midiSetting, held);
    TwApplicationSetting::SetMidiSettings(&core, TwApplicationSetting::CreateMidiSettings());
    EXPECT_FALSE(TwApplicationSetting::SaveMidiSetFile(&core, ""));
    TwApplicationSetting::ReleaseApplicationSettings(&core);
    EXPECT_EQ(core.midiSetting, nullptr);
}

TEST_F(TwSettingFilesTest, ExitSaveWritesWhatIsHeld) {
    core.toolConfig = TwApplicationSetting::GetToolConfig(&core);
    core.toolConfig->SetNameSuffixStartNumber(4);
    core.midiSetting = TwApplicationSetting::CreateMidiSettings();
    TwApplicationSetting::SaveApplicationSettings(&core);
    TwApplicationSetting::ReleaseApplicationSettings(&core);
    EXPECT_EQ(core.toolConfig, nullptr);
    EXPECT_FALSE(fs::exists(userData_ / "Config_1_10_00" / "VyrTonweaveMidi.midiset"));
    core.toolConfig = TwApplicationSetting::GetToolConfig(&core);
    EXPECT_EQ(core.toolConfig->GetNameSuffixStartNumber(), 4);
}

TEST_F(TwSettingFilesTest, InitializeFillsTheHoldersOfItsCoreManager) {
    TwApplicationSetting setting;
    core.RegisterComponent(&setting);
    setting.Initialize();
    EXPECT_NE(core.toolConfig, nullptr);
    EXPECT_NE(core.previewSetting, nullptr);
    EXPECT_NE(core.listPaneSetting, nullptr);
    EXPECT_NE(core.midiSetting, nullptr);
    // Only the tool configuration reaches disk at start-up; the others wait for the exit save.
    EXPECT_FALSE(fs::exists(userData_ / "Config_1_10_00" / "VyrTonweavePreview.setting"));
    TwApplicationSetting::SaveApplicationSettings(&core);
    EXPECT_TRUE(fs::exists(userData_ / "Config_1_10_00" / "VyrTonweavePreview.setting"));
    EXPECT_TRUE(fs::exists(userData_ / "Config_1_10_00" / "VyrTonweaveListPane.setting"));
    EXPECT_TRUE(fs::exists(userData_ / "Config_1_10_00" / "VyrTonweave.setting"));
    core.UnregisterComponent(&setting);
}

TEST_F(TwSettingFilesTest, DefaultPreviewSettingsListEveryPlatformWithItsTarget) {
    Pelago2Object* folder = TwApplicationSetting::CreateTargetPreviewSetting();
    const std::pair<TypeKey, TypeKey> expected[] = {
        {TypeKeyOf<TwEmTargetPreviewSettingPc>(), TypeKeyOf<TwEmTargetConfigPc>()},
        {TypeKeyOf<TwEmTargetPreviewSettingPs4>(), TypeKeyOf<TwEmTargetConfigPs4>()},
        {TypeKeyOf<TwEmTargetPreviewSettingXboxOne>(), TypeKeyOf<TwEmTargetConfigXboxOne>()},
        {TypeKeyOf<TwEmTargetPreviewSettingAndroid>(), TypeKeyOf<TwEmTargetConfigAndroid>()},
        {TypeKeyOf<TwEmTargetPreviewSettingiPhone>(), TypeKeyOf<TwEmTargetConfigiPhone>()},
        {TypeKeyOf<TwEmTargetPreviewSettingPublic>(), TypeKeyOf<TwEmTargetConfigPublic>()},
        {TypeKeyOf<TwEmTargetPreviewSettingWebGl>(), TypeKeyOf<TwEmTargetConfigWebGl>()},
        {TypeKeyOf<TwEmTargetPreviewSettingSwitch>(), TypeKeyOf<TwEmTargetConfigSwitch>()},
    };
    Pelago2Object* child = folder->GetFirstChild();
    for (const auto& [preview, target] : expected) {
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->GetTypeKey(), preview);
        const auto* setting = static_cast<TwEmTargetPreviewSettingBase*>(child);
        ASSERT_NE(setting->GetTargetConfigType(), nullptr);
        EXPECT_EQ(setting->GetTargetConfigType()->GetTypeName(), GetClassTypeInfo(target).GetTypeName());
        child = child->GetNext();
    }
    EXPECT_EQ(child, nullptr);
    folder->DeleteWithChildren();

    Pelago2Object* listPane = TwApplicationSetting::CreateListPaneSettings();
    ASSERT_NE(listPane->GetFirstChild(), nullptr);
    std::vector<std::string> names;
    for (auto* item = listPane->GetFirstChild()->GetFirstChild(); item != nullptr; item = item->GetNext()) {
        names.push_back(item->GetName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Cue", "Material", "Category"}));
    listPane->DeleteWithChildren();
}

TEST_F(TwSettingFilesTest, AdoptedPreviewSettingsAreConvertedOnce) {
    Pelago2Object* folder = TwApplicationSetting::CreateTargetPreviewSetting();
    auto* pc = static_cast<TwEmTargetPreviewSettingInterior*>(folder->GetFirstChild());
    pc->SetIpAddress("127.0.0.1");
    auto* publicSetting = static_cast<TwEmTargetPreviewSettingInterior*>(
        Pelago2Utility::FindChildOfExactType(folder, TypeKeyOf<TwEmTargetPreviewSettingPublic>(), false));
    publicSetting->SetIpAddress("192.168.0.5");
    publicSetting->SetIsConnectInteriorLibrary(true);
    ASSERT_TRUE(TwApplicationSetting::SaveFile(TwApplicationSetting::GetPreviewSettingFilePath(), folder, &core));
    folder->DeleteWithChildren();

    TwApplicationSetting adopted;
    adopted.previousFormatVersionDirectory = "Config_1_09_00";
    core.previewSetting = adopted.GetPreviewSetting(&core);
    const auto check = [&](bool pcConnects, bool publicConnects) {
        auto* loadedPc = static_cast<TwEmTargetPreviewSettingInterior*>(
            Pelago2Utility::FindChildOfExactType(core.previewSetting, TypeKeyOf<TwEmTargetPreviewSettingPc>(), false));
        auto* loadedPublic = static_cast<TwEmTargetPreviewSettingInterior*>(Pelago2Utility::FindChildOfExactType(
            core.previewSetting, TypeKeyOf<TwEmTargetPreviewSettingPublic>(), false));
        ASSERT_NE(loadedPc, nullptr);
        ASSERT_NE(loadedPublic, nullptr);
        EXPECT_EQ(loadedPc->GetIsConnectInteriorLibrary(), pcConnects);
        EXPECT_EQ(loadedPublic->GetIsConnectInteriorLibrary(), publicConnects);
        EXPECT_NE(static_cast<TwEmTargetPreviewSettingBase*>(loadedPc)->GetTargetConfigType(), nullptr);
    };
    check(true, false);
    // The converted file was written back: a later run without adoption reads the converted values.
    TwApplicationSetting later;
    core.previewSetting = later.GetPreviewSetting(&core);
    check(true, false);
}

TEST_F(TwSettingFilesTest, UnreadablePreviewAndListPaneFilesAreKeptAside) {
    const fs::path folder = userData_ / "Config_1_10_00";
    fs::create_directories(folder);
    std::ofstream(folder / "VyrTonweavePreview.setting") << "not xml";
    std::ofstream(folder / "VyrTonweaveListPane.setting") << "<broken";
    TwApplicationSetting setting;
    core.previewSetting = setting.GetPreviewSetting(&core);
    core.listPaneSetting = TwApplicationSetting::GetListPaneSettings(&core);
    ASSERT_NE(core.previewSetting, nullptr);
    ASSERT_NE(core.listPaneSetting, nullptr);
    EXPECT_EQ(Testing::ReadFileText(folder / "VyrTonweavePreview.setting.unreadable-1"), "not xml");
    EXPECT_EQ(Testing::ReadFileText(folder / "VyrTonweaveListPane.setting.unreadable-1"), "<broken");
    EXPECT_EQ(catcher.warnings.size(), 2u);
    // The exit save then writes the defaults without touching the kept files.
    TwApplicationSetting::SaveApplicationSettings(&core);
    EXPECT_EQ(Testing::ReadFileText(folder / "VyrTonweavePreview.setting.unreadable-1"), "not xml");
}

TEST_F(TwSettingFilesTest, ToolSettingChangesAreWrittenAndAnnounced) {
    core.toolConfig = TwApplicationSetting::GetToolConfig(&core);
    const UpdateObjectData change(core.toolConfig, "UseCopyNameSuffix", true, false);
    EXPECT_TRUE(TwApplicationSetting::UpdateToolSetting(&core, change, nullptr));
    EXPECT_TRUE(core.toolConfig->GetUseCopyNameSuffix());
    EXPECT_EQ(catcher.settingMessages, (std::vector<std::string>{"UseCopyNameSuffix"}));
    // A value of another type is refused by the reflection layer, and nothing is announced.
    const UpdateObjectData wrong(core.toolConfig, "UseCopyNameSuffix", std::string("yes"), std::string("no"));
    EXPECT_ANY_THROW(TwApplicationSetting::UpdateToolSetting(&core, wrong, nullptr));
    EXPECT_EQ(catcher.settingMessages.size(), 1u);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
