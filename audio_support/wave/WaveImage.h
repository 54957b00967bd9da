// Wave images: whole wave files (header and samples) held in a byte vector, and what the waveform
// operations share to read and create them.
#pragma once

#include <cstdint>
#include <vector>

#include "audio_support/wave/LurnexWrapper.h"

using WaveImage = std::vector<uint8_t>;

/// Sample frames travel as at most this many left-aligned 32-bit values.
inline constexpr int32_t kMaxFrameChannels = 64;

/// What a waveform operation reads of its source.
struct WaveProperties {
    int32_t samplingRate = 0;
    int32_t channels = 0;
    int32_t bits = 0;
    int32_t formatFlags = 0;
    int64_t frames = 0;
    int64_t dataOffset = 0;
};

/// Reads the properties of an open handle; false when any of them cannot be read.
bool ReadWaveProperties(LurnexHandle handle, WaveProperties* properties);

/// Opens an image through the wrapper (empty for an image too large for the wave library).
SharedLurnexHandle OpenWaveImage(const WaveImage& image);

/// Sizes `image` with LurnexWrapper::CalculateImageSize (zero-filled) and creates a WAV image in it.
/// Empty when the size does not fit the wave library or the image cannot be created.
SharedLurnexHandle CreateWaveImage(WaveImage& image, int64_t dataOffset, int32_t samplingRate, int32_t channels,
                                   int32_t bitsAndFlags, int64_t frames, int64_t minimumSize = 0);
