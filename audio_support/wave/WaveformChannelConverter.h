// Channel-count conversion of a waveform, with an optional downmix of stereo and surround layouts to
// stereo or mono and a gain.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "audio_support/wave/WaveImage.h"

namespace Vyrco::Kogg {

enum WaveformChannelConverterResult : int32_t {
    WaveformChannelConverterSuccess = 0,
    WaveformChannelConverterOpenFailed = 1,
    WaveformChannelConverterCreateFailed = 2,
    WaveformChannelConverterInvalid = 3,
};

/// Downmix levels.
inline constexpr double kDownmixMinus3dB = 0.7079457844;
inline constexpr double kDownmixMinus6dB = 0.5011872336;
inline constexpr double kDownmixMinus2_5dB = 0.7498942093;
inline constexpr double kDownmixMinus9dB = 0.3548133892;
inline constexpr int32_t kMaxDownmixChannels = 12;

/// One row of the downmix matrix: the weight of every input channel on the left (side 0) or right
/// (side 1) output. Layouts of 4, 6, 8, 10 and 12 channels; all zero for any other count. The
/// low-frequency channel 3 is never mixed.
std::array<double, kMaxDownmixChannels> GetDownmixCoefficients(int32_t layoutCode, int32_t inChannels, int32_t side);

/// Converts one frame of left-aligned values. `output` must start zeroed; channels that are not written
/// keep their value. Downmix applies to 2 -> 1 and to 4, 6, 8, 10 and 12 input channels.
void ConvertChannelFrame(const int32_t* input, int32_t* output, int32_t inChannels, int32_t outChannels,
                         int32_t layoutCode, bool downmix, double gain);

/// A new image with outChannels channels (1..64), every frame through ConvertChannelFrame. Throws
/// WaveformChannelConverterInvalid for a channel count out of range (before the source is opened),
/// OpenFailed when the source cannot be opened and CreateFailed when the new image cannot be made.
WaveImage ConvertWaveformChannels(const WaveImage& source, int32_t outChannels, int32_t layoutCode, bool downmix,
                                  double gain);

/// The same from file to file; returns the result code. A failed conversion leaves no destination.
int32_t ConvertWaveformChannelsFile(const std::string& sourcePath, const std::string& destinationPath,
                                    int32_t outChannels, int32_t layoutCode, bool downmix, double gain);

}  // namespace Vyrco::Kogg
