#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the material classes and of the material-information files and their folder. Main
// thread, at start-up, inside RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmMaterial: no fields and no class attributes of its own; lists the two encode-parameter classes,
// TwEmBase and ITwEmTom as bases, so every material carries the encode parameters.
void RegisterMetaTwEmMaterial();
// TwEmMaterialInfoFile: the file-information and version-control fields registered again, the two
// stored paths and the two absolute paths (read only); the tree-sorting lists are never stored.
void RegisterMetaTwEmMaterialInfoFile();
// TwEmMaterialInfoFolder: no fields.
void RegisterMetaTwEmMaterialInfoFolder();
// TwEmMaterialSoundGenerator: "Enabled" (stored), the wave and frequency of its first oscillator
// child (shown, never stored) and the sixteen encode parameters hidden and never stored.
void RegisterMetaTwEmMaterialSoundGenerator();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
