#include "runtime/codecs/format/VyrCrc16.h"

#include <array>

namespace {

constexpr uint16_t kPolynomial = 0x8005;

// table[0] advances the CRC by one byte; table[k][b] is the CRC of byte b followed by k zero bytes, so
// four bytes fold in with four independent look-ups (every frame of a stream is checked).
constexpr std::array<std::array<uint16_t, 256>, 4> makeTables() {
    std::array<std::array<uint16_t, 256>, 4> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i << 8;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) != 0 ? (crc << 1) ^ kPolynomial : crc << 1;
        }
        t[0][i] = static_cast<uint16_t>(crc);
    }
    for (int k = 1; k < 4; ++k) {
        for (uint32_t i = 0; i < 256; ++i) {
            const uint16_t prev = t[k - 1][i];
            t[k][i] = static_cast<uint16_t>((prev << 8) ^ t[0][prev >> 8]);
        }
    }
    return t;
}

constexpr std::array<std::array<uint16_t, 256>, 4> kTables = makeTables();

}  // namespace

uint16_t vyrKlqCrc16(uint16_t crc, const void* data, size_t length) {
    const auto* p = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 4 <= length; i += 4) {
        const uint32_t b0 = static_cast<uint32_t>(p[i] ^ (crc >> 8));
        const uint32_t b1 = static_cast<uint32_t>(p[i + 1] ^ (crc & 0xFF));
        crc = static_cast<uint16_t>(kTables[3][b0] ^ kTables[2][b1] ^ kTables[1][p[i + 2]] ^ kTables[0][p[i + 3]]);
    }
    for (; i < length; ++i) {
        crc = static_cast<uint16_t>((crc << 8) ^ kTables[0][((crc >> 8) ^ p[i]) & 0xFF]);
    }
    return crc;
}
