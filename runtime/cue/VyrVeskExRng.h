// Random numbers of the runtime: every random choice (random cue types, parameter ranges, waits,
// pitch, 3D positions) draws from generators reached through one replaceable interface, so that a game
// can substitute its own generator and make playback reproducible by seeding. The default generator is
// Marsaglia's xorshift128.
#pragma once

#include <cstdint>

struct VyrVeskExRngObj;
/// One generator, placed in caller-given work memory.
typedef VyrVeskExRngObj* VyrVeskExRngHn;

/// The five functions of a generator implementation. The library copies the record; empty slots make
/// the matching call report "function not implemented".
struct VyrVeskExRngInterface {
    int32_t (*CalculateWorkSize)();
    VyrVeskExRngHn (*Create)(void* work, int32_t work_size);
    void (*Destroy)(VyrVeskExRngHn rng);
    /// An integer in [min, max] (when max < min: min).
    int32_t (*Generate)(VyrVeskExRngHn rng, int32_t min, int32_t max);
    void (*SetSeed)(VyrVeskExRngHn rng, uint32_t seed);
};

/// Installs an implementation (copied), or the default xorshift128 one for null. Called at library
/// initialisation, before any generator exists; not thread-safe against the calls below.
void vyrVeskExRng_SetInterface(const VyrVeskExRngInterface* rng_if);

/// Bytes of one generator (24 for the default), or -1 after reporting "E2011020400" (-5) when the
/// installed implementation has no such function.
int32_t vyrVeskExRng_CalculateWorkSize();

/// Creates a generator in `work` (caller-owned); null when the work is missing or too small, or after
/// reporting "E2011020413" (-5) when the implementation has no create function. The default seeds it
/// from the monotonic counter.
VyrVeskExRngHn vyrVeskExRng_Create(void* work, int32_t work_size);

/// Destroys a generator (the default releases nothing); "E2011020402" (-5) without a function.
void vyrVeskExRng_Destroy(VyrVeskExRngHn rng);

/// Seeds a generator; "E2011020404" (-5) without a function. Two default generators seeded alike give
/// the same sequence.
void vyrVeskExRng_SetSeed(VyrVeskExRngHn rng, uint32_t seed);

/// A draw in [min, hi] with hi = max when max >= min, else min: min + (next value mod (hi - min + 1)) in
/// unsigned 32-bit arithmetic. The full range (INT32_MIN, INT32_MAX) gives the raw 32-bit draw. -1
/// after reporting "E2011020403" (-5) without a function. The caller serialises use of one generator.
int32_t vyrVeskExPlayer_Random(VyrVeskExRngHn rng, int32_t min, int32_t max);

/// The default implementation's record (for applications that wrap it).
const VyrVeskExRngInterface* vyrVeskExRng_GetDefaultInterface();
