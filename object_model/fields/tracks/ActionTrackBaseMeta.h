#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueSynthActionTrackBase: factory, default object, eight bases (TwEmCueSynth first) and
// 73 fields that take the place of the inherited voice and sequence parameters for every action track.
// Only "ObjectColor" is stored; the other fields are unsaved and kept out of the grouped field lists
// (editor preset none). Main thread, once, at start-up, before the action-track kinds; a repeated call
// keeps the first registration.
void RegisterMetaTwEmCueSynthActionTrackBase();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
