#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the blocks of block-sequence cues and of their destinations. Main thread, at
// start-up, inside RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmBlock: its five enumerations and twelve fields; the duration is stored as "BlockEndPositionMs".
void RegisterMetaTwEmBlock();
// TwEmBlockDest: "DestinationBlock" (stored), the read-only "DestinationBlockName" that carries the
// display attributes, and "RandomWeight".
void RegisterMetaTwEmBlockDest();
// TwEmBlockDestFolder: "BlockDestType" (stored whatever its value) and its four-member enumeration.
void RegisterMetaTwEmBlockDestFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
