#include <gtest/gtest.h>

#include "object_model/classes/actions/TwEmActionQuarnEffects.h"

using namespace Vyrco::Graphics;

namespace {

TEST(TwEmActionQuarnEffectsTest, KindsColoursAndEffectDefaults) {
    TwEmActionHapticTsEffect touch;
    EXPECT_EQ(touch.GetActionType(), TwEmActionBase::Actions::QuarnTsEffect);
    EXPECT_EQ(touch.GetObjectColor(), VyrColor(255, 50, 205, 50));
    EXPECT_EQ(touch.GetDisplayEffectName(), "None");
    EXPECT_EQ(touch.GetEffectName(), "");
    TwEmActionQuarnEffect effect;
    EXPECT_EQ(effect.GetActionType(), TwEmActionBase::Actions::QuarnEffect);
    EXPECT_EQ(effect.GetObjectColor(), VyrColor(255, 0, 255, 0));
}

TEST(TwEmActionQuarnEffectsTest, ValueCopyOnlyBetweenTheSameClass) {
    TwEmActionQuarnEffect source;
    source.SetDuration(1500.0);
    source.SetDelayTimeMS(250.0);
    TwEmActionHapticTsEffect other;
    EXPECT_FALSE(other.CopyValuesFrom(&source));
    EXPECT_EQ(other.GetDuration(), 0.0);
    EXPECT_EQ(other.GetActionType(), TwEmActionBase::Actions::QuarnTsEffect);
    TwEmActionQuarnEffect target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetDuration(), 1500.0);
    EXPECT_EQ(target.GetDelayTimeMS(), 250.0);
}

}  // namespace
