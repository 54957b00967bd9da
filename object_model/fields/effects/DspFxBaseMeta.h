#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers TwEmDspFxBase, the base of every bus effect: the platform-flag enumeration
// DspFxTargetTypes and the on/off enumeration DspFxBypassType, the ten base fields (only "Bypass"
// and "DisplayIndex" are stored) and the class attributes every effect inherits (drag kind 58,
// preview updates, the mixer TRISK graph's "Effect" link). Main thread, once at start-up, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration.
void RegisterMetaTwEmDspFxBase();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
