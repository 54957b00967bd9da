#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the root class of the project model and of the small classes sitting directly on
// it. Each registers the class's factory, default-value object and class record once; a repeated
// call keeps the first registration. Main thread, at start-up, inside RegisterAllObjectMetas.

// TwEmBase: the eight fields every class inherits ("PelagoName" and "Comment" stored).
void RegisterMetaTwEmBase();
// TwEmBaseFolder: no fields of its own, base TwEmBase.
void RegisterMetaTwEmBaseFolder();
// TwEmBasePreset: "PresetType" (with its one-member enumeration) and the unstored "FileName".
void RegisterMetaTwEmBasePreset();
// TwEmBasePresetFolder: class display text "PresetFolder", no fields.
void RegisterMetaTwEmBasePresetFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
