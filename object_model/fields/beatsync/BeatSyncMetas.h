#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the beat-sync classes. Main thread, at start-up, inside RegisterAllObjectMetas; a
// repeated call keeps the first registration.

// TwEmSyncParam: the read-only "SyncType" and its one-member enumeration; the first base of the
// beat-sync parameter.
void RegisterMetaTwEmSyncParam();
// TwEmBeatSync, stored as "Vyrco.VyrTonweave.TwCore.TwEmBeatSyncTrack": "TargetLabel" (always
// stored while set); texts in the plain "QObject" context.
void RegisterMetaTwEmBeatSync();
// TwEmBeatSyncParam: tempo, time signature, start time, wait-start count, callback switch, the beat
// list (stored as text through "BeatListStr") and the colour.
void RegisterMetaTwEmBeatSyncParam();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
