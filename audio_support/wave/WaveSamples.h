// Sample arithmetic of the waveform operations (left-aligned 32-bit values) and the bracket of a
// direct use of the wave library.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/lurnex/Lurnex.h"

/// Rounds half away from zero and saturates to the int32 range; NaN gives 0.
int32_t RoundToSample(double value);

/// A left-aligned sample of `bits` significant bits as a value in [-1, 1).
double SampleToUnit(int32_t sample, int32_t bits);
/// A value in [-1, 1) back to a left-aligned sample of `bits` bits, rounded and saturated.
int32_t UnitToSample(double value, int32_t bits);

/// Keeps the wave library initialised for its lifetime (one finalisation per initialisation, on
/// every path out).
struct LurnexLibraryUse {
    LurnexLibraryUse() { LURNEX_Initialize(nullptr); }
    ~LurnexLibraryUse() { LURNEX_Finalize(nullptr); }
    LurnexLibraryUse(const LurnexLibraryUse&) = delete;
    LurnexLibraryUse& operator=(const LurnexLibraryUse&) = delete;
};

/// Closes a written file; when writing failed (`written` false) or the file could not be completed, it
/// is removed, so that no partial file is left. True when the file is complete.
bool FinishFile(LurnexHandle handle, const std::string& path, bool written);
