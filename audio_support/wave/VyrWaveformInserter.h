// Silence insertion: silent frames at a position of a waveform (intro and outro silence).
#pragma once

#include <cstdint>
#include <string>

#include "audio_support/wave/WaveImage.h"

class VyrWaveformInserter {
public:
    enum InsertSilenceResult : int32_t {
        InsertSilenceSuccess = 0,
        InsertSilenceOpenFailed = 1,    // file form: the source file
        InsertSilenceCreateFailed = 2,
        InsertSilenceNothingToDo = 3,   // file form: count 0
        InsertSilenceInvalid = 4,       // negative count or position; image form: unopenable source
    };

    /// The source frames before min(position, frames), count silent frames, then the rest. Count 0
    /// returns the source image unchanged. Throws InsertSilenceInvalid or InsertSilenceCreateFailed.
    static WaveImage InsertSilence(const WaveImage& source, int32_t position, int32_t count);
    /// The same from file to file; returns the result code. A failure leaves no destination.
    static int32_t InsertSilenceFile(const std::string& sourcePath, const std::string& destinationPath,
                                     int32_t position, int32_t count);
};
