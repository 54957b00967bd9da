// Read access to a QZN2 table of contents (the header of a wave bank, runtime/base/VyrQzn2Layout.h) held
// in memory, for the QDP handles of both kinds. The bytes may come from a file: every accessor checks
// what it reads against the bytes present, sizes are computed in 64 bits, and a content is given out
// only when its start and end are in ascending order and inside the limit its caller knows (the image
// or the file size).
#pragma once

#include <cstdint>

/// The header bytes present (`size` of them at `bytes`).
struct VyrQzn2Toc {
    const uint8_t* bytes;
    uint64_t size;
};

/// 1 when at least 16 bytes are present and they start with "QZN2" or "VYRP".
int32_t vyrQzn2Toc_IsValid(const VyrQzn2Toc* toc);

/// Header size n × id width + (n + 1) × offset width + 16, or -1 for a header that fails the magic test or
/// has an id width other than 2 or 4 or an offset width other than 2, 4 or 8.
int64_t vyrQzn2Toc_GetHeaderSize(const VyrQzn2Toc* toc);

/// 1 when the magic and the widths are valid and the whole header is present.
int32_t vyrQzn2Toc_IsComplete(const VyrQzn2Toc* toc);

/// Fields of the fixed part; 0 for a header that fails the magic test.
uint32_t vyrQzn2Toc_GetNumContents(const VyrQzn2Toc* toc);
uint16_t vyrQzn2Toc_GetAlignment(const VyrQzn2Toc* toc);
uint16_t vyrQzn2Toc_GetKeyModifier(const VyrQzn2Toc* toc);

/// Id of content `index`, or -1 when the header is not complete or the index is not below the count.
int64_t vyrQzn2Toc_GetId(const VyrQzn2Toc* toc, uint32_t index);

/// Index of the content with `id` (binary search over the ascending ids, compared as signed 32-bit
/// values, 16-bit indexes: banks of more than 65,535 contents find nothing), or -1.
int32_t vyrQzn2Toc_FindIndex(const VyrQzn2Toc* toc, int32_t id);

/// Content `index`: its start (offset entry rounded up to the alignment, 0 counting as 1) and size
/// (next entry − start). 1 when the header is complete, the start is not beyond the end, the end is not
/// beyond `limit` and the size fits 32 bits; else 0 and *start, *size untouched.
int32_t vyrQzn2Toc_GetContent(const VyrQzn2Toc* toc, uint32_t index, uint64_t limit, uint64_t* start,
                              uint32_t* size);

/// Checks the whole table against `limit`: complete header, header within the limit, ids strictly
/// ascending, offsets ascending from the header's end, every content inside the limit. 1 or 0.
int32_t vyrQzn2Toc_Check(const VyrQzn2Toc* toc, uint64_t limit);
