#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueSynthSoundGenerator (the "Sound Generator Region" of a cue): factory, default
// object, the members of its DrationType enumeration, eight bases (TwEmCueSynth first) and 37 fields:
// the material link, duration and envelope are stored, the cue-level keys are registered again as not
// stored. Main thread, once, at start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmCueSynthSoundGenerator();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
