// Ambiplex surround effect: the 36-entry list of a new object, the name table and band kinds, the
// front mute that keeps a user's gain, short band lists, the delay rule and the snapshot-common keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/effects/TwEmDspFxAmbiplex.h"

using namespace Vyrco::Pelago;

namespace {

using List = std::vector<Pelago2FieldValue<float>>;

TEST(AmbiplexTest, NewObjectListsItsDefaults) {
    TwEmDspFxAmbiplex fx;
    ASSERT_TRUE(fx.UpdateParametersFromFields());
    const List& list = fx.GetParameters();
    ASSERT_EQ(list.size(), 36u);
    const std::pair<const char*, float> head[] = {{"Mode", 0.5f},
                                                  {"Max Delay Time", 0.2f},
                                                  {"Delay Time", 0.1f},
                                                  {"Mute Front", 0.0f},
                                                  {"Surround Gain", 0.625f}};
    for (std::size_t i = 0; i < std::size(head); ++i) {
        EXPECT_EQ(list[i].name, head[i].first);
        EXPECT_NEAR(list[i].value, head[i].second, 1e-6f);
    }
    EXPECT_EQ(list[5].name, "Front Band1: Enabled");
    EXPECT_FLOAT_EQ(list[5].value, 1.0f);
    EXPECT_FLOAT_EQ(list[6].value, 1.0f);
    const float frequencies[] = {0.25f, 0.5f, 0.75f, 0.3125f, 0.5625f, 0.8125f};
    for (int band = 0; band < 6; ++band) {
        EXPECT_NEAR(list[7 + 5 * band].value, frequencies[band], 1e-3f) << band;
        EXPECT_NEAR(list[8 + 5 * band].value, 0.5f, 1e-6f);
        EXPECT_NEAR(list[9 + 5 * band].value, 0.5f, 1e-6f);
    }
    EXPECT_EQ(list[20].name, "Surround Band1: Enabled");
    EXPECT_EQ(list[34].name, "Surround Band3: Gain");
    EXPECT_EQ(list[35].name, "Bypass");
    EXPECT_NEAR(fx.GetFrontBand2()[2].value, 758.95f, 1e-3f);
    EXPECT_NEAR(fx.GetSurroundBand3()[2].value, 6572.21f, 1e-2f);
}

TEST(AmbiplexTest, FrontMuteSwitchesButKeepsTheUsersGain) {
    TwEmDspFxAmbiplex fx;
    fx.SetParameters(List{{"Mute Front", 1.0f}});
    EXPECT_FLOAT_EQ(fx.GetFrontGain(), -96.0f);
    fx.SetParameters(List{{"Mute Front", 0.0f}});
    EXPECT_FLOAT_EQ(fx.GetFrontGain(), 0.0f);
    fx.SetFrontGain(-3.0f);
    fx.UpdateParametersFromFields();
    EXPECT_FLOAT_EQ(fx.GetParameters()[3].value, 1.0f);
    EXPECT_FLOAT_EQ(fx.GetFrontGain(), -3.0f);
}

TEST(AmbiplexTest, BandEntriesGoByPrefixAndKind) {
    TwEmDspFxAmbiplex fx;
    fx.SetParameters(List{{"Front Band2: Frequency", 0.5f}});
    EXPECT_NEAR(fx.GetFrontBand2()[2].value, 758.95f, 1e-3f);
    fx.SetParameters(List{{"FrontBand3:Frequency", 0.5f}});
    EXPECT_NEAR(fx.GetFrontBand3()[2].value, 758.95f, 1e-3f);
    fx.SetParameters(List{{"Surround Band1: Gain", 1.0f}});
    EXPECT_FLOAT_EQ(fx.GetSurroundBand1()[4].value, 24.0f);
    EXPECT_EQ(fx.GetSurroundBand1()[4].name, "Gain");
    const List before = fx.GetFrontBand1();
    fx.SetParameters(List{{"Front Band1: Level", 1.0f}, {"Bypass", 1.0f}});
    EXPECT_EQ(fx.GetFrontBand1(), before);
    EXPECT_EQ(fx.GetBypass(), TwEmDspFxBase::DspFxBypassType::Off);
    fx.SetParameters(List{{"DelayTime", 0.5f}});
    EXPECT_FLOAT_EQ(fx.GetDelayTime(), 250.0f);
}

TEST(AmbiplexTest, ShortBandListsReadAsDefaultsAndAreCompletedWhenWritten) {
    TwEmDspFxAmbiplex fx;
    fx.SetFrontBand1(List{{"Enable", 0.0f}, {"Type", 1.0f}});
    fx.SetSurroundBand2(List{});
    ASSERT_TRUE(fx.UpdateParametersFromFields());
    ASSERT_EQ(fx.GetParameters().size(), 36u);
    EXPECT_FLOAT_EQ(fx.GetParameters()[5].value, 0.0f);      // the entry that exists
    EXPECT_NEAR(fx.GetParameters()[7].value, 0.25f, 1e-3f);  // the default frequency
    ASSERT_EQ(fx.GetFrontBand1().size(), 5u);
    EXPECT_FLOAT_EQ(fx.GetFrontBand1()[0].value, 0.0f);
    EXPECT_FLOAT_EQ(fx.GetFrontBand1()[1].value, 1.0f);
    ASSERT_EQ(fx.GetSurroundBand2().size(), 5u);
    EXPECT_NEAR(fx.GetSurroundBand2()[2].value, 1168.72f, 1e-2f);
}

TEST(AmbiplexTest, NameTableAndKinds) {
    EXPECT_EQ(TwEmDspFxAmbiplex::ParameterNameToFieldKey("Front Band1: Enabled"), "FrontBand1:Enabled");
    EXPECT_EQ(TwEmDspFxAmbiplex::ParameterNameToFieldKey("Max Delay Time"), "ConfigMaxDelayTime");
    EXPECT_EQ(TwEmDspFxAmbiplex::ParameterNameToFieldKey("Other"), "Other");
    EXPECT_EQ(TwEmDspFxAmbiplex::FindBandEntryKind("X: Gain"), TwEmDspFxAmbiplex::Gain);
    EXPECT_EQ(TwEmDspFxAmbiplex::FindBandEntryKind("X: Quality"), TwEmDspFxAmbiplex::Quality);
    EXPECT_EQ(TwEmDspFxAmbiplex::FindBandEntryKind("X: Level"), TwEmDspFxAmbiplex::Undefined);
    EXPECT_STREQ(TwEmDspFxAmbiplex::BandEntryKindName(5), "Undefined");
}

TEST(AmbiplexTest, DelayRuleConfigurationAndCommonKeys) {
    TwEmDspFxAmbiplex fx;
    EXPECT_EQ(fx.ValidateFieldValue("DelayTime", Pelago2Variant(120.0f)), 1);
    EXPECT_EQ(fx.ValidateFieldValue("DelayTime", Pelago2Variant(100.0f)), 0);
    EXPECT_EQ(fx.ValidateFieldValue("ConfigMaxDelayTime", Pelago2Variant(40.0f)), 1);
    EXPECT_EQ(fx.ValidateFieldValue("ConfigMaxDelayTime", Pelago2Variant(std::nanf(""))), 0);
    EXPECT_TRUE(fx.IsBypassField("ConfigMaxDelayTime"));
    EXPECT_TRUE(fx.IsBypassField("Bypass"));
    EXPECT_FALSE(fx.IsBypassField("DelayTime"));
    EXPECT_FALSE(fx.IsBypassField("SideChainInputBus"));
    ASSERT_EQ(fx.GetConfigFieldKeys().size(), 1u);
    EXPECT_EQ(fx.GetConfigFieldKeys()[0], "ConfigMaxDelayTime");
    EXPECT_EQ(fx.GetLinkedParameterName("ConfigMaxDelayTime"), "DelayTime");
    EXPECT_EQ(fx.GetLinkedParameterName("DelayTime"), "");
    EXPECT_EQ(fx.GetMode(), TwEmDspFxAmbiplex::Mode::EnumMode_Cross);
}

}  // namespace
