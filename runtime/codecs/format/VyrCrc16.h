// The 16-bit check value of Klq headers and frames: polynomial 0x8005, initial value 0, most significant
// bit first, no reflection, no final inversion (catalogued as CRC-16/UMTS). Stored big-endian after the
// bytes it covers, so a CRC run over the covered bytes and the stored value comes out 0.
#pragma once

#include <cstddef>
#include <cstdint>

/// The CRC of `length` bytes at `data`, continuing from `crc` (0 to start). Pure; any thread.
uint16_t vyrKlqCrc16(uint16_t crc, const void* data, size_t length);
