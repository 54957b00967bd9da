// The decrypter record as the codecs read it. The decrypter module of the voice layer creates it from
// the application's 64-bit key at the 8-byte aligned start of its 280-byte work area and owns it; a
// player hands a pointer to it to every decoder it prepares. The codecs only read it, so its layout is
// declared here, below both.
#pragma once

#include <cstdint>

struct VyrVeskDecrypterObj {
    uint16_t key_count;        ///< above 0 when a key is present
    uint16_t zqv_start;        ///< Zqv key-stream start value
    uint16_t zqv_multiplier;   ///< Zqv key-stream multiplier
    uint16_t zqv_increment;    ///< Zqv key-stream increment
    uint8_t key_table[256];    ///< Klq and KlqMx key table built from the key
    void* allocated_work;      ///< library-allocated work, null when the caller gave the work
};
static_assert(sizeof(VyrVeskDecrypterObj) + 8 == 280, "the decrypter's work size is 280 bytes");

/// Handle of the current decrypter (null: no key).
typedef VyrVeskDecrypterObj* VyrVeskDecrypterHn;
