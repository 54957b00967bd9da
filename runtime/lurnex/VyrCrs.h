// VYRCRS: the re-enterable critical section of the Lurnex library and its Dravel streams.
//
// Stands in for a Windows CRITICAL_SECTION: a recursive pthread mutex placed in a caller work
// area (the owning thread may enter again; every enter needs its leave). The section lives at the
// first 8-byte-aligned address of the work area, which must hold VYRCRS_WORK_SIZE bytes; the
// 40 bytes there are cleared before initialisation and after deletion. The caller owns the work
// area and must keep it alive until VYRCRS_Destroy. Reports go to the Lurnex error callback.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t VYRCRS_WORK_SIZE = 48;

typedef struct VyrCrsObj* VYRCRS;

// Builds a section in work (size bytes). Null with "VYRCRS_Create : Illegal parameter is passed."
// for a null work area, "VYRCRS_Create : Work area size is too short." below 48 bytes.
VYRCRS VYRCRS_Create(void* work, size_t size);
// Deletes the section (no thread may hold it) and clears its bytes.
void VYRCRS_Destroy(VYRCRS section);
// Enters / leaves; 0, or -1 with a report for a null section. Any thread.
int32_t VYRCRS_Enter(VYRCRS section);
int32_t VYRCRS_Leave(VYRCRS section);
