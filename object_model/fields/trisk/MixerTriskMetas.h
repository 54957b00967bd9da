#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the classes through which a TRISK control drives the mixer. Main thread, at
// start-up, inside RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmMixerTrisk: the TRISK control it applies (always stored, not shown) and its default control
// value (stored while not 0, shown with a bar from 0 to 1).
void RegisterMetaTwEmMixerTrisk();
// TwEmMixerTriskGraph: the graph-type enumeration, whose members 1 - 5 carry their editor ranges
// (TwTriskGraphTypeAttribute), and the destination fields; "DstBus" is read only and follows
// "BusLink".
void RegisterMetaTwEmMixerTriskGraph();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
