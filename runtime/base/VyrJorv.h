// Jorv: a byte stream joint between a producer and a consumer that exchange memory by chunks instead of
// copies. A Jorv has two lines: the free line (space a producer may fill) and the data line (bytes a
// consumer may read). A producer takes a chunk of free space, writes into it in place and puts it into
// the data line; a consumer takes a chunk of data, reads it in place and puts it back into the free
// line. Every Jorv object starts with a pointer to its operation table, so other implementations can
// stand in the same places; VyrJorvRbf (VyrJorvRbf.h) is the ring-buffer implementation.
#pragma once

#include <cstdint>

/// A piece of a Jorv's memory. A chunk with size 0 or a null pointer is empty.
struct VyrJorvChunk {
    uint8_t* data;
    uint32_t size;
};

/// Line numbers; any other number is invalid.
enum : int32_t {
    VYRJORV_LINE_FREE = 0,
    VYRJORV_LINE_DATA = 1,
};

struct VyrJorv;
/// Handle of a Jorv.
typedef VyrJorv* VyrJorvHn;

/// The operations of a Jorv implementation, in slot order.
struct VyrJorvInterface {
    void (*destroy)(VyrJorvHn jorv);
    void (*reset)(VyrJorvHn jorv);
    void (*get_chunk)(VyrJorvHn jorv, int32_t line, uint32_t max_size, VyrJorvChunk* out_chunk);
    void (*unget_chunk)(VyrJorvHn jorv, int32_t line, VyrJorvChunk* chunk);
    void (*put_chunk)(VyrJorvHn jorv, int32_t line, VyrJorvChunk* chunk);
    uint32_t (*get_num_data)(VyrJorvHn jorv, int32_t line);
};

/// The common head of every Jorv object.
struct VyrJorv {
    const VyrJorvInterface* interface;
};

/// Slot 0: releases what the Jorv owns besides its work area (which stays the caller's). Null: nothing.
void vyrJorv_Destroy(VyrJorvHn jorv);
/// Slot 1: all space free, no data, statistics cleared. Chunks still out must not be put afterwards.
void vyrJorv_Reset(VyrJorvHn jorv);
/// Slot 2: takes up to `max_size` bytes of `line` as one contiguous chunk (possibly empty; an invalid
/// line gives an empty chunk with a null pointer).
void vyrJorv_GetChunk(VyrJorvHn jorv, int32_t line, uint32_t max_size, VyrJorvChunk* out_chunk);
/// Slot 3: gives the chunk taken last from `line` back to it; any other chunk is ignored. An invalid
/// line empties the chunk.
void vyrJorv_UngetChunk(VyrJorvHn jorv, int32_t line, VyrJorvChunk* chunk);
/// Slot 4: hands a chunk to `line` (data line: written bytes; free line: read bytes). An empty chunk
/// does nothing; an invalid line empties it.
void vyrJorv_PutChunk(VyrJorvHn jorv, int32_t line, VyrJorvChunk* chunk);
/// Slot 5: bytes in `line` (0 for an invalid line).
uint32_t vyrJorv_GetNumData(VyrJorvHn jorv, int32_t line);

/// Takes all contiguous free space / all contiguous data.
void vyrJorv_GetAllFree(VyrJorvHn jorv, VyrJorvChunk* out_chunk);
void vyrJorv_GetAllData(VyrJorvHn jorv, VyrJorvChunk* out_chunk);
/// Bytes of the free line / of the data line.
uint32_t vyrJorv_GetNumFree(VyrJorvHn jorv);
uint32_t vyrJorv_GetNumDataBytes(VyrJorvHn jorv);

/// Splits `chunk` into its first min(n, size) bytes and the rest (the rest's pointer is null when
/// nothing remains). The outputs may alias the input.
void vyrJorvChunk_Split(const VyrJorvChunk* chunk, uint32_t n, VyrJorvChunk* out_first,
                        VyrJorvChunk* out_rest);
/// Producer: puts the first n bytes of a free chunk into the data line and gives the rest back.
void vyrJorv_CommitWritten(VyrJorvHn jorv, const VyrJorvChunk* free_chunk, uint32_t n);
/// Consumer: puts the first n bytes of a data chunk into the free line and gives the rest back.
void vyrJorv_ReleaseRead(VyrJorvHn jorv, const VyrJorvChunk* data_chunk, uint32_t n);
/// Consumer: cuts `chunk` in place to its first min(n, size) bytes, writes the rest to *out_rest and
/// puts the cut chunk into the free line. Returns n − the original size when n is at least that size
/// (the bytes still to consume elsewhere), else 0.
uint32_t vyrJorv_ConsumeData(VyrJorvHn jorv, VyrJorvChunk* chunk, VyrJorvChunk* out_rest, uint32_t n);
