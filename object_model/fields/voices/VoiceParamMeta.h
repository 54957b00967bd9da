#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmVoiceParam: factory, default object, the enumerations VoicePriorityType, BiquadType
// and PanType, its 96 fields (playback, timing, selector labels, panning, 3D positioning, pitch,
// priority, voice limiting, bus map, the eight extended bus sends, filters and envelope) and the bases
// TwEmBase, TwEmCategoryHolder, ITwEmBusMapReferenceObject. Main thread, once, at start-up; a repeated
// call keeps the first registration.
void RegisterMetaTwEmVoiceParam();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
