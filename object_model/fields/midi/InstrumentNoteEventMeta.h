#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// TwEmInstrumentNoteEvent: start and end time, note number, channel and velocity and the
// without-note-off flag, each stored only while it differs from the new object's value, all under
// the category "Instrument". The base list names TwEmBase alone, so the "Omit" field of the omitable
// interface is not offered. Main thread, at start-up, inside RegisterAllObjectMetas; a repeated call
// keeps the first registration.
void RegisterMetaTwEmInstrumentNoteEvent();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
