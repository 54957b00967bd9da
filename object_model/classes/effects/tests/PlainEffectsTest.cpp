// Hooks of the plain effects: delay-time limits, elevation angles of the second module version,
// phaser stages, snapshot-common keys, defaults.
#include <gtest/gtest.h>

#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/classes/effects/DynamicsEffects.h"

using namespace Vyrco::Pelago;

namespace {

struct DelayCase {
    const char* key;
    float value;
    int expected;
};

template <class Effect>
void CheckDelayRule(const DelayCase& c) {
    Effect effect;
    EXPECT_EQ(effect.ValidateFieldValue(c.key, Pelago2Variant(c.value)), c.expected)
        << c.key << " " << c.value;
}

TEST(DelayRuleTest, DelayAndEchoRefuseADelayBeyondTheMaximum) {
    const DelayCase cases[] = {{"DelayTime", 1000.0f, 0},
                               {"DelayTime", 1000.5f, 1},
                               {"ConfigMaxDelayTime", 49.9f, 1},
                               {"ConfigMaxDelayTime", 50.0f, 0},
                               {"FeedbackGain", 7.0f, 0}};
    for (const DelayCase& c : cases) {
        CheckDelayRule<TwEmDspFxDelay>(c);
        CheckDelayRule<TwEmDspFxEcho>(c);
    }
    const DelayCase chorusCases[] = {{"DelayTime", 30.5f, 1},
                                     {"DelayTime", 30.0f, 0},
                                     {"ConfigMaxDelayTime", 19.9f, 1},
                                     {"ConfigMaxDelayTime", 20.0f, 0}};
    for (const DelayCase& c : chorusCases) {
        CheckDelayRule<TwEmDspFxChorus>(c);
    }
}

TEST(DelayRuleTest, TextValuesAreRefusedWithoutThrowing) {
    TwEmDspFxDelay delay;
    EXPECT_EQ(delay.ValidateFieldValue("DelayTime", Pelago2Variant(std::string("long"))), 1);
}

TEST(DelayRuleTest, RaisingTheMaximumFirstAllowsALongerDelay) {
    TwEmDspFxChorus chorus;
    EXPECT_EQ(chorus.ValidateFieldValue("DelayTime", Pelago2Variant(40.0f)), 1);
    chorus.SetConfigMaxDelayTime(50.0f);
    EXPECT_EQ(chorus.ValidateFieldValue("DelayTime", Pelago2Variant(40.0f)), 0);
}

TEST(MultiTapDelayTest, ElevationAnglesOnlyInTheSecondVersion) {
    TwEmDspFxMultiTapDelay delay;
    for (const char* key : {"Tap1PanElevationAngle", "Tap4PanElevationAngle"}) {
        EXPECT_FALSE(delay.IsFieldEditable(key));
        EXPECT_FALSE(delay.IsFieldVisible(key));
    }
    EXPECT_TRUE(delay.IsFieldVisible("Tap1DelayTime"));
    delay.SetModuleVersion(TwEmDspFxMultiTapDelay::MODULE_VERSION::Version2);
    EXPECT_TRUE(delay.IsFieldEditable("Tap2PanElevationAngle"));
    EXPECT_TRUE(delay.IsFieldVisible("Tap3PanElevationAngle"));
    EXPECT_FLOAT_EQ(delay.GetTap3Pan3dAngle(), -120.0f);
    EXPECT_FLOAT_EQ(delay.GetConfigMaxDelayTime(), 200.0f);
}

TEST(PhaserTest, NeverFewerThanFourStages) {
    using Stages = TwEmDspFxPhaser::Stages;
    TwEmDspFxPhaser phaser;
    EXPECT_EQ(phaser.GetStages(), Stages::Stages8);
    const std::pair<int, int> cases[] = {{2, 4}, {0, 4}, {-3, 4}, {4, 4}, {12, 12}, {7, 7}};
    for (const auto& [in, out] : cases) {
        phaser.SetStages(static_cast<Stages>(in));
        EXPECT_EQ(static_cast<int>(phaser.GetStages()), out) << in;
    }
}

struct CommonFieldCase {
    const TwEmDspFxBase* effect;
    const char* key;
    bool expected;
};

TEST(SnapshotCommonFieldTest, EachClassNamesItsConfigurationKeys) {
    TwEmDspFxDelay delay;
    TwEmDspFxMultiTapDelay multiTap;
    TwEmDspFxChorus chorus;
    TwEmDspFxPitchShifter pitch;
    TwEmDspFxHeadphoneVirtualSurround headphone;
    TwEmDspFxFlanger flanger;
    TwEmDspFxComp comp;
    const CommonFieldCase cases[] = {
        {&delay, "ConfigMaxDelayTime", true},
        {&delay, "DelayTime", false},
        {&delay, "Bypass", true},
        {&multiTap, "ModuleVersion", true},
        {&multiTap, "Tap1Level", false},
        {&chorus, "ConfigMaxDelayTime", true},
        {&chorus, "DelayTime", false},
        {&pitch, "WindowWidth", true},
        {&pitch, "PitchShift", false},
        {&pitch, "FormantShift", false},
        {&pitch, "Overlap", true},
        {&headphone, "OutputLFE", true},
        {&headphone, "Gain", false},
        {&flanger, "Bypass", true},
        {&flanger, "Rate", false},
        {&comp, "SideChainInputBus", true},
        {&comp, "Threshold", false},
    };
    for (const CommonFieldCase& c : cases) {
        EXPECT_EQ(c.effect->IsBypassField(c.key), c.expected) << c.effect->GetTypeName() << " " << c.key;
    }
}

TEST(PlainEffectsTest, DefaultsNamesAndCopies) {
    TwEmDspFxHeadphoneVirtualSurround headphone;
    EXPECT_EQ(headphone.GetEffectName(), "HeadphoneVirtualSurround");
    EXPECT_EQ(headphone.GetVendorName(), "VYRKIT");
    EXPECT_EQ(headphone.GetCenterBypass(), TwEmDspFxBase::DspFxBypassType::Off);
    EXPECT_FLOAT_EQ(headphone.GetGain(), 0.0f);
    TwEmDspFxMidSide source;
    source.SetMiddleGain(1.0f);
    source.SetSideGain(-2.0f);
    source.SetOutputGain(3.0f);
    TwEmDspFxMidSide target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_FLOAT_EQ(target.GetSideGain(), -2.0f);
    EXPECT_FLOAT_EQ(target.GetOutputGain(), 3.0f);
    EXPECT_FALSE(target.CopyValuesFrom(&headphone));
    EXPECT_FLOAT_EQ(target.GetMiddleGain(), 1.0f);
    TwEmDspFxChorus chorus;
    EXPECT_FLOAT_EQ(chorus.GetWetMix3(), 0.71f);
    TwEmDspFxPitchShifter pitch;
    EXPECT_EQ(pitch.GetWindowWidth(), TwEmDspFxPitchShifter::WindowWidthType::WindowWidthType_1024);
    EXPECT_EQ(pitch.GetOverlap(), TwEmDspFxPitchShifter::OverlapType::EnumOverlapType_4);
    TwEmDspFxBitCrusher crusher;
    EXPECT_EQ(crusher.GetBits(), 8);
    TwEmDspFxBusBufferPool pool;
    EXPECT_EQ(pool.GetEffectName(), "BusBufferPool");
}

}  // namespace
