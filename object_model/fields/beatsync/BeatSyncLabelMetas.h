#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Class descriptions of the beat-sync labels and their folder, translated in the plain "QObject"
// context. Neither has a field of its own; their class attributes name the beat syncs and action
// tracks that refer to a label, the preview's full rebuild on any change of a label, and the folder's
// one create entry. Main thread, once each, at start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmBeatSyncLabel();
void RegisterMetaTwEmBeatSyncLabelFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
