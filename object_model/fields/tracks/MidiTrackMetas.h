#pragma once

#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the MIDI side of a cue. Main thread, once each, inside RegisterAllObjectMetas; a
// repeated call keeps the first registration. No translation context of their own (texts in the plain
// "QObject" context), no enumeration.

// TwEmCueSynthMIDITrack: its seven own fields ("SynthType" and "CanEditColor" read-only), then the 50
// values of track, cue synth and voice parameters again, hidden from the views (editor preset None or no
// display at all) and with the base classes' persistence switches, so that this class's table answers
// them first. Only "Program Number" and "Bank Index" are shown.
void RegisterMetaTwEmCueSynthMIDITrack();

// TwEmCueSynthMIDITrackEvent: no fields of its own; every look-up is answered by its bases.
void RegisterMetaTwEmCueSynthMIDITrackEvent();

// The MIDI-file link of a cue: adds to the record of TwEmCueSynthCue being built the stored field
// "LinkMIDI" (reference to a TwEmMIDI, written whenever set, shown as "Link MIDI Path" with preset
// ToolPath). For the cue's own registration to call among its field rows, so that a MIDI cue keeps its
// MIDI file across save and load. Main thread, during that registration.
void AddCueSynthCueMidiFields(ClassMetaBuilder& meta);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
