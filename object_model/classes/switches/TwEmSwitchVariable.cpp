#include "object_model/classes/switches/TwEmSwitchVariable.h"

#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"

TwEmSwitchVariable::TwEmSwitchVariable() = default;
TwEmSwitchVariable::TwEmSwitchVariable(const TwEmSwitchVariable& other) = default;
TwEmSwitchVariable& TwEmSwitchVariable::operator=(const TwEmSwitchVariable& other) = default;
TwEmSwitchVariable::~TwEmSwitchVariable() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmSwitchVariable, "SwitchVariable")

const TwEmSwitchVariable::SwitchTypes& TwEmSwitchVariable::GetSwitchType() const {
    return switchType_;
}

const int32_t& TwEmSwitchVariable::GetVariableId() const {
    return variableId_;
}

void TwEmSwitchVariable::SetVariableId(int32_t id) {
    variableId_ = id;
}

TwEmGameVariable::TwEmGameVariable() = default;
TwEmGameVariable::TwEmGameVariable(const TwEmGameVariable& other) = default;
TwEmGameVariable& TwEmGameVariable::operator=(const TwEmGameVariable& other) = default;
TwEmGameVariable::~TwEmGameVariable() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmGameVariable, "GameVariable")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmGameVariable, true, true, true, true)

const TwEmSwitchVariable::SwitchTypes& TwEmGameVariable::GetSwitchType() const {
    return ownSwitchType_;
}

TwEmSelectorLabel::TwEmSelectorLabel() = default;
TwEmSelectorLabel::TwEmSelectorLabel(const TwEmSelectorLabel& other) = default;
TwEmSelectorLabel& TwEmSelectorLabel::operator=(const TwEmSelectorLabel& other) = default;
TwEmSelectorLabel::~TwEmSelectorLabel() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmSelectorLabel, "SelectorLabel")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmSelectorLabel, true, true, true, true)

TwEmTrackTransitionPattern::TwEmTrackTransitionPattern() = default;
TwEmTrackTransitionPattern::TwEmTrackTransitionPattern(const TwEmTrackTransitionPattern& other) = default;
TwEmTrackTransitionPattern& TwEmTrackTransitionPattern::operator=(const TwEmTrackTransitionPattern& other) =
    default;
TwEmTrackTransitionPattern::~TwEmTrackTransitionPattern() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTrackTransitionPattern, "TrackTransitionPattern")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTrackTransitionPattern, true, false, false, false)
