// Gain and sampling-rate conversion of whole waveforms (quality 3 of the sampling-rate converter, one
// converter per channel sharing one coefficient bank).
#pragma once

#include <cstdint>
#include <string>

#include "audio_support/wave/WaveImage.h"

/// Messages thrown (as const char*) by the in-memory forms and printed by the file form.
inline constexpr char kResampleOpenError[] = "Can not open input file.";
inline constexpr char kResampleCreateError[] = "Can not create output file.";

/// Every sample of an open handle scaled by gain, as a new image with the source's rate, channels,
/// depth and format flags. Throws kResampleCreateError when the image cannot be created. The caller
/// keeps the wave library initialised.
WaveImage ApplyGainToImage(LurnexHandle source, double gain);

/// The image at targetRate (0: the source's rate), scaled by gain; keeps the format flags. Throws
/// kResampleOpenError or kResampleCreateError. Any thread; memory: one second of doubles per channel
/// plus the output frames.
WaveImage ResampleImage(const WaveImage& source, int32_t targetRate, double gain);

/// The same from file to file (integer samples, container from the destination's extension): 0, or -1
/// after printing the message and a newline to standard output. A failure leaves no destination.
int32_t ResampleFile(const std::string& sourcePath, const std::string& destinationPath, int32_t targetRate,
                     double gain);
