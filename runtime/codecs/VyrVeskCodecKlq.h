// The Klq and KlqMx codec plug-ins. Klq lets a voice play a Klq stream: it describes the stream from its
// header, positions the decoder at a start sample, loops the stream's own loop for as long as the voice
// plays and follows the stream with a new header when one arrives. KlqMx only describes KlqMx streams and
// keeps the Klq decoder library initialised while its instances exist; the KlqMx mixer produces their
// samples, so its Decode is refused.
#pragma once

#include "runtime/base/VyrVeskHeader.h"
#include "runtime/codecs/VyrVeskCodec.h"

#include <cstdint>

/// The Klq plug-in's table (format 3). Gives 0.
int32_t vyrVeskCodecKlq_GetInterface(const VyrVeskCodecInterface** table);

/// The KlqMx plug-in's table (format 4). Gives 0.
int32_t vyrVeskCodecKlqMx_GetInterface(const VyrVeskCodecInterface** table);

/// The process-wide default key words handed to the decoder when a player has no decrypter. Klq streams
/// of cipher types 0 and 1 need no key; the decoder refuses keyed streams whatever the key.
void vyrVeskCodecKlq_SetDefaultKey(uint32_t key_low, uint32_t key_high);
void vyrVeskCodecKlq_GetDefaultKey(uint32_t* key_low, uint32_t* key_high);

/// The Klq header decoder of the encoded-audio header probe: format 3, rate, samples, channels, 1024
/// samples per block of the header's block size, header size and the loop in samples. 0, or -2 when the
/// data is not a Klq header whose fields pass the checks. Reads nothing outside [data, data + size).
int32_t vyrVeskKlqHeader_Decode(const void* data, int64_t size, VyrVeskHeaderInfo* header);

/// Installs vyrVeskKlqHeader_Decode into the probe. Call at start-up, before probes run.
void vyrVeskCodecKlq_InstallHeaderDecoder();
