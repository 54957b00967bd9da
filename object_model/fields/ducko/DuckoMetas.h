#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers TwEmDucko: factory, default-value object, its three enumerations (rule kind, hold kind,
// pause flag), the eighteen rule fields and the class attributes. Main thread, once, at start-up.
void RegisterMetaTwEmDucko();

// Registers TwEmDuckoFolder (no fields of its own; creates DUCKO rules). Main thread, once, at
// start-up, after the rule.
void RegisterMetaTwEmDuckoFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
