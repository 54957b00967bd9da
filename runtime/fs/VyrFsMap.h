// Read-only mapping of a whole file into memory (mmap standing in for Windows file mapping).
#pragma once

#include <cstdint>

struct VyrFsMap;
typedef VyrFsMap* VyrFsMapHn;

/// 64: bytes of work one map object needs (it sits at the first 32-byte boundary).
int32_t vyrFsMap_CalculateWorkSize();
/// Builds a map object in `work`. Null work (E2011091310) or under 64 bytes (E2011091311) gives
/// null. The caller owns the work; destroy before reusing it.
VyrFsMapHn vyrFsMap_Create(void* work, int32_t workSize);
/// Maps the file read-only. 1 on success; 0 with a report on failure (nothing stays open).
int32_t vyrFsMap_MapFile(VyrFsMapHn map, const char* path);
/// Address of the view, or null (E2015060223 for a null map).
void* vyrFsMap_GetAddress(VyrFsMapHn map);
/// Size of the mapped file (0 when unmapped), -1 for a null map (E2011091320).
int64_t vyrFsMap_GetFileSize(VyrFsMapHn map);
/// Unmaps and closes; size becomes 0.
void vyrFsMap_UnmapFile(VyrFsMapHn map);
/// Unmaps; the work may then be reused.
void vyrFsMap_Destroy(VyrFsMapHn map);
