#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the timeline events of a sequence. Main thread, at start-up, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmEventBase: its kind enumeration and the fields every event shares: "EventType" and
// "CanEditColor" (read only), the two times and the enable flag (stored whatever their values), the
// owner block and the colour (never stored). No class text: only its kinds are offered.
void RegisterMetaTwEmEventBase();
// The kinds: each shows its start time (and what it adds) under the category "Marker" and registers
// its colour again as a read-only field.
void RegisterMetaTwEmEventCallback();
void RegisterMetaTwEmEventLoop();
void RegisterMetaTwEmEventOff();
void RegisterMetaTwEmEventOn();
void RegisterMetaTwEmEventSequenceEndForDucko();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
