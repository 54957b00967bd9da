// What the Zqv encoder and the runtime's Zqv decoder must agree on: the stream's header layout and
// constants, the predictor coefficients and the key stream with the split of a 64-bit key.
//
// A Zqv stream is a header, then frames of 32 samples per channel (one 18-byte block per channel:
// a 16-bit scale word and 32 four-bit values), then an end marker. Numbers of more than one byte are
// big-endian.
#pragma once

#include <cstdint>

// Header bytes (offsets from the stream's start).
enum : int32_t {
    VYRZQV_OFFSET_SIGNATURE = 0,         // 2 bytes: 0x8000
    VYRZQV_OFFSET_DATA_OFFSET = 2,       // 2 bytes: data start - 4
    VYRZQV_OFFSET_ENCODING_TYPE = 4,     // 1 byte
    VYRZQV_OFFSET_BLOCK_SIZE = 5,        // 1 byte: bytes per channel block
    VYRZQV_OFFSET_BITS = 6,              // 1 byte
    VYRZQV_OFFSET_CHANNELS = 7,          // 1 byte
    VYRZQV_OFFSET_SAMPLING_RATE = 8,     // 4 bytes
    VYRZQV_OFFSET_NUM_SAMPLES = 12,      // 4 bytes, per channel, lead-in included
    VYRZQV_OFFSET_CUTOFF = 16,           // 2 bytes, Hz
    VYRZQV_OFFSET_VERSION = 18,          // 1 byte
    VYRZQV_OFFSET_CIPHER = 19,           // 1 byte
    VYRZQV_OFFSET_HISTORIES = 24,        // version 4: 2 x 16 bits per channel, at least two channels
    VYRZQV_OFFSET_LOOP_V3 = 20,          // version 3: the loop block
};

// Offsets inside the 24-byte loop section.
enum : int32_t {
    VYRZQV_LOOP_LEAD_IN = 0,
    VYRZQV_LOOP_COUNT = 2,
    VYRZQV_LOOP_INDEX = 4,
    VYRZQV_LOOP_TYPE = 6,
    VYRZQV_LOOP_START_SAMPLE = 8,
    VYRZQV_LOOP_START_BYTE = 12,
    VYRZQV_LOOP_END_SAMPLE = 16,
    VYRZQV_LOOP_END_BYTE = 20,
};

inline constexpr uint16_t kVyrZqvSignatureWord = 0x8000;
inline constexpr uint16_t kVyrZqvEndSignatureWord = 0x8001;
inline constexpr uint8_t kVyrZqvEncodingType = 3;
inline constexpr int32_t kVyrZqvBlockBytes = 18;  // per channel
inline constexpr int32_t kVyrZqvSamplesPerBlock = 32;
inline constexpr int32_t kVyrZqvBitsPerSample = 4;
inline constexpr uint16_t kVyrZqvCutoffHz = 500;
inline constexpr uint8_t kVyrZqvHeaderVersion = 4;
inline constexpr uint8_t kVyrZqvCipherNone = 0;
inline constexpr uint8_t kVyrZqvCipherKeyed = 9;  // scale words masked by the key's stream
inline constexpr int32_t kVyrZqvMaxChannels = 8;
inline constexpr int32_t kVyrZqvLoopSectionBytes = 24;
inline constexpr int32_t kVyrZqvEndMarkerBytes = 18;  // without a loop; looping files pad to 2048
inline constexpr int32_t kVyrZqvLoopAlignBytes = 2048;
inline constexpr char kVyrZqvCopyright[6] = {'(', 'c', ')', 'V', 'Y', 'R'};  // ends the header
inline constexpr uint16_t kVyrZqvScaleBits = 0x1FFF;  // the part of a scale word the key masks
inline constexpr uint16_t kVyrZqvKeyStateBits = 0x7FFF;
inline constexpr uint16_t kVyrZqvEndFlag = 0x8000;  // a scale word with this bit ends the data

/// End of the version-4 history area: 24 + 4 x max(2, channels).
constexpr int32_t vyrZqvFormat_HistoryEnd(int32_t channels) {
    return VYRZQV_OFFSET_HISTORIES + 4 * (channels > 2 ? channels : 2);
}

/// The two-tap predictor's coefficients in 12-bit fixed point.
struct VyrZqvCoefficients {
    int16_t k1;  // weight of the latest sample
    int16_t k2;  // weight of the one before
};

/// Coefficients of the predictor for a cut-off (Hz) at a sampling rate (Hz), computed in single
/// precision exactly as encoder and decoder both need them (500 Hz at 44,100 Hz gives 7334, -3283).
/// A rate of 0 or less, or a pair that leaves the formula's range, gives {0, 0} (no prediction).
/// Pure; any thread.
VyrZqvCoefficients vyrZqvFormat_CalcCoefficients(uint32_t cutoff_hz, int32_t sampling_rate);

/// The key stream's start state, multiplier and increment (15 bits each).
struct VyrZqvKeyTriple {
    uint16_t start;
    uint16_t multiplier;  // odd for every real key
    uint16_t increment;   // odd for every real key
};

/// Splits a 64-bit key: k = key - 1; bits 41..27 give the start state, bits 26..14 the multiplier
/// field and bits 13..0 the increment field; multiplier = field << 2 | 1, increment = field << 1 | 1.
/// Key 0 (no key) gives {0, 0, 0}. The encoder's key and the runtime's decrypter both use this one
/// function. Pure; any thread.
VyrZqvKeyTriple vyrZqvFormat_SplitKey(uint64_t key);

/// The next state of the key stream: (state x multiplier + increment) kept to 15 bits.
constexpr uint16_t vyrZqvFormat_NextKeyState(uint16_t state, uint16_t multiplier, uint16_t increment) {
    return static_cast<uint16_t>((uint32_t{state} * multiplier + increment) & kVyrZqvKeyStateBits);
}

/// The key stream's state after `steps` more blocks, in O(log steps): the same as calling
/// vyrZqvFormat_NextKeyState that many times (a start position far into a stream needs it).
uint16_t vyrZqvFormat_AdvanceKeyState(uint16_t state, uint16_t multiplier, uint16_t increment, uint64_t steps);

/// Reads a big-endian 16-bit value.
constexpr uint16_t vyrZqvFormat_Read16(const uint8_t* p) {
    return static_cast<uint16_t>((uint32_t{p[0]} << 8) | p[1]);
}

/// Reads a big-endian 32-bit value.
constexpr uint32_t vyrZqvFormat_Read32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

/// Writes a big-endian 16-bit value.
constexpr void vyrZqvFormat_Write16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

/// Writes a big-endian 32-bit value.
constexpr void vyrZqvFormat_Write32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}
