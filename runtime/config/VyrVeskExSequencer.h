// The sequencer as the cue-sheet table object calls it when its image goes away.
//
// The sequencer is not part of this build yet: no sequence block can use a table object.
#pragma once

#include <cstdint>

/// Stops and detaches every active sequence block that uses `table` (a VyrVeskTblCsb), with `reason`.
/// Under the library lock.
void vyrVeskExSequencer_DetachQskTable(const void* table, int32_t reason);
