// Target configuration defaults, forced-resampling decisions, shared references on copies, and the
// preview-setting base.
#include <gtest/gtest.h>

#include <memory>

#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingBase.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

using Conditions = TwEmTargetConfigBase::ForceResamplingRateApplicableConditionsType;

TEST(TargetConfigBaseTest, NewConfigurationHoldsNoDefaultEncodeValues) {
    TwEmTargetConfigBase config;
    EXPECT_EQ(config.GetEncodeType(), TwEmTargetConfigBase::EncodeType::ZQV);
    EXPECT_EQ(config.GetEncodeTypeStm(), TwEmTargetConfigBase::EncodeType::ZQV);
    EXPECT_EQ(config.GetStreamType(), TwEmTargetConfigBase::StreamType::Memory);
    EXPECT_EQ(config.GetKlqQuality(), TwEmTargetConfigBase::KlqQuality::MidiumHiQuality);
    EXPECT_EQ(config.GetLoopInterpretation(), TwEmTargetConfigBase::LoopInterpretation::UseAllMarkers);
    EXPECT_TRUE(config.GetPrefetchTimeEnableFlag());
    for (int slot = 1; slot <= TwEmTargetConfigBase::kUniqueEncodeSlots; ++slot) {
        EXPECT_EQ(config.GetTargetUniqueEncodeType(slot), TwEmTargetConfigBase::EncodeType::KLQ) << slot;
        EXPECT_EQ(config.GetTargetUniqueEncodeQuality(slot),
                  TwEmTargetConfigBase::KlqQuality::MidiumHiQuality)
            << slot;
    }
    EXPECT_EQ(config.GetTargetUniqueEncodeType(0), TwEmTargetConfigBase::EncodeType::Default);
    EXPECT_EQ(config.GetTargetUniqueEncodeQuality(9), TwEmTargetConfigBase::KlqQuality::Default);
    EXPECT_EQ(config.GetKlqmxPlaybackRate(), 48000);
    EXPECT_EQ(config.GetForceResamplingRate(), 22050u);
    EXPECT_TRUE(config.GetForeceResamplingRateTargetComfortableEnableFlag());
    EXPECT_TRUE(config.GetEnableQuarn());
    EXPECT_TRUE(config.GetCanDisplay());
    EXPECT_EQ(config.GetMaximumCpuUsageTarget(), 100u);
    EXPECT_FALSE(config.CanUseSpeakerSetting());
    // The slot setters and the indexed reader agree.
    config.SetTargetUniqueEncodeType8(TwEmTargetConfigBase::EncodeType::AAC_M4A);
    EXPECT_EQ(config.GetTargetUniqueEncodeType(8), TwEmTargetConfigBase::EncodeType::AAC_M4A);
}

struct ResampleCase {
    bool enabled;
    Conditions conditions;
    std::uint32_t rate;
    bool expected;
};

class ForceResamplingTest : public ::testing::TestWithParam<ResampleCase> {};

TEST_P(ForceResamplingTest, AppliesByFlagAndCondition) {
    const ResampleCase& c = GetParam();
    TwEmTargetConfigBase config;
    config.SetForceResamplingRate(44100);
    config.SetForceResamplingRateEnableFlag(c.enabled);
    config.SetForceResamplingRateApplicableConditions(c.conditions);
    EXPECT_EQ(config.IsForceResamplingApplicable(c.rate), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForceResamplingTest,
    ::testing::Values(ResampleCase{false, Conditions::All, 96000, false},
                      ResampleCase{false, Conditions::HigherThanForceResamplingRate, 96000, false},
                      ResampleCase{true, Conditions::All, 8000, true},
                      ResampleCase{true, Conditions::HigherThanForceResamplingRate, 44100, false},
                      ResampleCase{true, Conditions::HigherThanForceResamplingRate, 44101, true},
                      ResampleCase{true, Conditions::HigherThanForceResamplingRate, 4294967295u, true},
                      ResampleCase{true, static_cast<Conditions>(7), 96000, false}));

TEST(TargetConfigBaseTest, CloneSharesTheMixerAndSpeakerSetting) {
    TwEmDspSetting mixer;
    TwEmSpeakerSetting speakers;
    TwEmTargetConfigBase config;
    config.SetDefaultMixer(&mixer);
    config.SetSpeakerSetting(&speakers);
    config.SetKeyCode(0x1122334455667788ULL);
    config.SetTargetUniqueEncodeQuality(3, TwEmTargetConfigBase::KlqQuality::LowQuality);
    std::unique_ptr<Pelago2Object> clone(config.CreateCopy());
    auto* copy = dynamic_cast<TwEmTargetConfigBase*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDefaultMixer(), &mixer);
    EXPECT_EQ(copy->GetSpeakerSetting(), &speakers);
    EXPECT_EQ(copy->GetKeyCode(), 0x1122334455667788ULL);
    EXPECT_EQ(copy->GetTargetUniqueEncodeQuality(3), TwEmTargetConfigBase::KlqQuality::LowQuality);
    const ITwEmDefaultDspSetting& part = *copy;
    EXPECT_EQ(part.GetTypeKey(), TwEmTargetConfigBase::StaticType());
    EXPECT_STREQ(part.GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmTargetConfigBase");
}

TEST(TargetPreviewSettingBaseTest, CopiesShareTheConfigurationKindAndTextIsEmpty) {
    TwEmTargetPreviewSettingBase setting;
    EXPECT_EQ(setting.GetTargetConfigType(), nullptr);
    EXPECT_EQ(setting.GetPreviewTargetText(), "");
    const ClassTypeInfo description;
    const ClassTypeInfo* kind = &description;
    setting.SetTargetConfigType(kind);
    std::unique_ptr<Pelago2Object> clone(setting.CreateCopy());
    EXPECT_EQ(static_cast<TwEmTargetPreviewSettingBase*>(clone.get())->GetTargetConfigType(), kind);
    TwEmTargetPreviewSettingFolder folder;
    EXPECT_FALSE(folder.CopyValuesFrom(&setting));
}

}  // namespace
