#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers TwEmSwitchVariable, the base of game variables and selectors: factory, default-value
// object, the read-only switch type (answered by the derived class's override), the variable id and
// the class attributes. Main thread, once, at start-up; SwitchTypes is registered with the shared
// enumerations.
void RegisterMetaTwEmSwitchVariable();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
