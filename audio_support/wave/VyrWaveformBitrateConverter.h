// Bit-depth conversion of a waveform: frames copied unchanged, so a lower depth drops the low bits
// (no rounding) and a higher one fills them with zeros.
#pragma once

#include <cstdint>

#include "audio_support/wave/WaveImage.h"

namespace Vyrco::Kogg {

class VyrWaveformBitrateConverter {
public:
    enum BitrateConvResult : int32_t {
        BitrateConvSuccess = 0,
        BitrateConvCreateFailed = 2,
        BitrateConvOpenFailed = 4,
    };

    /// A new integer image at `bits` bits per sample. Throws BitrateConvOpenFailed when the source
    /// cannot be opened, BitrateConvCreateFailed when the new image cannot be created. Any thread.
    static WaveImage Convert(const WaveImage& source, int32_t bits);
};

}  // namespace Vyrco::Kogg
