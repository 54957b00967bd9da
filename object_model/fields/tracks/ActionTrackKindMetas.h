#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// The four kinds of action track. Each registers its factory, its default object, its read-only
// sequence type (the selector and mixer kinds also their stored "TargetObject" reference), nine bases
// (the action-track base first) and the class attributes that name, list, drag and create the track
// and its actions. Everything else comes from the action-track base. Main thread, once each, at
// start-up, in any order relative to the base; a repeated call keeps the first registration.

// The haptics action track: create entries for the two haptic effect actions (each offered only while
// its haptics plug-in is usable) and the haptics stop action.
void RegisterMetaTwEmCueSynthQuarnActionTrack();
// The player action track: player fader actions.
void RegisterMetaTwEmCueSynthPlayerActionTrack();
// The selector action track (target: a selector): actions setting a global reference label.
void RegisterMetaTwEmCueSynthSelectorActionTrack();
// The mixer action track (target: a DSP setting): actions applying a mixer snapshot.
void RegisterMetaTwEmCueSynthMixerActionTrack();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
