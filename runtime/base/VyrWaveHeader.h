// Header decoder of RIFF WAVE data for the encoded-audio header probe: walks the chunks in the given bytes
// to the format, the sample data and an optional "smpl" loop.
#pragma once

#include "runtime/base/VyrVeskHeader.h"

#include <cstdint>

inline constexpr int32_t kVyrWaveHeaderFormat = 5;  // the WAVE codec's format value

/// Fills *header from the RIFF WAVE image at data (size bytes available): format 5, sampling rate,
/// channels, one sample per block of channels * bytes-per-sample bytes, header size = the data chunk's
/// offset, samples = data size / block size, and the first "smpl" loop (end = last sample + 1).
/// Returns 0, or -2 when the image is not a WAVE file the runtime plays (no "RIFF"/"WAVE", no "fmt " or
/// no "data" chunk inside the bytes, a format other than PCM, IEEE float or extensible, zero or
/// implausible channels, rate or sample size). Reads nothing outside [data, data + size). Any thread.
int32_t vyrVeskWaveHeader_Decode(const void* data, int64_t size, VyrVeskHeaderInfo* header);
