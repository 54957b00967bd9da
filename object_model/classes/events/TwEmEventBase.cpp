#include "object_model/classes/events/TwEmEventBase.h"

TwEmEventBase::TwEmEventBase() {
    SetOwnerBlock(nullptr);
}

TwEmEventBase::TwEmEventBase(const TwEmEventBase& other) = default;
TwEmEventBase& TwEmEventBase::operator=(const TwEmEventBase& other) = default;
TwEmEventBase::~TwEmEventBase() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmEventBase, "Event")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmEventBase, true, true, true, true)

const bool& TwEmEventBase::GetCanEditColor() const {
    return canEditColor_;
}

const TwEmEventBase::EventTypes& TwEmEventBase::GetEventType() const {
    return eventType_;
}

void TwEmEventBase::SetEventType(EventTypes type) {
    eventType_ = type;
}

const double& TwEmEventBase::GetEventStartTime() const {
    return eventStartTime_;
}

void TwEmEventBase::SetEventStartTime(double time) {
    eventStartTime_ = time;
}

const double& TwEmEventBase::GetEventEndTime() const {
    return eventEndTime_;
}

void TwEmEventBase::SetEventEndTime(double time) {
    eventEndTime_ = time;
}

const bool& TwEmEventBase::GetEventEnableFlag() const {
    return eventEnableFlag_;
}

void TwEmEventBase::SetEventEnableFlag(bool enable) {
    eventEnableFlag_ = enable;
}

double TwEmEventBase::GetLoopDuration() const {
    if (GetEventType() != EventTypes::Loop) {
        return 0.0;
    }
    return GetEventEndTime() - GetEventStartTime();
}
