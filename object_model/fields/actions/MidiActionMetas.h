#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the two MIDI message actions. Main thread, once each, inside RegisterAllObjectMetas;
// a repeated call keeps the first registration. Texts in the plain "QObject" context; no enumeration.
// "ObjectColor" is read-only and never stored; the number fields are left out of files at their
// defaults.

// TwEmActionMIDICC: "TargetMIDIChannel", "MIDICC" and "Value".
void RegisterMetaTwEmActionMIDICC();
// TwEmActionMIDIProgramChange: "TargetMIDIChannel" and "Value".
void RegisterMetaTwEmActionMIDIProgramChange();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
