#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers TwEmDefaultValuePreset: the five file-information fields again in its own table (version
// texts stored while they differ from a new preset's, the old version text and the edited flag never)
// and the display text "Default Value Settings". Main thread, once at start-up, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration.
void RegisterMetaTwEmDefaultValuePreset();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
