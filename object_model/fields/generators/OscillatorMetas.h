#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers the factory, default-value object and class description of TwEmOscillator (enabled
// flag, wave shape, frequency). Main thread, once, during the start-up registration of all object
// classes; the shared OscillatorWaveType enumeration must already be registered for its texts.
void RegisterMetaTwEmOscillator();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
