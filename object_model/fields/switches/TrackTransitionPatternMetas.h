#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registration of TwEmTrackTransitionPattern: "SourceTrack", "DestinationTrack" (references to tracks)
// and "TrackTransitionType", each left out of files at its default; creating, deleting and changing a
// pattern ask the preview for update mode 6. The class caption "TrackTransitionTypePattern" is kept
// untranslated; the object display texts use the class's own context. Main thread, once, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration.
void RegisterMetaTwEmTrackTransitionPattern();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
