#include "runtime/codecs/format/VyrKlqCodes.h"

namespace {

constexpr int32_t kAllCenter = 7;  // intensity value of an evenly shared pair
constexpr int32_t kIntensityCount = kVyrKlqSubframes;

bool allZero(const uint8_t* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (values[i] != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

uint32_t vyrKlqCodes_ScaleBlockBits(const uint8_t* values, int32_t count, int32_t width) {
    if (width == 0) {
        return kVyrKlqDeltaWidthBits;
    }
    if (width >= kVyrKlqRawDeltaWidth || count <= 0) {
        return kVyrKlqDeltaWidthBits + kVyrKlqScaleBits * static_cast<uint32_t>(count > 0 ? count : 0);
    }
    const int32_t h = vyrKlqCodes_DeltaHalfRange(width);
    uint32_t bits = kVyrKlqDeltaWidthBits + kVyrKlqScaleBits;
    for (int32_t i = 1; i < count; ++i) {
        const int32_t d = values[i] - values[i - 1];
        bits += static_cast<uint32_t>(width);
        if (d < -h || d > h) {
            bits += kVyrKlqScaleBits;
        }
    }
    return bits;
}

int32_t vyrKlqCodes_ChooseScaleWidth(const uint8_t* values, int32_t count, uint32_t* bits) {
    if (allZero(values, count)) {
        *bits = kVyrKlqDeltaWidthBits;
        return 0;
    }
    int32_t best = kVyrKlqRawDeltaWidth;
    uint32_t best_bits = vyrKlqCodes_ScaleBlockBits(values, count, best);
    for (int32_t width = 1; width < kVyrKlqRawDeltaWidth; ++width) {
        const uint32_t b = vyrKlqCodes_ScaleBlockBits(values, count, width);
        if (b < best_bits) {
            best = width;
            best_bits = b;
        }
    }
    *bits = best_bits;
    return best;
}

void vyrKlqCodes_WriteScaleBlock(VyrBitWriter& writer, const uint8_t* values, int32_t count, int32_t width) {
    writer.Write(static_cast<uint32_t>(width), kVyrKlqDeltaWidthBits);
    if (width == 0 || count <= 0) {
        return;
    }
    if (width >= kVyrKlqRawDeltaWidth) {
        for (int32_t i = 0; i < count; ++i) {
            writer.Write(values[i], kVyrKlqScaleBits);
        }
        return;
    }
    const int32_t h = vyrKlqCodes_DeltaHalfRange(width);
    const uint32_t escape = (1u << width) - 1;
    writer.Write(values[0], kVyrKlqScaleBits);
    for (int32_t i = 1; i < count; ++i) {
        const int32_t d = values[i] - values[i - 1];
        if (d < -h || d > h) {
            writer.Write(escape, static_cast<unsigned>(width));
            writer.Write(values[i], kVyrKlqScaleBits);
        } else {
            writer.Write(static_cast<uint32_t>(d + h), static_cast<unsigned>(width));
        }
    }
}

void vyrKlqCodes_ReadScaleBlock(VyrBitReader& reader, uint8_t* values, int32_t count) {
    const auto width = static_cast<int32_t>(reader.Read(kVyrKlqDeltaWidthBits));
    if (width == 0 || count <= 0) {
        for (int32_t i = 0; i < count; ++i) {
            values[i] = 0;
        }
        return;
    }
    if (width >= kVyrKlqRawDeltaWidth) {
        for (int32_t i = 0; i < count; ++i) {
            values[i] = static_cast<uint8_t>(reader.Read(kVyrKlqScaleBits));
        }
        return;
    }
    const int32_t h = vyrKlqCodes_DeltaHalfRange(width);
    const uint32_t escape = (1u << width) - 1;
    values[0] = static_cast<uint8_t>(reader.Read(kVyrKlqScaleBits));
    for (int32_t i = 1; i < count; ++i) {
        const uint32_t code = reader.Read(static_cast<unsigned>(width));
        if (code == escape) {
            values[i] = static_cast<uint8_t>(reader.Read(kVyrKlqScaleBits));
        } else {
            values[i] = static_cast<uint8_t>((values[i - 1] + static_cast<int32_t>(code) - h) & 63);
        }
    }
}

uint32_t vyrKlqCodes_IntensityBlockBits(const uint8_t* values, int32_t mode) {
    if (mode < 0) {
        return kVyrKlqIntensityBits;
    }
    uint32_t bits = kVyrKlqIntensityBits + kVyrKlqIntensityModeBits;
    if (mode >= kVyrKlqRawIntensityMode) {
        return bits + kVyrKlqIntensityBits * (kIntensityCount - 1);
    }
    const int32_t t = vyrKlqCodes_IntensityHalfRange(mode);
    for (int32_t i = 1; i < kIntensityCount; ++i) {
        const int32_t d = values[i] - values[i - 1];
        bits += static_cast<uint32_t>(mode + 1);
        if (d < -t || d > t) {
            bits += kVyrKlqIntensityBits;
        }
    }
    return bits;
}

int32_t vyrKlqCodes_ChooseIntensityMode(const uint8_t* values, uint32_t* bits) {
    bool centred = true;
    for (int32_t i = 0; i < kIntensityCount; ++i) {
        centred = centred && values[i] == kAllCenter;
    }
    if (centred) {
        *bits = kVyrKlqIntensityBits;
        return -1;
    }
    int32_t best = kVyrKlqRawIntensityMode;
    uint32_t best_bits = vyrKlqCodes_IntensityBlockBits(values, best);
    for (int32_t mode = 0; mode < kVyrKlqRawIntensityMode; ++mode) {
        const uint32_t b = vyrKlqCodes_IntensityBlockBits(values, mode);
        if (b < best_bits) {
            best = mode;
            best_bits = b;
        }
    }
    *bits = best_bits;
    return best;
}

void vyrKlqCodes_WriteIntensityBlock(VyrBitWriter& writer, const uint8_t* values, int32_t mode) {
    if (mode < 0) {
        writer.Write(kVyrKlqIntensityAllCenter, kVyrKlqIntensityBits);
        return;
    }
    writer.Write(values[0], kVyrKlqIntensityBits);
    writer.Write(static_cast<uint32_t>(mode), kVyrKlqIntensityModeBits);
    if (mode >= kVyrKlqRawIntensityMode) {
        for (int32_t i = 1; i < kIntensityCount; ++i) {
            writer.Write(values[i], kVyrKlqIntensityBits);
        }
        return;
    }
    const int32_t t = vyrKlqCodes_IntensityHalfRange(mode);
    const uint32_t escape = (1u << (mode + 1)) - 1;
    for (int32_t i = 1; i < kIntensityCount; ++i) {
        const int32_t d = values[i] - values[i - 1];
        if (d < -t || d > t) {
            writer.Write(escape, static_cast<unsigned>(mode + 1));
            writer.Write(values[i], kVyrKlqIntensityBits);
        } else {
            writer.Write(static_cast<uint32_t>(d + t), static_cast<unsigned>(mode + 1));
        }
    }
}

void vyrKlqCodes_ReadIntensityBlock(VyrBitReader& reader, uint8_t* values) {
    const uint32_t first = reader.Read(kVyrKlqIntensityBits);
    if (first == kVyrKlqIntensityAllCenter) {
        for (int32_t i = 0; i < kIntensityCount; ++i) {
            values[i] = kAllCenter;
        }
        return;
    }
    values[0] = static_cast<uint8_t>(first);
    const auto mode = static_cast<int32_t>(reader.Read(kVyrKlqIntensityModeBits));
    if (mode >= kVyrKlqRawIntensityMode) {
        for (int32_t i = 1; i < kIntensityCount; ++i) {
            values[i] = static_cast<uint8_t>(reader.Read(kVyrKlqIntensityBits));
        }
        return;
    }
    const int32_t t = vyrKlqCodes_IntensityHalfRange(mode);
    const uint32_t escape = (1u << (mode + 1)) - 1;
    for (int32_t i = 1; i < kIntensityCount; ++i) {
        const uint32_t code = reader.Read(static_cast<unsigned>(mode + 1));
        if (code == escape) {
            values[i] = static_cast<uint8_t>(reader.Read(kVyrKlqIntensityBits));
        } else {
            int32_t v = values[i - 1] + static_cast<int32_t>(code) - t;
            v = v < 0 ? 0 : (v > 15 ? 15 : v);
            values[i] = static_cast<uint8_t>(v);
        }
    }
}
