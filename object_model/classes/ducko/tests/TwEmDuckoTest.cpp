#include "object_model/classes/ducko/TwEmDucko.h"

#include <gtest/gtest.h>

namespace {

const char* const kDuckerKeys[] = {"DecrementTime",      "HoldType",
                                   "HoldTime",           "IncrementTime",
                                   "ChangeParameter",    "Level",
                                   "DecrementCurveType", "DecrementCurveStrength",
                                   "IncrementCurveType", "IncrementCurveStrength"};
const char* const kModulationKeys[] = {"DecrementTriskModKeyFlag", "DecrementTriskModKey",
                                       "IncrementTriskModKeyFlag", "IncrementTriskModKey"};
const char* const kAlwaysVisibleKeys[] = {"DuckoType", "DestCategory", "SourceCategory", "UsePauseFlag",
                                          "Comment"};

TEST(TwEmDuckoTest, NewRuleIsADuckerWithDefaults) {
    TwEmDucko rule;
    EXPECT_EQ(rule.GetDuckoType(), TwEmDucko::DuckoType::Dacker);
    EXPECT_EQ(rule.GetDestCategory(), nullptr);
    EXPECT_EQ(rule.GetChangeParameter(), nullptr);
    EXPECT_EQ(rule.GetDecrementCurveStrength(), 1.0f);
    EXPECT_EQ(rule.GetLevel(), 1.0f);
    EXPECT_TRUE(rule.GetDecrementTriskModKeyFlag());
    EXPECT_TRUE(rule.GetIncrementTriskModKeyFlag());
    EXPECT_EQ(rule.GetUsePauseFlag(), TwEmDucko::UsePauseFlag::Off);
}

TEST(TwEmDuckoTest, VisibilityFollowsTheRuleKind) {
    TwEmDucko rule;
    for (const char* key : kDuckerKeys) {
        EXPECT_TRUE(rule.IsFieldVisible(key)) << key;
    }
    for (const char* key : kModulationKeys) {
        EXPECT_FALSE(rule.IsFieldVisible(key)) << key;
    }
    rule.SetLevel(0.25f);
    rule.SetDuckoType(TwEmDucko::DuckoType::Trigger);
    for (const char* key : kDuckerKeys) {
        EXPECT_FALSE(rule.IsFieldVisible(key)) << key;
    }
    for (const char* key : kModulationKeys) {
        EXPECT_TRUE(rule.IsFieldVisible(key)) << key;
    }
    for (const char* key : kAlwaysVisibleKeys) {
        EXPECT_TRUE(rule.IsFieldVisible(key)) << key;
    }
    EXPECT_EQ(rule.GetLevel(), 0.25f);  // hidden values stay
}

TEST(TwEmDuckoTest, SettersStoreOutOfRangeValuesUnchanged) {
    TwEmDucko rule;
    rule.SetLevel(5.0f);
    rule.SetHoldTime(-1);
    TwEmDucko copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&rule));
    EXPECT_EQ(copy.GetLevel(), 5.0f);
    EXPECT_EQ(copy.GetHoldTime(), -1);
}

}  // namespace
