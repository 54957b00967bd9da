// Jorv: the byte FIFOs of the Zqv encoder program. The driver hands samples to the encoder through one
// ring buffer per channel and the encoder hands the stream back through one more.
//
// A ring buffer has two lines: line 0 (free) holds the bytes that may be written, line 1 (data) the
// bytes written and not yet read. A writer takes a chunk from the free line, fills it and adds it to
// the data line; a reader takes a chunk of data, uses it and adds it back to the free line. The
// buffer's memory (size + extra bytes) belongs to the caller; the extra bytes after the ring mirror its
// first bytes, so a chunk that starts near the ring's end runs on contiguously by up to extra bytes.
//
// Records come from a fixed process-wide pool of 768. Every operation runs under one process-wide lock
// (so a ring may be written on one thread and read on another) and reports misuse as a coded message
// through the wave-file library's error report (LURNEX_ReportError); misuse never stops the program.
// JORV_Initialize must have been called (use-counted) before any ring buffer is created.
#pragma once

#include <cstdint>

/// A piece of a ring buffer: first byte (null for none) and byte count.
struct JorvChunk {
    uint8_t* data;
    int32_t size;
};

enum : int32_t {
    JORV_LINE_FREE = 0,
    JORV_LINE_DATA = 1,
};

/// Codes given to an error handler.
enum : int32_t {
    JORV_ERROR_FATAL = -1,
    JORV_ERROR_INTERNAL = -2,
    JORV_ERROR_PARAMETER = -3,
};

struct JORVRBF;
typedef JORVRBF* JorvRbfHn;
typedef void (*JorvErrorHandler)(void* object, int32_t code);

/// The operations of a ring buffer, in table order; every record points at the same table.
struct JorvRbfOperations {
    void (*Release)(JorvRbfHn rb);
    const uint8_t* (*GetInterfaceId)(JorvRbfHn rb);
    void (*Clear)(JorvRbfHn rb);
    int32_t (*TakeChunk)(JorvRbfHn rb, int32_t line, int32_t bytes, JorvChunk* out_chunk);
    void (*ReturnChunk)(JorvRbfHn rb, int32_t line, JorvChunk* chunk);
    void (*AddChunk)(JorvRbfHn rb, int32_t line, JorvChunk* chunk);
    int32_t (*GetLineSize)(JorvRbfHn rb, int32_t line);
    bool (*CanTakeChunk)(JorvRbfHn rb, int32_t line, int32_t bytes, int32_t* out_available);
    void (*SetErrorHandler)(JorvRbfHn rb, JorvErrorHandler handler, void* object);
};

/// One record of the pool. Invariant: data count + free count + bytes of chunks taken and not yet
/// added or returned = size; positions are ring offsets 0..size - 1.
struct JORVRBF {
    const JorvRbfOperations* ops;
    int32_t in_use;
    const uint8_t* interface_id;  // 16 bytes
    int32_t data_count;
    int32_t free_count;
    int32_t free_position;  // where the next free chunk starts (write position)
    int32_t data_position;  // where the next data chunk starts (read position)
    uint8_t* buffer;        // size + extra bytes, the caller's
    int32_t size;
    int32_t extra;
    int32_t locked_operations;  // always 1: every operation runs under the module lock
    JorvErrorHandler error_handler;
    void* error_handler_object;
};

inline constexpr int32_t JORV_POOL_SIZE = 768;

/// Counts a user up; the first one creates the module lock and clears the pool. Any thread.
void JORV_Initialize();
/// Counts a user down; the last one clears the pool, then the lock goes with its last user.
void JORV_Finalize();

/// Takes the first free record for a ring of size bytes over buffer (size + extra bytes, kept alive
/// by the caller until release): all bytes free, both positions 0, the default error handler. Null
/// when all 768 records are in use (no message).
JorvRbfHn JORVRBF_Create(void* buffer, int32_t size, int32_t extra);

/// Gives the record back to the pool.
void JORVRBF_Release(JorvRbfHn rb);
/// The 16-byte identifier of this ring-buffer interface.
const uint8_t* JORVRBF_GetInterfaceId(JorvRbfHn rb);
/// All bytes free, no data, both positions 0.
void JORVRBF_Clear(JorvRbfHn rb);
/// Takes up to bytes from a line at its position: the smallest of the line's count, the room to the
/// end of the mirror area and the request. Returns the length; another line gives (null, 0) and the
/// error handler with -3.
int32_t JORVRBF_TakeChunk(JorvRbfHn rb, int32_t line, int32_t bytes, JorvChunk* out_chunk);
/// Gives back the unused end of the chunk taken last from a line; an older chunk is not restored and
/// the error handler is called with -3.
void JORVRBF_ReturnChunk(JorvRbfHn rb, int32_t line, JorvChunk* chunk);
/// Adds a chunk to a line: to the data line after writing it (mirror bytes are copied), to the free
/// line after reading it.
void JORVRBF_AddChunk(JorvRbfHn rb, int32_t line, JorvChunk* chunk);
/// Bytes on a line (0 and the error handler with -3 for another line).
int32_t JORVRBF_GetLineSize(JorvRbfHn rb, int32_t line);
/// What TakeChunk would give now in *out_available; true when that equals the request.
bool JORVRBF_CanTakeChunk(JorvRbfHn rb, int32_t line, int32_t bytes, int32_t* out_available);
/// Replaces the error handler and its object (a null record is ignored without a message).
void JORVRBF_SetErrorHandler(JorvRbfHn rb, JorvErrorHandler handler, void* object);

/// first = the chunk's first min(size, bytes) bytes; rest = the remainder, or (null, 0).
void JORV_SplitChunk(const JorvChunk* chunk, int32_t bytes, JorvChunk* out_first, JorvChunk* out_rest);

/// Reports a message (at most 255 characters) through the wave-file library's error report.
void JORV_ReportError(const char* text);
