#include "object_model/classes/actions/TwEmActionBase.h"

#include <utility>

TwEmActionBase::TwEmActionBase() = default;
TwEmActionBase::TwEmActionBase(const TwEmActionBase& other) = default;
TwEmActionBase& TwEmActionBase::operator=(const TwEmActionBase& other) = default;
TwEmActionBase::~TwEmActionBase() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionBase, "Action")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmActionBase, true, false, true, true)

const TwEmActionBase::Actions& TwEmActionBase::GetActionType() const {
    return actionType_;
}

void TwEmActionBase::SetActionType(Actions type) {
    actionType_ = type;
}

const std::string& TwEmActionBase::GetActionParameters() const {
    return actionParameters_;
}

void TwEmActionBase::SetActionParameters(std::string parameters) {
    actionParameters_ = std::move(parameters);
}

const double& TwEmActionBase::GetDelayTimeMS() const {
    return delayTimeMS_;
}

void TwEmActionBase::SetDelayTimeMS(double delay) {
    delayTimeMS_ = delay;
}

TwEmPlayerActionBase::TwEmPlayerActionBase() = default;
TwEmPlayerActionBase::TwEmPlayerActionBase(const TwEmPlayerActionBase& other) = default;
TwEmPlayerActionBase& TwEmPlayerActionBase::operator=(const TwEmPlayerActionBase& other) = default;
TwEmPlayerActionBase::~TwEmPlayerActionBase() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmPlayerActionBase, "PlayerAction")
