// Output ports as configuration registration creates them from the registered binary's rows.
//
// Output ports are not part of this build yet: a port is its work slice and keeps nothing.
#pragma once

#include <cstdint>

/// Work bytes of one output port without ignored categories.
int32_t vyrVeskExOutputPort_CalculateWorkSize();
/// Creates the port of a row in `work` (vyrVeskExOutputPort_CalculateWorkSize bytes): name, port type
/// (1 vibration), monaural mix flag (vibration ports), default mixer name (null when none). Returns the
/// port object, or null. Under the library lock.
void* vyrVeskExOutputPort_Create(void* work, const char* name, int32_t type, int32_t monaural_mix,
                                 const char* default_mixer_name);
/// Destroys a port made by vyrVeskExOutputPort_Create.
void vyrVeskExOutputPort_Destroy(void* port);
