#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueSynthWaveform, the waveform region: factory, default object, its 55 fields (the
// region's level, pan type, loop handling, bus send, linked material and encode job; the inherited
// sequence values it registers again unsaved and unshown; its filter and envelope) and its 20 class
// attributes (create entries of the fade and trimming information, inspector categories). Main thread,
// once, at start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmCueSynthWaveform();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
