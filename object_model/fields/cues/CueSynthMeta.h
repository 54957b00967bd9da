#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueSynth, the common base of every cue, sub-sequence, track, link and region: its
// factory and default object, its five enumerations (SynthType, PlaybackMode, PriorityType,
// VoiceBehaviorMode, TrackType), its own 35 fields and its bases (the TwEmBase chain from the top, then
// the interfaces). Main thread, once, at start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmCueSynth();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
