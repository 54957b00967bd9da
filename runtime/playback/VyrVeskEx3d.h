// 3D positioning as the parameter records use it: use counts of attached 3D objects, whether 3D panning
// is active for a source and listener, and the default 3D source values that unset parameters read.
//
// The 3D objects and calculation are not part of this build yet: no 3D object can exist, the layer runs
// with listeners, and the use counts do nothing.
#pragma once

#include <cstdint>

struct VyrVeskEx3dSourceObj;
struct VyrVeskEx3dListenerObj;
typedef VyrVeskEx3dSourceObj* VyrVeskEx3dSourceHn;
typedef VyrVeskEx3dListenerObj* VyrVeskEx3dListenerHn;

/// Raises / lowers the use count of a 3D source, source list or listener (interlocked). Null: nothing.
void vyrVeskEx3d_AddUse(void* object);
void vyrVeskEx3d_ReleaseUse(void* object);

/// 1 when the 3D layer runs without listeners.
int32_t vyrVeskEx3d_IsListenerless();
/// 1 when a 3D source is set and (listener-less mode, or a listener is set).
int32_t vyrVeskEx3d_IsPan3dActive(const void* source, const void* listener);
/// The pan type (0 or 1) that a record with pan type 2 uses.
int32_t vyrVeskEx3d_GetPanType(const void* source, const void* listener);

/// The default 3D source value of parameter id 278 to 285, 291 or 292 as float bits (cone angles
/// π, outside volume 0, distances 0, Doppler 0, volume 1, attenuation mode 2); 0 for other ids.
uint32_t vyrVeskEx3d_GetDefaultSourceValue(int32_t parameter_id);
