#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the 32-band equaliser and its band objects. Main thread, once at start-up, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmDspFx32BandEQ: the read-only vendor name, the computed count of switched-on bands and the
// side-chain bus again, stored but hidden; class display text "32-Bands EQ".
void RegisterMetaTwEmDspFx32BandEQ();
// TwEmDspFx32BandEQFilter: its enumeration FilterType, the six stored band fields and the band's own
// display name again, unstored and hidden.
void RegisterMetaTwEmDspFx32BandEQFilter();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
