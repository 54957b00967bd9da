#include <gtest/gtest.h>

#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingMap.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace {

TEST(TwEmTargetPreviewSettingsTest, AddressTexts) {
    const std::pair<const char*, const char*> table[] = {
        {"0.0.0.0", "Invalid IP (0.0.0.0)"},         {"0.0.0.0.5", "Invalid IP (0.0.0.0.5)"},
        {"10.0.0.0.0", "IP Address : 10.0.0.0.0"},   {"0.0.0", "IP Address : 0.0.0"},
        {"192.168.0.2", "IP Address : 192.168.0.2"},
    };
    for (const auto& [address, text] : table) {
        TwEmTargetPreviewSettingDefault setting;
        setting.SetIpAddress(address);
        EXPECT_EQ(setting.GetPreviewTargetText(), text);
    }
    TwEmTargetPreviewSettingDefault fresh;
    EXPECT_EQ(fresh.GetPreviewTargetText(), "Invalid IP (0.0.0.0)");
}

TEST(TwEmTargetPreviewSettingsTest, PcAndPublicUseTheInternalPreviewerByDefault) {
    TwEmTargetPreviewSettingPc pc;
    TwEmTargetPreviewSettingPublic publicSetting;
    for (TwEmTargetPreviewSettingInterior* setting :
         {static_cast<TwEmTargetPreviewSettingInterior*>(&pc),
          static_cast<TwEmTargetPreviewSettingInterior*>(&publicSetting)}) {
        EXPECT_EQ(setting->GetPreviewTargetText(), "Use Internal Previewer");
        setting->SetIsConnectInteriorLibrary(false);
        EXPECT_EQ(setting->GetPreviewTargetText(), "IP Address : 127.0.0.1");
    }
    EXPECT_FALSE(publicSetting.CopyValuesFrom(&pc));
    TwEmTargetPreviewSettingPc copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&pc));
    EXPECT_FALSE(copy.GetIsConnectInteriorLibrary());
}

TEST(TwEmTargetPreviewSettingsTest, MapEntryFollowsItsTargetButKeepsIds) {
    TwEmTargetPreviewSettingMap entry;
    EXPECT_EQ(entry.GetTargetConfigType(), TypeKey::Unknown());
    EXPECT_FALSE(entry.GetTargetConfigUniqId() == entry.GetPreviewSettingsUniqId());
    const vyr_uuid idBefore = entry.GetTargetConfigUniqId();

    TwEmTargetConfigAndroid android;
    entry.SetTargetConfig(&android);
    EXPECT_EQ(entry.GetTargetConfigType(), TwEmTargetConfigAndroid::StaticType());
    EXPECT_TRUE(entry.GetTargetConfigUniqId() == idBefore);
    entry.SetTargetConfig(nullptr);
    EXPECT_EQ(entry.GetTargetConfigType(), TypeKey::Unknown());

    TwEmTargetPreviewSettingMapFolder folder;
    EXPECT_FALSE(folder.CopyValuesFrom(&entry));
    EXPECT_FALSE(entry.CopyValuesFrom(&folder));
}

}  // namespace
