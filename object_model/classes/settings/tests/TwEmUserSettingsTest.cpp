#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmUserSettings.h"

namespace {

TEST(TwEmUserSettingsTest, NewSettingsDefaults) {
    TwEmUserSettings settings;
    EXPECT_EQ(settings.GetCurrentDefaultValuePresetName(), "Default");
    EXPECT_EQ(settings.GetPostProcessOption(), "\"%QSKPATH%\" \"%OUTPUT%\"");
    const bool trueFlags[] = {settings.GetCueSheetHierarchyOutputFlag(),
                              settings.GetQgnOutputFlag(),
                              settings.GetBuildListShowAll(),
                              settings.GetVersionControlIncludeChildItem(),
                              settings.GetPostProcessShowToolWindow(),
                              settings.GetSingleCueBuildPreviewFlag(),
                              settings.GetIncludeRelatedCuesInCuePreview(),
                              settings.GetExpand()};
    for (bool flag : trueFlags) {
        EXPECT_TRUE(flag);
    }
    const bool falseFlags[] = {settings.GetHrtfQdpRebuildFlag(),
                               settings.GetUnityInfoOutputFlag(),
                               settings.GetJsonOutputFlag(),
                               settings.GetCsHeaderOutputFlag(),
                               settings.GetMakeInGameQskFlag(),
                               settings.GetQskInfoFileOutputFlag(),
                               settings.GetQgnHeaderWithDatetimeFlag(),
                               settings.GetQgnHeaderWithFullPathFlag(),
                               settings.GetVersionControlIncludeAllItemsOfWu(),
                               settings.GetVersionControlLockWhenSaved(),
                               settings.GetVersionControlCommitWhenClose(),
                               settings.GetPostProcessUse(),
                               settings.GetSinglePlayerPreviewFlag(),
                               settings.GetAutoRepreviewFlag()};
    for (bool flag : falseFlags) {
        EXPECT_FALSE(flag);
    }
    EXPECT_EQ(static_cast<int>(settings.GetCurrentConnectionMode()), 0);
    EXPECT_EQ(settings.GetSelectPreviewType(), TwEmUserSettings::SelectPreviewType::None);
    EXPECT_EQ(settings.GetCurrentBusMap(), nullptr);
    EXPECT_EQ(settings.GetCurrentDspSetting(), nullptr);
    EXPECT_EQ(settings.GetCurrentWorkUnit(), nullptr);
    EXPECT_TRUE(settings.GetVersionInfo().empty());
}

TEST(TwEmUserSettingsTest, CurrentDspSettingText) {
    TwEmDspSetting setting;
    setting.SetName("DspSetting_0");
    TwEmDspSettingSnapshot snapshot;
    snapshot.SetName("Snapshot_0");
    TwEmUserSettings settings;
    EXPECT_EQ(settings.GetCurrentDspSettingString(), "None");
    settings.SetCurrentDspSettingSnapshot(&snapshot);
    EXPECT_EQ(settings.GetCurrentDspSettingString(), "None");
    settings.SetCurrentDspSetting(&setting);
    EXPECT_EQ(settings.GetCurrentDspSettingString(), "DspSetting_0/Snapshot_0");
    settings.SetCurrentDspSettingSnapshot(nullptr);
    EXPECT_EQ(settings.GetCurrentDspSettingString(), "DspSetting_0");
}

TEST(TwEmUserSettingsTest, ValueCopySharesReferences) {
    TwEmDspSetting setting;
    TwEmUserSettings source;
    source.SetCurrentDspSetting(&setting);
    source.SetBuildRootPath("out");
    TwEmUserSettings target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetCurrentDspSetting(), &setting);
    EXPECT_EQ(target.GetBuildRootPath(), "out");
}

}  // namespace
