#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the remaining object interfaces: interface flag set, no factory, no default
// object, an empty base list. Their getters and setters reach the interface part of the object they
// are given (no conversion). Main thread, at start-up, inside RegisterAllObjectMetas; a repeated
// call keeps the first registration.

// "DefaultMixer" (reference to TwEmDspSetting, stored, omitted at default).
void RegisterMetaITwEmDefaultDspSetting();
// No fields.
void RegisterMetaITwEmFolder();
// No fields.
void RegisterMetaITwEmLinkObjectState();
// "Omit" (stored, omitted at default) in the Build category; the class is in the Build category too.
void RegisterMetaITwEmOmitable();
// "Timebase", "Bpm", "BeatNumerator", "BeatDenominator" (all stored, omitted at default).
void RegisterMetaITwEmTimebaseParam();
// No fields: its flag is not exposed.
void RegisterMetaITwEmTom();
// "FileManagedByVersionControl" (text, read-only, not stored).
void RegisterMetaITwEmVersionControl();
// "IsExpandSubTrack", "EnableSubTrack" (bool) and "Height" (int32), all stored and omitted at default.
void RegisterMetaITwEmTimelineParam();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
