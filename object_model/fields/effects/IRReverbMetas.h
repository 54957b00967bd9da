#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the convolution reverb and its impulse responses. Main thread, once each, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration. No enumeration, no translation
// context of their own (class texts in the plain "QObject" context), no field attributes.

// TwEmDspFxIRReverb: the 15 effect parameters, every one stored whatever its value; "BlockSize" and
// "NumMaxIRBlocks" are unsigned 32-bit in files and scripts. Bases: the whole effect chain.
void RegisterMetaTwEmDspFxIRReverb();
// TwEmIRReverbItemFolder: the five file-information keys, "BlockSize" (stored unless 512) and
// "IRFolderAbsolutePath" (never stored).
void RegisterMetaTwEmIRReverbItemFolder();
// TwEmIRReverbItem: "IRWaveName" only, no class attribute.
void RegisterMetaTwEmIRReverbItem();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
