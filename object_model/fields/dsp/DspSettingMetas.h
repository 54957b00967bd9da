#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the mixer settings. Main thread, at start-up, inside RegisterAllObjectMetas; a
// repeated call keeps the first registration.

// TwEmDspSetting: no fields; create entries for snapshots, buses and mixer TRISKs, the fields of other
// classes that refer to a setting, preview updates.
void RegisterMetaTwEmDspSetting();
// TwEmDspSettingFolder ("MixerFolder"): no fields; one create entry, "Create Mixer".
void RegisterMetaTwEmDspSettingFolder();
// TwEmDspSettingSnapshot: "ObjectColor" and "CanEditColor" again on its colour part; a create entry for
// buses, the fields that refer to a snapshot, preview updates (delete in mode 512).
void RegisterMetaTwEmDspSettingSnapshot();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
