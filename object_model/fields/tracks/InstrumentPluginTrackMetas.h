#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueSynthInstrumentPluginTrack (a track that plays its notes through an instrument
// plug-in): factory, default object, the members of its InstrumentPluginType enumeration, nine bases
// (TwEmCueSynthTrack first) and 54 fields: the plug-in's identity, preset, program and parameter lists,
// then the inherited track, sequence and voice keys registered again, each shown with a bare display
// row numbered from 10000 in registration order. Main thread, once, at start-up; a repeated call keeps
// the first registration.
void RegisterMetaTwEmCueSynthInstrumentPluginTrack();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
