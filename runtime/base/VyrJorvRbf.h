// VyrJorvRbf: the ring-buffer Jorv. One buffer in a work area, with a margin of `extra_size` bytes behind
// its end that mirrors the buffer's first bytes, so that every chunk up to the margin's size, also one
// that wraps around the end, is contiguous in memory. No bytes are copied except the margin copies of
// a data put. With its own lock it serves one producer thread and one consumer thread at once.
#pragma once

#include <cstdint>

#include "runtime/base/VyrJorv.h"

/// Configuration of a ring.
struct VyrJorvRbfConfig {
    int32_t lock_flag;     ///< 1: the ring gets its own critical section
    uint32_t buffer_size;  ///< bytes of the ring (at least 1)
    uint32_t extra_size;   ///< margin behind the end: the largest chunk that may wrap
    uint32_t alignment;    ///< alignment of the buffer (a power of two; 0 counts as 1)
    const char* name;      ///< kept for diagnostics (caller-owned), may be null
};

/// Work size of a ring: 88 + buffer + extra + alignment without a lock, 160 + the same with one.
uint32_t vyrJorvRbf_CalculateWorkSize(const VyrJorvRbfConfig* config);

/// Builds a ring in `work` (caller-owned, at least the work size, kept until vyrJorv_Destroy) and
/// resets it. Returns it as a Jorv, or null: "E2023120492:Failed in vyrCs_Create()." when the lock
/// cannot be made; "E19032210B:Some kind of error. (detail has omitted.)" for a null or zero-size
/// configuration, an alignment that is not a power of two or a work area below the work size.
VyrJorvHn vyrJorvRbf_Create(const VyrJorvRbfConfig* config, void* work, uint32_t work_size);

/// Statistics of a ring (for diagnostics and tests): bytes taken from the free line and not yet put or
/// given back, bytes ever put into the free line, the same two for the data line.
struct VyrJorvRbfStatistics {
    uint32_t free_taken;
    uint32_t free_put_total;
    uint32_t data_taken;
    uint32_t data_put_total;
};
/// Fills *out with the ring's statistics; 0 on success, -2 for a null argument or a Jorv that is not a
/// ring buffer.
int32_t vyrJorvRbf_GetStatistics(VyrJorvHn jorv, VyrJorvRbfStatistics* out);
/// Start of the ring's buffer (null for a Jorv that is not a ring buffer).
uint8_t* vyrJorvRbf_GetBuffer(VyrJorvHn jorv);
/// The type name of ring buffers, "VyrJorvRbf".
const char* vyrJorvRbf_GetTypeName();
