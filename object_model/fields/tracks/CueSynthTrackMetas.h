#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueSynthTrack: factory, default object, its 47 fields (level, routing, transition
// tempo, build language and filter values it keeps; the inherited sequence and voice values it
// registers again unsaved and unshown; the read-only type, colour and filter flags) and its 21 class
// attributes (create menu of sub sequences, external link cues and TRISK objects, the action-track and
// transition-pattern fields that point at tracks, inspector categories). Main thread, once, at
// start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmCueSynthTrack();

// Describe the two track kinds that add no field to the track: factory, default object, the track
// and its bases as ancestors, and the class's display name in the "QObject" context. Same contract.
void RegisterMetaTwEmCueSynthAmbisonicsTrack();
void RegisterMetaTwEmCueSynthOBATrack();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
