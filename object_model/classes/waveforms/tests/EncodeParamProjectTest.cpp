// Encode-parameter resolutions inside a project: ports from channel configurations, HRTF answers by
// binauraliser and operation method, the project's loop interpretation, and the port's visibility.
#include <gtest/gtest.h>

#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

using namespace Vyrco::Pelago;

namespace {

using Port = TwEmWaveformEncodeParamCommon::MaterialOutputPortType;
using Loop = TwEmWaveformEncodeParamCommon::LoopInterpretation;
using Config = TwEmProjectV2::ChannelConfiguration;

// root -> project, root -> material folder -> waveform; the tree owns the children.
struct ProjectTree {
    TwEmTonweaveV2Root root;
    TwEmProjectV2* project = new TwEmProjectV2();
    TwEmWaveformFolder* folder = new TwEmWaveformFolder();
    TwEmWaveform* waveform = new TwEmWaveform();
    ProjectTree() {
        Pelago2Object::AppendChildLink(&root, project);
        Pelago2Object::AppendChildLink(&root, folder);
        Pelago2Object::AppendChildLink(folder, waveform);
        waveform->SetOutputPort(Port::Default);
        waveform->SetLoopInterpretation(Loop::Default);
        folder->SetLoopInterpretation(Loop::Default);
    }
};

TEST(EncodeParamProjectTest, ChannelConfigurationDecidesTheWaveformsPort) {
    ProjectTree tree;
    tree.folder->SetOutputPort(Port::OBA);
    EXPECT_EQ(tree.waveform->GetOutputPortTypeActual(), Port::OBA);
    tree.waveform->SetChannelConfiguration(Config::Ambisonics2P);
    tree.waveform->SetOutputPort(Port::PassThrough);
    EXPECT_EQ(tree.waveform->GetOutputPortTypeActual(), Port::Ambisonics);
    tree.waveform->SetChannelConfiguration(Config::Ch7_1_4ch);
    EXPECT_EQ(tree.waveform->GetOutputPortTypeActual(), Port::Ch7_1_4);
    // An unset configuration takes the project's for the channel count.
    tree.waveform->SetChannelConfiguration(Config::Default);
    tree.waveform->SetChannels(4);
    tree.project->SetChannelConfiguration4(Config::Ambisonics1P);
    EXPECT_EQ(tree.waveform->GetOutputPortTypeActual(), Port::Ambisonics);
}

TEST(EncodeParamProjectTest, WithoutTheRazivBinauraliserHrtfIsNoneAndLocked) {
    ProjectTree tree;
    tree.project->SetSoftwareBinauralizerType(TwEmProjectV2::SpatializerType::None);
    tree.waveform->SetHrtfType("TC4");
    EXPECT_EQ(tree.waveform->GetHrtfTypeActual(), "None");
    EXPECT_FALSE(tree.waveform->IsFieldEditable("HrtfType"));
}

TEST(EncodeParamProjectTest, UnderMultiMixerThePortDecidesTheHrtf) {
    ProjectTree tree;
    tree.project->SetSoftwareBinauralizerType(TwEmProjectV2::SpatializerType::Raziv_uV);
    tree.project->SetHrtfType("TC4A");
    tree.project->SetMixerOperationMethod(TwEmProjectV2::MixerOperationMethod::MultiMixer);
    tree.waveform->SetHrtfType("PCN");

    tree.folder->SetOutputPort(Port::PassThrough);
    EXPECT_EQ(tree.waveform->GetInheritedHrtfType(), "None");
    EXPECT_EQ(tree.waveform->GetHrtfTypeActual(), "None");

    tree.folder->SetOutputPort(Port::Vizovo);
    EXPECT_EQ(tree.waveform->GetInheritedHrtfType(), "Default");
    EXPECT_EQ(tree.waveform->GetHrtfTypeActual(), "TC4A");
    EXPECT_FALSE(tree.waveform->IsFieldEditable("HrtfType"));

    tree.folder->SetOutputPort(Port::OBA);
    EXPECT_EQ(tree.waveform->GetHrtfTypeActual(), "PCN");
    EXPECT_TRUE(tree.waveform->IsFieldEditable("HrtfType"));
    EXPECT_TRUE(tree.waveform->IsFieldVisible("OutputPort"));
}

TEST(EncodeParamProjectTest, UnderMultiOutputBusTheDeviceCategoryDecidesTheHrtf) {
    ProjectTree tree;
    tree.project->SetSoftwareBinauralizerType(TwEmProjectV2::SpatializerType::Raziv_uV);
    tree.project->SetHrtfType("TC4A");
    tree.project->SetMixerOperationMethod(TwEmProjectV2::MixerOperationMethod::MultiOutputBus);
    tree.waveform->SetOutputDeviceCategory(
        TwEmWaveform::TwOutputDeviceCategory::outputDeviceCategory_Default);
    tree.folder->SetHrtfType("TC4");
    tree.folder->SetOutputDeviceCategory(
        TwEmWaveformFolder::TwOutputDeviceCategory::outputDeviceCategory_OBA);
    EXPECT_EQ(tree.waveform->GetHrtfTypeActual(), "TC4");
    tree.folder->SetOutputDeviceCategory(
        TwEmWaveformFolder::TwOutputDeviceCategory::outputDeviceCategory_Omni);
    EXPECT_EQ(tree.waveform->GetHrtfTypeActual(), "TC4A");
    EXPECT_FALSE(tree.waveform->IsFieldVisible("OutputPort"));
    EXPECT_FALSE(tree.waveform->IsFieldVisible("OutputPortActual"));
}

TEST(EncodeParamProjectTest, LoopInterpretationFallsBackToTheProject) {
    ProjectTree tree;
    tree.project->SetLoopInterpretation(Loop::Default);
    EXPECT_EQ(tree.waveform->GetLoopInterpretationActual(), Loop::UseAllMarkers);
    tree.project->SetLoopInterpretation(Loop::IgnoreAllMarkers);
    EXPECT_EQ(tree.waveform->GetLoopInterpretationActual(), Loop::IgnoreAllMarkers);
    tree.folder->SetLoopInterpretation(Loop::UseLoopMarkers);
    EXPECT_EQ(tree.waveform->GetLoopInterpretationActual(), Loop::UseLoopMarkers);
}

}  // namespace
