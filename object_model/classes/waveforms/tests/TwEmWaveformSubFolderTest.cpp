// Material sub-folders take their encode settings from the enclosing folder and are named by their
// object name.
#include <gtest/gtest.h>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"

using namespace Vyrco::Pelago;

namespace {

using Port = TwEmWaveformEncodeParamCommon::MaterialOutputPortType;

TEST(WaveformSubFolderTest, DefaultsDeferToTheEnclosingFolder) {
    TwEmWaveformFolder root;
    root.SetOutputPort(Port::OBA);
    auto* sub = new TwEmWaveformSubFolder();
    ASSERT_TRUE(Pelago2Object::AppendChildLink(&root, sub));
    EXPECT_FALSE(sub->GetExpand());
    EXPECT_EQ(sub->GetOutputPort(), Port::Default);
    EXPECT_EQ(sub->GetOutputDeviceCategory(),
              TwEmWaveformFolder::TwOutputDeviceCategory::outputDeviceCategory_Default);
    EXPECT_FALSE(sub->GetStreamQdpRoot() || sub->GetStreamQdpDeleteFlag() || sub->GetLockEditMaterial());
    EXPECT_EQ(sub->GetOutputPortTypeActual(), Port::OBA);
    // A sub-folder accepts Default, which the root folder refuses.
    EXPECT_EQ(sub->ValidateFieldValue("OutputPort", Pelago2Variant(0)), 0);
    sub->SetName("Voices");
    sub->SetDisplayName("Dialogue");
    EXPECT_EQ(sub->GetName(), "Dialogue");
    EXPECT_FALSE(sub->CopyValuesFrom(&root));
}

}  // namespace
