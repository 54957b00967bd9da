#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// The parameter objects a waveform region holds as children. Each registers its factory, its default
// object, its fields, its bases (TwEmBase first) and its class attributes. Main thread, once each, at
// start-up, in any order; a repeated call keeps the first registration.

// TwEmCueSynthWaveformFade ("Fade Info"): fade-in and fade-out times, curve types and strengths, all
// stored and omitted at default; every text in the "QObject" context.
void RegisterMetaTwEmCueSynthWaveformFade();
// TwEmCueSynthWaveformParameterBase: the stored switch "IsEnableParameter" and the preview-update
// modes; no texts.
void RegisterMetaTwEmCueSynthWaveformParameterBase();
// TwEmCueSynthWaveformTrimmer ("Trimming Info"): trimming start and end times (omitted at default) and
// the language the trimming applies to (always written); field texts in the "QObject" context.
void RegisterMetaTwEmCueSynthWaveformTrimmer();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
