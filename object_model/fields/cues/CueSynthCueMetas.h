#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueSynthCue: factory, default object, its enumeration Random3dShape ("None" to
// "List"), its 73 fields (the cue-level limits, priorities, pan type and 3D positioning it stores; the
// TRISK controls, track-transition fades, movie, time base, start-marker selector and random 3D
// spread of a cue; the sequence- and track-level values of its bases that a cue does not store) and its
// 39 class attributes (create menu, the fields that refer to a cue, inspector categories). Main thread,
// once, at start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmCueSynthCue();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
