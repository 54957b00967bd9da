// Encode parameters: output-port resolution up the chain, the refused output ports, loop
// interpretation and HRTF answers outside a project, and the reloop duration.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"

using namespace Vyrco::Pelago;

namespace {

using Port = TwEmWaveformEncodeParamCommon::MaterialOutputPortType;
using Loop = TwEmWaveformEncodeParamCommon::LoopInterpretation;

// folder (Common) -> sub (Common) -> material (EncodeParam); the tree owns the two children.
struct Chain {
    TwEmWaveformEncodeParamCommon folder;
    TwEmWaveformEncodeParamCommon* sub = new TwEmWaveformEncodeParamCommon();
    TwEmWaveformEncodeParam* material = new TwEmWaveformEncodeParam();
    Chain() {
        Pelago2Object::AppendChildLink(&folder, sub);
        Pelago2Object::AppendChildLink(sub, material);
    }
};

TEST(EncodeParamTest, OutputPortResolvesToTheFirstNonDefaultUpTheChain) {
    Chain chain;
    chain.sub->SetOutputPort(Port::Default);
    chain.material->SetOutputPort(Port::Default);
    EXPECT_EQ(chain.material->GetOutputPortTypeActual(), Port::Unset);
    chain.folder.SetOutputPort(Port::OBA);
    EXPECT_EQ(chain.material->GetOutputPortTypeActual(), Port::OBA);
    chain.sub->SetOutputPort(Port::PassThrough);
    EXPECT_EQ(chain.material->GetOutputPortTypeActual(), Port::PassThrough);
    chain.material->SetOutputPort(Port::Vizovo);
    EXPECT_EQ(chain.material->GetOutputPortTypeActual(), Port::Vizovo);
}

TEST(EncodeParamTest, ChainOfDefaultsEndingAtANonEncodeParentIsUnset) {
    TwEmBase plain;
    auto* material = new TwEmWaveformEncodeParam();
    ASSERT_TRUE(Pelago2Object::AppendChildLink(&plain, material));
    material->SetOutputPort(Port::Default);
    EXPECT_EQ(material->GetOutputPortTypeActual(), Port::Unset);
}

struct PortCase {
    Port port;
    int expected;
};

class OutputPortValidateTest : public ::testing::TestWithParam<PortCase> {};

TEST_P(OutputPortValidateTest, RefusesOnlyThePortsThatComeFromChannelConfigurations) {
    TwEmWaveformEncodeParam material;
    const Pelago2Variant value(static_cast<std::int32_t>(GetParam().port));
    EXPECT_EQ(material.ValidateFieldValue("OutputPort", value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Ports, OutputPortValidateTest,
                         ::testing::Values(PortCase{Port::Ambisonics, 1}, PortCase{Port::Ch7_1_4, 1},
                                           PortCase{Port::OBA, 0}, PortCase{Port::PassThrough, 0},
                                           PortCase{Port::Vizovo, 0}, PortCase{Port::Unset, 0},
                                           PortCase{Port::Default, 0}));

TEST(EncodeParamTest, ValidationOfOtherKeysAndTextValues) {
    TwEmWaveformEncodeParamCommon params;
    EXPECT_EQ(params.ValidateFieldValue("OutputPort", Pelago2Variant(std::string("OBA"))), 1);
    EXPECT_EQ(params.ValidateFieldValue("StreamType", Pelago2Variant(2)), 0);
}

TEST(EncodeParamTest, LoopInterpretationTakesTheFirstNonDefaultElseAllMarkers) {
    Chain chain;
    EXPECT_EQ(chain.material->GetLoopInterpretationActual(), Loop::UseAllMarkers);
    chain.folder.SetLoopInterpretation(Loop::IgnoreAllMarkers);
    EXPECT_EQ(chain.material->GetLoopInterpretationActual(), Loop::IgnoreAllMarkers);
    chain.sub->SetLoopInterpretation(Loop::UseLoopMarkers);
    EXPECT_EQ(chain.material->GetLoopInterpretationActual(), Loop::UseLoopMarkers);
}

TEST(EncodeParamTest, OutsideAProjectHrtfIsNoneAndNotEditableWhileThePortIsVisible) {
    Chain chain;
    chain.material->SetHrtfType("PCN");
    EXPECT_EQ(chain.material->GetHrtfTypeActual(), "None");
    EXPECT_EQ(chain.material->GetInheritedHrtfType(), "None");
    EXPECT_FALSE(chain.material->IsFieldEditable("HrtfType"));
    EXPECT_TRUE(chain.material->IsFieldEditable("EncodeType"));
    EXPECT_TRUE(chain.material->IsFieldVisible("OutputPort"));
    EXPECT_TRUE(chain.material->IsFieldVisible("OutputPortActual"));
}

TEST(EncodeParamTest, DefaultsAndReloopDuration) {
    TwEmWaveformEncodeParam material;
    EXPECT_EQ(material.GetOutputPort(), Port::Unset);
    EXPECT_EQ(material.GetHrtfType(), "Default");
    EXPECT_EQ(material.GetInputChannelType(), TwEmWaveformEncodeParamCommon::InputChannelType::AllChannels);
    EXPECT_TRUE(material.GetBatchConvertEnableFlag());
    EXPECT_EQ(material.GetPrefetchTime(), 100u);
    EXPECT_EQ(material.GetResamplingRate(), 44100u);
    EXPECT_EQ(material.GetReloopType(), TwEmWaveformEncodeParam::LoopType::Loop);
    EXPECT_FLOAT_EQ(material.GetEncodeVolume(), 1.0f);
    material.SetReloopStart(1000);
    material.SetReloopEnd(400);
    EXPECT_EQ(material.GetReloopDuration(), -600);
    material.SetReloopEnd(5000000000LL);
    EXPECT_EQ(material.GetReloopDuration(), 4999999000LL);
}

TEST(EncodeParamTest, ValueCopyTakesEveryMemberButOnlyFromTheSameClass) {
    TwEmWaveformEncodeParam source;
    source.SetEncodeType(TwEmWaveformEncodeParamCommon::EncodeType::KLQ);
    source.SetBatchConvertFile("batch.txt");
    source.SetKlqCutOffFrequency(16000);
    source.SetHrtfType("TC4");
    TwEmWaveformEncodeParam target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetEncodeType(), TwEmWaveformEncodeParamCommon::EncodeType::KLQ);
    EXPECT_EQ(target.GetBatchConvertFile(), "batch.txt");
    EXPECT_EQ(target.GetKlqCutOffFrequency(), 16000);
    EXPECT_EQ(target.GetHrtfType(), "TC4");
    TwEmWaveformEncodeParamCommon common;
    EXPECT_FALSE(common.CopyValuesFrom(&source));
    EXPECT_FALSE(target.CopyValuesFrom(&common));
}

}  // namespace
