#pragma once

#include <cstdint>
#include <string>

namespace Vyrco {

/// The 16-byte unique id that every project object carries, laid out as the Windows GUID record: a 32-bit
/// number, two 16-bit numbers and 8 bytes, the numbers in the machine's (little-endian) byte order.
///
/// A plain value: copied freely, no allocation. The operations use the platform id functions of
/// PlatformUuid.h and are thread-safe on distinct values.
struct vyr_uuid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};

    /// Fills this id with a new random id; new project objects take their id from it.
    void Create();
    /// Fills this id with the nil id (all 16 bytes 0).
    void CreateNil();
    /// True when all 16 bytes are zero.
    bool IsNil() const;
    /// -1, 0 or 1 by the platform's ordering of ids (the 32-bit number, then the 16-bit numbers, then the
    /// bytes, as unsigned values); 0 exactly when all 16 bytes are equal.
    static int Compare(const vyr_uuid& a, const vyr_uuid& b);
    /// Copies the 16 bytes of `source` into `target`.
    static void Copy(vyr_uuid& target, const vyr_uuid& source);
    /// Writes the 36-character text form (8-4-4-4-12 lower-case hexadecimal digits, no braces) into
    /// `text`; the numbers are written most significant digit first, the 8 bytes in order. When the
    /// platform fails, `text` is left as it was.
    void ToString(std::string& text) const;
    /// The text form as a new string.
    std::string ToString() const;
    /// Reads the 36-character text form. Returns the platform status: kPlatformUuidOk (0) with this id
    /// filled, or kPlatformUuidInvalidString (1705) with this id unchanged.
    int FromString(const std::string& text);
    /// Copies `source` into `target` with bytes 0-3 reversed and bytes 4-5 and 6-7 swapped (8-15 as they
    /// are): turns the record into the text's byte order and back. `source` and `target` may be the same.
    /// Callers that match ids use it to accept an id stored in the other byte order.
    static void SwapByteOrder(const vyr_uuid& source, vyr_uuid& target);

    /// All 16 bytes equal.
    bool operator==(const vyr_uuid& other) const { return Compare(*this, other) == 0; }
};

static_assert(sizeof(vyr_uuid) == 16, "vyr_uuid must keep the 16-byte record layout");

}  // namespace Vyrco
