// The renderer effects' parameter lists: table order and normalisation out, clamping and rounding as a
// side effect of the round trip, extrapolation on the way back, application by name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/classes/effects/EffectParameterList.h"

using namespace Vyrco::Pelago;

namespace {

using List = std::vector<Pelago2FieldValue<float>>;

std::vector<std::string> Names(const List& list) {
    std::vector<std::string> names;
    for (const auto& entry : list)
        names.push_back(entry.name);
    return names;
}

TEST(EffectParameterListTest, NewCompressorListHoldsTheNormalisedDefaultsInTableOrder) {
    TwEmDspFxComp comp;
    ASSERT_TRUE(comp.UpdateParametersFromFields());
    const List& list = comp.GetParameters();
    const std::vector<std::string> expectedNames{"Threshold", "Ratio",        "AttackTime", "ReleaseTime",
                                                 "Gain",      "SurroundLink", "EqType",     "Frequency",
                                                 "Q",         "Bypass"};
    ASSERT_EQ(Names(list), expectedNames);
    const float expected[] = {83.5f / 96.0f,
                              std::log(1.5f) / std::log(10000.0f),
                              10.0f / 3000.0f,
                              48.0f / 50000.0f,
                              100.0f / 144.0f,
                              1.0f,
                              0.0f,
                              std::log(8000.0f / 24.0f) / std::log(1000.0f),
                              std::log(0.6f / 0.01f) / std::log(1000.0f),
                              0.0f};
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_NEAR(list[i].value, expected[i], 1e-6f) << list[i].name;
    }
    EXPECT_EQ(comp.GetEffectName(), "Compressor");
    EXPECT_EQ(comp.GetVendorName(), "VYRKIT");
}

TEST(EffectParameterListTest, UpdateClampsFieldsToTheirRanges) {
    TwEmDspFxComp comp;
    comp.SetThreshold(-200.0f);
    comp.SetRatio(0.5f);
    comp.SetQ(0.123f);
    comp.UpdateParametersFromFields();
    EXPECT_FLOAT_EQ(comp.GetThreshold(), -96.0f);
    EXPECT_FLOAT_EQ(comp.GetRatio(), 1.0f);
    EXPECT_FLOAT_EQ(comp.GetQ(), 0.12f);
}

TEST(EffectParameterListTest, WayBackExtrapolatesAndRoundsHalvesAwayFromZero) {
    TwEmDspFxComp comp;
    comp.SetParameters(List{{"Threshold", 2.0f}});
    EXPECT_FLOAT_EQ(comp.GetThreshold(), 96.0f);
    comp.SetParameters(List{{"EqType", 0.6f}});
    EXPECT_EQ(comp.GetEqType(), TwEmDspFxComp::EqType::HiPass);
    comp.SetParameters(List{{"EqType", 0.625f}});
    EXPECT_EQ(comp.GetEqType(), TwEmDspFxComp::EqType::BandPass);
    EXPECT_FLOAT_EQ(ParameterFromListValue(ParameterCurve::Linear, 0.0f, 1.0f, 2, 0.125f), 0.13f);
}

TEST(EffectParameterListTest, ApplyByNameIgnoresUnknownNamesAndBypassAndKeepsMissingFields) {
    TwEmDspFxComp comp;
    comp.SetParameters(List{});
    EXPECT_FLOAT_EQ(comp.GetThreshold(), -12.5f);
    EXPECT_TRUE(comp.ApplyParametersToFields());
    comp.SetParameters(
        List{{"Gain", 0.75f}, {"Unknown", 1.0f}, {"Bypass", 1.0f}, {"gain", 0.0f}, {"Gain", 0.5f}});
    EXPECT_FLOAT_EQ(comp.GetGain(), -24.0f);  // the later entry wins; names are case-sensitive
    EXPECT_EQ(comp.GetBypass(), TwEmDspFxBase::DspFxBypassType::Off);
    EXPECT_FLOAT_EQ(comp.GetRatio(), 1.5f);
    // Another order is applied by name; the next update restores the table order.
    comp.SetParameters(List{{"Q", 0.0f}, {"Threshold", 1.0f}});
    EXPECT_FLOAT_EQ(comp.GetThreshold(), 0.0f);
    EXPECT_FLOAT_EQ(comp.GetQ(), 0.01f);
    comp.UpdateParametersFromFields();
    EXPECT_EQ(comp.GetParameters().front().name, "Threshold");
    EXPECT_EQ(comp.GetParameters().back().name, "Bypass");
}

TEST(EffectParameterListTest, BypassEntryFollowsTheField) {
    TwEmDspFxLimiter limiter;
    limiter.SetBypass(TwEmDspFxBase::DspFxBypassType::On);
    limiter.UpdateParametersFromFields();
    ASSERT_EQ(limiter.GetParameters().size(), 7u);
    EXPECT_FLOAT_EQ(limiter.GetParameters().back().value, 1.0f);
}

struct LimiterTypeCase {
    float entry;
    TwEmDspFxLimiter::LimiterType expected;
};

class LimiterTypeTest : public ::testing::TestWithParam<LimiterTypeCase> {};

TEST_P(LimiterTypeTest, RmsOnlyFromOneOrMore) {
    TwEmDspFxLimiter limiter;
    limiter.SetLimiterType(TwEmDspFxLimiter::LimiterType::RMS);
    limiter.SetParameters(List{{"LimiterType", GetParam().entry}});
    EXPECT_EQ(limiter.GetLimiterType(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Entries, LimiterTypeTest,
                         ::testing::Values(LimiterTypeCase{0.5f, TwEmDspFxLimiter::LimiterType::Peak},
                                           LimiterTypeCase{0.99f, TwEmDspFxLimiter::LimiterType::Peak},
                                           LimiterTypeCase{1.0f, TwEmDspFxLimiter::LimiterType::RMS},
                                           LimiterTypeCase{3.0f, TwEmDspFxLimiter::LimiterType::RMS}));

TEST(EffectParameterListTest, BaseOperationsDoNothing) {
    TwEmDspFxCustomPluginOskel base;
    base.SetParameters(List{{"X", 0.5f}});
    EXPECT_FALSE(base.UpdateParametersFromFields());
    EXPECT_FALSE(base.ApplyParametersToFields());
    ASSERT_EQ(base.GetParameters().size(), 1u);
    EXPECT_EQ(base.GetParameters()[0].name, "X");
}

TEST(EffectParameterListTest, CopiesRefuseOtherEffectClasses) {
    TwEmDspFxLimiter limiter;
    TwEmDspFxComp comp;
    comp.SetThreshold(-40.0f);
    EXPECT_FALSE(comp.CopyValuesFrom(&limiter));
    EXPECT_FLOAT_EQ(comp.GetThreshold(), -40.0f);
    TwEmDspFxComp other;
    ASSERT_TRUE(other.CopyValuesFrom(&comp));
    EXPECT_FLOAT_EQ(other.GetThreshold(), -40.0f);
}

}  // namespace
