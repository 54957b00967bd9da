#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// The registrations of the material tree's encode settings, waveforms, waveform folders and wave-marker
// tag settings. Each registers the class's factory, default object, enumerations, fields and class
// attributes. Main thread, once, at start-up; a repeated call keeps the first registration.

// TwEmWaveformEncodeParamCommon: the settings every level of the material tree and every target
// carries; registers DownMixMode and MaterialOutputPortType.
void RegisterMetaTwEmWaveformEncodeParamCommon();
// TwEmWaveformEncodeParam: the per-material settings; registers LoopType and LoopMarkerTypes.
void RegisterMetaTwEmWaveformEncodeParam();
// TwEmWaveform: one source audio file, what was read from it and what its last encode produced.
void RegisterMetaTwEmWaveform();
// TwEmWaveMarkerTagSetting: a named tag the wave-marker editor offers.
void RegisterMetaTwEmWaveMarkerTagSetting();
// TwEmWaveformFolder and TwEmWaveformSubFolder: the folders of the material tree.
void RegisterMetaTwEmWaveformFolder();
void RegisterMetaTwEmWaveformSubFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
