#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the dynamics and level effects. Main thread, once at start-up, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmDspFxComp: its filter enumeration EqType and nine stored parameters without display rows (the
// plug-in editor shows them); class display text "Compressor".
void RegisterMetaTwEmDspFxComp();
// TwEmDspFxAmplitudeAnalyzer: the detection-mode enumeration, the always-written "ConfigDetectionMode"
// and the side-chain link that makes a bus with an analyser a side-chain source.
void RegisterMetaTwEmDspFxAmplitudeAnalyzer();
// TwEmDspFxBitCrusher: six stored parameters, three with editors of their own.
void RegisterMetaTwEmDspFxBitCrusher();
// TwEmDspFxDistortion: four stored parameters shown with their presets.
void RegisterMetaTwEmDspFxDistortion();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
