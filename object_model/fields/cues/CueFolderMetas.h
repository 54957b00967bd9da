#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueFolder: factory, default object, the fields "StartCueId" (always written),
// "ObjectColor", the read-only "CanEditColor" and "BusMap", and its create menu (the eight kinds of cue,
// both kinds of cue folder, a parameter palette). Main thread, once, at start-up.
void RegisterMetaTwEmCueFolder();

// Describes TwEmCueFolderPrivate: no fields of its own (those of TwEmCueFolder reach it through its
// base list); its create menu offers no ordinary cue folder. Main thread, once, at start-up.
void RegisterMetaTwEmCueFolderPrivate();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
