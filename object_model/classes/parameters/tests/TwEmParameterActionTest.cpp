#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/parameters/TwEmParameterAction.h"

using namespace Vyrco::Pelago;

namespace {

using Vyrco::Zqv2::VyrTonweave::TwObjects::ActionTypeEnum;
using Vyrco::Zqv2::VyrTonweave::TwObjects::ScopeType;

TEST(TwEmParameterActionTest, Defaults) {
    TwEmParameterAction action;
    EXPECT_TRUE(action.GetEnable());
    EXPECT_EQ(action.GetParameterActionTarget(), nullptr);
    EXPECT_EQ(action.GetActionType(), ActionTypeEnum::Playback);
    EXPECT_EQ(action.GetScopeType(), ScopeType::All);
    EXPECT_FALSE(action.GetResetOutOfRange());

    TwEmParameterActionCondition condition;
    EXPECT_EQ(condition.GetObserveObject(), nullptr);
    EXPECT_EQ(static_cast<int>(condition.GetObserveValueType()), 1);
    EXPECT_EQ(condition.GetValue(), 0.0f);
    EXPECT_EQ(condition.GetOperator(), TwEmParameterActionCondition::OperatorType::Equal);
    EXPECT_EQ(condition.GetLogic(), TwEmParameterActionCondition::LogicalType::OR);
    EXPECT_EQ(condition.GetCondType(), TwEmParameterActionCondition::CondType::Trigger);

    TwEmStopAction stop;
    EXPECT_TRUE(stop.GetEnable());
    EXPECT_EQ(stop.GetActionType(), ActionTypeEnum::Playback);
    EXPECT_EQ(stop.GetScopeType(), ScopeType::All);
}

TEST(TwEmParameterActionTest, CloneKeepsTheTargetReference) {
    TwEmBase target;
    TwEmParameterAction action;
    action.SetParameterActionTarget(&target);
    action.SetActionType(ActionTypeEnum::TrackMute);
    std::unique_ptr<Pelago2Object> clone(action.CreateCopy());
    auto* copy = dynamic_cast<TwEmParameterAction*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParameterActionTarget(), &target);
    EXPECT_EQ(copy->GetActionType(), ActionTypeEnum::TrackMute);

    TwEmStopAction stop;
    EXPECT_FALSE(stop.CopyValuesFrom(&action));
    EXPECT_EQ(stop.GetStopActionTarget(), nullptr);
}

}  // namespace
