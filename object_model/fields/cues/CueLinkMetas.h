#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCueSynthLinkBase: factory, default object, eight bases (TwEmCueSynth first) and 34
// inherited sequence and voice keys registered again so that a link writes none of them except
// "BusSendExUseFlag0", and shows most of them nowhere (editor preset none). Main thread, once, at
// start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmCueSynthLinkBase();

// Describes TwEmCueSynthLink (a timeline item playing another cue of the project): its read-only
// sequence type and the stored "LinkCueSynth" reference; the link base and its bases after it. Main
// thread, once, at start-up (before or after the link base).
void RegisterMetaTwEmCueSynthLink();

// Describes TwEmCueSynthExternalSynthLink (a timeline item playing a cue of another cue sheet, named
// by cue sheet, cue name and cue id): six fields under the "External Cue" category. Main thread,
// once, at start-up (before or after the link base).
void RegisterMetaTwEmCueSynthExternalSynthLink();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
