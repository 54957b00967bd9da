#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/targets/TwEmTargetConfigs.h"

using namespace Vyrco::Pelago;

namespace {

using EncodeType = TwEmWaveformEncodeParamCommon::EncodeType;
using DownMixMode = TwEmWaveformEncodeParamCommon::DownMixMode;

struct TargetRow {
    const char* name;
    Pelago2Object* (*create)();
    EncodeType encode, encodeStm, unique;
    std::int32_t klqmxRate;
    bool forceEnable;
    std::uint32_t forceRate;
    DownMixMode downMix;
    bool speakerSetting;
};

class TargetConfigDefaultsTest : public ::testing::TestWithParam<TargetRow> {};

TEST_P(TargetConfigDefaultsTest, PlatformDefaults) {
    const TargetRow& row = GetParam();
    std::unique_ptr<Pelago2Object> object(row.create());
    auto* target = dynamic_cast<TwEmTargetConfigBase*>(object.get());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetEncodeType(), row.encode);
    EXPECT_EQ(target->GetEncodeTypeStm(), row.encodeStm);
    EXPECT_EQ(target->GetTargetUniqueEncodeType1(), row.unique);
    EXPECT_EQ(target->GetTargetUniqueEncodeType8(), row.unique);
    EXPECT_EQ(target->GetKlqmxPlaybackRate(), row.klqmxRate);
    EXPECT_EQ(target->GetForceResamplingRateEnableFlag(), row.forceEnable);
    EXPECT_EQ(target->GetForceResamplingRate(), row.forceRate);
    EXPECT_EQ(target->GetDownMixMode(), row.downMix);
    EXPECT_EQ(target->CanUseSpeakerSetting(), row.speakerSetting);
    EXPECT_TRUE(target->CanDelete() && target->CanMove() && target->CanCopy() && target->CanRename());
}

// The base defaults every row starts from: ZQV codecs, KLQ unique codecs, Klq-MX 48000, forced
// resampling off at 22050, no down-mix.
INSTANTIATE_TEST_SUITE_P(
    Targets, TargetConfigDefaultsTest,
    ::testing::Values(TargetRow{"Pc", &TwEmTargetConfigPc::Create, EncodeType::KLQ, EncodeType::KLQ,
                                EncodeType::KLQ, 48000, false, 48000, DownMixMode::None, true},
                      TargetRow{"Ps4", &TwEmTargetConfigPs4::Create, EncodeType::KLQ, EncodeType::KLQ,
                                EncodeType::KLQ, 48000, false, 48000, DownMixMode::None, false},
                      TargetRow{"Switch", &TwEmTargetConfigSwitch::Create, EncodeType::KLQ, EncodeType::KLQ,
                                EncodeType::KLQ, 48000, false, 48000, DownMixMode::None, false},
                      TargetRow{"XboxOne", &TwEmTargetConfigXboxOne::Create, EncodeType::KLQ, EncodeType::KLQ,
                                EncodeType::KLQ, 48000, false, 48000, DownMixMode::None, false},
                      TargetRow{"Android", &TwEmTargetConfigAndroid::Create, EncodeType::ZQV, EncodeType::ZQV,
                                EncodeType::KLQ, 44100, true, 44100, DownMixMode::StereoDownMix, false},
                      TargetRow{"iPhone", &TwEmTargetConfigiPhone::Create, EncodeType::ZQV, EncodeType::ZQV,
                                EncodeType::KLQ, 44100, false, 22050, DownMixMode::StereoDownMix, false},
                      TargetRow{"MacOSX", &TwEmTargetConfigMacOSX::Create, EncodeType::ZQV, EncodeType::ZQV,
                                EncodeType::KLQ, 48000, false, 22050, DownMixMode::None, false},
                      TargetRow{"WebGl", &TwEmTargetConfigWebGl::Create, EncodeType::AAC_M4A,
                                EncodeType::AAC_M4A, EncodeType::AAC_M4A, 48000, false, 22050,
                                DownMixMode::None, false},
                      TargetRow{"Public", &TwEmTargetConfigPublic::Create, EncodeType::ZQV, EncodeType::KLQ,
                                EncodeType::KLQ, 32000, false, 32000, DownMixMode::StereoDownMix, true}),
    [](const ::testing::TestParamInfo<TargetRow>& info) { return std::string(info.param.name); });

TEST(TwEmTargetConfigsTest, MacOsHoldsExactlyTheBaseDefaults) {
    TwEmTargetConfigMacOSX mac;
    TwEmTargetConfigBase base;
    EXPECT_EQ(mac.GetEncodeType(), base.GetEncodeType());
    EXPECT_EQ(mac.GetStreamType(), base.GetStreamType());
    EXPECT_EQ(mac.GetKlqmxPlaybackRate(), base.GetKlqmxPlaybackRate());
    EXPECT_EQ(mac.GetForceResamplingRate(), base.GetForceResamplingRate());
    EXPECT_EQ(mac.GetDownMixMode(), base.GetDownMixMode());
    EXPECT_EQ(mac.GetCanDisplay(), base.GetCanDisplay());
}

TEST(TwEmTargetConfigsTest, XboxReportsItsOwnCanDisplay) {
    TwEmTargetConfigXboxOne xbox;
    EXPECT_FALSE(xbox.GetCanDisplay());
    EXPECT_TRUE(xbox.TwEmTargetConfigBase::GetCanDisplay());
    TwEmTargetConfigPc pc;
    EXPECT_TRUE(pc.GetCanDisplay());
}

TEST(TwEmTargetConfigsTest, CopiesStayWithinOnePlatform) {
    TwEmTargetConfigPs4 ps4;
    ps4.SetEnablePersonalOutput(true);
    std::unique_ptr<Pelago2Object> clone(ps4.CreateCopy());
    auto* copy = dynamic_cast<TwEmTargetConfigPs4*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetEnablePersonalOutput());

    TwEmTargetConfigPc pc;
    pc.SetKlqmxPlaybackRate(12345);
    TwEmTargetConfigPs4 other;
    EXPECT_FALSE(other.CopyValuesFrom(&pc));
    EXPECT_EQ(other.GetKlqmxPlaybackRate(), 48000);
    EXPECT_FALSE(other.GetEnablePersonalOutput());
}

}  // namespace
