#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueSynthSubSynth (a sequence nested in a track of a cue, shown as "SubSequence"):
// factory, default object, nine bases (TwEmCueSynth first) and 39 fields, of which only the volume,
// playback probability, first bus-send switch, time base, combo settings and random no-repeat count
// are stored; the cue-level keys are registered again as not stored. Also its create-menu entries
// (tracks, action tracks, markers, TRISK). Main thread, once, at start-up; a repeated call keeps the
// first registration.
void RegisterMetaTwEmCueSynthSubSynth();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
