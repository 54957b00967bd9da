#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the per-user view-state classes and of the project root. The three user-file
// classes carry no attribute at all; the root carries its display texts only. Main thread, at
// start-up, inside RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmTnwvUserFile: "FileFormatVersionInfo" (stored).
void RegisterMetaTwEmTnwvUserFile();
// TwEmTnwvUserPelago: "pelagoPath" and seven view-state fields, "ExpandMulti" stored here (unlike
// TwEmBase's own entry).
void RegisterMetaTwEmTnwvUserPelago();
// TwEmTnwvUserPelagoGroup: no fields.
void RegisterMetaTwEmTnwvUserPelagoGroup();
// TwEmTonweaveV2Root: no fields; bases TwEmBaseFolder, TwEmBase.
void RegisterMetaTwEmTonweaveV2Root();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
