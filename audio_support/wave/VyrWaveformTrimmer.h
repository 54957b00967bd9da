// Trimming and loop-end extension: keeps a range of frames, or cuts a looped waveform at its loop end
// and repeats the loop up to the block-aligned length a block codec needs to loop seamlessly.
#pragma once

#include <cstdint>
#include <string>

#include "audio_support/wave/WaveImage.h"

class VyrWaveformTrimmer {
public:
    enum Result : int32_t {
        Success = 0,
        OpenFailed = 1,
        CreateFailed = 2,   // the new image or file, or the copy
        LoopTooShort = 3,   // also a loop that does not lie inside the waveform
        LengthTooShort = 4, // the aligned length is below the loop end
        RangeInvalid = 5,
    };

    /// Frames first .. min(last, frames - 1). Throws OpenFailed, RangeInvalid or CreateFailed.
    static WaveImage Trim(const WaveImage& source, int32_t first, int32_t last);
    /// Frames 0 .. loopEnd - 1, then the loop loopStart .. loopEnd - 1 repeated up to
    /// LoopExtensionLength(loopEnd, alignMode) frames. Throws LengthTooShort, LoopTooShort, OpenFailed or
    /// CreateFailed.
    static WaveImage ExtendLoop(const WaveImage& source, int32_t loopStart, int32_t loopEnd, int32_t alignMode);
    /// Mode 0: whole 32-frame blocks of loopEnd plus 96; modes 2 and 4: whole 128-frame blocks plus 384;
    /// other modes: loopEnd (a plain cut). Saturates at the int32 maximum.
    static int32_t LoopExtensionLength(int32_t loopEnd, int32_t alignMode);
    /// The loop extension from file to file; returns the result code. A failure leaves no destination.
    static int32_t ExtendLoopFile(const std::string& sourcePath, const std::string& destinationPath,
                                  int32_t loopStart, int32_t loopEnd, int32_t alignMode);
};

/// Copies a wave file (container from the destination's extension), with one loop loopStart .. loopEnd
/// when withLoop is set. 0; 3 for a null path, 1 when the source cannot be opened, 2 when the destination
/// cannot be created or written (no destination is then left).
int32_t WriteWaveFileWithLoop(const char* sourcePath, const char* destinationPath, bool withLoop, int32_t loopStart,
                              int32_t loopEnd);
