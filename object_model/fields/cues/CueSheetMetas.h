#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueSheet: factory, default object, its two enumerations (PriorityType and
// InGamePreviewMaxSizeReservationType, whose keys are their display texts), its 27 fields (the object
// id among them, re-registered so that a cue sheet's id is written) and its class attributes. Main
// thread, once, at start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmCueSheet();

// Describes TwEmCueSheetFolder: the encryption key type, the key code and the bus map, its create menu
// (cue sheets and cue-sheet sub-folders) and its preview update. Main thread, once, at start-up.
void RegisterMetaTwEmCueSheetFolder();

// Describes TwEmCueSheetSubFolder: no fields of its own (the folder's reach it through its base list),
// the same create menu, a caption that is never translated. Main thread, once, at start-up.
void RegisterMetaTwEmCueSheetSubFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
