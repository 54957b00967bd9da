#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the action classes: factory under the stored type name, default-value object,
// class enumerations, field table, base list and class attributes. No arguments, no result;
// RegisterAllObjectMetas calls each once at start-up, on the main thread, in its fixed order.

// TwEmActionBase: "ActionType", "ActionParameters", "DelayTimeMS", and the colour pair registered
// again so that an action's colour is never written to files.
void RegisterMetaTwEmActionBase();
// TwEmPlayerActionBase: no field and no class attribute of its own.
void RegisterMetaTwEmPlayerActionBase();
// TwEmActionPlaybackParam with its enumeration TwEmActionPlaybackParam::CurveType.
void RegisterMetaTwEmActionPlaybackParam();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
