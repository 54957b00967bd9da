#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/enumerations/SharedEnumerations.h"

// Parameter-triggered actions: an action on a target object that runs when the conditions below it
// are met; each condition (a child) observes one value and compares it with a threshold. A stop
// action names a target, the action applied to it and its scope. Plain data classes: references are
// not owned (copies share them), every accessor is non-virtual.

class TwEmParameterAction : public TwEmBase {
public:
    using ActionTypeEnum = Vyrco::Zqv2::VyrTonweave::TwObjects::ActionTypeEnum;
    using ScopeType = Vyrco::Zqv2::VyrTonweave::TwObjects::ScopeType;

    // Enabled, no target, Playback, scope All, no reset out of range.
    TwEmParameterAction();
    TwEmParameterAction(const TwEmParameterAction& other);
    TwEmParameterAction& operator=(const TwEmParameterAction& other);
    ~TwEmParameterAction() override;

    VYR_EM_CLASS_IDENTITY(TwEmParameterAction)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES

    const bool& GetEnable() const { return enable_; }
    void SetEnable(bool value) { enable_ = value; }
    TwEmBase* const& GetParameterActionTarget() const { return target_; }
    void SetParameterActionTarget(TwEmBase* value) { target_ = value; }
    const ActionTypeEnum& GetActionType() const { return actionType_; }
    void SetActionType(ActionTypeEnum value) { actionType_ = value; }
    const ScopeType& GetScopeType() const { return scopeType_; }
    void SetScopeType(ScopeType value) { scopeType_ = value; }
    const bool& GetResetOutOfRange() const { return resetOutOfRange_; }
    void SetResetOutOfRange(bool value) { resetOutOfRange_ = value; }

private:
    bool enable_ = true;
    TwEmBase* target_ = nullptr;
    ActionTypeEnum actionType_ = ActionTypeEnum::Playback;
    ScopeType scopeType_ = ScopeType::All;
    bool resetOutOfRange_ = false;
};

class TwEmParameterActionCondition : public TwEmBase {
public:
    using TriskControlGraphType = Vyrco::Zqv2::VyrTonweave::TwObjects::TriskControlGraphType;
    enum class OperatorType : std::int32_t {
        Greater = 0,
        Greater_or_Equal = 1,
        Equal = 2,
        Less = 3,
        Less_or_Equal = 4,
    };
    enum class LogicalType : std::int32_t { AND = 0, OR = 1 };
    enum class CondType : std::int32_t { Trigger = 0, Reset = 1 };

    // Observes nothing, value kind Volume, Equal to 0, OR, Trigger.
    TwEmParameterActionCondition();
    TwEmParameterActionCondition(const TwEmParameterActionCondition& other);
    TwEmParameterActionCondition& operator=(const TwEmParameterActionCondition& other);
    ~TwEmParameterActionCondition() override;

    VYR_EM_CLASS_IDENTITY(TwEmParameterActionCondition)
    // May be deleted and copied; not moved or renamed.
    VYR_EM_CLASS_PREDICATES

    TwEmBase* const& GetObserveObject() const { return observeObject_; }
    void SetObserveObject(TwEmBase* value) { observeObject_ = value; }
    const TriskControlGraphType& GetObserveValueType() const { return observeValueType_; }
    void SetObserveValueType(TriskControlGraphType value) { observeValueType_ = value; }
    const float& GetValue() const { return value_; }
    void SetValue(float value) { value_ = value; }
    const OperatorType& GetOperator() const { return operator_; }
    void SetOperator(OperatorType value) { operator_ = value; }
    const LogicalType& GetLogic() const { return logic_; }
    void SetLogic(LogicalType value) { logic_ = value; }
    const CondType& GetCondType() const { return condType_; }
    void SetCondType(CondType value) { condType_ = value; }

private:
    TwEmBase* observeObject_ = nullptr;
    TriskControlGraphType observeValueType_ = static_cast<TriskControlGraphType>(1);
    float value_ = 0.0f;
    OperatorType operator_ = OperatorType::Equal;
    LogicalType logic_ = LogicalType::OR;
    CondType condType_ = CondType::Trigger;
};

class TwEmStopAction : public TwEmBase {
public:
    using ActionTypeEnum = Vyrco::Zqv2::VyrTonweave::TwObjects::ActionTypeEnum;
    using ScopeType = Vyrco::Zqv2::VyrTonweave::TwObjects::ScopeType;

    // Enabled, no target, Playback, scope All.
    TwEmStopAction();
    TwEmStopAction(const TwEmStopAction& other);
    TwEmStopAction& operator=(const TwEmStopAction& other);
    ~TwEmStopAction() override;

    VYR_EM_CLASS_IDENTITY(TwEmStopAction)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES

    const bool& GetEnable() const { return enable_; }
    void SetEnable(bool value) { enable_ = value; }
    TwEmBase* const& GetStopActionTarget() const { return target_; }
    void SetStopActionTarget(TwEmBase* value) { target_ = value; }
    const ActionTypeEnum& GetActionType() const { return actionType_; }
    void SetActionType(ActionTypeEnum value) { actionType_ = value; }
    const ScopeType& GetScopeType() const { return scopeType_; }
    void SetScopeType(ScopeType value) { scopeType_ = value; }

private:
    bool enable_ = true;
    TwEmBase* target_ = nullptr;
    ActionTypeEnum actionType_ = ActionTypeEnum::Playback;
    ScopeType scopeType_ = ScopeType::All;
};
