#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers TwEmProjectV2, the object holding a project's own settings: factory, default-value
// object, its eight enumerations, the 73 rows of its field table (identity, file information, bounce
// and tool state, build and output settings, audio-input, spatial-audio and lip-sync settings, and
// seven hidden channel-configuration rows filed under keys of their own) and the class attributes.
// Main thread, once, during the start-up registration of all object classes.
void RegisterMetaTwEmProjectV2();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
