// Wave banks held whole in memory: a QDP handle of the memory kind answers from the QZN2 image directly.
// The image belongs to the caller and stays in place while the handle lives.
#pragma once

#include "runtime/streaming/VyrVeskQdp.h"

#include <cstdint>

/// Bytes of a memory handle's area (4-byte aligned inside it).
inline constexpr int32_t kVyrVeskQdpMemoryHandleSize = 60;

/// Checks the image first: null or a size of 0 or less "E2016020201" (invalid parameter); an image
/// without the QZN2 (or "VYRP") magic in its first 16 bytes, or whose table of contents does not lie
/// inside it (header size, ascending offsets, every content inside the image), "E20160113020:Illegal QDP
/// file."; then vyrVeskQdpMemory_Create. Null after a report.
VyrVeskQdpHn vyrVeskQdpMemory_CreateChecked(const void* image, int64_t image_size, void* area, int32_t area_size);

/// A memory handle over `image` in `area` (null area and size 0: 60 bytes from the registered allocator,
/// freed at destruction). Refusals: a size below 60 "E2011042205", a size without an area "E2011042206"
/// (invalid parameter), no room after aligning "E2011082202" (memory), a failed allocation "E2011042204".
/// Contents are still given out only where the table of contents places them inside the image.
VyrVeskQdpHn vyrVeskQdpMemory_Create(const void* image, int64_t image_size, void* area, int32_t area_size);

/// Number of contents; 65,536 or more reports "E2011121201:Num contents is over specified.(%d in)" and
/// gives 0.
int32_t vyrVeskQdpMemory_GetNumContents(VyrVeskQdpHn qdp);
/// Address (image + aligned start) and size of the content with `id`; 1 when found inside the image.
int32_t vyrVeskQdpMemory_GetContentById(VyrVeskQdpHn qdp, int32_t id, const void** address, uint32_t* size);
/// Id at `index`: -1 after "E2023022102" (null), "E2023021503:Specified index is out of range." (index
/// not below the count) or "E2015052123:Specified index is out of range." (a header that refuses it).
int32_t vyrVeskQdpMemory_GetIdByIndex(VyrVeskQdpHn qdp, int32_t index);
/// The header's key modifier; 0 for null or a header without the magic.
uint16_t vyrVeskQdpMemory_GetKeyModifier(VyrVeskQdpHn qdp);
