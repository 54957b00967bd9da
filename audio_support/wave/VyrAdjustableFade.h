// Adjustable fade: a fade-in at the start and a fade-out at the end of a waveform, each with its own
// curve, strength and length (a fraction of the waveform or milliseconds).
#pragma once

#include <cstdint>
#include <string>

#include "audio_support/wave/WaveImage.h"

struct FadeParams {
    int32_t fadeInType;   // 0..4 a curve (linear, slow start, rapid start, S, inverse S), 5 no fade
    int32_t fadeOutType;
    float fadeInStrength;  // 0..2
    float fadeOutStrength;
    int32_t lengthUnit;  // 0 fractions (0..1) of the sample count, 1 milliseconds
    float fadeInLength;
    float fadeOutLength;
};

class VyrAdjustableFade {
public:
    enum Result : int32_t {
        Success = 0,
        OpenFailed = 1,    // image form: the source; file form: its properties or the destination
        CreateFailed = 2,  // image form: the new image; Apply: null handles or differing formats
        FadeFailed = 3,    // image form: the fade; Apply: invalid parameters
    };

    /// Fades every frame of source into destination (same length, channels, rate and depth, both at
    /// frame 0 afterwards written through). 0, 2 for null handles, unreadable or differing formats, 3 for
    /// invalid parameters. The caller keeps the wave library initialised. Any thread.
    static int32_t Apply(LurnexHandle source, LurnexHandle destination, const FadeParams& params);
    /// A faded copy of the image (integer samples). Throws OpenFailed, CreateFailed or FadeFailed.
    static WaveImage ApplyToImage(const WaveImage& source, const FadeParams& params);
    /// The same from file to file: 2 for an empty path or an unopenable source, 1 when the source's
    /// properties cannot be read or the destination cannot be created, else Apply's result. A failed
    /// fade leaves no destination. The caller keeps the wave library initialised.
    static int32_t ApplyToFile(const std::string& sourcePath, const std::string& destinationPath,
                               const FadeParams& params);
    /// Gain of curve `type` at position (0..1): the runtime's curve for 0..4, 1 for type 5; other types
    /// are reported by the curve and give the position.
    static float CurveValue(int32_t type, float position, float strength);
    /// Stores the library's version text in its global and returns it.
    static const char* RecordVersion();
};
