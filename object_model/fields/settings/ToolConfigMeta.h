#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmToolConfig, the tool's own preferences file: factory, default object, the nine
// enumerations the class declares (language, TRISK selector, line-feed handling, project-tree filter
// bits, multiple-selection view, timeline scale, tree sort type and order, cue drag-and-drop
// behaviour), its 61 attribute-less fields and its one base, ITwEmTimebaseParam. Main thread, once, at
// start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmToolConfig();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
