#include "object_model/classes/parameters/TwEmParameterAction.h"

TwEmParameterAction::TwEmParameterAction() = default;
TwEmParameterAction::TwEmParameterAction(const TwEmParameterAction& other) = default;
TwEmParameterAction& TwEmParameterAction::operator=(const TwEmParameterAction& other) = default;
TwEmParameterAction::~TwEmParameterAction() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmParameterAction, "ParameterTriggeredAction")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmParameterAction, true, false, true, true)

TwEmParameterActionCondition::TwEmParameterActionCondition() = default;
TwEmParameterActionCondition::TwEmParameterActionCondition(const TwEmParameterActionCondition& other) =
    default;
TwEmParameterActionCondition& TwEmParameterActionCondition::operator=(
    const TwEmParameterActionCondition& other) = default;
TwEmParameterActionCondition::~TwEmParameterActionCondition() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmParameterActionCondition, "ParameterTriggeredActionCondition")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmParameterActionCondition, true, false, true, false)

TwEmStopAction::TwEmStopAction() = default;
TwEmStopAction::TwEmStopAction(const TwEmStopAction& other) = default;
TwEmStopAction& TwEmStopAction::operator=(const TwEmStopAction& other) = default;
TwEmStopAction::~TwEmStopAction() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmStopAction, "DefaultName")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmStopAction, true, false, true, true)
