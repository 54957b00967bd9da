#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueSynthActionTrack: factory, default object, the enumeration TargetObjectType
// ("None", "Cue", "Track", "Category"), its 14 fields (the target reference, the name-matching
// condition, the derived target values) and its class attributes (the create menu of the eight action
// kinds among them). Main thread, once, at start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmCueSynthActionTrack();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
