// Keeps the first channel of a waveform: a mono image or file of the source's rate, depth and length.
#pragma once

#include <cstdint>
#include <string>

#include "audio_support/wave/WaveImage.h"

class VyrWaveformMonoConverter {
public:
    enum MonoConverterResult : int32_t {
        MonoConverterSuccess = 0,
        MonoConverterOpenFailed = 1,   // file form: the source file
        MonoConverterCreateFailed = 2,
        MonoConverterInvalid = 3,      // image form: the source image; file form: an empty source path
    };

    /// The first channel of every frame of the source image. Throws MonoConverterInvalid when the source
    /// cannot be opened, MonoConverterCreateFailed when the new image cannot be created. Any thread.
    static WaveImage Convert(const WaveImage& source);
    /// The same from file to file (the destination's container follows its extension); returns the
    /// result code.
    static int32_t ConvertFile(const std::string& sourcePath, const std::string& destinationPath);
};
