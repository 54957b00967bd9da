// The Zqv codec plug-in: recognises Zqv headers, describes the stream and decodes it to float samples
// through VyrZqvDecoder, with the stream's loop, a start position and the key stream of keyed data.
//
// Keys: an unkeyed stream (cipher type 0) is decoded with the built-in key stream, which leaves every
// scale word as it is. A keyed stream (cipher type 9) is decoded with the key triple that Reset loads
// from the process-wide default (vyrVeskZqv_SetKey) or that the player's decrypter replaces; without
// either, or with another cipher type, Decode refuses the stream rather than play noise.
#pragma once

#include "runtime/codecs/VyrVeskCodec.h"
#include "runtime/codecs/VyrZqvDecoder.h"
#include "runtime/codecs/VyrZqvHeader.h"

#include <cstdint>

/// The plug-in's version text.
inline constexpr char VYRVESK_CODEC_ZQV_VERSION[] = "ZQV Codec PluginVer.1.08";

/// Work bytes of one decoder besides its frame buffer (channels x 18 bytes).
inline constexpr int32_t VYRVESK_CODEC_ZQV_BASE_WORK_SIZE = 516;

/// The Zqv plug-in's table; -3 when table is null.
int32_t vyrVeskCodecZqv_GetInterface(const VyrVeskCodecInterface** table);

/// Sets the process-wide key triple that every later Reset loads (all 0: no key). The decrypter sets
/// it from the key it is created with and clears it when destroyed. Any thread.
void vyrVeskZqv_SetKey(uint16_t start, uint16_t multiplier, uint16_t increment);

/// The process-wide key triple.
VyrZqvKeyTriple vyrVeskZqv_GetKey();
