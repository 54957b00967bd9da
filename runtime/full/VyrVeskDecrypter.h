// The decrypter: the process's one record of key material, made from the application's 64-bit key.
// While it exists the Zqv decoder's default key stream is the key's (start, multiplier, increment)
// and the record carries a 256-byte key table for the Klq decoder and the KlqMx mixer; players hand
// the record to every decoder they prepare (VyrVeskDecrypterRecord.h declares what the codecs read).
//
// Threads: create and destroy from the application's thread that owns the runtime, not while players
// prepare decoders.
#pragma once

#include "runtime/codecs/VyrVeskDecrypterRecord.h"

#include <cstdint>

/// Creation settings.
struct VyrVeskDecrypterConfig {
    uint64_t key;
};

inline constexpr int32_t VYRVESK_DECRYPTER_WORK_SIZE = 280;

/// 280, whatever the settings.
int32_t vyrVeskDecrypter_CalculateWorkSize(const VyrVeskDecrypterConfig* config);

/// Makes the process's decrypter from config->key in work (work_size bytes, caller-owned and alive
/// until destroy), or in memory of its own when work is null and work_size 0. Null while a decrypter
/// exists, for a null config or a key of 0, or when the work is smaller than 280 bytes.
VyrVeskDecrypterHn vyrVeskDecrypter_Create(const VyrVeskDecrypterConfig* config, void* work, int32_t work_size);

/// Clears the key material from the decoders, frees memory of its own and ends the current decrypter.
/// Null does nothing else than end the creation record.
void vyrVeskDecrypter_Destroy(VyrVeskDecrypterHn decrypter);

/// 1 when a current decrypter exists.
int32_t vyrVeskDecrypter_IsActive();

/// The current decrypter, or null.
VyrVeskDecrypterHn vyrVeskDecrypter_GetCurrent();

/// Splits a key into the Zqv key stream's start, multiplier and increment (the Zqv encoder's split);
/// returns the increment. Null outputs are skipped.
uint16_t vyrVeskDecrypter_SplitKey(uint64_t key, uint16_t* start, uint16_t* multiplier, uint16_t* increment);

/// Core initialisation hook: clears the second decrypter slot.
void vyrVeskDecrypter_InitializeModule();

/// Core finalisation hook: destroys the current decrypter, then the one in the second slot.
void vyrVeskDecrypter_FinalizeModule();
