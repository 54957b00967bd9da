#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the MIDI controller assignment model: the assignment set, one assignment and the
// settings root. None of the three lists a base: they derive from Pelago2Object directly. Main
// thread, at start-up, inside RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmMidiAssignSettings: no fields; display name "MidiAssignSettings".
void RegisterMetaTwEmMidiAssignSettings();
// TwEmMidiObject: the seven enumerations of the model (the controller types carry their default
// assignment records, TwMidiEventAssignAttribute) and the twenty assignment fields.
void RegisterMetaTwEmMidiObject();
// TwEmMidiSettings: no fields; display name "MidiSettings".
void RegisterMetaTwEmMidiSettings();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
