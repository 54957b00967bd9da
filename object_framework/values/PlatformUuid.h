#pragma once

#include <cstdint>
#include <string>

namespace Vyrco::Pelago {

// Object-id primitives of the platform, built on libuuid.
//
// These stand in for the Windows RPC UUID functions:
//   UuidCreate      -> PlatformUuidCreate
//   UuidCreateNil   -> PlatformUuidCreateNil
//   UuidCompare     -> PlatformUuidCompare
//   UuidToStringA   -> PlatformUuidToString (RpcStringFreeA is not needed: the text is a std::string)
//   UuidFromStringA -> PlatformUuidFromString
// They work on the 16-byte record of the Windows GUID (a 32-bit number, two 16-bit numbers and 8 bytes,
// the numbers in the machine's little-endian byte order), while libuuid works on the big-endian byte
// order of the text form; the conversion between the two happens here. All functions are thread-safe.

/// The status values of the RPC functions that callers may see.
inline constexpr int kPlatformUuidOk = 0;                // RPC_S_OK
inline constexpr int kPlatformUuidInvalidString = 1705;  // RPC_S_INVALID_STRING_UUID

/// Fills `record` with a new random (version 4) id: 122 bits from a generator per thread, seeded from
/// the system's randomness once (and again in a forked child) and drawn in user space; UuidCreate drew
/// from the system on every call. Always succeeds.
void PlatformUuidCreate(uint8_t (&record)[16]);
/// Fills `record` with the nil id (all 16 bytes 0).
void PlatformUuidCreateNil(uint8_t (&record)[16]);
/// -1, 0 or 1 by the ordering of the RPC functions: the 32-bit number, then the two 16-bit numbers, then
/// the 8 bytes, each compared as unsigned values. 0 exactly when all 16 bytes are equal.
int PlatformUuidCompare(const uint8_t (&a)[16], const uint8_t (&b)[16]);
/// The 36-character text: 8-4-4-4-12 lower-case hexadecimal digits, no braces. Returns kPlatformUuidOk.
int PlatformUuidToString(const uint8_t (&record)[16], std::string& text);
/// Reads a 36-character text (either case of hexadecimal digits, dashes at positions 8, 13, 18 and 23).
/// Returns kPlatformUuidOk and fills `record`, or kPlatformUuidInvalidString and leaves `record` as it was
/// (also for a null text).
int PlatformUuidFromString(const char* text, uint8_t (&record)[16]);

}  // namespace Vyrco::Pelago
