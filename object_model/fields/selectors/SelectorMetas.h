#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the selector family: TwEmSelector (a switch variable whose values are labels; its
// default label is stored as "DefaultSelectorLabel" and shown as "GlobalLabel"), TwEmSelectorFolder
// and TwEmSelectorLabel. Each registers the factory, default-value object and class description.
// Main thread, once each, at start-up.
void RegisterMetaTwEmSelector();
void RegisterMetaTwEmSelectorFolder();
void RegisterMetaTwEmSelectorLabel();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
