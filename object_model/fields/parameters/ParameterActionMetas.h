#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Class descriptions of the actions a cue carries besides its tracks, all translated in the plain
// "QObject" context. Main thread, once each, at start-up; a repeated call keeps the first registration.

// TwEmParameterAction: enable flag, target object, action type, scope and out-of-bounds reset, shown
// under "Parameter-triggered Action"; its create menu offers conditions.
void RegisterMetaTwEmParameterAction();

// TwEmParameterActionCondition: its enumerations OperatorType, LogicalType and CondType, and six fields
// that are always written; no attribute and no class attribute (its parent's inspector edits it).
void RegisterMetaTwEmParameterActionCondition();

// TwEmStopAction: enable flag, target object, action type and scope, shown under "StopAction".
void RegisterMetaTwEmStopAction();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
