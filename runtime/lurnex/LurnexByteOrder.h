// Byte-order readers and writers of the Lurnex wave-file library.
//
// Two groups:
//  - buffer codecs: decode / encode 16, 32 and 64-bit integers at a byte pointer in big- or
//    little-endian order (any alignment; pure functions, any thread);
//  - stream readers and writers: read or write 1, 2, 3, 4 or 8 bytes through a Dravel stream and
//    decode / encode them. A short read (end of a memory image) gives the missing bytes as 0, so a
//    truncated field decodes deterministically; callers check chunk bounds before they read.
// The stream functions may be called on any thread that owns the stream.
#pragma once

#include <cstdint>

struct DravelStream;

// ---- buffer codecs ----
uint16_t vyrByteOrder_GetBeU16(const uint8_t* p);
int16_t vyrByteOrder_GetBeS16(const uint8_t* p);
uint32_t vyrByteOrder_GetBeU32(const uint8_t* p);
uint64_t vyrByteOrder_GetBeU64(const uint8_t* p);
uint16_t vyrByteOrder_GetLeU16(const uint8_t* p);
int16_t vyrByteOrder_GetLeS16(const uint8_t* p);
uint32_t vyrByteOrder_GetLeU32(const uint8_t* p);
uint64_t vyrByteOrder_GetLeU64(const uint8_t* p);
void vyrByteOrder_PutBe16(uint8_t* p, uint16_t v);
void vyrByteOrder_PutBe32(uint8_t* p, uint32_t v);
void vyrByteOrder_PutBe64(uint8_t* p, uint64_t v);
void vyrByteOrder_PutLe16(uint8_t* p, uint16_t v);
void vyrByteOrder_PutLe32(uint8_t* p, uint32_t v);
void vyrByteOrder_PutLe64(uint8_t* p, uint64_t v);

// ---- stream readers: 8-bit reads give the byte unsigned in every family ----
int32_t vyrByteOrder_ReadBeS8(DravelStream* s);
int32_t vyrByteOrder_ReadBeS16(DravelStream* s);
int32_t vyrByteOrder_ReadBeS24(DravelStream* s);
int32_t vyrByteOrder_ReadBeS32(DravelStream* s);
int64_t vyrByteOrder_ReadBeS64(DravelStream* s);
uint32_t vyrByteOrder_ReadBeU8(DravelStream* s);
uint32_t vyrByteOrder_ReadBeU16(DravelStream* s);
uint32_t vyrByteOrder_ReadBeU24(DravelStream* s);
uint32_t vyrByteOrder_ReadBeU32(DravelStream* s);
uint64_t vyrByteOrder_ReadBeU64(DravelStream* s);
int32_t vyrByteOrder_ReadLeS8(DravelStream* s);
int32_t vyrByteOrder_ReadLeS16(DravelStream* s);
int32_t vyrByteOrder_ReadLeS24(DravelStream* s);
int32_t vyrByteOrder_ReadLeS32(DravelStream* s);
int64_t vyrByteOrder_ReadLeS64(DravelStream* s);
uint32_t vyrByteOrder_ReadLeU8(DravelStream* s);
uint32_t vyrByteOrder_ReadLeU16(DravelStream* s);
uint32_t vyrByteOrder_ReadLeU24(DravelStream* s);
uint32_t vyrByteOrder_ReadLeU32(DravelStream* s);
uint64_t vyrByteOrder_ReadLeU64(DravelStream* s);

// ---- stream writers: the low 8/16/24/32/64 bits of v; result 0, or -1 when the stream
// reports a failed write ----
int32_t vyrByteOrder_Write8(DravelStream* s, uint32_t v);
int32_t vyrByteOrder_WriteBe16(DravelStream* s, uint32_t v);
int32_t vyrByteOrder_WriteBe24(DravelStream* s, uint32_t v);
int32_t vyrByteOrder_WriteBe32(DravelStream* s, uint32_t v);
int32_t vyrByteOrder_WriteBe64(DravelStream* s, uint64_t v);
int32_t vyrByteOrder_WriteLe16(DravelStream* s, uint32_t v);
int32_t vyrByteOrder_WriteLe24(DravelStream* s, uint32_t v);
int32_t vyrByteOrder_WriteLe32(DravelStream* s, uint32_t v);
int32_t vyrByteOrder_WriteLe64(DravelStream* s, uint64_t v);
