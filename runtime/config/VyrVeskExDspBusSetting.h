// DSP bus settings as configuration registration uses them.
//
// DSP bus settings are not part of this build yet: no rack has one attached.
#pragma once

#include <cstdint>

/// Detaches the DSP bus settings of every rack (0 to 127). Under the library lock.
void vyrVeskExDspBusSetting_DetachAll();
/// Attaches the setting of that name to a rack (work allocated by the runtime). 1 on success.
int32_t vyrVeskExDspBusSetting_AttachByName(int32_t rack_id, const char* setting_name);
