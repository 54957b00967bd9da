// The WAVE and AIFF codec plug-ins: uncompressed PCM from RIFF/WAVE and FORM/AIFF data, in memory or
// streamed. Each walks the file's chunks to the format, the sample data and an optional loop ("smpl" for
// WAVE, the sustain loop's markers for AIFF) and converts interleaved integer or float samples to one
// float buffer per channel. A following file in the same stream is taken after the first one's trailing
// chunks. Decode never allocates; frames split between two pieces are assembled on the stack (at most
// 1,024 bytes for WAVE, 64 for AIFF; headers with larger frames are refused).
#pragma once

#include <cstdint>

#include "runtime/codecs/VyrVeskCodec.h"

/// The WAVE plug-in's table ("WAVE Codec Ver.0.94.00"; work size 40; slots 9 to 11 empty). 0, or -3
/// for a null out place.
int32_t vyrVeskCodecWave_GetInterface(const VyrVeskCodecInterface** table);

/// The AIFF plug-in's table ("AIFF Codec Ver.0.81.00"; work size 36; slots 9 to 11 empty). 0, or -3
/// for a null out place.
int32_t vyrVeskCodecAiff_GetInterface(const VyrVeskCodecInterface** table);
