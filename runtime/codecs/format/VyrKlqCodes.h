// The bit codes of a Klq frame: quantised values by resolution, the scale-factor block and the intensity
// block, each with its writer, its reader and its exact bit cost, so the encoder's bit allocation, its
// frame writer and the decoder share one definition. Pure functions; any thread.
#pragma once

#include "runtime/codecs/format/VyrBitReader.h"
#include "runtime/codecs/format/VyrBitWriter.h"
#include "runtime/codecs/format/VyrKlqFormat.h"

#include <cstdint>

/// Bit widths of the frame's fixed fields.
inline constexpr unsigned kVyrKlqNoiseLevelBits = 9;
inline constexpr unsigned kVyrKlqBoundaryBits = 7;
inline constexpr unsigned kVyrKlqScaleBits = 6;
inline constexpr unsigned kVyrKlqDeltaWidthBits = 3;
inline constexpr unsigned kVyrKlqIntensityBits = 4;
inline constexpr unsigned kVyrKlqIntensityModeBits = 2;
inline constexpr int32_t kVyrKlqRawDeltaWidth = 6;    // scale factors written raw
inline constexpr int32_t kVyrKlqRawIntensityMode = 3;  // intensity values written raw

/// One prefix code: its bits (right-aligned) and length.
struct VyrKlqCode {
    uint8_t bits;
    uint8_t length;
};

namespace vyr_klq_codes {

// Codes of resolutions 1..7 as (value, bit string).
struct CodeText {
    int8_t value;
    const char* bits;
};

// clang-format off
inline constexpr CodeText kCodes1[] = {{-1, "11"}, {0, "0"}, {1, "10"}};
inline constexpr CodeText kCodes2[] = {{-2, "111"}, {-1, "10"}, {0, "00"}, {1, "01"}, {2, "110"}};
inline constexpr CodeText kCodes3[] = {{-3, "111"}, {-2, "101"}, {-1, "011"}, {0, "00"}, {1, "010"}, {2, "100"},
                                {3, "110"}};
inline constexpr CodeText kCodes4[] = {{-4, "1111"}, {-3, "110"}, {-2, "100"}, {-1, "010"}, {0, "000"}, {1, "001"},
                                {2, "011"}, {3, "101"}, {4, "1110"}};
inline constexpr CodeText kCodes5[] = {{-5, "1111"}, {-4, "1101"}, {-3, "1011"}, {-2, "100"}, {-1, "010"}, {0, "000"},
                                {1, "001"}, {2, "011"}, {3, "1010"}, {4, "1100"}, {5, "1110"}};
inline constexpr CodeText kCodes6[] = {{-6, "1111"}, {-5, "1101"}, {-4, "1011"}, {-3, "1001"}, {-2, "0111"},
                                {-1, "010"}, {0, "000"}, {1, "001"}, {2, "0110"}, {3, "1000"}, {4, "1010"},
                                {5, "1100"}, {6, "1110"}};
inline constexpr CodeText kCodes7[] = {{-7, "1111"}, {-6, "1101"}, {-5, "1011"}, {-4, "1001"}, {-3, "0111"},
                                {-2, "0101"}, {-1, "0011"}, {0, "000"}, {1, "0010"}, {2, "0100"}, {3, "0110"},
                                {4, "1000"}, {5, "1010"}, {6, "1100"}, {7, "1110"}};
// clang-format on

struct VyrKlqCodeTables {
    VyrKlqCode encode[8][15]{};
    VyrKlqCode decode[8][16]{};
};

template <size_t N>
constexpr void fill(VyrKlqCodeTables& t, int resolution, const CodeText (&codes)[N]) {
    for (const CodeText& c : codes) {
        uint32_t bits = 0;
        uint8_t length = 0;
        for (const char* p = c.bits; *p != '\0'; ++p) {
            bits = (bits << 1) | static_cast<uint32_t>(*p - '0');
            ++length;
        }
        t.encode[resolution][c.value + 7] = {static_cast<uint8_t>(bits), length};
        // Every four-bit window that starts with this code decodes to it.
        const uint32_t first = bits << (4 - length);
        for (uint32_t tail = 0; tail < (1u << (4 - length)); ++tail) {
            t.decode[resolution][first | tail] = {static_cast<uint8_t>(c.value + 7), length};
        }
    }
}

constexpr VyrKlqCodeTables makeTables() {
    VyrKlqCodeTables t{};
    fill(t, 1, kCodes1);
    fill(t, 2, kCodes2);
    fill(t, 3, kCodes3);
    fill(t, 4, kCodes4);
    fill(t, 5, kCodes5);
    fill(t, 6, kCodes6);
    fill(t, 7, kCodes7);
    return t;
}


}  // namespace vyr_klq_codes

/// Prefix codes of resolutions 1..7: encode[resolution][value + 7]; and their decoding from the next four
/// bits: decode[resolution][four bits] gives the value (as value + 7) and the code length.
inline constexpr vyr_klq_codes::VyrKlqCodeTables kVyrKlqValueCodes = vyr_klq_codes::makeTables();

/// Bits of a value q at resolution r (q within the resolution's range): 0 for r = 0; the prefix code
/// for r = 1..7; r - 3 bits (one fewer for 0) for r = 8..15.
inline unsigned vyrKlqCodes_ValueBits(int32_t resolution, int32_t q) {
    if (resolution <= 0) {
        return 0;
    }
    if (resolution <= 7) {
        return kVyrKlqValueCodes.encode[resolution][q + 7].length;
    }
    return q == 0 ? static_cast<unsigned>(resolution - 4) : static_cast<unsigned>(resolution - 3);
}

/// Writes q at resolution r: prefix code, or magnitude * 2 + sign in r - 3 bits (0 as r - 4 zero bits).
inline void vyrKlqCodes_WriteValue(VyrBitWriter& writer, int32_t resolution, int32_t q) {
    if (resolution <= 0) {
        return;
    }
    if (resolution <= 7) {
        const VyrKlqCode code = kVyrKlqValueCodes.encode[resolution][q + 7];
        writer.Write(code.bits, code.length);
        return;
    }
    const unsigned width = static_cast<unsigned>(resolution - 3);
    if (q == 0) {
        writer.Write(0, width - 1);
    } else {
        const uint32_t magnitude = static_cast<uint32_t>(q < 0 ? -q : q);
        writer.Write(magnitude * 2 + (q < 0 ? 1u : 0u), width);
    }
}

/// Reads one value at resolution r (any reader with Peek and Skip: VyrBitReader, VyrBitCache).
template <typename Reader>
inline int32_t vyrKlqCodes_ReadValue(Reader& reader, int32_t resolution) {
    if (resolution <= 0) {
        return 0;
    }
    if (resolution <= 7) {
        const VyrKlqCode code = kVyrKlqValueCodes.decode[resolution][reader.Peek(4)];
        reader.Skip(code.length);
        return static_cast<int32_t>(code.bits) - 7;
    }
    const unsigned width = static_cast<unsigned>(resolution - 3);
    const uint32_t v = reader.Peek(width);
    const auto magnitude = static_cast<int32_t>(v >> 1);
    if (magnitude == 0) {
        reader.Skip(width - 1);
        return 0;
    }
    reader.Skip(width);
    return (v & 1) != 0 ? -magnitude : magnitude;
}

/// Half range of delta width k = 1..5: h = (2^k - 1) >> 1.
inline constexpr int32_t vyrKlqCodes_DeltaHalfRange(int32_t width) {
    return ((1 << width) - 1) >> 1;
}

/// Bits of a scale-factor block of `count` values (0..63) at delta width 0..6; width 0 is only valid
/// when every value is 0.
uint32_t vyrKlqCodes_ScaleBlockBits(const uint8_t* values, int32_t count, int32_t width);

/// The cheapest delta width for the values: 0 when all are 0, else 6 unless a width of 1..5 is strictly
/// cheaper (the first such width wins ties). *bits receives its cost.
int32_t vyrKlqCodes_ChooseScaleWidth(const uint8_t* values, int32_t count, uint32_t* bits);

/// Writes a scale-factor block at the given width.
void vyrKlqCodes_WriteScaleBlock(VyrBitWriter& writer, const uint8_t* values, int32_t count, int32_t width);

/// Reads a scale-factor block of `count` values. Width 0 leaves every value 0; widths 6 and 7 read raw
/// values; widths 1..5 read deltas (all ones escapes to a raw value), kept to 6 bits.
void vyrKlqCodes_ReadScaleBlock(VyrBitReader& reader, uint8_t* values, int32_t count);

/// Half range of intensity mode m = 0..2: 0, 1, 3.
inline constexpr int32_t vyrKlqCodes_IntensityHalfRange(int32_t mode) {
    return ((1 << (mode + 1)) - 1) >> 1;
}

/// Bits of an intensity block of eight values (0..14) in mode 0..3.
uint32_t vyrKlqCodes_IntensityBlockBits(const uint8_t* values, int32_t mode);

/// The cheapest intensity coding: mode -1 (4 bits) when all eight values are 7, else mode 3 unless a
/// mode of 0..2 is strictly cheaper (a later mode wins only when strictly cheaper). *bits gets its cost.
int32_t vyrKlqCodes_ChooseIntensityMode(const uint8_t* values, uint32_t* bits);

/// Writes the intensity block in the chosen mode (-1: the single code 15).
void vyrKlqCodes_WriteIntensityBlock(VyrBitWriter& writer, const uint8_t* values, int32_t mode);

/// Reads an intensity block of a version 3 stream: 15 first means all eight are 7; deltas are kept to
/// 0..15.
void vyrKlqCodes_ReadIntensityBlock(VyrBitReader& reader, uint8_t* values);
