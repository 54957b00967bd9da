// Stand-in until the sequencer is built: there are no sequence blocks to detach.
#include "runtime/config/VyrVeskExSequencer.h"

void vyrVeskExSequencer_DetachQskTable(const void*, int32_t) {}
