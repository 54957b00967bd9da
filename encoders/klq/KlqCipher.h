// The byte substitution of Klq frames: cipher type 1 is a fixed table that needs no key. The encoder
// substitutes every frame byte from offset 2 to the byte before the check value with the encoding table
// E, the inverse of the decoding table D that the runtime applies.
#pragma once

#include <cstddef>
#include <cstdint>

/// Builds the encoding table of `type` into table (size must be 256). 1 when built; 0 (nothing built)
/// when type or key is 0; -1 for a type this encoder does not build (anything but 1). The key does not
/// change the type-1 table. Any thread.
int32_t vyrKlqEnc_MakeCipherTable(int32_t type, uint64_t key, uint8_t* table, size_t size);
