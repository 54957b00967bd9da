#pragma once

#include <cstdint>
#include <string>

namespace Vyrco::Pelago {
class Pelago2Object;
}

// Name and position helpers of the cue-synth family. Any thread that may read the tree.

// The object's name; for a placeholder (a name beginning with "/", standing for another object by its
// path) only the part after the last "/". Empty for a null object.
std::string GetShortName(const Vyrco::Pelago::Pelago2Object* object);

// The name of the nearest TwEmCueSheet above the object (its parent first); empty when there is none
// or the object is null.
std::string GetCueSheetNameOfObject(const Vyrco::Pelago::Pelago2Object* object);

// The number of the track's earlier siblings that are exactly TwEmCueSynthTrack (not a subclass) and
// not omitted; -1 for a null track or one without a parent.
std::int32_t GetTrackIndex(const Vyrco::Pelago::Pelago2Object* track);
