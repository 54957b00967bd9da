#include "runtime/lurnex/LurnexByteOrder.h"

#include "runtime/lurnex/Dravel.h"

uint16_t vyrByteOrder_GetBeU16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
int16_t vyrByteOrder_GetBeS16(const uint8_t* p) {
    return static_cast<int16_t>(vyrByteOrder_GetBeU16(p));
}
uint32_t vyrByteOrder_GetBeU32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint64_t vyrByteOrder_GetBeU64(const uint8_t* p) {
    return (uint64_t{vyrByteOrder_GetBeU32(p)} << 32) | vyrByteOrder_GetBeU32(p + 4);
}
uint16_t vyrByteOrder_GetLeU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
int16_t vyrByteOrder_GetLeS16(const uint8_t* p) {
    return static_cast<int16_t>(vyrByteOrder_GetLeU16(p));
}
uint32_t vyrByteOrder_GetLeU32(const uint8_t* p) {
    return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint64_t vyrByteOrder_GetLeU64(const uint8_t* p) {
    return vyrByteOrder_GetLeU32(p) | (uint64_t{vyrByteOrder_GetLeU32(p + 4)} << 32);
}
void vyrByteOrder_PutBe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
void vyrByteOrder_PutBe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
void vyrByteOrder_PutBe64(uint8_t* p, uint64_t v) {
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<uint8_t>(v >> (56 - 8 * i));
}
void vyrByteOrder_PutLe16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void vyrByteOrder_PutLe32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void vyrByteOrder_PutLe64(uint8_t* p, uint64_t v) {
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

namespace {

// Reads n bytes; bytes the stream could not supply stay 0.
void readBytes(DravelStream* s, uint8_t* b, int n) {
    for (int i = 0; i < n; ++i)
        b[i] = 0;
    DRAVEL_Read(s, b, n);
}

uint32_t readBe24(DravelStream* s) {
    uint8_t b[3];
    readBytes(s, b, 3);
    return (uint32_t{b[0]} << 16) | (uint32_t{b[1]} << 8) | b[2];
}
uint32_t readLe24(DravelStream* s) {
    uint8_t b[3];
    readBytes(s, b, 3);
    return b[0] | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16);
}
int32_t signExtend24(uint32_t v) {
    return static_cast<int32_t>(v << 8) >> 8;
}

int32_t writeBytes(DravelStream* s, const uint8_t* b, int n) {
    return DRAVEL_Write(s, b, n) == 0 ? 0 : -1;
}

}  // namespace

uint32_t vyrByteOrder_ReadBeU8(DravelStream* s) {
    uint8_t b[1];
    readBytes(s, b, 1);
    return b[0];
}
int32_t vyrByteOrder_ReadBeS8(DravelStream* s) {
    return static_cast<int32_t>(vyrByteOrder_ReadBeU8(s));
}
uint32_t vyrByteOrder_ReadLeU8(DravelStream* s) {
    return vyrByteOrder_ReadBeU8(s);
}
int32_t vyrByteOrder_ReadLeS8(DravelStream* s) {
    return static_cast<int32_t>(vyrByteOrder_ReadBeU8(s));
}

uint32_t vyrByteOrder_ReadBeU16(DravelStream* s) {
    uint8_t b[2];
    readBytes(s, b, 2);
    return vyrByteOrder_GetBeU16(b);
}
int32_t vyrByteOrder_ReadBeS16(DravelStream* s) {
    return static_cast<int16_t>(vyrByteOrder_ReadBeU16(s));
}
uint32_t vyrByteOrder_ReadBeU24(DravelStream* s) {
    return readBe24(s);
}
int32_t vyrByteOrder_ReadBeS24(DravelStream* s) {
    return signExtend24(readBe24(s));
}
uint32_t vyrByteOrder_ReadBeU32(DravelStream* s) {
    uint8_t b[4];
    readBytes(s, b, 4);
    return vyrByteOrder_GetBeU32(b);
}
int32_t vyrByteOrder_ReadBeS32(DravelStream* s) {
    return static_cast<int32_t>(vyrByteOrder_ReadBeU32(s));
}
uint64_t vyrByteOrder_ReadBeU64(DravelStream* s) {
    uint8_t b[8];
    readBytes(s, b, 8);
    return vyrByteOrder_GetBeU64(b);
}
int64_t vyrByteOrder_ReadBeS64(DravelStream* s) {
    return static_cast<int64_t>(vyrByteOrder_ReadBeU64(s));
}

uint32_t vyrByteOrder_ReadLeU16(DravelStream* s) {
    uint8_t b[2];
    readBytes(s, b, 2);
    return vyrByteOrder_GetLeU16(b);
}
int32_t vyrByteOrder_ReadLeS16(DravelStream* s) {
    return static_cast<int16_t>(vyrByteOrder_ReadLeU16(s));
}
uint32_t vyrByteOrder_ReadLeU24(DravelStream* s) {
    return readLe24(s);
}
int32_t vyrByteOrder_ReadLeS24(DravelStream* s) {
    return signExtend24(readLe24(s));
}
uint32_t vyrByteOrder_ReadLeU32(DravelStream* s) {
    uint8_t b[4];
    readBytes(s, b, 4);
    return vyrByteOrder_GetLeU32(b);
}
int32_t vyrByteOrder_ReadLeS32(DravelStream* s) {
    return static_cast<int32_t>(vyrByteOrder_ReadLeU32(s));
}
uint64_t vyrByteOrder_ReadLeU64(DravelStream* s) {
    uint8_t b[8];
    readBytes(s, b, 8);
    return vyrByteOrder_GetLeU64(b);
}
int64_t vyrByteOrder_ReadLeS64(DravelStream* s) {
    return static_cast<int64_t>(vyrByteOrder_ReadLeU64(s));
}

int32_t vyrByteOrder_Write8(DravelStream* s, uint32_t v) {
    uint8_t b[1] = {static_cast<uint8_t>(v)};
    return writeBytes(s, b, 1);
}
int32_t vyrByteOrder_WriteBe16(DravelStream* s, uint32_t v) {
    uint8_t b[2];
    vyrByteOrder_PutBe16(b, static_cast<uint16_t>(v));
    return writeBytes(s, b, 2);
}
int32_t vyrByteOrder_WriteBe24(DravelStream* s, uint32_t v) {
    uint8_t b[3] = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    return writeBytes(s, b, 3);
}
int32_t vyrByteOrder_WriteBe32(DravelStream* s, uint32_t v) {
    uint8_t b[4];
    vyrByteOrder_PutBe32(b, v);
    return writeBytes(s, b, 4);
}
int32_t vyrByteOrder_WriteBe64(DravelStream* s, uint64_t v) {
    uint8_t b[8];
    vyrByteOrder_PutBe64(b, v);
    return writeBytes(s, b, 8);
}
int32_t vyrByteOrder_WriteLe16(DravelStream* s, uint32_t v) {
    uint8_t b[2];
    vyrByteOrder_PutLe16(b, static_cast<uint16_t>(v));
    return writeBytes(s, b, 2);
}
int32_t vyrByteOrder_WriteLe24(DravelStream* s, uint32_t v) {
    uint8_t b[3] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16)};
    return writeBytes(s, b, 3);
}
int32_t vyrByteOrder_WriteLe32(DravelStream* s, uint32_t v) {
    uint8_t b[4];
    vyrByteOrder_PutLe32(b, v);
    return writeBytes(s, b, 4);
}
int32_t vyrByteOrder_WriteLe64(DravelStream* s, uint64_t v) {
    uint8_t b[8];
    vyrByteOrder_PutLe64(b, v);
    return writeBytes(s, b, 8);
}
