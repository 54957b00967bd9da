#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmToolConfig.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

TEST(TwEmToolConfigTest, DefaultsOfTheConfiguration) {
    TwEmToolConfig config;
    EXPECT_EQ(config.GetConvertLineFeedCodeText(), "\n");
    EXPECT_EQ(config.GetTimelineTrackInfoHeaderWidth(), 180);
    EXPECT_EQ(config.GetProjectBackupFileNum(), 8);
    EXPECT_EQ(config.GetMidiInDeviceId(), -1);
    EXPECT_EQ(config.GetMidiOutDeviceId(), -1);
    EXPECT_EQ(config.GetPresetSearchFolder(), ".\\Presets");
    EXPECT_EQ(config.GetPreferencesFolder(), ".\\Preferences");
    EXPECT_EQ(config.GetImportedAudioMaterialFolderName(), "downloads");
    EXPECT_EQ(config.GetCopyNameSuffix(), "copy");
    EXPECT_EQ(config.GetCopyNameSuffixDigits(), 3u);
    EXPECT_EQ(config.GetMorvintAnalyzeLevelAccuracy(), 6);
    EXPECT_EQ(config.GetLipSyncNoiseThreshold(), -48.0);
    EXPECT_EQ(config.GetLipSyncPitchShiftCent(), -10000.0);
    EXPECT_EQ(config.GetWaveformDisplayLength(), 10u);
    EXPECT_EQ(config.GetColorTheme().GetR(), 60);
    EXPECT_EQ(config.GetColorTheme().GetA(), 255);
    EXPECT_EQ(config.GetTimeLineScaleSettingType(), TwEmToolConfig::TimelineScaleSettingType::Cue);
    EXPECT_EQ(config.GetDragDropBehaviorForCueTowardCueType(),
              TwEmToolConfig::DragDropBehaviorForCueTowardCueType::Default);
    EXPECT_EQ(config.GetBpm(), 120.0);
    EXPECT_EQ(config.GetBeatNumerator(), 4);
    EXPECT_EQ(config.GetBeatDenominator(), 4);
    EXPECT_STREQ(config.GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmToolConfig");
    EXPECT_STREQ(TwEmToolConfig::StaticBaseName(), "ToolConfig");
}

TEST(TwEmToolConfigTest, CloneCarriesEveryFieldAndProjectIsNoSource) {
    TwEmToolConfig config;
    config.SetColorTheme(VyrColor(255, 1, 2, 3));
    config.SetPresetSearchFolder("p");
    config.SetPreferencesFolder("q");
    config.SetDownloadPath("d");
    config.SetBpm(90.0);
    std::unique_ptr<Pelago2Object> clone(config.CreateCopy());
    auto* copy = dynamic_cast<TwEmToolConfig*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetColorTheme().GetB(), 3);
    EXPECT_EQ(copy->GetPresetSearchFolder(), "p");
    EXPECT_EQ(copy->GetPreferencesFolder(), "q");
    EXPECT_EQ(copy->GetDownloadPath(), "d");
    EXPECT_EQ(copy->GetBpm(), 90.0);

    TwEmProjectV2 project;
    EXPECT_FALSE(config.CopyValuesFrom(&project));
    EXPECT_FALSE(config.CopyValuesFrom(nullptr));
    EXPECT_EQ(config.GetPresetSearchFolder(), "p");
}

}  // namespace
