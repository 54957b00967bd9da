// Stream encryption: the scale words of the blocks are masked by a 15-bit key stream; the 4-bit values
// stay as they are. The key exists only in memory for the run.
#include "encoders/zqv/ZqvEncoder.h"

void vyrZqvEnc_SetKey(ZqvEncoderHn encoder, uint64_t key) {
    if (encoder == nullptr) {
        return;
    }
    if (key == 0) {
        encoder->cipher = {};
        return;
    }
    const VyrZqvKeyTriple triple = vyrZqvFormat_SplitKey(key);
    encoder->cipher = {triple.start, triple.multiplier, triple.increment, kVyrZqvCipherKeyed};
}

uint16_t vyrZqvEnc_NextScaleWord(ZqvCipherState* cipher, int16_t scale, const uint8_t* codes) {
    bool silent = true;
    for (int i = 0; i < 16; ++i) {
        silent = silent && codes[i] == 0;
    }
    uint16_t word = silent ? 0 : static_cast<uint16_t>(scale - 1);
    if (cipher->cipher_type == kVyrZqvCipherKeyed) {
        // A silent block keeps the word 0 unmasked, but the stream moves on for it all the same.
        if (!silent) {
            word = static_cast<uint16_t>((word & ~kVyrZqvScaleBits) | ((word ^ cipher->mask) & kVyrZqvScaleBits));
        }
        cipher->mask = vyrZqvFormat_NextKeyState(cipher->mask, cipher->multiplier, cipher->addend);
    }
    return word;
}
