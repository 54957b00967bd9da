#include <gtest/gtest.h>

#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/utilities/ChannelConfigurationUtility.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

using namespace Vyrco::Pelago;

namespace {

using namespace TwChannelConfigurationUtility;
using ChannelConfiguration = Vyrco::Zqv2::VyrTonweave::TwObjects::ChannelConfiguration;
using Category = Vyrco::Zqv2::VyrTonweave::TwObjects::TwOutputDeviceCategory;

TEST(MaterialChannelUtilityTest, DefaultLayoutComesFromTheProject) {
    TwEmWaveform waveform;
    waveform.SetChannelConfiguration(ChannelConfiguration::Default);
    waveform.SetChannels(12);
    TwEmProjectV2 project;
    project.SetChannelConfiguration12(ChannelConfiguration::Ch7_1_4ch);
    EXPECT_EQ(GetChannelConfigurationActual(&waveform, &project), 212031);
    EXPECT_EQ(GetChannelConfigurationActual(&waveform, nullptr), 0x7FFFFFFF);
    waveform.SetChannelConfiguration(ChannelConfiguration::Ch5_1ch);
    EXPECT_EQ(GetChannelConfigurationActual(&waveform, &project), 3087);
    EXPECT_EQ(GetChannelConfigurationActual(nullptr, &project), 0);
    waveform.SetChannelConfiguration(ChannelConfiguration::None);
    waveform.SetChannels(11);
    EXPECT_EQ(GetChannelConfigurationActual(&waveform, &project), 0);
}

TEST(MaterialChannelUtilityTest, ObjectBasedOutputByMixerMethod) {
    TwEmProjectV2 project;
    TwEmWaveformFolder root;
    auto* waveform = new TwEmWaveform();
    Pelago2Object::AppendChildLink(&root, waveform);
    EXPECT_TRUE(IsObjectBasedAudioOutput(nullptr, &project));
    EXPECT_TRUE(IsObjectBasedAudioOutput(waveform, nullptr));

    project.SetMixerOperationMethod(TwEmProjectV2::MixerOperationMethod::MultiOutputBus);
    waveform->SetOutputDeviceCategory(Category::outputDeviceCategory_Default);
    root.SetOutputDeviceCategory(Category::outputDeviceCategory_OBA);
    EXPECT_TRUE(IsObjectBasedAudioOutput(waveform, &project));
    waveform->SetOutputDeviceCategory(Category::outputDeviceCategory_ChannelBase);
    EXPECT_FALSE(IsObjectBasedAudioOutput(waveform, &project));
    root.SetOutputDeviceCategory(Category::outputDeviceCategory_Default);
    waveform->SetOutputDeviceCategory(Category::outputDeviceCategory_Default);
    EXPECT_FALSE(IsObjectBasedAudioOutput(waveform, &project));

    project.SetMixerOperationMethod(TwEmProjectV2::MixerOperationMethod::MultiMixer);
    waveform->SetOutputPort(static_cast<TwEmWaveformEncodeParamCommon::MaterialOutputPortType>(4));
    EXPECT_TRUE(IsObjectBasedAudioOutput(waveform, &project));
    waveform->SetOutputPort(static_cast<TwEmWaveformEncodeParamCommon::MaterialOutputPortType>(1));
    EXPECT_FALSE(IsObjectBasedAudioOutput(waveform, &project));
}

}  // namespace
